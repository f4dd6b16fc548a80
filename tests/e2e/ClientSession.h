#pragma once
// The whole client, booted as the executable boots it (the project's resources, the first
// scene, the login server given on the command line), against the scripted game server on
// 127.0.0.1, on a stepped clock. The player acts by clicking and typing widgets by path.
//
// Frames that wait for the server keep the clock standing, so real time spent waiting for
// the peer never counts as the silence that ends a connection; stepped time passes only
// once every ping the client has sent is answered, as a live server answers well within
// the silence allowed.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "config/ConfigReader.h"
#include "core/GameState/GameStateType.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/PeerWait.h"
#include "testkit/PingWatch.h"
#include "tools/gameserver/ScriptedGameServer.h"

namespace e2e {

class ClientSession : public testkit::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string ProjectResources();
    // The scripted server from a script text, or the demo's own script.
    void StartServer(const std::string& script);
    void StartDemoServer();
    // The client on the project's resources with the server's login port.
    void Boot();

    // One frame that lets `dt` seconds of clock time pass (after the pings are answered).
    void Frame(double dt = 0);
    // Frames on a standing clock until `done` holds; false after a real-time deadline.
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds within = testkit::kPeerWait);
    // `seconds` of stepped time in frames of `dt`, and the answers of the pings sent meanwhile.
    void RunFor(double seconds, double dt = 0.02);

    // The player's actions; a failure is a test failure naming the path.
    void Click(const std::string& path);
    void Type(const std::string& path, const std::string& text);
    // A key press: the opening movie ends at a player's input.
    void SkipMovie();
    // The account form, the server list (item 1-based; 0 keeps the default) and play.
    void LogIn(const std::string& account, const std::string& password, int serverItem = 0);
    void LogInToLobby(const std::string& account = "tester");
    // From the lobby, a quick battle on `map` asked for, up to the hero choice.
    void IntoHeroSelection(int map);
    // In the hero choice, `hero` picked, up to the battle's play state.
    void PickHero(std::uint32_t hero);
    // Both: from the lobby into the battle on `map` with `hero`.
    void IntoQuickBattle(int map, std::uint32_t hero);

    bool InState(Vantrel::GameState::GameStateType t) const;
    bool Shown(const std::string& path) const;
    std::string Text(const std::string& path) const;
    // What the executable prints of the session so far: "[state] ...", "[window] ...", "[message] ...".
    std::vector<std::string> Seen() const;
    int PingsAnswered() const { return pings_.Answered(); }
    int PingsSent() const { return pings_.Sent(); }
    // The most processor time one call of the client's frame has taken since the last reset.
    // The client runs on the test's thread, so that thread's time is the frame's own work;
    // the real time also holds what other programs on the machine took of the core meanwhile.
    std::chrono::nanoseconds WorstFrame() const { return worstFrame_; }
    // The longest real time one call of the frame has taken since the last reset.
    std::chrono::nanoseconds WorstFrameRealTime() const { return worstFrameReal_; }
    void ResetWorstFrame() { worstFrame_ = worstFrameReal_ = {}; }
    // Called after every frame, for tests that sample the client between frames.
    std::function<void()> afterFrame;
    // The gate's connection events and the requests it received, as the server logs them.
    int GateCount(const std::string& text) const;
    // The gate accepts the request with its generic reply, and the reply has reached the
    // client: a press may send the request again.
    void Answer(int request);

    testkit::LogCapture log;
    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> server;
    std::unique_ptr<vantrel_app::ClientApp> app;

private:
    void AwaitPings();
    testkit::PingWatch pings_;
    std::chrono::nanoseconds worstFrame_{};
    std::chrono::nanoseconds worstFrameReal_{};
};

// Paths of the windows the player meets.
inline const std::string kLogin = "UIGameLogin(Clone)/";
inline const std::string kRegister = "UIRegister(Clone)/";
inline const std::string kLobby = "UIGameLobby(Clone)/";
// The lobby's four tab toggles.
inline const std::string kTabs = kLobby + "StartMenuManager/StartMenuBtn/";
inline const std::string kBox = "ConnectionPanel(Clone)/";
inline const std::string kTip = "JumpDigit(Clone)";

// The text of a message row, or a mark naming the missing row.
inline std::string MsgText(int id) {
    const MsgConfigInfo* row = ConfigReader::GetMsgInfo(id);
    return row ? row->content : "<no row " + std::to_string(id) + ">";
}

}  // namespace e2e
