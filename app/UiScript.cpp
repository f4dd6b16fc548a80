/*
 * Parses a script of player actions and plays it against the running game, one action at a time.
 * Parse checks the whole text before anything runs, so Step can use the arguments without testing
 * them again. Each Step call works on lines_[next_]; an action that needs several frames counts
 * them in waited_ and stays current until it is done. Drag and Tap keep their start point in from_
 * and send input through Finger. Any failure goes through Fail, which stores the message and
 * finishes the script.
 */
#include "app/UiScript.h"

#include <cstdio>
#include <sstream>

#include "app/LayoutNames.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Describe.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"

namespace vantrel_app {

namespace {
using Vantrel::GameState::GameStateType;

// --- reading a line

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the words of a line: blanks separate them; a word that starts with a double quote
// runs to the closing one, with \" and \\ inside.
class Words {
public:
    // Holds only a view, so the text given here must outlive the reader.
    explicit Words(std::string_view s) : s_(s) {}

    bool AtEnd() {
        SkipBlanks();
        return at_ >= s_.size();
    }
    // The next word, or none at the end of the line or on an open quote (see `error`).
    std::optional<std::string> Next() {
        SkipBlanks();
        // Gives none without setting `error`; the caller tells a plain end of line from an open
        // quote by AtEnd or by `error`.
        if (at_ >= s_.size()) return std::nullopt;
        if (s_[at_] == '"') return Quoted();
        const std::size_t from = at_;
        while (at_ < s_.size() && !IsBlank(s_[at_])) ++at_;
        return std::string(s_.substr(from, at_ - from));
    }
    // The rest of the line: one quoted word, or the text as it stands without surrounding blanks.
    std::optional<std::string> Rest() {
        SkipBlanks();
        if (at_ < s_.size() && s_[at_] == '"') {
            std::optional<std::string> word = Quoted();
            // After a quoted text only blanks may follow, so `"a b" c` is refused instead of
            // losing the "c".
            if (word && !AtEnd()) {
                error = "text after the closing quote";
                return std::nullopt;
            }
            return word;
        }
        std::string rest(engine::text::Trim(s_.substr(at_)));
        at_ = s_.size();
        return rest;
    }
    std::string error;

private:
    void SkipBlanks() {
        while (at_ < s_.size() && IsBlank(s_[at_])) ++at_;
    }
    std::optional<std::string> Quoted() {
        std::string out;
        // Starts on the opening quote, steps over it and leaves at_ just behind the closing one.
        for (++at_; at_ < s_.size(); ++at_) {
            const char c = s_[at_];
            if (c == '"') {
                ++at_;
                return out;
            }
            // A backslash is dropped only before a quote or another backslash: `a\"b` reads as
            // `a"b`, while `a\n` keeps both characters.
            if (c == '\\' && at_ + 1 < s_.size() && (s_[at_ + 1] == '"' || s_[at_ + 1] == '\\')) ++at_;
            out += s_[at_];
        }
        error = "a quote is not closed";
        return std::nullopt;
    }
    std::string_view s_;
    std::size_t at_ = 0;
};

// A new action needs an entry here and a branch in both CheckArguments and Step. Without those
// branches any arguments would be accepted, and Step would pass the line as done without doing
// anything.
bool Known(const std::string& a) {
    return a == "type" || a == "click" || a == "toggle" || a == "wait" || a == "wait-shown" || a == "wait-hidden" ||
           a == "wait-state" || a == "expect-text" || a == "show" || a == "quit" || a == "drag" || a == "tap";
}

// The states a game can be in (GS_Continue only means "stay" and is never entered).
std::optional<GameStateType> StateNamed(const std::string& name) {
    // Walks the numbers from the first state to the last, so the enumerators between them must
    // stay contiguous; StateNames below uses the same range.
    for (int t = static_cast<int>(GameStateType::GS_Login); t <= static_cast<int>(GameStateType::GS_Over); ++t) {
        const auto type = static_cast<GameStateType>(t);
        if (name == Vantrel::GameState::GameStateTypeName(type)) return type;
    }
    return std::nullopt;
}
std::string StateNames() {
    std::string out;
    for (int t = static_cast<int>(GameStateType::GS_Login); t <= static_cast<int>(GameStateType::GS_Over); ++t)
        out += std::string(out.empty() ? "" : ", ") + Vantrel::GameState::GameStateTypeName(static_cast<GameStateType>(t));
    return out;
}

// Zero is refused too: Drag divides by its number of frames, and a wait limit of 0 would leave no
// frame to wait in.
bool PositiveNumber(const std::string& s) {
    auto v = engine::text::ParseInt32(s);
    return v && *v > 0;
}

// "x,y" as a screen point.
bool ScreenPoint(const std::string& text, engine::Vector2& out) {
    // The comma is what tells a point from an object name: "120,40" is a point, "Menu/Start" is
    // not. Drag and Tap take a false result to mean that the text names an object.
    return text.find(',') != std::string::npos && engine::ParseValue(text, out);
}

// What is wrong with the arguments of an action, or nothing.
std::string CheckArguments(const UiScript::Line& l) {
    // An empty result means the arguments are good. Step dereferences parsed numbers and state
    // names without a test, so whatever it relies on must be refused here.
    const std::string& a = l.action;
    const std::size_t n = l.args.size();
    // Gives the complaint when the number of arguments lies outside `least` to `most`, otherwise
    // an empty string.
    auto count = [&](std::size_t least, std::size_t most, const char* what) -> std::string {
        if (n >= least && n <= most) return {};
        return a + " takes " + what;
    };
    if (a == "quit") return count(0, 0, "no arguments");
    if (a == "wait") {
        if (n != 1) return "wait takes a number of frames";
        auto v = engine::text::ParseInt32(l.args[0]);
        // "wait 0" is valid and takes up only the action's own turn.
        return v && *v >= 0 ? std::string() : "wait needs a whole number of frames, not '" + l.args[0] + "'";
    }
    if (a == "wait-shown" || a == "wait-hidden" || a == "wait-state") {
        if (std::string e = count(1, 2, a == "wait-state" ? "a game state and a frame limit" : "a path and a frame limit");
            !e.empty())
            return e;
        if (n == 2 && !PositiveNumber(l.args[1])) return "the frame limit must be a positive number, not '" + l.args[1] + "'";
        if (a == "wait-state" && !StateNamed(l.args[0]))
            return "unknown game state '" + l.args[0] + "' (the states: " + StateNames() + ")";
        return {};
    }
    if (a == "click" || a == "toggle" || a == "tap") return count(1, 1, a == "tap" ? "a screen point x,y or an object" : "a path");
    // Only the path is required; Parse adds an empty text when none is given.
    if (a == "type" || a == "expect-text") return l.args.empty() || l.args[0].empty() ? a + " needs a path and a text" : "";
    if (a == "show") return count(0, 1, "at most a path");
    if (a == "drag") {
        if (std::string e = count(2, 3, "a start, an offset dx,dy and a number of frames"); !e.empty()) return e;
        engine::Vector2 offset;
        if (!ScreenPoint(l.args[1], offset)) return "drag needs an offset dx,dy, not '" + l.args[1] + "'";
        if (n == 3 && !PositiveNumber(l.args[2])) return "drag needs a positive number of frames, not '" + l.args[2] + "'";
        return {};
    }
    return {};
}

// --- running

bool IsPassword(const std::string& path) {
    const engine::GameObject* go = engine::ui::UiDriver::Find(path);
    const auto* input = go ? go->GetComponent<engine::ui::InputField>() : nullptr;
    return input && input->inputType == engine::ui::InputType::Password;
}
// One star for each UTF-16 unit, so a character outside the basic plane shows as two.
std::string Stars(const std::string& text) { return std::string(engine::text::Utf16Length(text), '*'); }
// What a typed text looks like in the log: a password stays a row of stars.
std::string Typed(const std::string& path, const std::string& text) {
    return IsPassword(path) ? Stars(text) : "\"" + text + "\"";
}

std::string Pixels(engine::Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

// What stands where a wait looked: the deepest object of the path that exists, and why
// the object itself is not shown (or that it is).
std::string FoundAt(const std::string& path) {
    using engine::ui::UiDriver;
    if (const engine::GameObject* go = UiDriver::Find(path)) {
        if (UiDriver::IsShown(path)) return "it is shown";
        if (go->activeInHierarchy()) return "it is there but transparent or clipped";
        // The outermost object that is switched off hides everything below it.
        const engine::Transform* off = nullptr;
        // `off` is overwritten on the way up to the root, so the last inactive ancestor found is
        // the outermost one.
        for (const engine::Transform* t = go->transform(); t; t = t->parent())
            if (!t->gameObject()->activeSelf()) off = t;
        return off ? "it is hidden: '" + UiDriver::PathOf(off->gameObject()) + "' is inactive" : "it is hidden";
    }
    // Shortens the path from the right until the rest exists. If only "Canvas/Menu" of
    // "Canvas/Menu/Start/Icon" is there, the message says that "Canvas/Menu" has no child "Start".
    // The test for cut > 0 keeps cut - 1 from wrapping around.
    for (std::size_t cut = path.rfind('/'); cut != std::string::npos && cut > 0; cut = path.rfind('/', cut - 1)) {
        const std::string head = path.substr(0, cut);
        if (UiDriver::Find(head)) {
            // When the missing child is the last name, `next` is npos and substr simply runs to
            // the end of the path.
            const std::size_t next = path.find('/', cut + 1);
            return "no such object: '" + head + "' has no child '" + path.substr(cut + 1, next - cut - 1) + "'";
        }
    }
    return "no such object: nothing named '" + path.substr(0, path.find('/')) + "' is in the scene";
}

std::string StateNow() {
    auto* s = Vantrel::GameState::GameStateManager::Instance().GetCurState();
    return s ? std::string("the state is ") + Vantrel::GameState::GameStateTypeName(s->GetStateType())
             : std::string("no state is entered yet");
}

// Finger takes these as an int, since this enum is visible only inside this source file.
enum FingerPhase { kDown, kMove, kUp };
}  // namespace

void UiScript::Finger(int phase, engine::Vector2 at, engine::Vector2 delta) {
    using engine::Input;
    // Sends the input kind that fits the platform: mouse button 0 on desktop, a touch on mobile.
    // `delta` matters for touches only.
    if (!engine::Application::isMobilePlatform()) {
        if (phase == kDown) Input::InjectMouseDown(0, at);
        else if (phase == kMove) Input::InjectMouseMove(at);
        else Input::InjectMouseUp(0, at);
        return;
    }
    engine::Touch t;
    // The same id from press to release makes the touches one finger.
    t.fingerId = 0;
    t.position = at;
    t.deltaPosition = delta;
    t.phase = phase == kDown ? engine::TouchPhase::Began
                             : (phase == kMove ? engine::TouchPhase::Moved : engine::TouchPhase::Ended);
    Input::InjectTouch(t);
}

// Called once a frame, with waited_ as its position in the gesture. With 4 frames and an offset of
// 40,0 the first call presses, the next four move to +10, +20, +30 and +40, and the sixth lifts at
// +40. False means either done or failed; Step tells them apart by finished_.
bool UiScript::Drag(const Line& line) {
    const std::string& from = line.args[0];
    const std::string& offsetText = line.args[1];
    engine::Vector2 offset;
    ScreenPoint(offsetText, offset);  // checked when the script was read
    const int frames = line.args.size() > 2 ? *engine::text::ParseInt32(line.args[2]) : kDefaultDragFrames;
    // The start is found once, at the press, and kept in from_. If the object moves along with the
    // finger, the path of the drag doesn't shift.
    if (waited_ == 0) {
        if (!ScreenPoint(from, from_)) {
            auto r = engine::ui::UiDriver::ScreenPointOf(from, from_);
            if (!r) return Fail(r.error);
        }
        engine::Log::Info("[player] drag " + from + " by " + offsetText);
        Finger(kDown, from_, {});
    } else if (waited_ <= frames) {
        const engine::Vector2 step = offset / static_cast<float>(frames);
        Finger(kMove, from_ + step * static_cast<float>(waited_), step);
    } else {
        Finger(kUp, from_ + offset, {});
        return false;  // done
    }
    ++waited_;
    return true;
}

bool UiScript::Tap(const std::string& at) {
    // The press and the release come in separate calls, so the engine gets a frame with the finger
    // down. The second call reuses from_ and doesn't look for the object again.
    if (waited_ == 0) {
        if (!ScreenPoint(at, from_)) {
            const engine::GameObject* go = engine::GameObject::Find(at);
            if (!go || !go->activeInHierarchy()) return Fail("no object " + at + " in the scene");
            const engine::Camera* cam = engine::Camera::main();
            if (!cam) return Fail("no camera shows " + at);
            const engine::Collider* c = go->GetComponent<engine::Collider>();
            // The centre of the collider is preferred, because an object's own position can lie
            // outside the shape that is to be hit.
            const engine::Vector3 s = cam->WorldToScreenPoint(c ? c->bounds().center : go->transform()->position());
            from_ = {s.x, s.y};
            // A depth of zero or less means the point is not in front of the camera; its x and y
            // could still fall inside the view, so both tests are needed.
            if (s.z <= 0 || !cam->pixelRect().Contains(from_)) return Fail(at + " is off screen at " + Pixels(from_));
        }
        engine::Log::Info("[player] tap " + at);
        Finger(kDown, from_, {});
        ++waited_;
        return true;
    }
    Finger(kUp, from_, {});
    return false;
}

// Stops at the first faulty line and returns no script at all, so a mistake near the end shows up
// before the first action is played.
std::optional<UiScript> UiScript::Parse(const std::string& text, std::string& error) {
    UiScript script;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the number in an error matches the one in a
        // text editor.
        ++n;
        // getline leaves the carriage return of files with Windows line ends, which Trim is not
        // relied on to remove.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        Line line;
        line.number = n;
        line.text = std::string(engine::text::Trim(raw));
        // "#" starts a comment only at the beginning of a line; after an action it is an argument
        // like any other word.
        if (line.text.empty() || line.text[0] == '#') continue;
        Words words(line.text);
        std::optional<std::string> action = words.Next();
        line.action = action.value_or(std::string());
        auto fail = [&](const std::string& why) {
            // A typed text may be a password: a faulty `type` line is shown without it.
            const std::string shown =
                line.action == "type" && !line.args.empty() ? "type " + line.args[0] + " ..." : line.text;
            error = "ui script line " + std::to_string(n) + ": " + why + ": " + shown;
            return std::nullopt;
        };
        if (!action) return fail(words.error);
        if (!Known(line.action)) return fail("unknown action");
        const bool textual = line.action == "type" || line.action == "expect-text";
        while (!words.AtEnd()) {
            // For the textual actions everything behind the path is one argument: `type Login/Name
            // Ann Lee` gives "Login/Name" and "Ann Lee" without quotes.
            std::optional<std::string> word = textual && line.args.size() == 1 ? words.Rest() : words.Next();
            if (!word) return fail(words.error);
            line.args.push_back(std::move(*word));
        }
        // Makes sure a textual line has a second argument, which Fail reads without a check when
        // it hides a password.
        if (textual && line.args.size() == 1) line.args.emplace_back();
        if (std::string why = CheckArguments(line); !why.empty()) return fail(why);
        // The line is moved only now because `words` still views its text up to this point.
        script.lines_.push_back(std::move(line));
    }
    return script;
}

bool UiScript::Fail(const std::string& why) {
    // Uses the current line, so Fail has to be called before next_ moves on. It returns false so
    // that callers can pass the result straight back.
    const Line& l = lines_[next_];
    std::string shown = l.text;
    if (l.action == "type" && IsPassword(l.args[0])) shown = "type " + l.args[0] + " " + Stars(l.args[1]);
    error_ = "ui script line " + std::to_string(l.number) + ": " + why + ": " + shown;
    finished_ = true;
    return false;
}

bool UiScript::KeepWaitingFor(const std::string& path, bool shown, int limit) {
    // Step tests the condition before it calls this. With a limit of 3, three calls wait, and the
    // script fails on the fourth if the condition still doesn't hold.
    if (waited_ >= limit) {
        return Fail("timed out after " + std::to_string(waited_) + " frames waiting for '" + path + "' to be " +
                    (shown ? "shown" : "hidden") + "; " + FoundAt(path));
    }
    ++waited_;
    return true;
}

// Does at most one action per call and returns true while the script is not finished. The call for
// the last action still returns true; the end is noticed on the next call, which gives the engine
// one more frame to react.
bool UiScript::Step() {
    using engine::ui::UiDriver;
    while (!finished_) {
        if (next_ >= lines_.size()) {
            finished_ = true;
            return false;
        }
        const Line& line = lines_[next_];
        const std::string& action = line.action;
        const std::string arg1 = line.args.empty() ? std::string() : line.args[0];
        const std::string arg2 = line.args.size() > 1 ? line.args[1] : std::string();
        // Worked out for every action, although only the waits use it. The test comes first
        // because the second argument may be a typed text or an offset, which must not be
        // dereferenced as a number.
        const int limit = line.args.size() > 1 && PositiveNumber(arg2) ? *engine::text::ParseInt32(arg2) : kDefaultTimeout;

        // Ends the script without an error; any lines after it are not run.
        if (action == "quit") {
            finished_ = true;
            return false;
        }
        if (action == "wait") {
            // "wait 3" returns from here three times, and the fourth call falls through to the
            // common end.
            if (waited_ < *engine::text::ParseInt32(arg1)) {
                ++waited_;
                return true;
            }
        } else if (action == "wait-shown" || action == "wait-hidden") {
            const bool shown = action == "wait-shown";
            // Not there, and no layout could ever bring it: a typing error in the path.
            if (waited_ == 0 && !UiDriver::Find(arg1))
                if (auto missing = LayoutNames::OfResources().MissingName(arg1))
                    return Fail("no such object: no layout file holds an object named '" + *missing + "'");
            // When the object is already as wanted, the line is done on this call without counting
            // a frame.
            if (UiDriver::IsShown(arg1) != shown) return KeepWaitingFor(arg1, shown, limit);
        } else if (action == "wait-state") {
            auto* s = Vantrel::GameState::GameStateManager::Instance().GetCurState();
            // No state yet counts as not reached. StateNamed can't be empty here, since
            // CheckArguments has refused unknown names.
            if (!s || s->GetStateType() != *StateNamed(arg1)) {
                if (waited_ >= limit)
                    return Fail("timed out after " + std::to_string(waited_) + " frames waiting for " + arg1 + "; " +
                                StateNow());
                ++waited_;
                return true;
            }
        } else if (action == "click" || action == "toggle") {
            // Logged before the action, so anything the game prints in answer comes after it.
            engine::Log::Info("[player] " + action + " " + arg1);
            auto r = action == "click" ? UiDriver::Click(arg1) : UiDriver::Toggle(arg1);
            if (!r) return Fail(r.error);
        } else if (action == "type") {
            engine::Log::Info("[player] type " + Typed(arg1, arg2) + " into " + arg1);
            auto r = UiDriver::Type(arg1, arg2);
            if (!r) return Fail(r.error);
        } else if (action == "drag" || action == "tap") {
            const bool more = action == "drag" ? Drag(line) : Tap(arg1);
            if (finished_) return false;  // failed
            if (more) return true;
        } else if (action == "show") {
            const engine::GameObject* root = nullptr;
            // Without a path `root` stays null; with one, it must exist.
            if (!arg1.empty() && !(root = UiDriver::Find(arg1))) return Fail("no object at " + arg1);
            const std::string prefix = arg1.empty() ? std::string() : arg1 + "/";
            // Lines that are empty or begin with a bracket or a blank are printed as they are; the
            // others get the path in front, so they can be copied into a script as full paths.
            for (const std::string& shown : engine::ui::DescribeVisible(root))
                engine::Log::Info("[screen] " + (shown.empty() || shown[0] == '[' || shown[0] == ' ' ? shown : prefix + shown));
        } else if (action == "expect-text") {
            auto t = UiDriver::TextOf(arg1);
            if (!t) return Fail("no text at " + arg1);
            // The whole text has to match exactly, including case and blanks. It is compared once,
            // so a text that appears later needs a wait before this line.
            if (*t != arg2) return Fail("text is '" + *t + "'");
        }
        // The action is done; the next one runs on the next frame.
        ++next_;
        // The waits, Drag and Tap share this counter. If it kept its old value, a following drag
        // would skip its press and a following tap would only lift.
        waited_ = 0;
        return true;
    }
    return false;
}

}  // namespace vantrel_app
