#pragma once
// Which of the server's messages answer a request that a press sends. A press that spends,
// commits or answers keeps its request's PressGuard closed until one of them (or the
// generic reply naming the request) arrives; the receive side reports every message here.
#include <cstdint>
#include <span>

namespace Vantrel::Network {

class RequestAnswers {
public:
    // The requests (by message id) that a received message with this id answers; empty for
    // a message that answers none.
    static std::span<const std::int32_t> AnsweredBy(std::int32_t received);
    // A message with this id has arrived: the presses waiting for it may send again.
    static void Received(std::int32_t received);
};

}  // namespace Vantrel::Network
