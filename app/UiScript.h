#pragma once
// A scripted player: a plain-text list of actions, one a line, run by the frame loop one
// action at a time through the UI driver.
//
//   # a comment; blank lines are skipped
//   type <path> <text>              select the input at <path> and type <text> (rest of line)
//   click <path>                    tap the widget at <path>
//   toggle <path>                   tap the toggle at <path>
//   wait <N>                        let N frames pass
//   wait-shown <path> [frames]      wait until <path> is shown (default 300 frames)
//   wait-hidden <path> [frames]     wait until <path> is no longer shown
//   wait-state <GS_Name> [frames]   wait until the game state is GS_Name (default 300 frames)
//   expect-text <path> <text>       the label or input at <path> shows exactly <text>
//   show [path]                     print what is shown under <path> (every window without)
//   request <what> [args]           send a request of a screen that has no widget for it yet,
//                                   through the client's own senders:
//                                     quick-battle <map>   a quick battle on the map
//                                     select-hero <id>     the hero choice
//                                     move <x> <z>         the hero runs that way (a joystick drag)
//                                     stop                 the hero stops (the joystick released)
//   quit                            end the session (exit code 0)
//
// Each action that touches the UI, and each `show`, is written to the log as it runs:
// "[player] click <path>", "[player] request move 1 0", "[player] type "tester" into <path>" (a password input's text
// is written as stars), "[screen] <path>: <what it shows>".
//
// Paths are those of engine/ui/UiDriver.h ("UIGameLogin(Clone)/Server_Choose/Button").
// A failing action (missing path, hidden widget, wrong text, a wait that times out, an
// unknown action) stops the script with an error naming the line number and the line;
// the client then exits with a non-zero code. A script that runs out of lines without
// `quit` also ends the session.
#include <optional>
#include <string>
#include <vector>

namespace vantrel_app {

class UiScript {
public:
    struct Line {
        int number = 0;
        std::string text;
    };

    // Parses the script text; an unknown action is reported with its line and no script.
    static std::optional<UiScript> Parse(const std::string& text, std::string& error);

    // Runs one frame's worth of the script. False once it has finished (see Failed/Error).
    bool Step();
    bool Finished() const { return finished_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    static constexpr int kDefaultTimeout = 300;

private:
    bool Fail(const std::string& why);
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    int waited_ = 0;      // frames spent on the current line
    bool finished_ = false;
    std::string error_;
};

}  // namespace vantrel_app
