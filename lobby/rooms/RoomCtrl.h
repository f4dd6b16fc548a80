#pragma once
// The custom room's controller: the room the account sits in, the requests of its seats,
// its chat and its invitations.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class RoomCtrl : public Vantrel::Singleton<RoomCtrl> {
public:
    void Enter();
    void Exit();
    // Stores the room and map in the account; outside the first tutorial map the room
    // window opens (the reconnect and waiting screens end first).
    void UpdateRoomBaseInfo(std::uint64_t roomID, std::uint32_t mapID);

    // Asks for the 1-based seat.
    void ChangeSeat(int seat);
    // The host starts the battle.
    void BeginBattle();
    void ReadyRoom();
    void CancelReadyRoom();
    // A chat line of the local player, its banned words starred.
    void SendTalkMessage(const std::string& msg);
    // A chat line of the seat `index`.
    void RecvTalkMessage(std::uint32_t index, const std::string& msg);

    // Asks which friends can be invited (the list of the last answer is emptied first).
    void AskCanInviteFriends();
    // Opens the invitation list when some friend can be invited.
    void OpenInviteList();
    void SendInviteList(int roomID, std::uint64_t guid);
    void ExitInviteList();
};

}  // namespace Vantrel::Ctrl
