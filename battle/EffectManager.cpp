#include "battle/EffectManager.h"

namespace Vantrel::Effect {

const char* IEffect::TypeName(ESkillEffectType t) {
    switch (t) {
        case ESkillEffectType::eET_Passive: return "eET_Passive";
        case ESkillEffectType::eET_Buff: return "eET_Buff";
        case ESkillEffectType::eET_BeAttack: return "eET_BeAttack";
        case ESkillEffectType::eET_FlyEffect: return "eET_FlyEffect";
        case ESkillEffectType::eET_Normal: return "eET_Normal";
        case ESkillEffectType::eET_Area: return "eET_Area";
        case ESkillEffectType::eET_Link: return "eET_Link";
    }
    return "?";
}

void EffectManager::UpdateSelf() {
    deadEffectList.clear();
    for (auto [id, effect] : m_EffectMap) {
        if (!effect) continue;
        effect->Update();
        if (effect->IsDead()) deadEffectList.push_back(effect);
    }
}

void EffectManager::HandleDelete() {
    for (auto& effect : deadEffectList) m_EffectMap.Remove(effect->projectID);
    deadEffectList.clear();
}

void EffectManager::DestroyAllEffect() {
    m_EffectMap.Clear();
    deadEffectList.clear();
}

}  // namespace Vantrel::Effect
