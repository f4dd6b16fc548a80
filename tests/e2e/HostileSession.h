#pragma once
// A hostile game server against the client's windows: a window is opened through the UI,
// then every message it takes in arrives broken, at the ends of its numbers, with texts
// empty, huge or invalid and with lists of 100,000 rows (testkit/HostileBodies.h builds them
// from the message classes). Throughout, every client frame is timed (processor time) and
// the heap sampled; the pings go on and are answered on the same connection; afterwards the
// window still does its work.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ClientSession.h"
#include "engine/ui/UiDriver.h"

namespace e2e {

// One message a window takes in, with the plausible message its variants start from.
struct Consumed {
    Consumed(std::int32_t i, std::string s = {}, std::vector<std::string> p = {})
        : id(i), seed(std::move(s)), pinned(std::move(p)) {}
    std::int32_t id = 0;
    std::string seed;                 // the message in text format; empty: small values everywhere
    std::vector<std::string> pinned;  // fields kept as the seed has them (see HostileOptions)
};

class HostileSession;

struct HostileWindow {
    std::string name;
    std::string probe;  // a widget shown while the window is open
    std::function<void(HostileSession&)> open;  // through the UI, from where the group stands
    std::vector<Consumed> consumes;
    // After the barrage: a click still sends the window's request, or a notice still shows.
    std::function<void(HostileSession&)> stillUsable;
};

// What one window's barrage cost the client.
struct HostileFigures {
    std::string window;
    int variants = 0;
    int reopened = 0;  // times a variant closed the window and it was opened again
    std::chrono::nanoseconds worstFrame{};      // processor time of the costliest frame
    std::string worstFrameAfter;  // the variants the costliest frame took in
    std::chrono::nanoseconds worstFrameReal{};  // real time of the slowest frame, load included
    std::int64_t heapGrowth = 0;       // bytes, peak over the start
    std::int64_t residentGrowth = 0;   // bytes, peak over the start
};

class HostileSession : public ClientSession {
public:
    // The bounds the client must keep while it is attacked. The frame bound is on the frame's
    // processor time: on a machine busy with other work its real time also holds the waits
    // for a core, which say nothing of the client.
    static constexpr std::chrono::milliseconds kFrameLimit{250};
    // And a frame's real time, which a wait in the frame (a blocking call, a sleep) would
    // stretch without using the processor: far above what a loaded machine adds to it.
    static constexpr std::chrono::milliseconds kStallLimit{3000};
    static constexpr std::int64_t kGrowthLimit = 100ll * 1024 * 1024;

    void SetUp() override;
    void TearDown() override;

    // The whole barrage against one window; its figures are printed and kept.
    void Barrage(const HostileWindow& w);

    // --- what the recipes of the table use
    void Inject(const std::string& action);
    void ClickOn(const std::string& path) { Click(path); }
    void TypeInto(const std::string& path, const std::string& text) { Type(path, text); }
    void Toggle(const std::string& path);
    bool Until(const std::function<bool()>& done) { return WaitFor(done); }
    void Run(double seconds) { RunFor(seconds); }
    bool IsShown(const std::string& path) const { return Shown(path); }
    // Shown and enabled: a click on it would land.
    bool IsClickable(const std::string& path) const {
        engine::Vector2 at;
        return engine::ui::UiDriver::ScreenPointOf(path, at).ok;
    }
    std::string TextAt(const std::string& path) const { return Text(path); }
    bool InGameState(Vantrel::GameState::GameStateType t) const { return InState(t); }
    // Waits until the gate has received `text` (a request as it logs it, "8224 GCToCS...")
    // more often than before `act` ran.
    void ExpectRequest(const std::string& text, const std::function<void()>& act);
    // Everything injected so far has been handled by the client.
    void Sync();
    // Everything the client has sent so far has reached the gate, so that the gate's answers
    // to it go out before anything injected afterwards.
    void Flush();
    // A message shown through the message manager since the log was last cleared.
    bool SawMessage(int id) const;
    void ClearLog() { log.Clear(); }
    Vantrel::Tools::ScriptedGameServer& Server() { return *server; }
    void StartWith(const std::string& script) { StartServer(script); }
    void BootAndLogIn() {
        Boot();
        if (!HasFatalFailure()) LogInToLobby();
    }
    void Step(double dt = 0) { Frame(dt); }

    std::vector<HostileFigures> figures;

private:
    void Open(const HostileWindow& w);
    void Send(std::int32_t id, std::string body, const std::string& what);
    void CheckWindow(const HostileWindow& w, const std::string& after);
    void CheckLog(const std::string& after);

    int markersSent_ = 0;
    int markersHandled_ = 0;
    std::string lastSent_;
    // What was sent and not yet taken in, and what the current frame took in.
    std::deque<std::pair<std::int32_t, std::string>> inFlight_;
    std::vector<std::string> thisFrame_;
    std::string worstAfter_;
    std::chrono::nanoseconds worstSeen_{};
    std::int64_t heapPeak_ = 0;
    std::int64_t residentPeak_ = 0;
    int reopened_ = 0;
};

}  // namespace e2e
