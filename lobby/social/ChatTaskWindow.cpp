/*
 * Shows one row per chat partner and the bubbles of the current one, drawn from the talks
 * FriendManager stores. ShowFriendTask notes the requested partner and OnEnable builds the rows;
 * after that, clicks and events add, mark, select or remove them. mLastObj and mLastTemp name the
 * current partner and change together once the window is filled. TalkChatName (id to object) and
 * TalkChatObj (object to row) describe the same rows and must be kept in step. Layout and marks
 * are mostly left to Redraw through MarkDirty, while a newly selected partner's bubbles are
 * usually built at once.
 */
#include "lobby/social/ChatTaskWindow.h"

#include <span>

#include "battle/MsgInfoManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "lobby/social/ChatTaskCtrl.h"
#include "lobby/social/RowWidgets.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

using GameEntity::FriendManager;
using GameEntity::IChat;
using GameEntity::MsgTalk;
using rows::Comp;
using rows::Obj;

namespace {

// Message ids for the three refusals in SendChatPress.
constexpr int kMsgEmptyLine = -16;
constexpr int kMsgNoPartner = 10027;
constexpr int kMsgFriendOffline = -130846;

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) { rows::SetShown(go.get(), on); }

// Sent after a talk may have changed between read and unread, so that the lobby's marker follows.
void NotifyLobbyMarker() { EventCenter::Broadcast<bool>(EGameEvent::eGameEvent_ReceiveLobbyMsg, false); }

}  // namespace

ChatTaskWindow::ChatTaskWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadChatTaskUI;
    mResident = false;
}

// Opening has to work while the window is hidden, so these listeners last until Realse. Leaving
// the lobby goes through CloseChatPress, which also tells the controller.
void ChatTaskWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ChatTaskEnter,
                             Callback<std::uint64_t>(this, &ChatTaskWindow::ShowFriendTask));
    EventCenter::AddListener(EGameEvent::eGameEvent_ChatTaskExit, Callback<>(this, &ChatTaskWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &ChatTaskWindow::CloseChatPress));
}

void ChatTaskWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChatTaskEnter,
                                Callback<std::uint64_t>(this, &ChatTaskWindow::ShowFriendTask));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChatTaskExit, Callback<>(this, &ChatTaskWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &ChatTaskWindow::CloseChatPress));
}

// Both ids are set before Show because OnEnable reads mLastTempNew. That one keeps the request
// after OnEnable clears mLastTemp, and CreateMember and ShowTalkInfo still compare against it.
void ChatTaskWindow::ShowFriendTask(std::uint64_t sGUID) {
    mLastTemp = sGUID;
    mLastTempNew = sGUID;
    Show();
}

void ChatTaskWindow::InitWidget() {
    // A layout destroyed with the scene's objects leaves records of rows that are gone.
    RealseWidget();
    mInput = ChildComponent<engine::ui::InputField>("ChatWindow/InputArea");
    mGrid = ChildComponent<engine::ui::Grid>("ChatList/Panel/Grid");
    mTable = ChildComponent<engine::ui::Table>("ChatWindow/Scroll View/Table");
    mScrollBar = ChildComponent<engine::ui::ProgressBar>("ChatWindow/Control - Simple Vertical Scroll Bar");
    mScrollView = Child("ChatWindow/Scroll View");
    mListScrollBar = Child("ChatList/Control - Simple Vertical Scroll Bar");
    if (engine::GameObject* close = Child("CloseBtn"))
        engine::ui::EventListener::Get(close)->onClick.Add([this](engine::GameObject*) { CloseChatPress(); });
    if (engine::GameObject* send = Child("ChatWindow/SendMSg"))
        engine::ui::EventListener::Get(send)->onClick.Add([this](engine::GameObject*) { SendChatPress(); });
    if (mScrollBar) mScrollBar->onChange.Add([this](engine::ui::ProgressBar*) { OnScrollChange(); });
}

// Forgets the records without destroying anything; DestroyBubbles and RemovChat are what remove
// objects.
void ChatTaskWindow::RealseWidget() {
    mLastObj.reset();
    TalkChatName.Clear();
    TalkChatObj.Clear();
    TaskChat.clear();
    mWatchScroll = false;
}

