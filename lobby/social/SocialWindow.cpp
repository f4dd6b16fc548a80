/*
 * Shows the friend list and the black list as rows built from FriendManager, and sends the
 * player's changes through SocialCtrl. A click on a row sets LastObj; SelectFriend then copies the
 * player into SGUID and LastTemp, which the confirm buttons and the chat use. The lists are not
 * altered when a request is sent: the store's events come back later, mark parts dirty, and Redraw
 * updates or rebuilds the rows. Each rebuild goes through ClearList, which drops the selection
 * along with the rows.
 */
#include "lobby/social/SocialWindow.h"

#include <vector>

#include "battle/MsgInfoManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "lobby/social/ChatTaskCtrl.h"
#include "lobby/social/RowWidgets.h"
#include "lobby/social/SocialCtrl.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

using GameDefine::FRIENDTYPE;
using rows::Comp;
using rows::Obj;
using rows::SetShown;
using GameEntity::Friend;
using GameEntity::FriendManager;

namespace {

// Message ids for MsgInfoManager. OnAskFriendError hands its error code to the same call, so these
// ids and the error codes share one range of numbers.
constexpr int kMsgNoSelection = 10041;
constexpr int kMsgEnterName = 10029;
constexpr int kMsgIdDigitsOnly = 10030;
constexpr int kMsgJustInFriends = -130821;
constexpr int kMsgJustInBlack = -130820;
constexpr int kMsgAskSent = -130775;
constexpr int kMsgListUpdated = -130774;

// A CJK ideograph of the basic block: an account id never holds one.
bool HasIdeograph(const std::string& text) {
    // In UTF-16 an ideograph of this block is a single unit, so one comparison for each unit is
    // enough. Letters pass this test; in SendAddFriendBlack they are stopped by ParseUInt64.
    for (char16_t u : engine::text::ToUtf16(text))
        if (u >= 0x4E00 && u <= 0x9FA5) return true;
    return false;
}

void ShowMsg(int id) { MsgInfoManager::Instance().ShowMsg(id); }

}  // namespace

SocialWindow::SocialWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadMakeFriendsUI;
    mResident = true;
}

void SocialWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_SocialEnter, Callback<>(this, &SocialWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_SocialExit, Callback<>(this, &SocialWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &SocialWindow::Hide));
}

void SocialWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SocialEnter, Callback<>(this, &SocialWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SocialExit, Callback<>(this, &SocialWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &SocialWindow::Hide));
}

// The handler goes either to the Button or, for an object without one, to its event listener, not
// to both, so that one press does not run it twice. A path the layout lacks is skipped.
void SocialWindow::OnClick(const std::string& path, void (SocialWindow::*handler)()) {
    engine::GameObject* go = Child(path);
    if (!go) return;
    if (auto* button = go->GetComponent<engine::ui::Button>()) {
        button->onClick.Add([this, handler](engine::ui::Button*) { (this->*handler)(); });
        return;
    }
    engine::ui::EventListener::Get(go)->onClick.Add([this, handler](engine::GameObject*) { (this->*handler)(); });
}

