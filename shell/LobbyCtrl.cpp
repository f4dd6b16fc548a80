#include "shell/LobbyCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/UIGuideCtrl.h"

namespace Vantrel::Ctrl {

void LobbyCtrl::Enter() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyEnter);
    // The team the account may already be in (its window opens when the answer names one).
    CGLCtrl_GameLogic::Instance().EmsgToss_RequestMatchTeamList();
    UIGuideCtrl::Instance().InitLobbyGuideInfo();
}

void LobbyCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyExit); }

void LobbyCtrl::AskNewGMCmd(const std::string& cmd) { CGLCtrl_GameLogic::Instance().EmsgTocs_AddNewGMCmd(cmd); }

void LobbyCtrl::AskPersonInfo() { CGLCtrl_GameLogic::Instance().PersonInfo(); }

void LobbyCtrl::InviteInfo(std::uint64_t sGUID, const std::string& nickName) {
    EventCenter::Broadcast<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteCreate, sGUID, nickName);
}

}  // namespace Vantrel::Ctrl
