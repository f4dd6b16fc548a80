#pragma once
// The player component of the visual-effect toolkit, as state: an effect is active between
// Activate and Finish (Finish stops its emission and lets what it shows fade).
#include "engine/Component.h"

namespace engine {

class EffectPlayer : public Behaviour {
    ENGINE_COMPONENT(EffectPlayer)
public:
    void Activate() { active_ = true; }
    void Finish() { active_ = false; }
    bool isActive() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace engine
