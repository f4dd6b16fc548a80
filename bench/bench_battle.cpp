// One battle frame with 200 moving entities: the engine's frame (every model's component
// runs its entity's Run state: the projection, the steering and the rotation blend), the
// buff step, the effect manager's update and deletion and the positional sound step.
// Reports the frame time and the heap allocations counted in steady-state frames.
//
// The battle notices: BattleNoticeFeed::Dispatch runs inside each measured frame, before the
// engine's frame, as the network step does, and hands 500 received notice bodies to the
// protocol controller, which decodes and applies each one. The steady mix is what a
// running battle sends most: movement states for every moving object, health and mana
// changes, fight properties, kills, CP and cooldowns. A second run adds the skill-model
// notices, which make new effects (and the routines that make them on the next frame).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/BattleUtil.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityFSM.h"
#include "battle/NpcManager.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "config/ConfigReader.h"
#include "game/GameComponents.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "GSToGC.pb.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetCodec.h"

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

// The battle notices dispatched in each measured frame: encoded once, decoded and applied
// by the protocol controller every frame.
struct BattleNoticeFeed {
    std::vector<std::pair<std::int32_t, std::string>> bodies;

    template <class M>
    void Add(std::int32_t id, M& msg) {
        bodies.emplace_back(id, Vantrel::Network::NetCodec::Encode(msg));
    }
    void Prepare(int count, int entities, bool skillModels) {
        bodies.clear();
        CGLCtrl_GameLogic::Instance();  // the controller as the application creates it
        for (int i = 0; i < count; ++i) {
            const std::uint64_t guid = 1000 + static_cast<std::uint64_t>(i % entities);
            const int kind = i % 10;
            if (skillModels && i % 25 == 0) {
                // A hit: a new effect, made on the next frame by a routine, living 1.5 s.
                GSToGC::HitTar hit;
                hit.set_guid(guid);
                hit.set_effectid(3001);
                hit.set_targuid(1000);
                Add(GSToGC::eMsgToGCFromGS_NotifySkillModelHitTarget, hit);
                continue;
            }
            if (kind < 4) {
                GSToGC::RunningState run;
                run.set_objguid(guid);
                run.mutable_pos()->set_x((i % 20) * 500);
                run.mutable_pos()->set_z((i / 20) * 500);
                run.mutable_dir()->set_angle(i * 3700 % 62832);
                run.set_movespeed(300 + i % 50);
                Add(GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState, run);
            } else if (kind < 7) {
                GSToGC::HPChange hp;
                hp.set_guid(guid);
                hp.set_hp(400 - i % 300);
                hp.set_reason(GSToGC::NormalHurt);
                Add(GSToGC::eMsgToGCFromGS_NotifyHPChange, hp);
            } else if (kind == 7) {
                GSToGC::MpChange mp;
                mp.set_guid(guid);
                mp.set_mp(100 + i % 50);
                Add(GSToGC::eMsgToGCFromGS_NotifyMPChange, mp);
            } else if (i % 3 == 0) {
                GSToGC::NotifyAFPData fp;
                fp.set_guid(guid);
                auto* a = fp.add_info();
                a->set_type(GSToGC::NotifyAFPData::PhyAttack);
                a->set_value(40 + i % 7);
                auto* b = fp.add_info();
                b->set_type(GSToGC::NotifyAFPData::AttackSpeed);
                b->set_value(800 + i % 9);
                Add(GSToGC::eMsgToGCFromGS_NotifyAFPData, fp);
            } else if (i % 3 == 1) {
                GSToGC::HeroKills kills;
                kills.set_guid(guid);
                kills.set_kills(i % 5);
                Add(GSToGC::eMsgToGCFromGS_NotifyHeroKills, kills);
            } else {
                GSToGC::GOSkillCD cd;
                cd.set_guid(999999);  // a hero that is not in sight
                cd.set_skillid(100101);
                cd.set_time(3000);
                Add(GSToGC::eMsgToGCFromGS_NotifyGameObjectSkillCD, cd);
            }
        }
    }
    void Dispatch() {
        CGLCtrl_GameLogic& ctrl = CGLCtrl_GameLogic::Instance();
        for (const auto& [id, body] : bodies)
            ctrl.HandleNetMsg({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, id);
    }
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
    std::filesystem::create_directories(root / "effect/skill/hit");
    std::ofstream(root / "Config/SkillCfg_account.xml")
        << "<SkillCfg_account><info un32ID=\"3001\"><woundEffect>fx</woundEffect><HitSound>0</HitSound>"
           "<WEffectTime>1500</WEffectTime><CameraID>0</CameraID><CameraTarget>0</CameraTarget></info></SkillCfg_account>";
    std::ofstream(root / "effect/skill/hit/fx.prefab")
        << "<Object name=\"fx\"><Component type=\"EffectScript\" lifeTime=\"0\"/></Object>";
    std::ofstream(root / "Monsters/Soldier.prefab")
        << "<Object name=\"Soldier\"><Object name=\"hitpoint\"/><Object name=\"buffpoint\"/><Object name=\"point\"/>"
           "</Object>";
    return root.string();
}

// Arguments: moving entities, battle notices per frame, whether skill-model notices are in.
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
    feed.Prepare(static_cast<int>(state.range(1)), count, state.range(2) != 0);
    auto frame = [&] {
        manual->Advance(1.0 / 30);
        feed.Dispatch();
        Vantrel::Skill::BuffManager::Instance().Update();
        Vantrel::Effect::EffectManager::Instance().UpdateSelf();
        SceneSoundManager::Instance().Update();
        engine::Runtime::Get().Step();
        Vantrel::Effect::EffectManager::Instance().HandleDelete();
    };
    // Past start-up, first-frame growth and the whole life of the first effects (1.5 s), so
    // that their instances and records have come back for reuse.
    for (int i = 0; i < 60; ++i) frame();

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
BENCHMARK(BM_BattleFrame)
    ->Args({200, 0, 0})
    ->Args({200, 500, 0})
    ->Args({200, 500, 1})
    ->ArgNames({"entities", "notices", "skill_models"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
