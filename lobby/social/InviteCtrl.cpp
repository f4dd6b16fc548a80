/*
 * Holds the waiting friend requests and steers the tip through events, without touching the window
 * itself. Queueing, opening the tip, answering and dropping are separate steps: an answer only
 * sends the reply, and the caller follows it with RemoveDic to move the tip on.
 */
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

void InviteCtrl::Clear() {
    InvatiDic.Clear();
    Exit();
}

void InviteCtrl::AcceptAddFriend(std::uint64_t sGUID) {
    CGLCtrl_GameLogic::Instance().EmsgTocs__GCReplyAddFriendRequst(sGUID, true);
}

void InviteCtrl::CanelAddFriend(std::uint64_t sGUID) {
    CGLCtrl_GameLogic::Instance().EmsgTocs__GCReplyAddFriendRequst(sGUID, false);
}

// With 5, 8 and 9 queued, removing 9 switches the tip to 8, and removing 5 announces 9 again,
// which restarts its countdown if the tip is open.
void InviteCtrl::RemoveDic(std::uint64_t sGUID) {
    InvatiDic.Remove(sGUID);
    if (InvatiDic.Count() == 0) {
        Exit();
        return;
    }
    // The newest request: the last in walk order.
    auto last = InvatiDic.end();
    --last;
    // Copies, so the broadcast does not depend on the queue entry if a listener changes the queue.
    const std::uint64_t id = last.key();
    const std::string name = last.value();
    ChangeInvite(id, name);
}

}  // namespace Vantrel::Ctrl
