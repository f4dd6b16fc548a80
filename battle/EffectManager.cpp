/*
 * Creates battle effects from config rows, keeps them in one map by id and gives their instances
 * back when they end. A creator looks up the row, fills the effect's fields, calls Create and then
 * registers the effect with AddEffect. UpdateSelf steps the registered effects and collects the
 * finished ones, and HandleDelete destroys those later in the frame, so the map is not shrunk by
 * that clean-up while it is being walked. Sounds run beside this in a coroutine that holds its own
 * reference to the effect.
 */
#include "battle/EffectManager.h"

#include <string>
#include <string_view>

#include "battle/EffectRecycler.h"
#include "battle/Entity.h"
#include "battle/EntityManager.h"
#include "battle/FlyEffect.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "battle/ShakeCamera.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/GameConstDefine.h"
#include "core/ResourcesManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Vantrel::Effect {

using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::Ientity;

namespace {
const std::string kSkill = GameDefine::GameConstDefine::LoadGameSkillEffectPath;
const std::string kBuff = GameDefine::GameConstDefine::LoadGameBuffEffectPath;
const std::string kSound = GameDefine::GameConstDefine::LoadGameSoundPath;

// True for a path whose last part is just 0, the config's mark for no effect: "release/0" matches,
// while "release/10" does not.
bool EndsWithNone(const std::string& res) { return res.size() >= 2 && res.compare(res.size() - 2, 2, "/0") == 0; }

// Sets `out` to a + b + c in its own memory.
void SetPath(std::string& out, std::string_view a, std::string_view b, std::string_view c = {}) {
    out.assign(a).append(b).append(c);
}

// The local hero is recognised by its class, not by its id; a null entity counts as not local.
bool IsLocalHero(const std::shared_ptr<Ientity>& e) {
    return e && dynamic_cast<Vantrel::GameEntity::Iselfplayer*>(e.get()) != nullptr;
}
}  // namespace

// ---------------------------------------------------------------- registry

void EffectManager::AddEffect(std::int64_t id, const std::shared_ptr<IEffect>& effect) {
    if (!effect) return;
    if (m_EffectMap.ContainsKey(id)) {
        engine::Log::Error("the id: " + std::to_string(id) + "effect: " + effect->resPath +
                           "has already exsited in EffectManager::AddEffect");
        // Nobody would ever give the refused effect's instance back.
        effect->Release();
        return;
    }
    m_EffectMap.Add(id, effect);
}

// Gives a shared reference, so the effect stays alive for the caller even if it is unregistered
// meanwhile.
std::shared_ptr<IEffect> EffectManager::GetEffect(std::int64_t projectid) const {
    const auto* e = m_EffectMap.Find(projectid);
    return e ? *e : nullptr;
}

void EffectManager::UpdateSelf() {
    // The list still holds last frame's effects, which HandleDelete has already destroyed;
    // clearing it here drops those references.
    deadEffectList.clear();
    for (auto [id, effect] : m_EffectMap) {
        if (!effect) continue;
        effect->Update();
        // An effect without an instance is collected too, since it has nothing left to show. It
        // stays registered until HandleDelete runs.
        if (effect->isDead || !effect->obj) deadEffectList.push_back(effect);
    }
}

void EffectManager::HandleDelete() {
    for (const auto& effect : deadEffectList) DestroyEffect(effect);
}

void EffectManager::DestroyEffect(const std::shared_ptr<IEffect>& effect) {
    if (!effect) return;
    // An effect collected as dead may already have been destroyed by id this frame, and a
    // newer effect may hold its id meanwhile: release once, unregister only this effect.
    effect->Release();
    if (auto* registered = m_EffectMap.Find(effect->projectID); registered && registered->get() == effect.get())
        m_EffectMap.Remove(effect->projectID);
}

void EffectManager::DestroyEffect(std::int64_t projectID) {
    // The local reference keeps the effect alive while its map entry is removed.
    if (auto effect = GetEffect(projectID)) DestroyEffect(effect);
}

void EffectManager::DestroyAllEffect() {
    for (auto [id, effect] : m_EffectMap)
        if (effect) effect->Release();
    m_EffectMap.Clear();
    // Effects collected this frame have just been released with the rest, so a later HandleDelete
    // must not find them here.
    deadEffectList.clear();
}

