#pragma once
// The client's network side on a stepped engine against the scripted game server on
// 127.0.0.1: the network manager and the protocol controller as the application runs them,
// a small message table whose rows are local tips (shown texts are recorded), and a
// player manager for the seat notices.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkConfig.h"
#include "net/NetworkManager.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/LoopbackTcpServer.h"
#include "tools/gameserver/ScriptedGameServer.h"

namespace nettest {

class GameLogicFixture : public testkit::GameUiFixture {
protected:
    using NetworkManager = Vantrel::Network::NetworkManager;

    void SetUp() override;
    void TearDown() override;

    // Starts the scripted server with the script text (or file) and the controller.
    void StartServer(const std::string& script);
    void StartServerFile(const std::string& path);
    // One frame: the engine's step, then the network manager's.
    virtual void Frame(double dt = 0.01);
    // Steps frames that take no clock time until `done` holds (bounded by a real-time deadline).
    bool StepUntil(const std::function<bool()>& done);
    // Opens a gate connection with the given user id and token and waits for the gate login.
    void ConnectGate(const std::string& userId = "tester", const std::string& token = "tok",
                     const std::string& gateUser = "tester@gate");
    // Sends one action line of the script language on the gate connection.
    void Inject(const std::string& action);
    // The message ids of rows shown so far.
    const std::vector<std::string>& Shown() const { return shown_; }

    testkit::LogCapture log;
    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> server;
    std::vector<std::string> shown_;
    int savedPort_ = 0;
};

// Gate script of most tests: answers the login with nothing and pings with their time.
inline const char* kQuietGate = R"(
listen gate 0
on gate AskPingSS
  send PingRet { time: ${msg.time} flag: 1 }
)";

}  // namespace nettest
