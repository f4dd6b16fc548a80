/*
 * Runs the joystick from two inputs: the base button's press events open and close it through
 * PressVirtual, and the toolkit's drag events move the knob and call SendMove. SendMove reads the
 * direction back from the knob's position, so the knob must be placed first. VirtualStickState
 * remembers whether a stop is owed to the server; CloseStick uses it before resetting it. The
 * local hero's state machine is switched alongside the requests, to the predicted walk and back to
 * free.
 */
#include "battle/VirtualStickUI.h"

#include <cmath>

#include "battle/BattleUtil.h"
#include "battle/BuffManager.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "battle/PlayerManager.h"
#include "core/Debugger.h"
#include "core/UICommonMethod.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/ButtonOnPress.h"

using engine::Vector2;
using engine::Vector3;
using Vantrel::GameEntity::PlayerManager;
namespace FSM = Vantrel::FSM;

void VirtualStickUI::Init() {
    Instance = this;
    // Taken before ShowStick can move the base; SetVisiable(false) returns it to this place.
    orignalPos = transform()->localPosition();
    VirtualStickState = StickState::InActiveState;
    if (engine::Transform* knob = transform()->Find("stick")) point = knob;
    btnSelf = GetComponent<ButtonOnPress>();
    // Called for its warning, so that an incomplete layout is logged at creation and not only at
    // the first touch.
    Ready();
}

bool VirtualStickUI::Ready() {
    if (point && btnSelf) return true;
    if (!logged_) {
        logged_ = true;
        engine::Log::Warning("the joystick " + gameObject()->name() + " has no " +
                             (point ? "press button" : "knob \"stick\"") + ": it does nothing");
    }
    return false;
}

void VirtualStickUI::OnEnable() {
    canUse = true;
    SetVisiable(false);
    // Registered on each enable and removed on each disable with the same object and method, so
    // the button does not call a disabled joystick.
    if (ButtonOnPress* button = btnSelf.get())
        button->AddListener(ButtonOnPress::HandleOnPress(this, &VirtualStickUI::PressVirtual),
                            ButtonOnPress::EventType::PressType);
    if (registerGuideButton) registerGuideButton(gameObject());
}

void VirtualStickUI::OnDisable() {
    if (ButtonOnPress* button = btnSelf.get())
        button->RemoveListener(ButtonOnPress::HandleOnPress(this, &VirtualStickUI::PressVirtual),
                               ButtonOnPress::EventType::PressType);
    VirtualStickState = StickState::InActiveState;
}

void VirtualStickUI::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void VirtualStickUI::PressVirtual(int, bool isDown) {
    if (isDown) ShowStick();
    else CloseStick();
}

void VirtualStickUI::SetVirtualStickUsable(bool enable) {
    canUse = enable;
    // Closing here also stops a hero who is walking when the stick is locked, because a locked
    // stick takes no more drags.
    if (!enable) CloseStick();
}

namespace {
Vector2 TouchPosition() {
    const engine::ui::TouchInfo* t = engine::ui::UICamera::currentTouch();
    // Outside a pointer event there is no current touch, so the last known position stands in.
    return t ? t->pos : engine::ui::UICamera::lastTouchPosition();
}
}  // namespace

void VirtualStickUI::ShowStick() {
    if (!canUse || !Ready()) return;
    const Vector2 touch = TouchPosition();
    SetPointPos(touch);
    // Set on the press already, so a press released without a drag still sends a stop.
    VirtualStickState = StickState::MoveState;
    const Vector3 world = UICommon::UICommonMethod::GetWorldPos(touch);
    engine::Transform* base = transform();
    // Only x and y follow the finger; the base keeps its own depth.
    base->setPosition(Vector3{world.x, world.y, base->position().z});
    // The knob is a child of the base, so it is centred again after the base has moved.
    point->setLocalPosition(Vector3::zero());
    SetVisiable(true);
}

void VirtualStickUI::OnDrag(Vector2) {
    if (!canUse || !Ready()) return;
    // The knob follows the absolute touch position, not the drag delta, so it does not drift once
    // the finger has left the radius.
    SetPointPos(TouchPosition());
    VirtualStickState = StickState::MoveState;
    SendMove();
}

void VirtualStickUI::SetPointPos(Vector2 screenPos) {
    engine::Transform* knob = point.get();
    if (!knob) return;
    Vector3 wanted = UICommon::UICommonMethod::GetWorldPos(screenPos);
    wanted.z += knob->position().z;
    const Vector3 centre = transform()->position();
    const Vector3 offset = wanted - centre;
    // With a radius of 50, an offset of (60, 80, 0) is 100 long and is cut to (30, 40, 0): the
    // direction stays, only the length is limited.
    if (offset.magnitude() <= adjustRadius) knob->setPosition(wanted);
    else knob->setPosition(centre + offset.normalized() * adjustRadius);
}

