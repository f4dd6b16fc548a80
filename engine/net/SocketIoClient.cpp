/*
 * Runs a Socket.IO session over one WebSocket, with states for connecting, connected and
 * reconnecting. The owner has to call Poll regularly: it drives the transport and checks the
 * deadlines. Incoming text goes through OnText, the Engine.IO layer, to OnEngineMessage, the
 * Socket.IO layer, which reaches the user's handlers through Fire. Failures while opening go to
 * OnOpenFailed and lost sessions to OnSessionLost; both may lead to MaybeReconnect, which sets the
 * time when Poll opens again. Handlers may destroy the client or call Disconnect, so a reconnect
 * series checks alive_ and epoch_ after Fire before going on.
 */
#include "engine/net/SocketIoClient.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/net/SocketIoPacket.h"

namespace engine {

namespace {

// Names kept for the client's own life cycle. Emit refuses them and server events carrying them
// are ignored, so a handler for "connect" or "disconnect" hears only from the client itself.
constexpr std::array<std::string_view, 12> kReserved = {
    "connect",       "connect_error",     "disconnect",      "disconnecting",   "error",         "reconnect",
    "reconnecting",  "reconnect_attempt", "reconnect_error", "reconnect_failed", "newListener", "removeListener",
};

// A steady clock, so setting the system time neither triggers nor postpones a timeout.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

WebSocketOptions TransportOptions(const SocketIoOptions& o) {
    WebSocketOptions w;
    w.openTimeoutMs = o.connectTimeoutMs;
    w.maxMessageBytes = o.maxMessageBytes;
    return w;
}

// Only text is folded to lower case, and only for ASCII letters; prefix has to be given in lower
// case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// host, host:port, [v6]:port; the port 1 to 65535.
bool ValidAuthority(std::string_view authority) {
    // An '@' would bring user information into the host part, which is not supported here.
    if (authority.empty() || authority.find_first_of(" @\\") != std::string_view::npos) return false;
    std::string_view port;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        // A missing bracket or an empty pair "[]" is refused; after the bracket only a port may
        // follow.
        if (close == std::string_view::npos || close == 1) return false;
        const auto after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
            if (port.empty()) return false;
        }
    } else {
        // Splits at the first colon. An IPv6 address without brackets fails: it either starts with
        // a colon or leaves a second colon in the port, which the digit check refuses.
        const auto colon = authority.find(':');
        if (colon == 0) return false;
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
    }
    if (port.empty()) return true;
    // Five digits reach 99999 at most, so value cannot overflow before the range check.
    if (port.size() > 5) return false;
    int value = 0;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

}  // namespace

const char* SocketIoStateName(SocketIoState state) {
    switch (state) {
        case SocketIoState::Disconnected: return "Disconnected";
        case SocketIoState::Connecting: return "Connecting";
        case SocketIoState::Connected: return "Connected";
        case SocketIoState::Reconnecting: return "Reconnecting";
    }
    return "?";
}

bool SocketIoClient::IsReservedEvent(std::string_view name) {
    return std::find(kReserved.begin(), kReserved.end(), name) != kReserved.end();
}

// Builds the transport URL, or returns an empty string for another scheme or a bad authority,
// which later makes Connect return false. The tail "/?a=1#x" becomes
// "/socket.io/?a=1&EIO=4&transport=websocket".
std::string SocketIoClient::WebSocketUrlFor(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else if (StartsWithNoCase(url, "ws://")) rest = url.substr(5);
    else return {};
    const std::size_t slash = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, slash);
    if (!ValidAuthority(authority)) return {};
    std::string_view tail = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    // The fragment is cut before the query is looked for, so a '?' after '#' is not taken for a
    // query.
    if (const auto hash = tail.find('#'); hash != std::string_view::npos) tail = tail.substr(0, hash);
    std::string_view path = tail.substr(0, tail.find('?'));
    // path is shorter than tail only if a '?' was found; the + 1 steps over it.
    std::string_view query = path.size() < tail.size() ? tail.substr(path.size() + 1) : std::string_view{};
    std::string out = "ws://";
    out += authority;
    // The default path stands in for none or a bare slash; another path is used as given.
    out += (path.empty() || path == "/") ? std::string_view("/socket.io/") : path;
    out += '?';
    if (!query.empty()) {
        out += query;
        out += '&';
    }
    out += "EIO=4&transport=websocket";
    return out;
}

