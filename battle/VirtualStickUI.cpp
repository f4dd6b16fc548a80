#include "battle/VirtualStickUI.h"

#include <cmath>

#include "battle/BattleUtil.h"
#include "battle/BuffManager.h"
#include "battle/EntityFSM.h"
#include "battle/PlayerManager.h"
#include "core/Debugger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "net/CGLCtrl_GameLogic.h"

using Vantrel::GameEntity::PlayerManager;
namespace FSM = Vantrel::FSM;

void VirtualStickUI::Awake() {
    Instance = this;
    VirtualStickState = StickState::InActiveState;
}

void VirtualStickUI::OnEnable() { canUse = true; }

void VirtualStickUI::OnDisable() { VirtualStickState = StickState::InActiveState; }

void VirtualStickUI::SetVirtualStickUsable(bool enable) {
    canUse = enable;
    if (!enable) CloseStick();
}

void VirtualStickUI::SendStop() { CGLCtrl_GameLogic::Instance().EmsgToss_AskStopMove(); }

void VirtualStickUI::CloseStick() {
    if (VirtualStickState == StickState::MoveState) SendStop();
    auto* players = PlayerManager::Instance;
    if (players && players->LocalPlayer && players->LocalPlayer->FSM &&
        players->LocalPlayer->FSM->State() == FSM::FsmState::FSM_STATE_ADMOVE)
        players->LocalPlayer->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
    VirtualStickState = StickState::InActiveState;
}

engine::Vector3 VirtualStickUI::WorldDirection(engine::Vector3 d, int camp, int cameraType) {
    float yaw = 0;
    if (camp == 1) yaw = cameraType == 1 ? 45.0f : 0.0f;
    else if (camp == 2) yaw = cameraType == 1 ? -135.0f : -180.0f;
    else {
        Debugger::LogError("no valid entity camp type!");
        return engine::Vector3::zero();
    }
    const float r = yaw * engine::kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return engine::Vector3{d.x * c + d.z * s, 0, d.z * c - d.x * s};
}

void VirtualStickUI::SendMove(engine::Vector3 stickDir) {
    auto* players = PlayerManager::Instance;
    if (!players || !players->LocalPlayer || !players->LocalPlayer->realObject || !Vantrel::GameEntity::InPlayState())
        return;
    const int cameraType = Vantrel::GameEntity::MapCameraType();
    const engine::Vector3 dir =
        WorldDirection(stickDir.normalized(), static_cast<int>(players->LocalPlayer->EntityCamp), cameraType);
    if (dir == engine::Vector3::zero()) return;
    const float now = engine::Time::time();
    if (now - MoveSendTime < SendMoveInterVal) return;
    MoveSendTime = now;
    CGLCtrl_GameLogic::Instance().EmsgToss_AskMoveDir(dir);
    PlayerAdMove(dir);
}

void VirtualStickUI::PlayerAdMove(engine::Vector3 mvDir) {
    auto* players = PlayerManager::Instance;
    if (!players || !players->LocalPlayer) return;
    auto& hero = *players->LocalPlayer;
    if (Vantrel::Skill::BuffManager::Instance().isHaveStopBuff(hero.GameObjGUID)) return;
    if (hero.FSM) {
        const auto s = hero.FSM->State();
        if (s == FSM::FsmState::FSM_STATE_DEAD || s == FSM::FsmState::FSM_STATE_RUN ||
            s == FSM::FsmState::FSM_STATE_FORCEMOVE || s == FSM::FsmState::FSM_STATE_RELIVE)
            return;
    }
    const engine::Vector3 pos = hero.realObject ? hero.realObject->transform()->position() : hero.EntityFSMPosition;
    hero.EntityFSMChangedata(pos, mvDir, hero.EntityFSMMoveSpeed <= 0 ? 3.0f : hero.EntityFSMMoveSpeed);
    hero.OnFSMStateChange(FSM::PlayerAdMoveFSM::Instance());
}
