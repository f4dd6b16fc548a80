#pragma once
// The client booted as the executable boots it, on a stepped clock, against the scripted game
// server's battle script (resources/demo/battle.script) on 127.0.0.1. The player's requests go
// out through the protocol controller as the HUD would send them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/EntityManager.h"
#include "config/ConfigReader.h"
#include "core/GameState/GameStateManager.h"
#include "game/QelVantrel.h"
#include "net/CGLCtrl_GameLogic.h"
#include "shell/LoginCtrl.h"
#include "testkit/ClientBoot.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/PeerWait.h"
#include "testkit/PingWatch.h"
#include "testkit/SessionReset.h"
#include "ui/SelectServerData.h"

namespace testkit {

class BattleClientFixture : public EngineFixture {
protected:
    // The battle script's objects: the local hero, an ally and an enemy, a soldier of each
    // camp and a neutral wolf.
    static constexpr std::uint64_t kLocalHero = 5001, kAllyHero = 5002, kEnemyHero = 5003;
    static constexpr std::uint64_t kSoldierA = 6001, kSoldierB = 6002, kWolf = 7001;

    void SetUp() override {
        EngineFixture::SetUp();
        ConfigReader::ClearAllTablesForTesting();
        LeaveTheSession();
        std::string error;
        server = ServerOnScriptFile(ProjectResources() + "/demo/battle.script", error);
        ASSERT_TRUE(server) << error;
        app = ClientFor(*server, data_.str());
        ASSERT_TRUE(app->Boot());
        ASSERT_TRUE(WaitFor([&] { return InState(Vantrel::GameState::GameStateType::GS_Login); })) << "no login";
    }
    void TearDown() override {
        LeaveTheSession();
        if (app) app->Shutdown();
        if (server) server->Stop();
        EngineFixture::TearDown();
        ConfigReader::ClearAllTablesForTesting();
    }

    // One frame of `dt` seconds. Time goes on only once the client's pings are answered
    // (on a standing clock), as a live server answers well within the silence that ends a
    // connection.
    void Frame(double dt = 0) {
        if (dt > 0 && pings.Outstanding()) {
            ASSERT_TRUE(PollUntil([&] {
                app->Frame();
                return !pings.Outstanding();
            })) << "ping " << pings.Sent() << " was not answered";
        }
        clock_->Advance(dt);
        app->Frame();
    }
    // Frames on a standing clock until `done` holds.
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds within = kPeerWait) {
        return PollUntil(
            [&] {
                Frame(0);
                return done();
            },
            within);
    }
    void RunFor(double seconds, double dt = 0.02) {
        const double end = clock_->Now() + seconds - 1e-9;
        while (clock_->Now() < end) ASSERT_NO_FATAL_FAILURE(Frame(dt));
    }

    static bool InState(Vantrel::GameState::GameStateType t) {
        auto* s = Vantrel::GameState::GameStateManager::Instance().GetCurState();
        return s && s->GetStateType() == t;
    }
    static std::shared_ptr<Vantrel::GameEntity::Ientity> Entity(std::uint64_t id) {
        return Vantrel::GameEntity::EntityManager::Find(id);
    }
    static CGLCtrl_GameLogic& Ctrl() { return CGLCtrl_GameLogic::Instance(); }

    // Logged in, in the lobby, and through the quick battle on the script's map to the hero
    // choice.
    void LogInToHeroSelection() {
        using Vantrel::GameState::GameStateType;
        auto& login = Vantrel::Ctrl::LoginCtrl::Instance();
        login.Login("tester", "secret");
        ASSERT_TRUE(WaitFor([] { return Vantrel::GameData::SelectServerData::Instance().serverInfoDic.Count() == 1; }));
        login.GamePlay();
        ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Lobby); })) << "no lobby";
        QelVantrel::Instance->IsQuickBattle = true;
        Ctrl().QuickBattle(1001);
        ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Hero); })) << "no hero selection";
    }
    // From the login to the battle's first objects, with the local hero picked.
    void PlayToBattle() {
        ASSERT_NO_FATAL_FAILURE(LogInToHeroSelection());
        Ctrl().EmsgToss_AskSelectHero(10002);
        ASSERT_TRUE(WaitFor([] { return InState(Vantrel::GameState::GameStateType::GS_Play); })) << "no battle";
        ASSERT_TRUE(WaitFor([] { return Vantrel::GameEntity::EntityManager::AllEntitys.ContainsKey(kWolf); }));
    }

    LogCapture log;
    PingWatch pings;
    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> server;
    std::unique_ptr<vantrel_app::ClientApp> app;
};

}  // namespace testkit