SocketIoClient::SocketIoClient(std::string url, SocketIoOptions options)
    : wsUrl_(WebSocketUrlFor(url)), options_(std::move(options)), ws_(TransportOptions(options_)) {
    WebSocketHandlers h;
    h.onText = [this](std::string_view text) { OnText(text); };
    h.onBinary = [](std::size_t bytes) {
        Log::Warning("socket.io: binary message of " + std::to_string(bytes) + " bytes ignored");
    };
    h.onFail = [this](const std::string& reason) {
        // Outside an opening attempt a failure report has nothing to end, so it is dropped.
        if (opening_) OnOpenFailed(reason);
    };
    // The same close means a lost session or a failed attempt, depending on how far the connection
    // had come. In other states it is ignored.
    h.onClose = [this](const std::string&) {
        if (state_ == SocketIoState::Connected) OnSessionLost("transport close", true);
        else if (opening_) OnOpenFailed("transport close");
    };
    ws_.SetHandlers(std::move(h));
    if (wsUrl_.empty()) Log::Error("socket.io: unusable server URL (http:// or ws:// expected)");
    // Comes last, because connecting needs the handlers to be in place.
    if (options_.autoConnect) Connect();
}

// Clearing *alive_ tells a Fire call still on the stack, through its own copy of the pointer, that
// the members are gone. This happens when a handler destroys the client.
SocketIoClient::~SocketIoClient() {
    *alive_ = false;
    // Engine.IO message (4) holding a Socket.IO disconnect (1), so the server sees a deliberate
    // leave. It is sent only while the namespace is connected.
    if (state_ == SocketIoState::Connected) SendEngine("41");
    ws_.Close();
}

// Source of the time for all deadlines, in seconds. A clock given in the options replaces the
// steady one and has to use the same unit.
double SocketIoClient::Now() const { return options_.clock ? options_.clock() : SteadySeconds(); }

// Tokens count up and are shared by all events, so Off needs only the token, without the event
// name.
int SocketIoClient::On(std::string event, Handler handler) {
    const int token = nextToken_++;
    handlers_[std::move(event)].push_back(Entry{token, std::move(handler)});
    return token;
}

// A token sits in one list at most, so the search ends at the first match; an unknown token does
// nothing. The list may stay behind empty, which Fire allows for.
void SocketIoClient::Off(int token) {
    for (auto& [name, list] : handlers_) {
        auto it = std::find_if(list.begin(), list.end(), [token](const Entry& e) { return e.token == token; });
        if (it != list.end()) {
            list.erase(it);
            return;
        }
    }
}

// Calls the handlers of one event in the order they were added. The client may no longer exist
// when this returns, so a caller that goes on has to keep its own copy of alive_.
void SocketIoClient::Fire(std::string_view event, const nlohmann::json& args) {
    // Reuses one buffer as the std::string key for the lookup.
    scratch_.assign(event);
    auto it = handlers_.find(scratch_);
    if (it == handlers_.end() || it->second.empty()) return;
    // Handlers may add or remove handlers, or destroy the client.
    const std::vector<Entry> list = it->second;
    const auto keep = alive_;
    for (const auto& e : list) {
        // A failing handler is reported and does not stop the others or the client.
        try {
            e.handler(args);
        } catch (const std::exception& ex) {
            if (*keep) Log::Error("socket.io: handler of \"" + std::string(event) + "\" failed: " + ex.what());
        } catch (...) {
            if (*keep) Log::Error("socket.io: handler of \"" + std::string(event) + "\" failed");
        }
        // The list and the flag are local, so they can still be read after the client is gone.
        if (!*keep) return;
    }
}

// Starts a new series of attempts. Returns true without doing anything if one is under way or the
// session is up, and false if the URL is unusable or the transport refuses at once.
bool SocketIoClient::Connect() {
    if (state_ != SocketIoState::Disconnected) return true;
    if (wsUrl_.empty()) return false;
    // A new epoch makes code of an earlier series, still waiting for its handlers to return, stop
    // instead of going on.
    ++epoch_;
    attempts_ = 0;
    waiting_ = false;
    state_ = SocketIoState::Connecting;
    Open();
    return state_ != SocketIoState::Disconnected;
}

