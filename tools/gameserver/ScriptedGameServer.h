#pragma once
// A scripted game server for loopback use: it plays the login server, the balance server
// and the gate with real frames and messages, as its script says. It runs on its own
// thread; every listener is on 127.0.0.1.
//
//   GameServerScript script;
//   GameServerScript::ParseFile("resources/demo/login.script", script, error);
//   ScriptedGameServer server(std::move(script));
//   server.Start(error);               // listeners open, thread running
//   int gate = server.Port("gate");
//   server.Inject("gate", "send NotifyCurGold { gold: 5 }");
//   server.Stop();
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/gameserver/GameServerScript.h"

namespace Vantrel::Tools {

class ScriptedGameServer {
public:
    // `ports` overrides the script's port of a listener (0: an ephemeral port).
    explicit ScriptedGameServer(GameServerScript script, std::map<std::string, int> ports = {});
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    // Each log line as it is written (from the server's thread); set before Start.
    void SetLogSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

    // Opens every listener and starts the thread. False, with `error`, when a port cannot
    // be bound.
    bool Start(std::string& error);
    // Ends the thread and closes every socket. Safe to call twice.
    void Stop();

    // The port of a listener once started, or 0.
    int Port(const std::string& listener) const;
    // Runs one action (as written under a rule) on the newest open connection of the
    // listener, from any thread. False, with `error`, when the action does not parse.
    // Injected actions run in order, and before the answer to any request the client sends
    // after the call.
    bool Inject(const std::string& listener, const std::string& action, std::string& error);
    // The same for one frame of raw body bytes (what "sendraw" sends), without going through
    // the script's text: for bodies of any size and content.
    void InjectFrame(const std::string& listener, std::int32_t id, std::string body);

    // True once an `end` action ran (the thread has stopped then).
    bool Ended() const { return ended_.load(); }
    // Copies of what was logged so far; thread-safe.
    std::vector<std::string> LogLines() const;
    bool LogContains(const std::string& text) const;
    int LogCount(const std::string& text) const;
    // Connections accepted and messages received so far on a listener.
    int Accepted(const std::string& listener) const;
    int Received(const std::string& listener) const;
    // Open connections of a listener now.
    int OpenConnections(const std::string& listener) const;

    // One request as it arrived: its listener, its message id and its body's bytes.
    struct ReceivedFrame {
        std::string listener;
        std::int32_t id = 0;
        std::string body;
    };
    // Every request received so far, in order; thread-safe.
    std::vector<ReceivedFrame> Frames() const;

private:
    struct Listener;
    struct Connection;
    struct Sequence;

    void Run();
    void Accept(Listener& l);
    bool ReadFrom(Connection& c);
    void HandleFrame(Connection& c, std::int32_t id, const std::uint8_t* body, std::size_t size);
    void Fire(Connection& c, const ScriptRule& rule, std::map<std::string, std::string> msgVars);
    void Advance(Connection& c);
    bool Execute(Connection& c, Sequence& s, const ScriptAction& a);
    void CloseConnection(Connection& c, const std::string& why);
    void Log(const std::string& line);
    bool Lookup(const std::string& name, const std::map<std::string, std::string>& msgVars, std::string& out) const;
    void TakeInjected();
    void RunInjected();

    GameServerScript script_;
    std::map<std::string, int> portOverrides_;
    std::function<void(const std::string&)> sink_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<bool> ruleSpent_;
    std::map<std::string, std::string> variables_;

    mutable std::mutex mutex_;  // guards what other threads read or hand over
    std::vector<std::string> log_;
    std::map<std::string, int> accepted_, received_, open_;
    std::vector<ReceivedFrame> frames_;
    std::vector<std::pair<std::string, ScriptAction>> injected_;

    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    int wakePipe_[2] = {-1, -1};
};

}  // namespace Vantrel::Tools
