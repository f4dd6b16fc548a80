/*
 * Tracks the active buffs by instance id and passes their effects on. AddBuff and RemoveBuff tell
 * an entity when its first stop buff arrives and its last one goes, broadcast whether the local
 * player is silenced, and call the optional hook that refreshes the buff row. Update only counts
 * the remaining times down.
 */
#include "battle/BuffManager.h"

#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "engine/Time.h"

namespace Vantrel::Skill {

namespace {
// Effects 16 and 22 count as one kind, so a buff of either keeps the entity stopped.
bool IsStopKind(const BuffConfigInfo* row) { return row && (row->effectID == 16 || row->effectID == 22); }
}  // namespace

std::string Buff::getSpriteName() const {
    const BuffConfigInfo* row = ConfigReader::GetBuffInfo(buffTypeID);
    return row ? row->IconRes : std::string();
}

float Buff::getTotalTime() const {
    const BuffConfigInfo* row = ConfigReader::GetBuffInfo(buffTypeID);
    return row ? row->TotalTime : 1000000.0f;
}

bool BuffManager::isHaveStopBuff(std::uint64_t entityGuid) const {
    for (auto [id, buff] : buffDict) {
        if (!buff || !buff->entity || buff->entity->GameObjGUID != entityGuid) continue;
        if (IsStopKind(ConfigReader::GetBuffInfo(buff->buffTypeID))) return true;
    }
    return false;
}

bool BuffManager::isSelfHaveBuffType(int typeId) const {
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    if (!players || !players->LocalPlayer) return false;
    const auto& local = players->LocalPlayer;
    // Any other local type counts as having no buffs, so AddBuff never reports silence for it.
    if (local->ObType != GameDefine::ObPlayerOrPlayer::PlayerType) return false;
    for (auto [id, buff] : buffDict) {
        if (buff && static_cast<int>(buff->buffTypeID) == typeId && buff->entity.get() == local.get()) return true;
    }
    return false;
}

std::shared_ptr<Buff> BuffManager::AddBuff(std::uint32_t instID, std::uint32_t typeID, float remainTime,
                                           const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity) {
    // A known id returns the existing buff unchanged; the new type and remaining time are ignored.
    if (auto* known = buffDict.Find(instID)) return *known;
    if (!entity) return nullptr;
    // Must be tested before the buff is added, or the search would find the new buff itself and
    // the entity would never be told.
    if (!isHaveStopBuff(entity->GameObjGUID) && IsStopKind(ConfigReader::GetBuffInfo(typeID)))
        entity->OnEntityGetAstrictBuff();
    auto buff = std::make_shared<Buff>();
    buff->buffID = instID;
    buff->buffTypeID = typeID;
    buff->buffTime = remainTime;
    buff->entity = entity;
    buffDict.Add(instID, buff);
    if (isSelfHaveBuffType(chenmoID)) EventCenter::Broadcast<bool>(EGameEvent::eGameEvent_LocalPlayerSilence, true);
    if (refreshBuffRow) refreshBuffRow();
    return buff;
}

void BuffManager::RemoveBuff(std::uint32_t instID) {
    auto* found = buffDict.Find(instID);
    if (!found) return;
    // The copy keeps the buff alive after Remove, when `found` may no longer be used.
    std::shared_ptr<Buff> buff = *found;
    buffDict.Remove(instID);
    if (const BuffConfigInfo* row = ConfigReader::GetBuffInfo(buff->buffTypeID)) {
        // Runs after the removal, so only other buffs count: with two stop buffs, the entity is
        // released when the second goes.
        if (IsStopKind(row) && buff->entity && !isHaveStopBuff(buff->entity->GameObjGUID))
            buff->entity->OnEntityRomoveAstrictBuff();
        if (row->eFlyEffectID != 0 && ConfigReader::GetSkillFlyConfig(row->eFlyEffectID) && buff->entity)
            buff->entity->BeatFlyFallDown(row->BuffID);
    }
    if (refreshBuffRow) refreshBuffRow();
    // Sent after each removal that leaves the local player unsilenced, even if the buff was
    // another entity's, so listeners must accept repeats.
    if (!isSelfHaveBuffType(chenmoID)) EventCenter::Broadcast<bool>(EGameEvent::eGameEvent_LocalPlayerSilence, false);
}

void BuffManager::Update() {
    const float dt = engine::Time::deltaTime();
    // Running out removes nothing: a buff stays, with a negative time if need be, until RemoveBuff
    // is called.
    for (auto [id, buff] : buffDict)
        if (buff) buff->buffTime -= dt;
    if (updateBuffRow) updateBuffRow();
}

}  // namespace Vantrel::Skill
