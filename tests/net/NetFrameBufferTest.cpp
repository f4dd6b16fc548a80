/*
 * Exercises the two stages that turn received bytes into messages. NetFrameBuffer takes bytes in
 * pieces of varying size and cuts out the complete frames; NetReceiveQueue holds messages until
 * they are popped. The cutting tests share a fixture that appends a chunk, cuts, and collects
 * copies of the frames, so a test can compare that list and what is still held in the buffer. The
 * queue test needs no fixture and follows the body storage through push, pop and recycle.
 */
#include "net/NetFrameBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "net/NetReceiveQueue.h"

using Vantrel::Network::NetFrameBuffer;
using Vantrel::Network::NetReceiveQueue;

namespace {

struct Frame {
    std::int32_t id;
    std::vector<std::uint8_t> body;
    bool operator==(const Frame&) const = default;
};

std::vector<std::uint8_t> MakeFrame(std::int32_t id, std::vector<std::uint8_t> body) {
    std::vector<std::uint8_t> f;
    NetFrameBuffer::EncodeFrame(id, body, f);
    return f;
}

// Builds a bare header whose length field need not match the bytes that follow, so a test can
// write lengths that an encoded frame would not carry.
std::vector<std::uint8_t> Header(std::int32_t length, std::int32_t id) {
    std::vector<std::uint8_t> h(8);
    NetFrameBuffer::WriteInt32(h.data(), length);
    NetFrameBuffer::WriteInt32(h.data() + 4, id);
    return h;
}

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

class FrameCutting : public ::testing::Test {
protected:
    // Feeds the bytes in chunks of `chunk` and cuts after each one.
    bool Feed(const std::vector<std::uint8_t>& bytes, std::size_t chunk) {
        for (std::size_t i = 0; i < bytes.size(); i += chunk) {
            const std::size_t n = std::min(chunk, bytes.size() - i);
            // Append returns how many bytes it took; a smaller number than n would mean that part
            // of the stream was lost.
            EXPECT_EQ(buf.Append(std::span<const std::uint8_t>(bytes.data() + i, n)), n);
            if (!buf.Cut([&](std::int32_t id, std::span<const std::uint8_t> body) {
                    // The span is only a view, so the body is copied here to outlive the callback.
                    frames.push_back({id, {body.begin(), body.end()}});
                }, &bad)) {
                return false;
            }
        }
        return true;
    }
    NetFrameBuffer buf;
    std::vector<Frame> frames;
    NetFrameBuffer::Malformed bad;
};

TEST_F(FrameCutting, CutsWholeFramesWhateverTheChunksTheyArriveIn) {
    const auto a = MakeFrame(8224, {0x10, 0xe9, 0x07, 0x18, 0x01, 0x20, 0x01});
    // The length field counts the 8 header bytes as well: 8 + 7 = 15 = 0x0f. Both fields are
    // little-endian, so 8224 = 0x2020 goes out as 20 20 00 00.
    EXPECT_EQ(a, (std::vector<std::uint8_t>{0x0f, 0, 0, 0, 0x20, 0x20, 0, 0, 0x10, 0xe9, 0x07, 0x18, 0x01, 0x20, 0x01}));
    const auto b = MakeFrame(4, {});  // header only
    const auto c = MakeFrame(-7, std::vector<std::uint8_t>(300, 0x5a));
    const auto stream = Concat({a, b, c, a});
    const std::vector<Frame> expected = {{8224, {0x10, 0xe9, 0x07, 0x18, 0x01, 0x20, 0x01}},
                                         {4, {}},
                                         {-7, std::vector<std::uint8_t>(300, 0x5a)},
                                         {8224, {0x10, 0xe9, 0x07, 0x18, 0x01, 0x20, 0x01}}};
    // The stream is 15 + 8 + 308 + 15 = 346 bytes. Chunks of 1 and 5 split headers, the first
    // chunk of 13 ends inside the first body, and the full size brings all four frames to a single
    // cut.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, std::size_t{13}, stream.size()}) {
        SCOPED_TRACE(chunk);
        frames.clear();
        ASSERT_TRUE(Feed(stream, chunk));
        EXPECT_EQ(frames, expected);
        EXPECT_EQ(buf.Size(), 0u);
    }
}

