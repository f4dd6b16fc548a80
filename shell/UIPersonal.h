/*
 * Declares a store of display texts and the panel that reads it. The store is one shared object
 * filled by its own SetCurrentDate, while the panel's method of the same name takes no arguments
 * and only copies from the store to the widgets.
 */
#pragma once
// A record panel a layout may carry: it slides its head and its rows in when enabled and
// shows the texts of its holder, PersonalInfoData.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

// The texts the record panel shows.
class PersonalInfoData {
public:
    static PersonalInfoData& Instance();

    void SetCurrentDate(std::uint32_t headID, const std::string& pszNickName, int UserLv, int UserTotalExp,
                        int UserCurLvExp, int TotalGameInns, int TotalWinInns, int HeroKills, int BuidingDemolishNum,
                        int DeadTimes, int MaxAchNum, int AchNum);

    // All values are kept as text. The panel parses gameExp and gameMaxExp back into numbers for
    // the bar, and uses headId as the portrait's sprite name.
    std::string gameNick, gameCount, gameLevel, gameWinCount, gameKillCount, gameBuildingDestroyCount, gameDeadCount,
        gameMaxAchieve, gameAchieveCount, gameExp, gameMaxExp, gameHead, headId;
};

class UIPersonal : public engine::Behaviour {
    ENGINE_COMPONENT(UIPersonal)
public:
    // OnEnable enters HeadInState, the end of the head's slide InfoInState, and OnFinishInfoIn
    // NormalState.
    enum class ShowState { NullState = 0, InitState = 1, HeadInState = 2, InfoInState = 3, NormalState = 4 };
    static constexpr float xMove = 50;
    static constexpr float moveDuring = 0.4f;
    static constexpr float infoDuring = 0.5f;
    static constexpr float kFirstDelay = 0.05f;

    static inline engine::Ref<UIPersonal> Instance;

    UIPersonal() = default;
    // Copies only the base part. Widget references and rows start empty, and Init in Awake finds
    // the copy's own children rather than keeping the source's.
    UIPersonal(const UIPersonal& o) : engine::Behaviour(o) {}

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    // Shows the holder's texts.
    void SetCurrentDate();
    void DoInfoInInit();
    void DoHeadIn();
    void DoInfoIn();
    void OnFinishHeadIn();
    void OnFinishInfoIn();

    engine::Ref<engine::ui::Label> GameInnsLabel, WinInnsLabel, KillNumLabel, BuildingDemoliLabel, DeadNumLabel,
        AchievNumLabel, LevelLabel, ExpLabel, VipLabel, NameLabel;
    engine::Ref<engine::ui::ProgressBar> ExpSlier;
    engine::Ref<engine::ui::Sprite> BarSprite, HeadIcon;
    ShowState showState = ShowState::NullState;
    std::vector<engine::Ref<engine::Transform>> infoList;
    // Running delay of the row being started; DoInfoIn resets it and adds infoIncreaset for each
    // row it moves.
    float infoDelay = kFirstDelay;
    float infoIncreaset = 0.05f;
    float infoMoveX = -1000;
    float infoMoveInX = 10;
};

}  // namespace Vantrel::View
