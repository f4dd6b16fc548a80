/*
 * Drives a client against a scripted game server, one frame at a time, from login to battle. A
 * test starts a server, boots the client on it, logs in and then enters a battle; each stage
 * relies on the state the one before it waited for. Time moves in two ways: WaitFor runs frames
 * with the clock standing still, while RunFor advances it step by step. A failed ASSERT leaves
 * just the helper it is in, so callers wrap these helpers in ASSERT_NO_FATAL_FAILURE to stop as
 * well.
 */
#include "ClientSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/AppShell.h"
#include "core/EventCenter.h"
#include "core/GameState/GameStateManager.h"
#include "core/PressGuard.h"
#include "engine/Input.h"
#include "engine/MoviePlayer.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "testkit/ClientBoot.h"
#include "testkit/LoopbackTcpServer.h"
#include "testkit/SessionReset.h"
#include "ui/WindowManager.h"

namespace e2e {

namespace {

// The processor time the calling thread has used, in user and kernel mode.
std::chrono::nanoseconds ThreadTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace

using engine::ui::UiDriver;
using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;
using Vantrel::Network::NetworkManager;

void ClientSession::SetUp() {
    EngineFixture::SetUp();
    engine::MoviePlayer::Reset();
    ConfigReader::ClearAllTablesForTesting();
    // The managers are singletons that outlive a fixture, so the session is left here too, not
    // just in TearDown.
    testkit::LeaveTheSession();
}

// The session is left while client and server still exist, and the client shuts down before its
// server stops. Both may be null when a test failed before starting them. The hooks sit on objects
// that outlive the fixture, so they are emptied lest a later test call into this one.
void ClientSession::TearDown() {
    testkit::LeaveTheSession();
    if (app) app->Shutdown();
    if (server) server->Stop();
    GameStateManager::Instance().onStateEntered = nullptr;
    Vantrel::View::WindowManager::onWindowChanged = nullptr;
    Vantrel::MsgInfoManager::Instance().onMsgShown = nullptr;
    EngineFixture::TearDown();
    ConfigReader::ClearAllTablesForTesting();
}

std::string ClientSession::ProjectResources() { return testkit::ProjectResources(); }

void ClientSession::StartServer(const std::string& script) {
    Vantrel::Tools::GameServerScript parsed;
    std::string error;
    ASSERT_TRUE(Vantrel::Tools::GameServerScript::Parse(script, parsed, error)) << error;
    // The server takes over the parsed script; a script that does not parse ends the helper before
    // any server is made.
    server = std::make_unique<Vantrel::Tools::ScriptedGameServer>(std::move(parsed));
    ASSERT_TRUE(server->Start(error)) << error;
}

void ClientSession::StartDemoServer() {
    std::string error;
    server = testkit::ServerOnScriptFile(ProjectResources() + "/demo/login.script", error);
    ASSERT_TRUE(server) << error;
}

void ClientSession::Boot() {
    // ClientFor dereferences the server, so a null one has to stop the boot here.
    ASSERT_TRUE(server) << "start the server first";
    app = testkit::ClientFor(*server, data_.str());
    ASSERT_TRUE(app->Boot());
    ASSERT_TRUE(WaitFor([&] { return Shown(kLogin + "Server_Choose/Button"); })) << "no login window";
}

// The clock moves only once no ping is outstanding. That wait itself runs Frame(0), which skips
// this branch, so the two do not recurse without end.
void ClientSession::Frame(double dt) {
    if (dt > 0) {
        ASSERT_NO_FATAL_FAILURE(AwaitPings());
    }
    clock_->Advance(dt);
    const auto start = std::chrono::steady_clock::now();
    const auto cpuStart = ThreadTime();
    app->Frame();
    // Processor time leaves out the moments when the thread was not running; the steady clock
    // below counts them. afterFrame runs after both readings and adds to neither.
    worstFrame_ = std::max(worstFrame_, ThreadTime() - cpuStart);
    worstFrameReal_ = std::max<std::chrono::nanoseconds>(worstFrameReal_, std::chrono::steady_clock::now() - start);
    if (afterFrame) afterFrame();
}

bool ClientSession::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds within) {
    return testkit::PollUntil(
        [&] {
            // The condition is looked at after a frame, so at least one frame runs even if it
            // already held.
            Frame(0);
            return done();
        },
        within);
}

void ClientSession::AwaitPings() {
    if (!pings_.Outstanding()) return;
    ASSERT_TRUE(WaitFor([&] { return !pings_.Outstanding(); })) << "ping " << pings_.Sent() << " was not answered";
}

void ClientSession::RunFor(double seconds, double dt) {
    // The small allowance absorbs rounding: from 0, ten steps of 0.1 add up to just under 1, and
    // without it RunFor(1, 0.1) would run an eleventh frame. A dt of 0 would not reach the end.
    const double end = clock_->Now() + seconds - 1e-9;
    while (clock_->Now() < end) ASSERT_NO_FATAL_FAILURE(Frame(dt));
    // The last frame may have sent a ping; its answer is awaited so that the caller starts with
    // none open.
    ASSERT_NO_FATAL_FAILURE(AwaitPings());
}

void ClientSession::Click(const std::string& path) {
    auto r = UiDriver::Click(path);
    ASSERT_TRUE(r.ok) << r.error;
    // One frame lets the client react to the click before the caller looks.
    Frame();
}

void ClientSession::Type(const std::string& path, const std::string& text) {
    auto r = UiDriver::Type(path, text);
    ASSERT_TRUE(r.ok) << r.error;
    Frame();
}

void ClientSession::SkipMovie() {
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    // The key has to be down during a frame to be noticed; its release is taken up by the frames
    // of the wait.
    Frame();
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    ASSERT_TRUE(WaitFor([] { return UiDriver::Find("morvelin(Clone)") == nullptr; })) << "the movie goes on";
}

void ClientSession::LogIn(const std::string& account, const std::string& password, int serverItem) {
    ASSERT_NO_FATAL_FAILURE(Type(kLogin + "Server_Choose/Loginer/AcountInput", account));
    ASSERT_NO_FATAL_FAILURE(Type(kLogin + "Server_Choose/Loginer/PassInput", password));
    ASSERT_NO_FATAL_FAILURE(Click(kLogin + "Server_Choose/Button"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kLogin + "LoginBG/LoginBtn"); })) << "no server list";
    // With 0 the server already selected is kept; 2 opens the list and clicks the entry ending in
    // Grid/Item2.
    if (serverItem > 0) {
        ASSERT_NO_FATAL_FAILURE(Click(kLogin + "LoginBG/CurrentSelection"));
        const std::string item = kLogin + "UIGameServer/Grid/Item" + std::to_string(serverItem);
        ASSERT_TRUE(WaitFor([&] { return Shown(item); }));
        ASSERT_NO_FATAL_FAILURE(Click(item));
    }
    ASSERT_NO_FATAL_FAILURE(Click(kLogin + "LoginBG/LoginBtn"));
}

