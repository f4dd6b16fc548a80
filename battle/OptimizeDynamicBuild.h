#pragma once
// On building assets: every 0.1 s, while the building is outside the battle camera's view,
// its collider and its direct children are off (except children tagged "posui" and the
// anchor points "hitpoint", "buffpoint" and "point").
#include "battle/OptimizeCulling.h"

class OptimizeDynamicBuild : public OptimizeCulling {
    ENGINE_COMPONENT(OptimizeDynamicBuild)
public:
    OptimizeDynamicBuild() = default;
    OptimizeDynamicBuild(const OptimizeDynamicBuild&) = default;

    float mTotalTime = 0;

    void Start() override;
    void Update() override;
};
