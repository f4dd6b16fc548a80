#include "lobby/social/InviteCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

bool InviteCtrl::AddDic(std::uint64_t sGUID, const std::string& nickName) {
    if (InvatiDic.ContainsKey(sGUID)) return false;
    InvatiDic.Add(sGUID, nickName);
    return true;
}

void InviteCtrl::Enter(std::uint64_t sGUID, const std::string& nickName) {
    EventCenter::Broadcast<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteEnter, sGUID, nickName);
}

void InviteCtrl::ChangeInvite(std::uint64_t sGUID, const std::string& nickName) {
    EventCenter::Broadcast<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteChange, sGUID, nickName);
}

}  // namespace Vantrel::Ctrl
