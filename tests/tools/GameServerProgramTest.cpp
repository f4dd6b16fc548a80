// The scripted server's command line as a user gives it: help is asked for and given, and a
// mistake (a port for a listener the script does not open, a bad port, a second script, an
// unknown option) ends the program at once with the reason, before anything listens.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/ChildProgram.h"
#include "testkit/TempDir.h"

namespace {

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GameServerProgramTest, HelpIsGivenAndMistakesAreNamedBeforeAnythingListens) {
    testkit::TempDir dir;
    const std::string script = dir.Write("two.script", "listen login 0\nlisten gate 0\n").string();
    const struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* printed;
    } cases[] = {
        {{"--help"}, 0, "usage: vantrel-gameserver SCRIPT"},
        {{script, "gaet=0"}, 2, "the script has no listener 'gaet' (its listeners: login, gate)"},
        {{script, "gate=70000"}, 2, "'gate=70000' is not LISTENER=PORT"},
        {{script, script}, 2, "one script only"},
        {{script, "--verbose"}, 2, "unknown option --verbose"},
        {{}, 2, "no script given"},
    };
    for (const Case& c : cases) {
        const auto out = dir.path() / "out.txt";
        const testkit::ProgramRun run =
            testkit::RunProgram(VANTREL_GAMESERVER_PROGRAM, c.args, out, std::chrono::seconds(60));
        const std::string printed = Slurp(out);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.printed << "\n" << printed;
        EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
        EXPECT_EQ(printed.find("listening login"), std::string::npos) << printed;
    }
}

}  // namespace
