/*
 * Places marks on the minimap and keeps them up to date. Creation stores the unit's id and
 * converts its world position to a map point. Unit icons then look the unit up by id on each
 * map-state event and move to it, while warning marks measure game time and broadcast a removal
 * request.
 */
#include "hud/UIMiniMapElement.h"

#include "battle/EntityManager.h"
#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "hud/MiniMapWindow.h"

void UIMiniMapElement::Awake() {
    if (engine::Transform* pitch = transform()->Find("IconPoint")) {
        gameMapPitch = pitch;
        pitch->setLocalPosition({0, 0, -1});
    }
}

void UIMiniMapElement::CreateMiniMapElement(std::uint64_t guid, float x, float y, float z) {
    mapTarget = guid;
    transform()->setLocalPosition(Vantrel::View::MiniMapWindow::MapPoint({x, y, z}));
}

void UIMiniMapPlayerElement::Awake() {
    // The base has to run first, because it sets gameMapPitch. The sprite name and size read below
    // become the look that OnChangeMapState restores.
    UIMiniMapElement::Awake();
    if (gameMapPitch) {
        spriteSmallIcon = gameMapPitch->gameObject()->GetComponent<engine::ui::Sprite>();
        if (spriteSmallIcon) {
            smallIconName = spriteSmallIcon->spriteName();
            orignalSize = spriteSmallIcon->localSize();
        }
        if (engine::Transform* bg = gameMapPitch->Find("Sprite")) {
            headBg = bg->gameObject()->GetComponent<engine::ui::Sprite>();
            bg->gameObject()->SetActive(false);
        }
    }
}

void UIMiniMapPlayerElement::OnEnable() {
    // The flag keeps the subscription single, and OnDisable clears it so that a mark taken into
    // use again can subscribe afresh.
    if (listening_) return;
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeMapState, Callback<>(this, &UIMiniMapPlayerElement::OnChangeMapState));
    listening_ = true;
}

void UIMiniMapPlayerElement::OnDisable() {
    if (!listening_) return;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ChangeMapState,
                                Callback<>(this, &UIMiniMapPlayerElement::OnChangeMapState));
    listening_ = false;
}

void UIMiniMapPlayerElement::OnChangeMapState() {
    using Vantrel::GameEntity::EntityType;
    auto target = Vantrel::GameEntity::EntityManager::Find(mapTarget);
    // A unit that is gone, dead or inactive leaves the mark at its last place; nothing is hidden
    // here.
    if (!target || target->IsDead() || !target->realObject || !target->realObject->activeInHierarchy()) return;
    if (target->entityType != EntityType::Soldier && target->entityType != EntityType::Player &&
        target->entityType != EntityType::AltarSoldier)
        return;
    transform()->setLocalPosition(Vantrel::View::MiniMapWindow::MapPoint(target->realObject->transform()->position()));
    if (spriteSmallIcon) {
        if (spriteSmallIcon->spriteName() != smallIconName) spriteSmallIcon->setSpriteName(smallIconName);
        spriteSmallIcon->SetDimensions(static_cast<int>(orignalSize.x), static_cast<int>(orignalSize.y));
    }
}

void UIMiniMapInterfaceWarning::CreateMiniMapElement(std::uint64_t guid, float x, float y, float z) {
    UIMiniMapElement::CreateMiniMapElement(guid, x, y, z);
    startShow = true;
    startShowTime = engine::Time::time();
}

void UIMiniMapInterfaceWarning::Update() {
    // A mark created at 12.0 with the default limit asks for removal in the first frame at or
    // after 15.0.
    if (!startShow || engine::Time::time() - startShowTime < showTimeLimit) return;
    // Cleared before the broadcast, so the request goes out once, and a handler that reuses this
    // mark right away keeps its new timer.
    startShow = false;
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveMiniWarning, mapTarget);
}
