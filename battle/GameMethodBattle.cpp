// GameMethod: the battle queries and set-ups (searches for enemies, camp rules, the camera
// caches, the building destruction and the two battle display switches).
#include <algorithm>
#include <string>
#include <utility>

#include "battle/EffectManager.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/PlayerManager.h"
#include "battle/SmoothFollow.h"
#include "config/ConfigReader.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/GameTimeData.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"

namespace GameDefine {

using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameEntity::Ientity;

namespace {
// Both are filled on first use by the getters below and looked up again when the reference is
// empty.
engine::Ref<SmoothFollow> cachedMainCamera;
engine::Ref<CameraGray> cachedCameraGray;

enum class Search { Enemy, Soldier, Monster };

// Decides whether e belongs in a search made for self. Every kind demands a component, an enemy
// camp, an FSM and a living entity. Enemy also demands that the component is enabled and the
// entity can be locked; the other two kinds skip those tests.
bool Keeps(Search kind, const Ientity& self, const Ientity& e) {
    Entity* body = e.RealEntity.get();
    if (!body) return false;
    if (kind == Search::Enemy) {
        if (!body->enabled() || e.entityType == EntityType::Monster) return false;
        if (!GameMethod::IsEnemyCamp(self, e) || !e.FSM || e.IsDead() || !e.mCanBeLocked) return false;
        return true;
    }
    if (!GameMethod::IsEnemyCamp(self, e) || !e.FSM || e.IsDead()) return false;
    // Buildings and players are out for both remaining kinds. Each kind then rejects only the
    // other's type, so an entity that is neither soldier nor monster passes both.
    if (e.entityType == EntityType::Building || e.entityType == EntityType::Player) return false;
    if (kind == Search::Soldier) return e.entityType != EntityType::Monster;
    return e.entityType != EntityType::Soldier;
}

// Distance between the two models, or none when either has no model.
bool ModelDistance(const Ientity& a, const Ientity& b, float& out) {
    engine::GameObject* ga = a.realObject.get();
    engine::GameObject* gb = b.realObject.get();
    if (!ga || !gb) return false;
    out = engine::Vector3::Distance(ga->transform()->position(), gb->transform()->position());
    return true;
}

std::vector<std::shared_ptr<Ientity>> Collect(Search kind, const Ientity& self, float radius) {
    std::vector<std::pair<float, std::shared_ptr<Ientity>>> found;
    for (auto [id, e] : EntityManager::AllEntitys) {
        if (!e || !Keeps(kind, self, *e)) continue;
        float d = 0;
        // The limit is exclusive: with radius 5, an entity at exactly 5 is left out. Entities
        // without a model are left out too, and the list is empty when self has none.
        if (ModelDistance(*e, self, d) && d < radius) found.emplace_back(d, e);
    }
    // Nearest first. The stable sort keeps registry order for equal distances, so the first entry
    // of an Enemy search is the one GetNearestEnemyByRadius returns.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<Ientity>> out;
    out.reserve(found.size());
    for (auto& [d, e] : found) out.push_back(std::move(e));
    return out;
}
}  // namespace

SmoothFollow* GameMethod::GetMainCamera() {
    if (SmoothFollow* follow = cachedMainCamera.get()) return follow;
    // Without one, the search is made again only once the scene has changed in a way that
    // could bring one (the culling of every model asks each frame).
    static std::uint64_t searched = ~std::uint64_t{0};
    // The same version as at the last search means that nothing has changed, so the miss is
    // answered at once. The start value has all bits set, which makes the first call search.
    if (searched == engine::GameObject::ShapeVersion()) return nullptr;
    if (engine::Camera* cam = engine::Camera::main()) cachedMainCamera = cam->GetComponent<SmoothFollow>();
    // Stored after a failed search too; that is how a miss is remembered.
    searched = engine::GameObject::ShapeVersion();
    return cachedMainCamera.get();
}

CameraGray* GameMethod::GetCameraGray() {
    // The gray component has to sit on the same object as the SmoothFollow. A miss is not
    // remembered here, so the next call asks again.
    if (!cachedCameraGray) {
        if (SmoothFollow* follow = GetMainCamera()) cachedCameraGray = follow->GetComponent<CameraGray>();
    }
    return cachedCameraGray.get();
}

// The target's camp is tested first: Bad is an enemy to all, even to another Bad, and Kind to
// none. The relation is not symmetric, so the order of arguments matters: a Kind self sees a camp
// A target as an enemy, but a camp A self does not see a Kind target as one.
bool GameMethod::IsEnemyCamp(const Ientity& self, const Ientity& target) {
    if (target.EntityCamp == EntityCampType::CampTypeBad) return true;
    if (target.EntityCamp == EntityCampType::CampTypeKind) return false;
    return target.EntityCamp != self.EntityCamp;
}

// Odd ids give camp A and even ids camp B, so 3 is A and 4 is B. Zero and negative ids keep their
// number as the enum value.
EntityCampType GameMethod::GetEntityCamp(int campId) {
    if (campId <= 0) return static_cast<EntityCampType>(campId);
    return campId % 2 == 1 ? EntityCampType::CampTypeA : EntityCampType::CampTypeB;
}

std::vector<std::shared_ptr<Ientity>> GameMethod::GetEnemyItemListByRadius(const Ientity& self, float radius) {
    return Collect(Search::Enemy, self, radius);
}

std::shared_ptr<Ientity> GameMethod::GetNearestEnemyByRadius(const Ientity& self, float radius) {
    std::shared_ptr<Ientity> best;
    float bestDistance = 0;
    for (auto [id, e] : EntityManager::AllEntitys) {
        if (!e || !Keeps(Search::Enemy, self, *e)) continue;
        float d = 0;
        if (!ModelDistance(*e, self, d) || d >= radius) continue;
        // The first candidate is taken through the test on best, so the starting 0 in bestDistance
        // is never compared. The strict comparison keeps the earlier registered of two equally
        // near entities.
        if (!best || d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<std::shared_ptr<Ientity>> GameMethod::GetSoldierEnemyItemListByRadius(const Ientity& self, float radius) {
    return Collect(Search::Soldier, self, radius);
}

std::vector<std::shared_ptr<Ientity>> GameMethod::GetMonsterEnemyItemListByRadius(const Ientity& self, float radius) {
    return Collect(Search::Monster, self, radius);
}

// Needs the model to exist already and does nothing without it. A repeated call reuses the
// controller found on the model instead of adding a second.
void GameMethod::CreateCharacterController(Ientity& entity) {
    engine::GameObject* model = entity.realObject.get();
    if (!model) return;
    auto* mover = model->GetComponent<engine::CharacterController>();
    if (!mover) mover = model->AddComponent<engine::CharacterController>();
    if (Entity* body = entity.RealEntity.get()) body->Controller = mover;
    mover->setCenter(engine::Vector3{0, 1, 0});
    mover->setRadius(0.01f);
}

// ReplaceID names a child of the building's own model. An empty name, "0" or a name not found
// leaves the scene as it is.
void GameMethod::BuildReplaceObject(Ientity& entity) {
    const auto& table = ConfigReader::MapObjXmlInfoDict();
    const MapObjConfigInfo* row = table.Find(entity.MapObgId);
    if (!row || row->ReplaceID.empty() || row->ReplaceID == "0") return;
    engine::GameObject* model = entity.realObject.get();
    if (!model) return;
    engine::Transform* ruin = model->transform()->Find(row->ReplaceID);
    if (!ruin) return;
    const engine::Quaternion rotation = model->transform()->rotation();
    ruin->gameObject()->SetActive(true);
    // Once detached, the ruin no longer follows the building's model and can stay after that model
    // is gone. The rotation is applied after this, when no parent can affect it.
    ruin->SetParent(nullptr);
    ruin->setRotation(rotation);
}

// A summoned building never swaps in a ruin, whatever Replace says. A registered home base then
// shows the blast object of its side and stops there; other buildings go on to the effect named in
// their NPC row.
void GameMethod::SetLoadJianTaBaoZha(Ientity& entity, bool Replace) {
    if (entity.NPCCateChild != Vantrel::GameEntity::ENPCCateChild::eNPCChild_BUILD_Summon && Replace)
        BuildReplaceObject(entity);
    engine::GameObject* model = entity.realObject.get();
    const engine::Vector3 p = model ? model->transform()->position() : engine::Vector3{};
    for (const auto& base : EntityManager::homeBaseList) {
        if (base.get() != &entity) continue;
        auto& bases = Vantrel::GameData::LoadBaseDate::Instance();
        if (entity.IsSameCamp(EntityCampType::CampTypeA)) {
            if (engine::GameObject* blast = bases.BaseA.get()) {
                blast->SetActive(true);
                // Raised by 6: a base at (10, 0, 4) gets its blast at (10, 6, 4).
                blast->transform()->setPosition(engine::Vector3{p.x, p.y + 6, p.z});
            }
        } else if (engine::GameObject* blast = bases.BaseB.get()) {
            blast->SetActive(true);
            blast->transform()->setPosition(p);
        }
        return;
    }
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(entity.NpcGUIDType);
    // deadSpot only decides whether the effect is made; its position comes from the model.
    if (!row || row->NpcJianTaDeath.empty() || row->NpcJianTaDeath == "0" || !entity.deadSpot) return;
    auto effect = Vantrel::Effect::EffectManager::Instance().CreateNormalEffect(
        std::string(GameConstDefine::LoadGameBuildingEffectPath) + row->NpcJianTaDeath, nullptr);
    if (effect && effect->obj) effect->obj->transform()->setPosition(engine::Vector3{p.x, p.y + 6, p.z});
}

// Does nothing until both the player manager and a local player exist.
void GameMethod::SetRange(bool state) {
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    if (!players || !players->LocalPlayer) return;
    if (state) players->LocalPlayer->initAreaCircle();
    else players->LocalPlayer->RemoveAreaCircle();
}

// Saves the choice and sets the level that IEffect::Create compares with each instance it loads.
// Effects already running are not changed here.
void GameMethod::SetEffect(bool state) {
    engine::Settings::SetInt(EffectVoc, state ? 1 : 0);
    Vantrel::Effect::EffectManager::Instance().mLodLevel =
        state ? Vantrel::Effect::EffectLodLevel::High : Vantrel::Effect::EffectLodLevel::Low;
}

}  // namespace GameDefine
