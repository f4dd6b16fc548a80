// The demo's whole session as scripts/run plays it: the client program with the player's
// script resources/demo/session.ui against the scripted server of session.script. It must
// play to its end, through the lobby's own clicks, hero selection, the joystick and the
// skill bar, and the requests of each step must reach the gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ClientProgram.h"
#include "testkit/TempDir.h"
#include "tools/gameserver/ScriptedGameServer.h"

namespace e2e {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        out.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return out;
}

TEST(DemoSessionTest, ThePlayersScriptPlaysTheWholeSessionToItsEnd) {
    Vantrel::Tools::GameServerScript script;
    std::string error;
    ASSERT_TRUE(Vantrel::Tools::GameServerScript::ParseFile(SourceResources() + "/demo/session.script", script, error))
        << error;
    Vantrel::Tools::ScriptedGameServer server(std::move(script));
    ASSERT_TRUE(server.Start(error)) << error;
    testkit::TempDir work;
    const auto out = work.path() / "client.log";
    // The battle runs on the wall clock (the score screen alone stays 18 s): a generous limit.
    const ProgramRun run = RunClientProgram({"--resources", SourceResources(), "--data-dir", (work.path() / "data").string(),
                                             "--login-server", "127.0.0.1:" + std::to_string(server.Port("login")),
                                             "--ui-script", SourceResources() + "/demo/session.ui"},
                                            out, std::chrono::seconds(180));
    const std::string printed = ReadFile(out);
    server.Stop();
    ASSERT_FALSE(run.timedOut) << "the session did not end:\n" << printed;
    ASSERT_EQ(run.exitCode, 0) << printed;

    // The states the player went through, in order.
    std::vector<std::string> states;
    for (const std::string& line : Lines(printed))
        if (const auto at = line.find("[state] "); at != std::string::npos) states.push_back(line.substr(at + 8));
    states.erase(std::remove(states.begin(), states.end(), "GS_Loading"), states.end());
    EXPECT_EQ(states, (std::vector<std::string>{"GS_Login", "GS_Lobby", "GS_Hero", "GS_Play", "GS_Over", "GS_Lobby"}))
        << printed;
    // What the player saw of the battle (the countdowns run on the wall clock: a loaded
    // machine may skip a second of them).
    for (const char* seen : {"[hud] battle starts in: ", "[hud] critical hit: 300!", "[hud] kills: 1", "[hud] deaths: 1",
                             "[hud] revival in: ", "[window] EMT_DeathWindow closed", "[score] Ranger: level 2, 1/1/0, CP 300"})
        EXPECT_NE(printed.find(seen), std::string::npos) << seen << "\n" << printed;
    // No error but the account link's: no account server runs here.
    for (const std::string& line : Lines(printed))
        if (line.rfind("[error]", 0) == 0) {
            EXPECT_NE(line.find("[ERROR] : CONNECTION ERROR"), std::string::npos) << line;
        }

    // Every step reached the gate as the player's clicks, drags and taps made it.
    for (const char* request :
         {"recv 8197 GCToCS.UserAskGetCLReward", "recv 8290 GCToCS.AskOneTaskRewards {task_guid: 501}",
          "recv 8280 GCToCS.AskCreateMatchTeam {matchtype: 2 mapid: 1001}", "recv 8284 GCToCS.AskStartMatch",
          "recv 16505 GCToSS.TrySeleceHero {heroid: 10002}", "recv 16506 GCToSS.SelectHero {heroid: 10002}",
          "recv 16387 GCToSS.MoveDir {dir { x: 1 }}", "recv 16388 GCToSS.StopMove", "recv 16395 GCToSS.UseSkill",
          "recv 8268 GCToCS.AskReEnterRoom"})
        EXPECT_TRUE(server.LogContains(request)) << request;
}

}  // namespace
}  // namespace e2e
