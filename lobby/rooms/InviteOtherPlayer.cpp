/*
 * Holds one invitation at a time: each SetInviteion overwrites all four fields, so a newer
 * invitation replaces the older one.
 */
#include "lobby/rooms/InviteOtherPlayer.h"

namespace Vantrel::Ctrl {

void InviteOtherPlayer::SetInviteion(std::uint64_t roomID, const std::string& passWord, int length,
                                     const std::string& niceName) {
    RoomID = roomID;
    PassWord = passWord;
    PassWordLength = length;
    NiceName = niceName;
}

}  // namespace Vantrel::Ctrl
