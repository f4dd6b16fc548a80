#pragma once
// The battle scene's tap recogniser. A press that lands on a unit model (a ray from the main
// camera through the point, 100 units long, against the "Entity" layer) and not on a UI
// widget (the full-screen widget "GameUI" does not count) is sent to the model as the tap
// message "OnFingerClick". With the mouse, each button that goes down taps; with touches,
// every touch taps in every frame it lasts. Drags of the left button or of the first touch
// are classified into begin, move, direction and end events for whoever subscribes.
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class TapSensor : public engine::Behaviour {
    ENGINE_COMPONENT(TapSensor)
public:
    enum class TouchDragState { Begin = 0, StartDrag = 1, Drag = 2, End = 3 };
    enum class DragDirectionEnum { DragLeft = 0, DragRight = 1, DragUp = 2, DragDown = 3, DragDirNone = 4 };

    struct TouchInfo {
        engine::Vector2 pos;
        engine::Vector2 lastPos;
        engine::Vector2 delta;
        engine::Vector2 totalDelta;
        TouchDragState dragState = TouchDragState::End;
        bool IsDraging = false;
    };
    // Up to two directions, one per axis, without a heap list.
    struct FixDirections {
        DragDirectionEnum dirs[2] = {DragDirectionEnum::DragDirNone, DragDirectionEnum::DragDirNone};
        int count = 0;
        const DragDirectionEnum* begin() const { return dirs; }
        const DragDirectionEnum* end() const { return dirs + count; }
    };

    using OnDragBegin = Callback<engine::Vector2>;
    using OnDrag = Callback<engine::Vector2, engine::Vector2>;
    using OnDragOver = Callback<engine::Vector2>;
    using OnDragDirection = Callback<DragDirectionEnum, float>;
    using OnDragFixDirection = Callback<DragDirectionEnum, engine::Vector2>;

    static inline engine::Ref<TapSensor> Instance;  // the last enabled one

    int Mask = 0;  // the layer index of "Entity", set at start
    bool useMouse = true;
    float mouseDragThreshold = 13;
    float touchDragThreshold = 60;
    float xLimit = 8;
    float yLimit = 8;
    OnDragBegin DragBegin;
    OnDrag Drag;
    OnDragOver DragOver;
    OnDragDirection DragDirection;
    OnDragFixDirection DragFixDirection;
    TouchInfo currentTouch;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    // The model under the screen point (triggers passed over), or null.
    engine::GameObject* SelectionObject(engine::Vector2 screenPos) const;
    DragDirectionEnum GetMoveDirection(engine::Vector2 delta) const;
    FixDirections GetMoveFixDirection(engine::Vector2 delta) const;

    void ProcessMouse();
    void ProcessTouches();
    void SetMouseDragState();
    void SetTouchDragState();
    void ProgressTouch(bool press, bool up);

private:
    // Sends the tap to what lies under the point, unless a UI widget does.
    void TapAt(engine::Vector2 screenPos) const;
    bool touchPath_ = false;  // which threshold ProgressTouch uses
};
