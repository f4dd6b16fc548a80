#pragma once
// The client booted as the executable boots it, on a stepped clock, in a battle against the
// scripted game server's battle script on 127.0.0.1: what the player sees of the battle HUD
// is read back from the widgets, and the player's taps go through the UI driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "app/UiScript.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/GameState/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "game/QelVantrel.h"
#include "hud/HudReport.h"
#include "battle/BattleingData.h"
#include "net/CGLCtrl_GameLogic.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/LoopbackTcpServer.h"
#include "testkit/PeerWait.h"
#include "testkit/PingWatch.h"
#include "tools/gameserver/ScriptedGameServer.h"
#include "ui/GameUserModel.h"
#include "shell/LoginCtrl.h"
#include "ui/SelectServerData.h"

namespace hudtest {

using engine::ui::UiDriver;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::PlayerManager;
using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;

constexpr std::uint64_t kLocalHero = 5001, kAllyHero = 5002, kEnemyHero = 5003;
constexpr std::uint64_t kSoldierA = 6001, kSoldierB = 6002, kWolf = 7001;

class BattleHudFixture : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ConfigReader::ClearAllTablesForTesting();
        LeaveTheSession();
        Vantrel::Tools::GameServerScript script;
        std::string error;
        ASSERT_TRUE(Vantrel::Tools::GameServerScript::ParseFile(ProjectResources() + "/demo/battle.script", script, error))
            << error;
        server = std::make_unique<Vantrel::Tools::ScriptedGameServer>(std::move(script));
        ASSERT_TRUE(server->Start(error)) << error;
        vantrel_app::Options o;
        o.resources = ProjectResources();
        o.dataDir = data_.str();
        o.loginHost = "127.0.0.1";
        o.loginPort = server->Port("login");
        app = std::make_unique<vantrel_app::ClientApp>(o);
        ASSERT_TRUE(app->Boot());
        // What the HUD reports, as the executable prints it.
        Vantrel::Hud::onShown = [this](std::string_view what, std::string_view value) {
            reports.push_back(std::string(what) + ": " + std::string(value));
        };
        ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Login); })) << "no login";
    }
    void TearDown() override {
        Vantrel::Hud::onShown = nullptr;
        LeaveTheSession();
        if (app) app->Shutdown();
        if (server) server->Stop();
        EngineFixture::TearDown();
        ConfigReader::ClearAllTablesForTesting();
    }

    static std::string ProjectResources() {
        const char* src = std::getenv("VANTREL_SOURCE_DIR");
        return src ? std::string(src) + "/resources" : std::string("resources");
    }
    static void LeaveTheSession() {
        auto& states = GameStateManager::Instance();
        if (auto* s = states.GetCurState()) s->Exit();
        states.currentState = nullptr;
        GameDefine::GameMethod::LogOutToLogin();
        EntityManager::AllEntitys.Clear();
        Vantrel::Effect::EffectManager::m_EffectMap.Clear();
        Vantrel::Skill::BuffManager::Instance().buffDict.Clear();
        BattleingData::Instance().ClearAllBattleData();
        auto& user = Vantrel::Model::GameUserModel::Instance();
        user.GameUserGUID = 0;
        user.GameBattleID = 0;
        user.GameMapID = 0;
        user.IsReconnect = false;
        Vantrel::GameData::SelectServerData::Instance().Clean();
    }

    // One frame of `dt` seconds. Time goes on only once the client's pings are answered
    // (on a standing clock), as a live server answers well within the silence that ends a
    // connection.
    void Frame(double dt = 0) {
        if (dt > 0 && pings.Outstanding()) {
            ASSERT_TRUE(testkit::PollUntil([&] {
                app->Frame();
                return !pings.Outstanding();
            })) << "ping " << pings.Sent() << " was not answered";
        }
        clock_->Advance(dt);
        app->Frame();
    }
    // Frames on a standing clock until `done` holds.
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds within = testkit::kPeerWait) {
        return testkit::PollUntil(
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
    // Sends a notice from the gate and waits until `arrived` holds.
    void Notice(const std::string& action, const std::function<bool()>& arrived) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
        ASSERT_TRUE(WaitFor(arrived)) << action;
    }
    // Taps a widget and waits for the request it makes to reach the server.
    void TapAndExpect(const std::string& path, const std::string& request) {
        const int before = server->LogCount(request);
        auto r = UiDriver::Click(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        ASSERT_TRUE(WaitFor([&] { return server->LogCount(request) > before; })) << request;
    }
    // Two taps in one frame, then two over two frames (wherever the first has left the
    // screen): the request goes out once, and nothing follows it.
    void DoubleTapAndExpect(const std::string& path, const std::string& request) {
        const int before = server->LogCount(request);
        auto r = UiDriver::Click(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        (void)UiDriver::Click(path);
        Frame();
        (void)UiDriver::Click(path);
        ASSERT_TRUE(WaitFor([&] { return server->LogCount(request) > before; })) << request;
        const int pings = server->LogCount("GCToSS.AskPingSS");
        Ctrl().EmsgToss_AskPing();
        ASSERT_TRUE(WaitFor([&] { return server->LogCount("GCToSS.AskPingSS") > pings; }));
        EXPECT_EQ(server->LogCount(request), before + 1) << request;
    }
    // The player's finger on a unit's model, through the platform's input as a script taps.
    void TapUnit(std::uint64_t id) {
        auto unit = Entity(id);
        ASSERT_TRUE(unit && unit->realObject) << "no model of " << id;
        std::string error;
        auto script = vantrel_app::UiScript::Parse("tap " + UiDriver::PathOf(unit->realObject.get()) + "\n", error);
        ASSERT_TRUE(script.has_value()) << error;
        for (int frames = 0; !script->Finished(); ++frames) {
            ASSERT_LT(frames, 100) << "the tap does not end";
            ASSERT_NO_FATAL_FAILURE(Frame(0.02));
            script->Step();
        }
        ASSERT_FALSE(script->Failed()) << script->Error();
        ASSERT_NO_FATAL_FAILURE(Frame(0.02));  // the lift is taken by the next frame
    }
    // The last request line of that kind the server received ("GCToSS.UseSkill {skillid: 1}").
    std::string LastRequest(const std::string& request) const {
        std::string last;
        for (const std::string& line : server->LogLines())
            if (line.find(" recv ") != std::string::npos && line.find(request) != std::string::npos) last = line;
        const auto at = last.find(request);
        return at == std::string::npos ? std::string() : last.substr(at);
    }
    bool Reported(const std::string& line) const {
        for (const std::string& r : reports)
            if (r == line) return true;
        return false;
    }

    static bool InState(GameStateType t) {
        auto* s = GameStateManager::Instance().GetCurState();
        return s && s->GetStateType() == t;
    }
    static std::shared_ptr<Vantrel::GameEntity::Ientity> Entity(std::uint64_t id) { return EntityManager::Find(id); }
    static CGLCtrl_GameLogic& Ctrl() { return CGLCtrl_GameLogic::Instance(); }
    static bool Shown(const std::string& path) { return UiDriver::IsShown(path); }
    static std::string Text(const std::string& path) { return UiDriver::TextOf(path).value_or("<none>"); }
    static engine::ui::Sprite* SpriteAt(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        return go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
    }
    static std::string SpriteName(const std::string& path) {
        engine::ui::Sprite* s = SpriteAt(path);
        return s ? s->spriteName() : "<none>";
    }
    static float Fill(const std::string& path) {
        engine::ui::Sprite* s = SpriteAt(path);
        return s ? s->fillAmount() : -1;
    }

    // From the login to the battle's first objects, with the HUD up.
    void PlayToBattle() {
        auto& login = Vantrel::Ctrl::LoginCtrl::Instance();
        login.Login("tester", "secret");
        ASSERT_TRUE(WaitFor([] { return Vantrel::GameData::SelectServerData::Instance().serverInfoDic.Count() == 1; }));
        login.GamePlay();
        ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Lobby); })) << "no lobby";
        QelVantrel::Instance->IsQuickBattle = true;
        Ctrl().QuickBattle(1001);
        ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Hero); })) << "no hero selection";
        Ctrl().EmsgToss_AskSelectHero(10002);
        ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Play); })) << "no battle";
        ASSERT_TRUE(WaitFor([] { return EntityManager::AllEntitys.ContainsKey(kWolf); }));
        ASSERT_TRUE(WaitFor([] { return Entity(kLocalHero) && Entity(kLocalHero)->HpMax == 600 && Entity(kLocalHero)->MpMax == 300; }));
        ASSERT_NO_FATAL_FAILURE(RunFor(0.1));
    }

    testkit::LogCapture log;
    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> server;
    std::unique_ptr<vantrel_app::ClientApp> app;
    std::vector<std::string> reports;
    testkit::PingWatch pings;
};

// Paths of the HUD's windows.
inline const std::string kMain = "UIMainWindow(Clone)/";
inline const std::string kAvatar = "UIMainWindow(Clone)/UI_AvatarInfos/Adjust/Avatar/";
inline const std::string kRecord = "UIMainWindow(Clone)/GameRecord/Panel/";
inline const std::string kSkills = "SkillWindow(Clone)/Adjust/";

}  // namespace hudtest
