/*
 * Computes one camera step per call of FixedUpdatePosition: yaw and height are eased towards the
 * target's, while the ground position is derived directly from the eased yaw. The frustum planes
 * are refreshed at the end of the step, so culling sees the pose just set.
 */
#include "battle/SmoothFollow.h"

#include <cmath>

#include "core/Debugger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {
// Interpolates angles in degrees the shorter way round; t clamped to 0..1.
float LerpAngle(float a, float b, float t) {
    // From 350 to 10 degrees the raw difference is -340, which becomes +20, so halfway gives 360
    // and not 180. The result may leave 0..360, which the sine and cosine below don't mind.
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return a + delta * engine::mathf::Clamp01(t);
}
}  // namespace

void SmoothFollow::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
}

engine::Transform* SmoothFollow::GetTransform() {
    if (!mTransform) mTransform = transform();
    return mTransform.get();
}

void SmoothFollow::FixedUpdatePosition() {
    engine::Transform* t = target.get();
    if (!t || CameraMoving) return;
    engine::Transform* self = GetTransform();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 targetPos = t->position();
    const float wantedYaw = t->eulerAngles().y;
    const float wantedHeight = height + 60;
    // The damping times the frame time is the share of the remaining angle covered in this step: 3
    // * 0.02 s turns the camera by 6 % of it.
    const float yaw = LerpAngle(self->eulerAngles().y, wantedYaw, rotationDamping * dt);
    const float newHeight = engine::mathf::Lerp(self->position().y, wantedHeight, heightDamping * dt);
    const float rad = yaw * engine::kDeg2Rad;
    // At yaw 0 the camera stands `distance` towards -z from the target, at yaw 90 towards -x.
    self->setPosition(engine::Vector3{targetPos.x - std::sin(rad) * distance, newHeight,
                                      targetPos.z - std::cos(rad) * distance});
    // The fixed height of 60, the same base as in wantedHeight, keeps the view from tilting when
    // the target's own height changes.
    self->LookAt(engine::Vector3{targetPos.x, 60, targetPos.z});
    RefreshFrustumPlanes();
    const int frame = engine::Time::frameCount();
    // A second call in the same frame is only reported; its step has already been applied and
    // eases the camera further.
    if (curFrame == frame) Debugger::LogError("update more than once in one frame!");
    curFrame = frame;
}

void SmoothFollow::RefreshFrustumPlanes() {
    if (!useOptimizeDynamicBuild) return;
    // Looked up again here because a step can come before Start, or Start may have found no main
    // camera.
    if (!mainCamera) mainCamera = engine::Camera::main();
    // Without a camera the last planes stay in place.
    if (engine::Camera* cam = mainCamera.get()) planes = cam->CalculateFrustumPlanes();
}

bool SmoothFollow::IsInFrustum(const std::array<engine::Plane, 6>& planes, const engine::Bounds& bounds) {
    return engine::TestPlanesAABB(planes, bounds);
}
