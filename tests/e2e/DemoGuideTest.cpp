// The first-login demo as tools/demo plays it: the client program with the player's script
// resources/demo/guide.ui against guide.script. The first-time guide's first module must run
// to its end through the player's clicks on raised buttons and the joystick, and every row's
// report must reach the scene server.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ClientProgram.h"
#include "testkit/NodePeer.h"
#include "testkit/TempDir.h"
#include "tools/gameserver/ScriptedGameServer.h"

namespace e2e {
namespace {

TEST(DemoGuideTest, ANewPlayersFirstModuleRunsThroughTheLobbyAndTheTutorialBattle) {
    Vantrel::Tools::GameServerScript script;
    std::string error;
    ASSERT_TRUE(Vantrel::Tools::GameServerScript::ParseFile(SourceResources() + "/demo/guide.script", script, error))
        << error;
    Vantrel::Tools::ScriptedGameServer server(std::move(script));
    ASSERT_TRUE(server.Start(error)) << error;
    testkit::SocketIoPeer account;
    ASSERT_TRUE(account.Start()) << account.Error();
    testkit::TempDir work;
    WriteAccountLinkSettings(work.path() / "data");
    const auto out = work.path() / "client.log";
    // The camera flight and the waits of the battle run on the wall clock: a generous limit.
    const ProgramRun run = RunClientProgram({"--resources", SourceResources(), "--data-dir", (work.path() / "data").string(),
                                             "--login-server", "127.0.0.1:" + std::to_string(server.Port("login")),
                                             "--account-server", "127.0.0.1:" + std::to_string(account.Port()),
                                             "--ui-script", SourceResources() + "/demo/guide.ui"},
                                            out, std::chrono::seconds(180));
    const std::string printed = ReadFile(out);
    server.Stop();
    ASSERT_FALSE(run.timedOut) << "the session did not end:\n" << printed;
    ASSERT_EQ(run.exitCode, 0) << printed;

    // The guide finds every object its rows show and animate (the tutorial map's overlay), and
    // the run says nothing an operator would question.
    for (const std::string& line : LinesAnOperatorWouldQuestion(printed)) ADD_FAILURE() << line;
    // Every row of the module, in order, and its end; the rows tell their steps.
    EXPECT_NE(printed.find("[guide] module 1001 row 90004: camera flight"), std::string::npos);
    EXPECT_NE(printed.find("[guide] module 1001 row 90012: wait, reward"), std::string::npos);
    std::size_t at = 0;
    for (const char* row : {"row 1", "row 2", "row 3", "row 90004", "row 90005", "row 90006", "row 90007", "row 90008",
                            "row 90009", "row 90010", "row 90011", "row 90012", "done"}) {
        at = printed.find(std::string("[guide] module 1001 ") + row, at);
        ASSERT_NE(at, std::string::npos) << row << "\n" << printed;
    }
    for (const char* request :
         {"recv 8240 GCToCS.AskCSCreateGuideBattle {mapid: 1000}", "recv 16387 GCToSS.MoveDir",
          "recv 16540 GCToSS.AskSSGuideStepComp {info { stepid: 90005 }}",
          "recv 16540 GCToSS.AskSSGuideStepComp {info { dtype: ebornsolder stepid: 90007 }}",
          "recv 16540 GCToSS.AskSSGuideStepComp {info { dtype: ebornhero stepid: 1 }}",
          "recv 16540 GCToSS.AskSSGuideStepComp {info { stepid: 90012 }}", "recv 8242 GCToCS.GuideCSStepComp {guidepart: 1001}"})
        EXPECT_TRUE(server.LogContains(request)) << request;
}

}  // namespace
}  // namespace e2e
