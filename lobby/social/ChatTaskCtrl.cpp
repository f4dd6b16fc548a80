#include "lobby/social/ChatTaskCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void ChatTaskCtrl::Enter(std::uint64_t sGUID) {
    if (isOpen) {
        EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_ReadyChatTaskEnter, sGUID);
        return;
    }
    isOpen = true;
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_ChatTaskEnter, sGUID);
}

void ChatTaskCtrl::Exit() {
    isOpen = false;
    EventCenter::Broadcast(EGameEvent::eGameEvent_ChatTaskExit);
}

}  // namespace Vantrel::Ctrl
