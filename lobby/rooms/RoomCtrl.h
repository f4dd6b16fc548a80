#pragma once
// The custom room's controller: the room the account sits in, its chat and its invitations.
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
    // A chat line of the seat `index`.
    void RecvTalkMessage(std::uint32_t index, const std::string& msg);
    // Opens the invitation list when some friend can be invited.
    void OpenInviteList();
};

}  // namespace Vantrel::Ctrl
