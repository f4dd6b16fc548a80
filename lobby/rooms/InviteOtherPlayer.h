#pragma once
// The pending invitation into a custom room, shown by the room invitation window.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class InviteOtherPlayer : public Vantrel::Singleton<InviteOtherPlayer> {
public:
    void SetInviteion(std::uint64_t roomID, const std::string& passWord, int length, const std::string& niceName);

    std::uint64_t RoomID = 0;
    std::string PassWord;
    int PassWordLength = 0;
    std::string NiceName;
};

}  // namespace Vantrel::Ctrl
