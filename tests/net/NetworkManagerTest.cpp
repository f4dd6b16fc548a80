/*
 * Runs NetworkManager against a loopback server and checks connecting, first messages, dispatch,
 * timeouts, reconnection and what is logged. Nothing happens in the background: a test calls
 * Update repeatedly, and the manager reads its time from a variable that the test sets, so time
 * limits pass without waiting. A recording controller notes first messages and handled frames,
 * while two event listeners count lost or failed connections and opened ones. Most tests connect
 * through the fixture's helper, cause one event, step until its effect shows and then compare
 * these records with the captured log.
 */
#include "net/NetworkManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GCToCS.pb.h"
#include "GSToGC.pb.h"
#include "core/EventCenter.h"
#include "engine/net/TcpClientSocket.h"
#include "net/NetCodec.h"
#include "testkit/LogCapture.h"
#include "testkit/LoopbackTcpServer.h"

using Vantrel::Network::NetCodec;
using Vantrel::Network::NetFrameBuffer;
using Vantrel::Network::NetworkManager;
using testkit::LoopbackTcpServer;
using testkit::PollUntil;
using ServerType = NetworkManager::ServerType;

namespace {

std::vector<std::uint8_t> HpFrame(std::int32_t hp) {
    GSToGC::HPChange m;
    m.set_guid(9);
    m.set_hp(hp);
    std::vector<std::uint8_t> frame;
    NetCodec::EncodeFrame(GSToGC::eMsgToGCFromGS_NotifyHPChange, m, frame);
    return frame;
}

std::vector<std::uint8_t> JoinFrames(const std::vector<std::vector<std::uint8_t>>& parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A fresh manager on a stepped clock, with a recording protocol controller and listeners
// of the two connection events.
class NetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        net = std::make_unique<NetworkManager>();
        // The lambda reads the member at each call, so assigning to now moves the manager's clock
        // immediately.
        net->SetTimeSource([this] { return now; });
        NetworkManager::Controller c;
        c.HandleNetMsg = [this](std::span<const std::uint8_t> body, std::int32_t id) {
            GSToGC::HPChange m;
            ASSERT_TRUE(NetCodec::Decode(body, m));
            // Recorded before onHandle runs, so a message whose hook closes the connection or
            // throws still counts as handled.
            handled.push_back({id, m.hp()});
            if (onHandle) onHandle(m.hp());
        };
        // The login and balance callbacks only leave a note and send nothing; the gate login below
        // also sends a real message, so its bytes can be checked on the server side.
        c.EmsgToLs_AskLogin = [this] { firstMessages.push_back("login server"); };
        c.BsOneClinetLogin = [this] { firstMessages.push_back("balance server"); };
        c.GameLogin = [this] {
            firstMessages.push_back("gate login");
            GCToCS::Login m;
            m.set_name("n");
            net->SendMsg(m, GCToCS::eMsgToGSToCSFromGC_AskLogin);
        };
        c.EmsgTocsAskReconnect = [this] { firstMessages.push_back("gate reconnect"); };
        net->SetController(std::move(c));
        EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, onFail);
        EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerSuccess, onSuccess);
    }
    void TearDown() override {
        // The listeners capture this and EventCenter is reached through static calls, so they must
        // be taken out before the fixture is destroyed.
        EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail, onFail);
        EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerSuccess, onSuccess);
    }

    // Steps until the manager holds an open connection and the server has accepted it.
    void ConnectTo(LoopbackTcpServer& server, ServerType type) {
        // Closing first lets one test connect several times; with nothing open it does nothing and
        // raises no fail event. The fatal assertions below only leave this helper, so callers wrap
        // it in ASSERT_NO_FATAL_FAILURE to stop as well.
        net->Close();
        net->Init("127.0.0.1", server.Port(), type);
        net->Update(0);
        ASSERT_TRUE(net->IsConnecting());
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(PollUntil([&] {
            net->Update(0);
            return net->IsConnected();
        }));
    }
    // Steps until `done` holds.
    bool StepUntil(const std::function<bool()>& done) {
        // Steps before it checks, so at least one Update runs even if the condition already holds.
        return PollUntil([&] {
            net->Update(0);
            return done();
        });
    }

    testkit::LogCapture log;
    // The manager's clock in seconds. It stands still unless a test changes it.
    float now = 0;
    std::unique_ptr<NetworkManager> net;
    std::vector<std::pair<std::int32_t, std::int32_t>> handled;
    // Optional hook that gets the hp of the message just recorded; a test uses it to close the
    // connection or throw in the middle of dispatch.
    std::function<void(std::int32_t)> onHandle;
    std::vector<std::string> firstMessages;
    int fails = 0;
    int successes = 0;
    Callback<> onFail{this, [this] { ++fails; }};
    Callback<> onSuccess{this, [this] { ++successes; }};
};

}  // namespace

