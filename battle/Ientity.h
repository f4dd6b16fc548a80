#pragma once
// Battle objects: the client's mirror of every object the scene server shows it. An
// `Ientity` is any battle object (soldier, monster, building, altar soldier), an `Iplayer`
// a hero or a room seat, an `Iselfplayer` the local user's hero. The registry
// (`EntityManager::AllEntitys`) owns the records; a record owns its model while it is
// registered. Records are held by shared pointers; references between records (lock and
// skill targets) are weak, so a record that leaves the registry is never kept alive by
// another one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CGameObjectSyncInfo.h"
#include "battle/GameDefine.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

class Entity;
class LifePlate;

namespace Vantrel::FSM {
class EntityFSM;
}

namespace Vantrel::GameEntity {

enum class EntityType { Monster = 1, Soldier = 2, Building = 3, Player = 4, AltarSoldier = 5 };

enum class EntityCampType {
    CampTypeNull = -2,
    CampTypeBad = -1,
    CampTypeKind = 0,
    CampTypeA = 1,
    CampTypeB = 2,
    CampTypeC = 3,
    CampTypeD = 4,
    CampTypeE = 5,
    CampTypeF = 6,
};

enum class ENPCCateChild {
    eNPCChild_None = 0,
    eNPCChild_NPC_Per_AtkBuilding = 1,
    eNPCChild_NPC_Per_Bomb = 2,
    eNPCChild_SmallMonster = 3,
    eNPCChild_HugeMonster = 4,
    eNPCChild_BUILD_Altar = 10,
    eNPCChild_BUILD_Base = 11,
    eNPCChild_BUILD_Shop = 12,
    eNPCChild_BUILD_Tower = 13,
    eNPCChild_BUILD_Summon = 20,
    eNPCCateChild_Ohter = 21,
};

class Iplayer;
class Iselfplayer;

// Older callers name the seat kind through this namespace.
using GameDefine::ObPlayerOrPlayer;

// Two camps are on one side when their remainders modulo 2 (sign kept) are equal.
constexpr bool SameSide(EntityCampType a, EntityCampType b) {
    return static_cast<int>(a) % 2 == static_cast<int>(b) % 2;
}

class Ientity : public std::enable_shared_from_this<Ientity> {
public:
    Ientity(std::uint64_t sGUID, EntityCampType campType);
    virtual ~Ientity();
    Ientity(const Ientity&) = delete;
    Ientity& operator=(const Ientity&) = delete;

    // HP change reasons of the HP-change message.
    static constexpr std::uint8_t HpUpdateOfCommon = 0;
    static constexpr std::uint8_t HpUpdateOfBuf = 1;
    static constexpr std::uint8_t HpUpdateOfCrit = 2;
    static constexpr std::uint8_t HpUpdateOfRecover = 3;
    // The least HP at which a monster may speak a hit line.
    static constexpr float hpLimit = 200;

    // Filled by the layer that draws plates and the shop; empty, a unit has no plate and a
    // tap opens no shop.
    // Takes a plate from the pool for the unit; null when there is none to take.
    static inline std::function<LifePlate*(const std::shared_ptr<Ientity>& entity)> createXueTiao;
    // Whether the in-battle shop is open.
    static inline std::function<bool()> shopOpen;
    // Fills the open shop with the items of shop `shopId`, on its first page.
    static inline std::function<void(std::int32_t shopId)> showShop;

