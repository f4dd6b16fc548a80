// The account server going away during a session: the link retries 1000 ms apart, at most
// ten times, logs each step, and carries on when the server is back.
#include <string>

#include "AccountLinkFixture.h"

namespace nettest {
namespace {

class AccountLinkReconnectTest : public AccountLinkFixture {
protected:
    // One reconnection period of the stepped clock, then the socket's answer in real time.
    bool NextAttempt(int attempt) {
        Step(NetworkExManager::kReconnectionDelayMs / 1000.0);
        return Pump([&] { return log.Count("RECONNECT ATTEMPT") >= attempt; });
    }
};

TEST_F(AccountLinkReconnectTest, ServerRestartIsRejoinedWithinTheAllowedTries) {
    StartPeer();
    LoadSceneAndConnect();
    const int port = peer.Port();
    peer.Stop();
    ASSERT_TRUE(Pump([this] { return Link()->isSocketClose; }));
    EXPECT_FALSE(Link()->isSocketOpen);
    EXPECT_EQ(Link()->_SocketState, NetworkSocket::SocketState::CLOSE);

    // Attempt 1 finds nobody listening.
    ASSERT_TRUE(NextAttempt(1));
    ASSERT_TRUE(Pump([this] { return Link()->isSocketError; }));
    EXPECT_FALSE(Link()->isSocketClose);
    EXPECT_TRUE(log.Contains(std::string(Clog::kNetwork) + "RECONNECTING</color>"));

    // The server is back on its port: attempt 2 reaches it.
    StartPeer(port);
    ASSERT_TRUE(NextAttempt(2));
    ASSERT_TRUE(Pump([this] { return Link()->isSocketOpen; }));
    EXPECT_EQ(log.Count(std::string(Clog::kNetwork) + "RECONNECTED</color>"), 1);
    EXPECT_EQ(log.Count("RECONNECT ATTEMPT"), 2);
    EXPECT_FALSE(log.Contains("RECONNECT FAILED"));

    // The session goes on: a login after the restart.
    NetworkConfig::ACCOUNT_ID = 0;
    Link()->SendPacket({"A0", "alice", kPassword, "0"});
    ASSERT_TRUE(Pump([] { return NetworkConfig::ACCOUNT_ID == 1001; }));
}

TEST_F(AccountLinkReconnectTest, GivesUpAfterTenAttempts) {
    StartPeer();
    LoadSceneAndConnect();
    const int port = peer.Port();
    peer.Stop();
    ASSERT_TRUE(Pump([this] { return Link()->isSocketClose; }));
    for (int attempt = 1; attempt <= NetworkExManager::kReconnectionAttempts; ++attempt) {
        ASSERT_TRUE(NextAttempt(attempt)) << attempt;
        ASSERT_TRUE(Pump([&] { return log.Count("CONNECTION ERROR") >= attempt; })) << attempt;
    }
    ASSERT_TRUE(Pump([this] { return log.Contains("RECONNECT FAILED"); }));
    // No eleventh attempt, however long it waits.
    StepFor(30.0, 0.5);
    EXPECT_EQ(log.Count("RECONNECT ATTEMPT"), NetworkExManager::kReconnectionAttempts);
    // An operator reads one line for the loss and one a failed attempt, each naming the
    // server and what comes next.
    const std::string server = "the account server at 127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(log.Count("lost the connection to " + server + ": "), 1);
    EXPECT_EQ(log.Count("cannot connect to " + server + ": connection refused; "), NetworkExManager::kReconnectionAttempts);
    EXPECT_TRUE(log.Contains("connection refused; retrying in 1 s (attempt 10 of 10)"));
    EXPECT_TRUE(log.Contains("connection refused; no attempts left"));
    int shown = 0;
    for (const auto& [level, text] : log.Lines()) shown += level > engine::LogLevel::Debug;
    EXPECT_LE(shown, NetworkExManager::kReconnectionAttempts + 3) << "the tagged lines are debugging lines";
    // A packet now goes nowhere, and says so.
    Link()->SendPacket({"B0", "1", "0"});
    EXPECT_TRUE(log.Contains("account link: packet B0 not sent (the link is down)"));
}

}  // namespace
}  // namespace nettest
