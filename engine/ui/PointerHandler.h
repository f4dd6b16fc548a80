#pragma once
// The touch notifications of the UI toolkit. A component that reacts to touches on its
// object implements PointerHandler next to its behaviour base:
//
//   class MyButton : public engine::Behaviour, public engine::ui::PointerHandler {
//       unsigned HandledPointerEvents() const override { return PointerEvent::Press | PointerEvent::Click; }
//       void OnPress(bool down) override { ... }
//       void OnClick() override { ... }
//   };
//
// The UI camera sends each notification to the object that was hit (for drags: the object
// the touch went down on). When no enabled handler on that object declares the
// notification in HandledPointerEvents, it goes to the parent object, and so on up: the
// nearest object that handles it gets it, every handler on that object in component order.
// So a list item that handles clicks still lets its drags reach the scroll view above it.
//
// Order of one touch: Press(true) and Select on touch-down; DragStart and Drag while it
// moves past the drag threshold; then at the release DragEnd and Drop (after a drag),
// Press(false), and Click when the touch ends on the object it went down on without
// having dragged; DoubleClick right after a Click that follows another Click on the same
// object within the double-click time.
#include "engine/Math.h"

namespace engine {
class GameObject;
enum class KeyCode;
}  // namespace engine

namespace engine::ui {

namespace PointerEvent {
constexpr unsigned Hover = 1u << 0;
constexpr unsigned Press = 1u << 1;
constexpr unsigned Click = 1u << 2;
constexpr unsigned DoubleClick = 1u << 3;
constexpr unsigned Select = 1u << 4;
constexpr unsigned DragStart = 1u << 5;
constexpr unsigned Drag = 1u << 6;
constexpr unsigned DragEnd = 1u << 7;
constexpr unsigned Drop = 1u << 8;
constexpr unsigned AnyDrag = DragStart | Drag | DragEnd;
constexpr unsigned All = (1u << 9) - 1;
}  // namespace PointerEvent

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The notifications this handler takes (PointerEvent bits); the others pass it by.
    virtual unsigned HandledPointerEvents() const = 0;

    virtual void OnHover(bool /*over*/) {}
    virtual void OnPress(bool /*down*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    // Movement of the touch in screen pixels since the last drag notification.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // Something dragged was released over this object.
    virtual void OnDrop(GameObject* /*dragged*/) {}
};

}  // namespace engine::ui
