/*
 * Keeps no state: Enter and Exit reach the tip as EventCenter broadcasts, while AcceptAddFriend
 * hands room number and password straight to AddRoom.
 */
#include "lobby/rooms/InviteRoomCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void InviteRoomCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_InviteRoomEnter); }

void InviteRoomCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_InviteRoomExit); }

void InviteRoomCtrl::AcceptAddFriend(const std::string& roomID, const std::string& password) {
    CGLCtrl_GameLogic::Instance().AddRoom(roomID, password);
}

}  // namespace Vantrel::Ctrl
