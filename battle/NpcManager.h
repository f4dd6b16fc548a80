#pragma once
// The manager of every battle object that is not a hero.
#include "battle/EntityManager.h"

namespace Vantrel::GameEntity {

class NpcManager : public EntityManager {
public:
    NpcManager();
    static inline NpcManager* Instance = nullptr;

    void SetCommonProperty(Ientity& entity, std::int32_t id) override;
    std::string GetModeName(std::int32_t id) override;
};

}  // namespace Vantrel::GameEntity