// Long effects pass at any distance, because the player may still walk up to them. With the
// default ValidDist of 40, a 1 second effect 41 units away is refused, while one of 1.5 seconds is
// made.
bool EffectManager::CheckEffectValid(engine::Vector3 effectPos, float lifeTime) const {
    if (lifeTime >= 1.5f) return true;
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    auto local = players ? players->LocalPlayer : nullptr;
    // A spectator has no local hero to measure from: the effect is made.
    if (!local || !local->realObject) return true;
    return engine::Vector3::Distance(local->realObject->transform()->position(), effectPos) <= ValidDist;
}

// ---------------------------------------------------------------- creation

std::shared_ptr<PassitiveEffect> EffectManager::CreatePassitiveEffect(const std::shared_ptr<Ientity>& entity,
                                                                      std::uint32_t typeId, std::uint32_t projectId) {
    const SkillPassiveConfigInfo* row = ConfigReader::GetSkillPassiveConfig(typeId);
    // A "0" in a config row's effect or sound column means none.
    if (!row || row->startEffect == "0") return nullptr;
    auto effect = EffectRecycler<PassitiveEffect>::Make();
    // The entity must be set before Create, as placing the instance on the model reads it.
    effect->entity = entity;
    effect->skillID = typeId;
    // Server ids are unsigned 32-bit and widen to 0 or above, so they cannot meet the negative
    // local ids in the map.
    effect->projectID = projectId;
    SetPath(effect->resPath, kSkill, "release/", row->startEffect);
    effect->Create();
    AddEffect(effect->projectID, effect);
    return effect;
}

// A buff row can do two separate things: throw the entity into the air and show an effect. The
// throw comes first and needs no effect resource, so a null result does not mean that the buff had
// no influence on the entity.
std::shared_ptr<BuffEffect> EffectManager::CreateBuffEffect(const std::shared_ptr<Ientity>& buffEntity,
                                                            std::uint32_t buffTypeID, std::uint32_t instID) {
    const BuffConfigInfo* row = ConfigReader::GetBuffInfo(buffTypeID);
    if (!row) return nullptr;
    if (row->eFlyEffectID != 0) {
        const SkillFlyConfig* fly = ConfigReader::GetSkillFlyConfig(row->eFlyEffectID);
        if (fly && buffEntity)
            buffEntity->OnBeatFly(row->BuffID, fly->moveAction, fly->raiseSpeed, fly->raiseAccSpeed, fly->fallSpeed,
                                  fly->fallAccSpeed, fly->stayTime, fly->bIsCanBeRecover);
    }
    if (row->EffectRes == "0") return nullptr;
    auto effect = EffectRecycler<BuffEffect>::Make();
    effect->InstID = instID;
    effect->entity = buffEntity;
    effect->projectID = instID;
    SetPath(effect->resPath, kBuff, row->EffectRes);
    effect->Create();
    if (row->sound != "0") PlayAudio(effect, kSound + row->sound, effect->obj.get());
    AddEffect(effect->projectID, effect);
    return effect;
}

std::shared_ptr<BeAttackEffect> EffectManager::CreateTimeBasedEffect(const std::string& res, float time,
                                                                     const std::shared_ptr<Ientity>& entity) {
    if (res == "0" || !entity) return nullptr;
    auto effect = EffectRecycler<BeAttackEffect>::Make();
    effect->skillID = 0;
    effect->cehuaTime = time;
    effect->resPath = res;
    // The effect keeps the entity's id rather than a reference; the entity is looked up again when
    // the instance is placed.
    effect->enTargetKey = entity->GameObjGUID;
    effect->Create();
    AddEffect(effect->projectID, effect);
    return effect;
}

std::shared_ptr<NormalEffect> EffectManager::CreateNormalEffect(const std::string& res, engine::GameObject* parent) {
    if (EndsWithNone(res)) return nullptr;
    auto effect = EffectRecycler<NormalEffect>::Make();
    effect->Target = parent;
    effect->resPath = res;
    effect->Create();
    // Without an instance the effect is dropped before it is registered, so callers get either a
    // visible effect or none.
    if (!effect->obj) return nullptr;
    AddEffect(effect->projectID, effect);
    return effect;
}

