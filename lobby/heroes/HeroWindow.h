#pragma once
// Hero selection: the grid of offered heroes (locked ones marked, heroes taken by the own
// side masked), the description of the hero last tapped, the six seats with their picks and
// confirmations, the confirm button, the countdowns of the two phases, and the page with
// the confirmed hero's default skin and the choice of rune page.
#include <array>
#include <memory>
#include <vector>

#include "core/Callback.h"
#include "core/EGameEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Label;
class PopupList;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Iplayer;
}
class HeroSelectConfigInfo;

namespace Vantrel::View {

class HeroWindow : public BaseWindow {
public:
    enum class SelectHeroState { InitSelect = 0, EnterSelect = 1, InSelect = 2, RandomSelect = 3, OutSelect = 4 };

    static constexpr int mTopBarTotalCount = 2;
    static constexpr int mHeroCount = 6;
    static constexpr int mHeroShowGroup = 2;
    static constexpr float mMove = 50.0f;
    static constexpr const char* kLocalFrame = "329";
    // Seconds left in the two phases; the server's times replace them at once, also while
    // the window is hidden, and a hide puts them back to these starting values.
    static inline int mFirstCountTime = 60;
    static inline int mSecondCountTime = 10;

    HeroWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

    SelectHeroState mSeletState = SelectHeroState::InitSelect;
    int mSelectIndex = -1;
    bool mStartCount = false;
    float mStartTime = 0;  // real seconds since start-up at the last tick
    engine::Vector3 mTweenScaleVector{1.5f, 1.5f, 1};

private:
    struct SeatWidgets {
        engine::Ref<engine::ui::Sprite> thumbnail, frame;
        engine::Ref<engine::ui::Label> name;
        engine::Ref<engine::GameObject> confirmBar;
    };

    void OnFirstTime(int seconds);
    void OnSecondTime(int seconds);
    void OnBoxChange(engine::ui::Toggle* toggle);
    void OnConfirm(int ie, bool pressed);
    void OnPreSelect();
    void OnAddSelect();
    void OnRealSelect(int heroId);
    void OnEnterRandom();
    void OnReconnectPreSelect(int heroId);
    void OnPhaseSwitch();
    void OnDragFinished();
    void OnRunePage();
    void OnGuideStepStart(EGameEvent taskEnd);

    void RefreshLocks();
    void RefreshSeatsAndGrid();
    void RefreshConfirmations();
    void ShowDescription(const HeroSelectConfigInfo& hero);
    void SetConfirmPress(bool enabled);
    void StartFirstCountdown();
    void ShowBar(int bar, int value);
    void RandomPhaseSteps();
    int GridIndexOf(int heroId) const;
    const HeroSelectConfigInfo* HeroAt(int index) const;
    // Whether the local player may pick the hero at the grid index now.
    bool CanPick(int index) const;
    // The account's own player as the seats have it now: a seat notice may replace the
    // object the window met when it opened.
    static std::shared_ptr<GameEntity::Iplayer> LocalPlayer();

    std::vector<engine::Ref<engine::ui::Toggle>> mHeroShowList;
    std::vector<engine::Ref<engine::GameObject>> mSpriteBlackList, mLockList;
    std::array<SeatWidgets, mHeroCount> mSeats;
    engine::Ref<engine::GameObject> mTeamLeft, mTeamRight, mMiddle, mGrid;
    engine::Ref<engine::ui::ScrollView> mScroll;
    std::array<engine::Ref<engine::GameObject>, 2> mArrowUpDown;
    engine::Ref<engine::ui::Label> mDesName, mDes1, mDes2, mDes3;
    engine::Ref<engine::ui::Sprite> mDesPortrait, mSkill1, mSkill2, mSkill3;
    engine::Ref<engine::GameObject> mConfirm, mConfirmHighlight, mConfirmShow;
    engine::Ref<engine::ui::Toggle> mPageToggle;
    engine::Ref<engine::GameObject> mPageCover;
    engine::Ref<engine::ui::Label> mSkinName;
    engine::Ref<engine::ui::Sprite> mSkinPortrait;
    engine::Ref<engine::ui::PopupList> mRunePages;
    std::array<engine::Ref<engine::GameObject>, mTopBarTotalCount> mTopBars;
    std::array<engine::Ref<engine::ui::Sprite>, mTopBarTotalCount> mSpriteTens, mSpriteUnits;
    Callback<int, bool> mConfirmClick{this, &HeroWindow::OnConfirm};
    Callback<EGameEvent> mGuideStart{this, &HeroWindow::OnGuideStepStart};
};

}  // namespace Vantrel::View
