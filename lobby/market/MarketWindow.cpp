/*
 * Runs the market's frame and turns its tab toggles into enter and exit calls on the page
 * controllers. The frame never touches the pages directly: each controller broadcasts an event to
 * its own page. Opening the market puts the hero tab on and enters the hero page. Tab handlers are
 * hooked in OnAddListener and unhooked by token in OnRemoveListener.
 */
#include "lobby/market/MarketWindow.h"

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/ui/Toggle.h"
#include "lobby/market/HeroTimeLimitCtrl.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "lobby/market/MarketRuneListModel.h"
#include "tutorial/guide/UIGuideCtrl.h"

namespace Vantrel::View {

MarketWindow::MarketWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameMarketUI;
    mResident = true;
}

void MarketWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketEnter, Callback<>(this, &MarketWindow::Show));
    // The hero and rune pages listen for the market's exit themselves, so this only has to hide
    // the frame.
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketExit, Callback<>(this, &MarketWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MarketWindow::Hide));
}

void MarketWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketEnter, Callback<>(this, &MarketWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketExit, Callback<>(this, &MarketWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MarketWindow::Hide));
}

void MarketWindow::InitWidget() {
    mRecommend = ChildComponent<engine::ui::Toggle>("MenuBtn/Recommend");
    mHero = ChildComponent<engine::ui::Toggle>("MenuBtn/Hero");
    mRune = ChildComponent<engine::ui::Toggle>("MenuBtn/Rune");
    mTimeLimitHero = ChildComponent<engine::ui::Toggle>("MenuBtn/TimeLimitHero");
    auto& guide = Ctrl::UIGuideCtrl::Instance();
    // The guide gets the buttons of the hero and rune tabs, so its steps can refer to them.
    if (mHero) guide.AddUiGuideEventBtn(mHero->gameObject());
    if (mRune) guide.AddUiGuideEventBtn(mRune->gameObject());
}

void MarketWindow::OnAddListener() {
    // The token is kept because a lambda cannot be compared, so nothing else could identify the
    // handler for removal. A tab missing from the layout is skipped.
    if (mHero) heroToken_ = mHero->onChange.Add([this](engine::ui::Toggle*) { OnHeroChange(); });
    if (mRune) runeToken_ = mRune->onChange.Add([this](engine::ui::Toggle*) { OnRuneChange(); });
    if (mTimeLimitHero)
        timeToken_ = mTimeLimitHero->onChange.Add([this](engine::ui::Toggle*) { OnTimeLimitHeroChange(); });
}

void MarketWindow::OnRemoveListener() {
    if (mHero) mHero->onChange.Remove(heroToken_);
    if (mRune) mRune->onChange.Remove(runeToken_);
    if (mTimeLimitHero) mTimeLimitHero->onChange.Remove(timeToken_);
    // Zeroed so that no token outlives its handler; the next OnAddListener assigns new ones.
    heroToken_ = runeToken_ = timeToken_ = 0;
}

void MarketWindow::OnEnable() {
    // The pages closed with the market; it opens again on the hero page, whichever tab was
    // on last (the tab handlers are not hooked yet, so the switch itself opens nothing).
    if (mHero && !mHero->value()) mHero->setValue(true);
    // Called directly, since the toggle may already be on and would then report no change.
    Ctrl::MarketHeroListCtrl::Instance().Enter();
}

// Runs on both edges of the toggle: switched on it opens the page, switched off it closes it.
// Leaving this tab therefore needs no call from the handler of the next one.
void MarketWindow::OnHeroChange() {
    if (!mHero) return;
    if (mHero->value())
        Ctrl::MarketHeroListCtrl::Instance().Enter();
    else
        Ctrl::MarketHeroListCtrl::Instance().Exit();
}

// Exit here hides the rune page but keeps its cards, so coming back to the tab does not build them
// again.
void MarketWindow::OnRuneChange() {
    if (!mRune) return;
    if (mRune->value())
        Ctrl::MarketRuneListCtrl::Instance().Enter();
    else
        Ctrl::MarketRuneListCtrl::Instance().Exit();
}

// Works as the other two tabs do, through the controller of the time-limited page.
void MarketWindow::OnTimeLimitHeroChange() {
    if (!mTimeLimitHero) return;
    if (mTimeLimitHero->value())
        Ctrl::HeroTimeLimitCtrl::Instance().Enter();
    else
        Ctrl::HeroTimeLimitCtrl::Instance().Exit();
}

}  // namespace Vantrel::View
