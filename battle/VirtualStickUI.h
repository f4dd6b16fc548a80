#pragma once
// The on-screen movement joystick of the battle HUD: a base widget (this object, with its
// press button and hit area) and the knob, its child "stick". A press in the joystick's area
// puts the base under the finger; a drag moves the knob within `adjustRadius` of the base
// centre, and the knob's offset, turned by the view's yaw (camp and camera type), goes to
// the server as a move request at most every 0.05 s of game time while the local hero
// predicts the walk (AdMove). The release sends a stop.
//
// `adjustRadius` is in the UI's world units; the UI camera maps one unit to one screen
// pixel, so a layout gives it in pixels.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

class ButtonOnPress;

class VirtualStickUI : public engine::Behaviour, public engine::ui::PointerHandler {
    ENGINE_COMPONENT(VirtualStickUI)
public:
    enum class StickState { ActiveState = 0, MoveState = 1, InActiveState = 2 };

    static constexpr float SendMoveInterVal = 0.05f;
    // The joystick of the current HUD (set when it is created).
    static inline engine::Ref<VirtualStickUI> Instance;
    // Makes the joystick a button the tutorial can point at (filled by the tutorial; empty:
    // it cannot).
    static inline std::function<void(engine::GameObject* button)> registerGuideButton;

    float MoveSendTime = 0;
    StickState VirtualStickState = StickState::InActiveState;
    engine::Ref<engine::Transform> point;
    engine::Ref<ButtonOnPress> btnSelf;
    engine::Vector3 orignalPos;
    bool canUse = true;
    float adjustRadius = 0.3f;

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The drag step: the UI toolkit's drag notification on the base.
    unsigned HandledPointerEvents() const override { return engine::ui::PointerEvent::Drag; }
    void OnDrag(engine::Vector2 delta) override;

    void Init();
    // With false the stick is also closed.
    void SetVirtualStickUsable(bool enable);
    // The same on the current joystick, when there is one.
    static void SetUsable(bool enable) {
        if (VirtualStickUI* stick = Instance.get()) stick->SetVirtualStickUsable(enable);
    }
    // The press handler of the base's button: down shows the stick, up closes it.
    void PressVirtual(int ie, bool isDown);
    void ShowStick();
    void CloseStick();
    void SetVisiable(bool visiable);
    // Puts the knob under the screen point, kept within adjustRadius of the base.
    void SetPointPos(engine::Vector2 screenPos);
    // The knob's offset on the UI plane as a flat direction (screen right +x, screen up +z).
    engine::Vector3 GetPointerDirection() const;
    void SendMove();
    void SendStop();
    // The local walk prediction.
    static void PlayerAdMove(engine::Vector3 mvDir);
    // The stick direction turned by the yaw of the camp and camera type; zero (after a log
    // line) for other camps.
    static engine::Vector3 WorldDirection(engine::Vector3 stickDir, int camp, int cameraType);

private:
    // The widget parts are there (logged once when not).
    bool Ready();
    bool logged_ = false;
};
