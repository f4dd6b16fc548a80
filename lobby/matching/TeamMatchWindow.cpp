/*
 * Shows the match team on one side and the online friends who can still be invited on the other,
 * and lets the leader invite and start the match. Team and friend events edit the two lists
 * directly, but layout, destruction of removed friend items and the invite button's state are put
 * off to Redraw through MarkDirty. Friend items are keyed by nickname in mFriendItems, and the
 * same nickname is the object's name, which OnInvite sends. An online friend is listed only while
 * outside the team, so joining and leaving move a player between the lists.
 */
#include "lobby/matching/TeamMatchWindow.h"

#include <vector>

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "config/MapLoadConfig.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/social/FriendManager.h"
#include "ui/GameUserModel.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace W = Widgets;
using Ctrl::TeamMatchCtrl;
using Ctrl::Teammate;
using GameEntity::Friend;
using GameEntity::FriendManager;
using GameDefine::GameConstDefine;

namespace {
// Message ids OnInvite passes to ShowMsg: this one after the requests have gone out, the next one
// when no friend is ticked.
constexpr int kInvitationsSent = -130775;
constexpr int kNobodyTicked = 40049;


// The friend items listed (those hidden to leave with the next redraw are not).
std::vector<engine::GameObject*> Items(engine::GameObject* grid) {
    std::vector<engine::GameObject*> out;
    if (!grid) return out;
    // Skipping inactive children keeps a removed friend whose tick is still set from being counted
    // or invited before Redraw destroys the item.
    for (engine::Transform* child : grid->transform()->children())
        if (child->gameObject()->activeSelf()) out.push_back(child->gameObject());
    return out;
}
}  // namespace

TeamMatchWindow::TeamMatchWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadGameTeamMatchUI;
    mResident = false;
}

void TeamMatchWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchEnter, Callback<>(this, &TeamMatchWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchExit, Callback<>(this, &TeamMatchWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &TeamMatchWindow::Hide));
}

void TeamMatchWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchEnter, Callback<>(this, &TeamMatchWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchExit, Callback<>(this, &TeamMatchWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &TeamMatchWindow::Hide));
}

void TeamMatchWindow::InitWidget() {
    engine::Transform* root = GetRoot();
    mMapNameLabel = W::Get<engine::ui::Label>(root, "MapInfo/Name");
    mMapTypeLabel = W::Get<engine::ui::Label>(root, "MapInfo/Type");
    mQuitBtn = Child("QuitBtn");
    mMatchBtn = Child("MatchBtn");
    mInvitation = Child("InvitationBtn");
    mFriendList = Child("InvitationList/Grid");
    mTeammateList = Child("TeamMember");
    W::OnClick(mQuitBtn.get(), [] {
        if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskRemoveMatchTeam)) TeamMatchCtrl::Instance().QuitTeam();
    });
    W::OnClick(mMatchBtn.get(), [] {
        if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskStartMatch)) TeamMatchCtrl::Instance().AskStartMatch();
    });
    W::OnClick(mInvitation.get(), [this] { OnInvite(); });
    // Leader state and item maps start over together with the new widgets. The match button stays
    // disabled until RefreshLeader finds that the player leads the team.
    mMasterName.clear();
    mIsLeader = false;
    mFriendItems.clear();
    mLeaving.clear();
    W::SetButtonEnabled(mMatchBtn.get(), false);
}

// Team and friend events are followed only between this call and OnRemoveListener; OnEnable builds
// the friend list afresh to catch up on changes made in between.
void TeamMatchWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchAddTeammate,
                             Callback<std::shared_ptr<Teammate>>(this, &TeamMatchWindow::OnAddTeammate));
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchDelTeammate,
                             Callback<std::string>(this, &TeamMatchWindow::OnDelTeammate));
    EventCenter::AddListener(EGameEvent::eGameEvent_CreateFriendPrefab,
                             Callback<std::shared_ptr<Friend>>(this, &TeamMatchWindow::OnNewFriend));
    EventCenter::AddListener(EGameEvent::eGameEvent_RemoveFriend,
                             Callback<std::uint64_t>(this, &TeamMatchWindow::OnRemoveFriend));
    EventCenter::AddListener(EGameEvent::eGameEvent_FriendChangeInfo,
                             Callback<std::uint64_t>(this, &TeamMatchWindow::OnFriendChange));
}

void TeamMatchWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchAddTeammate,
                                Callback<std::shared_ptr<Teammate>>(this, &TeamMatchWindow::OnAddTeammate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchDelTeammate,
                                Callback<std::string>(this, &TeamMatchWindow::OnDelTeammate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_CreateFriendPrefab,
                                Callback<std::shared_ptr<Friend>>(this, &TeamMatchWindow::OnNewFriend));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RemoveFriend,
                                Callback<std::uint64_t>(this, &TeamMatchWindow::OnRemoveFriend));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_FriendChangeInfo,
                                Callback<std::uint64_t>(this, &TeamMatchWindow::OnFriendChange));
}

