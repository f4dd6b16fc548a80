/*
 * Keeps the registry of battle entities by id and ties each record to its model, from creation
 * through showing and hiding to removal. CreateEntityModel fills in the record, takes a model from
 * the pool, settles the entity type and finally links the Entity component; registering the record
 * is a separate step, AddEntity. Showing, hiding and deleting look records up by id and do nothing
 * for an unknown one. Hiding and deleting both go through LeaveLocalView first, so the local
 * player lets go of the entity.
 */
#include "battle/EntityManager.h"

#include <string>
#include <vector>

#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/OptimizeDynamicModel.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/GameConstDefine.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Vantrel::GameEntity {

using engine::Vector3;

EntityManager::EntityManager() { Instance = this; }

// Makes the record only; it is neither registered nor given a model here.
std::shared_ptr<Ientity> EntityManager::HandleCreateEntity(std::uint64_t sGUID, EntityCampType campType) {
    return std::make_shared<Ientity>(sGUID, campType);
}

// Hands out shared ownership, so a caller's record stays alive even if it is removed from the
// registry meanwhile.
std::shared_ptr<Ientity> EntityManager::Find(std::uint64_t id) {
    auto* e = AllEntitys.Find(id);
    return e ? *e : nullptr;
}

std::shared_ptr<Ientity> EntityManager::GetEntity(std::uint64_t id) { return Find(id); }

void EntityManager::SetCommonProperty(Ientity& entity, std::int32_t id) {
    entity.ModelName = GetModeName(id);
    entity.NpcGUIDType = id;
}

// With an empty name CreateEntityModel returns null before it asks the pool for anything.
std::string EntityManager::GetModeName(std::int32_t) { return {}; }

// On a duplicate id the record already registered stays, and the new one is not added.
void EntityManager::AddEntity(std::uint64_t sGUID, const std::shared_ptr<Ientity>& entity) {
    if (AllEntitys.ContainsKey(sGUID)) {
        Debugger::LogError("Has the same Guid: " + std::to_string(sGUID));
        return;
    }
    AllEntitys.Add(sGUID, entity);
}

engine::GameObject* EntityManager::CreateEntityModel(const std::shared_ptr<Ientity>& entity, std::uint64_t,
                                                     Vector3 dir, Vector3 pos) {
    if (!entity) return nullptr;
    // Fills ModelName, so it must run before the test below.
    SetCommonProperty(*entity, static_cast<std::int32_t>(entity->ObjTypeID));
    if (entity->ModelName.empty()) return nullptr;

    const std::string path = std::string(GameDefine::GameConstDefine::LoadMonsterModels) + entity->ModelName;
    engine::GameObject* model = Vantrel::GameObjectPool::Instance().GetGO(path);
    entity->realObject = model;
    if (!model) {
        // Placement, plate and component all need a model: the record stays without one.
        Debugger::LogError("entity realObject is null");
        return nullptr;
    }
    entity->resPath = path;
    entity->objTransform = model->transform();
    model->transform()->setLocalPosition(pos);
    // A near-zero direction cannot be turned into a facing; the model then keeps its present
    // rotation.
    if (dir.sqrMagnitude() > 1e-12f) model->transform()->setLocalRotation(engine::Quaternion::LookRotation(dir));

    if (auto* player = dynamic_cast<Iplayer*>(entity.get())) {
        entity->entityType = EntityType::Player;
        if (dynamic_cast<Iselfplayer*>(player) && PlayerManager::Instance)
            PlayerManager::Instance->LocalPlayer = std::static_pointer_cast<Iselfplayer>(entity);
    } else {
        const NpcConfigInfo* row = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(entity->ObjTypeID));
        entity->entityType = static_cast<EntityType>(row ? row->NpcType : 0);
        // A monster that belongs to a camp above 0 is treated as an altar soldier. This must be
        // settled before AddEntityComponent, which copies the type and chooses components by it.
        if (entity->entityType == EntityType::Monster && static_cast<int>(entity->EntityCamp) > 0)
            entity->entityType = EntityType::AltarSoldier;
        // The table's radius is a hundred times the one used in battle: 200 gives 2. Without a row
        // it is 0.
        entity->ColliderRadius = row ? row->NpcCollideRadius / 100 : 0;
    }
    if (entity->NPCCateChild != ENPCCateChild::eNPCChild_BUILD_Shop) entity->CreateXueTiao();
    AddEntityComponent(entity);
    return model;
}

