/*
 * Binds one entity model to its record: each frame it steps the record and then copies its numbers
 * into a plain struct, and on request it plays clips, hides trails and hangs effects on the model.
 * Link supplies the record and the entity type, and much of the rest depends on them, so it has to
 * come first. Clip requests meet in GetAnimation, which keeps the component it found last, and in
 * AttackClips, which picks the names by type. Engine messages come back in through the attack-end
 * event that Start puts on hero clips, through taps and through sphere triggers. Model parts are
 * held by references that turn null, so they are tested before use.
 */
#include "battle/Entity.h"

#include "battle/EntityFSM.h"
#include "battle/Ientity.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/Random.h"
#include "engine/Animation.h"
#include "engine/CharacterController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/MessageHandlers.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TrailRenderer.h"

using Vantrel::GameEntity::EntityType;

// Speed comes from EntityFSMMoveSpeed; each other number comes from the field of the same name.
// Values are copied one way, so a change made here never reaches the record.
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
// Looks one level down only and takes the first match. An anchor nested deeper in the model is not
// found and gives null.
engine::Transform* DirectChild(engine::Transform* t, const char* name) {
    for (engine::Transform* c : t->children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}
}  // namespace

// An anchor or agent the model lacks stays null; the trail methods and OnDestroyCollider test for
// that.
void Entity::Awake() {
    NavAgent = gameObject()->GetComponentByTypeName("NavMeshAgent");
    engine::Transform* t = transform();
    objAttackPoint = DirectChild(t, "hitpoint");
    objBuffPoint = DirectChild(t, "buffpoint");
    objPoint = DirectChild(t, "point");
    EntityAttribute = EntityAttrubte{};
}

// A null record only unlinks: camp, type and id keep their earlier values.
void Entity::Link(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity) {
    SyncEntity = entity;
    if (!entity) return;
    CampType = entity->EntityCamp;
    // The record's id has 64 bits and only the low 32 are kept here: 4294967301 becomes 5. Compare
    // entities by the record's GameObjGUID, as LocalHeroOf does.
    sGUID = static_cast<std::int32_t>(entity->GameObjGUID);
    Type = entity->entityType;
    NPCCateChild = entity->NPCCateChild;
}

// Type is Monster until Link changes it, so a hero must be linked before this runs or its clips
// get no end event.
void Entity::Start() {
    if (Type != EntityType::Player) return;
    engine::Animation* anim = GetAnimation();
    if (!anim) return;
    for (const std::string& name : AttackClips()) {
        engine::AnimationState* state = anim->GetState(name);
        if (!state || !state->clip()) continue;
        auto& events = state->clip()->events;
        const float end = state->clip()->length;
        // Clips are shared by every model of the hero: one end event each.
        bool present = false;
        // Comparing the floats exactly works because the stored time was copied from this same
        // clip length. A second model of the hero finds the event and adds none; a duplicate would
        // send OnAttackEnd twice for one swing.
        for (const auto& ev : events) present = present || (ev.functionName == "OnAttackEnd" && ev.time == end);
        if (present) continue;
        engine::AnimationEvent ev;
        ev.time = end;
        ev.functionName = "OnAttackEnd";
        events.push_back(ev);
    }
}

void Entity::Update() {
    if (!SyncEntity) return;
    // The record may leave the registry inside its own step; keep it for the copy below.
    std::shared_ptr<Vantrel::GameEntity::Ientity> entity = SyncEntity;
    // Stepped before the copy, so the numbers below are those of this frame.
    entity->OnUpdate();
    EntityAttribute.AttribbuteUpdate(*entity);
}

void Entity::OnDestroy() {}

engine::Transform* Entity::GetTransform() {
    if (!mTransform) mTransform = transform();
    return mTransform.get();
}

// A component already being destroyed counts as gone and is looked up again. A miss is not
// remembered: a model without animation is searched on every call.
engine::Animation* Entity::GetAnimation() const {
    if (engine::Animation* anim = animation_.found.get(); anim && !anim->destroying()) [[likely]]
        return anim;
    return FindAnimation();
}

