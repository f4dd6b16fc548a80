/*
 * Drives hero selection as a set of states moved on by events: OnEnable takes it from InitSelect
 * to InSelect, and OnPhaseSwitch on to RandomSelect. A tap on a grid box reaches OnBoxChange,
 * which tells the server of the try; OnConfirm then asks for that hero. The server's side comes
 * back as events, whose handlers redraw seats, masks and confirmation bars from the dictionaries
 * in HeroCtrl. The grid follows the order of heroInfoList, so one index names a hero, its toggle,
 * its mask and its lock. Update counts down the bar of the current phase.
 */
#include "lobby/heroes/HeroWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "engine/SafeMath.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tween.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/runes/RuneEquipModel.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/IGuideTaskManager.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace W = Widgets;
using Ctrl::HeroCtrl;
using GameEntity::Iplayer;
using GameEntity::PlayerManager;
using GuideDate::IGuideTaskManager;

namespace {

constexpr int kSelectionBegins = 10;
constexpr int kServerChoseHero = 10003;
// Id of the text put before the page number in the rune page list.
constexpr int kRunePageText = 40050;
// Durations handed to the tweens. The digit pop is shorter than the one-second tick of Update, so
// one pop ends before the next begins.
constexpr float kSeatSlide = 0.5f;
constexpr float kMiddleFade = 1.7f;
constexpr float kDigitPop = 0.5f;

// The picks of the players still seated; a pick whose player left its seat is passed over.
template <typename F>
void ForEachPick(const Dictionary<std::uint64_t, int>& picks, F&& f) {
    // With no player manager the callback is not run at all, so callers see an empty set of picks
    // rather than an error.
    auto* players = PlayerManager::Instance;
    if (!players) return;
    for (auto [account, hero] : picks) {
        // Two checks are needed: Find gives null for an unknown account, and a known account may
        // still hold an empty pointer.
        const std::shared_ptr<Iplayer>* player = players->AccountDic.Find(account);
        if (player && *player) f(**player, hero);
    }
}

// Both the lock marks and CanPick ask here, so a box shown as locked is also one that cannot be
// picked. An empty list locks every hero.
bool CanChoose(int heroId) {
    const std::vector<int>& usable = Model::GameUserModel::Instance().CanChooseHeroList;
    return std::find(usable.begin(), usable.end(), heroId) != usable.end();
}


}  // namespace

HeroWindow::HeroWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::HeroSelectUI;
    mResident = false;
}

// These four listeners last from Init to Realse, not just while the window is shown: the enter
// event has to be heard while it is hidden, and the phase times may arrive before it opens. Events
// that touch widgets are added in OnAddListener instead.
void HeroWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroEnter, Callback<>(this, &HeroWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroExit, Callback<>(this, &HeroWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroFirstTime, Callback<int>(this, &HeroWindow::OnFirstTime));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroSecondTime, Callback<int>(this, &HeroWindow::OnSecondTime));
}

void HeroWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroEnter, Callback<>(this, &HeroWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroExit, Callback<>(this, &HeroWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroFirstTime, Callback<int>(this, &HeroWindow::OnFirstTime));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroSecondTime, Callback<int>(this, &HeroWindow::OnSecondTime));
}

// Only the number is stored. A countdown already running goes on from it, and the bar shows the
// change at its next tick in Update.
void HeroWindow::OnFirstTime(int seconds) { mFirstCountTime = seconds; }

void HeroWindow::OnSecondTime(int seconds) { mSecondCountTime = seconds; }

