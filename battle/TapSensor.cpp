/*
 * Turns mouse or touch input into two independent results each frame. The drag state machine in
 * ProgressTouch is fed first, with the position and the press and release flags of one pointer;
 * then each new button press or current touch goes to TapAt, which looks for a model under the
 * point. Drags therefore advance even when there is no main camera, while taps need one.
 */
#include "battle/TapSensor.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MessageHandlers.h"
#include "engine/Physics.h"
#include "engine/ui/UICamera.h"

using engine::Vector2;

void TapSensor::Start() {
    // A negative index means that the layer does not exist; SelectionObject tests for it before
    // using the index as a shift count.
    Mask = engine::LayerMask::NameToLayer("Entity");
    if (engine::Application::isMobilePlatform()) useMouse = false;
}

void TapSensor::OnEnable() {
    Instance = this;
    // In the End state movement is ignored, so a pointer already held down starts no drag until
    // its next press.
    currentTouch.dragState = TouchDragState::End;
}

void TapSensor::OnDestroy() {
    // A sensor enabled later may already have taken over Instance, and that reference must
    // survive.
    if (Instance.get() == this) Instance = nullptr;
}

void TapSensor::Update() {
    if (useMouse) ProcessMouse();
    else ProcessTouches();
}

engine::GameObject* TapSensor::SelectionObject(Vector2 screenPos) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || Mask < 0) return nullptr;
    const engine::Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0});
    engine::RaycastHit hit;
    // Triggers on the unit layer are areas, not bodies (an altar's hand-over sphere reaches
    // six units around it): a tap goes through them to the unit the player touched.
    if (!engine::Physics::Raycast(ray, hit, 100, 1 << Mask, engine::QueryTriggerInteraction::Ignore)) return nullptr;
    return hit.gameObject();
}

void TapSensor::TapAt(Vector2 screenPos) const {
    // The model is looked for first, so a tap on empty ground costs no UI raycast.
    engine::GameObject* target = SelectionObject(screenPos);
    if (!target) return;
    engine::ui::UICamera::Hit widget;
    if (engine::ui::UICamera::Raycast(screenPos, widget) && widget.object->name() != "GameUI") return;
    engine::MessageHandlers::Send(target, "OnFingerClick");
}

void TapSensor::SetMouseDragState() {
    touchPath_ = false;
    const engine::Vector3 m = engine::Input::mousePosition();
    // The old position has to be saved before it is overwritten, since ProgressTouch takes the
    // movement from the difference.
    currentTouch.lastPos = currentTouch.pos;
    currentTouch.pos = {m.x, m.y};
    ProgressTouch(engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButtonUp(0));
}

void TapSensor::ProcessMouse() {
    SetMouseDragState();
    if (!engine::Camera::main()) return;
    const engine::Vector3 m = engine::Input::mousePosition();
    for (int button = 0; button < 3; ++button)
        if (engine::Input::GetMouseButtonDown(button)) TapAt({m.x, m.y});
}

void TapSensor::SetTouchDragState() {
    touchPath_ = true;
    // With no touches the drag state is left as it is; only an Ended or Canceled phase closes a
    // touch drag.
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch& first = engine::Input::touches().front();
    currentTouch.lastPos = currentTouch.pos;
    currentTouch.pos = first.position;
    ProgressTouch(first.phase == engine::TouchPhase::Began,
                  first.phase == engine::TouchPhase::Ended || first.phase == engine::TouchPhase::Canceled);
}

void TapSensor::ProcessTouches() {
    SetTouchDragState();
    if (!engine::Camera::main()) return;
    for (const engine::Touch& t : engine::Input::touches()) TapAt(t.position);
}

// Runs one step of the drag: Begin after the press, StartDrag after the first movement, then Drag
// for the moment of reporting and back to StartDrag in the same call. With the mouse threshold of
// 13, a press at x = 100 and a move to 105 report nothing; the next move to 115 makes the total 15
// and fires DragBegin, then Drag with a delta of 10.
void TapSensor::ProgressTouch(bool press, bool up) {
    TouchInfo& t = currentTouch;
    if (press) {
        // Drops the jump from the previous pointer position, which would otherwise count as
        // movement.
        t.lastPos = t.pos;
        t.dragState = TouchDragState::Begin;
        t.delta = t.totalDelta = Vector2::zero();
        t.IsDraging = false;
    } else if (t.dragState != TouchDragState::End) {
        const Vector2 m = t.pos - t.lastPos;
        t.totalDelta += m;
        if (t.dragState == TouchDragState::Begin) {
            if (m.x != 0 || m.y != 0) {
                t.delta = t.totalDelta;
                t.dragState = TouchDragState::StartDrag;
            }
        } else {
            // The total is measured from the press point and tested in every frame, so reports
            // pause while the pointer is back within the threshold.
            if (t.dragState == TouchDragState::StartDrag &&
                t.totalDelta.magnitude() > (touchPath_ ? touchDragThreshold : mouseDragThreshold)) {
                t.dragState = TouchDragState::Drag;
                t.delta = m;
                // IsDraging stays true from the first report to the release, so DragBegin fires
                // once per press, even after such a pause.
                if (!t.IsDraging && !DragBegin.IsEmpty()) DragBegin(t.pos);
                t.IsDraging = false;
            }
            if (t.dragState == TouchDragState::Drag) {
                t.dragState = TouchDragState::StartDrag;
                if (!Drag.IsEmpty()) Drag(t.pos, t.delta);
                if (!DragDirection.IsEmpty()) DragDirection(GetMoveDirection(t.delta), std::fabs(t.delta.y));
                if (!DragFixDirection.IsEmpty())
                    for (DragDirectionEnum d : GetMoveFixDirection(t.delta)) DragFixDirection(d, m);
                t.IsDraging = true;
            }
        }
    }
    // Not an else branch: a press and release within one frame must still end the drag. DragOver
    // fires on each release, whether or not a drag was reported.
    if (up) {
        t.dragState = TouchDragState::End;
        if (!DragOver.IsEmpty()) DragOver(t.pos);
        t.IsDraging = false;
    }
}

TapSensor::DragDirectionEnum TapSensor::GetMoveDirection(Vector2 delta) const {
    if (std::fabs(delta.x) < xLimit && std::fabs(delta.y) < yLimit) return DragDirectionEnum::DragDirNone;
    // Equal movement on both axes counts as vertical.
    if (std::fabs(delta.x) > std::fabs(delta.y))
        return currentTouch.delta.x > 0 ? DragDirectionEnum::DragRight : DragDirectionEnum::DragLeft;
    return currentTouch.delta.y > 0 ? DragDirectionEnum::DragUp : DragDirectionEnum::DragDown;
}

TapSensor::FixDirections TapSensor::GetMoveFixDirection(Vector2 delta) const {
    FixDirections out;
    // The limits act on both axes together: (5, 5) gives nothing, but (10, 1) gives DragRight and
    // DragUp, because x alone passes its limit of 8.
    if (std::fabs(delta.x) < xLimit && std::fabs(delta.y) < yLimit) return out;
    if (delta.x > 0) out.dirs[out.count++] = DragDirectionEnum::DragRight;
    else if (delta.x < 0) out.dirs[out.count++] = DragDirectionEnum::DragLeft;
    if (delta.y > 0) out.dirs[out.count++] = DragDirectionEnum::DragUp;
    else if (delta.y < 0) out.dirs[out.count++] = DragDirectionEnum::DragDown;
    return out;
}
