// One battle frame with 200 moving entities: the engine's frame (every model's component
// runs its entity's Run state: the projection, the steering and the rotation blend), the
// buff step, the effect manager's update and deletion and the positional sound step.
// Reports the frame time and the heap allocations counted in steady-state frames.
//
// Hook for the battle notices: BattleNoticeFeed::Dispatch runs inside each measured frame,
// before the engine's frame, as the network step does; fill it with 500 decoded battle
// notices handed to the protocol controller once that side is in.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "battle/BattleComponents.h"
#include "battle/BattleUtil.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityFSM.h"
#include "battle/NpcManager.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "config/ConfigReader.h"
#include "core/GameComponents.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};
}  // namespace

// Counting replacements of the global allocation functions (malloc and free underneath).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Vantrel::GameEntity::EntityCampType;
namespace FSM = Vantrel::FSM;

// The battle notices dispatched in each measured frame (none yet).
struct BattleNoticeFeed {
    void Prepare(int /*count*/) {}
    void Dispatch() {}
};

std::string WriteContent() {
    const auto root = std::filesystem::temp_directory_path() / "vantrel-bench-battle";
    std::filesystem::create_directories(root / "Config");
    std::filesystem::create_directories(root / "Monsters");
    std::ofstream(root / "Config/NPCCfg.xml")
        << "<NPCCfg><info un32ID=\"20001\"><szNOStr>Soldier</szNOStr><eNpcType>2</eNpcType>"
           "<n32CollideRadius>50</n32CollideRadius><n32MoveSpeed>300</n32MoveSpeed>"
           "<n32BaseMoveSpeedScaling>1000</n32BaseMoveSpeedScaling><n32IsLocked>1</n32IsLocked></info></NPCCfg>";
    std::ofstream(root / "Config/HeroCfg.xml") << "<herocfg/>";
    std::ofstream(root / "Monsters/Soldier.prefab")
        << "<Object name=\"Soldier\"><Object name=\"hitpoint\"/><Object name=\"buffpoint\"/><Object name=\"point\"/>"
           "</Object>";
    return root.string();
}

void BM_BattleFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    engine::Time::SetClock(std::move(clock));
    engine::Resources::SetRoot(WriteContent());
    engine::Settings::SetDirectory("/tmp/vantrel-bench-data");
    Vantrel::RegisterGameComponents();
    ConfigReader::ClearAllTablesForTesting();
    auto players = std::make_unique<Vantrel::GameEntity::PlayerManager>();
    auto npcs = std::make_unique<Vantrel::GameEntity::NpcManager>();

    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const std::uint64_t guid = 1000 + static_cast<std::uint64_t>(i);
        const engine::Vector3 pos{static_cast<float>(i % 20) * 5, 60, static_cast<float>(i / 20) * 5};
        const float a = static_cast<float>(i) * 0.37f;
        const engine::Vector3 dir{std::cos(a), 0, std::sin(a)};
        auto e = npcs->HandleCreateEntity(guid, i % 2 ? EntityCampType::CampTypeA : EntityCampType::CampTypeB);
        e->EntityCamp = i % 2 ? EntityCampType::CampTypeA : EntityCampType::CampTypeB;
        e->ObjTypeID = 20001;
        npcs->CreateEntityModel(e, guid, dir, pos);
        e->GameObjGUID = guid;
        npcs->AddEntity(guid, e);
        auto* sync = e->GOSSI();
        sync->sServerBeginPos = sync->sServerSyncPos = pos;
        sync->sServerDir = sync->sLocalSyncDir = dir;
        sync->fServerSpeed = 3;
        sync->fBeginTime = sync->fLastSyncSecond = Vantrel::GameEntity::RealNow();
        e->EntityFSMChangedata(pos, dir, 3);
        e->OnFSMStateChange(FSM::EntityRunFSM::Instance());
    }
    BattleNoticeFeed feed;
    feed.Prepare(500);
    auto frame = [&] {
        manual->Advance(1.0 / 30);
        feed.Dispatch();
        Vantrel::Skill::BuffManager::Instance().Update();
        Vantrel::Effect::EffectManager::Instance().UpdateSelf();
        SceneSoundManager::Instance().Update();
        engine::Runtime::Get().Step();
        Vantrel::Effect::EffectManager::Instance().HandleDelete();
    };
    for (int i = 0; i < 30; ++i) frame();  // past start-up and first-frame growth

    long long frames = 0;
    g_allocations = 0;
    for (auto _ : state) {
        g_counting = true;
        frame();
        g_counting = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(g_allocations.load()) / static_cast<double>(frames) : 0;
    Vantrel::GameEntity::EntityManager::AllEntitys.Clear();
    engine::Runtime::Reset();
    Vantrel::GameEntity::EntityManager::Instance = nullptr;
    Vantrel::GameEntity::PlayerManager::Instance = nullptr;
    Vantrel::GameEntity::NpcManager::Instance = nullptr;
}
BENCHMARK(BM_BattleFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