// Finds the widgets and builds one grid box per hero. Nothing here depends on the picks or on the
// usable heroes; OnEnable and the event handlers fill those in.
void HeroWindow::InitWidget() {
    engine::Transform* root = GetRoot();
    mMiddle = Child("Animator_Area");
    mGrid = Child("Animator_Area/HeroBox/Grid");
    mScroll = W::Get<engine::ui::ScrollView>(root, "Animator_Area/HeroBox");
    mArrowUpDown[0] = Child("Animator_Area/Arrow/Left");
    mArrowUpDown[1] = Child("Animator_Area/Arrow/Right");
    mHeroShowList.clear();
    mSpriteBlackList.clear();
    mLockList.clear();
    const auto& heroes = HeroCtrl::Instance().heroInfoList;
    for (std::size_t i = 0; i < heroes.size() && mGrid; ++i) {
        engine::GameObject* box =
            LoadUiResource::AddChildObject(mGrid->transform(), GameDefine::GameConstDefine::HeroShowBoxUI);
        if (!box) break;
        box->setName("HeroBox" + std::to_string(i + 1));
        auto* toggle = box->GetComponent<engine::ui::Toggle>();
        if (toggle) toggle->group = mHeroShowGroup;
        W::SetSprite(W::Find(box, "HeroThumbnails/Head"), std::to_string(heroes[i].HeroSelectHead));
        engine::GameObject* lock = W::Find(box, "Lock");
        W::SetActive(lock, false);
        // The three lists grow together, with an empty entry where a box lacks the part, so that
        // an index still means the same hero in each of them. Code that uses an entry therefore
        // has to allow for null.
        mHeroShowList.emplace_back(toggle);
        mSpriteBlackList.emplace_back(W::Find(box, "HeroThumbnails/Clip"));
        mLockList.emplace_back(lock);
    }
    W::Reposition(mGrid.get());

    mDesName = W::Get<engine::ui::Label>(root, "Animator_Area/HeroDestribe/Name/Label");
    mDesPortrait = W::Get<engine::ui::Sprite>(root, "Animator_Area/HeroDestribe/Portrait/Sprite");
    mDes1 = W::Get<engine::ui::Label>(root, "Animator_Area/HeroDestribe/Skill/Instruction");
    mDes2 = W::Get<engine::ui::Label>(root, "Animator_Area/HeroDestribe/Skill/Instruction2");
    mDes3 = W::Get<engine::ui::Label>(root, "Animator_Area/HeroDestribe/Skill/Instruction3");
    mSkill1 = W::Get<engine::ui::Sprite>(root, "Animator_Area/HeroDestribe/Skill/Icon1");
    mSkill2 = W::Get<engine::ui::Sprite>(root, "Animator_Area/HeroDestribe/Skill/Icon2");
    mSkill3 = W::Get<engine::ui::Sprite>(root, "Animator_Area/HeroDestribe/Skill/Icon3");

    mTeamLeft = Child("TeamSelectInfo");
    mTeamRight = Child("EnemySelectInfo");
    for (int seat = 1; seat <= mHeroCount; ++seat) {
        // Odd seats go to the left panel and even ones to the right, and each pair of seats shares
        // a slot number. Seat 5 becomes Player3 on the left, as (5 + 1) / 2 = 3; seat 4 becomes
        // Player2 on the right, as 5 / 2 rounds down to 2.
        engine::GameObject* side = seat % 2 == 1 ? mTeamLeft.get() : mTeamRight.get();
        engine::GameObject* slot = W::Find(side, "Player" + std::to_string((seat + 1) / 2));
        SeatWidgets& s = mSeats[static_cast<std::size_t>(seat - 1)];
        s.thumbnail = W::Get<engine::ui::Sprite>(slot, "Thumbnail");
        s.name = W::Get<engine::ui::Label>(slot, "Name");
        s.frame = W::Get<engine::ui::Sprite>(slot, "Frame");
        s.confirmBar = W::Find(slot, "ConfirmBar");
        W::SetText(s.name.get(), "");
    }

    mConfirm = Child("Animator_Area/ConfirmButton");
    mConfirmHighlight = W::Find(mConfirm.get(), "Highlight");
    mConfirmShow = W::Find(mConfirm.get(), "Show");
    // The buy panel and the skins page's own button carry no behaviour here.
    W::OnClick(Child("SureToBuyHero/Background"), [] {});
    W::OnClick(Child("SureToBuyHero/Buy"), [] {});
    mPageToggle = W::Get<engine::ui::Toggle>(root, "TurnPage/SelectSkins");
    mPageCover = Child("TurnPage/SelectSkins/Disable");
    mSkinName = W::Get<engine::ui::Label>(root, "SkinsInterface/DefaultSkin/NamePlate/Name");
    mSkinPortrait = W::Get<engine::ui::Sprite>(root, "SkinsInterface/DefaultSkin/Portrait");
    mRunePages = W::Get<engine::ui::PopupList>(root, "SkinsInterface/RunePages");
    if (mRunePages) mRunePages->onChange.Add([this](engine::ui::PopupList*) { OnRunePage(); });

    for (int bar = 0; bar < mTopBarTotalCount; ++bar) {
        engine::GameObject* top = Child("TopBar" + std::to_string(bar + 1));
        mTopBars[static_cast<std::size_t>(bar)] = top;
        mSpriteTens[static_cast<std::size_t>(bar)] = W::Get<engine::ui::Sprite>(top, "Minute1");
        mSpriteUnits[static_cast<std::size_t>(bar)] = W::Get<engine::ui::Sprite>(top, "Minute2");
    }
    // Both bars are drawn from the stored times, which may already hold the server's values if
    // those came before the widgets existed.
    ShowBar(0, mFirstCountTime);
    ShowBar(1, mSecondCountTime);
    CGLCtrl_GameLogic::Instance().EmsgTocs_ReportUIEvent();
}