    // ---- fields, in declaration order ----
    engine::Ref<engine::AudioSource> absorbSound;
    std::unique_ptr<Wuxo::Zorv::GameData::CGameObjectSyncInfo> m_pcGOSSI;
    std::int32_t EntityHoldNpcType = 0;
    std::string resPath;
    engine::Ref<engine::Transform> objTransform;
    engine::Ref<engine::GameObject> xueTiaoObj;
    bool deadSpot = false;
    std::uint64_t GameObjGUID = 0;
    bool mCanBeLocked = true;
    std::uint32_t ObjTypeID = 0;
    float EntityOverplusRemainTime = 0;
    float EntityOverplusTotalTime = 0;
    std::int32_t MapObgId = 0;
    float StrategyTick = 0;
    EntityCampType EntityCamp = EntityCampType::CampTypeNull;
    float PhyAtk = 0, MagAtk = 0, PhyDef = 0, MagDef = 0;
    float AtkSpeed = 0;
    float AtkDis = 0;
    float HpRecover = 0, MpRecover = 0, RebornTime = 0;
    float Hp = 0, HpMax = 0, Mp = 0, MpMax = 0;
    std::int32_t Level = 0;
    float Cp = 0, TeamCp = 0;
    float Exp = 0;
    std::int32_t CooldownReduce = 0;
    engine::Ref<LifePlate> XueTiao;
    EntityType entityType = EntityType::Monster;
    std::int32_t NpcGUIDType = 0;
    std::string ModelName;
    float ColliderRadius = 0;
    ENPCCateChild NPCCateChild = ENPCCateChild::eNPCChild_None;
    engine::Ref<engine::GameObject> realObject;
    engine::Ref<Entity> RealEntity;
    Vantrel::FSM::EntityFSM* FSM = nullptr;
    engine::Vector3 EntityFSMPosition;
    engine::Vector3 EntityFSMDirection;
    float EntityFSMMoveSpeed = 0;
    std::int32_t EntitySkillID = 0;
    std::int32_t EntitySkillModelId = 0;
    std::weak_ptr<Ientity> entitySkillTarget;
    std::int32_t isAbsorb = 0;
    std::vector<float> ifPlayMonsterSound{0.5f, 0.5f};
    engine::Ref<engine::GameObject> singEffect;
    engine::Ref<engine::AudioSource> singSound;

    Wuxo::Zorv::GameData::CGameObjectSyncInfo* GOSSI() const { return m_pcGOSSI.get(); }
    // This record as the registry holds it (none while no shared pointer owns it).
    std::shared_ptr<Ientity> Self() { return weak_from_this().lock(); }

    // ---- the state machine's entry points ----
    void EntityFSMChangedata(engine::Vector3 mvPos, engine::Vector3 mvDir, float mvSpeed);
    void EntityFSMChangedata(engine::Vector3 mvPos, engine::Vector3 mvDir);
    void EntityFSMChangeDataOnPrepareSkill(engine::Vector3 mvPos, engine::Vector3 mvDir, std::int32_t skillID,
                                           const std::shared_ptr<Ientity>& targetID, std::int32_t isAbsorbSkill);
    void EntityFSMChangeDataOnForceMove(std::int32_t skId);
    void EntityFSMChangeDataOnDead(engine::Vector3 mvPos, engine::Vector3 mvDir);
    // Switches to `fsm` (see EntityFSM.h for the rules).
    void OnFSMStateChange(Vantrel::FSM::EntityFSM* fsm);
    // The same for a caller whose `holder` owns this record for the whole call (a handler's
    // shared pointer): the switch takes no owner of its own.
    void OnFSMStateChange(Vantrel::FSM::EntityFSM* fsm, const std::shared_ptr<Ientity>& holder);