void SocialWindow::InitWidget() {
    // A layout destroyed with the scene's objects leaves records of rows that are gone.
    ClearList();
    mFriendsTab = ChildComponent<engine::ui::Toggle>("MenuBtn/MyFriends");
    mBlackTab = ChildComponent<engine::ui::Toggle>("MenuBtn/BlackList");
    mRecentTab = ChildComponent<engine::ui::Toggle>("MenuBtn/Recently");
    mGrid = ChildComponent<engine::ui::Grid>("MenuOptions/ListView/Grid");
    mFriendsOption = Child("MenuOptions/FriendsOption");
    mBlackListOption = Child("MenuOptions/BlackListOption");
    mDeleteBtn = ChildComponent<engine::ui::Button>("MenuOptions/FriendsOption/Button/DeleteFriends");
    mMoveToBlackBtn = ChildComponent<engine::ui::Button>("MenuOptions/FriendsOption/Button/MoveToBlack");
    mSendMsgBtn = ChildComponent<engine::ui::Button>("MenuOptions/FriendsOption/Button/SendMsg");
    mBlackDeleteBtn = ChildComponent<engine::ui::Button>("MenuOptions/BlackListOption/DeleteFriends");
    mDeletePanel = Child("MenuOptions/FriendsOption/DeleteInterface");
    mBlackPanel = Child("MenuOptions/FriendsOption/BlackInterface");
    mAddPanel = Child("MenuOptions/AddInterface");
    mInput = ChildComponent<engine::ui::InputField>("MenuOptions/AddInterface/Input/InputArea");
    mPrompt = ChildComponent<engine::ui::Label>("MenuOptions/AddInterface/Input/InputArea/Num");
    mModeId = ChildComponent<engine::ui::Toggle>("MenuOptions/AddInterface/ModeSelect/ID");
    mModeNick = ChildComponent<engine::ui::Toggle>("MenuOptions/AddInterface/ModeSelect/NickName");

    // Tabs and input modes get different group numbers, so that choosing ID or nickname in the add
    // panel is not a choice among the tabs.
    for (auto* tab : {mFriendsTab.get(), mBlackTab.get(), mRecentTab.get()})
        if (tab) tab->group = kTabGroup;
    for (auto* mode : {mModeId.get(), mModeNick.get()})
        if (mode) mode->group = kModeGroup;
    // The handlers look at the toggle's value themselves, because a tab that is switched off can
    // report a change as well and must not build its list.
    if (mFriendsTab) mFriendsTab->onChange.Add([this](engine::ui::Toggle* t) { FriendList(t); });
    if (mBlackTab) mBlackTab->onChange.Add([this](engine::ui::Toggle* t) { BlackList(t); });
    if (mRecentTab) mRecentTab->onChange.Add([this](engine::ui::Toggle* t) { RecentlyList(t); });

    OnClick("MenuOptions/FriendsOption/Button/AddFriends", &SocialWindow::OpenAddPanel);
    OnClick("MenuOptions/FriendsOption/Button/DeleteFriends", &SocialWindow::AskDelete);
    OnClick("MenuOptions/FriendsOption/Button/MoveToBlack", &SocialWindow::AskMoveToBlack);
    OnClick("MenuOptions/FriendsOption/Button/SendMsg", &SocialWindow::SendMsg);
    OnClick("MenuOptions/FriendsOption/DeleteInterface/Confirm", &SocialWindow::ConfirmDelete);
    OnClick("MenuOptions/FriendsOption/DeleteInterface/Cancel", &SocialWindow::CancelDelete);
    OnClick("MenuOptions/FriendsOption/BlackInterface/Confirm", &SocialWindow::ConfirmMoveToBlack);
    OnClick("MenuOptions/FriendsOption/BlackInterface/Cancel", &SocialWindow::CancelMoveToBlack);
    OnClick("MenuOptions/BlackListOption/DeleteFriends", &SocialWindow::RemoveFromBlack);
    OnClick("MenuOptions/BlackListOption/AddToBlack", &SocialWindow::OpenAddPanel);
    OnClick("MenuOptions/AddInterface/Button", &SocialWindow::SendAddFriendBlack);
    OnClick("MenuOptions/AddInterface/BackButton", &SocialWindow::BackButton);
    if (mInput)
        engine::ui::EventListener::Get(mInput->gameObject())->onSelect.Add([this](engine::GameObject*, bool selected) {
            // Only gaining the selection empties the field. Emptying it on loss as well would take
            // the text away when the player leaves the field to press the add button.
            if (selected && mInput) mInput->setValue("");
        });
    // ClearList above removed the rows, so the next OnEnable has to build them again.
    mListBuilt = false;
}

void SocialWindow::RealseWidget() {
    ClearList();
    mListBuilt = false;
}

