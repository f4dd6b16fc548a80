// The receive path under a battle's load (frames cut, decoded and queued) and the send path
// of one request (encoded and framed).
#include <benchmark/benchmark.h>

#include <vector>

#include "GCToSS.pb.h"
#include "GSToGC.pb.h"
#include "net/NetCodec.h"
#include "net/NetFrameBuffer.h"
#include "net/NetReceiveQueue.h"

using namespace Vantrel::Network;

namespace {

void SetPosDir(GSToGC::Pos* pos, GSToGC::Dir* dir, int i) {
    pos->set_x(-15000 + i * 37);
    pos->set_z(8200 + i * 11);
    dir->set_angle(31415 - i * 7);
}

// A stream as a battle sends it: run states, hit-point changes and skill states.
std::vector<std::uint8_t> BattleStream(int frames) {
    std::vector<std::uint8_t> stream;
    std::vector<std::uint8_t> f;
    for (int i = 0; i < frames; ++i) {
        const std::uint64_t guid = 0x100000000ull + static_cast<std::uint64_t>(i % 40);
        switch (i % 4) {
            case 0:
            case 1: {
                GSToGC::RunningState m;
                m.set_objguid(guid);
                SetPosDir(m.mutable_pos(), m.mutable_dir(), i);
                m.set_movespeed(350);
                NetCodec::EncodeFrame(GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState, m, f);
                break;
            }
            case 2: {
                GSToGC::HPChange m;
                m.set_guid(guid);
                m.set_hp(1200 - i % 900);
                m.set_reason(GSToGC::SkillHurt);
                NetCodec::EncodeFrame(GSToGC::eMsgToGCFromGS_NotifyHPChange, m, f);
                break;
            }
            default: {
                GSToGC::ReleasingSkillState m;
                m.set_objguid(guid);
                m.set_skillid(1010 + i % 5);
                SetPosDir(m.mutable_pos(), m.mutable_dir(), i);
                m.set_targuid(guid + 1);
                NetCodec::EncodeFrame(GSToGC::eMsgToGCFromGS_NotifyGameObjectReleaseSkillState, m, f);
                break;
            }
        }
        stream.insert(stream.end(), f.begin(), f.end());
    }
    return stream;
}

struct Decoded {
    GSToGC::RunningState run;
    GSToGC::HPChange hp;
    GSToGC::ReleasingSkillState skill;
};

bool DecodeById(std::int32_t id, std::span<const std::uint8_t> body, Decoded& d) {
    switch (id) {
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState: return NetCodec::Decode(body, d.run);
        case GSToGC::eMsgToGCFromGS_NotifyHPChange: return NetCodec::Decode(body, d.hp);
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectReleaseSkillState: return NetCodec::Decode(body, d.skill);
        default: return false;
    }
}

// Reads of 4 KiB land in the receive buffer; each is cut into the queue, and the next
// frame's dispatch decodes every queued body.
void BM_ReceiveBattleNotices(benchmark::State& state) {
    const int frames = 512;
    const auto stream = BattleStream(frames);
    NetFrameBuffer buffer;
    NetReceiveQueue queue;
    Decoded d;
    NetReceiveQueue::Body body;
    for (auto _ : state) {
        for (std::size_t off = 0; off < stream.size(); off += 4096) {
            const std::size_t n = std::min<std::size_t>(4096, stream.size() - off);
            buffer.Append(std::span<const std::uint8_t>(stream.data() + off, n));
            buffer.Cut([&](std::int32_t id, std::span<const std::uint8_t> b) { queue.Push(id, b); });
            std::int32_t id;
            while (queue.PopFront(id, body)) {
                benchmark::DoNotOptimize(DecodeById(id, body, d));
                queue.Recycle(std::move(body));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_ReceiveBattleNotices);

template <class T>
void BM_DecodeOne(benchmark::State& state, std::int32_t id) {
    auto stream = BattleStream(4);
    NetFrameBuffer buffer;
    buffer.Append(stream);
    std::vector<std::uint8_t> body;
    buffer.Cut([&](std::int32_t got, std::span<const std::uint8_t> b) {
        if (got == id && body.empty()) body.assign(b.begin(), b.end());
    });
    T msg;
    for (auto _ : state) benchmark::DoNotOptimize(NetCodec::Decode(body, msg));
    state.counters["body_bytes"] = static_cast<double>(body.size());
}
void BM_DecodeRunningState(benchmark::State& s) {
    BM_DecodeOne<GSToGC::RunningState>(s, GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState);
}
void BM_DecodeHPChange(benchmark::State& s) { BM_DecodeOne<GSToGC::HPChange>(s, GSToGC::eMsgToGCFromGS_NotifyHPChange); }
void BM_DecodeReleasingSkillState(benchmark::State& s) {
    BM_DecodeOne<GSToGC::ReleasingSkillState>(s, GSToGC::eMsgToGCFromGS_NotifyGameObjectReleaseSkillState);
}
BENCHMARK(BM_DecodeRunningState);
BENCHMARK(BM_DecodeHPChange);
BENCHMARK(BM_DecodeReleasingSkillState);

// A movement request as the joystick sends it: built, encoded and framed.
void BM_EncodeMoveRequest(benchmark::State& state) {
    std::vector<std::uint8_t> frame;
    float x = 0.6f;
    for (auto _ : state) {
        GCToSS::MoveDir m;
        m.mutable_dir()->set_x(x);
        m.mutable_dir()->set_z(0.8f);
        m.mutable_dir()->set_angle(0.0f);
        NetCodec::EncodeFrame(GCToSS::eMsgToGSToSSFromGC_AskMoveDir, m, frame);
        benchmark::DoNotOptimize(frame.data());
        x = -x;
    }
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_EncodeMoveRequest);

}  // namespace
