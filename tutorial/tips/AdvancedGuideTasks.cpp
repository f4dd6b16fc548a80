/*
 * Watches the battle for situations worth a tip and announces the tip id on the event bus.
 * EnterTask reads the row and subscribes, a handler or the position check tests its condition, and
 * Fire decides whether the tip goes out. The derived classes supply the subscription and the test,
 * while the base keeps the subscription flag. ClearTask has to run before a trigger is destroyed,
 * since the unsubscribing is done there and not in a destructor.
 */
#include "tutorial/tips/AdvancedGuideTasks.h"

#include <algorithm>

#include "battle/EntityManager.h"
#include "battle/Ientity.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "engine/Time.h"

namespace Vantrel::GuideDate {

using GameEntity::EntityManager;
using GameEntity::EntityType;
using GameEntity::Ientity;
using GameEntity::PlayerManager;

namespace {

// Null for a hero without a model as well, so callers may use realObject without a check of their
// own.
const Ientity* LocalHeroWithModel() {
    PlayerManager* players = PlayerManager::Instance;
    const Ientity* hero = players ? players->LocalPlayer.get() : nullptr;
    return hero && hero->realObject ? hero : nullptr;
}

// Removes a handler only when the bus still holds the event, so a trigger never throws on
// a subscription that another party already cleared.
template <typename... A>
void Drop(EGameEvent id, const Callback<A...>& handler) {
    if (EventCenter::ListenerCount(id) != 0) EventCenter::RemoveListener(id, handler);
}

}  // namespace

void AdGuideTaskBase::EnterTask() {
    mGuideInfo = ConfigReader::AdvancedGuideInfoDict().Find(mTaskId);
    // A CDTime of 1500 becomes 1.5, in the seconds that realtimeSinceStartup counts; a missing row
    // gives 0.
    mTaskCDtime = mGuideInfo ? mGuideInfo->CDTime / 1000.0f : 0.0f;
    // A second EnterTask refreshes the row but adds no second handler, which would run the test
    // twice for one event.
    if (!subscribed_) {
        Subscribe();
        subscribed_ = true;
    }
}

void AdGuideTaskBase::ClearTask() {
    if (subscribed_) {
        Unsubscribe();
        subscribed_ = false;
    }
    GuideTaskBase::ClearTask();
}

bool AdGuideTaskBase::Fire() {
    // A resting trigger drops the occasion; it is not kept for later.
    if (mIsTaskCoolDown || isFinish) return false;
    // Set before the broadcast, so a listener that leads back into Fire is refused instead of
    // looping.
    mIsTaskCoolDown = true;
    mTaskTime = engine::Time::realtimeSinceStartup();
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_AdvancedGuideShowTip, mTaskId);
    return true;
}

bool AdGuideTaskBase::FirstValue(std::int32_t& out) const {
    // On false, out is left untouched, so callers must look at the result first.
    if (!mGuideInfo || !mGuideInfo->EventValue1 || mGuideInfo->EventValue1->empty()) return false;
    out = mGuideInfo->EventValue1->front();
    return true;
}

// ---------------------------------------------------------------- 1001, the shop circle

void AdGuideBuyEquipTask::ExcuseTask() {
    GuideTaskBase::ExcuseTask();
    // The position is checked on every fifth frame only, and not at all while resting, so
    // ToBuyEquip keeps its value through the rest.
    if (engine::Time::frameCount() % 5 != 0 || mIsTaskCoolDown || !mGuideInfo) return;
    const Ientity* hero = LocalHeroWithModel();
    if (!hero) return;
    const float distance = engine::Vector3::Distance(hero->realObject->transform()->position(), mGuideInfo->EventValue0);
    const float radius = static_cast<float>(mGuideInfo->EventValue2);
    // True means outside, or not yet seen inside. With a radius of 10, distances of 15, 8 and 12
    // in turn do nothing, clear the flag, then set it and fire; a hero who starts outside gets no
    // tip before coming in.
    if (ToBuyEquip) {
        if (distance <= radius) ToBuyEquip = false;
    } else if (distance > radius) {
        ToBuyEquip = true;
        Fire();
    }
}

// ---------------------------------------------------------------- 1002 to 1010, on events

void AdGuideGetCpTask::Subscribe() {
    EventCenter::AddListener(EGameEvent::eGameEvent_PlayerGetCp, Callback<>(this, &AdGuideGetCpTask::OnEvent));
}
void AdGuideGetCpTask::Unsubscribe() {
    // Names the same object and method as Subscribe, so that the bus can match the handler to
    // remove.
    Drop(EGameEvent::eGameEvent_PlayerGetCp, Callback<>(this, &AdGuideGetCpTask::OnEvent));
}

using BeAtk = Callback<std::uint64_t, std::uint32_t, std::uint64_t>;
void AdGuideBeAttackByBuildTask::Subscribe() {
    EventCenter::AddListener(EGameEvent::eGameEvent_BroadcastBeAtk, BeAtk(this, &AdGuideBeAttackByBuildTask::OnEvent));
}
void AdGuideBeAttackByBuildTask::Unsubscribe() {
    Drop(EGameEvent::eGameEvent_BroadcastBeAtk, BeAtk(this, &AdGuideBeAttackByBuildTask::OnEvent));
}
void AdGuideBeAttackByBuildTask::OnEvent(std::uint64_t attacker, std::uint32_t, std::uint64_t target) {
    const Ientity* hero = LocalHeroWithModel();
    // Hits on anyone but the local hero are dropped before the attacker is looked up.
    if (!hero || hero->GameObjGUID != target) return;
    const std::shared_ptr<Ientity> from = EntityManager::Find(attacker);
    // An attacker that is not found, has no model or is not a building gives no tip.
    if (!from || !from->realObject || from->entityType != EntityType::Building) return;
    Fire();
}