void SocialWindow::OnEnable() {
    // The first show builds the list of the tab the layout starts with; later shows keep it.
    if (mListBuilt) return;
    mListBuilt = true;
    // The tab handlers are called directly, as the toggle the layout starts with need not report a
    // change. If no tab is on, the list stays empty until one is chosen.
    if (mFriendsTab && mFriendsTab->value()) FriendList(mFriendsTab.get());
    else if (mBlackTab && mBlackTab->value()) BlackList(mBlackTab.get());
    else if (mRecentTab && mRecentTab->value()) RecentlyList(mRecentTab.get());
}

void SocialWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_CreateFriendPrefab,
                             Callback<std::shared_ptr<Friend>>(this, &SocialWindow::OnCreateFriend));
    EventCenter::AddListener(EGameEvent::eGameEvent_CreateBlackPrefab, Callback<>(this, &SocialWindow::OnCreateBlack));
    EventCenter::AddListener(EGameEvent::eGameEvent_FriendChangeInfo,
                             Callback<std::uint64_t>(this, &SocialWindow::OnFriendChangeInfo));
    EventCenter::AddListener(EGameEvent::eGameEvent_RemoveFriendEnd,
                             Callback<std::uint64_t>(this, &SocialWindow::OnRemoveFriendEnd));
    EventCenter::AddListener(EGameEvent::eGameEvent_AskFriendEorr,
                             Callback<Wuxo::Zorv::GameData::EErrorCode>(this, &SocialWindow::OnAskFriendError));
}

// Must name the same five pairs of event and method as OnAddListener; a listener left behind would
// still call into the window.
void SocialWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_CreateFriendPrefab,
                                Callback<std::shared_ptr<Friend>>(this, &SocialWindow::OnCreateFriend));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_CreateBlackPrefab,
                                Callback<>(this, &SocialWindow::OnCreateBlack));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_FriendChangeInfo,
                                Callback<std::uint64_t>(this, &SocialWindow::OnFriendChangeInfo));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RemoveFriendEnd,
                                Callback<std::uint64_t>(this, &SocialWindow::OnRemoveFriendEnd));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AskFriendEorr,
                                Callback<Wuxo::Zorv::GameData::EErrorCode>(this, &SocialWindow::OnAskFriendError));
}

// ---------------------------------------------------------------- tabs and the list

bool SocialWindow::FriendsTabOn() const { return mFriendsTab && mFriendsTab->value(); }
// A toggle missing from the layout counts as off.
bool SocialWindow::BlackTabOn() const { return mBlackTab && mBlackTab->value(); }

// Each panel follows its own toggle, so with the recent tab on both are hidden.
void SocialWindow::ShowOptionsOfTab() {
    SetShown(mFriendsOption.get(), FriendsTabOn());
    SetShown(mBlackListOption.get(), BlackTabOn());
}

void SocialWindow::FriendList(engine::ui::Toggle* toggle) {
    if (toggle && toggle->value()) {
        ShowOptionsOfTab();
        BuildFriends();
    }
    Reposition();
}

void SocialWindow::BlackList(engine::ui::Toggle* toggle) {
    if (!toggle || !toggle->value()) return;
    ShowOptionsOfTab();
    BuildBlackList();
    Reposition();
}

void SocialWindow::RecentlyList(engine::ui::Toggle* toggle) {
    if (!toggle || !toggle->value()) return;
    ShowOptionsOfTab();
    ClearList();
    Reposition();
}

// Two passes over the same entries put online friends first: A offline, B online, C offline are
// listed as B, A, C. Both passes share the limit of kShownRows, so when the list is too long the
// offline friends are the first to be left out.
void SocialWindow::BuildFriends() {
    ClearList();
    const auto& friends = FriendManager::Instance().AllFriends;
    NoteCut(friends.Count(), "friend list");
    ShowOnLine(true, friends, true);
    ShowOnLine(false, friends, true);
}

void SocialWindow::BuildBlackList() {
    ClearList();
    const auto& blocked = FriendManager::Instance().AllBlackDic;
    NoteCut(blocked.Count(), "black list");
    // The last argument keeps both presence signs hidden on the rows as they are built.
    ShowOnLine(false, blocked, false);
}

