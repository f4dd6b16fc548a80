/*
 * Turns controller calls into events and one request: Enter and Exit only broadcast, and the
 * settings window answers its pair by showing or hiding, while SendMsg hands the gift code to
 * CGLCtrl_GameLogic.
 */
#include "shell/GameSettingCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void GameSettingCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_GameSettingEnter); }

void GameSettingCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_GameSettingExit); }

void ExtraBonusCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_ExtraBonusEnter); }

void ExtraBonusCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_ExtraBonusExit); }

void ExtraBonusCtrl::SendMsg(const std::string& mTemp) { CGLCtrl_GameLogic::Instance().EmsgTocs_CDKReq(mTemp); }

}  // namespace Vantrel::Ctrl
