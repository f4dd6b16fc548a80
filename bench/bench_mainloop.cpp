// One frame of the client's main loop with nothing connected: the engine's frame (starts,
// updates, routines, late updates, GUI pass, destruction) with the application shell's
// thirteen main-loop steps, on the shipped resources.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/GameComponents.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace {

std::string SourceDir() {
    const char* dir = std::getenv("VANTREL_SOURCE_DIR");
    return dir ? dir : ".";
}

void BM_MainLoopFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    engine::Time::SetClock(std::move(clock));
    engine::Resources::SetRoot(SourceDir() + "/resources");
    engine::Settings::SetDirectory("/tmp/vantrel-bench-data");
    Vantrel::RegisterGameComponents();
    engine::SceneManager::LoadScene("Launch");
    for (int i = 0; i < 10; ++i) {  // past start-up
        manual->Advance(1.0 / 60);
        engine::Runtime::Get().Step();
    }
    for (auto _ : state) {
        manual->Advance(1.0 / 60);
        engine::Runtime::Get().Step();
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_MainLoopFrame);

}  // namespace
