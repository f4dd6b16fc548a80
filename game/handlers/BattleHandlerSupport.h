#pragma once
// Steps shared by the battle notice handlers of the protocol controller: entity lookups,
// records a handler reads although a message may lack them, the clocks and the current
// game state.
#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/EntityManager.h"
#include "battle/Iplayer.h"
#include "battle/Iselfplayer.h"
#include "battle/NpcManager.h"
#include "battle/PlayerManager.h"
#include "core/Debugger.h"
#include "core/GameState/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "game/handlers/NoticeRows.h"
#include "net/CGLCtrl_GameLogic.h"

namespace engine {
class AudioClip;
}

namespace Vantrel::Network::BattleHandlers {

using Vantrel::Network::ForLastRowPerKey;

using GameEntity::EntityManager;
using GameEntity::Ientity;
using GameEntity::Iplayer;
using GameEntity::Iselfplayer;
using GameEntity::NpcManager;
using GameEntity::PlayerManager;

using ::AbsentRecordError;

// The record when the message carries it, else none.
template <class R>
const R* Optional(bool has, const R& record) {
    return has ? &record : nullptr;
}

// The registered entity of the id, or none.
inline std::shared_ptr<Ientity> FindEntity(std::uint64_t id) {
    const std::shared_ptr<Ientity>* e = EntityManager::AllEntitys.Find(id);
    return e ? *e : nullptr;
}

// The registered entity of the id; none, after one log line naming the notice and the id,
// when no object of that id is in sight (the notice then changes nothing).
inline std::shared_ptr<Ientity> FindNoticed(std::uint64_t id, const char* notice) {
    std::shared_ptr<Ientity> e = FindEntity(id);
    // The line is built only when the log would show or keep it.
    if (!e && Debugger::LogWanted()) {
        // One line reused for every such notice: a stream of notices about units out of sight
        // makes no allocation in the frame once the line has grown.
        thread_local std::string line;
        char digits[24];
        const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, id).ptr - digits);
        line.assign(notice).append(": no object ").append(digits, length);
        Debugger::Log(line);
    }
    return e;
}

// The hero behind the record, sharing its ownership; none for a record of another kind.
inline std::shared_ptr<Iplayer> AsPlayer(const std::shared_ptr<Ientity>& e) {
    Iplayer* p = e ? e->AsPlayer() : nullptr;
    return p ? std::shared_ptr<Iplayer>(e, p) : nullptr;
}

// The hero behind a registered id that the handler treats as a hero: a registered entity of
// another kind stops the handler.
inline std::shared_ptr<Iplayer> RequirePlayer(const std::shared_ptr<Ientity>& e) {
    std::shared_ptr<Iplayer> p = AsPlayer(e);
    if (e && !p) throw std::runtime_error("entity " + std::to_string(e->GameObjGUID) + " is not a hero");
    return p;
}

// The managers, created by the application object at start-up.
inline PlayerManager& Players() {
    if (!PlayerManager::Instance) throw std::runtime_error("no player manager");
    return *PlayerManager::Instance;
}
inline NpcManager& Npcs() {
    if (!NpcManager::Instance) throw std::runtime_error("no NPC manager");
    return *NpcManager::Instance;
}

inline std::shared_ptr<Iselfplayer> LocalPlayer() {
    return PlayerManager::Instance ? PlayerManager::Instance->LocalPlayer : nullptr;
}
// True when the local account takes part in the battle (not a spectator seat).
inline bool LocalAccountPlays() {
    PlayerManager* players = PlayerManager::Instance;
    return players && players->LocalAccount && players->LocalAccount->ObType == GameDefine::ObPlayerOrPlayer::PlayerType;
}

// The clock the movement projection reads: real seconds since start-up.
inline float Now() { return engine::Time::realtimeSinceStartup(); }

// The current height of the entity's model in the scene; the map height without a model.
inline float ModelHeight(const Ientity& entity, float mapHeight) {
    const engine::GameObject* model = entity.realObject.get();
    return model ? model->transform()->position().y : mapHeight;
}

// Where an entity-state notice puts its entity: the entity (none: the notice changes
// nothing), the notice's position at the current height of the entity's model, and the
// notice's direction.
struct StatePlaced {
    std::shared_ptr<Ientity> entity;
    engine::Vector3 pos;
    engine::Vector3 dir;
};
// Whether a state notice without a position or a direction changes nothing (BothOrNothing),
// or goes on from the origin and raises for the absent direction (AsSent).
enum class StateRecords { BothOrNothing, AsSent };

// The place of the entity `guid` that a state notice names; no entity when none of that id
// is in sight (or, for BothOrNothing, when a record is absent).
inline StatePlaced StatePlace(CGLCtrl_GameLogic& ctrl, std::uint64_t guid, const GSToGC::Pos* pos,
                                             const GSToGC::Dir* dir, StateRecords records) {
    StatePlaced place;
    if (records == StateRecords::BothOrNothing && (!pos || !dir)) return place;
    place.entity = FindEntity(guid);
    if (!place.entity) return place;
    place.pos = ctrl.ConvertPosToVector3(pos);
    place.pos.y = ModelHeight(*place.entity, ctrl.g_MapHeight);
    place.dir = CGLCtrl_GameLogic::ConvertDirToVector3(dir);
    return place;
}

inline GameState::GameStateType CurrentState() {
    GameState::IGameState* s = GameState::GameStateManager::Instance().GetCurState();
    return s ? s->GetStateType() : GameState::GameStateType::GS_Continue;
}

// The path of a skill effect's released asset.
std::string SkillEffect(const std::string& name);
// The object of the entity's model where effects attach; none without a model.
engine::GameObject* PointObject(const Ientity& entity);
// The sound clip under the resources; loaded at once.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path);

}  // namespace Vantrel::Network::BattleHandlers
