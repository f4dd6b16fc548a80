// What an operator sees of the client program started by hand: a content table it cannot
// read is named at start and ends the run, a login server that cannot be reached is named in
// one line a second, and a client without a scripted player says what it waits for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientProgram.h"
#include "testkit/LoopbackTcpServer.h"
#include "testkit/TempDir.h"

namespace e2e {
namespace {

// Where no server listens: the client's account link is pointed there, so that nothing but
// what a test starts is ever contacted.
std::string Nowhere() { return "127.0.0.1:" + std::to_string(testkit::LoopbackTcpServer::UnusedPort()); }

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(ClientProgramTest, ATableTheGameNeedsIsNamedAtStartAndEndsTheRun) {
    testkit::TempDir work;
    const auto content = work.path() / "resources";
    std::filesystem::copy(SourceResources(), content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "Config" / "SkillCfg.xml");
    std::filesystem::remove(content / "Config" / "LoadingTips.xml");  // the game does without it
    const auto out = work.path() / "client.log";
    const ProgramRun run = RunClientProgram(
        {"--resources", content.string(), "--data-dir", (work.path() / "data").string(), "--account-server", Nowhere(),
         "--frames", "3000"},
        out,
        std::chrono::seconds(120));
    const std::string printed = ReadFile(out);
    EXPECT_EQ(run.exitCode, 1) << printed;
    EXPECT_EQ(Count(printed, "[error] table Config/SkillCfg is missing\n"), 1) << printed;
    EXPECT_EQ(Count(printed, "[warning] table Config/LoadingTips is missing; the game goes on without it\n"), 1) << printed;
    EXPECT_EQ(Count(printed, "[error] cannot start: 1 table the game needs is missing or unreadable in " +
                                 content.string() + "\n"),
              1)
        << printed;
}

TEST(ClientProgramTest, AnUnreachableLoginServerIsNamedOnceASecondWhileItIsRetried) {
    testkit::TempDir work;
    const int port = testkit::LoopbackTcpServer::UnusedPort();
    const auto script = work.Write("login.ui", R"(wait-shown UIGameLogin(Clone)/Server_Choose/Button 5000
type UIGameLogin(Clone)/Server_Choose/Loginer/AcountInput tester
type UIGameLogin(Clone)/Server_Choose/Loginer/PassInput secret
click UIGameLogin(Clone)/Server_Choose/Button
wait-state GS_Lobby 100000000
)");
    const auto out = work.path() / "client.log";
    // Stopped after its seconds, as an operator would stop it.
    constexpr int kSeconds = 6;
    const ProgramRun run = RunClientProgram(
        {"--resources", SourceResources(), "--data-dir", (work.path() / "data").string(), "--login-server",
         "127.0.0.1:" + std::to_string(port), "--account-server", "127.0.0.1:" + std::to_string(port), "--ui-script",
         script.string()},
        out, std::chrono::seconds(kSeconds));
    const std::string printed = ReadFile(out);
    ASSERT_TRUE(run.timedOut) << printed;
    const std::string named = "[error] cannot connect to the login server at 127.0.0.1:" + std::to_string(port) +
                              ": connection refused";
    const int lines = static_cast<int>(Lines(printed).size());
    const int loginLines = Count(printed, named);
    EXPECT_GE(loginLines, 2) << printed;
    EXPECT_LE(loginLines, kSeconds + 1) << printed;
    // At most 80 lines in 10 seconds, all told.
    EXPECT_LE(lines, 8 * kSeconds) << printed;
    // The retries went on at their own pace: many more attempts than lines.
    const std::size_t last = printed.rfind(named + " (");
    ASSERT_NE(last, std::string::npos) << printed;
    EXPECT_GT(std::stoi(printed.substr(last + named.size() + 2)), 5 * loginLines) << printed;
    EXPECT_EQ(printed.find("IClientSession Connect"), std::string::npos) << "debugging lines only with --verbose";
}

TEST(ClientProgramTest, WithoutAScriptTheClientSaysWhatItShowsAndWaitsFor) {
    testkit::TempDir work;
    const auto out = work.path() / "client.log";
    const ProgramRun run = RunClientProgram(
        {"--resources", SourceResources(), "--data-dir", (work.path() / "data").string(), "--account-server", Nowhere(),
         "--frames", "20"},
        out,
        std::chrono::seconds(120));
    const std::string printed = ReadFile(out);
    EXPECT_EQ(run.exitCode, 0) << printed;
    EXPECT_EQ(Count(printed, "[info] no --ui-script: the client shows the login screen and waits for a login"), 1)
        << printed;
    EXPECT_NE(printed.find("docs/ui-script.md"), std::string::npos) << printed;

    // The script's format is where the help says; a faulty script stops the client before the game starts.
    const ProgramRun help = RunClientProgram({"--help"}, out, std::chrono::seconds(60));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(ReadFile(out).find("docs/ui-script.md"), std::string::npos);
    const auto script = work.Write("bad.ui", "wait-state GS_Lobbby 2000\n");
    const ProgramRun bad = RunClientProgram(
        {"--resources", SourceResources(), "--data-dir", (work.path() / "data").string(), "--account-server", Nowhere(),
         "--ui-script", script.string()},
        out, std::chrono::seconds(60));
    const std::string said = ReadFile(out);
    EXPECT_EQ(bad.exitCode, 1) << said;
    EXPECT_NE(said.find("[error] ui script line 1: unknown game state 'GS_Lobbby'"), std::string::npos) << said;
    EXPECT_EQ(said.find("[state]"), std::string::npos) << said;
}

}  // namespace
}  // namespace e2e
