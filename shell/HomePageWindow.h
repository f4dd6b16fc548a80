#pragma once
// The lobby's home page: quick play against players or the computer, the daily sign-in,
// rune pages, hero data and activities, three buttons of features still to come, and a
// three-page banner that turns every 3 seconds unless the player drags it.
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class ProgressBar;
}

namespace Vantrel::View {

class HomePageWindow : public BaseWindow {
public:
    static constexpr float kPageSeconds = 3;
    static constexpr int kQuickPlayMap = 1001;

    HomePageWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override;
    void OnDisable() override {}
    void Update(float deltaTime) override;

    void OnQuickPlayHum(int ie, bool pressed);
    void OnQuickPlayAI(int ie, bool pressed);
    void OnDaliyBonusBtnClick(int ie, bool pressed);
    void OnRuneEquipClick(int ie, bool pressed);
    void OnHeroDateClick(int ie, bool pressed);
    void OnActivities(int ie, bool pressed);
    void Notification(int ie, bool pressed);
    // The scroll bar moved (by the player or by the banner's turn): show its page.
    void OnPicChange();
    void ChangePageCount(int i);

    engine::Ref<engine::GameObject> mQuickPlayHum, mQuickPlayAI, mDailyBonusBtn, m_RuneEuip_Button, mHeroDate,
        mActivities, mVIPCard, mLuxuryPack, mCharge, mFocusPic;
    engine::Ref<engine::ui::ProgressBar> mScrollBar;
    engine::Ref<engine::GameObject> mPoint[3];

    float mTime = 0;
    int mPage = 1;
    int mCurPage = 1;
};

}  // namespace Vantrel::View
