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
std::string Fill(const char* pattern, const std::string& colour) {
    std::string s = pattern;
    auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, colour);
    return s;
}
}  // namespace

void XueTiaoManager::OnEnable() {
    if (!instance_) instance_ = this;
}

void XueTiaoManager::OnDisable() {}

namespace {
bool IsFakeHero(const Ientity& entity) {
    return entity.NpcGUIDType == 21017 || entity.NpcGUIDType == 21024 || entity.NpcGUIDType == 21025;
}
}  // namespace

std::string XueTiaoManager::GetXueTiaoPrefabPath(const Ientity& entity) const {
    std::string colour = "Green";
    PlayerManager* players = PlayerManager::Instance;
    auto local = players ? players->LocalPlayer : nullptr;
    auto account = players ? players->LocalAccount : nullptr;
    const int camp = static_cast<int>(entity.EntityCamp);
    if (local && local->realObject) {
        if (entity.EntityCamp == EntityCampType::CampTypeBad) colour = "Red";
        else colour = entity.EntityCamp == local->EntityCamp ? "Green" : "Red";
    } else if (account) {
        colour = camp % 2 == static_cast<int>(account->GameUserSeat) % 2 ? "Green" : "Red";
    }
    if (account && account->ObType == GameDefine::ObPlayerOrPlayer::PlayerObType &&
        entity.EntityCamp != account->EntityCamp)
        colour = "Red";

    std::string name;
    switch (entity.entityType) {
        case EntityType::Monster: name = pathMonster; break;
        case EntityType::Soldier:
        case EntityType::AltarSoldier: name = Fill(pathSoldierXuetiao, colour); break;
        case EntityType::Building: name = Fill(pathBuildingXuetiao, colour); break;
        case EntityType::Player: name = Fill(pathPlayerXuetiao, colour); break;
    }
    if (IsFakeHero(entity))
        name = Fill(pathPlayerXuetiao, colour);
    else if (entity.NPCCateChild == Vantrel::GameEntity::ENPCCateChild::eNPCChild_BUILD_Summon)
        name = Fill(pathSummonedXuetiao, colour);
    return "Guis/Play/" + name;
}

XueTiaoUI* XueTiaoManager::LoadXueTiaoPrefab(const std::shared_ptr<Ientity>&, const std::string& path) {
    engine::GameObject* go = Vantrel::GameObjectPool::Instance().GetGO(path);
    if (!go) return nullptr;
    auto* plate = go->GetComponent<XueTiaoUI>();
    if (!plate) plate = go->AddComponent<XueTiaoUI>();
    plate->mResName = path;
    return plate;
}

XueTiaoUI* XueTiaoManager::CreateXueTiao(const std::shared_ptr<Ientity>& entity) {
    if (!entity) return nullptr;
    const std::string path = GetXueTiaoPrefabPath(*entity);
    // The tutorial's scripted opponents wear hero plates and are known as its fake heroes.
    if (IsFakeHero(*entity)) Vantrel::GuideDate::SceneGuideTaskManager::Instance().AddFakeHero(entity);
    XueTiaoUI* plate = LoadXueTiaoPrefab(entity, path);
    if (!plate) {
        Debugger::LogError("obj = null");
        return nullptr;
    }
    plate->Init(entity);
    plate->ResetXueTiaoValue();
    plate->UpdatePosition(entity->realObject ? entity->realObject->transform() : nullptr);
    plate->transform()->SetParent(transform(), false);
    plate->transform()->setLocalScale(engine::Vector3::one());
    plate->gameObject()->setName(xueTiaoName + entity->ModelName);
    return plate;
}
