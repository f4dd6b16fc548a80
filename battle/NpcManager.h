#pragma once
// The manager of every battle object that is not a hero.
#include "battle/EntityManager.h"

namespace Vantrel::GameEntity {

class NpcManager : public EntityManager {
public:
    NpcManager();
    static inline NpcManager* Instance = nullptr;
};

}  // namespace Vantrel::GameEntity
