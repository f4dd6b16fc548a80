#pragma once
// A session from the lobby toward a battle against the scripted servers of IntoBattle.script:
// the battle-mode page, rooms, matching and hero selection, played through their widgets.
// Requests are checked as the gate logged them ("recv ID Class {fields}").
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "config/ConfigReader.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"

namespace e2e {

inline const std::string kPage = "PvpOrGuideBase(Clone)/";
inline const std::string kRoom = "UIRoom(Clone)/";
inline const std::string kRoomInvite = "InvitationList(Clone)/";
inline const std::string kTips = "InvitationTips(Clone)/";
inline const std::string kTeam = "TeamMatch(Clone)/";
inline const std::string kSearch = "MatchSearching(Clone)/";
inline const std::string kHero = "SelectHero(Clone)/";
inline const std::string kHeroData = "HeroData(Clone)/";

class IntoBattleSession : public ClientSession {
protected:
    // A failed test shows the end of what the servers saw.
    void TearDown() override {
        if (HasFailure() && server) {
            const std::vector<std::string> lines = server->LogLines();
            const std::size_t from = lines.size() > 25 ? lines.size() - 25 : 0;
            for (std::size_t i = from; i < lines.size(); ++i) std::cerr << "  server: " << lines[i] << "\n";
            const auto& seen = log.Lines();
            const std::size_t first = seen.size() > 25 ? seen.size() - 25 : 0;
            for (std::size_t i = first; i < seen.size(); ++i) std::cerr << "  client: " << seen[i].second << "\n";
        }
        ClientSession::TearDown();
    }
    void StartScriptedServer() {
        std::ifstream in(std::string(SourceDir()) + "/tests/e2e/IntoBattle.script");
        ASSERT_TRUE(in) << "no IntoBattle.script";
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_NO_FATAL_FAILURE(StartServer(text.str()));
    }
    // Booted and logged in, with the lobby's own requests through.
    void ToLobby() {
        ASSERT_NO_FATAL_FAILURE(StartScriptedServer());
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(LogInToLobby());
        ASSERT_TRUE(WaitFor([&] { return GateCount("recv 8287 GCToCS.RequestMatchTeamList") == 1; }));
    }
    // The lobby's battle tab: the lobby opens on it, else the player turns it on.
    void OpenBattlePage() {
        if (!Shown(kPage + "ModeSelect/Custom")) {
            ASSERT_NO_FATAL_FAILURE(Click(kLobby + "StartMenuManager/StartMenuBtn/Battle"));
        }
        ASSERT_TRUE(WaitFor([&] { return Shown(kPage + "ModeSelect/Custom"); })) << "no battle-mode page";
    }
    void Toggle(const std::string& path) {
        auto r = engine::ui::UiDriver::Toggle(path);
        ASSERT_TRUE(r.ok) << r.error;
        Frame();
    }
    void Choose(const std::string& path, const std::string& item) {
        auto r = engine::ui::UiDriver::Choose(path, item);
        ASSERT_TRUE(r.ok) << r.error;
        Frame();
    }
    void Inject(const std::string& action) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    }
    // Waits until the gate has received the request `count` times in all.
    bool Got(const std::string& request, int count = 1) {
        return WaitFor([&] { return GateCount("recv " + request) >= count; });
    }
    // Everything the client has sent so far has reached the gate: a request that the server
    // leaves unanswered goes out behind it and is waited for.
    void Flush() {
        const int before = GateCount("recv 8287 ");
        CGLCtrl_GameLogic::Instance().EmsgToss_RequestMatchTeamList();
        ASSERT_TRUE(WaitFor([&] { return GateCount("recv 8287 ") > before; })) << "the marker request did not arrive";
    }
    // The same for a request whose text holds every one of `parts` (time stamps vary).
    bool GotWith(const std::vector<std::string>& parts) {
        return WaitFor([&] {
            for (const std::string& line : server->LogLines()) {
                bool all = true;
                for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
                if (all) return true;
            }
            return false;
        });
    }
    bool SawMessage(int id) const {
        for (const std::string& line : Seen())
            if (line == "[message] " + MsgText(id)) return true;
        return false;
    }
    bool Clickable(const std::string& path) const {
        engine::Vector2 at;
        return engine::ui::UiDriver::ScreenPointOf(path, at).ok;
    }

private:
    static const char* SourceDir() {
        const char* src = std::getenv("VANTREL_SOURCE_DIR");
        return src ? src : ".";
    }
};

}  // namespace e2e
