// The receive path under a battle's load (frames cut, decoded and queued) and the send path
// of one request (encoded and framed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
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

// The body of the first frame with this id in a short battle stream.
std::vector<std::uint8_t> FirstBody(std::int32_t id) {
    auto stream = BattleStream(4);
    NetFrameBuffer buffer;
    buffer.Append(stream);
    std::vector<std::uint8_t> body;
    buffer.Cut([&](std::int32_t got, std::span<const std::uint8_t> b) {
        if (got == id && body.empty()) body.assign(b.begin(), b.end());
    });
    return body;
}

// Each decode is measured twice on the same bytes: through our codec, and with the bare
// library parse, so one run shows what the reading rules cost.
template <class T>
void BM_DecodeOne(benchmark::State& state, std::int32_t id) {
    const auto body = FirstBody(id);
    T msg;
    for (auto _ : state) benchmark::DoNotOptimize(NetCodec::Decode(body, msg));
    state.counters["body_bytes"] = static_cast<double>(body.size());
}
template <class T>
void BM_LibraryParseOne(benchmark::State& state, std::int32_t id) {
    const auto body = FirstBody(id);
    T msg;
    for (auto _ : state) benchmark::DoNotOptimize(msg.ParseFromArray(body.data(), static_cast<int>(body.size())));
    state.counters["body_bytes"] = static_cast<double>(body.size());
}
void BM_DecodeRunningState(benchmark::State& s) {
    BM_DecodeOne<GSToGC::RunningState>(s, GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState);
}
void BM_DecodeRunningState_Library(benchmark::State& s) {
    BM_LibraryParseOne<GSToGC::RunningState>(s, GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState);
}
void BM_DecodeHPChange(benchmark::State& s) { BM_DecodeOne<GSToGC::HPChange>(s, GSToGC::eMsgToGCFromGS_NotifyHPChange); }
void BM_DecodeHPChange_Library(benchmark::State& s) {
    BM_LibraryParseOne<GSToGC::HPChange>(s, GSToGC::eMsgToGCFromGS_NotifyHPChange);
}
void BM_DecodeReleasingSkillState(benchmark::State& s) {
    BM_DecodeOne<GSToGC::ReleasingSkillState>(s, GSToGC::eMsgToGCFromGS_NotifyGameObjectReleaseSkillState);
}
void BM_DecodeReleasingSkillState_Library(benchmark::State& s) {
    BM_LibraryParseOne<GSToGC::ReleasingSkillState>(s, GSToGC::eMsgToGCFromGS_NotifyGameObjectReleaseSkillState);
}

// A movement request as the joystick sends it: built, encoded and framed (by its base class,
// as the network manager holds it).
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

// The same bytes with the bare library: the zero angle left unset (the library would write
// it), the size, the body and the 8-byte header in front.
void BM_EncodeMoveRequest_Library(benchmark::State& state) {
    std::vector<std::uint8_t> frame;
    float x = 0.6f;
    for (auto _ : state) {
        GCToSS::MoveDir m;
        m.mutable_dir()->set_x(x);
        m.mutable_dir()->set_z(0.8f);
        const std::size_t size = m.ByteSizeLong();
        frame.resize(size + NetFrameBuffer::kHeaderSize);
        NetFrameBuffer::WriteHeader(frame.data(), size, GCToSS::eMsgToGSToSSFromGC_AskMoveDir);
        m.SerializeToArray(frame.data() + NetFrameBuffer::kHeaderSize, static_cast<int>(size));
        benchmark::DoNotOptimize(frame.data());
        x = -x;
    }
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
}

// Prints the console table, then for every benchmark X that has a bare-library twin
// X_Library the ratio of their fastest runs (the minimum over repetitions, or the single
// run without repetitions): on a loaded machine the minimum is the figure that holds.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool single = run.run_type == Run::RT_Iteration;
            if (!single && run.aggregate_name != "min") continue;
            const double ns = run.GetAdjustedRealTime();
            auto [it, fresh] = fastest_.emplace(run.run_name.function_name, ns);
            if (!fresh) it->second = std::min(it->second, ns);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        bool header = false;
        for (const auto& [name, ns] : fastest_) {
            auto lib = fastest_.find(name + "_Library");
            if (lib == fastest_.end() || lib->second <= 0) continue;
            if (!header) {
                std::printf("\n%-36s %12s %12s %8s\n", "codec against the bare library", "ours", "library", "ratio");
                header = true;
            }
            std::printf("%-36s %9.1f ns %9.1f ns %7.2fx\n", name.c_str(), ns, lib->second, ns / lib->second);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> fastest_;
};

double Minimum(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

}  // namespace

// --fixed_iterations=N runs every benchmark exactly N iterations once, for instruction
// counts under callgrind (inclusive cost of the benchmark function divided by N).
int main(int argc, char** argv) {
    long fixed = 0;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--fixed_iterations=", 19) == 0) {
            fixed = std::strtol(argv[i] + 19, nullptr, 10);
        } else {
            args.push_back(argv[i]);
        }
    }
    const std::pair<const char*, void (*)(benchmark::State&)> all[] = {
        {"BM_ReceiveBattleNotices", BM_ReceiveBattleNotices},
        {"BM_DecodeRunningState", BM_DecodeRunningState},
        {"BM_DecodeRunningState_Library", BM_DecodeRunningState_Library},
        {"BM_DecodeHPChange", BM_DecodeHPChange},
        {"BM_DecodeHPChange_Library", BM_DecodeHPChange_Library},
        {"BM_DecodeReleasingSkillState", BM_DecodeReleasingSkillState},
        {"BM_DecodeReleasingSkillState_Library", BM_DecodeReleasingSkillState_Library},
        {"BM_EncodeMoveRequest", BM_EncodeMoveRequest},
        {"BM_EncodeMoveRequest_Library", BM_EncodeMoveRequest_Library},
    };
    for (const auto& [name, fn] : all) {
        auto* b = benchmark::RegisterBenchmark(name, fn)->ComputeStatistics("min", Minimum);
        if (fixed > 0) b->Iterations(fixed);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
