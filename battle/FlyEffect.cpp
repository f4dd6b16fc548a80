/*
 * Builds, places and moves flying skill effects. CreateFlyEffect fills a recycled effect from the
 * emit row and the caster, then runs Create, which calls OnLoadComplete once the model is there;
 * only then does the manager register the effect. From then on Update picks a movement by the
 * row's emit type and moves the model by speed times frame time. Caster and target are held by id
 * and looked up at each use, so losing one never leaves a stale pointer.
 */
#include "battle/FlyEffect.h"

#include <string>

#include "battle/EffectManager.h"
#include "battle/EffectRecycler.h"
#include "battle/Entity.h"
#include "battle/EntityManager.h"
#include "battle/SceneSoundManager.h"
#include "battle/tzDragRibbon.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/GameConstDefine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace Vantrel::Effect {

using Vantrel::GameEntity::EntityManager;

namespace {
// The entity's attack point, or null.
engine::Transform* AttackPoint(std::uint64_t guid) {
    // A registered entity may lack a model or component, so both are checked; UpdateTargetType
    // then aims at fixPosition.
    auto e = EntityManager::Find(guid);
    if (!e || !e->realObject || !e->RealEntity) return nullptr;
    return e->RealEntity->objAttackPoint.get();
}

// A vector of almost no length has no direction to face, so the old rotation stays.
void Look(engine::Transform* t, engine::Vector3 along) {
    if (along.sqrMagnitude() > 1e-12f) t->setRotation(engine::Quaternion::LookRotation(along));
}
}  // namespace

// Gives none without an emit row, with the effect name "0", or with an unregistered caster. A
// missing target is accepted and stored as key 0.
std::shared_ptr<FlyEffect> EffectManager::CreateFlyEffect(std::uint64_t owner, std::uint64_t target, std::uint32_t skillID,
                                                          std::uint32_t projectID, engine::Vector3 position,
                                                          engine::Vector3 direction, bool isAbsorb) {
    const SkillEmitConfig* row = ConfigReader::GetSkillEmitCfg(skillID);
    if (!row || row->effect == "0") return nullptr;
    auto ownerEntity = EntityManager::Find(owner);
    if (!ownerEntity) return nullptr;
    auto targetEntity = EntityManager::Find(target);
    auto effect = EffectRecycler<FlyEffect>::Make();
    effect->enOwnerKey = ownerEntity->GameObjGUID;
    effect->enTargetKey = targetEntity ? targetEntity->GameObjGUID : 0;
    effect->skillID = skillID;
    effect->fixPosition = position;
    effect->dir = direction;
    effect->isAbsorb = isAbsorb;
    effect->projectID = projectID;
    effect->emitType = row->emitType;
    effect->resPath.assign(GameDefine::GameConstDefine::LoadGameSkillEffectPath).append("release/").append(row->effect);
    effect->cehuaTime = row->lifeTime;
    // The fields must be set before this call: Create loads resPath, falls back on cehuaTime and
    // runs OnLoadComplete, which reads the keys, emitType and dir. It also replaces a projectID of
    // 0, so AddEffect comes after it and uses the field, not the parameter.
    effect->Create();
    AddEffect(effect->projectID, effect);
    return effect;
}

void FlyEffect::OnLoadComplete() {
    engine::GameObject* go = obj.get();
    if (!go) return;
    const SkillEmitConfig* row = ConfigReader::GetSkillEmitCfg(skillID);
    auto owner = EntityManager::Find(enOwnerKey);
    auto target = EntityManager::Find(enTargetKey);
    engine::Transform* source = owner && owner->RealEntity ? owner->RealEntity->objPoint.get() : nullptr;
    engine::Transform* t = go->transform();
    if (emitType == 8) {
        for (tzDragRibbon* ribbon : go->GetComponentsInChildren<tzDragRibbon>()) {
            ribbon->mDir = dir;
            ribbon->Link(source);
        }
    } else {
        // The position is set first because the aim below is measured from it.
        if (source) t->setPosition(source->position());
        if (emitType == 1 || emitType == 4 || emitType == 5) {
            engine::Vector3 aim = target && target->realObject ? target->realObject->transform()->position() : fixPosition;
            Look(t, aim - t->position());
        } else if (emitType == 2 || emitType == 6) {
            Look(t, dir);
        }
    }
    if (!row) return;
    auto clip = engine::Resources::Load<engine::AudioClip>(std::string(GameDefine::GameConstDefine::LoadGameSoundPath) +
                                                           row->sound);
    if (!clip) return;
    if (engine::AudioSource* s = Vantrel::AudioManager::Instance().PlayEffectAudio(clip))
        SceneSoundManager::Instance().addSound(s, go);
}

void FlyEffect::DragRibbonBack() {
    if (engine::GameObject* go = obj.get())
        for (tzDragRibbon* ribbon : go->GetComponentsInChildren<tzDragRibbon>()) ribbon->ForeceBack();
}

void FlyEffect::Update() {
    if (isDead) return;
    // This may mark the effect dead on its lifetime; the movement below still runs in that frame.
    IEffect::Update();
    const SkillEmitConfig* row = ConfigReader::GetSkillEmitCfg(skillID);
    if (!row || row->emitType == 8 || !obj) return;
    const bool targetKnown = EntityManager::AllEntitys.ContainsKey(enTargetKey);
    // Type 1 ends once its target is unregistered, while types 4, 5 and 7 fly on to fixPosition.
    if (row->emitType == 1 && !targetKnown) {
        isDead = true;
        return;
    }
    switch (row->emitType) {
        case 1: case 4: case 5: case 7: UpdateTargetType(row->flySpeed, enTargetKey); break;
        case 2: case 6: UpdateNoTargetType(row->flySpeed); break;
        case 3: UpdateTurnType(row->flySpeed); break;
        default: break;
    }
}

void FlyEffect::UpdateTargetType(float speed, std::uint64_t aimKey) {
    engine::Transform* t = GetTransform();
    if (!t) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* point = AttackPoint(aimKey);
    const engine::Vector3 aim = point ? point->position() : fixPosition;
    const engine::Vector3 pos = t->position();
    // Measured before the step. At speed 10 and a frame of 0.02 s the step is 0.2: from 0.15 away
    // the effect still moves and dies in the same frame, from 0.5 away it flies on.
    const float distance = engine::Vector3::Distance(pos, aim);
    engine::Vector3 heading = aim - pos;
    // Exactly at the aim there is no direction to normalize, so a fixed one stands in.
    if (heading == engine::Vector3::zero()) heading = engine::Vector3::one();
    heading = heading.normalized();
    Look(t, heading);
    t->setPosition(pos + heading * (speed * dt));
    if (distance < speed * dt) isDead = true;
}

// There is no arrival test here; on this path only the lifetime check in IEffect::Update marks the
// effect dead.
void FlyEffect::UpdateNoTargetType(float speed) {
    engine::Transform* t = GetTransform();
    if (!t) return;
    const engine::Vector3 heading = dir.normalized();
    Look(t, heading);
    t->setPosition(t->position() + heading * (speed * engine::Time::deltaTime()));
}

void FlyEffect::UpdateTurnType(float speed) {
    // Until isTurn is set the effect flies out along dir; afterwards it homes on the caster and
    // dies on reaching it.
    if (isTurn) UpdateTargetType(speed, enOwnerKey);
    else UpdateNoTargetType(speed);
}

}  // namespace Vantrel::Effect