void SocketIoClient::Open() {
    engineOpen_ = false;
    sid_.clear();
    // One deadline covers the whole opening: transport, handshake and namespace connect. opening_
    // stays true until the last of these is answered.
    connectDeadline_ = Now() + options_.connectTimeoutMs / 1000.0;
    // A refusal at this point ends the series without a retry. The state is reset before "error"
    // is fired, so a handler finds the client disconnected.
    if (!ws_.Connect(wsUrl_)) {
        Log::Error("socket.io: cannot connect: " + ws_.LastError());
        opening_ = false;
        state_ = SocketIoState::Disconnected;
        attempts_ = 0;
        buffer_.clear();
        Fire("error", nlohmann::json::array({ws_.LastError()}));
        return;
    }
    opening_ = true;
}

// Ends whatever is under way, including a wait between attempts, and drops queued events.
// "disconnect" is fired last, and only if there was a session to lose.
void SocketIoClient::Disconnect() {
    ++epoch_;
    const bool wasConnected = state_ == SocketIoState::Connected;
    if (wasConnected) SendEngine("41");
    ws_.Close();
    opening_ = false;
    waiting_ = false;
    attempts_ = 0;
    engineOpen_ = false;
    sid_.clear();
    buffer_.clear();
    state_ = SocketIoState::Disconnected;
    if (wasConnected) Fire("disconnect", nlohmann::json::array({"io client disconnect"}));
}

// True means handed to the transport or queued, not that the server received it; while connected
// the result is that of the transport.
bool SocketIoClient::Emit(std::string_view event, const nlohmann::json& args) {
    if (IsReservedEvent(event)) {
        Log::Warning("socket.io: \"" + std::string(event) + "\" is a reserved event name; not sent");
        return false;
    }
    switch (state_) {
        case SocketIoState::Connected:
            return ws_.SendText(EncodeSocketIoEvent(event, args));
        case SocketIoState::Connecting:
        case SocketIoState::Reconnecting:
            // Bounds the memory used during a long outage. At the limit the new event is dropped
            // and those already waiting are kept.
            if (buffer_.size() >= options_.maxBufferedEvents) {
                Log::Warning("socket.io: too many events waiting for the connection; \"" + std::string(event) +
                             "\" dropped");
                return false;
            }
            // Encoded now, so the queue holds finished text that FlushBuffer can send unchanged.
            buffer_.push_back(EncodeSocketIoEvent(event, args));
            return true;
        case SocketIoState::Disconnected:
            break;
    }
    Log::Warning("socket.io: not connected; \"" + std::string(event) + "\" dropped");
    return false;
}

void SocketIoClient::SendEngine(std::string_view packet) { ws_.SendText(packet); }

// Sends the waiting events in the order they were emitted. The swap leaves buffer_ empty before
// the first send.
void SocketIoClient::FlushBuffer() {
    std::vector<std::string> pending;
    pending.swap(buffer_);
    for (const auto& text : pending) ws_.SendText(text);
}

// Handles the Engine.IO layer: handshake, ping and close. Messages are passed on only once the
// handshake is done.
void SocketIoClient::OnText(std::string_view text) {
    const auto packet = DecodeEngineIoPacket(text);
    if (!packet) {
        Log::Warning("socket.io: malformed packet ignored (" + std::to_string(text.size()) + " bytes)");
        return;
    }
    switch (packet->type) {
        case EngineIoPacketType::Open: {
            // Accepts one handshake per attempt; a second one would reset the ping timing and send
            // another namespace connect.
            if (engineOpen_ || !opening_) {
                Log::Warning("socket.io: unexpected handshake ignored");
                return;
            }
            const auto hs = DecodeEngineIoHandshake(packet->data);
            if (!hs) {
                Log::Warning("socket.io: malformed handshake");
                ws_.Close();
                OnOpenFailed("malformed handshake");
                return;
            }
            engineOpen_ = true;
            // The longest silence allowed between pings: an interval of 25000 ms and a timeout of
            // 20000 ms give 45 seconds. The cast makes the addition run in double, so large values
            // cannot overflow an int.
            pingWindow_ = (static_cast<double>(hs->pingIntervalMs) + hs->pingTimeoutMs) / 1000.0;
            pingDeadline_ = Now() + pingWindow_;
            // Engine.IO message (4) holding a Socket.IO connect (0) for the default namespace. The
            // state becomes Connected only when the server answers it.
            SendEngine("40");
            return;
        }
        case EngineIoPacketType::Close:
            ws_.Close();
            if (state_ == SocketIoState::Connected) OnSessionLost("transport close", true);
            else if (opening_) OnOpenFailed("transport close");
            return;
        case EngineIoPacketType::Ping:
            if (!engineOpen_) return;
            // In this protocol version the server sends the pings, so each one proves that the
            // connection lives and moves the deadline on.
            pingDeadline_ = Now() + pingWindow_;
            // Answers with a pong (3) that carries the ping's data back: "2abc" is answered by
            // "3abc".
            scratch_.assign("3");
            scratch_.append(packet->data);
            SendEngine(scratch_);
            return;
        case EngineIoPacketType::Message:
            if (!engineOpen_) {
                Log::Warning("socket.io: message before the handshake ignored");
                return;
            }
            OnEngineMessage(packet->data);
            return;
        case EngineIoPacketType::Pong:
        case EngineIoPacketType::Upgrade:
        case EngineIoPacketType::Noop:
            return;
    }
}