TEST_F(NetworkManagerTest, InitLogsAndConnectsOnTheNextStep) {
    LoopbackTcpServer server;
    net->Init("127.0.0.1", server.Port(), ServerType::GateServer);
    EXPECT_TRUE(log.Contains("set network ip:127.0.0.1 port:" + std::to_string(server.Port()) + " type:GateServer"));
    // Init only stores the target; the attempt starts with the next Update.
    EXPECT_FALSE(net->IsConnecting());
    ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::GateServer));
    EXPECT_TRUE(log.Contains("IClientSession Connect"));
    EXPECT_EQ(firstMessages, std::vector<std::string>{"gate login"});
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(fails, 0);

    // The gate login went out as one frame: header, then the body.
    GCToCS::Login expected;
    expected.set_name("n");
    std::vector<std::uint8_t> frame;
    NetCodec::EncodeFrame(GCToCS::eMsgToGSToCSFromGC_AskLogin, expected, frame);
    // Reads exactly as many bytes as the expected frame has, so a different header or body shows
    // up as a mismatch.
    EXPECT_EQ(server.Receive(frame.size()), frame);
}

TEST_F(NetworkManagerTest, FirstMessageFollowsTheServerType) {
    struct Case {
        ServerType type;
        const char* first;
        // Expected count of success events. It is 0 for both roles here, since the event is
        // expected only for a gate connection.
        int successes;
    };
    for (const Case& c : {Case{ServerType::LoginServer, "login server", 0}, Case{ServerType::BalanceServer, "balance server", 0}}) {
        SCOPED_TRACE(c.first);
        LoopbackTcpServer server;
        // The same manager serves both cases, so the records of the first have to be cleared.
        firstMessages.clear();
        successes = 0;
        ASSERT_NO_FATAL_FAILURE(ConnectTo(server, c.type));
        EXPECT_EQ(firstMessages, std::vector<std::string>{c.first});
        EXPECT_EQ(successes, c.successes);
    }
}

// A gate login whose write fails closes the connection at once; the lobby side must not then
// hear that a connection opened.
TEST_F(NetworkManagerTest, AGateConnectionLostByItsFirstMessageIsNotReportedOpened) {
    LoopbackTcpServer server;
    NetworkManager::Controller c;
    c.GameLogin = [this] {
        firstMessages.push_back("gate login");
        net->Close();  // what a failed write does
    };
    net->SetController(std::move(c));
    net->Init("127.0.0.1", server.Port(), ServerType::GateServer);
    net->Update(0);
    ASSERT_TRUE(server.Accept());
    // Stops on the very step that ran the first message. Another step could already start a
    // reconnect and change the counts below.
    ASSERT_TRUE(StepUntil([&] { return !firstMessages.empty(); }));
    net->canReconnect = false;
    EXPECT_FALSE(net->IsConnected());
    EXPECT_EQ(fails, 1);
    // The success event has to come after the first message and only if the connection survived
    // it.
    EXPECT_EQ(successes, 0);
}

TEST_F(NetworkManagerTest, FramesAreHandedOverOnTheStepAfterTheyArrive) {
    LoopbackTcpServer server;
    ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::GateServer));
    ASSERT_TRUE(server.Send(JoinFrames({HpFrame(1), HpFrame(2), HpFrame(3)})));
    // The step that reads them queues them; the handler sees them at the start of the next.
    ASSERT_TRUE(StepUntil([&] { return net->QueuedCount() == 3; }));
    // A step dispatches the queue before it reads the socket, so frames read in this step wait for
    // the next one.
    EXPECT_TRUE(handled.empty());
    net->Update(0);
    EXPECT_EQ(net->QueuedCount(), 0u);
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{26, 1}, {26, 2}, {26, 3}};
    EXPECT_EQ(handled, expected);
}

