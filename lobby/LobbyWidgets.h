#pragma once
// Small accessors the lobby feature windows share: children by path under any object, texts,
// sprite names, visibility, click hooks, enabled buttons and the re-lay of a list.
#include <functional>
#include <string>
#include <string_view>

#include "ui/ButtonOnPress.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
class ScrollView;
}  // namespace engine::ui

namespace Vantrel::View::Widgets {

// The child at the slash path under `root` (root itself for an empty path), or null.
engine::GameObject* Find(engine::GameObject* root, std::string_view path);
void SetShown(engine::GameObject* go, bool on);
inline void SetShown(engine::GameObject* root, std::string_view path, bool on) { SetShown(Find(root, path), on); }
// The label's text on the object (or its first label below it).
void SetText(engine::GameObject* go, const std::string& text);
inline void SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
    SetText(Find(root, path), text);
}
void SetSprite(engine::GameObject* go, const std::string& spriteName);
std::string SpriteName(engine::GameObject* go);
// Runs `fn` with the object on every click of it; the token removes it again.
int OnClick(engine::GameObject* go, std::function<void(engine::GameObject*)> fn);
// Adds the handler to the object's ButtonOnPress (its click list).
void OnButton(engine::GameObject* go, const GuiBase::HandleOnPress& handler);
// Switches a button on or off: a disabled button takes no touch.
void SetButtonEnabled(engine::GameObject* go, bool on);
// Places the grid's children now and moves the list back to its start.
void Relayout(engine::ui::Grid* grid, engine::ui::ScrollView* scroll);

}  // namespace Vantrel::View::Widgets
