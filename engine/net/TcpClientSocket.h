#pragma once
// A TCP client connection for a single-threaded frame loop: the connect and every read are
// started and then polled once per frame without waiting; a write blocks until all bytes
// are sent or its time-out passes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class TcpClientSocket {
public:
    enum class ConnectState { Idle, Pending, Connected, Failed };

    struct ReadResult {
        enum Kind { Pending, Data, Closed, Error } kind = Pending;
        std::size_t bytes = 0;  // for Data
    };

    TcpClientSocket() = default;
    ~TcpClientSocket();
    TcpClientSocket(const TcpClientSocket&) = delete;
    TcpClientSocket& operator=(const TcpClientSocket&) = delete;

    // Resolves the host (a numeric IPv4 address or a host name; a name lookup blocks) and
    // starts a non-blocking connect. False, with LastError set, when it cannot be started.
    bool BeginConnect(const std::string& host, int port);
    // Polls the pending connect without waiting.
    ConnectState PollConnect();
    ConnectState State() const { return state_; }

    // Socket options of an open connection. False, with LastError set, when one fails.
    bool SetNoDelay(bool on);
    bool SetKeepAlive(bool on);
    bool SetSendTimeout(int milliseconds);
    bool SetReceiveTimeout(int milliseconds);

    // Reads what has arrived into `into` without waiting: Data with the byte count, Pending
    // when nothing is there yet, Closed when the peer ended the stream, Error otherwise.
    ReadResult PollRead(std::span<std::uint8_t> into);

    // Writes every byte, waiting while the peer is slow, up to the send time-out (2000 ms
    // unless SetSendTimeout changed it). False, with LastError set, on an error or time-out.
    bool WriteAll(std::span<const std::uint8_t> bytes);

    // True from a completed connect until an error, the peer's close or Close.
    bool Connected() const { return state_ == ConnectState::Connected && !broken_; }

    // Shuts the connection down both ways and releases it; safe to call at any time.
    void Close();

    const std::string& LastError() const { return error_; }

private:
    void Fail(const std::string& what, int err);

    int fd_ = -1;
    ConnectState state_ = ConnectState::Idle;
    bool broken_ = false;
    int sendTimeoutMs_ = 2000;
    std::string error_;
};

}  // namespace engine