// Drops the references to the widgets and stops the countdown, so that Update returns at once
// afterwards.
void HeroWindow::RealseWidget() {
    mHeroShowList.clear();
    mSpriteBlackList.clear();
    mLockList.clear();
    mSeats = {};
    mStartCount = false;
}

void HeroWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroPreSelect, Callback<>(this, &HeroWindow::OnPreSelect));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroAddSelect, Callback<>(this, &HeroWindow::OnAddSelect));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroRealSelect, Callback<int>(this, &HeroWindow::OnRealSelect));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroEnterRandom, Callback<>(this, &HeroWindow::OnEnterRandom));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroReconnectPreSelect,
                             Callback<int>(this, &HeroWindow::OnReconnectPreSelect));
}

void HeroWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroPreSelect, Callback<>(this, &HeroWindow::OnPreSelect));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroAddSelect, Callback<>(this, &HeroWindow::OnAddSelect));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroRealSelect, Callback<int>(this, &HeroWindow::OnRealSelect));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroEnterRandom, Callback<>(this, &HeroWindow::OnEnterRandom));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroReconnectPreSelect,
                                Callback<int>(this, &HeroWindow::OnReconnectPreSelect));
}

// Prepares the window in a fixed order. CanPick and OnConfirm accept nothing outside InSelect, so
// that state is set only after the locks, the toggles and the first countdown are ready.
void HeroWindow::OnEnable() {
    // Set-up, with the picks and taps closed.
    mSeletState = SelectHeroState::InitSelect;
    for (SeatWidgets& s : mSeats) W::SetActive(s.confirmBar.get(), false);
    SetConfirmPress(false);
    for (auto& toggle : mHeroShowList)
        if (toggle) toggle->onChange.Add([this](engine::ui::Toggle* t) { OnBoxChange(t); });
    if (auto* button = W::Get<ButtonOnPress>(mConfirm.get()))
        button->AddListener(mConfirmClick, ButtonOnPress::EventType::ClickType);

    // The opening motion.
    RefreshLocks();
    // Each side panel is moved 50 units outwards and slides back to where it stood: a left panel
    // resting at x = -300 starts from -350, a right one at 300 from 350. The resting place must be
    // read before the panel is moved.
    for (auto [panel, offset] : {std::pair{mTeamLeft.get(), -mMove}, std::pair{mTeamRight.get(), mMove}}) {
        if (!panel) continue;
        const engine::Vector3 home = panel->transform()->localPosition();
        panel->transform()->setLocalPosition(engine::Vector3(home.x + offset, home.y, home.z));
        if (auto* slide = engine::ui::TweenPosition::Begin(panel, kSeatSlide, home))
            slide->method = engine::ui::TweenMethod::EaseIn;
    }
    if (engine::GameObject* middle = mMiddle.get()) {
        // The first tween has no duration and puts the alpha at 0, which gives the second one its
        // starting point for the fade-in.
        engine::ui::TweenAlpha::Begin(middle, 0, 0);
        engine::ui::TweenAlpha::Begin(middle, kMiddleFade, 1);
    }
    // No box has been tapped yet. HeroAt gives null for -1, so a confirmation without a tap sends
    // nothing.
    mSelectIndex = -1;

    // The first phase.
    mSeletState = SelectHeroState::EnterSelect;
    MsgInfoManager::Instance().ShowMsg(kSelectionBegins);
    if (engine::GameObject* confirm = mConfirm.get()) {
        confirm->SetActive(true);
        if (auto* button = confirm->GetComponent<ButtonOnPress>()) button->setEnabled(true);
    }
    for (auto& toggle : mHeroShowList)
        if (toggle) toggle->setEnabled(true);
    StartFirstCountdown();
    mSeletState = SelectHeroState::InSelect;
    auto& guide = IGuideTaskManager::Instance();
    // The guide listeners go in before the end and trigger messages below, so that a step opened
    // by those messages finds its handler in place.
    guide.AddTaskStartListerner(EGameEvent::eGameEvent_UIGuideSelectHeroHeadStart, mGuideStart);
    guide.AddTaskStartListerner(EGameEvent::eGameEvent_UIGuideSelectHeroCommitStart, mGuideStart);
    // The room's start step ends with this window shown, which arms the hero line; only then
    // can the selection's trigger open that line.
    guide.SendTaskEnd(EGameEvent::eGameEvent_UIGuideRoomBeginBtnEnd);
    guide.SendTaskTrigger(EGameEvent::eGameEvent_UIGuideTriggerSelectHero);

    // One entry per rune page the account has.
    if (engine::ui::PopupList* pages = mRunePages.get()) {
        pages->Clear();
        // pagenum serves as the last index, not as a count: a value of 2 gives three entries,
        // labelled 1, 2 and 3 and carrying 0, 1 and 2 as their data. OnRunePage sends that data,
        // not the label.
        const int last = Model::RuneEquipModel::Instance().pagenum;
        for (int i = 0; i <= last; ++i) pages->AddItem(ConfigReader::MsgText(kRunePageText) + std::to_string(i + 1), i);
    }

    // Names go to the seats the players hold now. Seat numbers start at 1 and index the array as
    // seat - 1, so a seat of 0 or above 6 has to be left out.
    if (PlayerManager::Instance)
        for (auto [id, player] : PlayerManager::Instance->AccountDic)
            if (player && player->GameUserSeat >= 1 && player->GameUserSeat <= static_cast<std::uint32_t>(mHeroCount))
                W::SetText(mSeats[player->GameUserSeat - 1].name.get(), player->GameUserNick);

    // The grid opens with only the second arrow lit; OnDragFinished works out both again after
    // each drag.
    W::SetActive(mArrowUpDown[0].get(), false);
    W::SetActive(mArrowUpDown[1].get(), true);
    if (mScroll) mScroll->onDragFinished.Add([this](engine::ui::ScrollView*) { OnDragFinished(); });
}

