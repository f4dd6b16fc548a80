/*
 * Puts a monster portrait over an altar and keeps it there as the camera moves. The manager looks
 * up a holder by object name or by entity, the holder gets a widget from the game play window once
 * and reuses it, and the widget takes its sprite and height from the NPC row. Holders are cached
 * in headList and searched for again only while that list is empty. Disabling a holder destroys
 * its widget.
 */
#include "hud/AltarManager.h"

#include <algorithm>
#include <cmath>

#include "battle/Entity.h"
#include "battle/Ientity.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/GameMethod.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "hud/GamePlayWindow.h"
#include "hud/HudReport.h"
#include "ui/WindowManager.h"

namespace {
// A spherical move between two points about the origin: directions turn, lengths blend.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
    const float la = a.magnitude(), lb = b.magnitude();
    // A point at the origin has no direction to turn, so the move is a straight blend.
    if (la < 1e-6f || lb < 1e-6f) return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 na = a / la, nb = b / lb;
    // Rounding can push the dot of two unit vectors just past 1, where acos gives NaN.
    const float dot = std::clamp(engine::Vector3::Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // The part of nb at right angles to na, so cos and sin of the partial angle turn na towards
    // nb. From (2,0,0) to (0,4,0) at t 0.5 the angle is 45 degrees and the length 3, giving about
    // (2.12, 2.12, 0).
    engine::Vector3 rel = nb - na * dot;
    const float rl = rel.magnitude();
    const engine::Vector3 dir = rl < 1e-6f ? engine::Vector3::Lerp(na, nb, t) : na * std::cos(theta) + (rel / rl) * std::sin(theta);
    return dir * (la + (lb - la) * t);
}
}  // namespace

// ---------------------------------------------------------------- holder

void AltarInHead::Update() {
    // Retried each frame until the object has an Entity; before that, the look-up by entity cannot
    // match this holder.
    if (!targetEntity) targetEntity = gameObject()->GetComponent<Entity>();
}

void AltarInHead::OnDisable() { DelHead(); }

void AltarInHead::CreateHead(int type) {
    if (UIAltarInHead* h = head.get()) {
        h->SetCurrHeadIcon(type, gameObject());
        return;
    }
    auto* hud = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::GamePlayWindow>(
        EWindowType::EWT_GamePlayWindow);
    // Without the window the head stays empty, and a later call tries again.
    if (hud) head = hud->CreateAltarUIPrefab(this, type);
}

void AltarInHead::DelHead() {
    if (UIAltarInHead* h = head.get()) h->DelAltarInHead();
    head.reset();
}

// ---------------------------------------------------------------- manager

void AltarManager::Awake() {
    if (!Instance) Instance = this;
    FindHeads();
}

void AltarManager::FindHeads() {
    headList.clear();
    for (AltarInHead* h : gameObject()->GetComponentsInChildren<AltarInHead>(true)) headList.emplace_back(h);
}

void AltarManager::OnDisable() {
    // Only the registered manager clears the reference, so disabling a second one leaves the first
    // in place.
    if (Instance.get() == this) Instance = nullptr;
}

AltarInHead* AltarManager::GetAsignedAltarHead(int id) {
    // The altars may be made after the manager's object.
    if (headList.empty()) FindHeads();
    for (const auto& h : headList) {
        AltarInHead* holder = h.get();
        if (!holder) continue;
        // The object's name is the id: "21" parses to 21, and a name that is not a number is
        // passed over.
        auto n = engine::text::ParseInt32(holder->gameObject()->name());
        if (n && *n == id) return holder;
    }
    return nullptr;
}

AltarInHead* AltarManager::GetAsignedAltarHead(const Vantrel::GameEntity::Ientity* entity) {
    // An empty RealEntity is turned away first, since it would equal the empty targetEntity of a
    // holder that has not found its entity yet.
    if (!entity || !entity->RealEntity) return nullptr;
    if (headList.empty()) FindHeads();
    for (const auto& h : headList) {
        AltarInHead* holder = h.get();
        if (holder && holder->targetEntity.get() == entity->RealEntity.get()) return holder;
    }
    return nullptr;
}

