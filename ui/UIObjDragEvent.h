#pragma once
// Turns a press held 1.2 s into a drag of the widget, reported to one listener: the long
// press, every movement and the drag's end; a press released before any movement reports
// an invalid drag at (0, 0).
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
}

namespace Vantrel::View {

class UIObjDragEvent : public engine::Behaviour, public engine::ui::PointerHandler {
    ENGINE_COMPONENT(UIObjDragEvent)
public:
    enum class DragState { InvalideDrag = 0, LongPressStart = 1, DragMove = 2, DragEnd = 3 };
    using Listener = Callback<engine::GameObject*, DragState, engine::Vector2>;

    UIObjDragEvent() = default;
    // A copy starts idle, with the long-press time and without listeners.
    UIObjDragEvent(const UIObjDragEvent& o) : engine::Behaviour(o), longPressTime(o.longPressTime) {}

    DragState dragState = DragState::InvalideDrag;
    float longPressTime = 1.2f;
    Listener ObjDragEvent;
    float pressTime = 0;
    bool IsPressDown = false;

    // Back to idle.
    void Clean();
    void SendDragEvent(engine::Vector2 pos);

    void OnEnable() override { Clean(); }
    void Update() override;

    unsigned HandledPointerEvents() const override {
        return engine::ui::PointerEvent::Press | engine::ui::PointerEvent::Drag | engine::ui::PointerEvent::DragEnd;
    }
    void OnPress(bool down) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;
};

}  // namespace Vantrel::View