// Handles the Socket.IO layer for the default namespace. Malformed packets are logged and skipped
// without ending the session.
void SocketIoClient::OnEngineMessage(std::string_view text) {
    auto packet = DecodeSocketIoPacket(text);
    if (!packet) {
        // The + 1 counts the Engine.IO type character already taken off, so the size matches the
        // whole message.
        Log::Warning("socket.io: malformed packet ignored (" + std::to_string(text.size() + 1) + " bytes)");
        return;
    }
    if (packet->nsp != "/") {
        Log::Warning("socket.io: packet for another namespace ignored");
        return;
    }
    switch (packet->type) {
        case SocketIoPacketType::Connect: {
            if (state_ == SocketIoState::Connected) {
                Log::Warning("socket.io: repeated namespace connect ignored");
                return;
            }
            if (packet->data.is_object()) {
                auto it = packet->data.find("sid");
                if (it != packet->data.end() && it->is_string()) sid_ = it->get<std::string>();
            }
            // Saved before the reset below, because "reconnect" reports how many attempts were
            // needed. Zero means a first connect, which fires only "connect".
            const int made = attempts_;
            opening_ = false;
            attempts_ = 0;
            state_ = SocketIoState::Connected;
            // Runs before the handlers, so events queued during the outage go out ahead of those a
            // "connect" handler emits.
            FlushBuffer();
            const auto keep = alive_;
            const auto epoch = epoch_;
            if (made > 0) {
                Fire("reconnect", nlohmann::json::array({made}));
                // If the "reconnect" handler ended this session, "connect" must not be announced
                // for it.
                if (!*keep || epoch != epoch_) return;
            }
            Fire("connect", nlohmann::json::array());
            return;
        }
        case SocketIoPacketType::Disconnect:
            if (state_ != SocketIoState::Connected) return;
            ws_.Close();
            // A disconnect asked for by the server is not followed by a reconnect, even with
            // reconnection enabled.
            OnSessionLost("io server disconnect", false);
            return;
        case SocketIoPacketType::Event: {
            if (state_ != SocketIoState::Connected) {
                Log::Warning("socket.io: event before the namespace connect ignored");
                return;
            }
            const auto& name = packet->data[0].get_ref<const std::string&>();
            if (IsReservedEvent(name)) {
                Log::Warning("socket.io: server event with the reserved name \"" + name + "\" ignored");
                return;
            }
            nlohmann::json args = nlohmann::json::array();
            // Element 0 is the event name and the rest are its arguments: ["move", 3, 4] gives [3,
            // 4]. The name is not moved, so the reference to it stays valid.
            for (std::size_t i = 1; i < packet->data.size(); ++i) args.push_back(std::move(packet->data[i]));
            const std::string event = name;
            Fire(event, args);
            return;
        }
        case SocketIoPacketType::ConnectError: {
            // The reason may come as a plain string or as an object with a "message" string; for
            // other forms this text stays.
            std::string message = "connection refused by the server";
            if (packet->data.is_string()) message = packet->data.get<std::string>();
            else if (auto it = packet->data.find("message"); it != packet->data.end() && it->is_string())
                message = it->get<std::string>();
            Log::Warning("socket.io: server refused the connection: " + message);
            ws_.Close();
            // A refusal is final: reconnecting would be refused again.
            ++epoch_;
            opening_ = false;
            waiting_ = false;
            attempts_ = 0;
            engineOpen_ = false;
            buffer_.clear();
            // Read before the state changes, since "disconnect" is fired only if a session was
            // really up.
            const bool wasConnected = state_ == SocketIoState::Connected;
            state_ = SocketIoState::Disconnected;
            const auto keep = alive_;
            Fire("error", nlohmann::json::array({message}));
            if (wasConnected && *keep) Fire("disconnect", nlohmann::json::array({"io server disconnect"}));
            return;
        }
        case SocketIoPacketType::Ack:
            return;  // this client asks for no acknowledgements
        case SocketIoPacketType::BinaryEvent:
        case SocketIoPacketType::BinaryAck:
            Log::Warning("socket.io: binary packet ignored (not supported)");
            return;
    }
}

