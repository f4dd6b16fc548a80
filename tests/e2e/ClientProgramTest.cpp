// What an operator sees of the client program started by hand: a content table it cannot
// read is named at start and ends the run, a login server that cannot be reached is named in
// one line a second, and a client without a scripted player says what it waits for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ClientProgram.h"
#include "testkit/ChildProgram.h"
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
    using Clock = std::chrono::steady_clock;
    testkit::TempDir work;
    // Held for the whole run: no other test's listener can take the port meanwhile.
    const testkit::RefusingPort refusing;
    const int port = refusing.Port();
    const auto script = work.Write("login.ui", R"(wait-shown UIGameLogin(Clone)/Server_Choose/Button 5000
type UIGameLogin(Clone)/Server_Choose/Loginer/AcountInput tester
type UIGameLogin(Clone)/Server_Choose/Loginer/PassInput secret
click UIGameLogin(Clone)/Server_Choose/Button
wait-state GS_Lobby 100000000
)");
    const auto out = work.path() / "client.log";
    const std::string named = "[error] cannot connect to the login server at 127.0.0.1:" + std::to_string(port) +
                              ": connection refused";
    // The output is watched from the first refusal on, for some seconds and some lines, however
    // long the start took. `quiet` is the last look that found no refusal yet, so every line of
    // `watched` was written within `span`: one a second makes at most span + 1 of them.
    constexpr auto kWatch = std::chrono::seconds(3);
    constexpr int kAtLeast = 3;
    Clock::time_point quiet = Clock::now();
    testkit::RunningProgram client(VANTREL_CLIENT_PROGRAM,
                                   {"--resources", SourceResources(), "--data-dir", (work.path() / "data").string(),
                                    "--login-server", "127.0.0.1:" + std::to_string(port), "--account-server",
                                    "127.0.0.1:" + std::to_string(port), "--ui-script", script.string()},
                                   out);
    ASSERT_TRUE(client.Started());
    Clock::time_point firstSeen{};
    std::string watched;
    std::chrono::duration<double> span{};
    const bool watchedEnough = testkit::PollUntil([&] {
        const Clock::time_point before = Clock::now();
        watched = ReadFile(out);
        watched.resize(watched.rfind('\n') + 1);  // whole lines only (none: npos + 1 is 0)
        span = Clock::now() - quiet;
        const int n = Count(watched, named);
        if (n == 0) quiet = before;
        if (n > 0 && firstSeen == Clock::time_point{}) firstSeen = before;
        if (!client.Running()) return true;
        if (n >= kAtLeast && before - firstSeen >= kWatch) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
    });
    // Stopped, as an operator would stop it.
    const ProgramRun run = client.Stop();
    const std::string printed = ReadFile(out);
    ASSERT_TRUE(watchedEnough) << printed;
    ASSERT_TRUE(run.timedOut) << "the client ended by itself\n" << printed;

    const int loginLines = Count(watched, named);
    EXPECT_LE(loginLines, static_cast<int>(span.count()) + 1) << span.count() << " s\n" << watched;
    // At most 8 lines a second, all told, while the server refuses.
    const std::string retrying = watched.substr(watched.find(named));
    EXPECT_LE(static_cast<int>(Lines(retrying).size()), 8 * (static_cast<int>(span.count()) + 1)) << watched;
    // The retries went on at their own pace, many more attempts than lines: the first line
    // names the first attempt, each later one the attempts so far.
    std::vector<int> attempts;
    for (const std::string& line : Lines(watched)) {
        if (line.rfind(named, 0) != 0) continue;
        const std::string rest = line.substr(named.size());
        attempts.push_back(rest.rfind(" (", 0) == 0 ? std::stoi(rest.substr(2)) : 1);
    }
    ASSERT_GE(attempts.size(), 2u) << watched;
    EXPECT_EQ(attempts.front(), 1) << watched;
    for (std::size_t i = 1; i < attempts.size(); ++i) EXPECT_GT(attempts[i], attempts[i - 1]) << watched;
    EXPECT_GT(attempts.back() - attempts.front(), 5 * static_cast<int>(attempts.size() - 1)) << watched;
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
