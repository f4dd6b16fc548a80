#pragma once
// Carries the client from the login form to the gate in three hops (login server, balance
// server, gate), each over a fresh connection of the network manager. It never touches a
// window: the login window and the game states follow its bus events.
#include <cstdint>
#include <span>
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class LoginCtrl : public Vantrel::Singleton<LoginCtrl> {
public:
    // Broadcasts eGameEvent_LoginEnter, then runs the channel link step.
    void Enter();
    void Exit();
    // Account login at the configured login server.
    void Login(const std::string& account, const std::string& pass);
    // The login server's server list (ServerBSAddr); throws when the body does not decode.
    void UpdateServerAddr(std::span<const std::uint8_t> stream);
    void SelectServer(int id);
    // Starts the balance-server hop with the chosen server and remembers its name.
    void GamePlay();
    // The balance server's gate address (AskGateAddressRet); throws when it does not decode.
    void RecvGateServerInfo(std::span<const std::uint8_t> stream);
    void LoginFail();
    void LoginError(int code);
    // Channel login at the application object's login address.
    void SdkRegisterSuccess(const std::string& uin, const std::string& sessionId);
    // Picks entry `i` of the application object's login-address list.
    void SelectLoginServer(int i);
    void SdkLogOff();

private:
    void SdkLink();
};

}  // namespace Vantrel::Ctrl