engine::Animation* Entity::FindAnimation() const {
    animation_.found = GetComponent<engine::Animation>();
    return animation_.found.get();
}

// A linked hero gets its table row's list, or an empty one if the row or its list is absent.
// Others get "attack", and so does a hero with no record yet. All the answers outlive the call,
// which lets it return a reference.
const std::vector<std::string>& Entity::AttackClips() const {
    // Asked on every attack-speed change: no list is made for the answer.
    static const std::vector<std::string> none;
    static const std::vector<std::string> attack{"attack"};
    if (Type == EntityType::Player && SyncEntity) {
        const auto& heroes = ConfigReader::HeroXmlInfoDict();
        if (const HeroConfigInfo* row = heroes.Find(SyncEntity->NpcGUIDType); row && row->n32RandomAttack)
            return *row->n32RandomAttack;
        return none;
    }
    return attack;
}

// An empty name and "0" both mean no clip, so callers may pass on an empty pick unchecked.
void Entity::PlayerAnimation(std::string_view name) {
    if (name.empty() || name == "0") return;
    if (engine::Animation* anim = GetAnimation()) anim->CrossFade(name);
}

void Entity::PlayerFreeAnimation() {
    if (GetAnimation()) PlayerAnimation("free");
}

void Entity::PlayerRunAnimation() {
    if (GetAnimation()) PlayerAnimation("walk");
}

// The queued clip starts once "idle" has finished, so the model passes into "free" without another
// call.
void Entity::PlayerIdleAnimation() {
    engine::Animation* anim = GetAnimation();
    if (!anim) return;
    PlayerAnimation("idle");
    anim->PlayQueued("free");
}

void Entity::PlayerDeadAnimation() {
    // Keeps the animation running while the model is out of view, so the death clip still plays to
    // its end there.
    if (engine::Animation* anim = GetAnimation()) anim->cullingType = engine::AnimationCullingType::AlwaysAnimate;
    PlayerAnimation("death");
}

namespace {
// Gives an empty name for an empty list, which PlayerAnimation then ignores. The drawn number is
// used as an index unchecked, so Range must leave out its upper bound: three clips need 0, 1 or 2.
std::string PickAttack(const std::vector<std::string>& clips) {
    if (clips.empty()) return {};
    const int i = Vantrel::Random::Range(0, static_cast<int>(clips.size()));
    return clips[static_cast<std::size_t>(i)];
}
}  // namespace

void Entity::PlayeAttackAnimation() {
    // Held as a copy, since the list belongs to a table that may be reloaded.
    const std::string clip = PickAttack(AttackClips());
    engine::Animation* anim = GetAnimation();
    // A cross-fade to a clip that is already playing does not rewind it. Stopping first lets a
    // hero that draws the same attack twice swing again from the start.
    if (anim && Type == EntityType::Player && anim->IsPlaying(clip)) anim->Stop();
    PlayerAnimation(clip);
}

void Entity::CrossFadeSqu(const std::string& name) {
    if (engine::Animation* anim = GetAnimation()) anim->CrossFadeQueued(name);
}

// Gives 0 when the model has no animation component or no clip of that name, so a caller must not
// divide by it unchecked.
float Entity::getAnimationTime(const std::string& name) {
    engine::Animation* anim = GetAnimation();
    engine::AnimationState* state = anim ? anim->GetState(name) : nullptr;
    return state ? state->length() : 0;
}

void Entity::SetAttackAnimationLoop(bool loop) {
    engine::Animation* anim = GetAnimation();
    if (!anim) return;
    for (const std::string& name : AttackClips())
        if (engine::AnimationState* state = anim->GetState(name))
            state->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
}

// Does nothing before a record is linked, unlike the loop setting above, which needs only the
// animation component.
void Entity::SetAttackAnimationSpd(float spd) {
    engine::Animation* anim = GetAnimation();
    if (!anim || !SyncEntity) return;
    for (const std::string& name : AttackClips())
        if (engine::AnimationState* state = anim->GetState(name)) state->speed = spd;
}

