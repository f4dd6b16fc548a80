/*
 * Holds one listening socket and at most one accepted client as raw descriptors, with -1 marking a
 * closed one. Accept replaces the client, and sending, receiving and waiting for the close then
 * work on it, so a successful Accept has to come first. The reading loops fix their deadline once
 * and poll for what is left of it, so data arriving in small pieces does not extend the wait. A
 * second type binds a port without listening on it.
 */
#include "testkit/LoopbackTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testkit {

namespace {

// Returns a descriptor the caller must close; `port` is written only on success, as each checked
// failure throws first.
int ListenOnLoopback(int& port, int backlog = 16) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it took.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, backlog) != 0) {
        ::close(fd);
        throw std::runtime_error("bind/listen on 127.0.0.1 failed");
    }
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// Clamped at zero because poll takes a negative timeout as "wait forever". With zero, poll still
// reports data that is already there.
int MillisLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

LoopbackTcpServer::LoopbackTcpServer(int backlog) { listener_ = ListenOnLoopback(port_, backlog); }

LoopbackTcpServer::~LoopbackTcpServer() {
    CloseClient();
    StopListening();
}

// The previous client is closed even when no new one arrives, so after a false return there is no
// client.
bool LoopbackTcpServer::Accept(std::chrono::milliseconds within) {
    CloseClient();
    if (listener_ < 0) return false;
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(within.count())) <= 0) return false;
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    return client_ >= 0;
}

bool LoopbackTcpServer::Send(std::span<const std::uint8_t> bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One call may take only part: if 4 of 10 bytes go out, the next call starts at byte 4
        // with 6 left. MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that
        // would end the test program.
        const ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::vector<std::uint8_t> LoopbackTcpServer::Receive(std::size_t count, std::chrono::milliseconds within) {
    std::vector<std::uint8_t> out;
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::uint8_t chunk[65536];
    while (out.size() < count) {
        pollfd p{client_, POLLIN, 0};
        if (::poll(&p, 1, MillisLeft(deadline)) <= 0) break;
        // Asks for no more than is still missing, so bytes beyond `count` stay in the socket for
        // the next call.
        const ssize_t n = ::recv(client_, chunk, std::min(sizeof(chunk), count - out.size()), 0);
        if (n <= 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

bool LoopbackTcpServer::WaitClientClosed(std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::uint8_t chunk[4096];
    while (true) {
        pollfd p{client_, POLLIN, 0};
        if (::poll(&p, 1, MillisLeft(deadline)) <= 0) return false;
        // Data that arrives before the close is read and dropped; a result of 0 is the orderly end
        // of the stream.
        const ssize_t n = ::recv(client_, chunk, sizeof(chunk), 0);
        if (n == 0) return true;
        if (n < 0 && errno != EINTR) return true;  // reset by the peer
    }
}

void LoopbackTcpServer::CloseClient() {
    if (client_ >= 0) {
        ::close(client_);
        // Forgetting the number makes a second call harmless; otherwise it could close an
        // unrelated descriptor that reused it.
        client_ = -1;
    }
}

void LoopbackTcpServer::StopListening() {
    if (listener_ >= 0) {
        ::close(listener_);
        listener_ = -1;
    }
}

int LoopbackTcpServer::UnusedPort() {
    int port = 0;
    const int fd = ListenOnLoopback(port);
    ::close(fd);
    return port;
}

RefusingPort::RefusingPort() {
    // No SO_REUSEADDR: with it, a listener that sets it too could share the port.
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd_);
        throw std::runtime_error("bind on 127.0.0.1 failed");
    }
    port_ = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() { ::close(fd_); }

}  // namespace testkit