void AltarManager::ShowAltarHead(int entityID, int type) {
    if (!ConfigReader::MapObjXmlInfoDict().Contains(entityID)) {
        Debugger::Log("altar head: no map object " + std::to_string(entityID));
        return;
    }
    AltarInHead* holder = GetAsignedAltarHead(entityID);
    if (!holder) {
        Debugger::LogError("AltarHead error:" + std::to_string(entityID));
        return;
    }
    holder->CreateHead(type);
}

void AltarManager::DelAltarHead(int entityID, int) {
    if (!ConfigReader::MapObjXmlInfoDict().Contains(entityID)) {
        Debugger::Log("altar head: no map object " + std::to_string(entityID));
        return;
    }
    AltarInHead* holder = GetAsignedAltarHead(entityID);
    if (!holder) {
        Debugger::LogError("error: no altar head " + std::to_string(entityID));
        return;
    }
    holder->DelHead();
}

void AltarManager::ShowAltarHead(int type, const Vantrel::GameEntity::Ientity* entity) {
    if (!entity || !entity->realObject || !entity->RealEntity) return;
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    const auto* local = players ? players->LocalPlayer.get() : nullptr;
    // Without a local player there is no camp to compare, so nothing is shown.
    if (!local || !entity->IsSameCamp(local->EntityCamp)) return;
    if (AltarInHead* holder = GetAsignedAltarHead(entity)) holder->CreateHead(type);
}

// ---------------------------------------------------------------- head widget

void UIAltarInHead::Awake() {
    if (engine::Transform* t = transform()->Find("Head")) HeadIcon = t->gameObject();
}

void UIAltarInHead::SetCurrHeadIcon(int type, engine::GameObject* target) {
    if (!taget) taget = target;
    const NpcConfigInfo* row = ConfigReader::GetNpcInfo(type);
    // A type without a config row gives height 0 and the sprite name "0".
    Height = row ? row->NpcXueTiaoHeight : 0;
    if (auto* sprite = HeadIcon ? HeadIcon->GetComponent<engine::ui::Sprite>() : nullptr)
        sprite->setSpriteName(std::to_string(row ? row->HeadPhoto : 0));
    if (shownType != type && Vantrel::Hud::Reporting())
        Vantrel::Hud::Report("altar " + (taget ? taget->name() : std::string("?")),
                             "sends " + (row ? row->NpcName : std::to_string(type)));
    // Set after the comparison above, so a repeated type is reported once.
    shownType = type;
    SetPosInfo();
}

void UIAltarInHead::SetPosInfo() {
    engine::GameObject* target = taget.get();
    engine::Camera* main = engine::Camera::main();
    engine::ui::UICamera* ui = GameDefine::GameMethod::GetUiCamera();
    engine::Camera* uiCam = ui ? ui->cachedCamera() : nullptr;
    if (!target || !main || !uiCam) return;
    const engine::Vector3 above = target->transform()->position() + engine::Vector3{0, Height, 0};
    engine::Vector3 screen = main->WorldToScreenPoint(above);
    // Drops the main camera's depth, which means nothing to the UI camera.
    screen.z = 0;
    const engine::Vector3 wanted = uiCam->ScreenToWorldPoint(screen);
    // The time since start-up, not a frame step: at 0.4 seconds the head moves 40% of the way, and
    // from one second on it lands on the wanted point at once.
    const float t = std::clamp(engine::Time::realtimeSinceStartup(), 0.0f, 1.0f);
    transform()->setPosition(Slerp(transform()->position(), wanted, t));
}

void UIAltarInHead::Update() {
    if (taget) SetPosInfo();
}

void UIAltarInHead::DelAltarInHead() { engine::DestroyImmediate(gameObject()); }
