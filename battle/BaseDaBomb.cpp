#include "battle/BaseDaBomb.h"

#include "battle/Ientity.h"
#include "battle/PlayerManager.h"
#include "config/MapLoadConfig.h"
#include "engine/GameObject.h"

using Vantrel::GameEntity::EntityCampType;

void BaseDaBomb::SetBaseBomb(bool isBomb, const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity,
                             std::uint32_t mapID) {
    Entity = entity;
    isBombBase = isBomb;
    const Vantrel::MapInfo* map = Vantrel::MapLoadConfig::Instance().GetMapInfo(mapID);
    if (!map) return;
    engine::GameObject* a = engine::GameObject::Find(map->mACameraPos);
    engine::GameObject* b = engine::GameObject::Find(map->mBCameraPos);
    if (!a || !b) return;
    SetMapPos(entity, a->transform()->position(), b->transform()->position());
}

void BaseDaBomb::SetMapPos(const std::shared_ptr<Vantrel::GameEntity::Ientity>& homeBase, engine::Vector3 PosA,
                           engine::Vector3 PosB) {
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    auto self = players ? players->LocalPlayer : nullptr;
    const engine::Vector3 hero =
        self && self->realObject ? self->realObject->transform()->position() : engine::Vector3::zero();
    const engine::Vector3 camera = transform()->position();
    if (homeBase && homeBase->EntityCamp == EntityCampType::CampTypeA) {
        disA = PosA - hero;
        targetA = camera + disA;
        move = targetA;
    } else {
        disB = PosB - hero;
        targetB = camera + disB;
        move = targetB;
    }
    posDest = self && self->EntityCamp == EntityCampType::CampTypeA ? targetA : targetB;
}
