// Built as C++17 (see engine/CMakeLists.txt): the WebSocket library's headers use
// constructor template-ids that C++20 rejects.
#define ASIO_STANDALONE
#include "engine/net/WebSocketClient.h"

#include <utility>
#include <vector>

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

namespace engine {

namespace {

using Endpoint = websocketpp::client<websocketpp::config::asio_client>;
using ConnectionPtr = Endpoint::connection_ptr;

enum class EventKind { Open, Text, Binary, Fail, Close };

struct Event {
    EventKind kind;
    unsigned generation;
    std::string data;  // text, or the reason of a failure or close
    std::size_t bytes = 0;
};

std::string CloseReason(const ConnectionPtr& con) {
    const auto code = con->get_remote_close_code();
    std::string reason = "closed";
    if (code != websocketpp::close::status::blank) {
        reason += " (" + std::to_string(static_cast<int>(code));
        if (!con->get_remote_close_reason().empty()) reason += " " + con->get_remote_close_reason();
        reason += ")";
    } else if (con->get_ec()) {
        reason += " (" + con->get_ec().message() + ")";
    }
    return reason;
}

}  // namespace

struct WebSocketClient::Impl {
    // Declared before the endpoint: destroyed after it, which releases the connections
    // still held by pending network work.
    asio::io_context io;
    Endpoint endpoint;
    WebSocketOptions options;
    WebSocketHandlers handlers;

    ConnectionPtr current;
    unsigned generation = 0;
    WebSocketState state = WebSocketState::Closed;
    std::string lastError;
    // Abandoned connections that still have to reach the closed state.
    std::vector<ConnectionPtr> closing;
    std::vector<Event> events;
    std::vector<Event> delivering;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    explicit Impl(WebSocketOptions opts) : options(opts) {
        endpoint.clear_access_channels(websocketpp::log::alevel::all);
        endpoint.clear_error_channels(websocketpp::log::elevel::all);
        endpoint.init_asio(&io);
        endpoint.set_open_handshake_timeout(options.openTimeoutMs);
        endpoint.set_close_handshake_timeout(options.closeTimeoutMs);
        endpoint.set_max_message_size(options.maxMessageBytes);
    }

    ~Impl() {
        *alive = false;
        if (current) Abandon();
        // Drop every socket so the pending work completes as cancelled; what cannot
        // complete now is released with the io context.
        for (auto& con : closing) {
            asio::error_code ignored;
            con->get_raw_socket().close(ignored);
        }
        io.restart();
        io.poll();
        closing.clear();
        events.clear();
    }

    void Push(Event e) { events.push_back(std::move(e)); }

    void Abandon() {
        if (!current) return;
        closing.push_back(current);
        current.reset();
        state = WebSocketState::Closed;
        ++generation;
    }

    // Moves abandoned connections towards closed; forgets those that got there.
    void ReapClosing() {
        for (std::size_t i = 0; i < closing.size();) {
            auto& con = closing[i];
            const auto s = con->get_state();
            if (s == websocketpp::session::state::closed) {
                closing[i] = std::move(closing.back());
                closing.pop_back();
                continue;
            }
            if (s == websocketpp::session::state::open) {
                websocketpp::lib::error_code ec;
                con->close(websocketpp::close::status::normal, "", ec);
            } else if (s == websocketpp::session::state::connecting) {
                asio::error_code ignored;
                if (con->get_raw_socket().is_open()) con->get_raw_socket().close(ignored);
            }
            ++i;
        }
    }

    bool Connect(const std::string& url) {
        Abandon();
        websocketpp::lib::error_code ec;
        ConnectionPtr con = endpoint.get_connection(url, ec);
        if (ec || !con) {
            lastError = "bad WebSocket URL: " + (ec ? ec.message() : std::string("unknown"));
            return false;
        }
        if (con->get_uri()->get_secure()) {
            lastError = "secure WebSocket (wss) is not supported";
            return false;
        }
        const unsigned gen = ++generation;
        con->set_open_handler([this, gen](websocketpp::connection_hdl) { Push({EventKind::Open, gen, {}}); });
        con->set_fail_handler([this, gen](websocketpp::connection_hdl hdl) {
            std::string reason = "connection failed";
            websocketpp::lib::error_code ec;
            if (auto c = endpoint.get_con_from_hdl(hdl, ec)) {
                if (c->get_ec()) reason += ": " + c->get_ec().message();
            }
            Push({EventKind::Fail, gen, std::move(reason)});
        });
        con->set_close_handler([this, gen](websocketpp::connection_hdl hdl) {
            std::string reason = "closed";
            websocketpp::lib::error_code ec;
            if (auto c = endpoint.get_con_from_hdl(hdl, ec)) reason = CloseReason(c);
            Push({EventKind::Close, gen, std::move(reason)});
        });
        con->set_message_handler([this, gen](websocketpp::connection_hdl, Endpoint::message_ptr msg) {
            if (msg->get_opcode() == websocketpp::frame::opcode::text) {
                Push({EventKind::Text, gen, std::move(msg->get_raw_payload())});
            } else {
                Push({EventKind::Binary, gen, {}, msg->get_payload().size()});
            }
        });
        endpoint.connect(con);
        current = con;
        state = WebSocketState::Connecting;
        lastError.clear();
        return true;
    }

    std::size_t Poll() {
        io.restart();
        io.poll();
        ReapClosing();
        if (events.empty()) return 0;
        // Handlers may connect again, close, or destroy the client: deliver from a
        // private list and stop as soon as the client is gone.
        delivering.clear();
        delivering.swap(events);
        const auto keepAlive = alive;
        std::size_t delivered = 0;
        for (std::size_t i = 0; i < delivering.size(); ++i) {
            if (delivering[i].generation != generation) continue;
            // The handler may destroy this object: it gets data that it does not own.
            const EventKind kind = delivering[i].kind;
            const std::size_t bytes = delivering[i].bytes;
            std::string data = std::move(delivering[i].data);
            switch (kind) {
                case EventKind::Open:
                    state = WebSocketState::Open;
                    if (auto cb = handlers.onOpen) cb();
                    break;
                case EventKind::Text:
                    if (auto cb = handlers.onText) cb(data);
                    break;
                case EventKind::Binary:
                    if (auto cb = handlers.onBinary) cb(bytes);
                    break;
                case EventKind::Fail:
                case EventKind::Close: {
                    lastError = data;
                    current.reset();
                    state = WebSocketState::Closed;
                    ++generation;
                    auto cb = kind == EventKind::Fail ? handlers.onFail : handlers.onClose;
                    if (cb) cb(data);
                    break;
                }
            }
            ++delivered;
            if (!*keepAlive) return delivered;
        }
        delivering.clear();
        return delivered;
    }
};

WebSocketClient::WebSocketClient(WebSocketOptions options) : impl_(std::make_unique<Impl>(options)) {}

WebSocketClient::~WebSocketClient() = default;

void WebSocketClient::SetHandlers(WebSocketHandlers handlers) { impl_->handlers = std::move(handlers); }

bool WebSocketClient::Connect(const std::string& url) { return impl_->Connect(url); }

bool WebSocketClient::SendText(std::string_view text) {
    if (impl_->state != WebSocketState::Open || !impl_->current) return false;
    return !impl_->current->send(text.data(), text.size(), websocketpp::frame::opcode::text);
}

void WebSocketClient::Close() { impl_->Abandon(); }

std::size_t WebSocketClient::Poll() { return impl_->Poll(); }

WebSocketState WebSocketClient::State() const { return impl_->state; }

const std::string& WebSocketClient::LastError() const { return impl_->lastError; }

}  // namespace engine