void Entity::SetMoveAnimationSpd(float spd) {
    engine::Animation* anim = GetAnimation();
    if (engine::AnimationState* state = anim ? anim->GetState("walk") : nullptr) state->speed = spd;
}

// Both components are gone when this returns, not at the end of the frame. The references are
// cleared too, so a second call finds nothing to destroy.
void Entity::OnDestroyCollider() {
    if (engine::Component* agent = NavAgent.get()) engine::DestroyImmediate(agent);
    if (engine::CharacterController* mover = Controller.get()) engine::DestroyImmediate(mover);
    NavAgent.reset();
    Controller.reset();
}

void Entity::DisableCapsuleCollider() {
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
}

void Entity::HideTrail() {
    engine::Transform* point = objBuffPoint.get();
    if (!point) return;
    for (engine::Transform* child : point->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->CompareTag("trail")) continue;
        for (engine::ParticleSystem* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // Particles already in the air are dropped before the object is switched off, so none
            // of them reappear when ShowTrailDelay switches it on.
            ps->Clear();
            ps->gameObject()->SetActive(false);
        }
        // Inactive trails are left out here, including those under a particle object just switched
        // off; they get no entry in trailTime.
        for (engine::TrailRenderer* trail : go->GetComponentsInChildren<engine::TrailRenderer>()) {
            // The length must be saved before the next line overwrites it, as ShowTrailDelay
            // restores it from this entry.
            trailTime[trail] = trail->time;
            trail->time = -10;
        }
    }
}

void Entity::ShowTrail() {
    // The component goes in as a parameter, which is copied into the coroutine's frame; a lambda
    // capture would die with the lambda at the end of this statement. The reference turns null if
    // the model is destroyed during the one-second wait, and then nothing is shown.
    StartCoroutine([](engine::Ref<Entity> self) -> engine::Routine {
        co_await engine::WaitForSeconds(1.0f);
        if (Entity* e = self.get()) e->ShowTrailDelay();
    }(this));
}

void Entity::ShowTrailDelay() {
    if (engine::Transform* point = objBuffPoint.get()) {
        for (engine::Transform* child : point->children()) {
            engine::GameObject* go = child->gameObject();
            if (!go->CompareTag("trail")) continue;
            for (engine::ParticleSystem* ps : go->GetComponentsInChildren<engine::ParticleSystem>(true))
                ps->gameObject()->SetActive(true);
            // A trail that was not hidden (it was inactive then) keeps the length it has.
            for (engine::TrailRenderer* trail : go->GetComponentsInChildren<engine::TrailRenderer>())
                if (auto it = trailTime.find(trail); it != trailTime.end()) trail->time = it->second;
        }
    }
    // Emptied even when the anchor is gone. The keys are bare addresses, and one left behind could
    // later match a different trail.
    trailTime.clear();
}

// The cast gives null both for a missing record and for one that is not a hero, so either is left
// alone. Calling this again in the same state changes nothing, as both branches check furyEffect
// first.
void Entity::UpdateFuryEffect() {
    auto* hero = dynamic_cast<Vantrel::GameEntity::Iplayer*>(SyncEntity.get());
    if (!hero) return;
    if (hero->FuryState == GameDefine::EFuryState::eFuryRunState) LoadFuryEffect();
    else DestroyFuryEffect();
}

void Entity::LoadFuryEffect() {
    if (furyEffect) return;
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(GameDefine::GameConstDefine::FuryGasExplosionEffect);
    if (!prefab || !prefab->root) return;
    engine::GameObject* go = engine::Instantiate(prefab->root.get());
    // Attached without keeping its world placement; scale and position are then set relative to
    // the model, so the aura sits at its origin at normal size.
    go->transform()->SetParent(transform(), false);
    go->transform()->setLocalScale(engine::Vector3::one());
    go->transform()->setLocalPosition(engine::Vector3::zero());
    furyEffect = go;
}

void Entity::DestroyFuryEffect() {
    if (engine::GameObject* go = furyEffect.get()) engine::DestroyImmediate(go);
    furyEffect.reset();
}

