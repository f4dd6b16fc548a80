#pragma once
// The base record of every visual effect of a battle.
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace Vantrel::Effect {

class IEffect {
public:
    enum class ESkillEffectType {
        eET_Passive = 0,
        eET_Buff = 1,
        eET_BeAttack = 2,
        eET_FlyEffect = 3,
        eET_Normal = 4,
        eET_Area = 5,
        eET_Link = 6,
    };
    static const char* TypeName(ESkillEffectType t);

    virtual ~IEffect() = default;
    virtual void Update() {}
    virtual bool IsDead() { return isDead; }
    virtual void OnLoadComplete() {}

    engine::GameObject* obj = nullptr;
    float currentTime = 0;
    bool isDead = false;
    std::string resPath;
    std::string templateName;
    std::int64_t projectID = 0;
    float cehuaTime = 0;
    float artTime = 0;
    float lifeTime = 0;
    ESkillEffectType mType = ESkillEffectType::eET_Normal;
};

}  // namespace Vantrel::Effect
