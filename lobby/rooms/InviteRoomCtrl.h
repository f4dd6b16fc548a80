#pragma once
// The room-invitation tip's controller: opens and closes the tip and joins the room of the
// invitation it shows.
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class InviteRoomCtrl : public Vantrel::Singleton<InviteRoomCtrl> {
public:
    void Enter();
    void Exit();
    // Joins the invitation's room: the number and password go out as the inviter's server
    // sent them, without the battle-mode page's checks.
    void AcceptAddFriend(const std::string& roomID, const std::string& password);
};

}  // namespace Vantrel::Ctrl
