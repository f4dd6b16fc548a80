/*
 * Places an effect's instance according to its kind: on a point of an entity's model, on a named
 * child of the target, under a given parent, or at a fixed spot in the world. The placing reads
 * what the creator stored in the effect (entity, target key, Target, dir, fixPosition), so those
 * fields must be set before it runs. The kinds tied to an entity leave the instance where it is
 * when the entity or its model is gone.
 */
#include "battle/EffectKinds.h"

#include "battle/EffectManager.h"
#include "battle/Entity.h"
#include "battle/EntityManager.h"
#include "engine/GameObject.h"

namespace Vantrel::Effect {

namespace {
// The world position is set after the parent, so the instance ends exactly on the point and
// follows it from then on.
void AttachAt(engine::GameObject* go, engine::Transform* point) {
    if (!go || !point) return;
    go->transform()->SetParent(point);
    go->transform()->setPosition(point->position());
}
}  // namespace

void PassitiveEffect::Update() {
    if (!isDead) IEffect::Update();
}

void PassitiveEffect::OnLoadComplete() {
    auto e = entity.lock();
    if (!e || !e->RealEntity) return;
    AttachAt(obj.get(), e->RealEntity->objPoint.get());
}

void BuffEffect::Update() {
    if (!isDead) IEffect::Update();
}

void BuffEffect::OnLoadComplete() {
    auto e = entity.lock();
    if (!e || !e->RealEntity) return;
    AttachAt(obj.get(), e->RealEntity->objBuffPoint.get());
}

BeAttackEffect::BeAttackEffect() {
    mType = ESkillEffectType::eET_BeAttack;
    projectID = EffectManager::GetLocalId();
}

void BeAttackEffect::Update() {
    if (!isDead) IEffect::Update();
}

void BeAttackEffect::OnLoadComplete() {
    auto target = Vantrel::GameEntity::EntityManager::Find(enTargetKey);
    engine::GameObject* go = obj.get();
    if (!target || !go || !target->realObject) return;
    engine::Transform* model = target->realObject->transform();
    for (engine::Transform* child : model->children()) {
        // Only direct children of the model are searched, and the first match wins; without one
        // the instance stays unattached.
        if (child->gameObject()->name() != "hitpoint") continue;
        go->transform()->SetParent(child);
        go->transform()->setLocalPosition(engine::Vector3::zero());
        return;
    }
}

NormalEffect::NormalEffect() {
    mType = ESkillEffectType::eET_Normal;
    projectID = EffectManager::GetLocalId();
}

void NormalEffect::Update() {
    if (!isDead) IEffect::Update();
}

void NormalEffect::OnLoadComplete() {
    engine::GameObject* go = obj.get();
    if (!go) return;
    if (engine::GameObject* parent = Target.get()) go->transform()->SetParent(parent->transform());
    go->transform()->setLocalPosition(engine::Vector3::zero());
    go->transform()->setLocalRotation(engine::Quaternion::identity());
}

void SkillAreaEffect::Update() {
    if (!isDead) IEffect::Update();
}

void SkillAreaEffect::OnLoadComplete() {
    engine::GameObject* go = obj.get();
    if (!go) return;
    // A direction of almost no length gives no usable rotation, so the instance keeps the one it
    // has.
    if (dir.sqrMagnitude() > 1e-12f) go->transform()->setRotation(engine::Quaternion::LookRotation(dir));
    go->transform()->setPosition(fixPosition);
}

}  // namespace Vantrel::Effect
