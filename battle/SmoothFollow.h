#pragma once
// The battle camera's follow component: keeps the camera `distance` behind and `height`
// above the map height of the followed model, easing its yaw and height, and keeps the
// camera's frustum planes for the visibility-culling scripts. It does not update itself:
// the heroes' camera step and a few camera movers call FixedUpdatePosition.
#include <array>
#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

class SmoothFollow : public engine::Behaviour {
    ENGINE_COMPONENT(SmoothFollow)
public:
    engine::Ref<engine::Transform> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    int curFrame = -1;
    bool useOptimizeDynamicBuild = true;
    bool useOptimizeStaticEffect = true;
    bool useOptimizeDynamicModel = true;
    std::optional<std::array<engine::Plane, 6>> planes;
    engine::Ref<engine::Camera> mainCamera;
    bool CameraMoving = false;
    engine::Ref<engine::Transform> mTransform;

    void Start() override;
    // One follow step.
    void FixedUpdatePosition();
    void RefreshFrustumPlanes();
    static bool IsInFrustum(const std::array<engine::Plane, 6>& planes, const engine::Bounds& bounds);
    engine::Transform* GetTransform();
};

// The greyscale screen effect of the main camera; `texFactor` is the strength of the grey.
class CameraGray : public engine::Behaviour {
    ENGINE_COMPONENT(CameraGray)
public:
    float texFactor = 0;
};
