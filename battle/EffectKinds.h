#pragma once
// The effect kinds other than the flying one: passive-skill auras, buff auras, hit sparks
// (and other effects that sit on an entity's hit point for a time), plain effects and area
// marks. Each places its instance its own way when created.
#include <memory>

#include "battle/IEffect.h"

namespace engine {
class GameObject;
}
namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::Effect {

class PassitiveEffect : public IEffect {
public:
    PassitiveEffect() { mType = ESkillEffectType::eET_Passive; }
    std::weak_ptr<Vantrel::GameEntity::Ientity> entity;
    void Update() override;
    // A child of the entity model's centre point, at its position.
    void OnLoadComplete() override;
};

class BuffEffect : public IEffect {
public:
    BuffEffect() { mType = ESkillEffectType::eET_Buff; }
    std::weak_ptr<Vantrel::GameEntity::Ientity> entity;
    std::uint32_t InstID = 0;
    void Update() override;
    // A child of the entity model's buff point, at its position; nothing without an entity.
    void OnLoadComplete() override;
};

class BeAttackEffect : public IEffect {
public:
    // Takes a local id.
    BeAttackEffect();
    void Update() override;
    // A child of the target model's "hitpoint", at local position zero.
    void OnLoadComplete() override;
};

class NormalEffect : public IEffect {
public:
    enum class NormalEffectType { eNE_Leading = 0, eNE_Move = 1 };
    // Takes a local id.
    NormalEffect();
    NormalEffectType NEType = NormalEffectType::eNE_Move;
    engine::Ref<engine::GameObject> Target;
    void Update() override;
    // A child of Target when there is one; local position zero, local rotation identity.
    void OnLoadComplete() override;
};

class SkillAreaEffect : public IEffect {
public:
    SkillAreaEffect() { mType = ESkillEffectType::eET_Area; }
    void Update() override;
    // Looks along `dir`, at `fixPosition`.
    void OnLoadComplete() override;
};

}  // namespace Vantrel::Effect
