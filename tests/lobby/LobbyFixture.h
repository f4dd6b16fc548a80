#pragma once
// The lobby windows on the project's layouts and tables, in a stepped engine: the login set
// of windows initialised, the seats of a room or battle held by a player manager, the
// messages shown recorded by id, and (when a test connects one) a gate on 127.0.0.1 that
// logs every request the windows send.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "core/CTools.h"
#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "AccountStores.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LoopbackTcpServer.h"
#include "tools/gameserver/ScriptedGameServer.h"
#include "ui/GameUserModel.h"
#include "ui/WindowManager.h"

namespace lobbytest {

using engine::ui::UiDriver;
using Vantrel::Network::NetworkManager;

class LobbyFixture : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        ClearAccountStores();
        players = std::make_unique<Vantrel::GameEntity::PlayerManager>();
        auto& user = Vantrel::Model::GameUserModel::Instance();
        user.GameUserGUID = 1001;
        user.GameUserNick = "Ranger";
        Vantrel::View::WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_None);
        Vantrel::MsgInfoManager::Instance().onMsgShown = [this](const MsgConfigInfo& row) { shown.push_back(row.id); };
    }
    void TearDown() override {
        NetworkManager::Instance().canReconnect = false;
        NetworkManager::Instance().Close();
        if (gate) gate->Stop();
        Vantrel::MsgInfoManager::Instance().onMsgShown = nullptr;
        Vantrel::View::WindowManager::Instance().ChangeScenseToPlay(EScenesType::EST_Login);
        Vantrel::CTools::SetUtcClock({});
        players.reset();
        Vantrel::GameEntity::PlayerManager::Instance = nullptr;
        GameUiFixture::TearDown();
    }

    // One frame of `dt` seconds with the visible windows updated, as the main loop runs it.
    void Tick(double dt = 1.0 / 30) {
        Step(dt);
        Vantrel::View::WindowManager::Instance().Update(engine::Time::deltaTime());
    }
    void TickFor(double seconds, double dt = 1.0 / 30) {
        const double end = clock_->Now() + seconds - 1e-9;
        while (clock_->Now() < end) Tick(dt);
    }
    static void Ok(const engine::ui::UiResult& r) { ASSERT_TRUE(r.ok) << r.error; }
    void Click(const std::string& path) {
        ASSERT_NO_FATAL_FAILURE(Ok(UiDriver::Click(path)));
        Tick(0);
    }
    void Toggle(const std::string& path) {
        ASSERT_NO_FATAL_FAILURE(Ok(UiDriver::Toggle(path)));
        Tick(0);
    }
    static bool Shown(const std::string& path) { return UiDriver::IsShown(path); }
    static bool Clickable(const std::string& path) {
        engine::Vector2 at;
        return UiDriver::ScreenPointOf(path, at).ok;
    }
    static std::string Text(const std::string& path) { return UiDriver::TextOf(path).value_or("<none>"); }
    static std::string Sprite(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    // A player of the room's accounts on a seat.
    std::shared_ptr<Vantrel::GameEntity::Iplayer> Seat(std::uint64_t guid, std::uint32_t seat, const std::string& nick,
                                                       bool master = false, bool ready = false) {
        auto p = players->HandleCreateEntity(guid, Vantrel::GameEntity::EntityCampType::CampTypeNull);
        p->SetSeatPosInfo(seat, master, ready, nick, static_cast<int>(guid % 10), 100);
        players->AddAccount(guid, p);
        if (guid == Vantrel::Model::GameUserModel::Instance().GameUserGUID) players->LocalAccount = p;
        return p;
    }

    // A gate on 127.0.0.1 that logs what it receives; the client's requests go to it.
    void ConnectGate() {
        Vantrel::Tools::GameServerScript script;
        std::string error;
        ASSERT_TRUE(Vantrel::Tools::GameServerScript::Parse("listen gate 0\n", script, error)) << error;
        gate = std::make_unique<Vantrel::Tools::ScriptedGameServer>(std::move(script));
        ASSERT_TRUE(gate->Start(error)) << error;
        CGLCtrl_GameLogic::Instance();
        Step(0);  // the controller's start step hooks it to the network manager
        NetworkManager::Instance().Init("127.0.0.1", gate->Port("gate"), NetworkManager::ServerType::GateServer);
        ASSERT_TRUE(testkit::PollUntil([&] {
            NetworkManager::Instance().Update(0);
            return gate->LogContains("GCToCS.Login");
        }));
    }
    // The requests of a kind the gate has received so far, as it logged them. A ping sent
    // behind them marks the end of what the client has sent.
    std::vector<std::string> Sent(const std::string& kind) {
        const int pings = gate->LogCount("GCToSS.AskPingSS");
        CGLCtrl_GameLogic::Instance().EmsgToss_AskPing();
        EXPECT_TRUE(testkit::PollUntil([&] { return gate->LogCount("GCToSS.AskPingSS") > pings; }));
        std::vector<std::string> out;
        for (const std::string& line : gate->LogLines()) {
            const auto at = line.find(kind);
            if (line.find("recv ") != std::string::npos && at != std::string::npos) out.push_back(line.substr(at));
        }
        return out;
    }
    // A wall clock the test moves by hand.
    void HoldWallClock() {
        wallNow = std::chrono::system_clock::now();
        Vantrel::CTools::SetUtcClock([this] { return wallNow; });
    }

    std::unique_ptr<Vantrel::GameEntity::PlayerManager> players;
    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> gate;
    std::vector<int> shown;
    std::chrono::system_clock::time_point wallNow;
};

}  // namespace lobbytest