void EntityManager::AddEntityComponent(const std::shared_ptr<Ientity>& entity) {
    if (!entity) return;
    engine::GameObject* model = entity->realObject.get();
    if (!model) return;
    // A model back from the pool still has its component, and any dynModel added with it, so it is
    // only linked to the new record.
    Entity* component = model->GetComponent<Entity>();
    if (!component) {
        component = model->AddComponent<Entity>();
        component->Link(entity);
        const EntityType t = entity->entityType;
        if (t == EntityType::Monster || t == EntityType::Soldier || t == EntityType::AltarSoldier)
            component->dynModel = model->AddComponent<OptimizeDynamicModel>();
    } else {
        component->Link(entity);
    }
    // The way back from record to component; state switches use it to write the state's name on
    // the model.
    entity->RealEntity = component;
}

// Adds a component without looking for an existing one, so call it once for each model.
Entity* EntityManager::AddBuildEntityComponent(const std::shared_ptr<Ientity>& entity) {
    if (!entity || !entity->realObject) return nullptr;
    Entity* component = entity->realObject->AddComponent<Entity>();
    component->Link(entity);
    entity->RealEntity = component;
    return component;
}

void EntityManager::ShowEntity(std::uint64_t sGUID, Vector3 pos, Vector3 dir) {
    auto entity = Find(sGUID);
    if (!entity) return;
    engine::GameObject* model = entity->realObject.get();
    if (!model) return;
    // Sets world position and facing, where creation set local ones, and does so before the model
    // becomes active so that it never shows at its old place.
    model->transform()->setPosition(pos);
    if (dir.sqrMagnitude() > 1e-12f) model->transform()->setRotation(engine::Quaternion::LookRotation(dir));
    model->SetActive(true);
    // Before the first state is set the plate is left as it is; after that a dead entity shows
    // none.
    if (entity->FSM) {
        if (entity->IsDead()) entity->HideXueTiao();
        else entity->ShowXueTiao();
    }
}

void EntityManager::LeaveLocalView(Ientity& entity) {
    PlayerManager* players = PlayerManager::Instance;
    if (!players) return;
    // Enemy upkeep is only for an account that plays, and only for heroes leaving view.
    if (entity.entityType == EntityType::Player && players->LocalAccount &&
        players->LocalAccount->ObType == GameDefine::ObPlayerOrPlayer::PlayerType) {
        if (auto player = std::dynamic_pointer_cast<Iplayer>(entity.Self())) Iplayer::AddOrDelEnemy(player, false);
    }
    if (auto local = players->LocalPlayer) {
        // Without this the local hero would stay locked on an entity that is hidden or removed.
        if (local->LockTarget().get() == &entity) local->SetSyncLockTarget(nullptr);
    }
}

// The record stays registered and keeps its model, so ShowEntity can bring it back.
void EntityManager::HideEntity(std::uint64_t sGUID) {
    auto entity = Find(sGUID);
    if (!entity) return;
    LeaveLocalView(*entity);
    entity->HideXueTiao();
    if (engine::GameObject* model = entity->realObject.get()) model->SetActive(false);
}

// Answers 0 when the entity was removed and 1 when the id is unknown. The local pointer keeps the
// record alive until the end, past its removal from the registry.
int EntityManager::HandleDelectEntity(std::uint64_t sGUID) {
    auto entity = Find(sGUID);
    if (!entity) return 1;
    LeaveLocalView(*entity);
    if (engine::GameObject* model = entity->realObject.get()) {
        // Buildings are destroyed outright. Other models return to the pool under resPath, the
        // same path they were asked for by, so the next entity of that model can reuse them.
        if (entity->entityType == EntityType::Building)
            engine::DestroyImmediate(model);
        else
            Vantrel::GameObjectPool::Instance().ReleaseGO(entity->resPath, model, Vantrel::PoolObjectType::POT_Entity);
    }
    entity->DestroyXueTiao();
    AllEntitys.Remove(sGUID);
    return 0;
}

void EntityManager::DestoryAllEntity() {
    // The ids are gathered first because HandleDelectEntity removes entries from the very map
    // being walked. Buildings are left in place.
    std::vector<std::uint64_t> doomed;
    doomed.reserve(AllEntitys.Count());
    for (auto [id, entity] : AllEntitys) {
        if (entity && entity->entityType != EntityType::Building) doomed.push_back(id);
    }
    for (std::uint64_t id : doomed) HandleDelectEntity(id);
}

// Matches on NpcGUIDType, so that must be filled in before the call; an entity with another id is
// ignored.
void EntityManager::AddHomeBase(const std::shared_ptr<Ientity>& entity) {
    if (!entity) return;
    for (std::int32_t id : HOME_BASE_ID) {
        if (entity->NpcGUIDType == id) {
            homeBaseList.push_back(entity);
            return;
        }
    }
}

// The base added first wins when several share the camp; null means none is known yet.
std::shared_ptr<Ientity> EntityManager::GetHomeBase(EntityCampType camp) {
    for (const auto& base : homeBaseList)
        if (base && base->IsSameCamp(camp)) return base;
    return nullptr;
}

}  // namespace Vantrel::GameEntity
