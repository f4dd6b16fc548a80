#include "lobby/social/InviteCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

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

void InviteCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_InviteExit); }

void InviteCtrl::AcceptAddFriend(std::uint64_t sGUID) {
    CGLCtrl_GameLogic::Instance().EmsgTocs__GCReplyAddFriendRequst(sGUID, true);
}

void InviteCtrl::CanelAddFriend(std::uint64_t sGUID) {
    CGLCtrl_GameLogic::Instance().EmsgTocs__GCReplyAddFriendRequst(sGUID, false);
}

void InviteCtrl::RemoveDic(std::uint64_t sGUID) {
    InvatiDic.Remove(sGUID);
    if (InvatiDic.Count() == 0) {
        Exit();
        return;
    }
    // The most recently queued request: the last entry in the queue's order.
    std::uint64_t last = 0;
    std::string name;
    for (auto [id, nick] : InvatiDic) {
        last = id;
        name = nick;
    }
    ChangeInvite(last, name);
}

}  // namespace Vantrel::Ctrl