std::shared_ptr<NormalEffect> EffectManager::CreateNormalEffect(const std::string& res, engine::Vector3 position,
                                                                engine::Vector3 dir) {
    if (EndsWithNone(res)) return nullptr;
    auto effect = EffectRecycler<NormalEffect>::Make();
    effect->cehuaTime = 0;
    effect->resPath = res;
    effect->Create();
    engine::GameObject* go = effect->obj.get();
    if (!go) return nullptr;
    // Placing a NormalEffect resets its local position and rotation, so the wanted position and
    // direction can only be applied after Create.
    go->transform()->setPosition(position);
    if (dir.sqrMagnitude() > 1e-12f) go->transform()->setRotation(engine::Quaternion::LookRotation(dir));
    AddEffect(effect->projectID, effect);
    return effect;
}

std::shared_ptr<NormalEffect> EffectManager::CreateLeadingEffect(std::uint64_t owner, std::uint32_t skillModelID,
                                                                 std::uint32_t projectid) {
    const SkillLeadingonfig* row = ConfigReader::GetSkillLeadingConfig(skillModelID);
    if (!row || row->effect == "0") return nullptr;
    auto effect = EffectRecycler<NormalEffect>::Make();
    effect->NEType = NormalEffect::NormalEffectType::eNE_Leading;
    SetPath(effect->resPath, kSkill, "release/", row->effect);
    // Replaces the local id taken in the constructor, so that the effect can be found by the id
    // the caller passed.
    effect->projectID = projectid;
    if (auto entity = EntityManager::Find(owner)) {
        effect->Create();
        engine::GameObject* go = effect->obj.get();
        if (!go) return nullptr;
        if (entity->RealEntity && entity->RealEntity->objPoint) {
            go->transform()->SetParent(entity->RealEntity->objPoint.get());
            // Create placed the instance without a parent, so its local position is set to zero
            // again under the model's centre point.
            go->transform()->setLocalPosition(engine::Vector3::zero());
        }
    }
    AddEffect(effect->projectID, effect);
    return effect;
}

// Handles the camera shake and the hit effect of one skill hit. The shake is decided first and on
// its own: it also happens when the row has no effect or the hit is too far away to show.
std::shared_ptr<BeAttackEffect> EffectManager::CreateBeAttackEffect(std::uint64_t owner, std::uint64_t target,
                                                                    std::uint32_t skillID) {
    const SkillAccountConfig* row = ConfigReader::GetSkillAccountCfg(skillID);
    if (!row) return nullptr;
    auto ownerEntity = EntityManager::Find(owner);
    auto targetEntity = EntityManager::Find(target);
    if (row->cameraId != 0) {
        bool shake = false;
        // Selects whose hit shakes the screen: 1 when the local hero is the owner, 2 when it is
        // the target, 3 when it is either. Other values never shake.
        switch (row->cameraTarget) {
            case 1: shake = IsLocalHero(ownerEntity); break;
            case 2: shake = IsLocalHero(targetEntity); break;
            case 3: shake = IsLocalHero(ownerEntity) || IsLocalHero(targetEntity); break;
            default: break;
        }
        if (shake) {
            if (const SkillCameraConfig* cam = ConfigReader::GetSkillCameraConfig(row->cameraId))
                Shakecamera(cam->mPeriod, cam->mOffPeriod, cam->mShakeOrient, cam->mShakeTime, cam->mMaxWave,
                            cam->mMinWave);
        }
    }
    if (row->effect == "0") return nullptr;
    // The distance can only be tested on a target with a model; otherwise the effect goes on to be
    // made.
    if (targetEntity && targetEntity->realObject &&
        !CheckEffectValid(targetEntity->realObject->transform()->position(), row->lifeTime))
        return nullptr;
    if (!ownerEntity) return nullptr;
    auto effect = EffectRecycler<BeAttackEffect>::Make();
    // The target may be missing, which is stored as key 0, but an owner is required by the check
    // above.
    effect->enTargetKey = targetEntity ? targetEntity->GameObjGUID : 0;
    effect->enOwnerKey = ownerEntity->GameObjGUID;
    effect->skillID = skillID;
    effect->cehuaTime = row->lifeTime;
    SetPath(effect->resPath, kSkill, "hit/", row->effect);
    effect->Create();
    if (row->sound != "0") PlayAudio(effect, kSound + row->sound, effect->obj.get());
    AddEffect(effect->projectID, effect);
    return effect;
}

