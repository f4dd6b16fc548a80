#pragma once
// Switches a monster's, soldier's or altar soldier's model parts off while the model is
// outside the camera's view: its collider, its animation, its direct children and its
// life plate.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class Entity;

class OptimizeDynamicModel : public engine::Behaviour {
    ENGINE_COMPONENT(OptimizeDynamicModel)
public:
    bool mVisible = true;
    std::vector<engine::Ref<engine::GameObject>> childObjs;
    engine::Ref<Entity> entity;
};
