#pragma once
// Per-object touch notifications as lists of handlers, for code that wants to react to
// touches on an object without writing a component:
//
//   EventListener::Get(go)->onClick.Add([](GameObject* go) { ... });
//
// It handles only the notifications that have handlers, so the others still bubble to the
// objects above (a click listener on a list item leaves drags to the scroll view).
#include "engine/GameObject.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class EventListener : public Behaviour, public PointerHandler {
    ENGINE_COMPONENT(EventListener)
public:
    EventListener() = default;
    EventListener(const EventListener&) = default;

    // The listener on `go`, added when there is none; null for a null object.
    static EventListener* Get(GameObject* go);

    Signal<GameObject*> onClick;
    Signal<GameObject*> onDoubleClick;
    Signal<GameObject*, bool> onHover;
    Signal<GameObject*, bool> onPress;
    Signal<GameObject*, bool> onSelect;
    Signal<GameObject*> onDragStart;
    Signal<GameObject*, Vector2> onDrag;
    Signal<GameObject*> onDragEnd;
    Signal<GameObject*, GameObject*> onDrop;  // (this object, the dragged one)

    // Shorthand for onRelease-style code: a press handler that only sees the release.
    int AddRelease(std::function<void(GameObject*)> fn);

    unsigned HandledPointerEvents() const override;
    void OnHover(bool over) override { onHover.Invoke(gameObject(), over); }
    void OnPress(bool down) override { onPress.Invoke(gameObject(), down); }
    void OnClick() override { onClick.Invoke(gameObject()); }
    void OnDoubleClick() override { onDoubleClick.Invoke(gameObject()); }
    void OnSelect(bool selected) override { onSelect.Invoke(gameObject(), selected); }
    void OnDragStart() override { onDragStart.Invoke(gameObject()); }
    void OnDrag(Vector2 delta) override { onDrag.Invoke(gameObject(), delta); }
    void OnDragEnd() override { onDragEnd.Invoke(gameObject()); }
    void OnDrop(GameObject* dragged) override { onDrop.Invoke(gameObject(), dragged); }
};

}  // namespace engine::ui
