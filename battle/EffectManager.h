#pragma once
// Live visual effects of a battle, keyed by a 64-bit project id: the server's id, or a local
// negative id (-1, -2, ...) for effects the client makes itself. The main loop calls
// UpdateSelf early in the frame (effects advance; dead ones are collected) and HandleDelete
// near its end (the collected ones give their instances back to the pool). An effect's sound
// starts one frame after the effect.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/EffectKinds.h"
#include "battle/IEffect.h"
#include "core/Dictionary.h"
#include "core/OrlinSingleton.h"
#include "engine/Coroutine.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::Effect {

class FlyEffect;

class EffectManager : public Vantrel::OrlinSingleton<EffectManager> {
    ENGINE_COMPONENT(EffectManager)
public:
    static inline Dictionary<std::int64_t, std::shared_ptr<IEffect>> m_EffectMap;
    static inline std::int64_t localIndex = 0;

    float ValidDist = 40;
    EffectLodLevel mLodLevel = EffectLodLevel::High;
    std::vector<std::shared_ptr<IEffect>> deadEffectList;

    // ---- creation; each returns the new effect or none ----
    std::shared_ptr<PassitiveEffect> CreatePassitiveEffect(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity,
                                                           std::uint32_t typeId, std::uint32_t projectId);
    std::shared_ptr<BuffEffect> CreateBuffEffect(const std::shared_ptr<Vantrel::GameEntity::Ientity>& buffEntity,
                                                 std::uint32_t buffTypeID, std::uint32_t instID);
    std::shared_ptr<BeAttackEffect> CreateTimeBasedEffect(const std::string& res, float time,
                                                          const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity);
    std::shared_ptr<FlyEffect> CreateFlyEffect(std::uint64_t owner, std::uint64_t target, std::uint32_t skillID,
                                               std::uint32_t projectID, engine::Vector3 position,
                                               engine::Vector3 direction, bool isAbsorb);
    std::shared_ptr<NormalEffect> CreateNormalEffect(const std::string& res, engine::GameObject* parent);
    std::shared_ptr<NormalEffect> CreateNormalEffect(const std::string& res, engine::Vector3 position, engine::Vector3 dir);
    std::shared_ptr<NormalEffect> CreateLeadingEffect(std::uint64_t owner, std::uint32_t skillModelID,
                                                      std::uint32_t projectid);
    std::shared_ptr<BeAttackEffect> CreateBeAttackEffect(std::uint64_t owner, std::uint64_t target, std::uint32_t skillID);
    std::shared_ptr<SkillAreaEffect> CreateAreaEffect(std::uint64_t owner, std::uint32_t skillID, std::uint32_t projectId,
                                                      engine::Vector3 skillDir, engine::Vector3 skillPos);

    // ---- registry ----
    // Registers `effect` under `id`; an id already registered keeps its effect (logged) and
    // the refused effect's instance goes back to the pool.
    void AddEffect(std::int64_t id, const std::shared_ptr<IEffect>& effect);
    bool IsValid(std::int64_t projectid) const { return m_EffectMap.ContainsKey(projectid); }
    std::shared_ptr<IEffect> GetEffect(std::int64_t projectid) const;
    static std::int64_t GetLocalId() { return --localIndex; }
    void UpdateSelf();
    void HandleDelete();
    // Releases the effect and unregisters its id (only when the id still names this effect).
    void DestroyEffect(const std::shared_ptr<IEffect>& effect);
    void DestroyEffect(std::int64_t projectID);
    void DestroyAllEffect();

    // ---- sounds and camera ----
    static void playSkillReleaseSound(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity, int skillID);
    static void Shakecamera(float period, float offPeriod, int shakeOrient, float shakeTime, float maxWave,
                            float minWave);
    // Starts the effect's sound one frame later, tied to `attachNode` for distance fading.
    virtual void PlayAudio(const std::shared_ptr<IEffect>& effect, const std::string& audio,
                           engine::GameObject* attachNode);
    // Short effects (under 1.5 s) farther than ValidDist from the local hero are not worth making.
    bool CheckEffectValid(engine::Vector3 effectPos, float lifeTime) const;

private:
    engine::Routine PlayAudioCoRoutine(std::shared_ptr<IEffect> effect, std::string audio,
                                       engine::Ref<engine::GameObject> attachNode);
};

}  // namespace Vantrel::Effect
