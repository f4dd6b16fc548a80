/*
 * Stands between the room windows and the network: requests go out through CGLCtrl_GameLogic, and
 * news reaches the windows as EventCenter events. It keeps no state of its own; room and map sit
 * in GameUserModel, the friends who can be invited in FriendManager. Inviting takes three steps:
 * ask for the list, open it once it has entries, then send one request per friend.
 */
#include "lobby/rooms/RoomCtrl.h"

#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "lobby/social/FriendManager.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/GameUserModel.h"

namespace Vantrel::Ctrl {

namespace {
constexpr std::uint32_t kFirstGuideMap = 1000;
}

void RoomCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_RoomEnter); }

void RoomCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_RoomExit); }

void RoomCtrl::UpdateRoomBaseInfo(std::uint64_t roomID, std::uint32_t mapID) {
    auto& user = Vantrel::Model::GameUserModel::Instance();
    // Both are stored before any event goes out, because the room window reads them from the
    // account when it draws itself.
    user.GameRoomID = roomID;
    user.GameMapID = mapID;
    if (mapID == kFirstGuideMap) return;
    EventCenter::Broadcast(EGameEvent::eGameEvent_ReConnectSuccess);
    EventCenter::Broadcast(EGameEvent::eGameEvent_EndWaiting);
    EventCenter::SendEvent(Vantrel::CEvent(EGameEvent::eGameEvent_IntoRoom));
}

void RoomCtrl::ChangeSeat(int seat) { CGLCtrl_GameLogic::Instance().ChangeRoomSeat(seat); }

void RoomCtrl::BeginBattle() { CGLCtrl_GameLogic::Instance().StartRoom(); }

void RoomCtrl::ReadyRoom() { CGLCtrl_GameLogic::Instance().ReadyRoom(); }

void RoomCtrl::CancelReadyRoom() { CGLCtrl_GameLogic::Instance().CancelRoom(); }

void RoomCtrl::SendTalkMessage(const std::string& msg) {
    const std::string text = GameDefine::GameMethod::GetSplitStr(msg);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // The length counts bytes, not characters, and the span only points into `text`, which has to
    // live until the call returns.
    CGLCtrl_GameLogic::Instance().EmsgToss_AskSendRoomTalk(static_cast<std::uint32_t>(text.size()),
                                                           std::span<const std::uint8_t>(bytes, text.size()));
}

void RoomCtrl::RecvTalkMessage(std::uint32_t index, const std::string& msg) {
    EventCenter::Broadcast<std::uint32_t, std::string>(EGameEvent::eGameEvent_RecvChatMsg, index, msg);
}

void RoomCtrl::AskCanInviteFriends() {
    // Entries of an earlier answer would otherwise mix with the new ones and let OpenInviteList
    // pass its check on old friends.
    Vantrel::GameEntity::FriendManager::Instance().RoomInvite.Clear();
    CGLCtrl_GameLogic::Instance().EmsgToss_AskCanInviteFriends();
}

void RoomCtrl::SendInviteList(int roomID, std::uint64_t guid) {
    CGLCtrl_GameLogic::Instance().EmsgToss_AskInviteFriendsToBattle(roomID, guid);
}

void RoomCtrl::ExitInviteList() { EventCenter::Broadcast(EGameEvent::eGameEvent_RoomInviteExit); }

void RoomCtrl::OpenInviteList() {
    if (Vantrel::GameEntity::FriendManager::Instance().RoomInvite.Count() == 0) return;
    EventCenter::Broadcast(EGameEvent::eGameEvent_RoomInviteEnter);
}

}  // namespace Vantrel::Ctrl