void TeamMatchWindow::OnEnable() {
    const TeamMatchCtrl& team = TeamMatchCtrl::Instance();
    if (const MapInfo* map = MapLoadConfig::Instance().GetMapInfo(team.mMapId)) {
        W::SetText(mMapNameLabel.get(), map->mName);
        // Zero marks a match type without a text, in which case the label is left as it is.
        int typeText = 0;
        switch (team.mMatchType) {
            case EBattleMatchType::EBMT_Normal: typeText = 40038; break;
            case EBattleMatchType::EBMT_Ai: typeText = 40039; break;
            case EBattleMatchType::EBMT_Rank: typeText = 40040; break;
            default: break;
        }
        if (typeText != 0) W::SetText(mMapTypeLabel.get(), "(" + ConfigReader::MsgText(typeText) + ")");
    }
    if (engine::GameObject* grid = mFriendList.get()) {
        LoadUiResource::ClearAllChild(grid->transform());
        // Both containers refer to the children just cleared. Were mFriendItems left filled,
        // AddFriendItem would take those nicknames as already listed and add nothing.
        mFriendItems.clear();
        mLeaving.clear();
        for (auto [id, f] : FriendManager::Instance().AllFriends)
            if (f && f->isOnline) AddFriendItem(f->NiceName);
        // One layout pass after the loop, instead of one for each friend added.
        W::Reposition(grid);
    }
    // Nothing is ticked in a fresh list. CheckInviteButton enables the button later, and only for
    // the leader.
    W::SetButtonEnabled(mInvitation.get(), false);
    if (engine::GameObject* members = mTeammateList.get()) LoadUiResource::ClearAllChild(members->transform());
}

// Does nothing for a nickname in the team or already listed, so handlers can call it on repeated
// notices without making duplicates. It does not lay out the grid; the callers reposition it or
// mark it dirty.
void TeamMatchWindow::AddFriendItem(const std::string& nickName) {
    engine::GameObject* grid = mFriendList.get();
    if (!grid || TeamMatchCtrl::Instance().mTeammateList.ContainsKey(nickName)) return;
    if (mFriendItems.count(nickName)) return;
    engine::GameObject* item = LoadUiResource::AddChildObject(grid->transform(), GameConstDefine::LoadGameMatchFriendsItem);
    if (!item) return;
    // The object's name is the nickname OnInvite later reads back, so it must stay exactly as the
    // friend list gives it.
    item->setName(nickName);
    mFriendItems.emplace(nickName, item);
    W::SetText(W::Find(item, "Name"), nickName);
    if (auto* toggle = item->GetComponent<engine::ui::Toggle>())
        toggle->onChange.Add([this](engine::ui::Toggle*) { CheckInviteButton(); });
}

void TeamMatchWindow::RemoveFriendItems(const std::string& nickName) {
    // The item leaves with the next frame's redraw, with every other one that goes in that
    // frame, in one pass over the list; until then it is hidden.
    const auto it = mFriendItems.find(nickName);
    // No item is the normal case for a teammate who is not an online friend; nothing is marked
    // dirty then.
    if (it == mFriendItems.end()) return;
    if (engine::GameObject* item = it->second.get()) {
        item->SetActive(false);
        mLeaving.push_back(item);
    }
    // The entry goes at once although the object lives until Redraw, so the same nickname can be
    // listed again within the frame, as a new item.
    mFriendItems.erase(it);
    MarkDirty(kFriendsLayout);
}

void TeamMatchWindow::Redraw(unsigned parts) {
    // Runs whatever parts are set, and before the layout, so the grid is arranged without the
    // items that are leaving. References whose object is already gone are dropped on the way.
    if (!mLeaving.empty()) {
        std::vector<engine::GameObject*> leaving;
        for (const auto& item : mLeaving)
            if (engine::GameObject* go = item.get()) leaving.push_back(go);
        mLeaving.clear();
        engine::Runtime::Get().DestroyImmediateAll(leaving);
    }
    if (parts & kFriendsLayout) W::Reposition(mFriendList.get());
    // Checked last, once the list holds just the remaining friends, so the ticks counted are those
    // the player can still see.
    if (parts & kInviteButton) CheckInviteButton();
}