TEST_F(NetworkManagerTest, AHandlerThatClosesDropsTheRestAndTheNextStepReconnects) {
    LoopbackTcpServer server;
    ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::GateServer));
    onHandle = [this](std::int32_t hp) {
        if (hp == 2) net->Close();
    };
    ASSERT_TRUE(server.Send(JoinFrames({HpFrame(1), HpFrame(2), HpFrame(3)})));
    // The step that handles hp 2 closes the connection, and hp 3, still queued behind it, must be
    // dropped.
    ASSERT_TRUE(StepUntil([&] { return !net->IsConnected(); }));
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(handled[1].second, 2);
    EXPECT_EQ(fails, 1);

    // Reconnection is allowed: the next step opens a new connection, which on the gate
    // sends the reconnect request.
    net->Update(0);
    ASSERT_TRUE(net->IsConnecting());
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(StepUntil([&] { return net->IsConnected(); }));
    // The first gate connection logs in; one opened after a loss asks to reconnect instead.
    EXPECT_EQ(firstMessages, (std::vector<std::string>{"gate login", "gate reconnect"}));
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(handled.size(), 2u);  // the dropped message never comes back

    // With reconnection forbidden, a close stays closed.
    net->canReconnect = false;
    net->Close();
    for (int i = 0; i < 5; ++i) net->Update(0);
    EXPECT_FALSE(net->IsConnecting());
    EXPECT_FALSE(net->IsConnected());
}

// The silence limit needs both more than 200 polls without data and more than 2 seconds. The test
// satisfies one condition at a time and then both.
TEST_F(NetworkManagerTest, ASilentServerTimesOutAfterBothLimits) {
    LoopbackTcpServer server;
    ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::GateServer));
    // More than 200 polls but not yet 2 seconds: still open.
    for (int i = 0; i < 300; ++i) net->Update(0);
    EXPECT_TRUE(net->IsConnected());
    // Past 2 seconds but with a fresh read (data arrived) the count starts again.
    ASSERT_TRUE(server.Send(HpFrame(7)));
    // Once the frame is handled its read has restarted both the poll count and the time, with the
    // clock still at 0.
    ASSERT_TRUE(StepUntil([&] { return !handled.empty(); }));
    now = 5;
    // 5 seconds have passed but only about 150 polls since the last read, so the connection must
    // stay open.
    for (int i = 0; i < 150; ++i) net->Update(0);
    EXPECT_TRUE(net->IsConnected());
    net->canReconnect = false;
    // 150 + 60 = 210 polls exceed 200 with the time limit already passed, so it closes.
    // Reconnection was forbidden just before, or a later step of this loop would start a new
    // attempt.
    for (int i = 0; i < 60; ++i) net->Update(0);
    EXPECT_FALSE(net->IsConnected());
    EXPECT_FALSE(net->IsConnecting());
    EXPECT_TRUE(log.Contains("recv data over 200, so close network."));
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(server.WaitClientClosed());
}

TEST_F(NetworkManagerTest, APendingConnectTimesOutAfterBothLimits) {
    // A backlog of one, already taken: the next connect gets no answer and stays pending.
    LoopbackTcpServer server(0);
    engine::TcpClientSocket blocker;
    // This connection is not accepted, so it keeps occupying the backlog.
    ASSERT_TRUE(blocker.BeginConnect("127.0.0.1", server.Port()));
    ASSERT_TRUE(PollUntil([&] { return blocker.PollConnect() != engine::TcpClientSocket::ConnectState::Pending; }));

    net->Init("127.0.0.1", server.Port(), ServerType::GateServer);
    net->Update(0);
    // 250 polls pass the count limit while the clock stays at 0, so the attempt must still be
    // pending.
    for (int i = 0; i < 250; ++i) net->Update(0);
    if (!net->IsConnecting()) GTEST_SKIP() << "this kernel answered the connect despite the full backlog";
    now = 3;
    // With the clock at 3 both limits are exceeded, and a single step is enough to give up.
    net->Update(0);
    EXPECT_FALSE(net->IsConnecting());
    EXPECT_TRUE(log.Contains("can't connect, so close network."));
    EXPECT_TRUE(log.Contains("OnConnectError begin"));
    EXPECT_TRUE(log.Contains("OnConnectError end"));
    EXPECT_EQ(fails, 1);
    net->canReconnect = false;
}