// Undoes the guide and scroll listeners of OnEnable. The two times are static and outlive the
// widgets, so they are put back here; otherwise the next selection could start from a leftover
// such as -1.
void HeroWindow::OnDisable() {
    auto& guide = IGuideTaskManager::Instance();
    guide.RemoveTaskStartListerner(EGameEvent::eGameEvent_UIGuideSelectHeroHeadStart, mGuideStart);
    guide.RemoveTaskStartListerner(EGameEvent::eGameEvent_UIGuideSelectHeroCommitStart, mGuideStart);
    if (mScroll) mScroll->onDragFinished.Clear();
    mStartCount = false;
    mFirstCountTime = 60;
    mSecondCountTime = 10;
}

// One handler serves both the head step and the commit step, passing on the event it was given.
void HeroWindow::OnGuideStepStart(EGameEvent taskEnd) { IGuideTaskManager::Instance().SendTaskEffectShow(taskEnd); }

// ---------------------------------------------------------------- countdowns

void HeroWindow::ShowBar(int bar, int value) {
    const auto b = static_cast<std::size_t>(bar);
    const int add = bar == 0 ? 10 : 0;
    W::SetSprite(mSpriteUnits[b].get(), std::to_string(value % 10 + add));
    engine::ui::Sprite* tens = mSpriteTens[b].get();
    W::SetSprite(tens, std::to_string(value / 10 + add));
    W::SetActive(tens ? tens->gameObject() : nullptr, value > 9 || value < -9);
}

