/*
 * Turns chat requests into events for the window and passes lines to the network layer. isOpen
 * decides whether Enter opens the window or offers the partner to the open one; ChatTaskWindow
 * clears it too when it is disabled.
 */
#include "lobby/social/ChatTaskCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void ChatTaskCtrl::Enter(std::uint64_t sGUID) {
    if (isOpen) {
        EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_ReadyChatTaskEnter, sGUID);
        return;
    }
    // Set before the broadcast, so an Enter made by a listener already takes the open branch.
    isOpen = true;
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_ChatTaskEnter, sGUID);
}

void ChatTaskCtrl::Exit() {
    isOpen = false;
    EventCenter::Broadcast(EGameEvent::eGameEvent_ChatTaskExit);
}

void ChatTaskCtrl::SendMsg(std::uint64_t sGUID, std::uint32_t length, std::span<const std::uint8_t> talkMsg) {
    CGLCtrl_GameLogic::Instance().EmsgTocs_AskSendMsgToUser(sGUID, length, talkMsg);
}

void ChatTaskCtrl::SetNewChat() { EventCenter::Broadcast<bool>(EGameEvent::eGameEvent_ReceiveLobbyMsg, false); }

void ChatTaskCtrl::SetDestoy(std::uint64_t sGUID) {
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_RemoveChatTask, sGUID);
}

}  // namespace Vantrel::Ctrl
