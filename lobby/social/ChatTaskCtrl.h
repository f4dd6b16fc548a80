#pragma once
// The private chat's controller: opens the chat window on a partner (0: none), or, while
// it is open, tells it to turn to that partner.
#include <cstdint>

#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class ChatTaskCtrl : public Vantrel::Singleton<ChatTaskCtrl> {
public:
    void Enter(std::uint64_t sGUID);
    void Exit();

    bool isOpen = false;
};

}  // namespace Vantrel::Ctrl