    // ---- virtual hooks, in slot order ----
    virtual void OnUpdate();
    virtual void OnReborn();
    virtual void DoReborn();
    virtual void OnEntityMoveSpeedChange(int value);
    virtual void OnEntityPrepareAttack() {}
    virtual void OnEntityLeadSkill() {}
    virtual void OnEntitySkill() {}
    virtual void OnEnterIdle() {}
    virtual void OnEnterMove() {}
    virtual void OnExecuteMove();
    virtual void OnExecuteForceMove();
    virtual void OnEnterEntityAdMove() {}
    virtual void OnExecuteEntityAdMove() {}
    virtual void OnEnterRelive();
    virtual void OnExitRelive();
    virtual void OnEnterFree();
    virtual void OnExecuteFree();
    virtual void OnEntityExitPrepareSkill() {}
    virtual void OnEntityReleaseSkill();
    virtual void OnEntityLeadingSkill();
    virtual void OnEntityLastingSkill();
    virtual void InitWhenCreateModel();
    virtual void OnCreateShadow();
    virtual void OnEnterDead();
    virtual void OnExecuteDead() {}
    virtual void DoEntityDead();
    virtual void OnAttackEnd() {}
    virtual void OnSkillAnimationEnd() {}
    virtual void OnAttackAnimationEnd() {}
    virtual void OnUpdateHp();
    virtual void SetMp(float value) { Mp = value; }
    virtual void SetHp(float value) { Hp = value; }
    virtual void SetHpMax(float value) { HpMax = value; }
    virtual void SetMpMax(float value) { MpMax = value; }
    virtual void SetLevel(std::int32_t level) { Level = level; }
    virtual void SetExp(float value) { Exp = value; }
    virtual float GetColisionRadius();
    virtual void OnSkillInfoChange(std::int32_t skillID, float time, float maxTime, std::int32_t slot);
    virtual std::int32_t GetSkillIdBySkillType(GameDefine::SkillType type);
    virtual void OnEnterSing();
    virtual void OnExitSing();
    virtual void OnBeatFly(std::uint32_t buffId, const std::string& action, float raiseSpeed, float raiseAccSpeed,
                           float fallSpeed, float fallAccSpeed, float stayTime, std::int32_t canRecover);
    virtual void BeatFlyFallDown(std::uint32_t buffID);

    // ---- other operations ----
    // A monster, soldier or building (an altar soldier or a hero is not).
    bool IfNPC() const { return entityType < EntityType::Player; }
    bool IsSameCamp(EntityCampType camp) const { return SameSide(EntityCamp, camp); }
    // Ground-plane distance from the model to `pos`; 0 without a model component.
    float GetDistanceToPos(engine::Vector3 pos) const;
    void CreateXueTiao();
    void ShowXueTiao();
    void HideXueTiao();
    void DestroyXueTiao();
    // HP change with the plate's damage tail (none for a regeneration).
    void UpdateHpChange(std::uint8_t reason, float curHp);
    void SetCp(float value) { Cp = value; }
    void SetTeamCp(float value) { TeamCp = value; }
    // The user tapped this object's model.
    void OnEntityFingerClick();
    // Opens the in-battle shop (`id` 0: the shop of this object's NPC row).
    void OpenShop(std::int32_t id);
    // A monster that was hit may speak a line.
    void SetJungleMonsterBeAtkVoice();
    // Whether another line that should keep this monster silent is playing.
    bool HasSameTypeNpcPlaySoundIsPlaying() const;
    void OnEntityGetAstrictBuff() {}
    void OnEntityRomoveAstrictBuff() {}
    void PlayDeadSound();

    // The hero this record is, or none: the exact test for a hero (and the local hero)
    // without a run-time type search.
    virtual Iplayer* AsPlayer() { return nullptr; }

    // Current state value, or -1 without a state.
    int StateValue() const;
    bool IsDead() const;

protected:
    // Model helpers for the hooks.
    engine::Transform* ModelTransform() const;
    void LookAlong(engine::Vector3 dir);
    void PlayAnimation(std::string_view name);
    // The casting steps every entity runs; false when the skill row, its effect or its
    // sound is missing and the cast stopped short.
    bool StartCasting();
    // The server position projected at `speed` from the last state message, stored in the
    // movement record; held inside the map's reach.
    engine::Vector3 ProjectServerPosition(float speed);
    // The same at `now`, the real time since start-up the caller has already read.
    engine::Vector3 ProjectServerPosition(float speed, float now);
    // Puts the ground shadow, scaled by the collide radius r, under the model (once).
    void AttachShadow(float r);

private:
    // Whether the current state lets the switch to `fsm` happen; the switch itself.
    bool MaySwitchTo(Vantrel::FSM::EntityFSM* fsm);
    void SwitchTo(Vantrel::FSM::EntityFSM* fsm);

    // The plate this record took from the pool, and its pool key.
    bool hasPlate_ = false;
    bool projectionClamped_ = false;
    std::string plateRes_;
};

// A record that adds nothing; the managers never create it.
class INpc : public Ientity {
public:
    using Ientity::Ientity;
};

}  // namespace Vantrel::GameEntity
