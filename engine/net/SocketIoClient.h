#pragma once
// A socket.io client (Engine.IO protocol 4, Socket.IO protocol 5, WebSocket transport
// only) for the default namespace, pumped from the frame loop by Poll().
//
// Every handler runs inside Poll(), on the calling thread. A handler receives the
// event's arguments as one JSON array (without the event name).
//
// Notifications of the client itself, delivered through On() like server events:
//   "connect"            []                 the namespace is joined
//   "disconnect"         [reason]           a joined session ended: "io client disconnect",
//                                           "io server disconnect", "ping timeout",
//                                           "transport close", "transport error"
//   "error"              [message]          a connection attempt failed
//   "reconnect_attempt"  [attempt]          a reconnection attempt starts (1, 2, ...)
//   "reconnecting"       [attempt]          the same moment, under its older name
//   "reconnect_error"    [message]          that attempt failed
//   "reconnect"          [attempt]          an attempt succeeded (before "connect")
//   "reconnect_failed"   []                 the last allowed attempt failed; the client stops
// The server cannot fake these: a server event with one of these names is dropped.
//
// Reconnection follows a lost session (not one ended by Disconnect() or by the server)
// and a failed first connection, with a fixed delay between attempts.
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/WebSocketClient.h"

namespace engine {

struct SocketIoOptions {
    bool reconnection = true;
    int reconnectionDelayMs = 1000;
    int reconnectionAttempts = std::numeric_limits<int>::max();
    // The whole handshake (WebSocket, Engine.IO, namespace) must finish within this.
    int connectTimeoutMs = 20000;
    // Connect() is called by the constructor.
    bool autoConnect = true;
    // Largest message accepted from the server.
    std::size_t maxMessageBytes = 1000000;
    // Events emitted while a connection is being made wait for it, up to this many.
    std::size_t maxBufferedEvents = 64;
    // Monotonic time in seconds; empty means the steady clock. Tests step their own.
    std::function<double()> clock;
};

enum class SocketIoState { Disconnected, Connecting, Connected, Reconnecting };

const char* SocketIoStateName(SocketIoState state);

class SocketIoClient {
public:
    using Handler = std::function<void(const nlohmann::json& args)>;

    // `url`: "http://host:port/path" or "ws://host:port/path"; an empty path means
    // "/socket.io/". The Engine.IO query (EIO=4, transport=websocket) is added here.
    explicit SocketIoClient(std::string url, SocketIoOptions options = {});
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // Adds a handler for a server event or a notification; handlers of one name run in
    // the order they were added. Returns a token for Off().
    int On(std::string event, Handler handler);
    void Off(int token);

    // Starts connecting unless a connection exists or is being made. False when the URL is unusable.
    bool Connect();
    // Leaves the session (the server is told) and stops reconnecting; waiting events are dropped.
    void Disconnect();

    // Sends an event. `args` is a JSON array of the arguments (null: none; another value:
    // one argument). While connecting or waiting to reconnect the event is kept and sent
    // once connected; while disconnected it is dropped. False when dropped or refused
    // (a notification name, or the wait list is full).
    bool Emit(std::string_view event, const nlohmann::json& args = nullptr);

    // Runs the ready network work, the timers and the handlers. Call once per frame.
    void Poll();

    SocketIoState State() const { return state_; }
    bool Connected() const { return state_ == SocketIoState::Connected; }
    // The session id given by the server while connected, else empty.
    const std::string& Id() const { return sid_; }
    // The WebSocket URL actually used.
    const std::string& Url() const { return wsUrl_; }

    // True for the names of the client's own notifications.
    static bool IsReservedEvent(std::string_view name);
    // The WebSocket URL for a socket.io URL; empty when it is not http:// or ws://.
    static std::string WebSocketUrlFor(std::string_view url);

private:
    void Open();
    void OnTransportOpen();
    void OnText(std::string_view text);
    void OnEngineMessage(std::string_view text);
    void OnOpenFailed(const std::string& reason);
    void OnSessionLost(const std::string& reason, bool reconnect);
    void MaybeReconnect();
    void Fire(std::string_view event, const nlohmann::json& args);
    void SendEngine(std::string_view packet);
    void FlushBuffer();
    double Now() const;

    std::string wsUrl_;
    SocketIoOptions options_;
    WebSocketClient ws_;

    struct Entry {
        int token;
        Handler handler;
    };
    std::unordered_map<std::string, std::vector<Entry>> handlers_;
    int nextToken_ = 1;

    SocketIoState state_ = SocketIoState::Disconnected;
    bool opening_ = false;      // a connection attempt is in progress
    bool waiting_ = false;      // the next reconnection attempt is due at reconnectAt_
    bool engineOpen_ = false;   // the Engine.IO handshake arrived
    unsigned epoch_ = 0;        // changes with every Connect() and Disconnect() and with a refusal
    std::string sid_;
    int attempts_ = 0;          // reconnection attempts made in the current series
    double connectDeadline_ = 0;
    double pingDeadline_ = 0;   // a ping is due before this
    double pingWindow_ = 0;     // pingInterval + pingTimeout, in seconds
    double reconnectAt_ = 0;
    std::vector<std::string> buffer_;
    std::string scratch_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
