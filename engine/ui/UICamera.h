#pragma once
// The UI camera: turns screen touches into the toolkit's notifications (PointerHandler.h).
//
// It sits next to a Camera (added when missing). With `pixelPerfect` on (the default) it
// keeps that camera orthographic with orthographicSize = screen height / 2, so one world
// unit is one screen pixel and the screen centre lies on the camera's axis; window
// layouts are placed under the UI camera's object.
//
// Every frame the first enabled UI camera reads engine::Input (mouse button 0, touches,
// typed text, Backspace and Return) — nothing else is done on a frame without input.
// Hit-testing (Raycast) looks at every enabled hit area (BoxCollider) of an active object
// on a layer the camera sees: the area must contain the point, the widget on its object
// (if any) must be visible and no clipping panel above it may clip the point. Of those,
// the topmost wins: highest ray-cast depth (panel depth x 1000 + widget depth, see
// Widget::raycastDepth; an object without a widget counts the highest of the widgets below
// it, and one without any counts just below its panel's widgets), then the nearest, then
// the one enabled last. Of several UI cameras, those with a higher camera depth are tried first.
//
// A touch that moves `dragThreshold` pixels or more from where it went down drags; a drag
// never clicks. The selected object (the one last pressed, none after a press on empty
// space) receives Select notifications; a selected InputField receives the typed text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine::ui {

struct TouchInfo {
    int id = 0;  // MouseId for the mouse, the finger id for touches
    bool down = false;
    Vector2 pos;         // where the touch is now
    Vector2 startPos;    // where it went down
    Vector2 delta;       // movement since the last update of this touch
    Vector2 totalDelta;  // movement since it went down
    bool dragStarted = false;
    Ref<GameObject> pressed;  // the object it went down on
    Ref<GameObject> dragged;  // the object that receives its drag notifications
    Ref<GameObject> lastClick;
    double clickTime = -1;
};

class UICamera : public Behaviour {
    ENGINE_COMPONENT(UICamera)
public:
    static constexpr int MouseId = -1;
    static constexpr int SimulatedId = -2;

    UICamera() = default;
    UICamera(const UICamera&) = default;
    ~UICamera() override;

    int eventReceiverMask = -1;  // layers whose hit areas take touches
    float dragThreshold = 4;     // pixels
    float doubleClickTime = 0.35f;
    bool pixelPerfect = true;
    bool useMouse = true;
    bool useTouch = true;
    bool useKeyboard = true;

    Camera* cachedCamera() const;

    // Enabled UI cameras, highest camera depth first.
    static std::vector<UICamera*> list();
    static int count();
    // The UI camera that processes input (the first one enabled), or null.
    static UICamera* first();
    // The camera of the first UI camera, or null.
    static Camera* mainCamera();
    // The camera that draws `go`: the UI camera above it, else the first that sees its layer.
    static Camera* CameraFor(const GameObject* go);

    struct Hit {
        GameObject* object = nullptr;
        Vector3 point;
        float distance = 0;
        Camera* camera = nullptr;
    };
    // The topmost touchable object at the screen point; false when there is none.
    static bool Raycast(Vector2 screenPos, Hit& out);

    static GameObject* hoveredObject();
    static GameObject* selectedObject();
    // Changes the selection, sending Select(false) to the old and Select(true) to the new one.
    static void setSelectedObject(GameObject* go);
    // The touch whose notification is being sent (or was sent last); null before any.
    static const TouchInfo* currentTouch();
    static Vector2 lastTouchPosition();

    // Synthetic input through the same steps as frame input (tests and scripted sessions).
    static void SimulatePress(int id, Vector2 screenPos);
    static void SimulateMove(int id, Vector2 screenPos);
    static void SimulateRelease(int id, Vector2 screenPos, bool cancelled = false);
    static void SimulateText(std::string_view utf8);
    static void SimulateKey(KeyCode key);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void KeepPixelPerfect();
    void ProcessFrameInput();
};

}  // namespace engine::ui
