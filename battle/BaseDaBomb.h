#pragma once
// The end-of-battle sequence for a fallen base, added to the main camera at the end of a
// battle. Only what the battle state's end step calls: the component registers itself and
// SetBaseBomb stores the base and works out the camera's goal for it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Vantrel::GameEntity {
class Ientity;
}

class BaseDaBomb : public engine::Behaviour {
    ENGINE_COMPONENT(BaseDaBomb)
public:
    static inline engine::Ref<BaseDaBomb> Instance;
    // Told when the blast starts (the tutorial's end panel listens).
    static inline std::function<void(float)> StartEffectEvent;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    // Starts the sequence for the base on map `mapID`; the camera goal needs both camera
    // points of the map's row in the scene.
    void SetBaseBomb(bool isBomb, const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity, std::uint32_t mapID);
    // The camera keeps its offset from the local hero, carried over to the base camp's point.
    void SetMapPos(const std::shared_ptr<Vantrel::GameEntity::Ientity>& homeBase, engine::Vector3 PosA,
                   engine::Vector3 PosB);

    std::shared_ptr<Vantrel::GameEntity::Ientity> Entity;
    engine::Vector3 posDest;
    engine::Vector3 move;
    bool isBombBase = false;
    engine::Vector3 disA, disB;
    engine::Vector3 targetA, targetB;
    float startTime = 0;
    engine::Vector3 res;
};
