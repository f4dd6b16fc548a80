#include "ui/LobbyCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void LobbyCtrl::InviteInfo(std::uint64_t sGUID, const std::string& nickName) {
    EventCenter::Broadcast<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteCreate, sGUID, nickName);
}

}  // namespace Vantrel::Ctrl