// Counts online and offline entries together, as they share the limit. A list of exactly
// kShownRows entries is shown whole and gives no warning.
void SocialWindow::NoteCut(std::size_t entries, const char* list) {
    if (entries <= kShownRows) return;
    engine::Log::Warning(std::string("the ") + list + " holds " + std::to_string(entries) + " entries; the first " +
                         std::to_string(kShownRows) + " are shown");
}

// Resetting the flag makes the next OnEnable build the list from what the store holds by then,
// instead of keeping an empty one.
void SocialWindow::ClearForLogOut() {
    ClearList();
    mListBuilt = false;
}

// Three records refer to the row objects and have to go with them: FriendListUI, the store's click
// keys and the selection. A key left behind would name a destroyed object. The builders call this
// first, as their rows would otherwise be added to the old ones.
void SocialWindow::ClearList() {
    std::vector<engine::GameObject*> rows;
    rows.reserve(FriendListUI.Count());
    for (const auto& [obj, row] : FriendListUI) rows.push_back(row->objParent.get());
    engine::DestroyImmediateLastFirst(rows);
    FriendListUI.Clear();
    FriendManager::Instance().ClearOnClickKey();
    ForgetSelection();
}

void SocialWindow::Reposition() {
    if (mGrid) mGrid->Reposition();
}

void SocialWindow::ShowOnLine(bool online, const Dictionary<std::uint64_t, std::shared_ptr<Friend>>& entries,
                              bool marks) {
    // The buttons are off for an empty list and come on with the first entry, before the online
    // filter. With three offline friends the online pass adds no row but still enables them, so
    // the outcome does not depend on which pass runs last.
    SetActionButtons(false);
    for (const auto& [id, entry] : entries) {
        SetActionButtons(true);
        // Counts the rows already in the window, including those of an earlier pass, not just
        // those added by this call.
        if (FriendListUI.Count() >= kShownRows) break;
        if (!entry || entry->isOnline != online) continue;
        AddRow(entry, marks);
    }
}

void SocialWindow::AddRow(const std::shared_ptr<Friend>& entry, bool marks) {
    if (!mGrid) return;
    engine::GameObject* go =
        LoadUiResource::AddChildObject(mGrid->transform(), GameDefine::GameConstDefine::LoadFriendUI);
    if (!go) return;
    // Named after the account id, so that every row has its own path.
    go->setName(std::to_string(entry->SGUID));
    auto row = std::make_shared<UIFriend>();
    row->objParent = go;
    row->NickName = entry->NiceName;
    row->mHeadID = Comp<engine::ui::Sprite>(go, "HeadPhoto");
    row->mVipSign = Comp<engine::ui::Label>(go, "VipSign");
    row->mOnLine = Obj(go, "Online");
    row->mOffLine = Obj(go, "Offline");
    row->mNickName = Comp<engine::ui::Label>(go, "Name");
    row->mLadderIntegral = Comp<engine::ui::Label>(go, "Ladder/Score");
    row->mHighLight = Comp<engine::ui::Sprite>(go, "HighLight");
    // The same object is the key in two places: here it leads to the row's widgets, in the store
    // to the player's entry. A click needs the first, the action buttons the second.
    FriendListUI.Add(go, row);
    FriendManager::Instance().AddOnClickKey(go, entry);

    SetShown(row->mOnLine.get(), marks && entry->isOnline);
    SetShown(row->mOffLine.get(), marks && !entry->isOnline);
    if (row->mNickName) row->mNickName->setText(entry->NiceName);
    if (row->mHeadID) row->mHeadID->setSpriteName(std::to_string(entry->HeadId));
    // Zero means no sign at all; a value of 3 is shown as "VIP3".
    if (row->mVipSign) {
        row->mVipSign->gameObject()->SetActive(entry->isVip != 0);
        row->mVipSign->setText("VIP" + std::to_string(entry->isVip));
    }
    if (row->mHighLight) row->mHighLight->gameObject()->SetActive(false);
    engine::ui::EventListener::Get(go)->onClick.Add([this](engine::GameObject* clicked) { onClickSelect(clicked); });
}