// Rebuilds the list from the stored talks. The requested partner is left out of the loop and added
// last as the current one; with no request (0) the first row that can be created becomes current.
// Talks without a nickname get no row here.
void ChatTaskWindow::OnEnable() {
    const std::uint64_t asked = mLastTempNew;
    mLastObj.reset();
    mLastTemp = 0;
    const auto& store = FriendManager::Instance();
    if (store.AllTalkDic.Count() == 0) {
        // With no talks stored the requested partner is the sole candidate; for id 0 AddRow
        // returns null and nobody is current.
        if (auto row = AddRow(asked, IsUnread(asked))) MakeCurrent(row);
    } else {
        for (const auto& [id, chat] : store.AllTalkDic.Snapshot()) {
            if (id == asked || !chat || chat->NickName.empty()) continue;
            auto row = AddRow(id, IsUnread(id));
            if (row && asked == 0 && !mLastObj) MakeCurrent(row);
        }
        if (asked != 0)
            if (auto row = AddRow(asked, IsUnread(asked))) MakeCurrent(row);
    }
    NotifyLobbyMarker();
}

void ChatTaskWindow::OnDisable() {
    mLastObj.reset();
    mLastTemp = 0;
    // However the window went, the next open starts afresh.
    Ctrl::ChatTaskCtrl::Instance().isOpen = false;
}

void ChatTaskWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ReadyChatTaskEnter,
                             Callback<std::uint64_t>(this, &ChatTaskWindow::CreateMember));
    EventCenter::AddListener(EGameEvent::eGameEvent_ReceiveNewMsg,
                             Callback<std::uint64_t>(this, &ChatTaskWindow::ShowTalkInfo));
    EventCenter::AddListener(EGameEvent::eGameEvent_RemoveChatTask,
                             Callback<std::uint64_t>(this, &ChatTaskWindow::RemovChat));
}

void ChatTaskWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ReadyChatTaskEnter,
                                Callback<std::uint64_t>(this, &ChatTaskWindow::CreateMember));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ReceiveNewMsg,
                                Callback<std::uint64_t>(this, &ChatTaskWindow::ShowTalkInfo));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RemoveChatTask,
                                Callback<std::uint64_t>(this, &ChatTaskWindow::RemovChat));
}

// ---------------------------------------------------------------- rows

bool ChatTaskWindow::IsUnread(std::uint64_t sGUID) const {
    auto chat = FriendManager::Instance().FindTalk(sGUID);
    return chat && chat->TalkState == MsgTalk::UnReadMsg;
}

// Creates the row and enters it in both maps. Returns null for id 0, a partner who already has a
// row, someone FindFriend does not know, or a missing grid or object, so callers must check the
// result.
std::shared_ptr<ChatTaskWindow::ChatNameMember> ChatTaskWindow::AddRow(std::uint64_t sGUID, bool marked) {
    if (sGUID == 0 || !mGrid || TalkChatName.ContainsKey(sGUID)) return nullptr;
    auto partner = FriendManager::Instance().FindFriend(sGUID);
    if (!partner) return nullptr;
    // The first row arms OnScrollChange for one correction of the scroll bar.
    if (TalkChatName.Count() == 0) mWatchScroll = true;
    engine::GameObject* go =
        LoadUiResource::AddChildObject(mGrid->transform(), GameDefine::GameConstDefine::LoadChatMember);
    if (!go) return nullptr;
    // Named after the partner's id, so that every row has its own path.
    go->setName(std::to_string(sGUID));
    auto row = std::make_shared<ChatNameMember>();
    row->objParent = go;
    row->sGUID = sGUID;
    row->mNickName = Comp<engine::ui::Label>(go, "Name");
    row->mHighlight = Obj(go, "Highlight");
    row->mTwinkle = Obj(go, "Twinkle");
    if (row->mNickName) row->mNickName->setText(partner->NiceName);
    SetShown(row->mHighlight, false);
    SetShown(row->mTwinkle, marked);
    TalkChatName.Add(sGUID, engine::Ref<engine::GameObject>(go));
    TalkChatObj.Add(go, row);
    engine::ui::EventListener::Get(go)->onClick.Add([this](engine::GameObject* clicked) { ChatNameSelect(clicked); });
    MarkDirty(kRowsLayout);
    ScrollToNewest();
    return row;
}

// The caller takes the highlight off the previous row. mLastTemp must be set before ClearOld,
// which reads it to find the talk. With bubblesNow false the bubbles wait for the next Redraw,
// which saves rebuilding them when several partners are removed in one frame.
void ChatTaskWindow::MakeCurrent(const std::shared_ptr<ChatNameMember>& row, bool bubblesNow) {
    if (!row) return;
    SetShown(row->mHighlight, true);
    SetShown(row->mTwinkle, false);
    mLastObj = row;
    mLastTemp = row->sGUID;
    if (bubblesNow) ClearOld();
    else MarkDirty(kBubbles);
}

void ChatTaskWindow::RefreshMarks() {
    for (const auto& [go, row] : TalkChatObj) SetShown(row->mTwinkle, IsUnread(row->sGUID));
}

