#pragma once
// Creation, registry by 64-bit id, and deletion of battle objects.
#include <cstdint>
#include <memory>

#include "battle/Ientity.h"
#include "core/Dictionary.h"

namespace Vantrel::GameEntity {

class EntityManager {
public:
    EntityManager();
    virtual ~EntityManager() = default;

    // Every live battle object, walked in registration order.
    static inline Dictionary<std::uint64_t, std::shared_ptr<Ientity>> AllEntitys;
    static inline EntityManager* Instance = nullptr;

    static Ientity* GetEntity(std::uint64_t id);
    // Unregisters the entity and releases what it holds; 1 when the id was not registered.
    static int HandleDelectEntity(std::uint64_t sGUID);
    // Deletes every registered entity that is not a building.
    static void DestoryAllEntity();
};

}  // namespace Vantrel::GameEntity
