#pragma once
// Drives the UI the way a player would, for tests and scripted sessions.
//
// Paths: "UIGameLogin(Clone)/Server_Choose/Button" — the first name is a top-level
// object, else a child of a UI camera's object (so paths may start below the UI root),
// else any object of that name; the rest are child names. Active matches win over
// inactive ones.
//
// Click synthesises a press and a release through the UI camera at the centre of the
// object's hit area (or widget), so hit-testing, visibility, clipping and what lies on
// top all count: it fails, with a message saying why, when the path does not exist, the
// object is hidden, disabled, off screen, has nothing touchable under it, or is covered by
// another object. Failures are returned, never thrown.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct UiResult {
    bool ok = true;
    std::string error;
    static UiResult Ok() { return {}; }
    static UiResult Fail(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

class UiDriver {
public:
    static GameObject* Find(std::string_view path);

    // Where a tap on the object would go (screen pixels); fails like Click short of tapping.
    static UiResult ScreenPointOf(std::string_view path, Vector2& out);
    static UiResult Click(std::string_view path);
    // Press only (down true) or release only (down false) at the object's centre.
    static UiResult Press(std::string_view path, bool down);
    // Selects the input at `path` by a click and types `text` ('\b' deletes, '\n' submits).
    static UiResult Type(std::string_view path, std::string_view text);
    static UiResult Submit(std::string_view path);
    // Clicks the toggle at `path`.
    static UiResult Toggle(std::string_view path);
    // Presses at the object's centre, moves by `delta` pixels and releases.
    static UiResult Drag(std::string_view path, Vector2 delta);
    // Opens the popup list at `path` (when closed) and clicks the entry `item`.
    static UiResult Choose(std::string_view path, std::string_view item);

    // Active in the hierarchy, visible (alpha above 0 along its chain) and not clipped away.
    static bool IsShown(std::string_view path);
    // The text of the label at `path` (or of the first label below it), or an input's value.
    static std::optional<std::string> TextOf(std::string_view path);
    // The path of an object from its top-level object ("Root/A/B").
    static std::string PathOf(const GameObject* go);
};

}  // namespace engine::ui
