/*
 * Runs the lobby's home page: it shows on HomePageCtrl's enter event, hides on its exit event or
 * on leaving the lobby, and turns button presses into calls to other controllers, counting each
 * such press first. The banner is driven through the scroll bar's value: Update sets it when the
 * time is up, a drag sets it too, and either way onChange leads through OnPicChange to
 * ChangePageCount, which moves the highlight and restarts the wait.
 */
#include "shell/HomePageWindow.h"

#include "battle/MsgInfoManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameLog.h"
#include "core/PressGuard.h"
#include "engine/Time.h"
#include "engine/ui/ProgressBar.h"
#include "lobby/heroes/HeroDatumCtrl.h"
#include "lobby/runes/RuneEquipModel.h"
#include "shell/DailyBonusCtrl.h"
#include "shell/HomePageCtrl.h"
#include "shell/SystemNoticeCtrl.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/ButtonOnPress.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace {
using UIEventType = GameLog::UIEventType;
void CountUiEvent(UIEventType t) { GameLog::Instance().AddUIEvent(t); }
}  // namespace

HomePageWindow::HomePageWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameHomePageUI;
    mResident = true;
}

void HomePageWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_HomePageEnter, Callback<>(this, &HomePageWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &HomePageWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &HomePageWindow::Hide));
}

void HomePageWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HomePageEnter, Callback<>(this, &HomePageWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &HomePageWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &HomePageWindow::Hide));
}

void HomePageWindow::InitWidget() {
    mQuickPlayHum = Child("MenuBtn/QuickPlay_Hum");
    mQuickPlayAI = Child("MenuBtn/QuickPlay_AI");
    mDailyBonusBtn = Child("MenuBtn/SignUp");
    m_RuneEuip_Button = Child("MenuBtn/Runes");
    mHeroDate = Child("MenuBtn/HeroData");
    mActivities = Child("MenuBtn/Activities");
    mVIPCard = Child("MenuBtn/VIPCard");
    mLuxuryPack = Child("MenuBtn/LuxuryPack");
    mCharge = Child("MenuBtn/Charge");
    mScrollBar = ChildComponent<engine::ui::ProgressBar>("ScrollBar");
    mFocusPic = Child("FocusPic");
    // Points are named from 1 in the layout but stored from 0, so mPoint[0] holds
    // "Point/1/Highlight".
    for (int i = 0; i < 3; ++i) mPoint[i] = Child("Point/" + std::to_string(i + 1) + "/Highlight");

    Ctrl::UIGuideCtrl::Instance().AddUiGuideEventBtn(m_RuneEuip_Button.get());

    auto click = [this](const engine::Ref<engine::GameObject>& go, void (HomePageWindow::*fn)(int, bool)) {
        if (auto* b = go ? go->GetComponent<ButtonOnPress>() : nullptr) b->AddListener(GuiBase::HandleOnPress(this, fn));
    };
    click(mQuickPlayHum, &HomePageWindow::OnQuickPlayHum);
    click(mQuickPlayAI, &HomePageWindow::OnQuickPlayAI);
    click(mDailyBonusBtn, &HomePageWindow::OnDaliyBonusBtnClick);
    click(m_RuneEuip_Button, &HomePageWindow::OnRuneEquipClick);
    click(mHeroDate, &HomePageWindow::OnHeroDateClick);
    click(mActivities, &HomePageWindow::OnActivities);
    click(mVIPCard, &HomePageWindow::Notification);
    click(mLuxuryPack, &HomePageWindow::Notification);
    click(mCharge, &HomePageWindow::Notification);
    if (mScrollBar) mScrollBar->onChange.Add([this](engine::ui::ProgressBar*) { OnPicChange(); });
}

void HomePageWindow::OnEnable() {
    if (mScrollBar) mScrollBar->setValue(0);
    // Set here as well because ChangePageCount returns early when page 1 is already current and
    // would leave the old time, so the banner could turn at once after a reopening.
    mTime = engine::Time::time();
}

// mPage only counts up; its remainder by 3 picks the bar value 0, 0.5 or 1. Going from 3 to 4
// gives remainder 1, value 0.5 and page 2. mTime restarts only when the shown page changes, so a
// turn that lands on the current page is followed by another on the next frame.
void HomePageWindow::Update(float) {
    if (engine::Time::time() - mTime <= kPageSeconds) return;
    ++mPage;
    if (mScrollBar) mScrollBar->setValue(static_cast<float>(mPage % 3) * 0.5f);
}

void HomePageWindow::OnPicChange() {
    if (!mScrollBar) return;
    const float v = mScrollBar->value();
    // The limits lie between the three values Update sets, so 0, 0.5 and 1 give pages 1, 2 and 3,
    // and a drag to 0.4 gives page 2.
    ChangePageCount(v < 0.3f ? 1 : v < 0.6f ? 2 : 3);
}

void HomePageWindow::ChangePageCount(int i) {
    if (i == mCurPage) return;
    // All highlights go off before one goes on, so at most one stays lit; a number outside 1 to 3
    // would light none.
    for (auto& point : mPoint)
        if (point) point->SetActive(false);
    if (i >= 1 && i <= 3 && mPoint[i - 1]) mPoint[i - 1]->SetActive(true);
    mCurPage = i;
    mTime = engine::Time::time();
}

void HomePageWindow::OnQuickPlayHum(int, bool) {
    // Quick play opens a team and starts its search: one team per press.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskCreateMatchTeam)) return;
    CountUiEvent(UIEventType::UIEventType_FastMarch);
    Ctrl::HomePageCtrl::Instance().AskQuickPlay(kQuickPlayMap, EBattleMatchType::EBMT_Normal);
}

void HomePageWindow::OnQuickPlayAI(int, bool) {
    // Takes the same guard key as OnQuickPlayHum, so the two buttons share one guard. It is taken
    // before counting, so a refused press is neither logged nor sent.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskCreateMatchTeam)) return;
    CountUiEvent(UIEventType::UIEventType_FastAIMarch);
    Ctrl::HomePageCtrl::Instance().AskQuickPlay(kQuickPlayMap, EBattleMatchType::EBMT_Ai);
}

void HomePageWindow::OnDaliyBonusBtnClick(int, bool) {
    CountUiEvent(UIEventType::UIEventType_Daily);
    Ctrl::DailyBonusCtrl::Instance().Enter();
}

void HomePageWindow::OnRuneEquipClick(int, bool) {
    CountUiEvent(UIEventType::UIEventType_Rune);
    Ctrl::RuneEquipCtrl::Instance().Enter();
}

void HomePageWindow::OnHeroDateClick(int, bool) {
    CountUiEvent(UIEventType::UIEventType_HeroInfo);
    Ctrl::HeroDatumCtrl::Instance().Enter();
}

void HomePageWindow::OnActivities(int, bool) {
    CountUiEvent(UIEventType::UIEventType_Activity);
    Ctrl::SystemNoticeCtrl::Instance().Enter();
}

void HomePageWindow::Notification(int, bool) {
    Debugger::Log("coming soon");
    MsgInfoManager::Instance().ShowMsg(10043);
}

}  // namespace Vantrel::View
