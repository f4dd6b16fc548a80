/*
 * Holds what heroes have in common: seat data, the lock target, the report to the enemy list, and
 * fury. Each update compares a hero with the local one and sends an event when an opponent is
 * near. State setters store the value first and then call a virtual hook, through which
 * Iselfplayer adds its own broadcasts. Skill ids are read straight from the hero's config row.
 */
#include "battle/Iplayer.h"

#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::GameEntity {

namespace {
// Falls back to 60, the default of mDefaultHeight, when the game logic does not exist yet.
float MapHeight() {
    CGLCtrl_GameLogic* logic = CGLCtrl_GameLogic::InstanceIfAny();
    return logic ? logic->g_MapHeight : 60.0f;
}
}  // namespace

Iplayer::Iplayer(std::uint64_t sGUID, EntityCampType campType) : Ientity(sGUID, campType) {
    mDefaultHeight = MapHeight();
    BattleData = std::make_shared<Vantrel::GameData::PlayerBattleData>();
}

void Iplayer::SetSeatPosInfo(std::uint32_t seat, bool ifMaster, bool ifReady, const std::string& userNick,
                             std::int32_t userHead, std::int32_t gold) {
    GameUserSeat = seat;
    GameUserNick = userNick;
    GameHeadId = userHead;
    GameUserIsReady = ifReady;
    GameUserIsMaster = ifMaster;
    AccountGold = gold;
}

void Iplayer::AddOrDelEnemy(const std::shared_ptr<Iplayer>& player, bool add) {
    Vantrel::CEvent evt(EGameEvent::eGameEvent_AddOrDelEnemy);
    evt.AddParam("Add", add);
    evt.AddParam("Target", player);
    EventCenter::SendEvent(evt);
}

// Reads the old target through LockTarget(), so it must run before SyncLockTarget is overwritten;
// otherwise the old building would keep its plate.
void Iplayer::DeltLockTargetXuetiao(const std::shared_ptr<Ientity>& target) {
    if (auto old = LockTarget(); old && old->entityType == EntityType::Building) old->DestroyXueTiao();
    if (target && target->entityType == EntityType::Building) target->CreateXueTiao();
}

void Iplayer::SetSyncLockTarget(const std::shared_ptr<Ientity>& entity) {
    // Setting the same target again must not destroy and rebuild its plate.
    if (LockTarget() == entity) return;
    DeltLockTargetXuetiao(entity);
    SyncLockTarget = entity;
}

void Iplayer::OnUpdate() {
    Ientity::OnUpdate();
    PlayerManager* players = PlayerManager::Instance;
    if (!players) return;
    auto local = players->LocalPlayer;
    if (!local || !local->realObject || !realObject) return;
    if (SameSide(EntityCamp, local->EntityCamp)) return;
    engine::Transform* mine = realObject->transform();
    engine::Transform* theirs = local->realObject->transform();
    // Beyond 20 units neither event is sent, so leaving range is not reported from here.
    if (engine::Vector3::Distance(mine->position(), theirs->position()) > 20) return;
    auto self = std::static_pointer_cast<Iplayer>(Self());
    if (!self) return;
    // Repeats on every update while the hero is near, so listeners get the same hero many times
    // and have to accept duplicates.
    if (IsDead() || !realObject->activeSelf()) AddOrDelEnemy(self, false);
    else if (realObject->activeInHierarchy()) AddOrDelEnemy(self, true);
}

void Iplayer::InitWhenCreateModel() {
    if (Entity* e = RealEntity.get()) e->SetAttackAnimationLoop(true);
}

void Iplayer::OnCreateShadow() {
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(static_cast<std::int32_t>(ObjTypeID));
    AttachShadow(row ? row->HeroCollideRadious : 0);
}

// Gives -1 for an unknown hero or type, while the override in Iselfplayer gives 0.
std::int32_t Iplayer::GetSkillIdBySkillType(GameDefine::SkillType type) {
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(NpcGUIDType);
    if (!row) return -1;
    switch (type) {
        case GameDefine::SkillType::SKILL_TYPE1: return row->HeroSkillType1;
        case GameDefine::SkillType::SKILL_TYPE2: return row->HeroSkillType2;
        case GameDefine::SkillType::SKILL_TYPE3: return row->HeroSkillType3;
        case GameDefine::SkillType::SKILL_TYPE4: return row->HeroSkillType4;
        case GameDefine::SkillType::SKILL_TYPE5: return row->HeroSkillType5;
        default: return -1;
    }
}

// The value is stored before the hook runs, because listeners reached through UpdateFuryValue may
// read it.
void Iplayer::SetFuryValue(std::int32_t value) {
    FuryValue = value;
    UpdateFuryValue();
}

void Iplayer::SetFuryState(GameDefine::EFuryState state) {
    FuryState = state;
    UpdateFuryEffect();
}

void Iplayer::UpdateFuryEffect() {
    if (Entity* e = RealEntity.get()) e->UpdateFuryEffect();
}

}  // namespace Vantrel::GameEntity
