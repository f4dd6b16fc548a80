#include "battle/EntityManager.h"

#include <vector>

namespace Vantrel::GameEntity {

EntityManager::EntityManager() { Instance = this; }

Ientity* EntityManager::GetEntity(std::uint64_t id) {
    auto* e = AllEntitys.Find(id);
    return e ? e->get() : nullptr;
}

int EntityManager::HandleDelectEntity(std::uint64_t sGUID) {
    if (!AllEntitys.ContainsKey(sGUID)) return 1;
    AllEntitys.Remove(sGUID);
    return 0;
}

void EntityManager::DestoryAllEntity() {
    std::vector<std::uint64_t> doomed;
    for (auto [id, entity] : AllEntitys) {
        if (entity && entity->entityType != EntityType::Building) doomed.push_back(id);
    }
    for (std::uint64_t id : doomed) HandleDelectEntity(id);
}

}  // namespace Vantrel::GameEntity
