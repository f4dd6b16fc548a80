/*
 * Chooses, fetches and sets up the life plate of a battle unit. CreateXueTiao asks
 * GetXueTiaoPrefabPath for the layout, takes an instance from the pool through LoadXueTiaoPrefab,
 * binds it to the unit and hangs it under the manager. The layout depends on the unit's kind and
 * on whether it stands against the local player or account.
 */
#include "hud/XueTiaoManager.h"

#include "battle/PlayerManager.h"
#include "core/Debugger.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "hud/XueTiaoUI.h"
#include "tutorial/tips/SceneGuideTaskManager.h"

using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameEntity::Ientity;
using Vantrel::GameEntity::PlayerManager;

namespace {
// Replaces the first "{0}": "HeroLifePlate{0}" with "Red" gives "HeroLifePlateRed". A pattern
// without the mark comes back unchanged.
std::string Fill(const char* pattern, const std::string& colour) {
    std::string s = pattern;
    auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, colour);
    return s;
}
}  // namespace

void XueTiaoManager::OnEnable() {
    // A later manager does not replace the first one while that still exists.
    if (!instance_) instance_ = this;
}

void XueTiaoManager::OnDisable() {}

namespace {
// Decides both the hero layout and the registration with the tutorial, so the two stay in step.
bool IsFakeHero(const Ientity& entity) {
    return entity.NpcGUIDType == 21017 || entity.NpcGUIDType == 21024 || entity.NpcGUIDType == 21025;
}
}  // namespace

namespace {
// Every layout path a plate can have, by kind and side (0 green, 1 red), built once: the
// patterns are constants.
struct PlatePaths {
    std::string none, monster;
    std::string soldier[2], building[2], player[2], summoned[2];
};

// Built on the first call and kept until the program ends, which is why GetXueTiaoPrefabPath may
// return references into it.
const PlatePaths& AllPlatePaths() {
    static const PlatePaths paths = [] {
        const std::string folder = "Guis/Play/";
        PlatePaths p;
        p.none = folder;
        p.monster = folder + XueTiaoManager::pathMonster;
        const char* colours[2] = {"Green", "Red"};
        for (int i = 0; i < 2; ++i) {
            p.soldier[i] = folder + Fill(XueTiaoManager::pathSoldierXuetiao, colours[i]);
            p.building[i] = folder + Fill(XueTiaoManager::pathBuildingXuetiao, colours[i]);
            p.player[i] = folder + Fill(XueTiaoManager::pathPlayerXuetiao, colours[i]);
            p.summoned[i] = folder + Fill(XueTiaoManager::pathSummonedXuetiao, colours[i]);
        }
        return p;
    }();
    return paths;
}
}  // namespace

const std::string& XueTiaoManager::GetXueTiaoPrefabPath(const Ientity& entity) const {
    bool red = false;
    PlayerManager* players = PlayerManager::Instance;
    auto local = players ? players->LocalPlayer : nullptr;
    auto account = players ? players->LocalAccount : nullptr;
    const int camp = static_cast<int>(entity.EntityCamp);
    // With a hero on the map, CampTypeBad is red even if the hero shares that camp; otherwise a
    // different camp is red. Before that, the account's seat stands in by odd and even: camp 3 and
    // seat 1 give green, camp 2 and seat 1 give red.
    if (local && local->realObject) {
        if (entity.EntityCamp == EntityCampType::CampTypeBad) red = true;
        else red = entity.EntityCamp != local->EntityCamp;
    } else if (account) {
        red = camp % 2 != static_cast<int>(account->GameUserSeat) % 2;
    }
    // This rule can only turn a plate red, never back to green.
    if (account && account->ObType == GameDefine::ObPlayerOrPlayer::PlayerObType &&
        entity.EntityCamp != account->EntityCamp)
        red = true;

    const PlatePaths& paths = AllPlatePaths();
    const int side = red ? 1 : 0;
    // Tested before the entity type, so these units get their plates whatever type they carry.
    if (IsFakeHero(entity)) return paths.player[side];
    if (entity.NPCCateChild == Vantrel::GameEntity::ENPCCateChild::eNPCChild_BUILD_Summon) return paths.summoned[side];
    switch (entity.entityType) {
        case EntityType::Monster: return paths.monster;
        case EntityType::Soldier:
        case EntityType::AltarSoldier: return paths.soldier[side];
        case EntityType::Building: return paths.building[side];
        case EntityType::Player: return paths.player[side];
    }
    return paths.none;
}

XueTiaoUI* XueTiaoManager::LoadXueTiaoPrefab(const std::shared_ptr<Ientity>&, const std::string& path) {
    engine::GameObject* go = Vantrel::GameObjectPool::Instance().GetGO(path);
    if (!go) return nullptr;
    auto* plate = go->GetComponent<XueTiaoUI>();
    // A layout that already carries a plate component keeps it; the plain base plate is added only
    // where none is found.
    if (!plate) plate = go->AddComponent<XueTiaoUI>();
    plate->mResName = path;
    return plate;
}

XueTiaoUI* XueTiaoManager::CreateXueTiao(const std::shared_ptr<Ientity>& entity) {
    if (!entity) return nullptr;
    const std::string& path = GetXueTiaoPrefabPath(*entity);
    // The tutorial's scripted opponents wear hero plates and are known as its fake heroes.
    if (IsFakeHero(*entity)) Vantrel::GuideDate::SceneGuideTaskManager::Instance().AddFakeHero(entity);
    XueTiaoUI* plate = LoadXueTiaoPrefab(entity, path);
    if (!plate) {
        Debugger::LogError("obj = null");
        return nullptr;
    }
    // Must come first: it sets the owner, cameras and height that the next two calls read.
    plate->Init(entity);
    plate->ResetXueTiaoValue();
    plate->UpdatePosition(entity->realObject ? entity->realObject->transform() : nullptr);
    plate->transform()->SetParent(transform(), false);
    plate->transform()->setLocalScale(engine::Vector3::one());
    // Assigning and appending reuses the string's buffer from plate to plate.
    plateName_.assign(xueTiaoName);
    plateName_.append(entity->ModelName);
    plate->gameObject()->setName(plateName_);
    return plate;
}
