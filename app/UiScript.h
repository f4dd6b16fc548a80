#pragma once
// A scripted player: a plain-text list of actions, one a line, run by the frame loop one
// action at a time through the UI driver.
//
//   # a comment; blank lines are skipped
//   type <path> <text>              select the input at <path> and type <text> (rest of line)
//   click <path>                    tap the widget at <path>
//   toggle <path>                   tap the toggle at <path>
//   drag <from> <dx,dy> [frames]    put a finger down at <from> (a widget path, or a screen
//                                   point "x,y"), move it by dx,dy pixels in even steps over
//                                   [frames] frames (default 10) and lift it on the next frame
//   tap <at>                        put a finger down at <at> and lift it on the next frame:
//                                   a screen point "x,y", or a scene object (a name or path)
//                                   where the battle camera shows it (its collider's centre)
//   wait <N>                        let N frames pass
//   wait-shown <path> [frames]      wait until <path> is shown (default 300 frames)
//   wait-hidden <path> [frames]     wait until <path> is no longer shown
//   wait-state <GS_Name> [frames]   wait until the game state is GS_Name (default 300 frames)
//   expect-text <path> <text>       the label or input at <path> shows exactly <text>
//   show [path]                     print what is shown under <path> (every window without)
//   quit                            end the session (exit code 0)
//
// Each action that touches the UI, and each `show`, is written to the log as it runs:
// "[player] click <path>", "[player] type "tester" into <path>" (a password input's text is
// written as stars), "[screen] <path>: <what it shows>".
//
// Paths are those of engine/ui/UiDriver.h ("UIGameLogin(Clone)/Server_Choose/Button").
// Screen points are pixels from the bottom-left corner. `drag` and `tap` go in as the
// platform's own input (the mouse on a desktop, a touch on a phone), so the UI camera sees
// them first and what no widget takes reaches the battle's tap recogniser; "[player] drag
// <from> by <dx,dy>" and "[player] tap <at>" are logged.
// A failing action (missing path, hidden widget, wrong text, a wait that times out, an
// unknown action) stops the script with an error naming the line number and the line;
// the client then exits with a non-zero code. A script that runs out of lines without
// `quit` also ends the session.
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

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
    // The finger of `drag` and `tap`: down, moved, up.
    static void Finger(int phase, engine::Vector2 at, engine::Vector2 delta);
    bool Drag(const std::string& from, const std::string& rest);
    bool Tap(const std::string& at);
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    int waited_ = 0;      // frames spent on the current line
    engine::Vector2 from_;  // where the finger of the current drag or tap went down
    bool finished_ = false;
    std::string error_;
};

}  // namespace vantrel_app
