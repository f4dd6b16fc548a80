#pragma once
// The player (or a spectator) in a quick battle on map 1001 against a scripted server given
// by the test, with the HUD read back from its widgets and the requests from the gate's log.
#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "app/UiScript.h"
#include "battle/EntityManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"

#include "ScriptedLogin.h"

namespace e2e {

// Login, a quick battle with seats 1 (Ranger) and 2 (Mira) and, for a spectator script, the
// account in seat 7; the rest of the battle's rules come from each test.
inline const std::string kHudLogin = kScriptedLogin + R"(
on gate AskEnterBattle
  send CurBattleChange { ssid: 1 battleid: 9001 mapid: 1001 }
  send BattleStateChange { state: 0 statetimeleft: 30 }
on gate SelectHero
  send GSToGC.HeroInfo { heroposinfo { pos: 1 heroid: ${msg.heroid} } }
  send GSToGC.HeroInfo { heroposinfo { pos: 2 heroid: 10003 } }
  send BattleStateChange { state: 2 statetimeleft: 0 }
)";

// The player's quick battle: the room with Ranger (the account, seat 1) and Mira (seat 2),
// and once loaded their heroes 5001 (camp A, by its shop) and 5003 (camp B, far off); a
// test's rules may add to the LoadComplete answer with more "send" lines.
inline const std::string kHudPlayerBattle = R"(
on gate AskQuickBattle
  send RoomBaseInfo { roomid: 1 mapid: 1001 }
  send BattleSeatPosInfo {
    posinfo { pos: 1 guid: 1001 nickname: "Ranger" ifmaster: true ifready: true headid: 1 gold: 5000 }
    posinfo { pos: 2 guid: 1003 nickname: "Mira" ifready: true headid: 3 gold: 3000 }
  }
  send BattleBaseInfo { battleid: 9001 mapid: 1001 ifReconnect: false }
on gate LoadComplete
  send BattleStateChange { state: 3 statetimeleft: 0 }
  send BattleSpanTime { spanTime: ${now} }
  send GOAppear {
    info { masterguid: 1001 objguid: 5001 camp: 1 pos { x: 2000 z: 2000 } dir { angle: 0 } hp: 600 mp: 300 obj_type: ObjType_Hero obj_type_id: 10002 }
    info { masterguid: 1003 objguid: 5003 camp: 2 pos { x: 8000 z: 8000 } dir { angle: 31416 } hp: 800 mp: 250 obj_type: ObjType_Hero obj_type_id: 10003 }
  }
)";

class HudBattleSession : public ClientSession {
protected:
    void TearDown() override {
        if (HasFailure() && server) {
            const std::vector<std::string> lines = server->LogLines();
            const std::size_t from = lines.size() > 20 ? lines.size() - 20 : 0;
            for (std::size_t i = from; i < lines.size(); ++i) std::cerr << "  server: " << lines[i] << "\n";
            const auto& seen = log.Lines();
            const std::size_t first = seen.size() > 30 ? seen.size() - 30 : 0;
            for (std::size_t i = first; i < seen.size(); ++i) std::cerr << "  client: " << seen[i].second << "\n";
        }
        ClientSession::TearDown();
    }

    // Logged in, through the quick battle's room and hero choice, into the battle.
    void EnterBattle(const std::string& rules, bool pickHero = true) {
        ASSERT_NO_FATAL_FAILURE(StartServer(kHudLogin + rules));
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(LogInToLobby());
        ASSERT_NO_FATAL_FAILURE(IntoHeroSelection(1001));
        // A spectator picks no hero: the script's "start" moves the battle on.
        if (pickHero) {
            ASSERT_NO_FATAL_FAILURE(PickHero(10002));
        } else {
            Gm("start");
            ASSERT_TRUE(WaitFor([&] { return InState(Vantrel::GameState::GameStateType::GS_Play); })) << "no battle";
        }
        ASSERT_TRUE(WaitFor([] { return Vantrel::GameEntity::EntityManager::Find(5003) != nullptr; })) << "no heroes";
        ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    }

    void Gm(const std::string& cmd) { CGLCtrl_GameLogic::Instance().EmsgToss_eMsgToGSToCSFromGC_GMCmd(cmd); }
    // Sends a GM command and waits until `arrived` holds.
    void GmUntil(const std::string& cmd, const std::function<bool()>& arrived) {
        Gm(cmd);
        ASSERT_TRUE(WaitFor(arrived)) << "after GM " << cmd;
    }
    // Everything the client has sent so far has reached the gate.
    void Flush() {
        const int before = GateCount("recv 8287 ");
        CGLCtrl_GameLogic::Instance().EmsgToss_RequestMatchTeamList();
        ASSERT_TRUE(WaitFor([&] { return GateCount("recv 8287 ") > before; })) << "the marker request did not arrive";
    }
    // Plays UI-script lines (taps and drags as the platform's input) in frames of `dt`,
    // calling `each` after every frame.
    void Play(const std::string& text, const std::function<void()>& each = {}, double dt = 0.02) {
        std::string error;
        auto script = vantrel_app::UiScript::Parse(text, error);
        ASSERT_TRUE(script.has_value()) << error;
        for (int frames = 0; !script->Finished(); ++frames) {
            ASSERT_LT(frames, 1000) << "the script does not end";
            ASSERT_NO_FATAL_FAILURE(RunFor(dt, dt));
            script->Step();
            if (each) each();
        }
        ASSERT_FALSE(script->Failed()) << script->Error();
        // The input of the script's last step is taken by the next frame.
        ASSERT_NO_FATAL_FAILURE(RunFor(dt, dt));
    }

    // The requests of one kind the gate received, decoded again from its log.
    template <typename M>
    std::vector<M> Received(const std::string& name) const {
        std::vector<M> out;
        const std::string key = "recv " + std::to_string(M().msgnum()) + " " + name + " {";
        for (const std::string& line : server->LogLines()) {
            const auto at = line.find(key);
            if (at == std::string::npos) continue;
            std::string body = line.substr(at + key.size());
            if (!body.empty() && body.back() == '}') body.pop_back();
            M m;
            EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(body, &m)) << line;
            out.push_back(m);
        }
        return out;
    }
    bool SawMessage(int id) const {
        const MsgConfigInfo* row = ConfigReader::GetMsgInfo(id);
        if (!row) return false;
        for (const std::string& line : Seen())
            if (line == "[message] " + row->content) return true;
        return false;
    }
    bool Clickable(const std::string& path) const {
        engine::Vector2 at;
        return engine::ui::UiDriver::ScreenPointOf(path, at).ok;
    }
    void Toggle(const std::string& path) {
        auto r = engine::ui::UiDriver::Toggle(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        Frame();
    }
    static std::string SpriteName(const std::string& path) {
        engine::GameObject* go = engine::ui::UiDriver::Find(path);
        auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    static float Fill(const std::string& path) {
        engine::GameObject* go = engine::ui::UiDriver::Find(path);
        auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
        return s ? s->fillAmount() : -1;
    }
};

}  // namespace e2e
