/*
 * Marks a building that has hit the local hero with a ring and a sound, and drops the mark after
 * totalTime or on the notice of the building's death. A hit notice creates the warning and
 * OnUpdate ticks it; both endings go through RemoveWarning, which clears the warning but keeps its
 * object in removed_ until the next OnUpdate. The delay is needed because the death notice runs
 * inside the warning's own handler. Buildings are held by weak pointers, so a mark does not keep
 * one alive.
 */
#include "tutorial/tips/BuildingAtkWarningManager.h"

#include <chrono>

#include "battle/EntityManager.h"
#include "battle/Ientity.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"

namespace Vantrel::GuideDate {

using GameEntity::EntityManager;
using GameEntity::EntityType;
using GameEntity::Ientity;

namespace {

using BuildingDown = Callback<std::shared_ptr<Ientity>>;
using BeAtk = Callback<std::uint64_t, std::uint32_t, std::uint64_t>;

// The attack range of the building's first skill, or 0.
float FirstSkillRange(const Ientity& building) {
    // Either table lookup may miss; the range is then 0, and Start shrinks the ring to nothing in
    // x and z.
    const NpcConfigInfo* npc = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(building.ObjTypeID));
    const SkillManagerConfig* skill = npc ? ConfigReader::GetSkillManagerCfg(npc->NpcSkillType1) : nullptr;
    return skill ? skill->range : 0.0f;
}

// Gives null when the resource, the prefab or its root is missing; Start then goes on with the
// sound and the timer alone.
engine::GameObject* LoadRing() {
    const std::string path = std::string(GameDefine::GameConstDefine::LoadGameOtherEffectPath) + BuildingAtkWarning::RingName;
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(path, Resource::ResourceType::PREFAB, "Resources");
    auto prefab = unit ? unit->AssetAs<engine::PrefabAsset>() : nullptr;
    return prefab && prefab->root ? engine::Instantiate(prefab->root.get()) : nullptr;
}

bool Usable(const std::shared_ptr<Ientity>& e) { return e && e->realObject && !e->IsDead(); }

}  // namespace

// ---------------------------------------------------------------- one warning

BuildingAtkWarning::BuildingAtkWarning(const std::shared_ptr<Ientity>& building) : target(building) {
    // The callback is bound to this object, so it must be removed before the object dies; the
    // destructor sees to that through Clear.
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyBuildingDes, BuildingDown(this, &BuildingAtkWarning::OnBuildingDes));
    listening_ = true;
}

BuildingAtkWarning::~BuildingAtkWarning() { Clear(); }

void BuildingAtkWarning::Start() {
    std::shared_ptr<Ientity> building = target.lock();
    if (building && building->realObject) {
        if (engine::GameObject* ring = LoadRing()) {
            engine::Transform* model = building->realObject->transform();
            engine::Transform* t = ring->transform();
            t->SetParent(model, false);
            t->setPosition(model->position() + engine::Vector3{0, 0.2f, 0});
            t->setLocalRotation(engine::Quaternion::identity());
            const float r = FirstSkillRange(*building) * 0.0625f;
            const engine::Vector3 s = model->localScale();
            // The ring inherits the model's scale as its child, so dividing by that scale cancels
            // it: a range of 160 gives r = 10, and under a model scaled by 2 the local scale
            // becomes 5, which is 10 again in the world. A zero scale cannot be divided by, so r
            // is then used as it is.
            t->setLocalScale({s.x != 0 ? r / s.x : r, 1, s.z != 0 ? r / s.z : r});
            objEffect = ring;
        }
    }
    startTime = CTools::Now();
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(AudioPath, Resource::ResourceType::ASSET, "Resources");
    if (auto clip = unit ? unit->AssetAs<engine::AudioClip>() : nullptr) AudioManager::Instance().PlayEffectAudio(clip);
    // Set even when no ring or clip was found: without it Tick would keep returning false, and the
    // building would stay marked until its death notice.
    isInWarning = true;
}