// The diamond label must leave "0" before this returns, so the script has to give the account some
// diamonds.
void ClientSession::LogInToLobby(const std::string& account) {
    ASSERT_NO_FATAL_FAILURE(LogIn(account, "secret"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Lobby) && Shown(kLobby + "Status/Name"); }))
        << "no lobby";
    ASSERT_NO_FATAL_FAILURE(SkipMovie());
    // The money notices follow the account record.
    ASSERT_TRUE(WaitFor([&] { return Text(kLobby + "Status/Diamond/Label") != "0"; }));
}

void ClientSession::IntoHeroSelection(int map) {
    // Set before the request, so that it already holds when the frames below handle the reply.
    AppShell::Current()->IsQuickBattle = true;
    CGLCtrl_GameLogic::Instance().QuickBattle(map);
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Hero); })) << "no hero selection";
}

// Returns once the battle state is reached; a test that needs the hero or a tower waits for those
// itself.
void ClientSession::PickHero(std::uint32_t hero) {
    CGLCtrl_GameLogic::Instance().EmsgToss_AskSelectHero(hero);
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Play); })) << "no battle";
}

void ClientSession::IntoQuickBattle(int map, std::uint32_t hero) {
    ASSERT_NO_FATAL_FAILURE(IntoHeroSelection(map));
    ASSERT_NO_FATAL_FAILURE(PickHero(hero));
}

bool ClientSession::InState(GameStateType t) const {
    auto* s = GameStateManager::Instance().GetCurState();
    return s && s->GetStateType() == t;
}

bool ClientSession::Shown(const std::string& path) const { return UiDriver::IsShown(path); }

std::string ClientSession::Text(const std::string& path) const { return UiDriver::TextOf(path).value_or("<none>"); }

std::vector<std::string> ClientSession::Seen() const {
    std::vector<std::string> out;
    // Keeps the log's order and only lines that begin with one of the three tags.
    for (const auto& [level, line] : log.Lines())
        if (line.rfind("[state] ", 0) == 0 || line.rfind("[window] ", 0) == 0 || line.rfind("[message] ", 0) == 0)
            out.push_back(line);
    return out;
}

int ClientSession::GateCount(const std::string& text) const { return server->LogCount("[gate] " + text); }

// For request 7 the gate sends "AskRet { askid: 7 }"; the wait ends when the press guard is open
// for 7 again.
void ClientSession::Answer(int request) {
    std::string error;
    ASSERT_TRUE(server->Inject("gate", "send AskRet { askid: " + std::to_string(request) + " }", error)) << error;
    ASSERT_TRUE(WaitFor([&] { return Vantrel::PressGuard::IsOpen(request); }))
        << "the answer to request " << request << " did not arrive";
}

}  // namespace e2e