// Covers the buttons of both tabs that act on a selected row. The add buttons are left out, so a
// player can still be added to an empty list.
void SocialWindow::SetActionButtons(bool on) {
    for (auto* b : {mDeleteBtn.get(), mMoveToBlackBtn.get(), mSendMsgBtn.get(), mBlackDeleteBtn.get()})
        if (b) b->setIsEnabled(on);
}

// ---------------------------------------------------------------- selection and buttons

void SocialWindow::onClickSelect(engine::GameObject* go) {
    auto* found = FriendListUI.Find(go);
    if (!found) return;
    const std::shared_ptr<UIFriend>& row = *found;
    // A second click on the selected row changes nothing; it does not undo the selection.
    if (row == LastObj) return;
    if (LastObj && LastObj->mHighLight) LastObj->mHighLight->gameObject()->SetActive(false);
    LastObj = row;
    if (row->mHighLight) row->mHighLight->gameObject()->SetActive(true);
}

// Copies the selected player into SGUID and LastTemp and writes the name on the given panel,
// without showing it. The copy is what a confirm button acts on: clicking another row while the
// panel is open changes LastObj but not SGUID, so the request still concerns the player named
// there. A null panel only leaves the name unwritten.
bool SocialWindow::SelectFriend(engine::GameObject* panel) {
    engine::GameObject* go = LastObj ? LastObj->objParent.get() : nullptr;
    const auto* key = go ? FriendManager::Instance().OnClickKey.Find(go) : nullptr;
    if (!key || !key->temp) {
        ShowMsg(kMsgNoSelection);
        return false;
    }
    SGUID = key->temp->SGUID;
    LastTemp = key->temp->NiceName;
    if (auto* name = Comp<engine::ui::Label>(panel, "Name")) name->setText(LastTemp);
    return true;
}

// With SGUID at 0 the confirm buttons do nothing, so a panel still open after a rebuild cannot
// send a request for a player chosen before it.
void SocialWindow::ForgetSelection() {
    LastObj.reset();
    SGUID = 0;
    LastTemp.clear();
}

void SocialWindow::OpenAddPanel() { SetShown(mAddPanel.get(), true); }

void SocialWindow::AskDelete() {
    if (SelectFriend(mDeletePanel.get()) && SGUID != 0) SetShown(mDeletePanel.get(), true);
}

void SocialWindow::ConfirmDelete() {
    if (SGUID == 0) return;
    // Comes after the test of SGUID, so a press without a player does not use up the guard. When
    // the guard refuses, the panel and the selection stay and the button can be pressed again.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskRemoveFromSNSList)) return;
    Ctrl::SocialCtrl::Instance().RemoveFriend(SGUID, FRIENDTYPE::FRIENDLIST);
    SetShown(mDeletePanel.get(), false);
    ForgetSelection();
}

// Only hides the panel. The row stays selected, so the delete button can be pressed again without
// a new click on it.
void SocialWindow::CancelDelete() { SetShown(mDeletePanel.get(), false); }

void SocialWindow::AskMoveToBlack() {
    if (SelectFriend(mBlackPanel.get()) && SGUID != 0) SetShown(mBlackPanel.get(), true);
}

void SocialWindow::ConfirmMoveToBlack() {
    if (SGUID == 0) return;
    // The guard goes by message, so this button shares it with adding a player by id in
    // SendAddFriendBlack. Only the addition to the black list is asked for; no removal from the
    // friend list is sent with it.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskAddToSNSListByID)) return;
    Ctrl::SocialCtrl::Instance().AddFriendBlackID(SGUID, FRIENDTYPE::BLACKLIST);
    SetShown(mBlackPanel.get(), false);
    ForgetSelection();
}

void SocialWindow::CancelMoveToBlack() { SetShown(mBlackPanel.get(), false); }

