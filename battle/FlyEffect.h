#pragma once
// A flying skill effect: a missile toward a target entity, a bolt along a direction, a blade
// that returns to its caster, or (emit type 8) drag ribbons that grow out of the caster. The
// emit row chooses how it flies and is looked up again every frame.
#include "battle/IEffect.h"

namespace Vantrel::Effect {

class FlyEffect : public IEffect {
public:
    FlyEffect() { mType = ESkillEffectType::eET_FlyEffect; }

    bool isAbsorb = false;
    bool isTurn = false;
    int emitType = 0;

    void Update() override;
    void OnLoadComplete() override;
    // Tells every active drag ribbon of the instance to pull back.
    void DragRibbonBack();

private:
    void UpdateTargetType(float speed, std::uint64_t aimKey);
    void UpdateNoTargetType(float speed);
    void UpdateTurnType(float speed);
};

}  // namespace Vantrel::Effect