void HeroWindow::StartFirstCountdown() {
    // With no time left there is nothing to count, and Update stays idle until OnPhaseSwitch
    // starts the second countdown.
    if (mFirstCountTime == 0) return;
    ShowBar(0, mFirstCountTime);
    mStartTime = engine::Time::realtimeSinceStartup();
    mStartCount = true;
    W::SetActive(mTopBars[1].get(), false);
}

// Ticks once more than a second of real time has passed since the last tick, and takes off the
// whole seconds: after a stall of 3.4 seconds the count drops by 3 in one go. The state decides
// which of the two times is counted.
void HeroWindow::Update(float) {
    if (!mStartCount) return;
    const float now = engine::Time::realtimeSinceStartup();
    const float passed = now - mStartTime;
    if (passed <= 1) return;
    mStartTime = now;
    const int n = static_cast<int>(std::floor(passed));
    if (mSeletState == SelectHeroState::RandomSelect) {
        mSecondCountTime = engine::SatSub(mSecondCountTime, n);  // the server's seconds may be anything
        // Zero is still drawn; the countdown stops only on the tick that goes below it. A time of
        // 10 thus shows 9 down to 0, and at -1 the bar keeps its 0 and mStartCount is cleared.
        if (mSecondCountTime >= 0) {
            ShowBar(1, mSecondCountTime);
            if (engine::ui::Sprite* units = mSpriteUnits[1].get()) {
                units->setAlpha(1);
                // The units digit jumps to one and a half times its size on each tick and shrinks
                // back to normal, which marks the seconds of the second phase.
                units->transform()->setLocalScale(mTweenScaleVector);
                if (auto* pop = engine::ui::TweenScale::Begin(units->gameObject(), kDigitPop, engine::Vector3::one()))
                    pop->method = engine::ui::TweenMethod::EaseInOut;
            }
        }
        if (mSecondCountTime < 0) mStartCount = false;
    } else {
        mFirstCountTime = engine::SatSub(mFirstCountTime, n);
        if (mFirstCountTime >= 0) ShowBar(0, mFirstCountTime);
        if (mFirstCountTime < 0) mStartCount = false;
    }
}

// ---------------------------------------------------------------- taps and confirmation

const HeroSelectConfigInfo* HeroWindow::HeroAt(int index) const {
    // Gives null for any index outside the list, including the -1 that GridIndexOf returns for a
    // miss, so callers can chain the two and test once.
    const auto& heroes = HeroCtrl::Instance().heroInfoList;
    if (index < 0 || static_cast<std::size_t>(index) >= heroes.size()) return nullptr;
    return &heroes[static_cast<std::size_t>(index)];
}

int HeroWindow::GridIndexOf(int heroId) const {
    const auto& heroes = HeroCtrl::Instance().heroInfoList;
    for (std::size_t i = 0; i < heroes.size(); ++i)
        if (heroes[i].HeroSelectNum == heroId) return static_cast<int>(i);
    return -1;
}

void HeroWindow::ShowDescription(const HeroSelectConfigInfo& hero) {
    W::SetText(mDesName.get(), hero.HeroSelectNameCh);
    W::SetSprite(mDesPortrait.get(), hero.HeroSelectThumb);
    W::SetText(mDes1.get(), hero.HeroSelectDes);
    W::SetText(mDes2.get(), hero.HeroSelectDes2);
    W::SetText(mDes3.get(), hero.HeroPassDes);
    W::SetSprite(mSkill1.get(), hero.HeroSelectSkill1);
    W::SetSprite(mSkill2.get(), hero.HeroSelectSkill2);
    W::SetSprite(mSkill3.get(), hero.HeroSkillPass);
}

