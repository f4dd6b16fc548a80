#pragma once

namespace Vantrel {

// Registers every scene component of the game (and the engine's UI toolkit) by type name,
// so layout, prefab and scene files can carry them. Called once before the first scene loads.
void RegisterGameComponents();

}  // namespace Vantrel
