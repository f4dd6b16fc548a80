/*
 * Keeps keyboard, mouse, touch and text input as one shared state that the getters read and that
 * BeginFrame brings up to date. The Inject functions only append events to a queue; BeginFrame
 * first drops what was true for one frame, then replays the queue in arrival order. An event
 * injected in the middle of a frame therefore stays invisible until the next BeginFrame. No lock
 * guards the state, so injecting and reading must not overlap on different threads.
 */
#include "engine/Input.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {
struct InputState {
    // what the current frame reads
    std::unordered_set<int> held, down, up;
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    Vector2 mouse;
    std::vector<Touch> touches;
    std::string text;
    // queued for the next frame
    struct Event {
        enum Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, TouchEv, Text } kind;
        int code = 0;
        Vector2 pos;
        Touch touch;
        std::string text;
    };
    std::vector<Event> queue;
};
InputState& Inputs() {
    static InputState s;
    return s;
}
}  // namespace

bool Input::GetKey(KeyCode k) { return Inputs().held.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyDown(KeyCode k) { return Inputs().down.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return Inputs().up.count(static_cast<int>(k)) > 0; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && Inputs().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && Inputs().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && Inputs().mouseUp[b]; }
Vector3 Input::mousePosition() { return {Inputs().mouse.x, Inputs().mouse.y, 0}; }
int Input::touchCount() { return static_cast<int>(Inputs().touches.size()); }
// An index out of range gives a default Touch, which looks like finger 0 in phase Began, so check
// touchCount() first.
Touch Input::GetTouch(int i) {
    if (i < 0 || i >= touchCount()) return {};
    return Inputs().touches[static_cast<std::size_t>(i)];
}
// The reference is to the live list, which the next BeginFrame changes; copy it to keep this
// frame's touches.
const std::vector<Touch>& Input::touches() { return Inputs().touches; }
bool Input::anyKey() {
    return !Inputs().held.empty() || Inputs().mouseHeld[0] || Inputs().mouseHeld[1] || Inputs().mouseHeld[2];
}
bool Input::anyKeyDown() { return !Inputs().down.empty() || Inputs().mouseDown[0] || Inputs().mouseDown[1] || Inputs().mouseDown[2]; }
const std::string& Input::inputString() { return Inputs().text; }

void Input::InjectKeyDown(KeyCode k) { Inputs().queue.push_back({InputState::Event::KeyDown, static_cast<int>(k), {}, {}, {}}); }
void Input::InjectKeyUp(KeyCode k) { Inputs().queue.push_back({InputState::Event::KeyUp, static_cast<int>(k), {}, {}, {}}); }
void Input::InjectMouseMove(Vector2 p) { Inputs().queue.push_back({InputState::Event::MouseMove, 0, p, {}, {}}); }
void Input::InjectMouseDown(int b, Vector2 p) { Inputs().queue.push_back({InputState::Event::MouseDown, b, p, {}, {}}); }
void Input::InjectMouseUp(int b, Vector2 p) { Inputs().queue.push_back({InputState::Event::MouseUp, b, p, {}, {}}); }
void Input::InjectTouch(const Touch& t) { Inputs().queue.push_back({InputState::Event::TouchEv, 0, t.position, t, {}}); }
void Input::InjectText(const std::string& utf8) { Inputs().queue.push_back({InputState::Event::Text, 0, {}, {}, utf8}); }

void Input::BeginFrame() {
    InputState& s = Inputs();
    // Down and up last for one frame, while held keys and buttons carry over until their release
    // arrives.
    s.down.clear();
    s.up.clear();
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
    s.text.clear();
    // Ended touches leave; the rest become stationary until told otherwise.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    // A finger that sends no event this frame must not repeat its last movement.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // This return comes after the clearing above, so a frame without events still ends the
    // previous frame's down, up and text.
    if (s.queue.empty()) return;
    auto events = std::move(s.queue);
    s.queue.clear();
    for (auto& e : events) {
        switch (e.kind) {
            case InputState::Event::KeyDown:
                // A repeated KeyDown for a held key gives no second down. A press and release
                // queued together set both down and up while held ends up without the key, so
                // GetKeyDown is true and GetKey false for that frame.
                if (!s.held.count(e.code)) s.down.insert(e.code);
                s.held.insert(e.code);
                break;
            case InputState::Event::KeyUp:
                // erase() returns 0 for a key that was not held, so a stray release reports
                // nothing.
                if (s.held.erase(e.code)) s.up.insert(e.code);
                break;
            case InputState::Event::MouseMove: s.mouse = e.pos; break;
            case InputState::Event::MouseDown:
                s.mouse = e.pos;
                // A button number outside 0 to 2 still moves the pointer; the check keeps it from
                // indexing past the arrays.
                if (e.code >= 0 && e.code < 3) {
                    s.mouseDown[e.code] = !s.mouseHeld[e.code];
                    s.mouseHeld[e.code] = true;
                }
                break;
            case InputState::Event::MouseUp:
                s.mouse = e.pos;
                if (e.code >= 0 && e.code < 3) {
                    s.mouseUp[e.code] = s.mouseHeld[e.code];
                    s.mouseHeld[e.code] = false;
                }
                break;
            case InputState::Event::TouchEv: {
                // Touches are matched by fingerId, so a finger has one entry and its last event in
                // the frame wins.
                auto it = std::find_if(s.touches.begin(), s.touches.end(),
                                       [&](const Touch& t) { return t.fingerId == e.touch.fingerId; });
                if (it == s.touches.end())
                    s.touches.push_back(e.touch);
                else
                    *it = e.touch;
                break;
            }
            // Several text events in one frame are joined in the order they came.
            case InputState::Event::Text: s.text += e.text; break;
        }
    }
}

// Queued events go too, and keys that were held vanish without reporting an up.
void Input::Reset() { Inputs() = InputState{}; }

}  // namespace engine
