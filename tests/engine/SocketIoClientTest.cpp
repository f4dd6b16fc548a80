// The socket.io client against the real socket.io server (tests/peers), on 127.0.0.1.
#include "engine/net/SocketIoClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Crypto.h"
#include "testkit/LogCapture.h"
#include "testkit/NodePeer.h"

namespace {

using engine::SocketIoClient;
using engine::SocketIoOptions;
using engine::SocketIoState;
using nlohmann::json;

// Names the client raises itself. MakeClient subscribes to each of them, and Emit must refuse
// them.
const char* const kNotifications[] = {"connect",      "disconnect",        "error",           "reconnect",
                                      "reconnecting", "reconnect_attempt", "reconnect_error", "reconnect_failed"};

// Drives a client by Poll on the test's own thread against a peer started by the test. The
// client's timers read `now`, which moves when a test adds to it, while waits for the network are
// bounded in real time. Handlers collect what arrives in notes, echoes and stats, and tests
// compare those.
class SocketIoClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so no test has to check for node
        // itself.
        if (testkit::NodePath().empty()) GTEST_SKIP() << "node is not installed; scripts/install-deps installs it";
    }

    // A port of 0 leaves the choice to the peer. The restart test passes the former port, so that
    // the client's unchanged URL reaches the new server.
    void StartPeer(std::vector<std::string> args = {}, int port = 0) {
        ASSERT_TRUE(peer.Start(std::move(args), port)) << peer.Error();
    }

    // A stepped clock.
    SocketIoOptions Options() {
        SocketIoOptions o;
        o.clock = [this] { return now; };
        return o;
    }

    // Handlers are attached before the client is returned, and so before a test polls it; the
    // first connect is therefore recorded.
    std::unique_ptr<SocketIoClient> MakeClient(SocketIoOptions o) {
        auto c = std::make_unique<SocketIoClient>(peer.Url(), std::move(o));
        for (const char* name : kNotifications) {
            // The error texts vary with the system; only the notification is recorded for them.
            const bool keepArgs = std::string(name) != "error" && std::string(name) != "reconnect_error";
            // Arguments are appended as JSON: a connect without any is noted as connect[], and a
            // lost session as disconnect["ping timeout"].
            c->On(name, [this, name, keepArgs](const json& args) {
                notes.push_back(std::string(name) + (keepArgs ? args.dump() : ""));
            });
        }
        c->On("echo", [this](const json& args) { echoes.push_back(args); });
        c->On("stats", [this](const json& args) { stats = args.at(0); });
        return c;
    }

    // Polls until `done` holds (bounded in real time).
    static bool PollUntil(SocketIoClient& c, const std::function<bool()>& done) {
        // The condition is checked before the first poll, so one that already holds polls nothing.
        // Running out of time gives false, which the callers have to check.
        const auto deadline = std::chrono::steady_clock::now() + testkit::kPeerWait;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            c.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The count is the total since notes was last cleared, not the number of new entries, and more
    // may have arrived. Tests therefore compare the contents afterwards.
    bool WaitNotes(SocketIoClient& c, std::size_t count) {
        return PollUntil(c, [&] { return notes.size() >= count; });
    }

    // One echo round trip: every frame the server wrote before it has been handled.
    bool RoundTrip(SocketIoClient& c) {
        // Earlier echoes may already be in the list, so the wait is for growth and not for a
        // non-empty list.
        const std::size_t before = echoes.size();
        c.Emit("echo", json::array({"sync"}));
        return PollUntil(c, [&] { return echoes.size() > before; });
    }

    json Stats(SocketIoClient& c) {
        // Cleared first, so an earlier answer cannot pass for the new one. If none comes in time
        // the result stays null.
        stats = nullptr;
        c.Emit("stats");
        PollUntil(c, [&] { return !stats.is_null(); });
        return stats;
    }

    // A test's client is a local of the test body, destroyed before these members, which its
    // handlers and its clock refer to.
    testkit::LogCapture log;
    testkit::SocketIoPeer peer;
    // In seconds: adding 1.0 completes a reconnectionDelayMs of 1000.
    double now = 100.0;
    std::vector<std::string> notes;
    std::vector<json> echoes;
    json stats;
};

