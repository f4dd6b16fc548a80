#pragma once
// The base record of every visual effect of a battle. An effect owns one instance of an
// effect asset taken from the instance pool until it is released; it lives while its
// registry (EffectManager) holds it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace Vantrel::Effect {

class EffectScript;

enum class EffectLodLevel { High = 0, Low = 1 };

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

    IEffect() = default;
    virtual ~IEffect() = default;
    IEffect(const IEffect&) = delete;
    IEffect& operator=(const IEffect&) = delete;

    // ---- virtual operations, in slot order ----
    // Base: counts the effect's time and marks it dead once a non-zero life is over.
    virtual void Update();
    virtual bool IsDead() { return isDead; }
    // Places the instance right after it was taken (each kind its own way).
    virtual void OnLoadComplete() {}

    // Takes the instance, names and places it, and fixes its life.
    void Create();
    // A project id of 0 becomes the next local id.
    void CheckProjectId();
    engine::Transform* GetTransform();
    // Shows ("High") or hides the parts tagged "loweffect", and remembers the level on the asset.
    void AdjustEffectLodLevel(int level);
    static void FindAllChildWithTag(engine::GameObject* obj, const std::string& tag,
                                    std::vector<engine::GameObject*>& out);
    // Gives the instance back to the pool and silences the effect's sound. Once only.
    void Release();
    bool released() const { return released_; }

    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Transform> mTransform;
    float currentTime = 0;
    bool isDead = false;
    std::string resPath;
    std::string templateName;
    std::int64_t projectID = 0;
    std::uint32_t skillID = 0;
    float cehuaTime = 0;
    float artTime = 0;
    float lifeTime = 0;
    std::uint64_t enOwnerKey = 0;
    std::uint64_t enTargetKey = 0;
    engine::Ref<engine::AudioSource> mAudioSource;
    engine::Vector3 fixPosition;
    engine::Vector3 dir;
    ESkillEffectType mType = ESkillEffectType::eET_Normal;
    engine::Ref<EffectScript> effectScript;

private:
    bool released_ = false;
};

}  // namespace Vantrel::Effect
