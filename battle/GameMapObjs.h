#pragma once
// Marks the battle scene's container of map buildings; its children are named by their
// map-object ids.
#include "engine/Component.h"

class GameMapObjs : public engine::Behaviour {
    ENGINE_COMPONENT(GameMapObjs)
};
