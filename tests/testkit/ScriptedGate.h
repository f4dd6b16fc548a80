#pragma once
// A gate of the scripted game server on 127.0.0.1 with the client's network manager logged
// in to it, for tests that check requests at the wire; and the flush that makes sure every
// request sent so far has arrived (a ping sent behind them has).
//
//   ASSERT_NO_FATAL_FAILURE(testkit::ConnectScriptedGate(gate, [&] { Step(); }));
//   ... testkit::FlushToGate(*gate); gate->LogContains("GCToCS.CDKReq {...}")
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "testkit/LoopbackTcpServer.h"
#include "tools/gameserver/ScriptedGameServer.h"

namespace testkit {

// `step` runs one engine frame: the protocol controller's start step hooks it to the
// network manager.
inline void ConnectScriptedGate(std::unique_ptr<Vantrel::Tools::ScriptedGameServer>& gate,
                                const std::function<void()>& step) {
    using Vantrel::Network::NetworkManager;
    Vantrel::Tools::GameServerScript script;
    std::string error;
    ASSERT_TRUE(Vantrel::Tools::GameServerScript::Parse("listen gate 0\n", script, error)) << error;
    gate = std::make_unique<Vantrel::Tools::ScriptedGameServer>(std::move(script));
    ASSERT_TRUE(gate->Start(error)) << error;
    CGLCtrl_GameLogic::Instance();
    step();
    NetworkManager::Instance().Init("127.0.0.1", gate->Port("gate"), NetworkManager::ServerType::GateServer);
    ASSERT_TRUE(PollUntil([&] {
        NetworkManager::Instance().Update(0);
        return gate->LogContains("GCToCS.Login");
    }));
}

inline void FlushToGate(const Vantrel::Tools::ScriptedGameServer& gate) {
    const int pings = gate.LogCount("GCToSS.AskPingSS");
    CGLCtrl_GameLogic::Instance().EmsgToss_AskPing();
    EXPECT_TRUE(PollUntil([&] { return gate.LogCount("GCToSS.AskPingSS") > pings; }));
}

}  // namespace testkit