TEST_F(SocketIoClientTest, ConnectsEmitsAndReceivesEvents) {
    StartPeer();
    auto c = MakeClient(Options());
    EXPECT_EQ(c->Url(), "ws://127.0.0.1:" + std::to_string(peer.Port()) + "/socket.io/?EIO=4&transport=websocket");
    // Still connecting, as nothing has been polled; the handshake advances in Poll.
    EXPECT_EQ(c->State(), SocketIoState::Connecting);
    // Emitted before the connection is made: sent once it is.
    EXPECT_TRUE(c->Emit("echo", json::array({"early"})));
    ASSERT_TRUE(WaitNotes(*c, 1));
    EXPECT_EQ(notes, std::vector<std::string>{"connect[]"});
    EXPECT_TRUE(c->Connected());
    EXPECT_FALSE(c->Id().empty());

    // Argument lists that must come back unchanged: none at all, mixed scalars with a null, nested
    // containers, and UTF-8 text with quotes and a backslash that need escaping.
    const json args[] = {
        json::array(),
        json::array({"text", 42, -1.5, true, nullptr}),
        json::array({json::object({{"nested", json::array({1, json::object({{"k", "v"}})})}})}),
        json::array({"\xe5\x90\x8d\xe5\xad\x97 \"quoted\" \\ /"}),
    };
    for (const auto& a : args) EXPECT_TRUE(c->Emit("echo", a));
    // Five is the early event plus these four, so args[i] is found at echoes[i + 1].
    ASSERT_TRUE(PollUntil(*c, [&] { return echoes.size() == 5; }));
    EXPECT_EQ(echoes[0], json::array({"early"}));
    for (std::size_t i = 0; i < std::size(args); ++i) EXPECT_EQ(echoes[i + 1], args[i]) << i;

    // The account link's packet: one argument, a list of three strings; the reply carries
    // one Base64 text of a JSON array.
    std::vector<json> replies;
    c->On("SA0", [&](const json& a) { replies.push_back(a); });
    const std::string payload = engine::Base64Encode(R"(["A0","alice","pw","0"])");
    // The inner array is the single argument and the outer one the argument list. Without the
    // outer one the server would see three arguments, and argCount below would not be 1.
    ASSERT_TRUE(c->Emit("P", json::array({json::array({engine::Base64Encode("1"), "dG9rZW4=", payload})})));
    ASSERT_TRUE(PollUntil(*c, [&] { return !replies.empty(); }));
    ASSERT_EQ(replies[0].size(), 1u);
    const auto decoded = engine::Base64Decode(replies[0][0].get<std::string>());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(json::parse(*decoded), json::array({"200", "alice", "1001"}));
    // Asks the server what it received, so the packet is checked at the far end as well as by its
    // reply.
    const json s = Stats(*c);
    ASSERT_EQ(s["packets"].size(), 1u);
    EXPECT_EQ(s["packets"][0]["argCount"], 1);
    EXPECT_EQ(s["packets"][0]["index"], "1");
    EXPECT_EQ(s["packets"][0]["items"], json::array({"A0", "alice", "pw", "0"}));
    EXPECT_EQ(notes, std::vector<std::string>{"connect[]"});
}

