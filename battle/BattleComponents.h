#pragma once

namespace Vantrel {

// Registers the battle world's scene components by type name, so model, effect and scene
// files can carry them.
void RegisterBattleComponents();

}  // namespace Vantrel
