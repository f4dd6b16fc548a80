#pragma once
// The settlement at a battle's end: win or lose, a result row for every hero of both camps
// (camp A in rows 0-2, camp B in rows 3-5) and the local player's gains, with the account's
// experience bar climbing level by level. Its back button returns to the room at once.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

class ScoreWindow : public BaseWindow {
public:
    static constexpr int mMaxLv = 29;
    static constexpr float kFillStep = 0.02f;

    struct UIShowScoreInfo {
        explicit UIShowScoreInfo(engine::Transform* row);
        void SetShowLabel(int headIcon, const std::string& name, int level, int kill, int deathtimes, int asstime,
                          int totalcp, int lasthit);
        engine::Ref<engine::ui::Sprite> HeadIcon;
        engine::Ref<engine::ui::Label> HeadNameLabel, HeroLevelLabel, HeroKillsLabel, HeroDeadTimesLabel, HeroAssLabel,
            HeroTotalLabel, HeroLastHitLabel;
        engine::Ref<engine::GameObject> tran;
    };

    ScoreWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override { RefreshData(); }
    void OnDisable() override {}
    void Update(float deltaTime) override;

    void BackRoom(int, bool);
    void RefreshData();
    void ShowBattleResult();
    void SetShowInfo();
    void SetLv();
    // Turns experience into levels at `lv`, up to the highest level.
    static void GetUpExp(int& lv, int& exp);
    void SetExpLabel(float expIndex, float ExpMax);

    engine::Ref<engine::ui::Sprite> mWinTip, mLossTip, mHeadIcon, mExpBar;
    engine::Ref<engine::GameObject> mReTurnBtn;
    engine::Ref<engine::ui::Label> mLevel, mExpNum, mGold, mNickName;
    int mGoalLv = 0;
    int mExpValue = 0;
    int mExpFlashRunTimes = 0;
    float mExpLast = 0;
    bool mStartExpFlash = false;
    bool resultReported_ = false;  // the result is printed once a refresh, not once a row
    std::vector<UIShowScoreInfo> mListPlayer;
    int i = 0;
    int num = 3;

private:
    void SetLevelLabel(int level);
    std::string text_;
};

}  // namespace Vantrel::View
