#pragma once
// Small helpers the lobby windows share to reach and drive the widgets of their layouts:
// finding a child by path, showing and hiding, texts and sprite names, click lists, buttons
// that take or refuse touches and the re-lay of a list. Every helper accepts a missing object and then does
// nothing, so a layout without an optional child costs no checks at the call sites.
#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/ButtonOnPress.h"

namespace engine::ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {
class BaseWindow;
}

namespace Vantrel::View::Widgets {

// The object at `path` under `root` (hidden ones too), or null.
engine::GameObject* Find(engine::Transform* root, std::string_view path);
inline engine::GameObject* Find(engine::GameObject* root, std::string_view path) {
    return root ? Find(root->transform(), path) : nullptr;
}

template <typename T>
T* Get(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}
template <typename T>
T* Get(engine::Transform* root, std::string_view path) {
    return Get<T>(Find(root, path));
}
template <typename T>
T* Get(engine::GameObject* root, std::string_view path) {
    return Get<T>(Find(root, path));
}

void SetActive(engine::GameObject* go, bool on);
inline void SetShown(engine::GameObject* go, bool on) { SetActive(go, on); }
inline void SetShown(engine::GameObject* root, std::string_view path, bool on) { SetActive(Find(root, path), on); }
bool IsActive(const engine::GameObject* go);
void SetText(engine::ui::Label* label, const std::string& text);
// The label on the object, or its first label below it; null without one.
engine::ui::Label* LabelOf(engine::GameObject* go);
// The text of the object's label (LabelOf).
void SetText(engine::GameObject* go, const std::string& text);
inline void SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
    SetText(Find(root, path), text);
}
void SetSprite(engine::ui::Sprite* sprite, const std::string& name);
void SetSprite(engine::GameObject* go, const std::string& name);
std::string SpriteName(engine::GameObject* go);

// Runs `fn` on every click of the object (through its event listener).
void OnClick(engine::GameObject* go, std::function<void()> fn);
// Runs `fn` with the object on every click of it; the token removes it again.
int OnClick(engine::GameObject* go, std::function<void(engine::GameObject*)> fn);
// Adds the handler to the object's ButtonOnPress (its click list).
void OnButton(engine::GameObject* go, const GuiBase::HandleOnPress& handler);
// A button that takes touches or not: its Button component when it has one, otherwise its
// hit area.
void SetButtonEnabled(engine::GameObject* go, bool on);
bool IsButtonEnabled(const engine::GameObject* go);
// Places the children of the grid on the object now.
void Reposition(engine::GameObject* grid);
// Places the grid's children now and moves the list back to its start.
void Relayout(engine::ui::Grid* grid, engine::ui::ScrollView* scroll);

// Several tips share one layout, and the window framework keeps one instance per layout
// path: before `window` shows, every other visible window on its layout hides, so the
// newest tip takes the layout over and only its buttons answer. True when another tip was
// shown there: the buttons under the player's finger now answer something else.
bool TakeSharedLayout(const BaseWindow& window);

// "MM:SS" of whole seconds: below a minute "00:" and two digits, otherwise minutes (two
// digits at least) and seconds (two digits).
std::string ClockText(long long seconds);

}  // namespace Vantrel::View::Widgets