using Fury = Callback<GameDefine::EFuryState>;
void AdGuideFullAngryTask::Subscribe() {
    EventCenter::AddListener(EGameEvent::eGameEvent_FuryStateInfo, Fury(this, &AdGuideFullAngryTask::OnEvent));
}
void AdGuideFullAngryTask::Unsubscribe() {
    Drop(EGameEvent::eGameEvent_FuryStateInfo, Fury(this, &AdGuideFullAngryTask::OnEvent));
}
void AdGuideFullAngryTask::OnEvent(GameDefine::EFuryState state) {
    if (state == GameDefine::EFuryState::eFuryFullState) Fire();
}

void AdGuideAbsorbSuccessTask::Subscribe() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GuideAbsorbTask, Callback<int>(this, &AdGuideAbsorbSuccessTask::OnEvent));
}
void AdGuideAbsorbSuccessTask::Unsubscribe() {
    Drop(EGameEvent::eGameEvent_GuideAbsorbTask, Callback<int>(this, &AdGuideAbsorbSuccessTask::OnEvent));
}

void AdGuidePlayerRebornTask::Subscribe() {
    EventCenter::AddListener(EGameEvent::eGameEvent_Reborn, Callback<>(this, &AdGuidePlayerRebornTask::OnEvent));
}
void AdGuidePlayerRebornTask::Unsubscribe() {
    Drop(EGameEvent::eGameEvent_Reborn, Callback<>(this, &AdGuidePlayerRebornTask::OnEvent));
}

void AdGuideEnterAltarTask::Subscribe() {
    EventCenter::AddListener(EGameEvent::eGameEvent_PlayerEnterAltar, Callback<>(this, &AdGuideEnterAltarTask::OnEvent));
}
void AdGuideEnterAltarTask::Unsubscribe() {
    Drop(EGameEvent::eGameEvent_PlayerEnterAltar, Callback<>(this, &AdGuideEnterAltarTask::OnEvent));
}

void AdGuideLevelTask::Subscribe() {
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerLevelChange, Callback<int>(this, &AdGuideLevelTask::OnEvent));
}
void AdGuideLevelTask::Unsubscribe() {
    Drop(EGameEvent::eGameEvent_LocalPlayerLevelChange, Callback<int>(this, &AdGuideLevelTask::OnEvent));
}
void AdGuideLevelTask::OnEvent(int level) {
    std::int32_t wanted = 0;
    // Equality, not a minimum: with a wanted level of 3, levels 2 and 4 pass by and 3 fires. A row
    // without values does not fire.
    if (FirstValue(wanted) && level == wanted) Fire();
}

using BuildingDown = Callback<std::shared_ptr<Ientity>>;
void AdGuideBornStrongSoldierTask::Subscribe() {
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyBuildingDes,
                             BuildingDown(this, &AdGuideBornStrongSoldierTask::OnEvent));
}
void AdGuideBornStrongSoldierTask::Unsubscribe() {
    Drop(EGameEvent::eGameEvent_NotifyBuildingDes, BuildingDown(this, &AdGuideBornStrongSoldierTask::OnEvent));
}
void AdGuideBornStrongSoldierTask::OnEvent(std::shared_ptr<Ientity> building) {
    if (!building || !mGuideInfo || !mGuideInfo->EventValue1) return;
    const auto& types = *mGuideInfo->EventValue1;
    // One match in the list is enough, and an empty list matches nothing; the type id is compared
    // in 64 bits.
    if (std::find(types.begin(), types.end(), static_cast<std::int64_t>(building->ObjTypeID)) != types.end()) Fire();
}

// The tip id itself chooses the class. 1008 and 1009 share one level test, and the level each
// waits for comes from its own row.
std::unique_ptr<AdGuideTaskBase> MakeAdvancedGuideTask(int taskId, engine::GameObject* parent) {
    switch (taskId) {
        case 1001: return std::make_unique<AdGuideBuyEquipTask>(taskId, parent);
        case 1002: return std::make_unique<AdGuideGetCpTask>(taskId, parent);
        case 1003: return std::make_unique<AdGuideBeAttackByBuildTask>(taskId, parent);
        case 1004: return std::make_unique<AdGuideFullAngryTask>(taskId, parent);
        case 1005: return std::make_unique<AdGuideAbsorbSuccessTask>(taskId, parent);
        case 1006: return std::make_unique<AdGuidePlayerRebornTask>(taskId, parent);
        case 1007: return std::make_unique<AdGuideEnterAltarTask>(taskId, parent);
        case 1008: return std::make_unique<AdGuideCheckSkillInfoTask>(taskId, parent);
        case 1009: return std::make_unique<AdGuidePromptToAbsorbTask>(taskId, parent);
        case 1010: return std::make_unique<AdGuideBornStrongSoldierTask>(taskId, parent);
        default: return nullptr;
    }
}

}  // namespace Vantrel::GuideDate