Vector3 VirtualStickUI::GetPointerDirection() const {
    const engine::Transform* knob = point.get();
    if (!knob) return Vector3::zero();
    const Vector3 k = knob->position(), b = transform()->position();
    // The UI plane's y becomes the ground's z. Normalising makes the direction independent of how
    // far the knob is pulled.
    return Vector3{k.x - b.x, 0, k.y - b.y}.normalized();
}

// Hiding does not deactivate the object: that would run OnDisable and remove the press listener
// that has to open the stick again.
void VirtualStickUI::SetVisiable(bool visiable) {
    if (visiable) {
        UICommon::UICommonMethod::TweenColorBegin(gameObject(), 0, 1);
        return;
    }
    UICommon::UICommonMethod::TweenColorBegin(gameObject(), 0, 0.5f);
    transform()->setLocalPosition(orignalPos);
    if (engine::Transform* knob = point.get()) knob->setLocalPosition(Vector3::zero());
}

void VirtualStickUI::SendStop() { CGLCtrl_GameLogic::Instance().EmsgToss_AskStopMove(); }

void VirtualStickUI::CloseStick() {
    // Only an open stick sends the stop, so a release after SetVirtualStickUsable(false) does not
    // send a second one.
    if (VirtualStickState == StickState::MoveState) SendStop();
    auto* players = PlayerManager::Instance;
    // Only the predicted walk is ended here; a hero who is dead, being moved by force or in
    // another state keeps that state.
    if (players && players->LocalPlayer && players->LocalPlayer->FSM &&
        players->LocalPlayer->FSM->State() == FSM::FsmState::FSM_STATE_ADMOVE)
        players->LocalPlayer->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
    SetVisiable(false);
    VirtualStickState = StickState::InActiveState;
}

// Rotates about the vertical axis and keeps the length. For camp 1 with camera type 1, stick up
// (0, 0, 1) becomes about (0.71, 0, 0.71); for camp 2 with another camera type it becomes (0, 0,
// -1).
Vector3 VirtualStickUI::WorldDirection(Vector3 d, int camp, int cameraType) {
    float yaw = 0;
    if (camp == 1) yaw = cameraType == 1 ? 45.0f : 0.0f;
    else if (camp == 2) yaw = cameraType == 1 ? -135.0f : -180.0f;
    else {
        Debugger::LogError("no valid entity camp type!");
        return Vector3::zero();
    }
    const float r = yaw * engine::kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return Vector3{d.x * c + d.z * s, 0, d.z * c - d.x * s};
}

void VirtualStickUI::SendMove() {
    auto* players = PlayerManager::Instance;
    if (!players || !players->LocalPlayer || !players->LocalPlayer->realObject || !Vantrel::GameEntity::InPlayState())
        return;
    const auto& hero = *players->LocalPlayer;
    const Entity* body = hero.RealEntity.get();
    // The camp on the model's component takes precedence; the player's own value serves while
    // there is none.
    const int camp = static_cast<int>(body ? body->CampType : hero.EntityCamp);
    const Vector3 dir = WorldDirection(GetPointerDirection(), camp, Vantrel::GameEntity::MapCameraType());
    // Zero also covers a camp without a yaw, so neither a request nor a prediction starts from it.
    if (dir == Vector3::zero()) return;
    const float now = engine::Time::time();
    // Half a microsecond of slack: steps of exactly the interval must not lose a request to rounding.
    if (now - MoveSendTime < SendMoveInterVal - 5e-7f) return;
    MoveSendTime = now;
    CGLCtrl_GameLogic::Instance().EmsgToss_AskMoveDir(dir);
    PlayerAdMove(dir);
}

void VirtualStickUI::PlayerAdMove(Vector3 mvDir) {
    auto* players = PlayerManager::Instance;
    if (!players || !players->LocalPlayer) return;
    auto& hero = *players->LocalPlayer;
    // These checks hold back only the local prediction; SendMove has already sent the request to
    // the server.
    if (Vantrel::Skill::BuffManager::Instance().isHaveStopBuff(hero.GameObjGUID)) return;
    if (hero.FSM) {
        const auto s = hero.FSM->State();
        if (s == FSM::FsmState::FSM_STATE_DEAD || s == FSM::FsmState::FSM_STATE_RUN ||
            s == FSM::FsmState::FSM_STATE_FORCEMOVE || s == FSM::FsmState::FSM_STATE_RELIVE)
            return;
    }
    const Vector3 pos = hero.realObject ? hero.realObject->transform()->position() : hero.EntityFSMPosition;
    // The walk data is handed over before the state change below. A speed of 0 or less is replaced
    // by 3 so that the predicted hero moves.
    hero.EntityFSMChangedata(pos, mvDir, hero.EntityFSMMoveSpeed <= 0 ? 3.0f : hero.EntityFSMMoveSpeed);
    hero.OnFSMStateChange(FSM::PlayerAdMoveFSM::Instance());
}