void Entity::AddFocoEnergiaStart() {
    if (focoEffectStart) return;
    focoEffectStart = LoadUiResource::LoadRes(transform(), GameDefine::GameConstDefine::FuryStartLongPressEffect);
}

void Entity::DestroyFocoEnergiaStart() {
    if (!focoEffectStart) return;
    // The effect is released by its path, not by the object, so the reference has to be cleared
    // separately for the next start to load again.
    LoadUiResource::DestroyLoad(GameDefine::GameConstDefine::FuryStartLongPressEffect);
    focoEffectStart.reset();
}

// Reached from the event Start placed at the end of a hero's attack clip. While the entity is
// still in the release state a new clip is drawn, which keeps the swings going; in any other state
// the animation is left to that state.
void Entity::OnAttackEnd() {
    engine::Animation* anim = GetAnimation();
    if (!anim || !SyncEntity || !SyncEntity->FSM) return;
    if (SyncEntity->FSM->State() != Vantrel::FSM::FsmState::FSM_STATE_RELEASE) return;
    const std::string clip = PickAttack(AttackClips());
    if (Type == EntityType::Player && anim->IsPlaying(clip)) anim->Stop();
    PlayerAnimation(clip);
}

void Entity::OnFingerClick() {
    // The local copy keeps the record alive if its own tap handler unlinks it from this component.
    if (auto entity = SyncEntity) entity->OnEntityFingerClick();
}

namespace {
// The local hero behind this component, when it is the local hero.
std::shared_ptr<Vantrel::GameEntity::Iselfplayer> LocalHeroOf(const Entity& e) {
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    if (!players || !players->LocalPlayer || !e.SyncEntity) return nullptr;
    if (e.SyncEntity->GameObjGUID != players->LocalPlayer->GameObjGUID) return nullptr;
    return players->LocalPlayer;
}
}  // namespace

// Follows a fixed chain: the other collider is a sphere, this model is the local hero's, the other
// body has a record, and that record is an altar of the hero's camp.
void Entity::OnTriggerEnter(engine::Collider* other) {
    if (!SyncEntity || !dynamic_cast<engine::SphereCollider*>(other)) return;
    auto local = LocalHeroOf(*this);
    if (!local) return;
    Entity* otherBody = other->GetComponent<Entity>();
    if (!otherBody || !otherBody->SyncEntity) return;
    // One filled slot is enough to go on; only when both are 0 is the altar passed by.
    if (local->AbsorbSlot(0) == 0 && local->AbsorbSlot(1) == 0) return;
    const auto& altar = otherBody->SyncEntity;
    if (altar->EntityCamp != local->EntityCamp || altar->entityType != EntityType::Building ||
        altar->NPCCateChild != Vantrel::GameEntity::ENPCCateChild::eNPCChild_BUILD_Altar)
        return;
    Vantrel::AudioManager::Instance().PlayEffectAudio(local->EnterAltarClip);
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerEnterAltar);
    // The sound and the event have gone out by now, so they do not depend on a panel being
    // attached.
    if (openAltarPanel) openAltarPanel(altar);
}

// Camp, kind and absorb slots are not tested again, so this is called for any linked body the hero
// leaves. The receiver has to compare the altar with the one it shows.
void Entity::OnTriggerExit(engine::Collider* other) {
    if (!closeAltarPanel || !SyncEntity || !dynamic_cast<engine::SphereCollider*>(other) || !LocalHeroOf(*this)) return;
    Entity* otherBody = other->GetComponent<Entity>();
    if (otherBody && otherBody->SyncEntity) closeAltarPanel(otherBody->SyncEntity);
}

void Entity::Register() {
    engine::ComponentRegistry::Add<Entity>();
    // The name must match the functionName that Start writes into the clips, or the end event
    // finds no handler.
    engine::MessageHandlers::Add("OnAttackEnd", &Entity::OnAttackEnd);
    engine::MessageHandlers::Add("OnFingerClick", &Entity::OnFingerClick);
}