// The peer's account-server replies, as the account link will meet them.
TEST_F(SocketIoClientTest, PeerAnswersAccountPacketsAsScripted) {
    StartPeer({"--replies", R"({"B1":{"raw":"%%% not base64"}})"});
    auto c = MakeClient(Options());
    // One list for three events, so the order of arrival across them can be checked.
    std::vector<std::pair<std::string, json>> replies;
    for (const char* name : {"SA0", "SB0", "SB1"}) {
        c->On(name, [&replies, name](const json& a) { replies.emplace_back(name, a); });
    }
    bool scripted = false;
    c->On("scripted", [&](const json&) { scripted = true; });
    ASSERT_TRUE(WaitNotes(*c, 1));
    auto send = [&](const json& items) {
        c->Emit("P", json::array({json::array({engine::Base64Encode("0"), "dG9rZW4=", engine::Base64Encode(items.dump())})}));
    };
    // Throws on text that is not Base64, so the raw SB1 reply is compared as it is and not passed
    // through here.
    auto decoded = [](const json& arg) { return json::parse(engine::Base64Decode(arg.get<std::string>()).value()); };

    send({"A0", "bob", "wrong", "0"});
    send({"B0", "1001", "1"});
    send({"B1", "1001", "PC-1001-1"});
    ASSERT_TRUE(PollUntil(*c, [&] { return replies.size() == 3; }));
    EXPECT_EQ(replies[0].first, "SA0");
    EXPECT_EQ(decoded(replies[0].second[0]), json::array({"400"}));
    EXPECT_EQ(replies[1].first, "SB0");
    EXPECT_EQ(decoded(replies[1].second[0]), json::array({"200", "PC-1001-1", "1"}));
    EXPECT_EQ(replies[2].first, "SB1");
    EXPECT_EQ(replies[2].second[0], "%%% not base64");

    // Scripted during the session: numbers in the reply, and no reply at all.
    c->Emit("script", json::array({{{"A0", json::array({"202", "bob", 1001})}, {"B0", {{"silent", true}}}}}));
    // Waits for the peer's confirmation, so that the packets below are answered by the new script
    // and not by the old one.
    ASSERT_TRUE(PollUntil(*c, [&] { return scripted; }));
    replies.clear();
    // The packet that gets no answer goes first. Once the later packet has its reply and an echo
    // has gone round as well, an answer to this one would have shown, so a single reply proves the
    // silence.
    send({"B0", "1001", "0"});
    send({"A0", "bob", "pw", "0"});
    ASSERT_TRUE(PollUntil(*c, [&] { return !replies.empty(); }));
    EXPECT_TRUE(RoundTrip(*c));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].first, "SA0");
    EXPECT_EQ(decoded(replies[0].second[0]), json::array({"202", "bob", 1001}));
}

TEST_F(SocketIoClientTest, AnswersServerPingsAndStaysConnected) {
    // The server pings often and waits long for each pong, so a busy machine never makes a
    // pong late; the client's own window (interval + timeout, 60.05 s) runs on its stepped
    // clock.
    StartPeer({"--ping-interval", "50", "--ping-timeout", "60000"});
    auto c = MakeClient(Options());
    ASSERT_TRUE(WaitNotes(*c, 1));
    // After each new pong the stepped clock goes on by a third of the window, six times: the
    // client stays connected only if the pings open new windows. A pong counted in one round
    // may answer a ping of the round before (it was still on its way), hence the third.
    int pongs = 0;
    for (int round = 1; round <= 6; ++round) {
        const int before = pongs;
        ASSERT_TRUE(PollUntil(*c, [&] {
            const json s = Stats(*c);
            // Stats gives null when it runs out of time; the count then stays as it was and the
            // wait goes on.
            if (s.is_object()) pongs = s.value("pongs", 0);
            return pongs > before;
        })) << round;
        // Six steps of 20 s make 120 s, about twice the window, so the connection cannot last on
        // the first window alone.
        now += 20.0;
    }
    c->Poll();
    EXPECT_TRUE(c->Connected());
    EXPECT_EQ(notes, std::vector<std::string>{"connect[]"});
}

TEST_F(SocketIoClientTest, MissingPingIsALostConnectionThatReconnects) {
    StartPeer();  // the server pings every 25 s and allows 20 s for the pong
    auto o = Options();
    o.reconnectionDelayMs = 1000;
    auto c = MakeClient(o);
    ASSERT_TRUE(WaitNotes(*c, 1));

    // The window is 25 + 20 = 45 s. At 44.5 s the session must still stand, and one more second
    // brings it to 45.5 s and ends it.
    now += 44.5;
    c->Poll();
    EXPECT_TRUE(c->Connected());
    now += 1.0;  // past pingInterval + pingTimeout without a ping
    c->Poll();
    EXPECT_EQ(c->State(), SocketIoState::Reconnecting);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], "disconnect[\"ping timeout\"]");

    // Half of the 1000 ms delay; the other half below makes the attempt due.
    now += 0.5;
    c->Poll();
    EXPECT_EQ(notes.size(), 2u) << "no attempt before the delay";
    now += 0.5;
    ASSERT_TRUE(WaitNotes(*c, 6));
    EXPECT_EQ(notes, (std::vector<std::string>{"connect[]", "disconnect[\"ping timeout\"]", "reconnect_attempt[1]",
                                               "reconnecting[1]", "reconnect[1]", "connect[]"}));
    EXPECT_TRUE(RoundTrip(*c));
}

