#include "battle/Entity.h"

#include "battle/EntityFSM.h"
#include "battle/Ientity.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

void EntityAttrubte::AttribbuteUpdate(const Vantrel::GameEntity::Ientity& e) {
    Hp = e.Hp;
    HpMax = e.HpMax;
    Mp = e.Mp;
    MpMax = e.MpMax;
    Speed = e.EntityFSMMoveSpeed;
    PhyAtk = e.PhyAtk;
    MagAtk = e.MagAtk;
    PhyDef = e.PhyDef;
    MagDef = e.MagDef;
    AtkSpeed = e.AtkSpeed;
    AtkDis = e.AtkDis;
    HpRecover = e.HpRecover;
    MpRecover = e.MpRecover;
    RebornTime = e.RebornTime;
}

namespace {
engine::Transform* DirectChild(engine::Transform* t, const char* name) {
    for (engine::Transform* c : t->children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}
}  // namespace

void Entity::Awake() {
    NavAgent = gameObject()->GetComponentByTypeName("NavMeshAgent");
    engine::Transform* t = transform();
    objAttackPoint = DirectChild(t, "hitpoint");
    objBuffPoint = DirectChild(t, "buffpoint");
    objPoint = DirectChild(t, "point");
    EntityAttribute = EntityAttrubte{};
}

void Entity::Link(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity) {
    SyncEntity = entity;
    if (!entity) return;
    CampType = entity->EntityCamp;
    sGUID = static_cast<std::int32_t>(entity->GameObjGUID);
    Type = entity->entityType;
    NPCCateChild = entity->NPCCateChild;
}

void Entity::Start() {}

void Entity::Update() {
    if (!SyncEntity) return;
    // The record may leave the registry inside its own step; keep it for the copy below.
    std::shared_ptr<Vantrel::GameEntity::Ientity> entity = SyncEntity;
    entity->OnUpdate();
    EntityAttribute.AttribbuteUpdate(*entity);
}

void Entity::OnDestroy() {}

engine::Transform* Entity::GetTransform() {
    if (!mTransform) mTransform = transform();
    return mTransform.get();
}

engine::Animation* Entity::GetAnimation() const { return nullptr; }

void Entity::PlayerAnimation(const std::string&) {}
void Entity::PlayerFreeAnimation() { PlayerAnimation("free"); }
void Entity::PlayerRunAnimation() { PlayerAnimation("walk"); }
void Entity::PlayerIdleAnimation() { PlayerAnimation("idle"); }
void Entity::PlayerDeadAnimation() { PlayerAnimation("death"); }
void Entity::PlayeAttackAnimation() {}
void Entity::CrossFadeSqu(const std::string&) {}
float Entity::getAnimationTime(const std::string&) { return 0; }
void Entity::SetAttackAnimationLoop(bool) {}
void Entity::SetAttackAnimationSpd(float) {}
void Entity::SetMoveAnimationSpd(float) {}
void Entity::OnDestroyCollider() {}
void Entity::DisableCapsuleCollider() {}
void Entity::HideTrail() {}
void Entity::ShowTrail() {}
void Entity::ShowTrailDelay() {}
void Entity::UpdateFuryEffect() {}
void Entity::LoadFuryEffect() {}
void Entity::DestroyFuryEffect() {}
void Entity::AddFocoEnergiaStart() {}
void Entity::DestroyFocoEnergiaStart() {}
void Entity::OnAttackEnd() {}

void Entity::OnFingerClick() {
    if (auto entity = SyncEntity) entity->OnEntityFingerClick();
}

void Entity::OnTriggerEnter(engine::Collider*) {}
void Entity::OnTriggerExit(engine::Collider*) {}

void Entity::Register() { engine::ComponentRegistry::Add<Entity>(); }
