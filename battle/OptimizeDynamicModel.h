#pragma once
// On monster, soldier and altar-soldier models (the entity manager adds it): every frame,
// while the model is outside the battle camera's view, its collider, its animation, its
// direct children and its life plate are off.
#include "battle/OptimizeCulling.h"

namespace engine {
class Animation;
}
class Entity;

class OptimizeDynamicModel : public OptimizeCulling {
    ENGINE_COMPONENT(OptimizeDynamicModel)
public:
    OptimizeDynamicModel() = default;
    OptimizeDynamicModel(const OptimizeDynamicModel&) = default;

    engine::Ref<engine::Animation> animation;
    engine::Ref<Entity> entity;

    void Start() override;
    void Update() override;
};
