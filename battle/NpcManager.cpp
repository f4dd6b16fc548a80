#include "battle/NpcManager.h"

#include "config/ConfigReader.h"

namespace Vantrel::GameEntity {

// The base constructor registers this manager as the shared instance too; the NPC manager,
// created after the player manager, is the one that stays.
NpcManager::NpcManager() { Instance = this; }

void NpcManager::SetCommonProperty(Ientity& entity, std::int32_t id) {
    EntityManager::SetCommonProperty(entity, id);
    if (const NpcConfigInfo* row = ConfigReader::GetNpcInfo(id)) {
        entity.ColliderRadius = row->NpcCollideRadius / 100;
        entity.NPCCateChild = static_cast<ENPCCateChild>(row->ENPCCateChild);
        entity.mCanBeLocked = row->CanLock;
    }
}

std::string NpcManager::GetModeName(std::int32_t id) {
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(id);
    return row ? row->NpcName : std::string();
}

}  // namespace Vantrel::GameEntity