// A click on the current row changes nothing. MakeCurrent runs before RefreshMarks because it sets
// the talk to read; the other way round the selected row would light up again.
void ChatTaskWindow::ChatNameSelect(engine::GameObject* go) {
    auto* found = TalkChatObj.Find(go);
    if (!found || *found == mLastObj) return;
    if (mLastObj) SetShown(mLastObj->mHighlight, false);
    MakeCurrent(*found);
    RefreshMarks();
    NotifyLobbyMarker();
}

// Reached when a partner is offered to the open window. A current partner is not displaced;
// without one, the new row is selected if it is the requested partner or if none was requested.
void ChatTaskWindow::CreateMember(std::uint64_t sGUID) {
    auto row = AddRow(sGUID, IsUnread(sGUID));
    if (row && !mLastObj && (sGUID == mLastTempNew || mLastTempNew == 0)) MakeCurrent(row);
}

// For the current partner the talk is set to read and its last line is appended. For others the
// row is marked, or created with the mark. If that new row becomes current, MakeCurrent builds the
// bubbles from the whole talk, so the line isn't added separately.
void ChatTaskWindow::ShowTalkInfo(std::uint64_t sGUID) {
    if (sGUID != 0 && sGUID == mLastTemp) {
        if (auto chat = FriendManager::Instance().FindTalk(sGUID)) {
            chat->SetTalkState(MsgTalk::ReadMsg);
            if (!chat->MsgInfo.empty()) ShowTalk(chat->MsgInfo.back());
        }
        NotifyLobbyMarker();
        return;
    }
    if (auto* go = TalkChatName.Find(sGUID)) {
        if (auto* row = TalkChatObj.Find(go->get())) SetShown((*row)->mTwinkle, true);
    } else if (auto row = AddRow(sGUID, true)) {
        if (!mLastObj && (sGUID == mLastTempNew || mLastTempNew == 0)) MakeCurrent(row);
    }
    MarkDirty(kMarks);
    NotifyLobbyMarker();
}

void ChatTaskWindow::RemovChat(std::uint64_t sGUID) {
    if (sGUID == 0) return;
    // The bubble area is built again for the current partner on the next frame, once however
    // many partners go.
    MarkDirty(kBubbles);
    auto* found = TalkChatName.Find(sGUID);
    if (!found) return;
    // The pointer is read before the Remove calls, since found refers to the map entry. Both maps
    // lose the row before its object is destroyed, so neither keeps a key or reference to it.
    engine::GameObject* go = found->get();
    const bool wasCurrent = mLastObj && mLastObj->sGUID == sGUID;
    TalkChatObj.Remove(go);
    TalkChatName.Remove(sGUID);
    if (go) engine::DestroyImmediate(go);
    // The current partner stays unless he was the one removed; then the first row left
    // (in creation order) takes over, and with none left there is no partner.
    if (wasCurrent) {
        mLastObj.reset();
        mLastTemp = 0;
        // The removed partner's bubbles go at once; those of the successor follow with the next
        // Redraw.
        DestroyBubbles();
        for (const auto& [id, row] : TalkChatName) {
            if (auto* member = TalkChatObj.Find(row.get())) {
                MakeCurrent(*member, false);
                break;
            }
        }
    }
    MarkDirty(kMarks | kRowsLayout);
}

// ---------------------------------------------------------------- bubbles

void ChatTaskWindow::DestroyBubbles() {
    engine::DestroyImmediateLastFirst(TaskChat);
    TaskChat.clear();
}

// Bubbles come before marks: ClearOld sets the current talk to read, and RefreshMarks then sees
// that state.
void ChatTaskWindow::Redraw(unsigned parts) {
    if (parts & kBubbles) {
        ClearOld();
        parts &= ~kBubblesLayout;  // laid out as it was built
    }
    if (parts & kMarks) RefreshMarks();
    if ((parts & kRowsLayout) && mGrid) mGrid->Reposition();
    if ((parts & kBubblesLayout) && mTable) mTable->Reposition();
}

// Rebuilds the bubbles from the talk of mLastTemp. The old ones are destroyed first, so a partner
// without a stored talk ends with an empty area.
void ChatTaskWindow::ClearOld() {
    DestroyBubbles();
    auto chat = FriendManager::Instance().FindTalk(mLastTemp);
    if (!chat) return;
    chat->SetTalkState(MsgTalk::ReadMsg);
    if (chat->MsgInfo.empty()) return;
    for (const auto& line : chat->MsgInfo) AddBubble(line);
    // Every line in place, laid out once.
    if (mTable) mTable->Reposition();
    ScrollToNewest();
}

void ChatTaskWindow::ShowTalk(const IChat::IChatInfo& line) {
    AddBubble(line);
    // Laid out with the next frame, once however many lines arrive.
    MarkDirty(kBubblesLayout);
    ScrollToNewest();
}

