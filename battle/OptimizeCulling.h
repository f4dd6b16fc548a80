#pragma once
// What the three visibility-culling scripts share: the collider whose box is tested against
// the battle camera's frustum, the parts collected at start, and the last answer. Parts are
// switched only when the answer changes, so what other code switched in between is left.
#include <vector>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class SmoothFollow;

class OptimizeCulling : public engine::Behaviour {
public:
    OptimizeCulling() = default;
    OptimizeCulling(const OptimizeCulling&) = default;

    engine::Ref<engine::Collider> collider;
    engine::Bounds bounds;
    bool mVisible = true;
    std::vector<engine::Ref<engine::GameObject>> childObjs;

protected:
    // The battle camera's follow component when it has frustum planes and culling of this
    // kind is on (the switch member given), else null.
    static SmoothFollow* Culler(bool SmoothFollow::*useSwitch);
    // Tests `box`; true when the answer changed (mVisible holds the new one).
    bool Changed(SmoothFollow& follow, const engine::Bounds& box);
    void SetChildrenActive(bool on);
    // The collider's world box grown by `grow` on each axis.
    engine::Bounds Grown(float grow) const;
};