std::shared_ptr<Iplayer> HeroWindow::LocalPlayer() {
    // Returns a shared pointer, so the player object stays alive for the caller even if the
    // manager swaps it for another meanwhile.
    return PlayerManager::Instance ? PlayerManager::Instance->LocalAccount : nullptr;
}

// Refuses when the player or hero is unknown, when picks are closed, when the player has already
// confirmed, when the hero is not usable, or when someone else in the same camp has it. A hero
// picked by the other camp stays open, and so does the player's own current pick.
bool HeroWindow::CanPick(int index) const {
    const HeroSelectConfigInfo* hero = HeroAt(index);
    const std::shared_ptr<Iplayer> local = LocalPlayer();
    if (!hero || !local || mSeletState != SelectHeroState::InSelect) return false;
    const HeroCtrl& ctrl = HeroCtrl::Instance();
    // Picks close with the server's random phase, even while the first bar still flips away.
    if (ctrl.selectState == HeroCtrl::HeroSelectState::RandomSelect) return false;
    if (ctrl.heroSureSelectDic.ContainsKey(local->GameUserId)) return false;
    if (!CanChoose(hero->HeroSelectNum)) return false;
    bool taken = false;
    ForEachPick(ctrl.heroSelectDic, [&](const Iplayer& p, int heroId) {
        // The own pick is left out by comparing object addresses, which relies on LocalAccount and
        // AccountDic sharing one object for the local player.
        if (&p != local.get() && p.IsSameCamp(*local) && heroId == hero->HeroSelectNum) taken = true;
    });
    return !taken;
}

void HeroWindow::OnBoxChange(engine::ui::Toggle* toggle) {
    // A change that leaves the toggle off is passed over; only the box switched on counts as the
    // tap.
    if (!toggle || !toggle->value()) return;
    int index = -1;
    for (std::size_t i = 0; i < mHeroShowList.size(); ++i)
        if (mHeroShowList[i].get() == toggle) index = static_cast<int>(i);
    const HeroSelectConfigInfo* hero = HeroAt(index);
    if (!hero) return;
    // The choice and the description change even for a hero that may not be picked, so locked and
    // taken heroes can still be read about. The confirm button, the guide step and the message to
    // the server depend on CanPick.
    mSelectIndex = index;
    ShowDescription(*hero);
    const bool allowed = CanPick(index);
    SetConfirmPress(allowed);
    if (!allowed) return;
    IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideSelectHeroHeadEnd);
    CGLCtrl_GameLogic::Instance().EmsgTocs_TryToSelectHero(static_cast<std::uint32_t>(hero->HeroSelectNum));
}

// The collider decides whether presses arrive, and the two children show the state. Note the
// pairing: Highlight is visible while the button is closed, Show while it is open.
void HeroWindow::SetConfirmPress(bool enabled) {
    if (auto* hit = W::Get<engine::BoxCollider>(mConfirm.get())) hit->setEnabled(enabled);
    W::SetActive(mConfirmHighlight.get(), !enabled);
    W::SetActive(mConfirmShow.get(), enabled);
}

void HeroWindow::OnConfirm(int, bool) {
    // The button closes before anything is checked, so a second press cannot follow the first.
    // Only OnBoxChange opens it again, after a tap on a hero that CanPick allows.
    SetConfirmPress(false);
    const HeroSelectConfigInfo* hero = HeroAt(mSelectIndex);
    if (mSeletState != SelectHeroState::InSelect || !hero) return;
    // PressGuard may turn the press down; then neither the guide nor the server hears of it and
    // the page does not turn.
    if (!PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_AskSelectHero)) return;
    IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideSelectHeroCommitEnd);
    CGLCtrl_GameLogic::Instance().EmsgToss_AskSelectHero(static_cast<std::uint32_t>(hero->HeroSelectNum));
    // The page turns as soon as the request is sent, without waiting for the reply. Its skin name
    // and portrait are filled in by RefreshConfirmations once the own confirmation is known.
    W::SetActive(mPageCover.get(), false);
    if (mPageToggle) mPageToggle->setValue(true);
}

// ---------------------------------------------------------------- what the server reports