TEST_F(NetworkManagerTest, ARefusedServerIsRetriedOnEveryStep) {
    net->Init("127.0.0.1", LoopbackTcpServer::UnusedPort(), ServerType::GateServer);
    int attempts = 0;
    // The bound of 200 steps ends the loop even if the failures never come.
    for (int i = 0; i < 200 && fails < 3; ++i) {
        // Not connecting before a step means that this step starts a new attempt.
        if (!net->IsConnecting()) ++attempts;
        net->Update(0);
    }
    EXPECT_EQ(fails, 3);
    EXPECT_GE(attempts, 3);
    EXPECT_EQ(log.Count("OnConnectError end"), 3);
    EXPECT_EQ(successes, 0);
    net->canReconnect = false;
}

TEST_F(NetworkManagerTest, AServerNameIsNeverLookedUpAndFailsTheAttempt) {
    net->Init("localhost", LoopbackTcpServer::UnusedPort(), ServerType::GateServer);
    // No polling is needed: the address is rejected while the attempt is being started, so the
    // failure is reported within this one step.
    net->Update(0);
    EXPECT_TRUE(log.Contains("not a numeric IP address: localhost"));
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(net->IsConnecting());
    EXPECT_FALSE(net->IsConnected());
    net->canReconnect = false;
}

TEST_F(NetworkManagerTest, AFailingFirstStepAfterConnectingClosesOnlyThatConnection) {
    LoopbackTcpServer server;
    // Throws from inside the success event, which is raised during Update. The exception must end
    // up in the log and not leave the step.
    Callback<> throwing{this, [] { throw std::runtime_error("listener broke"); }};
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerSuccess, throwing);
    net->Init("127.0.0.1", server.Port(), ServerType::GateServer);
    net->Update(0);
    ASSERT_TRUE(server.Accept());
    // Not a fatal check, so the listener, a local object, is still removed on the next line if
    // this fails.
    EXPECT_TRUE(StepUntil([&] { return log.Contains("listener broke"); }));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerSuccess, throwing);
    EXPECT_FALSE(net->IsConnected());
    EXPECT_GE(fails, 1);  // closing reports the lost connection
    net->canReconnect = false;
}

TEST_F(NetworkManagerTest, ThePeerClosingEndsTheConnection) {
    LoopbackTcpServer server;
    ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::BalanceServer));
    // Without this, the step after the loss would begin a new attempt.
    net->canReconnect = false;
    server.CloseClient();
    ASSERT_TRUE(StepUntil([&] { return !net->IsConnected(); }));
    EXPECT_TRUE(log.Contains("can't recv data now, so close network 2."));
    EXPECT_EQ(fails, 1);
}

TEST_F(NetworkManagerTest, AnUncuttableLengthClosesAfterHandingOverTheFramesBeforeIt) {
    LoopbackTcpServer server;
    ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::GateServer));
    net->canReconnect = false;
    std::vector<std::uint8_t> bad(8);
    // The limit plus one is 2097153, the number expected in the log line below.
    NetFrameBuffer::WriteInt32(bad.data(), NetFrameBuffer::kMaxFrameSize + 1);
    NetFrameBuffer::WriteInt32(bad.data() + 4, 26);
    ASSERT_TRUE(server.Send(JoinFrames({HpFrame(1), bad, HpFrame(2)})));
    ASSERT_TRUE(StepUntil([&] { return !net->IsConnected(); }));
    EXPECT_TRUE(log.Contains("can't pause messagetype=26len=2097153"));
    // The frame ahead of the bad header must have been handled by the end of the step in which the
    // connection is seen closed; this differs from a handler that closes, which drops what is
    // queued.
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].second, 1);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(server.WaitClientClosed());
}

TEST_F(NetworkManagerTest, AFailingHandlerIsLoggedAndTheRestAreHandled) {
    LoopbackTcpServer server;
    ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::GateServer));
    onHandle = [](std::int32_t hp) {
        if (hp == 1) throw std::runtime_error("broken handler");
    };
    ASSERT_TRUE(server.Send(JoinFrames({HpFrame(1), HpFrame(2)})));
    // The count reaches 2 because hp 1 was recorded before its hook threw; the second frame proves
    // that dispatch went on.
    ASSERT_TRUE(StepUntil([&] { return handled.size() == 2; }));
    // The message's class and the handler's reason, in one line.
    EXPECT_EQ(log.Count("Handle Error msgid: 26 GSToGC.HPChange: broken handler"), 1);
    EXPECT_TRUE(net->IsConnected());
}