// The member is already in TeamMatchCtrl's list when this runs, so the later full-team check
// counts them too.
void TeamMatchWindow::OnAddTeammate(std::shared_ptr<Teammate> mate) {
    if (!mate) return;
    if (engine::GameObject* members = mTeammateList.get()) {
        engine::GameObject* item =
            LoadUiResource::AddChildObject(members->transform(), GameConstDefine::LoadGameMatchTeammateItem);
        if (item) {
            item->setName(mate->mName);
            W::SetText(W::Find(item, "Name"), mate->mName);
            W::SetSprite(W::Find(item, "Head"), mate->mPic);
            W::SetText(W::Find(item, "Level"), "LV" + std::to_string(mate->mLv));
        }
    }
    // Position 0 is the leader. The name has to be stored before RefreshLeader compares it with
    // the player's own nickname.
    if (mate->mPostion == 0) mMasterName = mate->mName;
    RemoveFriendItems(mate->mName);
    MarkDirty(kFriendsLayout | kInviteButton);
    RefreshLeader();
}

void TeamMatchWindow::OnDelTeammate(std::string nickName) {
    // Finds the member's item by object name, the nickname set in OnAddTeammate.
    if (engine::GameObject* members = mTeammateList.get())
        LoadUiResource::ClearOneChild(members->transform(), nickName);
    // A former teammate returns to the invite list only if they are an online friend.
    // AddFriendItem accepts the name because TeamMatchCtrl has removed it from the team before
    // broadcasting.
    for (auto [id, f] : FriendManager::Instance().AllFriends)
        if (f && f->isOnline && f->NiceName == nickName) AddFriendItem(nickName);
    MarkDirty(kFriendsLayout | kInviteButton);
    RefreshLeader();
}

void TeamMatchWindow::OnNewFriend(std::shared_ptr<Friend> f) {
    // A friend who is offline is not listed yet; OnFriendChange adds them when they come online.
    if (!f || !f->isOnline) return;
    AddFriendItem(f->NiceName);
    MarkDirty(kFriendsLayout);
}

void TeamMatchWindow::OnRemoveFriend(std::uint64_t id) {
    // The event carries an id but items are keyed by nickname, so the friend must still be in
    // AllFriends when it arrives; otherwise the handler returns without removing an item.
    const std::shared_ptr<Friend>* f = FriendManager::Instance().AllFriends.Find(id);
    if (!f || !*f) return;
    RemoveFriendItems((*f)->NiceName);
    MarkDirty(kFriendsLayout | kInviteButton);
}

// Handles more than going on or offline: for an online friend already listed the add has no
// effect, and for an offline one without an item the removal has none.
void TeamMatchWindow::OnFriendChange(std::uint64_t id) {
    const std::shared_ptr<Friend>* f = FriendManager::Instance().AllFriends.Find(id);
    if (!f || !*f) return;
    if ((*f)->isOnline) {
        AddFriendItem((*f)->NiceName);
        MarkDirty(kFriendsLayout);
        return;
    }
    RemoveFriendItems((*f)->NiceName);
    // The friend who left may have been the only one ticked, so the invite button is checked again
    // as well.
    MarkDirty(kFriendsLayout | kInviteButton);
}

// Sets mIsLeader at once, ahead of the deferred CheckInviteButton that depends on it, and lays out
// the team list after a member was added or removed.
void TeamMatchWindow::RefreshLeader() {
    mIsLeader = Model::GameUserModel::Instance().GameUserNick == mMasterName;
    W::SetButtonEnabled(mMatchBtn.get(), mIsLeader);
    W::Reposition(mTeammateList.get());
}

void TeamMatchWindow::CheckInviteButton() {
    // For a player who does not lead, the button is not touched; OnEnable has disabled it.
    if (!mIsLeader) return;
    int ticked = 0;
    for (engine::GameObject* item : Items(mFriendList.get()))
        if (auto* toggle = item->GetComponent<engine::ui::Toggle>(); toggle && toggle->value()) ++ticked;
    // Needs at least one tick and a free place. With 5 members on a map for 10 players the button
    // is disabled however many friends are ticked.
    W::SetButtonEnabled(mInvitation.get(), ticked >= 1 && !TeamMatchCtrl::Instance().IsTeamFull());
}

void TeamMatchWindow::OnInvite() {
    std::vector<engine::GameObject*> ticked;
    for (engine::GameObject* item : Items(mFriendList.get()))
        if (auto* toggle = item->GetComponent<engine::ui::Toggle>(); toggle && toggle->value()) ticked.push_back(item);
    // Tested before the guard is taken, so a press with nobody ticked shows the message without
    // using up the press.
    if (ticked.empty()) {
        MsgInfoManager::Instance().ShowMsg(kNobodyTicked);
        return;
    }
    // One press invites every ticked friend once; the ticks stay for a later press.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskInviteJoinMatchTeam)) return;
    // Sends one request per ticked friend under the single guard taken above; taking it inside the
    // loop could stop the later ones.
    for (engine::GameObject* item : ticked) TeamMatchCtrl::Instance().InvitationFriend(item->name());
    MsgInfoManager::Instance().ShowMsg(kInvitationsSent);
}

}  // namespace Vantrel::View