// With the default times, a call at 6.1 s switches the ring off but returns false, so the building
// stays marked; a call at 30.1 s returns true. The end is reported once, as isInWarning is cleared
// first.
bool BuildingAtkWarning::Tick(CTools::TimePoint now) {
    if (!isInWarning) return false;
    const double passed = std::chrono::duration<double>(now - startTime).count();
    if (passed > showTime && objEffect && objEffect->activeSelf()) objEffect->SetActive(false);
    if (passed <= totalTime) return false;
    isInWarning = false;
    return true;
}

// Runs twice for a removed warning, from RemoveWarning and again from the destructor; the emptied
// ring and the cleared listening_ leave the second run nothing to do.
void BuildingAtkWarning::Clear() {
    if (engine::GameObject* ring = objEffect.get()) engine::DestroyImmediate(ring);
    objEffect = nullptr;
    target.reset();
    isInWarning = false;
    if (listening_ && EventCenter::ListenerCount(EGameEvent::eGameEvent_NotifyBuildingDes) != 0)
        EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyBuildingDes,
                                    BuildingDown(this, &BuildingAtkWarning::OnBuildingDes));
    listening_ = false;
}

void BuildingAtkWarning::OnBuildingDes(std::shared_ptr<Ientity> building) {
    std::shared_ptr<Ientity> mine = target.lock();
    // Every listening warning hears of every death, so all but the one for this building return
    // here. The null test comes first because an expired target also locks to null and would equal
    // a null notice.
    if (!building || building != mine) return;
    BuildingAtkWarningManager::Instance().RemoveWarning(this);
}

// ---------------------------------------------------------------- the manager

BuildingAtkWarningManager::BuildingAtkWarningManager() {
    EventCenter::AddListener(EGameEvent::eGameEvent_BroadcastBeAtk, BeAtk(this, &BuildingAtkWarningManager::OnBeAtk));
}

// A null argument would match an entry whose building is gone, so callers must pass a checked
// pointer, as OnBeAtk does.
bool BuildingAtkWarningManager::IsMarked(const Ientity* building) const {
    for (const Entry& e : objDic)
        if (e.building.lock().get() == building) return true;
    return false;
}

void BuildingAtkWarningManager::OnBeAtk(std::uint64_t attacker, std::uint32_t, std::uint64_t targetId) {
    GameEntity::PlayerManager* players = GameEntity::PlayerManager::Instance;
    const Ientity* hero = players ? players->LocalPlayer.get() : nullptr;
    if (!hero) return;
    const std::shared_ptr<Ientity> from = EntityManager::Find(attacker);
    const std::shared_ptr<Ientity> to = EntityManager::Find(targetId);
    if (!Usable(from) || !Usable(to) || from->entityType != EntityType::Building || to.get() != hero) return;
    // Further hits do not extend a warning: after hits at 0 s and 10 s it still ends just past 30
    // s, and the next hit marks the building anew.
    if (IsMarked(from.get())) return;
    auto warning = std::make_unique<BuildingAtkWarning>(from);
    warning->Start();
    objDic.push_back({std::move(warning), from});
}

void BuildingAtkWarningManager::RemoveWarning(BuildingAtkWarning* warning) {
    for (auto it = objDic.begin(); it != objDic.end(); ++it) {
        if (it->warning.get() != warning) continue;
        warning->Clear();
        // The object is moved out before the erase, which would otherwise destroy it while its own
        // OnBuildingDes may still be running.
        removed_.push_back(std::move(it->warning));
        objDic.erase(it);
        return;
    }
}

void BuildingAtkWarningManager::OnUpdate() {
    removed_.clear();
    const CTools::TimePoint now = CTools::Now();
    // Walks backwards because RemoveWarning erases the entry: removing index 1 of 3 moves the old
    // index 2, already ticked, into its place, and the walk goes on to 0.
    for (std::size_t i = objDic.size(); i-- > 0;) {
        if (i >= objDic.size()) continue;
        if (objDic[i].warning->Tick(now)) RemoveWarning(objDic[i].warning.get());
    }
}

}  // namespace Vantrel::GuideDate
