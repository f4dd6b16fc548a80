#pragma once
// The end-of-battle sequence for a fallen base, added to the main camera at the end of a
// battle: the camera glides to the base (keeping its offset from the local hero, carried
// over to the camera point of the base's camp), waits at least a second, the music stops,
// the defeat or victory clip plays, the tutorial's end panel is told, and the base blows up.
#include <cstdint>
#include <memory>

#include "core/Callback.h"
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
    // Told when the blast starts, with 4 (the tutorial's end panel listens).
    static inline Callback<float> StartEffectEvent;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
    void Update() override;

    // Starts the sequence for the base on map `mapID`; the camera goal needs the map's row
    // and both of its camera points in the scene (without them nothing starts).
    void SetBaseBomb(bool isBomb, const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity, std::uint32_t mapID);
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