std::shared_ptr<SkillAreaEffect> EffectManager::CreateAreaEffect(std::uint64_t, std::uint32_t skillID,
                                                                 std::uint32_t projectId, engine::Vector3 skillDir,
                                                                 engine::Vector3 skillPos) {
    const SkillAreaConfig* row = ConfigReader::GetSkillAreaConfig(skillID);
    if (!row || row->effect == "0") return nullptr;
    auto effect = EffectRecycler<SkillAreaEffect>::Make();
    effect->skillID = skillID;
    // Position and direction must be stored before Create, because they are read when the instance
    // is placed.
    effect->fixPosition = skillPos;
    effect->dir = skillDir;
    effect->projectID = projectId;
    SetPath(effect->resPath, kSkill, "release/", row->effect);
    effect->cehuaTime = row->lifeTime;
    effect->Create();
    PlayAudio(effect, kSound + row->sound, effect->obj.get());
    AddEffect(effect->projectID, effect);
    return effect;
}

// ---------------------------------------------------------------- sounds and camera

void EffectManager::playSkillReleaseSound(const std::shared_ptr<Ientity>& entity, int skillID) {
    if (!entity) return;
    const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(skillID);
    if (!row) return;
    auto unit = Vantrel::Resource::ResourcesManager::Instance().loadImmediate(kSound + row->rSound,
                                                                              Vantrel::Resource::ResourceType::ASSET,
                                                                              "Resources");
    auto clip = unit ? unit->AssetAs<engine::AudioClip>() : nullptr;
    if (!clip) return;
    // Playing may yield no source; only a real one is tied to the entity's object, which the scene
    // sound manager uses for distance fading.
    if (engine::AudioSource* source = Vantrel::AudioManager::Instance().PlayEffectAudio(clip))
        SceneSoundManager::Instance().addSound(source, entity->realObject.get());
}

void EffectManager::Shakecamera(float period, float offPeriod, int shakeOrient, float shakeTime, float maxWave,
                                float minWave) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    ShakeCamera* shake = cam->GetComponent<ShakeCamera>();
    // The shake component is added to the main camera on first use and reused afterwards, so
    // repeated shakes do not pile up components.
    if (!shake) shake = cam->gameObject()->AddComponent<ShakeCamera>();
    // ShakeScreen takes its values in another order than this method: the orientation comes first
    // and offPeriod last. Most of them are floats, so a swapped pair would still compile.
    shake->ShakeScreen(static_cast<ShakeCamera::ShakeOrient>(shakeOrient), period, shakeTime, maxWave, minWave, offPeriod);
}

void EffectManager::PlayAudio(const std::shared_ptr<IEffect>& effect, const std::string& audio,
                              engine::GameObject* attachNode) {
    StartCoroutine(PlayAudioCoRoutine(effect, audio, attachNode));
}

// The parameters are taken by value because the coroutine outlives the call that started it: a
// reference to the caller's temporary path string would dangle after the one frame wait. The node
// is held as a Ref for the same span. A missing clip or source ends the routine quietly, and the
// effect stays silent.
engine::Routine EffectManager::PlayAudioCoRoutine(std::shared_ptr<IEffect> effect, std::string audio,
                                                  engine::Ref<engine::GameObject> attachNode) {
    if (audio.empty()) co_return;
    co_await engine::WaitForNextFrame{};
    auto unit = Vantrel::Resource::ResourcesManager::Instance().loadImmediate(audio, Vantrel::Resource::ResourceType::ASSET,
                                                                              "Resources");
    auto clip = unit ? unit->AssetAs<engine::AudioClip>() : nullptr;
    if (!clip) co_return;
    engine::AudioSource* source = Vantrel::AudioManager::Instance().PlayEffectAudio(clip);
    if (!source) co_return;
    SceneSoundManager::Instance().addSound(source, attachNode.get());
    // The effect remembers its source only now, so mAudioSource is not set by this routine during
    // the frame in which the effect was created.
    if (effect) effect->mAudioSource = source;
}

}  // namespace Vantrel::Effect
