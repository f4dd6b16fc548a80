#pragma once
// A scripted player: a plain-text list of actions, one a line, run by the frame loop one
// action at a time through the UI driver. docs/ui-script.md describes the format: every
// action, its arguments, quoting and examples.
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
// An argument with blanks is written in double quotes ("HUD(Clone)/Avatar/bar red"); inside
// them \" is a quote and \\ a backslash. The text of `type` and `expect-text` is the rest of
// the line, or one quoted argument (for leading or trailing blanks, or an empty text).
//
// The whole script is checked when it is read: an unknown action, a missing or extra
// argument, a number that is not one, an unknown game state or an open quote is reported
// with its line number and the line, and there is no script.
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
// A failing action (missing path, hidden widget, wrong text, a wait that times out) stops
// the script with an error naming the line number and the line; the client then exits
// with a non-zero code. A wait's time-out names what it waited for and what it found
// instead; a wait on a path with a name that no layout file holds fails at once ("no such
// object"). A script that runs out of lines without `quit` also ends the session.
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace vantrel_app {

class UiScript {
public:
    struct Line {
        int number = 0;
        std::string text;               // as written, without surrounding blanks
        std::string action;
        std::vector<std::string> args;  // quotes taken off; `type` and `expect-text`: path, text
    };

    // Parses and checks the script text; the first fault is reported with its line and no
    // script.
    static std::optional<UiScript> Parse(const std::string& text, std::string& error);

    // Runs one frame's worth of the script. False once it has finished (see Failed/Error).
    bool Step();
    bool Finished() const { return finished_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    static constexpr int kDefaultTimeout = 300;
    static constexpr int kDefaultDragFrames = 10;

private:
    bool Fail(const std::string& why);
    // A wait for `path` to be shown (or hidden) that has not ended yet: false when its time
    // is up (the script failed).
    bool KeepWaitingFor(const std::string& path, bool shown, int limit);
    // The finger of `drag` and `tap`: down, moved, up.
    static void Finger(int phase, engine::Vector2 at, engine::Vector2 delta);
    bool Drag(const Line& line);
    bool Tap(const std::string& at);
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    int waited_ = 0;      // frames spent on the current line
    engine::Vector2 from_;  // where the finger of the current drag or tap went down
    bool finished_ = false;
    std::string error_;
};

}  // namespace vantrel_app
