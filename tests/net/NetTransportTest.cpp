// The frame buffer and the receive queue over a real loopback connection.
#include <gtest/gtest.h>

#include <vector>

#include "GSToGC.pb.h"
#include "engine/net/TcpClientSocket.h"
#include "net/NetCodec.h"
#include "net/NetFrameBuffer.h"
#include "net/NetMessageTable.h"
#include "net/NetReceiveQueue.h"
#include "testkit/LoopbackTcpServer.h"

using engine::TcpClientSocket;
using testkit::LoopbackTcpServer;
using testkit::PollUntil;
using namespace Vantrel::Network;

namespace {

// The receive side of one connection as the frame loop runs it: read what arrived, cut
// every complete frame, queue it; an uncuttable stream closes the connection.
struct Receiver {
    TcpClientSocket socket;
    NetFrameBuffer buffer;
    NetReceiveQueue queue;
    bool closed = false;
    // Counts only the reads that brought data, which lets a test wait until a given send has been
    // consumed.
    int reads = 0;

    // One non-blocking step. The socket writes straight into the buffer's free tail, and Commit
    // must follow with the byte count before Cut can see the new bytes. Pending changes nothing; a
    // result that is neither Pending nor Data closes.
    void Step() {
        if (closed) return;
        auto r = socket.PollRead(buffer.WritableTail());
        if (r.kind == TcpClientSocket::ReadResult::Pending) return;
        if (r.kind != TcpClientSocket::ReadResult::Data) {
            Close();
            return;
        }
        ++reads;
        buffer.Commit(r.bytes);
        if (!buffer.Cut([&](std::int32_t id, std::span<const std::uint8_t> body) { queue.Push(id, body); })) Close();
    }
    // Drops the partial frame but leaves the queue alone, so messages cut before the close can
    // still be drained.
    void Close() {
        socket.Close();
        buffer.Clear();
        closed = true;
    }
};

std::vector<std::uint8_t> HpFrame(std::uint64_t guid, std::int32_t hp) {
    GSToGC::HPChange m;
    m.set_guid(guid);
    m.set_hp(hp);
    m.set_reason(GSToGC::SkillHurt);
    std::vector<std::uint8_t> frame;
    NetCodec::EncodeFrame(GSToGC::eMsgToGCFromGS_NotifyHPChange, m, frame);
    return frame;
}

class Transport : public ::testing::Test {
protected:
    void SetUp() override {
        // BeginConnect only starts the attempt. After the server accepts, the client still has to
        // poll until the state leaves Pending, and that state may be a failure, so Connected() is
        // checked last.
        ASSERT_TRUE(rx.socket.BeginConnect("127.0.0.1", server.Port()));
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(PollUntil([&] { return rx.socket.PollConnect() != TcpClientSocket::ConnectState::Pending; }));
        ASSERT_TRUE(rx.socket.Connected());
    }
    // Decodes every queued message with the class its id routes to.
    std::vector<std::int32_t> DrainHp() {
        std::vector<std::int32_t> hps;
        std::int32_t id;
        NetReceiveQueue::Body body;
        while (rx.queue.PopFront(id, body)) {
            const google::protobuf::Message* type = NetMessageTable::ReceivedPrototype(id);
            // Comparing addresses works because the table is expected to hand out the generated
            // default instance itself, not a copy.
            EXPECT_EQ(type, &GSToGC::HPChange::default_instance());
            GSToGC::HPChange m;
            EXPECT_TRUE(NetCodec::Decode(body, m));
            hps.push_back(m.hp());
            rx.queue.Recycle(std::move(body));
        }
        return hps;
    }
    // Members are destroyed in reverse order, so the receiver goes before the server it is
    // connected to.
    LoopbackTcpServer server;
    Receiver rx;
};

}  // namespace

TEST_F(Transport, AFrameSplitAcrossManyReads) {
    const auto frame = HpFrame(77, 123);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        ASSERT_TRUE(server.Send(std::span<const std::uint8_t>(&frame[i], 1)));
        // Waiting for the read count to rise before sending the next byte keeps TCP from merging
        // several bytes into one read.
        const int before = rx.reads;
        ASSERT_TRUE(PollUntil([&] {
            rx.Step();
            return rx.reads > before;
        }));
        // Until the last byte arrives the frame is incomplete and nothing may be queued; i + 1 ==
        // frame.size() marks that byte.
        EXPECT_EQ(rx.queue.Count(), i + 1 == frame.size() ? 1u : 0u);
    }
    EXPECT_EQ(DrainHp(), std::vector<std::int32_t>{123});
}

TEST_F(Transport, ManyFramesInOneRead) {
    std::vector<std::uint8_t> burst;
    std::vector<std::int32_t> sent;
    for (int i = 0; i < 300; ++i) {
        const auto f = HpFrame(1000 + static_cast<std::uint64_t>(i), i * 3);
        burst.insert(burst.end(), f.begin(), f.end());
        sent.push_back(i * 3);
    }
    ASSERT_TRUE(server.Send(burst));
    // TCP may still deliver the burst in several reads, so this steps until all 300 messages are
    // queued instead of expecting a single step to do it.
    ASSERT_TRUE(PollUntil([&] {
        rx.Step();
        return rx.queue.Count() == sent.size();
    }));
    EXPECT_EQ(DrainHp(), sent);
    EXPECT_EQ(rx.buffer.Size(), 0u);
}

TEST_F(Transport, ThePeerClosing) {
    const auto frame = HpFrame(5, 9);
    ASSERT_TRUE(server.Send(frame));
    // The data precedes the end of the stream, so a step reads the frame before a later one sees
    // the close.
    server.CloseClient();
    ASSERT_TRUE(PollUntil([&] {
        rx.Step();
        return rx.closed;
    }));
    // What arrived before the close is kept.
    EXPECT_EQ(DrainHp(), std::vector<std::int32_t>{9});
    EXPECT_FALSE(rx.socket.Connected());
}

TEST_F(Transport, AMalformedLengthClosesTheConnection) {
    std::vector<std::uint8_t> bytes = HpFrame(5, 1);
    std::vector<std::uint8_t> bad(8);
    // Only the length is wrong, one above the limit; 26 is the id the HP frames travel under, so
    // the id cannot be what causes the rejection.
    NetFrameBuffer::WriteInt32(bad.data(), NetFrameBuffer::kMaxFrameSize + 1);
    NetFrameBuffer::WriteInt32(bad.data() + 4, 26);
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    const auto after = HpFrame(5, 2);
    bytes.insert(bytes.end(), after.begin(), after.end());
    ASSERT_TRUE(server.Send(bytes));
    ASSERT_TRUE(PollUntil([&] {
        rx.Step();
        return rx.closed;
    }));
    // The frame before the bad header is delivered, nothing after it.
    EXPECT_EQ(DrainHp(), std::vector<std::int32_t>{1});
    EXPECT_TRUE(server.WaitClientClosed());
    // A step after closing returns at once, so the valid frame behind the bad header can never
    // reach the queue.
    rx.Step();
    EXPECT_TRUE(rx.queue.Empty());
}
