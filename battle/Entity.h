#pragma once
// The component on every entity model: the link back to the entity record, the model's
// three anchor points for effects ("hitpoint", "buffpoint", "point"), its character mover,
// the animation clips the entity hooks play by name, weapon trails around a teleport, the
// hero's fury aura, the local hero's altar contacts and taps. Every frame it runs its
// entity's per-frame step. A pooled model keeps its component and gets it back, relinked,
// for the next entity.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/Ientity.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CharacterController;
class TrailRenderer;
class Animation;
class Collider;
}  // namespace engine

class OptimizeDynamicModel;

// A plain copy of the entity's numbers, refreshed every frame, for inspection.
class EntityAttrubte {
public:
    float Hp = 0, HpMax = 0, Mp = 0, MpMax = 0, Speed = 0, PhyAtk = 0, MagAtk = 0, PhyDef = 0, MagDef = 0,
          AtkSpeed = 0, AtkDis = 0, HpRecover = 0, MpRecover = 0, RebornTime = 0;
    void AttribbuteUpdate(const Vantrel::GameEntity::Ientity& entity);
};

class Entity : public engine::Behaviour, public engine::TriggerReceiver {
    ENGINE_COMPONENT(Entity)
public:
    Entity() = default;
    // A copy (an instantiated model) links to nothing until the manager links it.
    Entity(const Entity& o) : engine::Behaviour(o), engine::TriggerReceiver() {}

    engine::Ref<engine::Transform> objAttackPoint;
    engine::Ref<engine::Transform> objBuffPoint;
    engine::Ref<engine::Transform> objPoint;
    std::shared_ptr<Vantrel::GameEntity::Ientity> SyncEntity;
    engine::Ref<engine::CharacterController> Controller;
    // The model's navigation agent ("NavMeshAgent" component), when it has one.
    engine::Ref<engine::Component> NavAgent;
    engine::Ref<OptimizeDynamicModel> dynModel;
    Vantrel::GameEntity::EntityCampType CampType = Vantrel::GameEntity::EntityCampType::CampTypeNull;
    std::string FSMStateName;
    Vantrel::GameEntity::EntityType Type = Vantrel::GameEntity::EntityType::Monster;
    Vantrel::GameEntity::ENPCCateChild NPCCateChild = Vantrel::GameEntity::ENPCCateChild::eNPCChild_None;
    EntityAttrubte EntityAttribute;
    std::int32_t sGUID = 0;
    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::GameObject> furyEffect;
    engine::Ref<engine::GameObject> focoEffectStart;
    std::unordered_map<const engine::TrailRenderer*, float> trailTime;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Transform* GetTransform();
    void PlayerAnimation(std::string_view name);
    void PlayerFreeAnimation();
    void PlayerRunAnimation();
    void PlayerIdleAnimation();
    void PlayerDeadAnimation();
    void PlayeAttackAnimation();
    void CrossFadeSqu(const std::string& name);
    float getAnimationTime(const std::string& name);
    void SetAttackAnimationLoop(bool loop);
    void SetAttackAnimationSpd(float spd);
    void SetMoveAnimationSpd(float spd);
    void OnDestroyCollider();
    // Switches off the model's capsule collider (the range circle takes its place).
    void DisableCapsuleCollider();
    void HideTrail();
    void ShowTrail();
    void ShowTrailDelay();
    void UpdateFuryEffect();
    void LoadFuryEffect();
    void DestroyFuryEffect();
    void AddFocoEnergiaStart();
    void DestroyFocoEnergiaStart();

    // Engine messages.
    void OnAttackEnd();
    void OnFingerClick();
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Filled by the battle HUD; empty, the local hero passes altars without a panel.
    // The hero stepped onto its camp's `altar`: opens the altar's panel unless one is open.
    static inline std::function<void(const std::shared_ptr<Vantrel::GameEntity::Ientity>& altar)> openAltarPanel;
    // The hero left `altar`: closes the panel if it shows that altar.
    static inline std::function<void(const std::shared_ptr<Vantrel::GameEntity::Ientity>& altar)> closeAltarPanel;

    // The attack clips of this model: the hero's random attacks, or "attack". The list is the
    // table's (or a constant): read it at once, as the tables may be reloaded.
    const std::vector<std::string>& AttackClips() const;
    // The model's animation component, or null.
    engine::Animation* GetAnimation() const;
    // Copies the record's identity into the component (the manager's link step).
    void Link(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity);

    // Registers the component and its engine messages.
    static void Register();

private:
    // The animation component found last, asked for on every step of a moving unit. It turns
    // null when that component dies and is not taken to a copy of this one (an instantiated
    // model finds its own).
    struct AnimationMemo {
        engine::Ref<engine::Animation> found;
        AnimationMemo() = default;
        AnimationMemo(const AnimationMemo&) {}
        AnimationMemo& operator=(const AnimationMemo&) {
            found = nullptr;
            return *this;
        }
    };
    mutable AnimationMemo animation_;
    // Looks the component up again (out of line: the usual answer is the one kept).
    [[gnu::noinline]] engine::Animation* FindAnimation() const;
};
