#pragma once
// Data every effect asset carries for the effect manager: the asset's own life and the
// detail level its instance is currently set to. It does nothing by itself.
#include "battle/IEffect.h"
#include "engine/Component.h"

namespace Vantrel::Effect {

class EffectScript : public engine::Behaviour {
    ENGINE_COMPONENT(EffectScript)
public:
    // Seconds; wins over the config row's life; 0 = use the row's life.
    float lifeTime = 2;
    EffectLodLevel lodLevel = EffectLodLevel::High;
};

}  // namespace Vantrel::Effect
