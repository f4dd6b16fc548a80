#pragma once
#include "battle/Entity.h"

// A map building's model script: an entity component with nothing of its own.
class Tower : public Entity {
    ENGINE_COMPONENT(Tower)
public:
    Tower() = default;
    Tower(const Tower& o) : Entity(o) {}
};
