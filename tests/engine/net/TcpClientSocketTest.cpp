/*
 * Runs TcpClientSocket against a loopback server in the same test. ConnectTo gets a connected
 * pair, and each test then drives the two ends in turn and checks what the client reports.
 * Connecting and reading are polled: a call may answer Pending, so PollUntil repeats it until the
 * answer changes. WriteAll instead blocks until the whole buffer has gone out or the send time-out
 * ends it. A failed connect or write leaves its reason in LastError, which the assertions print.
 */
#include "engine/net/TcpClientSocket.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

#include "testkit/LoopbackTcpServer.h"

using engine::TcpClientSocket;
using testkit::LoopbackTcpServer;
using testkit::PollUntil;

namespace {

// Starts the connect, lets the server accept it, then polls the client to its final state. False
// means that one of these steps failed; the reason, if the client has one, is in LastError.
bool ConnectTo(TcpClientSocket& s, LoopbackTcpServer& server, const std::string& host = "127.0.0.1") {
    if (!s.BeginConnect(host, server.Port())) return false;
    if (!server.Accept()) return false;
    // The poll also stops on Failed, so the state has to be checked again before the pair counts
    // as connected.
    return PollUntil([&] { return s.PollConnect() != TcpClientSocket::ConnectState::Pending; }) &&
           s.State() == TcpClientSocket::ConnectState::Connected;
}

}  // namespace

TEST(TcpClientSocket, ConnectsByAddressAndByNameAndExchangesBytes) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        LoopbackTcpServer server;
        TcpClientSocket s;
        ASSERT_TRUE(ConnectTo(s, server, host)) << s.LastError();
        EXPECT_TRUE(s.Connected());
        EXPECT_TRUE(s.SetNoDelay(true));
        EXPECT_TRUE(s.SetKeepAlive(true));
        EXPECT_TRUE(s.SetSendTimeout(2000));
        EXPECT_TRUE(s.SetReceiveTimeout(2000));

        // Nothing sent yet: the read is pending, not closed.
        std::array<std::uint8_t, 64> buf{};
        EXPECT_EQ(s.PollRead(buf).kind, TcpClientSocket::ReadResult::Pending);

        const std::vector<std::uint8_t> out{1, 2, 3, 4, 5};
        ASSERT_TRUE(s.WriteAll(out)) << s.LastError();
        EXPECT_EQ(server.Receive(out.size()), out);

        const std::vector<std::uint8_t> in{9, 8, 7};
        ASSERT_TRUE(server.Send(in));
        TcpClientSocket::ReadResult r;
        // The result is kept in r from inside the lambda, because the successful PollRead has
        // already taken the bytes out of the stream and a second call would not return them again.
        ASSERT_TRUE(PollUntil([&] { return (r = s.PollRead(buf)).kind != TcpClientSocket::ReadResult::Pending; }));
        ASSERT_EQ(r.kind, TcpClientSocket::ReadResult::Data);
        // Only the first r.bytes entries belong to this read; the rest of the 64-byte array keeps
        // its old contents.
        EXPECT_EQ(std::vector<std::uint8_t>(buf.begin(), buf.begin() + static_cast<long>(r.bytes)), in);
    }
}

TEST(TcpClientSocket, RefusedConnectsFailWithAReason) {
    TcpClientSocket s;
    const int port = LoopbackTcpServer::UnusedPort();
    // A refusal may show up at once or only while polling. Both ways have to end in Failed with
    // the same kind of message.
    if (s.BeginConnect("127.0.0.1", port)) {
        ASSERT_TRUE(PollUntil([&] { return s.PollConnect() != TcpClientSocket::ConnectState::Pending; }));
    }
    EXPECT_EQ(s.State(), TcpClientSocket::ConnectState::Failed);
    EXPECT_NE(s.LastError().find("refused"), std::string::npos) << s.LastError();
    EXPECT_FALSE(s.Connected());
    EXPECT_FALSE(s.WriteAll(std::vector<std::uint8_t>{1}));

    TcpClientSocket bad;
    // Port 0 is turned down by BeginConnect itself, so the state is Failed without a poll.
    EXPECT_FALSE(bad.BeginConnect("127.0.0.1", 0));
    EXPECT_EQ(bad.State(), TcpClientSocket::ConnectState::Failed);
    EXPECT_FALSE(bad.LastError().empty());
}