// Appends one bubble without laying out the table; ClearOld and ShowTalk see to that in their own
// way.
void ChatTaskWindow::AddBubble(const IChat::IChatInfo& line) {
    if (!mTable) return;
    engine::GameObject* go = LoadUiResource::AddChildObject(mTable->transform(), GameDefine::GameConstDefine::LoadTalk);
    if (!go) return;
    TaskChat.emplace_back(go);
    rows::SetShown(Obj(go, "Conversation1"), true);
    auto* label = Comp<engine::ui::Label>(go, "Conversation1/Show/Label");
    if (label) {
        label->setText(line.msg);
        if (label->width() > kMaxLineWidth) {
            // Read before the overflow mode and the dimensions change it. The division drops the
            // remainder: a text 2.5 times kMaxLineWidth gives a height of 2, with ResizeHeight set
            // beforehand.
            const int width = label->width();
            label->setOverflowMethod(engine::ui::Overflow::ResizeHeight);
            label->SetDimensions(kWrapWidth, width / kMaxLineWidth);
            label->setSpacingY(10);
            label->setPivot(engine::ui::Pivot::Left);
            label->setText(line.msg);
        }
    }
    if (auto* head = Comp<engine::ui::Sprite>(go, "Conversation1/Portrait/Head"))
        head->setSpriteName(std::to_string(line.head));
    if (auto* bg = Comp<engine::ui::Sprite>(go, "Conversation1/Show/BG"))
        bg->setSpriteName(line.isLocalPlayer ? kOwnBubble : kPartnerBubble);
    if (auto* box = go->GetComponent<engine::BoxCollider>(); box && label) {
        // The box reaches right and down from the origin: a 200 by 40 label gives size 250 by 40
        // and centre (125, -20). It uses the label's size after any wrapping, so it has to come
        // last.
        const float w = static_cast<float>(label->width()) + 50;
        const float h = static_cast<float>(label->height());
        box->setSize({w, h, 0});
        box->setCenter({w * 0.5f, h * -0.5f, 0});
    }
}

void ChatTaskWindow::ScrollToNewest() {
    if (mScrollBar) mScrollBar->setValue(1);
}

void ChatTaskWindow::OnScrollChange() {
    if (!mWatchScroll || !mScrollBar) return;
    // Cleared before setValue, so a change notice caused by the correction itself returns at the
    // check above. The next correction needs the first row of a new list.
    mWatchScroll = false;
    const float value = mScrollBar->value();
    engine::Log::Error(engine::text::FormatFloat(value));
    if (value != 1) {
        Debugger::Log("value:" + engine::text::FormatFloat(value));
        mScrollBar->setValue(1);
    }
}

// ---------------------------------------------------------------- buttons

void ChatTaskWindow::SendChatPress() {
    const std::string typed = mInput ? mInput->value() : std::string();
    if (typed.empty()) {
        MsgInfoManager::Instance().ShowMsg(kMsgEmptyLine);
        return;
    }
    if (mLastTemp == 0) {
        MsgInfoManager::Instance().ShowMsg(kMsgNoPartner);
        return;
    }
    auto& store = FriendManager::Instance();
    auto partner = store.FindFriend(mLastTemp);
    if (!partner) return;
    if (!partner->isOnline) {
        MsgInfoManager::Instance().ShowMsg(kMsgFriendOffline);
        return;
    }
    const std::string line = GameDefine::GameMethod::GetSplitStr(typed);
    auto chat = store.FindTalk(mLastTemp);
    // A first line to this partner needs a talk to hold it; once stored, later notices and
    // openings find the same one.
    if (!chat) {
        chat = std::make_shared<IChat>();
        store.AllTalkDic.Add(mLastTemp, chat);
    }
    // Stored as read, so the player's own line does not mark the row as unread.
    chat->SetMsgInfo(mLastTemp, partner->NiceName, line, MsgTalk::ReadMsg,
                     Model::GameUserModel::Instance().GameUserHead, true);
    ShowTalk(chat->MsgInfo.back());
    if (mInput) mInput->setValue("");
    // The span points into the local line and is valid only until this method returns. The length
    // sent counts bytes, not characters.
    const auto bytes = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(line.data()), line.size());
    Ctrl::ChatTaskCtrl::Instance().SendMsg(mLastTemp, static_cast<std::uint32_t>(bytes.size()), bytes);
}

// Closes through the controller, so isOpen is cleared and the exit event then hides the window.
void ChatTaskWindow::CloseChatPress() {
    mLastObj.reset();
    TalkChatName.Clear();
    TalkChatObj.Clear();
    Ctrl::ChatTaskCtrl::Instance().Exit();
}

}  // namespace Vantrel::View
