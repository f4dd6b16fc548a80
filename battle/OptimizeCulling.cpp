/*
 * Holds the steps the culling scripts share: Culler yields a usable camera, Changed tests a box
 * against it, and SetChildrenActive passes a new answer on.
 */
#include "battle/OptimizeCulling.h"

#include "battle/SmoothFollow.h"
#include "core/GameMethod.h"
#include "engine/GameObject.h"

SmoothFollow* OptimizeCulling::Culler(bool SmoothFollow::*useSwitch) {
    SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera();
    if (!follow || !(follow->*useSwitch) || !follow->planes) return nullptr;
    return follow;
}

bool OptimizeCulling::Changed(SmoothFollow& follow, const engine::Bounds& box) {
    const bool visible = SmoothFollow::IsInFrustum(*follow.planes, box);
    if (visible == mVisible) return false;
    mVisible = visible;
    return true;
}

void OptimizeCulling::SetChildrenActive(bool on) {
    for (const auto& child : childObjs)
        if (engine::GameObject* go = child.get()) go->SetActive(on);
}

engine::Bounds OptimizeCulling::Grown(float grow) const {
    engine::Bounds b = collider->bounds();
    // Extents reach both ways from the centre, hence the half: a grow of 5 adds 2.5 per side.
    b.extents = b.extents + engine::Vector3{grow, grow, grow} * 0.5f;
    return b;
}