// Ends one attempt, reports it and lets MaybeReconnect decide on the next. A first attempt fires
// only "error", a retry also "reconnect_error".
void SocketIoClient::OnOpenFailed(const std::string& reason) {
    opening_ = false;
    engineOpen_ = false;
    ws_.Close();
    const bool retrying = attempts_ > 0;
    const auto keep = alive_;
    const auto epoch = epoch_;
    // A handler that calls Disconnect() ends the series; the state stays Connecting or
    // Reconnecting meanwhile, so events emitted by the handlers wait for the next attempt.
    Fire("error", nlohmann::json::array({reason}));
    if (!*keep || epoch != epoch_) return;
    if (retrying) {
        Fire("reconnect_error", nlohmann::json::array({reason}));
        if (!*keep || epoch != epoch_) return;
    }
    MaybeReconnect();
}

// Ends an established session. reconnect tells whether the cause allows a new attempt; the option
// has to allow it as well.
void SocketIoClient::OnSessionLost(const std::string& reason, bool reconnect) {
    opening_ = false;
    engineOpen_ = false;
    sid_.clear();
    ws_.Close();
    reconnect = reconnect && options_.reconnection;
    // Set before "disconnect" is fired, so events that a handler emits are queued when a reconnect
    // will follow and refused when not.
    state_ = reconnect ? SocketIoState::Reconnecting : SocketIoState::Disconnected;
    if (!reconnect) buffer_.clear();
    const auto keep = alive_;
    const auto epoch = epoch_;
    Fire("disconnect", nlohmann::json::array({reason}));
    if (!*keep || epoch != epoch_ || !reconnect) return;
    MaybeReconnect();
}

// Plans the next attempt or gives up. It opens nothing itself; Poll does so when the time has
// come.
void SocketIoClient::MaybeReconnect() {
    if (!options_.reconnection) {
        state_ = SocketIoState::Disconnected;
        attempts_ = 0;
        buffer_.clear();
        return;
    }
    // With a limit of 3, three calls plan an attempt and the fourth gives up. A successful connect
    // sets the count back to zero.
    if (attempts_ >= options_.reconnectionAttempts) {
        state_ = SocketIoState::Disconnected;
        attempts_ = 0;
        if (!buffer_.empty()) {
            Log::Warning("socket.io: reconnection failed; " + std::to_string(buffer_.size()) + " waiting events dropped");
            buffer_.clear();
        }
        // Fired after the reset, so a handler may call Connect to begin a new series.
        Fire("reconnect_failed", nlohmann::json::array());
        return;
    }
    ++attempts_;
    state_ = SocketIoState::Reconnecting;
    waiting_ = true;
    // The wait is the same before each attempt and counts from the failure, not from the start of
    // the failed attempt.
    reconnectAt_ = Now() + options_.reconnectionDelayMs / 1000.0;
}

// Drives the transport first and the deadlines second, so a ping that has just arrived extends its
// deadline before it is tested.
void SocketIoClient::Poll() {
    const auto keep = alive_;
    ws_.Poll();
    // Handlers run during the transport's poll may have destroyed the client.
    if (!*keep) return;
    const double now = Now();
    // At most one branch runs per call: opening deadline, ping deadline or reconnect time.
    if (opening_) {
        if (now >= connectDeadline_) {
            ws_.Close();
            OnOpenFailed("timeout");
        }
    } else if (state_ == SocketIoState::Connected) {
        if (now > pingDeadline_) OnSessionLost("ping timeout", true);
    } else if (waiting_ && now >= reconnectAt_) {
        // Cleared first, so that this wait starts one attempt only.
        waiting_ = false;
        const auto epoch = epoch_;
        const nlohmann::json attempt = nlohmann::json::array({attempts_});
        Fire("reconnect_attempt", attempt);
        // A handler that calls Disconnect here cancels the attempt before a connection is opened.
        if (!*keep || epoch != epoch_) return;
        Fire("reconnecting", attempt);
        if (!*keep || epoch != epoch_) return;
        Open();
    }
}

}  // namespace engine