// The black list panel is passed merely as a place for the name and is not opened here.
// AskMoveToBlack writes its own name there before showing it.
void SocialWindow::SendMsg() {
    // Without a selection the tip says so and no chat opens.
    if (!SelectFriend(mBlackPanel.get())) return;
    Ctrl::ChatTaskCtrl::Instance().Enter(SGUID);
}

// Sends at once, without a confirm panel, so the player is read straight from the selected row's
// key and SGUID is not needed.
void SocialWindow::RemoveFromBlack() {
    engine::GameObject* go = LastObj ? LastObj->objParent.get() : nullptr;
    const auto* key = go ? FriendManager::Instance().OnClickKey.Find(go) : nullptr;
    if (!key || !key->temp) return;
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskRemoveFromSNSList)) return;
    Ctrl::SocialCtrl::Instance().RemoveFriend(key->temp->SGUID, FRIENDTYPE::BLACKLIST);
    ForgetSelection();
}

void SocialWindow::BackButton() {
    // The value goes too, so that the prompt never hides a text the add button would send.
    if (mInput) mInput->setValue("");
    // Puts the prompt back in place of what was typed. SendAddFriendBlack treats a value equal to
    // PutName like an empty one.
    if (mPrompt) mPrompt->setText(PutName);
    SetShown(mAddPanel.get(), false);
}

// True means the text matches no nickname in either list. On false the message has already been
// shown, so the caller has only to empty the field. Friends are searched first, so a name in both
// lists gives the friends message.
bool SocialWindow::IsAddFriend(const std::string& text) const {
    const auto& store = FriendManager::Instance();
    for (const auto& [id, f] : store.AllFriends)
        if (f && f->NiceName == text) {
            ShowMsg(kMsgJustInFriends);
            return false;
        }
    for (const auto& [id, f] : store.AllBlackDic)
        if (f && f->NiceName == text) {
            ShowMsg(kMsgJustInBlack);
            return false;
        }
    return true;
}

// One button serves both lists: the mode toggle decides whether the text is an id or a nickname,
// and the tab decides the list. With "12345", the ID mode and the black tab on, and no such
// nickname listed, the text parses to 12345 and AddFriendBlackID is called with BLACKLIST.
void SocialWindow::SendAddFriendBlack() {
    const std::string text = mInput ? mInput->value() : std::string();
    auto emptyInput = [this] {
        if (mInput) mInput->setValue("");
    };
    if (text.empty() || text == PutName) {
        ShowMsg(kMsgEnterName);
        emptyInput();
        return;
    }
    auto& social = Ctrl::SocialCtrl::Instance();
    if (mModeId && mModeId->value()) {
        if (HasIdeograph(text)) {
            // The field is not emptied here, so the player can correct the text.
            ShowMsg(kMsgIdDigitsOnly);
            return;
        }
        if (!IsAddFriend(text)) {
            emptyInput();
            return;
        }
        const auto id = engine::text::ParseUInt64(text);
        if (!id) return;
        // The guard is taken only if one of the two tabs is on, that is, when a request will
        // follow. A refused press returns before the field is emptied, so the text is still there
        // for the next one.
        const bool asks = BlackTabOn() || FriendsTabOn();
        if (asks && !PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskAddToSNSListByID)) return;
        if (BlackTabOn()) social.AddFriendBlackID(*id, FRIENDTYPE::BLACKLIST);
        else if (FriendsTabOn()) social.AddFriendBlackID(*id, FRIENDTYPE::FRIENDLIST);
    } else {
        if (!mModeNick || !mModeNick->value() || !IsAddFriend(text)) {
            emptyInput();
            return;
        }
        const bool asks = BlackTabOn() || FriendsTabOn();
        // Adding by nickname is another message than adding by id, so each has its own guard.
        if (asks && !PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskAddToSNSList)) return;
        if (BlackTabOn()) social.AddFriendBlackList(text, FRIENDTYPE::BLACKLIST);
        else if (FriendsTabOn()) social.AddFriendBlackList(text, FRIENDTYPE::FRIENDLIST);
    }
    ShowMsg(kMsgAskSent);
    emptyInput();
}

