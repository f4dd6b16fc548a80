/*
 * Carries the life cycle that skill effects share. Create takes an instance from the pool by
 * resPath, names it, lets the subclass set it up in OnLoadComplete, then reads lifetime and detail
 * level from its EffectScript. Update adds up time and only sets isDead; Release hands the
 * instance back under the same resPath, which must therefore not change in between.
 */
#include "battle/IEffect.h"

#include <charconv>
#include <string>

#include "battle/EffectManager.h"
#include "battle/EffectScript.h"
#include "battle/SceneSoundManager.h"
#include "core/Debugger.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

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

void IEffect::Update() {
    currentTime += engine::Time::deltaTime();
    // A lifeTime of 0 means no limit. With 2, the effect dies in the first frame whose total
    // exceeds 2.
    if (lifeTime != 0 && currentTime > lifeTime) isDead = true;
}

void IEffect::CheckProjectId() {
    if (projectID == 0) projectID = EffectManager::GetLocalId();
}

engine::Transform* IEffect::GetTransform() {
    if (!mTransform) {
        if (engine::GameObject* go = obj.get()) mTransform = go->transform();
    }
    return mTransform.get();
}

void IEffect::FindAllChildWithTag(engine::GameObject* go, const std::string& tag, std::vector<engine::GameObject*>& out) {
    if (!go) return;
    for (engine::Transform* child : go->transform()->children()) {
        engine::GameObject* c = child->gameObject();
        // The descent stops at a tagged child, since switching that child also switches what hangs
        // below it.
        if (c->CompareTag(tag)) out.push_back(c);
        else FindAllChildWithTag(c, tag, out);
    }
}

void IEffect::AdjustEffectLodLevel(int level) {
    std::vector<engine::GameObject*> parts;
    FindAllChildWithTag(obj.get(), "loweffect", parts);
    // Tagged parts are shown at the High level only.
    for (engine::GameObject* part : parts) part->SetActive(level == static_cast<int>(EffectLodLevel::High));
    if (EffectScript* script = effectScript.get()) script->lodLevel = static_cast<EffectLodLevel>(level);
}

void IEffect::Create() {
    CheckProjectId();
    // Texts are built in memory that is kept (the effect's and the instance's own), so a
    // reused effect on a reused instance allocates nothing.
    const auto slash = resPath.rfind('/');
    // "a/b/fire" gives "fire", and with projectID 7 the instance is named "fire_7".
    if (slash == std::string::npos)
        templateName = resPath;
    else
        templateName.assign(resPath, slash + 1);
    engine::GameObject* go = Vantrel::GameObjectPool::Instance().GetGO(resPath);
    obj = go;
    if (!go) {
        Debugger::LogError("load effect object failed in IEffect::Create" + resPath);
        return;
    }
    // Drops the transform cached from an earlier instance, so that GetTransform fetches the new
    // one.
    mTransform.reset();
    static std::string name;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, projectID).ptr;
    name.assign(templateName).append("_").append(digits, end);
    go->setName(name);
    // Runs before the script is read, so the subclass is set up even without a script but cannot
    // rely on lifeTime yet.
    OnLoadComplete();
    EffectScript* script = go->GetComponent<EffectScript>();
    effectScript = script;
    if (!script) {
        Debugger::LogError("cant not find the effect script in " + resPath);
        return;
    }
    artTime = script->lifeTime;
    // The script's lifetime wins: 2 against a cehuaTime of 3 gives 2, while 0 gives 3.
    lifeTime = script->lifeTime != 0 ? script->lifeTime : cehuaTime;
    const EffectLodLevel wanted = EffectManager::Instance().mLodLevel;
    // The script holds the level last applied to the instance, so a matching one skips the walk
    // through its children.
    if (script->lodLevel != wanted) AdjustEffectLodLevel(static_cast<int>(wanted));
}

void IEffect::Release() {
    if (released_) return;
    // Without this flag a second call would give the same instance to the pool twice.
    released_ = true;
    if (engine::GameObject* go = obj.get())
        Vantrel::GameObjectPool::Instance().ReleaseGO(resPath, go, Vantrel::PoolObjectType::POT_Effect);
    if (engine::AudioSource* source = mAudioSource.get()) SceneSoundManager::Instance().remove(source);
}

}  // namespace Vantrel::Effect