TEST_F(SocketIoClientTest, ReconnectsAfterAServerRestartAndSendsWhatWaited) {
    StartPeer();
    auto o = Options();
    o.reconnectionAttempts = 10;
    auto c = MakeClient(o);
    ASSERT_TRUE(WaitNotes(*c, 1));
    // Noted before the peer is killed, as the restarted one has to listen on the same port.
    const int port = peer.Port();

    peer.Kill();
    ASSERT_TRUE(WaitNotes(*c, 2));
    EXPECT_EQ(notes[1], "disconnect[\"transport close\"]");
    // Emitted while the server is away: kept for the next session.
    EXPECT_TRUE(c->Emit("echo", json::array({"while away"})));

    now += 1.0;  // attempt 1 finds nobody listening
    // A failed attempt adds four notes, reconnect_attempt, reconnecting, error and
    // reconnect_error, to the two already there.
    ASSERT_TRUE(WaitNotes(*c, 6));
    EXPECT_EQ(c->State(), SocketIoState::Reconnecting);

    StartPeer({}, port);
    now += 1.0;  // attempt 2 reaches the restarted server
    ASSERT_TRUE(WaitNotes(*c, 10));
    EXPECT_EQ(notes, (std::vector<std::string>{"connect[]", "disconnect[\"transport close\"]", "reconnect_attempt[1]",
                                               "reconnecting[1]", "error", "reconnect_error", "reconnect_attempt[2]",
                                               "reconnecting[2]", "reconnect[2]", "connect[]"}));
    EXPECT_TRUE(c->Connected());
    ASSERT_TRUE(PollUntil(*c, [&] { return !echoes.empty(); }));
    // The waiting event outlived the failed first attempt as well and went out once the second had
    // connected.
    EXPECT_EQ(echoes[0], json::array({"while away"}));
}

TEST_F(SocketIoClientTest, GivesUpAfterTheConfiguredAttempts) {
    StartPeer();
    auto o = Options();
    o.reconnectionAttempts = 3;
    auto c = MakeClient(o);
    ASSERT_TRUE(WaitNotes(*c, 1));
    peer.Stop();
    ASSERT_TRUE(WaitNotes(*c, 2));
    // Queued while reconnection is still being tried; giving up drops it, and the log line below
    // counts it.
    c->Emit("echo", json::array({"never sent"}));

    std::vector<std::string> expected = {"connect[]", "disconnect[\"transport close\"]"};
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const std::string n = "[" + std::to_string(attempt) + "]";
        // Four notes per attempt, and reconnect_failed after the third. With the two from before
        // that makes 15, and the totals reached on the way are what each wait asks for.
        expected.insert(expected.end(), {"reconnect_attempt" + n, "reconnecting" + n, "error", "reconnect_error"});
        if (attempt == 3) expected.push_back("reconnect_failed[]");
        now += 1.0;
        ASSERT_TRUE(WaitNotes(*c, expected.size())) << "attempt " << attempt;
    }
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(c->State(), SocketIoState::Disconnected);
    EXPECT_TRUE(log.Contains("1 waiting events dropped"));

    // Nothing more happens, however long we wait; a new server is not looked for.
    StartPeer();
    // A hundred seconds on the stepped clock, far beyond the delay between attempts.
    for (int i = 0; i < 20; ++i) {
        now += 5.0;
        c->Poll();
    }
    EXPECT_EQ(notes.size(), expected.size());
    // After giving up an event is refused, whereas during reconnection it was kept.
    EXPECT_FALSE(c->Emit("echo", json::array({"late"})));
}

TEST_F(SocketIoClientTest, FailedFirstConnectionIsRetriedOnlyWhenReconnectionIsOn) {
    // Started and stopped to obtain a well-formed URL whose port has no listener.
    StartPeer();
    const std::string url = peer.Url();
    peer.Stop();  // nothing listens on its port any more
    const struct {
        bool reconnection;
        std::vector<std::string> expected;
    } cases[] = {
        {false, {"error"}},
        {true, {"error", "reconnect_attempt", "reconnecting", "error", "reconnect_error", "reconnect_failed"}},
    };
    for (const auto& k : cases) {
        notes.clear();
        auto o = Options();
        o.reconnection = k.reconnection;
        o.reconnectionAttempts = 1;
        SocketIoClient c(url, o);
        // Records names alone, without arguments, so attempt numbers play no part in the
        // comparison.
        for (const char* name : kNotifications) c.On(name, [this, name](const json&) { notes.push_back(name); });
        ASSERT_TRUE(WaitNotes(c, 1));
        now += 1.0;
        // With reconnection off the one expected note is already there and this returns at once;
        // the ten seconds below would reveal a retry.
        ASSERT_TRUE(WaitNotes(c, k.expected.size()));
        for (int i = 0; i < 10; ++i) {
            now += 1.0;
            c.Poll();
        }
        EXPECT_EQ(notes, k.expected) << "reconnection " << k.reconnection;
        EXPECT_EQ(c.State(), SocketIoState::Disconnected);
    }
}