// What an operator reads of a failing connection: one line naming the server's role, its
// address and the reason. A refused server is still retried on every other step, but a run
// of the same failure is written at most once a second.
TEST_F(NetworkManagerTest, AFailedConnectIsOneLineNamingTheServerAtMostOnceASecond) {
    const int port = LoopbackTcpServer::UnusedPort();
    net->Init("127.0.0.1", port, ServerType::LoginServer);
    // The start shared by the error lines; what follows it differs between the first line and
    // later ones.
    const std::string named = "cannot connect to the login server at 127.0.0.1:" + std::to_string(port) +
                              ": connection refused";
    // Three seconds of steps at 100 a second.
    for (int i = 0; i < 300; ++i) {
        // The clock runs from 0.00 to 2.99, so a limit of one line a second gives about three
        // lines, and the check allows a fourth.
        now = static_cast<float>(i) / 100.0f;
        net->Update(0);
    }
    // Every other step would give about 150 failures in 300 steps; 100 leaves room for refusals
    // that arrive a step later.
    EXPECT_GE(fails, 100) << "still retried on every other step";
    int errors = 0;
    for (const auto& [level, text] : log.Lines()) {
        if (level != engine::LogLevel::Error) continue;
        ++errors;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(text.rfind(named, 0), 0u) << text;
        EXPECT_NE(text.find("; retrying"), std::string::npos) << text;
    }
    EXPECT_GE(errors, 3);
    EXPECT_LE(errors, 4);
    EXPECT_TRUE(log.Contains(named + " (")) << "later lines count the attempts";
    // Only the error lines are limited; this one must still be written for every failed attempt.
    EXPECT_EQ(log.Count("OnConnectError end"), fails) << "the step lines stay, below what is shown";
    net->canReconnect = false;
}

TEST_F(NetworkManagerTest, ALostConnectionIsOneLineWithItsReason) {
    const struct Case {
        const char* what;
        std::function<void(LoopbackTcpServer&)> breakIt;
        const char* reason;
    } cases[] = {
        {"the peer hangs up", [](LoopbackTcpServer& s) { s.CloseClient(); }, "the server closed the connection"},
        {"the peer falls silent", [this](LoopbackTcpServer&) { now += 3; }, "nothing received for 2 s"},
    };
    for (const Case& c : cases) {
        // A balance server: the client's first message is not sent here, so a hang-up is a
        // clean close, not a reset.
        LoopbackTcpServer server;
        ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::BalanceServer));
        // Removes the lines written while connecting, so the errors counted below belong to the
        // loss alone.
        log.Clear();
        c.breakIt(server);
        ASSERT_TRUE(StepUntil([&] { return !net->IsConnected(); })) << c.what;
        const std::string line = "lost the connection to the balance server at 127.0.0.1:" +
                                 std::to_string(server.Port()) + ": " + c.reason + "; reconnecting";
        int errors = 0;
        // Adds the comparison result, 1 for an error line and 0 for others.
        for (const auto& [level, text] : log.Lines()) errors += level == engine::LogLevel::Error;
        EXPECT_EQ(errors, 1) << c.what;
        EXPECT_TRUE(log.Contains(line)) << c.what;
        net->canReconnect = false;
    }
    // A planned close (a switch of server, a log-out) is no failure.
    LoopbackTcpServer server;
    ASSERT_NO_FATAL_FAILURE(ConnectTo(server, ServerType::GateServer));
    log.Clear();
    net->canReconnect = false;
    net->Close();
    // The log must be empty at every level, not just free of errors.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NetworkManagerTest, SendWithoutAConnectionIsDropped) {
    GCToCS::AskStartMatch m;
    // With no connection the message is discarded silently: no log line, no fail event, and
    // nothing kept to report later.
    net->SendMsg(m, GCToCS::eMsgToGSToCSFromGC_AskStartMatch);
    net->Close();  // nothing open: nothing happens
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(log.Lines().empty());
}
