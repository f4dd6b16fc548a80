#pragma once
// The soul that flies from an absorbed monster to the absorbing hero in a fixed time. The
// component sits on the soul-absorb effect asset.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Vantrel::GameEntity {
class Iplayer;
}

class AbsorbEffect : public engine::Behaviour {
    ENGINE_COMPONENT(AbsorbEffect)
public:
    static constexpr const char* res = "effect/other/soul_absorb";
    static inline float totalTime = 3;

    // A new soul at `start` flying to `end`, kept as the owner's absorb progress effect;
    // the component, or none when the asset has none (the instance is kept either way).
    static AbsorbEffect* createAbsorbEffect(const std::shared_ptr<Vantrel::GameEntity::Iplayer>& owner,
                                            engine::GameObject* start, engine::GameObject* end);

    // The flight step: the remaining distance over the remaining time.
    void Update() override;

    engine::Ref<engine::GameObject> objStart;
    engine::Ref<engine::GameObject> objEnd;
    std::weak_ptr<Vantrel::GameEntity::Iplayer> effectOwner;
    float timeCounter = 0;
};
