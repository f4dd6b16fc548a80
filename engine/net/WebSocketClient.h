#pragma once
// A WebSocket client connection pumped from the frame loop.
//
// Poll() runs the network work that is ready (asio's poll(), never blocking) and then
// calls the handlers on the calling thread, outside the network code, so a handler may
// call Connect, SendText or Close, or destroy the client.
//
// One connection at a time: Connect() while a connection exists abandons the old one
// (it is closed in the background and reports nothing more).
//
// This header stays valid C++17: the file that implements it is built as C++17
// because the WebSocket library's headers are not valid C++20.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class WebSocketState { Closed, Connecting, Open };

struct WebSocketOptions {
    // The opening handshake (TCP connect included) fails after this long.
    int openTimeoutMs = 20000;
    // Our close frame waits this long for the peer's before the socket is dropped.
    int closeTimeoutMs = 1000;
    // A larger incoming message fails the connection (close code 1009).
    std::size_t maxMessageBytes = 1000000;
};

struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(std::string_view text)> onText;
    // Binary messages are reported by size only.
    std::function<void(std::size_t bytes)> onBinary;
    // The connection never opened (refused, timed out, bad handshake).
    std::function<void(const std::string& reason)> onFail;
    // An open connection ended (by the peer or the network), not by Close().
    std::function<void(const std::string& reason)> onClose;
};

class WebSocketClient {
public:
    explicit WebSocketClient(WebSocketOptions options = {});
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void SetHandlers(WebSocketHandlers handlers);

    // Starts connecting to a ws:// URL. False (and nothing started) when the URL is not
    // a valid ws:// URL; the reason is in LastError().
    bool Connect(const std::string& url);
    // Queues one text message; false when the connection is not open.
    bool SendText(std::string_view text);
    // Closes the connection (normal closure); no handler is called for it afterwards.
    void Close();

    // Runs the ready network work and delivers its events. Returns the number of events delivered.
    std::size_t Poll();

    WebSocketState State() const;
    const std::string& LastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
