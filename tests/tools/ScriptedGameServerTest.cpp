/*
 * Runs a ScriptedGameServer inside the test and talks to it over real loopback TCP connections.
 * Script text is parsed, moved into the server and started; the client then asks the server for
 * each listener's port, sends frames and reads the answers in order. What a client cannot see,
 * such as how many messages arrived or which lines were logged, is asked of the server itself.
 * Answers are made while the test's thread waits, so such checks either follow a frame already
 * read or poll until the state is reached.
 */
#include "tools/gameserver/ScriptedGameServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "GCToLS.pb.h"
#include "GCToSS.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"
#include "net/NetCodec.h"
#include "testkit/LoopbackTcpServer.h"

using Vantrel::Network::NetCodec;
using Vantrel::Tools::GameServerScript;
using Vantrel::Tools::ScriptedGameServer;
using testkit::PollUntil;

namespace {

// A blocking test client on 127.0.0.1 whose reads have a deadline.
class FrameClient {
public:
    // The port is taken in host order, as ScriptedGameServer::Port() gives it. A refused
    // connection only leaves connected() false, so a test should assert that before it reads
    // frames.
    explicit FrameClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    }
    ~FrameClient() { ::close(fd_); }
    bool connected() const { return connected_; }

    void Send(std::int32_t id, google::protobuf::Message& m) {
        std::vector<std::uint8_t> frame;
        NetCodec::EncodeFrame(id, m, frame);
        // MSG_NOSIGNAL turns a write to a closed connection into a failed send instead of a signal
        // that would kill the test program. The assertion leaves only Send(), not the test that
        // called it.
        ASSERT_EQ(::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
    }
    // The next frame (id, body), or id -1 when the connection ends or nothing comes in time.
    std::pair<std::int32_t, std::vector<std::uint8_t>> Next() {
        // A frame starts with two four-byte numbers, length and id. The length counts these 8
        // bytes too: a two-byte body travels as length 10, and the body is bytes 8 and 9.
        if (!Fill(8)) return {-1, {}};
        const std::int32_t len = Int(0), id = Int(4);
        if (!Fill(static_cast<std::size_t>(len))) return {-1, {}};
        std::vector<std::uint8_t> body(buf_.begin() + 8, buf_.begin() + len);
        // Only this frame is removed. One read may have brought in the start of the next frame,
        // which must stay for the next call.
        buf_.erase(buf_.begin(), buf_.begin() + len);
        return {id, body};
    }
    // Asks for one byte more than is buffered, so it is true when nothing further comes and false
    // as soon as another byte arrives.
    bool Closed() { return !Fill(buf_.size() + 1); }

private:
    std::int32_t Int(std::size_t at) const {
        // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. The top byte is made unsigned
        // before the shift so that it may reach the sign bit. The four bytes must already be
        // buffered, which Next() sees to.
        return static_cast<std::int32_t>(buf_[at] | buf_[at + 1] << 8 | buf_[at + 2] << 16 |
                                         static_cast<std::uint32_t>(buf_[at + 3]) << 24);
    }
    bool Fill(std::size_t n) {
        // One deadline for the whole call: a peer that sends a byte now and then does not extend
        // it, because the time left is worked out anew on each pass.
        const auto deadline = std::chrono::steady_clock::now() + testkit::kPeerWait;
        while (buf_.size() < n) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            std::uint8_t chunk[4096];
            const ssize_t r = ::recv(fd_, chunk, sizeof chunk, 0);
            // Zero means the peer has closed the connection, a negative value that the read
            // failed; either way the wanted bytes will not come.
            if (r <= 0) return false;
            buf_.insert(buf_.end(), chunk, chunk + r);
        }
        return true;
    }
    int fd_ = -1;
    bool connected_ = false;
    std::vector<std::uint8_t> buf_;
};

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value; a
// script that does not parse is reported and the server is built all the same.
ScriptedGameServer Started(const std::string& text) {
    GameServerScript script;
    std::string error;
    EXPECT_TRUE(GameServerScript::Parse(text, script, error)) << error;
    return ScriptedGameServer(std::move(script));
}

}  // namespace

