/*
 * Glides the camera to a fallen base and then plays the ending once. SetBaseBomb finds the map's
 * two camera points and hands them to SetMapPos, which stores the goal in `move` and the goal of
 * the local hero's camp in `posDest`. Update steers towards the first and compares it with the
 * second to choose the clip.
 */
#include "battle/BaseDaBomb.h"

#include "battle/Ientity.h"
#include "battle/PlayerManager.h"
#include "battle/SmoothFollow.h"
#include "config/MapLoadConfig.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/GameMethod.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"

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
    // Without a local hero (a spectator) the goal keeps the camera's offset from the origin.
    const engine::Vector3 hero =
        self && self->realObject ? self->realObject->transform()->position() : engine::Vector3::zero();
    const engine::Vector3 camera = transform()->position();
    if (homeBase && homeBase->EntityCamp == EntityCampType::CampTypeA) {
        // Moves the goal by the same distance that separates the hero from the camera point. With
        // the hero at x 10, the camera at 12 and the point at 50, disA is 40 and the goal 52,
        // still 2 past the point.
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

void BaseDaBomb::Update() {
    if (!isBombBase) return;
    const float now = engine::Time::time();
    // The one-second minimum counts from the first active frame, so a camera that is already at
    // its goal waits too.
    if (startTime == 0) startTime = now;
    engine::Transform* cam = transform();
    const engine::Vector3 at = cam->position();
    if (engine::Vector3::ApproxEqual(at, move, 0.00001f) && now - startTime >= 1) {
        auto& audio = Vantrel::AudioManager::Instance();
        audio.StopBgAudio();
        const bool ownBase = engine::Vector3::ApproxEqual(move, posDest, 0.00001f);
        const char* path = ownBase ? GameDefine::AudioDefine::PATH_GAME_OVER_FAILE
                                   : GameDefine::AudioDefine::PATH_GAME_OVER_VICTORY;
        audio.PlayEffectAudio(engine::Resources::Load<engine::AudioClip>(path));
        // Cleared before the callbacks run, so the ending cannot start again on a later frame.
        isBombBase = false;
        if (!StartEffectEvent.IsEmpty()) StartEffectEvent(4.0f);
        if (auto base = Entity) {
            GameDefine::GameMethod::SetLoadJianTaBaoZha(*base, false);
            base->OnEnterDead();
        }
        return;
    }
    // The smoothing time shrinks with the distance: 30 units give 0.5 s, 6 units 0.1 s.
    const float smoothTime = engine::Vector3::Distance(at, move) / 60;
    cam->setPosition(engine::Vector3::SmoothDamp(at, move, res, smoothTime, engine::Time::deltaTime()));
    // Has to follow the move, so that the planes match the camera's new position.
    if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera()) follow->RefreshFrustumPlanes();
}
