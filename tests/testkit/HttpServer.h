#pragma once
// A real HTTP server on 127.0.0.1 (an ephemeral port) running on its own thread for the
// length of a test; the test adds routes before or after Start and it stops in the destructor.
// Test programs that include this link cpp-httplib.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "testkit/PeerWait.h"

namespace testkit {

class HttpServer {
public:
    // One request per connection, so stopping never waits for an idle kept-alive client.
    HttpServer() { server_.set_keep_alive_max_count(1); }
    ~HttpServer() { Stop(); }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    httplib::Server& server() { return server_; }

    // Binds and starts serving; returns once the server accepts connections.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind a test HTTP server on 127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + kPeerWait;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace testkit
