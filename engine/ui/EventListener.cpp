/*
 * Finds or adds the listener of an object and reports which pointer events it handles.
 */
#include "engine/ui/EventListener.h"

namespace engine::ui {

EventListener* EventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<EventListener>()) return l;
    return go->AddComponent<EventListener>();
}

int EventListener::AddRelease(std::function<void(GameObject*)> fn) {
    // The wrapper sits in onPress, so adding it makes the listener handle Press, although fn never
    // hears the press itself.
    return onPress.Add([fn = std::move(fn)](GameObject* go, bool down) {
        if (!down) fn(go);
    });
}

unsigned EventListener::HandledPointerEvents() const {
    // Built afresh on each call, so handlers added or removed later count at the next query.
    unsigned m = 0;
    if (!onHover.empty()) m |= PointerEvent::Hover;
    if (!onPress.empty()) m |= PointerEvent::Press;
    if (!onClick.empty()) m |= PointerEvent::Click;
    if (!onDoubleClick.empty()) m |= PointerEvent::DoubleClick;
    if (!onSelect.empty()) m |= PointerEvent::Select;
    if (!onDragStart.empty()) m |= PointerEvent::DragStart;
    if (!onDrag.empty()) m |= PointerEvent::Drag;
    if (!onDragEnd.empty()) m |= PointerEvent::DragEnd;
    if (!onDrop.empty()) m |= PointerEvent::Drop;
    return m;
}

}  // namespace engine::ui