TEST_F(FrameCutting, KeepsAnIncompleteTailAtTheBufferStart) {
    const auto a = MakeFrame(1, {1, 2});
    const auto b = MakeFrame(2, {3});
    const auto c = MakeFrame(3, {4, 5, 6});
    // The frames take 10, 9 and 11 bytes. The third stops after 5, inside its id field, so one cut
    // yields two frames and leaves 5 bytes held.
    ASSERT_TRUE(Feed(Concat({a, b, std::vector<std::uint8_t>(c.begin(), c.begin() + 5)}), 1000));
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(buf.Size(), 5u);
    EXPECT_TRUE(std::equal(c.begin(), c.begin() + 5, buf.Held().begin()));
    ASSERT_TRUE(Feed(std::vector<std::uint8_t>(c.begin() + 5, c.end()), 1000));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2], (Frame{3, {4, 5, 6}}));
}

TEST_F(FrameCutting, AFrameOfTheBufferSizeFitsExactly) {
    // The limit covers the header too, which leaves kMaxFrameSize - 8 bytes for the largest body.
    const auto big = MakeFrame(9, std::vector<std::uint8_t>(NetFrameBuffer::kMaxFrameSize - 8, 1));
    ASSERT_TRUE(Feed(big, 1 << 16));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body.size(), static_cast<std::size_t>(NetFrameBuffer::kMaxFrameSize - 8));
}

TEST_F(FrameCutting, AnUncuttableLengthStopsCuttingAfterTheGoodFrames) {
    const auto good = MakeFrame(5, {0x10, 0x01});
    // 0, -1 and 7 are less than the 8 bytes of the header itself; the last two are above the
    // limit.
    for (std::int32_t length : {0, -1, 7, NetFrameBuffer::kMaxFrameSize + 1, INT32_MAX}) {
        SCOPED_TRACE(length);
        // The rejected header stays in the buffer after a failed cut, so without this the next
        // length would never be reached.
        buf.Clear();
        frames.clear();
        EXPECT_FALSE(Feed(Concat({good, good, Header(length, 77), good}), 1000));
        EXPECT_EQ(frames.size(), 2u);
        EXPECT_EQ(bad.id, 77);
        EXPECT_EQ(bad.length, length);
        // Cutting again reports the same header and delivers nothing more.
        EXPECT_FALSE(buf.Cut([&](std::int32_t, std::span<const std::uint8_t>) { ADD_FAILURE(); }));
    }
}

TEST(NetReceiveQueue, HandsMessagesOverOldestFirstAndReusesBodyBuffers) {
    NetReceiveQueue q;
    EXPECT_EQ(q.PoolSize(), NetReceiveQueue::kInitialPool);
    const std::vector<std::uint8_t> body(64, 3);
    // Each round is one frame's worth of messages, queued, handed over and recycled.
    std::set<const std::uint8_t*> buffers[2];
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 80; ++i) q.Push(i, body);
        NetReceiveQueue::Body b;
        std::int32_t id = -1;
        for (int expect = 0; q.PopFront(id, b); ++expect) {
            EXPECT_EQ(id, expect);
            EXPECT_EQ(b, body);
            // The data pointer identifies the storage. Nothing is pushed while a round drains, so
            // a recycled buffer cannot show up twice in it.
            buffers[round].insert(b.data());
            q.Recycle(std::move(b));
        }
    }
    // The second round ran on the buffers of the first: no new body storage.
    EXPECT_EQ(buffers[1].size(), 80u);
    // std::includes needs sorted ranges, which iterating a std::set provides.
    EXPECT_TRUE(std::includes(buffers[0].begin(), buffers[0].end(), buffers[1].begin(), buffers[1].end()));

    // More than the cap at once: the pool keeps at most the cap.
    for (int i = 0; i < 150; ++i) q.Push(i, body);
    NetReceiveQueue::Body b;
    std::int32_t id;
    while (q.PopFront(id, b)) q.Recycle(std::move(b));
    EXPECT_EQ(q.PoolSize(), NetReceiveQueue::kPoolCap);

    // Clearing drops what is queued.
    for (int i = 0; i < 5; ++i) q.Push(i, body);
    q.Clear();
    EXPECT_TRUE(q.Empty());
    EXPECT_FALSE(q.PopFront(id, b));
}