TEST_F(SocketIoClientTest, EndedSessionsAreNotResumed) {
    StartPeer();
    // Both endings are deliberate, so no new attempt may follow even though reconnection is on by
    // default. The reason tells which side ended the session.
    const struct {
        const char* how;
        const char* reason;
    } cases[] = {{"client", "io client disconnect"}, {"server", "io server disconnect"}};
    for (const auto& k : cases) {
        notes.clear();
        auto c = MakeClient(Options());
        ASSERT_TRUE(WaitNotes(*c, 1)) << k.how;
        if (std::string(k.how) == "client") c->Disconnect();
        else c->Emit("kick");
        ASSERT_TRUE(WaitNotes(*c, 2)) << k.how;
        EXPECT_EQ(notes[1], std::string("disconnect[\"") + k.reason + "\"]");
        for (int i = 0; i < 20; ++i) {
            now += 5.0;
            c->Poll();
        }
        EXPECT_EQ(notes.size(), 2u) << k.how;
        EXPECT_EQ(c->State(), SocketIoState::Disconnected);
        // A deliberately ended session keeps nothing for later: Emit refuses until Connect is
        // called again.
        EXPECT_FALSE(c->Emit("echo", json::array({"x"})));

        // The application may open a new session.
        ASSERT_TRUE(c->Connect());
        ASSERT_TRUE(WaitNotes(*c, 3)) << k.how;
        EXPECT_EQ(notes[2], "connect[]");
        EXPECT_TRUE(RoundTrip(*c));
    }
}

TEST_F(SocketIoClientTest, IgnoresMalformedAndForgedFramesWithALogLine) {
    StartPeer();
    auto c = MakeClient(Options());
    int forged = 0;
    // Must not run. The frames below carry this event for another namespace, as a binary packet
    // and with an overlong id.
    c->On("evil", [&](const json&) { ++forged; });
    ASSERT_TRUE(WaitNotes(*c, 1));
    // Texts that the peer sends as they stand. The leading 4 marks a message and the digit after
    // it the packet type, 2 for an event, so 42["name"] is an event in the default namespace, and
    // digits between the 42 and the bracket are an acknowledgement id.
    const std::string frames[] = {
        "",
        "x",
        "7",
        "4",
        "4x",
        "42",
        "42{",
        "42{}",
        "42[]",
        "42[1,2]",
        "41null",                                   // a disconnect with a payload is no disconnect
        "40null",
        "40{\"sid\":\"again\"}",                     // a second namespace connect
        "0{\"sid\":\"x\",\"pingInterval\":1,\"pingTimeout\":1}",  // a second handshake
        "42[\"connect\"]",                           // notification names cannot come from the server
        "42[\"reconnect_failed\"]",
        "42[\"disconnect\",\"forged\"]",
        "4/admin,2[\"evil\"]",                       // another namespace
        "451-[\"evil\",{\"_placeholder\":true,\"num\":0}]",  // binary packets are not supported
        "421234567890123456[\"evil\"]",         // acknowledgement id too long
    };
    for (const std::string& frame : frames) {
        // Cleared for each frame, so the line found below was caused by this frame and not by an
        // earlier one.
        log.Clear();
        ASSERT_TRUE(c->Emit("raw", json::array({frame})));
        // The echo comes back after the frame has been handled. It therefore makes the log check
        // meaningful and shows that the session survived.
        ASSERT_TRUE(RoundTrip(*c)) << "'" << frame << "'";
        EXPECT_TRUE(log.Contains("socket.io: ")) << "no log line for '" << frame << "'";
    }
    log.Clear();
    c->Emit("rawBinary", json::array({16}));
    ASSERT_TRUE(RoundTrip(*c));
    EXPECT_TRUE(log.Contains("socket.io: binary message of 16 bytes ignored"));

    EXPECT_EQ(forged, 0);
    EXPECT_TRUE(c->Connected());
    // Had a forged connect, disconnect or reconnect_failed reached the handlers, it would be
    // listed here.
    EXPECT_EQ(notes, std::vector<std::string>{"connect[]"});
    // A valid event with an acknowledgement id still arrives.
    c->Emit("raw", json::array({"425[\"echo\",\"with ack id\"]"}));
    // The list already holds an echo from each round trip, so the wait looks at the newest entry
    // and not at the size.
    ASSERT_TRUE(PollUntil(*c, [&] { return !echoes.empty() && echoes.back() == json::array({"with ack id"}); }));
}

