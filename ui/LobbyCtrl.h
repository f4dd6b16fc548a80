#pragma once
// The lobby shell's controller.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class LobbyCtrl : public Vantrel::Singleton<LobbyCtrl> {
public:
    // The lobby window opens and the account's match team is asked for.
    void Enter();
    void Exit();
    // A friend request arrived: the request tip shows the requester.
    void InviteInfo(std::uint64_t sGUID, const std::string& nickName);
};

}  // namespace Vantrel::Ctrl
