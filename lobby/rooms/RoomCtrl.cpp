#include "lobby/rooms/RoomCtrl.h"

#include "core/EventCenter.h"
#include "lobby/social/FriendManager.h"
#include "ui/GameUserModel.h"

namespace Vantrel::Ctrl {

namespace {
constexpr std::uint32_t kFirstGuideMap = 1000;
}

void RoomCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_RoomEnter); }

void RoomCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_RoomExit); }

void RoomCtrl::UpdateRoomBaseInfo(std::uint64_t roomID, std::uint32_t mapID) {
    auto& user = Vantrel::Model::GameUserModel::Instance();
    user.GameRoomID = roomID;
    user.GameMapID = mapID;
    if (mapID == kFirstGuideMap) return;
    EventCenter::Broadcast(EGameEvent::eGameEvent_ReConnectSuccess);
    EventCenter::Broadcast(EGameEvent::eGameEvent_EndWaiting);
    EventCenter::SendEvent(Vantrel::CEvent(EGameEvent::eGameEvent_IntoRoom));
}

void RoomCtrl::RecvTalkMessage(std::uint32_t index, const std::string& msg) {
    EventCenter::Broadcast<std::uint32_t, std::string>(EGameEvent::eGameEvent_RecvChatMsg, index, msg);
}

void RoomCtrl::OpenInviteList() {
    if (Vantrel::GameEntity::FriendManager::Instance().RoomInvite.Count() == 0) return;
    EventCenter::Broadcast(EGameEvent::eGameEvent_RoomInviteEnter);
}

}  // namespace Vantrel::Ctrl