TEST_F(SocketIoClientTest, OversizedMessageDropsTheSessionAndReconnects) {
    StartPeer();
    auto o = Options();
    // Limits what the client accepts. The 2000 characters go out unhindered, and it is the echoed
    // copy that exceeds the limit.
    o.maxMessageBytes = 1024;
    auto c = MakeClient(o);
    ASSERT_TRUE(WaitNotes(*c, 1));
    c->Emit("echo", json::array({std::string(2000, 'a')}));
    ASSERT_TRUE(WaitNotes(*c, 2));
    EXPECT_EQ(notes[1], "disconnect[\"transport close\"]");
    // The oversized message is not delivered, neither whole nor cut short.
    EXPECT_TRUE(echoes.empty());
    now += 1.0;
    ASSERT_TRUE(WaitNotes(*c, 6));
    // The notes run connect, disconnect, reconnect_attempt, reconnecting, reconnect, connect,
    // which puts the successful attempt at index 4.
    EXPECT_EQ(notes[4], "reconnect[1]");
    EXPECT_TRUE(RoundTrip(*c));
}

TEST_F(SocketIoClientTest, HandlersMayDestroyTheClient) {
    StartPeer();
    auto c = MakeClient(Options());
    // Runs after the fixture's own echo handler, which has recorded the event by then. The client
    // is destroyed inside its own Poll, so Poll must not touch its members once a handler has
    // returned without first making sure the client still exists.
    c->On("echo", [&](const json&) { c.reset(); });
    ASSERT_TRUE(WaitNotes(*c, 1));
    c->Emit("echo", json::array({"a"}));
    c->Emit("echo", json::array({"b"}));
    const auto deadline = std::chrono::steady_clock::now() + testkit::kPeerWait;
    // PollUntil would keep polling through a reference to the destroyed client, so this loop
    // checks the pointer before each poll.
    while (c && std::chrono::steady_clock::now() < deadline) {
        c->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(c, nullptr);
    // The second event may already have been received, but it must not be delivered after the
    // client is gone.
    EXPECT_EQ(echoes.size(), 1u);
}

TEST_F(SocketIoClientTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    StartPeer();
    auto c = MakeClient(Options());
    int after = 0;
    // Registered between the fixture's recorder and the counting handler, so the count of two
    // shows that the exception stopped neither the rest of the handlers nor the next event.
    c->On("echo", [](const json&) { throw std::runtime_error("not a number"); });
    c->On("echo", [&](const json&) { ++after; });
    ASSERT_TRUE(WaitNotes(*c, 1));
    c->Emit("echo", json::array({1}));
    c->Emit("echo", json::array({2}));
    ASSERT_TRUE(PollUntil(*c, [&] { return after == 2; }));
    EXPECT_EQ(echoes.size(), 2u);
    // One log line per failed call, so two echoes give two.
    EXPECT_EQ(log.Count("socket.io: handler of \"echo\" failed: not a number"), 2);
    EXPECT_TRUE(c->Connected());
}

TEST_F(SocketIoClientTest, RefusesReservedNamesWhenEmitting) {
    StartPeer();
    auto c = MakeClient(Options());
    // Connected first, so a false from Emit below comes from the name and not from a missing
    // session.
    ASSERT_TRUE(WaitNotes(*c, 1));
    for (const char* name : kNotifications) EXPECT_FALSE(c->Emit(name)) << name;
    EXPECT_TRUE(log.Contains("is a reserved event name"));
}

}  // namespace
