#pragma once
// On static effect assets: every 0.1 s, while the effect's box is outside the battle
// camera's view, its direct children are off.
#include "battle/OptimizeCulling.h"

class OptimizeStaticEffect : public OptimizeCulling {
    ENGINE_COMPONENT(OptimizeStaticEffect)
public:
    OptimizeStaticEffect() = default;
    OptimizeStaticEffect(const OptimizeStaticEffect&) = default;

    float mTotalTime = 0;

    void Start() override;
    void Update() override;
};
