#pragma once
// The friend-request tip's controller: the requests waiting for an answer, one per
// requester, in the order they arrived, and the answers.
#include <cstdint>
#include <string>

#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class InviteCtrl : public Vantrel::Singleton<InviteCtrl> {
public:
    // Queues the request; false (and nothing changes) when the requester is already queued.
    bool AddDic(std::uint64_t sGUID, const std::string& nickName);
    // The tip opens on this request.
    void Enter(std::uint64_t sGUID, const std::string& nickName);
    // The open tip switches to this request.
    void ChangeInvite(std::uint64_t sGUID, const std::string& nickName);
    // The tip closes.
    void Exit();
    void AcceptAddFriend(std::uint64_t sGUID);
    void CanelAddFriend(std::uint64_t sGUID);
    // Drops the request; the tip then closes (queue empty) or shows the newest one left.
    void RemoveDic(std::uint64_t sGUID);
    // Log-out: the requests were made to the account; the tip closes.
    void Clear();

    // Requester account id -> nickname.
    Dictionary<std::uint64_t, std::string> InvatiDic;
};

}  // namespace Vantrel::Ctrl