// ---------------------------------------------------------------- store events

// The store's changes mark what goes stale; the next frame shows the message and rebuilds the
// list once, however many entries one notice brings.
void SocialWindow::OnCreateFriend(std::shared_ptr<Friend>) { MarkDirty(kFriendsAdded); }

void SocialWindow::OnCreateBlack() { MarkDirty(kBlackAdded); }

void SocialWindow::Redraw(unsigned parts) {
    // Runs before any rebuild, on the rows the ids refer to at that moment. The ids are cleared
    // afterwards, or the next redraw would go through them again.
    if (parts & kEntriesChanged) {
        for (std::uint64_t id : mChangedEntries) ShowEntryChange(id);
        mChangedEntries.clear();
    }
    if (parts & (kFriendsAdded | kBlackAdded)) ShowMsg(kMsgListUpdated);
    // An addition to a list whose tab is not on needs no rebuild now: the tab's handler builds the
    // list from the store when it is chosen.
    const bool friendsTab = FriendsTabOn();
    const bool rebuildFriends = ((parts & kFriendsAdded) || (parts & kEntryRemoved)) && friendsTab;
    const bool rebuildBlack = ((parts & kBlackAdded) && BlackTabOn()) || ((parts & kEntryRemoved) && !friendsTab);
    if (rebuildFriends) BuildFriends();
    else if (rebuildBlack) BuildBlackList();
    Reposition();
}

// Just the id is kept. The values are read from the store at the redraw, so after several changes
// in between the row shows the latest.
void SocialWindow::OnFriendChangeInfo(std::uint64_t id) {
    mChangedEntries.insert(id);
    MarkDirty(kEntriesChanged);
}

void SocialWindow::ShowEntryChange(std::uint64_t id) {
    auto& store = FriendManager::Instance();
    engine::GameObject* go = store.GetObj(id);
    // An entry has no row when its list is not the one shown or when it lies beyond kShownRows;
    // its change then needs no drawing.
    if (!go) return;
    std::shared_ptr<Friend> entry = store.FindFriend(id);
    if (!entry) entry = store.FindBlack(id);
    auto* found = FriendListUI.Find(go);
    if (!entry || !found) return;
    const std::shared_ptr<UIFriend>& row = *found;
    // The row is updated where it stands. A friend who comes online is moved up among the online
    // ones only by the next BuildFriends.
    SetShown(row->mOnLine.get(), entry->isOnline);
    SetShown(row->mOffLine.get(), !entry->isOnline);
    row->NickName = entry->NiceName;
    if (row->mNickName) row->mNickName->setText(entry->NiceName);
    if (row->mVipSign) {
        row->mVipSign->setText("VIP" + std::to_string(entry->isVip));
        row->mVipSign->gameObject()->SetActive(entry->isVip != 0);
    }
    // The redraw that calls this places the rows again after it.
}

void SocialWindow::OnRemoveFriendEnd(std::uint64_t id) {
    auto& store = FriendManager::Instance();
    // The talk is dropped before the test below, so it goes even if the removed player has no row
    // in the window.
    if (store.AllTalkDic.ContainsKey(id)) {
        store.DelAllTalkDic(id);
        Ctrl::ChatTaskCtrl::Instance().SetDestoy(id);
    }
    // Without a selection and without a row for this id nothing on screen is out of date, so no
    // rebuild is marked.
    if (!LastObj && !store.GetObj(id)) return;
    Ctrl::ChatTaskCtrl::Instance().SetNewChat();
    // Done at once and not left to the rebuild, so that a confirm button pressed before the next
    // redraw finds no player to act on.
    ForgetSelection();
    MarkDirty(kEntryRemoved);
}

void SocialWindow::OnAskFriendError(Wuxo::Zorv::GameData::EErrorCode code) { ShowMsg(static_cast<int>(code)); }

}  // namespace Vantrel::View