void HeroWindow::RefreshLocks() {
    for (std::size_t i = 0; i < mLockList.size(); ++i) {
        const HeroSelectConfigInfo* hero = HeroAt(static_cast<int>(i));
        // The lock is shown for a hero missing from the usable list. An entry without a hero gets
        // no lock.
        W::SetActive(mLockList[i].get(), hero && !CanChoose(hero->HeroSelectNum));
    }
}

void HeroWindow::RefreshSeatsAndGrid() {
    // Masks are cleared and rebuilt from all picks, because a player may change a pick: when a
    // teammate goes from one hero to another, the first must become free again.
    for (auto& mask : mSpriteBlackList) W::SetActive(mask.get(), false);
    const std::shared_ptr<Iplayer> local = LocalPlayer();
    ForEachPick(HeroCtrl::Instance().heroSelectDic, [&](const Iplayer& p, int heroId) {
        if (local && &p != local.get() && p.IsSameCamp(*local)) {
            // Only picks of other players in the own camp mask a box. A hero outside the grid
            // gives -1 and masks nothing, yet its head still appears on the seat below.
            const int index = GridIndexOf(heroId);
            if (index >= 0) W::SetActive(mSpriteBlackList[static_cast<std::size_t>(index)].get(), true);
        }
        if (p.GameUserSeat < 1 || p.GameUserSeat > static_cast<std::uint32_t>(mHeroCount)) return;
        SeatWidgets& seat = mSeats[p.GameUserSeat - 1];
        // The seat's picture comes from the full hero table rather than the grid, so a pick that
        // is not offered to this account can be shown too.
        const HeroSelectConfigInfo* hero = ConfigReader::HeroSelectXmlInfoDict().Find(heroId);
        W::SetSprite(seat.thumbnail.get(), hero ? std::to_string(hero->HeroSelectHead) : "");
        if (local && &p == local.get()) W::SetSprite(seat.frame.get(), kLocalFrame);
        if (seat.frame) W::SetActive(seat.frame->gameObject(), true);
    });
}

void HeroWindow::RefreshConfirmations() {
    // All bars are hidden first, so that a seat shows one only if its player is in
    // heroSureSelectDic now.
    for (SeatWidgets& s : mSeats) W::SetActive(s.confirmBar.get(), false);
    const std::shared_ptr<Iplayer> local = LocalPlayer();
    const HeroCtrl& ctrl = HeroCtrl::Instance();
    ForEachPick(ctrl.heroSureSelectDic, [&](const Iplayer& p, int) {
        if (p.GameUserSeat < 1 || p.GameUserSeat > static_cast<std::uint32_t>(mHeroCount)) return;
        SeatWidgets& seat = mSeats[p.GameUserSeat - 1];
        W::SetActive(seat.confirmBar.get(), true);
        if (seat.frame) W::SetActive(seat.frame->gameObject(), true);
    });
    // Everything below concerns the own confirmation alone: it fills the skin page with the
    // confirmed hero and keeps the confirm button closed.
    const int* mine = local ? ctrl.heroSureSelectDic.Find(local->GameUserId) : nullptr;
    if (!mine) return;
    if (const HeroSelectConfigInfo* hero = ConfigReader::HeroSelectXmlInfoDict().Find(*mine)) {
        W::SetText(mSkinName.get(), hero->HeroSelectNameCh);
        W::SetSprite(mSkinPortrait.get(), std::to_string(hero->HeroSelectHead));
    }
    if (mConfirm && mConfirm->activeSelf()) SetConfirmPress(false);
}

void HeroWindow::OnPreSelect() { RefreshSeatsAndGrid(); }

void HeroWindow::OnAddSelect() {
    RefreshSeatsAndGrid();
    RefreshConfirmations();
}

// The hero comes from the server here, not from a tap. If it is not in the grid, the description
// and toggles stay as they are, but the message is still shown.
void HeroWindow::OnRealSelect(int heroId) {
    const int index = GridIndexOf(heroId);
    if (const HeroSelectConfigInfo* hero = HeroAt(index)) {
        ShowDescription(*hero);
        if (auto& toggle = mHeroShowList[static_cast<std::size_t>(index)]) toggle->setValue(true);
    }
    MsgInfoManager::Instance().ShowMsg(kServerChoseHero);
}

