/*
 * Moves dragState along from two sides: Update turns a held press into LongPressStart once enough
 * time has passed, and the pointer handlers carry it on to DragMove and DragEnd. The handlers
 * check dragState first, so movement before the long press has fired is dropped. SendDragEvent
 * passes on whatever dragState holds, so callers set the state before calling it.
 */
#include "ui/UIObjDragEvent.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"

namespace Vantrel::View {

namespace {
engine::Vector2 TouchPosition() {
    const engine::ui::TouchInfo* t = engine::ui::UICamera::currentTouch();
    return t ? t->pos : engine::ui::UICamera::lastTouchPosition();
}
}  // namespace

void UIObjDragEvent::Clean() {
    dragState = DragState::InvalideDrag;
    pressTime = 0;
    IsPressDown = false;
}

void UIObjDragEvent::SendDragEvent(engine::Vector2 pos) {
    if (ObjDragEvent) ObjDragEvent(gameObject(), dragState, pos);
}

void UIObjDragEvent::Update() {
    if (!IsPressDown || pressTime == 0) return;
    // With longPressTime 1.2, a press at 10.0 fires in the first frame from about 11.2; the state
    // test stops later frames firing it again.
    if (engine::Time::time() - pressTime < longPressTime || dragState != DragState::InvalideDrag) return;
    dragState = DragState::LongPressStart;
    engine::Vector2 screen;
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 p = cam->WorldToScreenPoint(transform()->position());
        screen = {p.x, p.y};
    }
    SendDragEvent(screen);
}

void UIObjDragEvent::OnPress(bool down) {
    if (down) {
        IsPressDown = true;
        dragState = DragState::InvalideDrag;
        pressTime = engine::Time::time();
        return;
    }
    IsPressDown = false;
    // In DragMove the state is left alone, because OnDragEnd still needs it to report the end.
    if (dragState == DragState::InvalideDrag || dragState == DragState::LongPressStart) {
        // Runs before the send so that the listener gets InvalideDrag, not LongPressStart.
        Clean();
        SendDragEvent({0, 0});
    }
}

void UIObjDragEvent::OnDrag(engine::Vector2) {
    if (dragState != DragState::LongPressStart && dragState != DragState::DragMove) return;
    dragState = DragState::DragMove;
    SendDragEvent(TouchPosition());
}

void UIObjDragEvent::OnDragEnd() {
    if (dragState != DragState::DragMove) return;
    pressTime = 0;
    IsPressDown = false;
    dragState = DragState::DragEnd;
    SendDragEvent(TouchPosition());
}

}  // namespace Vantrel::View
