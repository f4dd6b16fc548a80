#pragma once
// The marker on the battle scene's map-object root: its children are the map's buildings,
// each named with its map-object index. The battle start finds it by type.
#include "engine/Component.h"

class GameMapObjs : public engine::MonoBehaviour {
    ENGINE_COMPONENT(GameMapObjs)
};
