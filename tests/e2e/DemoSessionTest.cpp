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
#include "testkit/NodePeer.h"
#include "testkit/TempDir.h"
#include "tools/gameserver/ScriptedGameServer.h"

namespace e2e {
namespace {

TEST(DemoSessionTest, ThePlayersScriptPlaysTheWholeSessionToItsEnd) {
    Vantrel::Tools::GameServerScript script;
    std::string error;
    ASSERT_TRUE(Vantrel::Tools::GameServerScript::ParseFile(SourceResources() + "/demo/session.script", script, error))
        << error;
    Vantrel::Tools::ScriptedGameServer server(std::move(script));
    ASSERT_TRUE(server.Start(error)) << error;
    // The account server, as the demo runs it.
    testkit::SocketIoPeer account;
    ASSERT_TRUE(account.Start()) << account.Error();
    testkit::TempDir work;
    WriteAccountLinkSettings(work.path() / "data");
    const auto out = work.path() / "client.log";
    // The battle runs on the wall clock (the score screen alone stays 18 s): a generous limit.
    const ProgramRun run = RunClientProgram({"--resources", SourceResources(), "--data-dir", (work.path() / "data").string(),
                                             "--login-server", "127.0.0.1:" + std::to_string(server.Port("login")),
                                             "--account-server", "127.0.0.1:" + std::to_string(account.Port()),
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
    // A session that goes well says so: no error, no warning, nothing in another language;
    // the result once, not once a row of the score screen.
    for (const std::string& line : LinesAnOperatorWouldQuestion(printed)) ADD_FAILURE() << line;
    const std::vector<std::string> lines = Lines(printed);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[info] [hud] score result: victory"), 1) << printed;
    EXPECT_NE(printed.find("[info] account link: connected to the account server at 127.0.0.1:"), std::string::npos);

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