TEST(TcpClientSocket, PeerCloseIsReportedAsClosedAndDisconnects) {
    LoopbackTcpServer server;
    TcpClientSocket s;
    ASSERT_TRUE(ConnectTo(s, server));
    const std::vector<std::uint8_t> last{42};
    ASSERT_TRUE(server.Send(last));
    server.CloseClient();

    // Data sent before the close is still read, then the end of the stream.
    std::array<std::uint8_t, 16> buf{};
    std::vector<TcpClientSocket::ReadResult::Kind> seen;
    // Pending answers are dropped, so the list holds just the events in order. Error ends the loop
    // too and is then caught by the checks on the list.
    ASSERT_TRUE(PollUntil([&] {
        auto r = s.PollRead(buf);
        if (r.kind != TcpClientSocket::ReadResult::Pending) seen.push_back(r.kind);
        return r.kind == TcpClientSocket::ReadResult::Closed || r.kind == TcpClientSocket::ReadResult::Error;
    }));
    // A single byte cannot be split over two reads, so there is exactly one Data before Closed.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], TcpClientSocket::ReadResult::Data);
    EXPECT_EQ(seen[1], TcpClientSocket::ReadResult::Closed);
    EXPECT_FALSE(s.Connected());
}

TEST(TcpClientSocket, CloseEndsTheConnectionForThePeer) {
    LoopbackTcpServer server;
    TcpClientSocket s;
    ASSERT_TRUE(ConnectTo(s, server));
    s.Close();
    EXPECT_FALSE(s.Connected());
    // A deliberate close goes back to Idle; Failed is kept for connects that went wrong.
    EXPECT_EQ(s.State(), TcpClientSocket::ConnectState::Idle);
    EXPECT_TRUE(server.WaitClientClosed());
    s.Close();  // twice is harmless
}

TEST(TcpClientSocket, WriteAllSendsLargeBuffersWholeAndTimesOutOnAStalledPeer) {
    LoopbackTcpServer server;
    TcpClientSocket s;
    ASSERT_TRUE(ConnectTo(s, server));

    // Larger than the socket buffers: the write waits for the reader, and all bytes arrive in order.
    std::vector<std::uint8_t> big(3 * 1024 * 1024);
    // The 8-bit counter wraps from 255 to 0, so the buffer repeats 0..255 and a lost or swapped
    // neighbouring byte breaks the comparison.
    std::iota(big.begin(), big.end(), std::uint8_t{0});
    // The reader drains while the writer blocks, so read in chunks between partial writes.
    std::size_t sent = 0;
    std::vector<std::uint8_t> got;
    // Each round writes one chunk and then reads the same count back: 3 MiB in 256 KiB chunks
    // makes 12 rounds.
    while (sent < big.size()) {
        const std::size_t n = std::min<std::size_t>(256 * 1024, big.size() - sent);
        ASSERT_TRUE(s.WriteAll(std::span<const std::uint8_t>(big.data() + sent, n))) << s.LastError();
        sent += n;
        auto part = server.Receive(n);
        got.insert(got.end(), part.begin(), part.end());
    }
    EXPECT_EQ(got, big);

    // A peer that never reads: once the buffers are full the write gives up after the time-out.
    ASSERT_TRUE(s.SetSendTimeout(100));
    bool failed = false;
    // Stops at the first failed write. The limit of 64 rounds, 192 MiB in all, keeps the loop
    // finite if no write ever fails.
    for (int i = 0; i < 64 && !failed; ++i) failed = !s.WriteAll(big);
    EXPECT_TRUE(failed);
    EXPECT_NE(s.LastError().find("timed out"), std::string::npos) << s.LastError();
    // A write that timed out may have sent part of its buffer, so the stream cannot be continued
    // and the socket is disconnected.
    EXPECT_FALSE(s.Connected());
}
