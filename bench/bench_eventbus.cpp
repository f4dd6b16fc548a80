// Cost of one bus broadcast to ten listeners (bound methods), with no argument and with
// one int argument, and of a broadcast to an id nobody listens to.
#include <benchmark/benchmark.h>

#include <array>

#include "core/EventCenter.h"

namespace {

struct Sink {
    long total = 0;
    void OnNone() { ++total; }
    void OnInt(int v) { total += v; }
};

void BM_BroadcastNoArgument(benchmark::State& state) {
    std::array<Sink, 10> sinks{};
    for (Sink& s : sinks) EventCenter::AddListener(EGameEvent::eGameEvent_UpdateMiniMap, Callback<>(&s, &Sink::OnNone));
    for (auto _ : state) EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMiniMap);
    for (Sink& s : sinks) EventCenter::RemoveListener(EGameEvent::eGameEvent_UpdateMiniMap, Callback<>(&s, &Sink::OnNone));
    benchmark::DoNotOptimize(sinks[9].total);
}
BENCHMARK(BM_BroadcastNoArgument);

void BM_BroadcastOneInt(benchmark::State& state) {
    std::array<Sink, 10> sinks{};
    for (Sink& s : sinks)
        EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerLevelChange, Callback<int>(&s, &Sink::OnInt));
    int v = 0;
    for (auto _ : state) EventCenter::Broadcast(EGameEvent::eGameEvent_LocalPlayerLevelChange, ++v);
    for (Sink& s : sinks)
        EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerLevelChange, Callback<int>(&s, &Sink::OnInt));
    benchmark::DoNotOptimize(sinks[9].total);
}
BENCHMARK(BM_BroadcastOneInt);

void BM_BroadcastNobodyListens(benchmark::State& state) {
    for (auto _ : state) EventCenter::Broadcast(EGameEvent::eGameEvent_OpenUIPlay, 1);
}
BENCHMARK(BM_BroadcastNobodyListens);

}  // namespace
