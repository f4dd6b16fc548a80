#pragma once
// The lobby shell's controller: opens and closes the lobby and sends its requests.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class LobbyCtrl : public Vantrel::Singleton<LobbyCtrl> {
public:
    // The lobby window opens, the account's match team is asked for and the lobby guide
    // is prepared.
    void Enter();
    // Closes the lobby and nearly every lobby window.
    void Exit();
    // A command line for the central server.
    void AskNewGMCmd(const std::string& cmd);
    // Asks for the account's game record; its arrival opens the personal information.
    void AskPersonInfo();
    // A friend request arrived: the request tip shows the requester.
    void InviteInfo(std::uint64_t sGUID, const std::string& nickName);
};

}  // namespace Vantrel::Ctrl
