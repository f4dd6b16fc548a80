// Colour markup in log lines: ANSI on a terminal, taken out in pipes and files, kept as
// written for the capturing sinks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/LogMarkup.h"
#include "testkit/LogCapture.h"

namespace {

using engine::MarkupOutput;
using engine::RenderLogMarkup;

// Every change of style writes one whole sequence: 0 to reset, then all that is still in force.
// Closing a tag is then just the outer style written again: in the first row opening b gives
// 0;1;36 and closing it gives 0;36. A closing tag with nothing open, as in the stray row, is
// dropped and writes no sequence.
TEST(LogMarkup, TagsBecomeAnsiOrAreTakenOut) {
    struct Case {
        const char* text;
        const char* plain;
        // 1 is bold, 3 italic, and 31, 32 and 36 are red, green and cyan. A hex colour is split
        // into decimal channels, so FF8000 becomes 255;128;0.
        const char* ansi;
    } cases[] = {
        {"<color=cyan><b>[NETWORK] : </b>RECONNECTING</color>", "[NETWORK] : RECONNECTING",
         "\x1b[0;36m\x1b[0;1;36m[NETWORK] : \x1b[0;36mRECONNECTING\x1b[0m"},
        {"<color=orange>x</color>", "x", "\x1b[0;38;5;208mx\x1b[0m"},
        {"<color=#FF8000>x</color> y", "x y", "\x1b[0;38;2;255;128;0mx\x1b[0m y"},
        {"<COLOR=Red><i>x</i></COLOR>", "x", "\x1b[0;31m\x1b[0;3;31mx\x1b[0;31m\x1b[0m"},
        // An inner colour wins until it closes.
        {"<color=red>a<color=green>b</color>c</color>", "abc",
         "\x1b[0;31ma\x1b[0;32mb\x1b[0;31mc\x1b[0m"},
        // A colour we cannot show is still markup; size has no terminal form.
        {"<color=chartreuse>a</color><size=20>b</size>", "ab", "ab"},
        // A style left open is reset at the end of the line.
        {"<b>open", "open", "\x1b[0;1mopen\x1b[0m"},
        // Anything else between angle brackets is text.
        {"a < b and <Object name=\"x\"/> <color=>", "a < b and <Object name=\"x\"/> <color=>",
         "a < b and <Object name=\"x\"/> <color=>"},
        {"1 <b 2", "1 <b 2", "1 <b 2"},
        {"</b>stray", "stray", "stray"},
        {"no markup", "no markup", "no markup"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenderLogMarkup(c.text, MarkupOutput::Plain), c.plain) << c.text;
        EXPECT_EQ(RenderLogMarkup(c.text, MarkupOutput::Ansi), c.ansi) << c.text;
    }
}

// The same descriptor gets different answers as TERM and NO_COLOR change, so both must be looked
// at on each call and not remembered from the first.
TEST(LogMarkup, OnlyATerminalGetsColour) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    EXPECT_EQ(engine::MarkupOutputFor(pipeFds[1]), MarkupOutput::Plain);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);

    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // grantpt and unlockpt must succeed before the other end, named by ptsname, can be opened.
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) GTEST_SKIP() << "no pseudo-terminal here";
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ::unsetenv("NO_COLOR");
    ::setenv("TERM", "xterm", 1);
    EXPECT_EQ(engine::MarkupOutputFor(terminal), MarkupOutput::Ansi);
    ::setenv("TERM", "dumb", 1);
    EXPECT_EQ(engine::MarkupOutputFor(terminal), MarkupOutput::Plain);
    ::setenv("TERM", "xterm", 1);
    ::setenv("NO_COLOR", "1", 1);
    // TERM is back to xterm here, so NO_COLOR alone has to turn the colour off.
    EXPECT_EQ(engine::MarkupOutputFor(terminal), MarkupOutput::Plain);
    ::unsetenv("NO_COLOR");
    ::close(terminal);
    ::close(master);
}

TEST(LogMarkup, AFileGetsTheTextWhileCapturingSinksKeepTheTags) {
    // The process id keeps test runs side by side from sharing one file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vantrel-logmarkup-" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(path);
    testkit::LogCapture capture;
    ASSERT_TRUE(engine::Log::SetFile(path.string()));
    engine::Log::Info("<color=cyan><b>[NETWORK] : </b>RECONNECTING</color>");
    engine::Log::Warning("plain <text>");
    engine::Log::SetFile("");
    std::ifstream in(path);
    std::stringstream written;
    written << in.rdbuf();
    std::filesystem::remove(path);
    // The file adds the level and a newline to each message. The bracketed word in the second line
    // is no known tag, so it stays.
    EXPECT_EQ(written.str(), "[info] [NETWORK] : RECONNECTING\n[warning] plain <text>\n");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].second, "<color=cyan><b>[NETWORK] : </b>RECONNECTING</color>");
}

}  // namespace