void HeroWindow::OnReconnectPreSelect(int heroId) {
    const int index = GridIndexOf(heroId);
    const HeroSelectConfigInfo* hero = HeroAt(index);
    if (!hero) {
        engine::Log::Warning("restored pick " + std::to_string(heroId) + " is not in the hero grid");
        return;
    }
    // The index is restored along with the description, so that OnConfirm refers to this hero
    // without a new tap.
    mSelectIndex = index;
    ShowDescription(*hero);
    if (auto& toggle = mHeroShowList[static_cast<std::size_t>(index)]) toggle->setValue(true);
}

// Runs twice when the random phase starts: from OnEnterRandom, to end the guide steps and close
// the button at once, and from OnPhaseSwitch after the state has changed.
void HeroWindow::RandomPhaseSteps() {
    auto& guide = IGuideTaskManager::Instance();
    guide.SendTaskEnd(EGameEvent::eGameEvent_UIGuideSelectHeroHeadEnd);
    guide.SendTaskEnd(EGameEvent::eGameEvent_UIGuideSelectHeroCommitEnd);
    SetConfirmPress(false);
    if (auto* flip = W::Get<engine::ui::TweenRotation>(mTopBars[0].get())) {
        flip->method = engine::ui::TweenMethod::EaseOut;
        // The handler is added for one finish only, and before the flip starts, so each run of the
        // flip calls OnPhaseSwitch once.
        flip->onFinished.AddOnce([this](engine::ui::Tween*) { OnPhaseSwitch(); });
        flip->ResetToBeginning();
        flip->PlayForward();
    }
    W::SetActive(mPageCover.get(), false);
    if (mPageToggle) mPageToggle->setValue(true);
}

void HeroWindow::OnEnterRandom() {
    // Without a flip on the first bar the random phase starts at once.
    RandomPhaseSteps();
    if (!W::Get<engine::ui::TweenRotation>(mTopBars[0].get())) OnPhaseSwitch();
}

void HeroWindow::OnPhaseSwitch() {
    // OnPhaseSwitch calls RandomPhaseSteps, whose flip ends in OnPhaseSwitch again. This check
    // breaks that circle, and it works only because the state is set before RandomPhaseSteps is
    // called below.
    if (mSeletState == SelectHeroState::RandomSelect) return;
    // The clock restarts here, so that time spent in the first phase is not taken off the second.
    // mStartCount is set again because the first countdown may have run out and cleared it.
    mStartTime = engine::Time::realtimeSinceStartup();
    mStartCount = true;
    W::SetActive(mTopBars[0].get(), false);
    W::SetActive(mTopBars[1].get(), true);
    ShowBar(1, mSecondCountTime);
    mSeletState = SelectHeroState::RandomSelect;
    RandomPhaseSteps();
}

void HeroWindow::OnDragFinished() {
    engine::ui::ScrollView* view = mScroll.get();
    engine::ui::Panel* panel = view ? view->panel() : nullptr;
    if (!panel) return;
    const engine::Bounds b = view->bounds();
    const engine::Vector3 offset = panel->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y});
    // An offset of up to 0.5 either way counts as none, and both arrows are lit. Beyond that only
    // one is: an offset of 12 lights the second arrow, -12 the first.
    if (std::abs(offset.y) > 0.5f) {
        W::SetActive(mArrowUpDown[0].get(), !(offset.y > 0));
        W::SetActive(mArrowUpDown[1].get(), offset.y > 0);
    } else {
        W::SetActive(mArrowUpDown[0].get(), true);
        W::SetActive(mArrowUpDown[1].get(), true);
    }
}

void HeroWindow::OnRunePage() {
    int page = 0;
    if (engine::ui::PopupList* pages = mRunePages.get()) {
        const std::any data = pages->data();
        // The pointer form of any_cast gives null instead of throwing when an entry carries no
        // int, so page 0 is sent in that case.
        if (const int* i = std::any_cast<int>(&data)) page = *i;
    }
    CGLCtrl_GameLogic::Instance().EmsgToss_AskChangeRunePage(page);
}

}  // namespace Vantrel::View
