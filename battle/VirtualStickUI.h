#pragma once
// The on-screen movement joystick of the battle HUD. The stick direction, turned by the
// view's yaw (camp and camera type), goes to the server at most every 0.05 s of game time
// while the local hero predicts the walk locally (AdMove); a release sends a stop.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class VirtualStickUI : public engine::Behaviour {
    ENGINE_COMPONENT(VirtualStickUI)
public:
    enum class StickState { ActiveState = 0, MoveState = 1, InActiveState = 2 };

    static constexpr float SendMoveInterVal = 0.05f;
    static inline engine::Ref<VirtualStickUI> Instance;

    float MoveSendTime = 0;
    StickState VirtualStickState = StickState::InActiveState;
    bool canUse = true;
    float adjustRadius = 0.3f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // With false the stick is also closed.
    void SetVirtualStickUsable(bool enable);
    static void SetUsable(bool enable) {
        if (VirtualStickUI* stick = Instance.get()) stick->SetVirtualStickUsable(enable);
    }
    void CloseStick();
    // Sends `stickDir` (screen right +x, screen up +z) turned into the world, and predicts the walk.
    void SendMove(engine::Vector3 stickDir);
    void SendStop();
    // The local walk prediction.
    static void PlayerAdMove(engine::Vector3 mvDir);
    // The stick direction turned by the yaw of the camp and camera type; zero for other camps.
    static engine::Vector3 WorldDirection(engine::Vector3 stickDir, int camp, int cameraType);
};
