#include "engine/net/TcpClientSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace engine {

TcpClientSocket::~TcpClientSocket() { Close(); }

void TcpClientSocket::Fail(const std::string& what, int err) {
    error_ = what;
    if (err != 0) {
        error_ += ": ";
        error_ += std::strerror(err);
    }
}

bool TcpClientSocket::BeginConnect(const std::string& host, int port) {
    Close();
    error_.clear();
    if (port <= 0 || port > 65535) {
        Fail("invalid port " + std::to_string(port), 0);
        state_ = ConnectState::Failed;
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        error_ = "cannot resolve " + host + ": " + ::gai_strerror(rc);
        state_ = ConnectState::Failed;
        return false;
    }
    sockaddr_in addr{};
    std::memcpy(&addr, found->ai_addr, sizeof(addr));
    ::freeaddrinfo(found);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));

    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd_ < 0) {
        Fail("socket", errno);
        state_ = ConnectState::Failed;
        return false;
    }
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0) {
        state_ = ConnectState::Connected;
        return true;
    }
    if (errno != EINPROGRESS) {
        Fail("connect to " + host + ":" + std::to_string(port), errno);
        ::close(fd_);
        fd_ = -1;
        state_ = ConnectState::Failed;
        return false;
    }
    state_ = ConnectState::Pending;
    return true;
}

TcpClientSocket::ConnectState TcpClientSocket::PollConnect() {
    if (state_ != ConnectState::Pending) return state_;
    pollfd p{fd_, POLLOUT, 0};
    const int n = ::poll(&p, 1, 0);
    if (n < 0) {
        if (errno == EINTR) return state_;
        Fail("poll", errno);
        state_ = ConnectState::Failed;
        return state_;
    }
    if (n == 0) return state_;
    int err = 0;
    socklen_t len = sizeof(err);
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    if (err != 0) {
        Fail("connect", err);
        state_ = ConnectState::Failed;
    } else {
        state_ = ConnectState::Connected;
    }
    return state_;
}

bool TcpClientSocket::SetNoDelay(bool on) {
    int v = on ? 1 : 0;
    if (::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &v, sizeof(v)) == 0) return true;
    Fail("TCP_NODELAY", errno);
    return false;
}

bool TcpClientSocket::SetKeepAlive(bool on) {
    int v = on ? 1 : 0;
    if (::setsockopt(fd_, SOL_SOCKET, SO_KEEPALIVE, &v, sizeof(v)) == 0) return true;
    Fail("SO_KEEPALIVE", errno);
    return false;
}

namespace {
timeval ToTimeval(int ms) {
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return tv;
}
}  // namespace

bool TcpClientSocket::SetSendTimeout(int milliseconds) {
    // The socket itself stays non-blocking (reads are polled); WriteAll applies the limit.
    timeval tv = ToTimeval(milliseconds);
    if (::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv)) != 0) {
        Fail("SO_SNDTIMEO", errno);
        return false;
    }
    sendTimeoutMs_ = milliseconds;
    return true;
}

bool TcpClientSocket::SetReceiveTimeout(int milliseconds) {
    timeval tv = ToTimeval(milliseconds);
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv)) == 0) return true;
    Fail("SO_RCVTIMEO", errno);
    return false;
}

TcpClientSocket::ReadResult TcpClientSocket::PollRead(std::span<std::uint8_t> into) {
    if (state_ != ConnectState::Connected || fd_ < 0) {
        error_ = "not connected";
        return {ReadResult::Error, 0};
    }
    if (into.empty()) return {ReadResult::Pending, 0};
    const ssize_t n = ::recv(fd_, into.data(), into.size(), MSG_DONTWAIT);
    if (n > 0) return {ReadResult::Data, static_cast<std::size_t>(n)};
    if (n == 0) {
        broken_ = true;
        return {ReadResult::Closed, 0};
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return {ReadResult::Pending, 0};
    Fail("recv", errno);
    broken_ = true;
    return {ReadResult::Error, 0};
}

bool TcpClientSocket::WriteAll(std::span<const std::uint8_t> bytes) {
    if (state_ != ConnectState::Connected || fd_ < 0) {
        error_ = "not connected";
        return false;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(sendTimeoutMs_);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            Fail("send", errno);
            broken_ = true;
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            error_ = "send timed out after " + std::to_string(sendTimeoutMs_) + " ms";
            broken_ = true;
            return false;
        }
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR) {
            Fail("poll", errno);
            broken_ = true;
            return false;
        }
    }
    return true;
}

void TcpClientSocket::Close() {
    if (fd_ >= 0) {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        fd_ = -1;
    }
    state_ = ConnectState::Idle;
    broken_ = false;
}

}  // namespace engine
