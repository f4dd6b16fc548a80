#include "ui/LobbyCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void LobbyCtrl::Enter() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyEnter);
    // The team the account may already be in (its window opens when the answer names one).
    CGLCtrl_GameLogic::Instance().EmsgToss_RequestMatchTeamList();
}

void LobbyCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyExit); }

void LobbyCtrl::InviteInfo(std::uint64_t sGUID, const std::string& nickName) {
    EventCenter::Broadcast<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteCreate, sGUID, nickName);
}

}  // namespace Vantrel::Ctrl
