#pragma once
// A TCP server on 127.0.0.1 with an ephemeral port, driven from the test's own thread:
// every wait is a poll with a bounded deadline, so nothing sleeps and nothing hangs.
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "testkit/PeerWait.h"

namespace testkit {

class LoopbackTcpServer {
public:
    // Listening at once; Port() tells where. `backlog` bounds the connections waiting to be
    // accepted: once it is full, further connects stay pending.
    explicit LoopbackTcpServer(int backlog = 16);
    ~LoopbackTcpServer();
    LoopbackTcpServer(const LoopbackTcpServer&) = delete;
    LoopbackTcpServer& operator=(const LoopbackTcpServer&) = delete;

    int Port() const { return port_; }

    // Waits for the next client (closing the previous one). False after the deadline.
    bool Accept(std::chrono::milliseconds within = kPeerWait);
    bool HasClient() const { return client_ >= 0; }

    // Sends to the accepted client, all bytes.
    bool Send(std::span<const std::uint8_t> bytes);
    // Reads until `count` bytes arrived or the deadline passed; returns what arrived.
    std::vector<std::uint8_t> Receive(std::size_t count, std::chrono::milliseconds within = kPeerWait);
    // True when the client closed its side (reads end) within the deadline.
    bool WaitClientClosed(std::chrono::milliseconds within = kPeerWait);

    void CloseClient();
    // Stops listening: later connects to Port() are refused.
    void StopListening();

    // A port on 127.0.0.1 on which nothing listens (bound once, then released: another
    // program may take it meanwhile; RefusingPort holds one).
    static int UnusedPort();

private:
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 that is held bound and never listened on, so every connect to it is
// refused. While it is held the kernel gives the port to nobody else: not to a listener of
// another test running beside this one, nor as the source port of an outgoing connect,
// which would let a client that retries on every frame connect to itself.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testkit
