#pragma once
// The social window's controller: opens and closes the window and sends the requests that
// change the friend list and the black list. The server decides every change.
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "lobby/social/FriendManager.h"

namespace Vantrel::Ctrl {

class SocialCtrl : public Vantrel::Singleton<SocialCtrl> {
public:
    void Enter();
    void Exit();
    // Asks to take the player off the list.
    void RemoveFriend(std::uint64_t sGUID, GameDefine::FRIENDTYPE fRIENDTYPE);
    // Asks to add the player with this nickname to the list.
    void AddFriendBlackList(const std::string& CurrName, GameDefine::FRIENDTYPE fRIENDTYPE);
    // Asks to add the player with this account id to the list.
    void AddFriendBlackID(std::uint64_t id, GameDefine::FRIENDTYPE fRIENDTYPE);
};

}  // namespace Vantrel::Ctrl
