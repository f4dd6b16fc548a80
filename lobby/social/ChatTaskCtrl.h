#pragma once
// The private chat's controller: opens and closes the chat window and sends lines.
#include <cstdint>
#include <span>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class ChatTaskCtrl : public Vantrel::Singleton<ChatTaskCtrl> {
public:
    // Opens the window on the partner (0: none), or, when it is open, offers it the partner.
    void Enter(std::uint64_t sGUID);
    void Exit();
    // Sends one line to the partner.
    void SendMsg(std::uint64_t sGUID, std::uint32_t length, std::span<const std::uint8_t> talkMsg);
    // The lobby re-evaluates its new-chat marker.
    void SetNewChat();
    // The open window drops the partner.
    void SetDestoy(std::uint64_t sGUID);

    bool isOpen = false;
};

}  // namespace Vantrel::Ctrl