TEST(ScriptedGameServerTest, AnswersMatchingRequestsWithSubstitutedBodies) {
    GameServerScript script;
    std::string error;
    ASSERT_TRUE(GameServerScript::Parse(R"(
listen login 0
listen gate 0
set name "tester"
on login AskLogin once where { uin: "${name}" }
  send ServerBSAddr { serverinfo { ServerName: "One" ServerAddr: "127.0.0.1" ServerPort: ${gate.port} } }
on login AskLogin
  send LoginResult { result: 7 }
  close
on gate AskPingSS
  wait 1 messages
  send PingRet { time: ${msg.time} flag: 1 }
)",
                                        script, error))
        << error;
    ScriptedGameServer server(std::move(script));
    ASSERT_TRUE(server.Start(error)) << error;
    // The script asks for port 0, which lets the system choose a free one, so the real port is
    // known only after Start(). The ${gate.port} in the answer has to become that same number.
    ASSERT_GT(server.Port("login"), 0);
    EXPECT_TRUE(server.LogContains("listening gate 127.0.0.1 " + std::to_string(server.Port("gate"))));

    {
        FrameClient c(server.Port("login"));
        ASSERT_TRUE(c.connected());
        GCToLS::AskLogin ask;
        ask.set_uin("tester");
        c.Send(40961, ask);
        auto [id, body] = c.Next();
        ASSERT_EQ(id, 513);
        LSToGC::ServerBSAddr list;
        ASSERT_TRUE(NetCodec::Decode(body, list));
        ASSERT_EQ(list.serverinfo_size(), 1);
        EXPECT_EQ(list.serverinfo(0).serverport(), server.Port("gate"));

        // The once rule is spent: the next login meets the second rule, which closes.
        c.Send(40961, ask);
        EXPECT_EQ(c.Next().first, 512);
        // The rule sends before it closes, so the answer is read first and the end of the
        // connection is seen after it.
        EXPECT_TRUE(c.Closed());
    }
    EXPECT_TRUE(server.LogContains("[login] recv 40961 GCToLS.AskLogin {uin: \"tester\"}"));
    EXPECT_TRUE(server.LogContains("[login] send 512 LSToGC.LoginResult {result: 7}"));

    // The ping answer waits for one more message and echoes the first request's time.
    FrameClient gate(server.Port("gate"));
    GCToSS::AskPingSS ping;
    // Larger than 32 bits can hold, so the echo also shows that the time is not cut short on the
    // way.
    ping.set_time(123456789012LL);
    gate.Send(16385, ping);
    // Without this wait the next check would prove nothing: no answer would be logged simply
    // because the first ping had not arrived yet.
    ASSERT_TRUE(PollUntil([&] { return server.Received("gate") == 1; }));
    EXPECT_FALSE(server.LogContains("send 1 "));
    // A different time in the second ping shows which request ${msg.time} is taken from.
    ping.set_time(5);
    gate.Send(16385, ping);
    auto [id, body] = gate.Next();
    ASSERT_EQ(id, 1);
    GSToGC::PingRet ret;
    ASSERT_TRUE(NetCodec::Decode(body, ret));
    EXPECT_EQ(ret.time(), 123456789012LL);
    server.Stop();
}

TEST(ScriptedGameServerTest, InjectsRawFramesAndEndsOnRequest) {
    auto server = Started(R"(
listen gate 0
on gate connect
  send AskRet { askid: 8224 errorcode: -130936 }
on gate 8196
  end
)");
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    FrameClient c(server.Port("gate"));
    ASSERT_TRUE(c.connected());
    // The client has sent nothing yet; the connect rule alone brings this frame. Reading it also
    // shows that the server has taken the connection, which connect() succeeding does not, before
    // anything is injected.
    EXPECT_EQ(c.Next().first, 5);

    ASSERT_TRUE(server.Inject("gate", "sendraw 122 ff ff", error)) << error;
    auto [id, body] = c.Next();
    EXPECT_EQ(id, 122);
    EXPECT_EQ(body, (std::vector<std::uint8_t>{0xff, 0xff}));
    // ${now}: the wall clock in UTC milliseconds when the action runs.
    const auto ms = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // The time the server fills in must lie between this reading and the one taken after the frame
    // has been decoded.
    const long long before = ms();
    ASSERT_TRUE(server.Inject("gate", "send BattleSpanTime { spanTime: ${now} }", error)) << error;
    auto [spanId, spanBody] = c.Next();
    EXPECT_EQ(spanId, 129);
    GSToGC::BattleSpanTime span;
    ASSERT_TRUE(NetCodec::Decode(spanBody, span));
    EXPECT_GE(span.spantime(), before);
    EXPECT_LE(span.spantime(), ms());
    EXPECT_FALSE(server.Inject("gate", "send NoSuch {}", error));

    // An id the server does not know is logged; the request that ends the script ends it.
    GSToGC::AskRet any;
    // An AskRet with no field set encodes to an empty body, hence the "0 bytes" in the log line
    // below. The id alone decides how the server treats the frame.
    c.Send(999, any);
    GSToGC::AskRet game;
    c.Send(8196, game);
    ASSERT_TRUE(PollUntil([&] { return server.Ended(); }));
    // Needs no polling: 999 was sent before 8196 on the same connection, so once the script has
    // ended its line is there.
    EXPECT_TRUE(server.LogContains("[gate] recv 999 (unknown id, 0 bytes)"));
    EXPECT_TRUE(c.Closed());
    server.Stop();
}
