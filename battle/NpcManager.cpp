#include "battle/NpcManager.h"

namespace Vantrel::GameEntity {

// The base constructor registers this manager as the shared instance too; the NPC manager,
// created after the player manager, is the one that stays.
NpcManager::NpcManager() { Instance = this; }

}  // namespace Vantrel::GameEntity
