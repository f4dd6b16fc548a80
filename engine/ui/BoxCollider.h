#pragma once
// The UI toolkit's name for the one box collider of the engine (engine/BoxCollider.h).
#include "engine/BoxCollider.h"

namespace engine::ui {
using engine::BoxCollider;
}  // namespace engine::ui
