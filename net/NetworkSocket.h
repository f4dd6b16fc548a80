#pragma once
// The socket.io side of the account link: the connection, its options and the state of
// the last connection event. Nothing reads the state to decide anything; it is there for
// the debug views and the tests.
#include <memory>

#include "engine/Component.h"
#include "engine/net/SocketIoClient.h"

class NetworkSocket : public engine::Behaviour {
public:
    enum class SocketState { OPEN = 200, ERROR = 404, CLOSE = 500 };

    NetworkSocket() = default;
    // A copy (instantiation) has no connection of its own yet.
    NetworkSocket(const NetworkSocket& o) : engine::Behaviour(o) {}

    std::unique_ptr<engine::SocketIoClient> socketManager;
    engine::SocketIoOptions _SocketOptions;
    // 0 (none of the three) until the first connection event.
    SocketState _SocketState{};
    bool isSocketOpen = false;
    bool isSocketError = false;
    bool isSocketClose = false;

protected:
    // Sets the state and its flag; the other two flags go off.
    void SetSocketState(SocketState state) {
        _SocketState = state;
        isSocketOpen = state == SocketState::OPEN;
        isSocketError = state == SocketState::ERROR;
        isSocketClose = state == SocketState::CLOSE;
    }
};
