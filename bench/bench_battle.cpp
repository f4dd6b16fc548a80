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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "GSToGC.pb.h"
#include "battle/BattleComponents.h"
#include "battle/BattleUtil.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityFSM.h"
#include "battle/NpcManager.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "battle/SmoothFollow.h"
#include "battle/tzDragRibbon.h"
#include "battle/tzLinkRibbon.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameObjectPool.h"
#include "core/GameState/GameStateManager.h"
#include "core/VantrelUI.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"
#include "game/GameComponents.h"
#include "hud/CrticalStrikeManager.h"
#include "hud/MiniMapWindow.h"
#include "hud/XueTiaoManager.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetCodec.h"
#include "ui/GameUserModel.h"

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

// Every measured frame runs through this one call, so that an instruction count can take the
// measured frames alone: scripts/bench-instructions counts the instructions inside it and
// divides by its calls.
template <class F>
__attribute__((noinline)) void MeasuredFrame(F& frame) {
    frame();
}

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
    // A battle model as the game's own are made: the clips of a soldier, the standing one
    // first, and its collider, which the view's culling of dynamic models asks for.
    std::filesystem::create_directories(root / "Anim");
    std::string clips;
    for (const char* name : {"free", "walk", "idle", "attack", "attack1", "attack2", "death", "skill1_pre",
                             "skill2_pre", "skill3_pre", "skill1", "skill2", "skill3", "recall", "knockup", "charge"}) {
        std::ofstream(root / "Anim" / (std::string(name) + ".anim")) << "<AnimationClip length=\"1.0\" wrapMode=\"Loop\"/>";
        clips += (clips.empty() ? "Anim/" : "|Anim/") + std::string(name);
    }
    std::ofstream(root / "Monsters/Soldier.prefab")
        << "<Object name=\"Soldier\" layer=\"9\">"
           "<Component type=\"Animation\" clip=\"Anim/free\" clips=\"" + clips + "\" playAutomatically=\"1\"/>"
           "<Component type=\"CapsuleCollider\" radius=\"0.5\" height=\"2\" center=\"0,1,0\"/>"
           "<Object name=\"hitpoint\"/><Object name=\"buffpoint\"/><Object name=\"point\"/>"
           "</Object>";
    return root.string();
}

// `count` NPCs of type 20001 on a grid, each running its own way at 3 units per second;
// their model transforms.
std::vector<engine::Transform*> SpawnRunning(Vantrel::GameEntity::NpcManager& npcs, int count) {
    std::vector<engine::Transform*> models;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t guid = 1000 + static_cast<std::uint64_t>(i);
        const engine::Vector3 pos{static_cast<float>(i % 20) * 5, 60, static_cast<float>(i / 20) * 5};
        const float a = static_cast<float>(i) * 0.37f;
        const engine::Vector3 dir{std::cos(a), 0, std::sin(a)};
        auto e = npcs.HandleCreateEntity(guid, i % 2 ? EntityCampType::CampTypeA : EntityCampType::CampTypeB);
        e->EntityCamp = i % 2 ? EntityCampType::CampTypeA : EntityCampType::CampTypeB;
        e->ObjTypeID = 20001;
        npcs.CreateEntityModel(e, guid, dir, pos);
        e->GameObjGUID = guid;
        npcs.AddEntity(guid, e);
        auto* sync = e->GOSSI();
        sync->sServerBeginPos = sync->sServerSyncPos = pos;
        sync->sServerDir = sync->sLocalSyncDir = dir;
        sync->fServerSpeed = 3;
        sync->fBeginTime = sync->fLastSyncSecond = Vantrel::GameEntity::RealNow();
        e->EntityFSMChangedata(pos, dir, 3);
        e->OnFSMStateChange(FSM::EntityRunFSM::Instance());
        models.push_back(e->realObject->transform());
    }
    return models;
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
    SpawnRunning(*npcs, count);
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
        MeasuredFrame(frame);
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

// The battle HUD's part of a frame: the content it draws from, written next to the battle's.
void WriteHudContent(const std::string& dir) {
    const std::filesystem::path root(dir);
    std::filesystem::create_directories(root / "Guis/Play");
    for (const char* colour : {"Green", "Red"}) {
        std::ofstream(root / ("Guis/Play/SoldierLifePlate" + std::string(colour) + ".prefab"))
            << "<Object name=\"plate\" layer=\"5\"><Component type=\"XueTiaoSoldier\"/><Object name=\"Control_Hp\">"
               "<Object name=\"Foreground\"><Component type=\"Sprite\" spriteType=\"Filled\" width=\"80\" height=\"8\"/></Object>"
               "</Object><Object name=\"CP\" active=\"0\"><Component type=\"Label\"/></Object></Object>";
        std::ofstream(root / ("Guis/Play/SoldierIcon" + std::string(colour) + ".prefab"))
            << "<Object name=\"icon\" layer=\"5\"><Component type=\"UIMiniMapPlayerElement\"/><Object name=\"IconPoint\">"
               "<Component type=\"Sprite\" width=\"6\" height=\"6\"/></Object></Object>";
    }
    std::ofstream(root / "Guis/Play/MiniMapWindow.prefab")
        << "<Object name=\"MiniMapWindow\" layer=\"5\"><Component type=\"Panel\"/><Object name=\"Hold\"><Object name=\"Panel\"/>"
           "</Object></Object>";
    std::ofstream(root / "Guis/Play/MiniMap1001.prefab")
        << "<Object name=\"MiniMap1001\" layer=\"5\" scale=\"1.5,1.5,1\"><Component type=\"Sprite\" width=\"160\" "
           "height=\"160\" pivot=\"BottomLeft\"/></Object>";
    std::ofstream(root / "Guis/CrticalStrike.prefab")
        << "<Object name=\"CrticalStrike\" layer=\"5\"><Component type=\"Panel\"/><Component type=\"CrticalStrike\"/>"
           "<Object name=\"DigitNum\"><Component type=\"Label\" width=\"160\" height=\"40\" fontSize=\"32\"/></Object></Object>";
    std::ofstream(root / "Config/MapLoadCfg.xml")
        << "<MapLoadCfg><map MapID=\"1001\"><LoadScene>pvp_001</LoadScene><MiniMap>MiniMap1001</MiniMap>"
           "<CameraType>0</CameraType><ShopID>0</ShopID></map></MapLoadCfg>";
}

// The battle HUD over `count` moving entities: the UI root with its camera, the main camera
// the plates project through, the plate manager, the pool of critical-hit numbers and the
// minimap shown and initialised. Without `hud` only the cameras and the entities.
struct HudScene {
    CrticalStrikeManager* numbers = nullptr;
    std::unique_ptr<Vantrel::View::MiniMapWindow> map;
    std::unique_ptr<Vantrel::GameEntity::PlayerManager> players;
    std::unique_ptr<Vantrel::GameEntity::NpcManager> npcs;
    engine::ManualClock* clock = nullptr;
    double mapSetUpMs = 0;  // the minimap's set-up over the entities already there

    void Open(bool hud) {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        engine::Time::SetClock(std::move(c));
        const std::string content = WriteContent();
        WriteHudContent(content);
        engine::Resources::SetRoot(content);
        engine::Settings::SetDirectory("/tmp/vantrel-bench-data");
        Vantrel::RegisterGameComponents();
        ConfigReader::ClearAllTablesForTesting();
        Vantrel::Model::GameUserModel::Instance().GameMapID = 1001;
        players = std::make_unique<Vantrel::GameEntity::PlayerManager>();
        npcs = std::make_unique<Vantrel::GameEntity::NpcManager>();
        engine::GameObject* uiRoot = engine::GameObject::Create("VantrelUI");
        uiRoot->AddComponent<VantrelUI>();
        engine::GameObject* uiCam = engine::GameObject::Create("Camera");
        uiCam->transform()->SetParent(uiRoot->transform(), false);
        uiCam->AddComponent<engine::ui::UICamera>();
        engine::GameObject* mainCam = engine::GameObject::Create("Main Camera");
        mainCam->setTag("MainCamera");
        mainCam->AddComponent<engine::Camera>();
        mainCam->transform()->setPosition({50, 90, -20});
        mainCam->transform()->setEulerAngles({45, 0, 0});
        if (hud) {
            engine::GameObject::Create("XueTiaoRoot")->AddComponent<XueTiaoManager>();
            engine::GameObject* pool = engine::GameObject::Create("Numbers");
            pool->transform()->SetParent(uiCam->transform(), false);
            numbers = pool->AddComponent<CrticalStrikeManager>();
        }
    }
    // `count` soldiers running, as BM_BattleFrame's.
    void Spawn(int count) { SpawnRunning(*npcs, count); }
    // The minimap shown, then initialised over every entity there is.
    void ShowMap() {
        map = std::make_unique<Vantrel::View::MiniMapWindow>();
        map->Init();
        map->Show();
        const auto start = std::chrono::steady_clock::now();
        EventCenter::Broadcast(EGameEvent::eGameEvent_InitMiniMap);
        mapSetUpMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    void Close() {
        if (map) {
            map->Hide();
            map->Realse();
            map.reset();
        }
        Vantrel::GameEntity::EntityManager::AllEntitys.Clear();
        engine::Runtime::Reset();
        Vantrel::GameEntity::EntityManager::Instance = nullptr;
        Vantrel::GameEntity::PlayerManager::Instance = nullptr;
        Vantrel::GameEntity::NpcManager::Instance = nullptr;
        players.reset();
        npcs.reset();
        Vantrel::Model::GameUserModel::Instance().GameMapID = 0;
    }
};

// One battle frame as BM_BattleFrame runs it, with or without the battle HUD open: a life
// plate over each of the moving entities (placed through the cameras every frame), the
// minimap's refresh of every moving icon, and 10 critical-hit numbers started each frame
// into the HUD's pool of five (which keeps five on screen and drops the rest, as a burst of
// hits in a battle does). The counter map_setup_ms is the minimap's set-up over the
// entities already there (one icon each).
// Arguments: moving entities, battle notices per frame, the HUD: 0 closed, 1 open with the
// minimap's refresh in every frame, 2 open without it. The game refreshes the minimap once a
// second (MiniMapManager), so 1 is the frame of each second in which it does and 2 the
// others.
void BM_BattleFrameHud(benchmark::State& state) {
    const bool hud = state.range(2) != 0;
    const bool refresh = state.range(2) == 1;
    HudScene scene;
    scene.Open(hud);
    const int count = static_cast<int>(state.range(0));
    scene.Spawn(count);
    if (hud) scene.ShowMap();
    std::vector<std::shared_ptr<Vantrel::GameEntity::Ientity>> targets;
    for (auto [id, e] : Vantrel::GameEntity::EntityManager::AllEntitys) targets.push_back(e);

    BattleNoticeFeed feed;
    feed.Prepare(static_cast<int>(state.range(1)), count, false);
    CrticalStrikeManager* numbers = scene.numbers;
    engine::ManualClock* manual = scene.clock;
    int hit = 0;
    auto frame = [&] {
        manual->Advance(1.0 / 30);
        feed.Dispatch();
        Vantrel::Skill::BuffManager::Instance().Update();
        Vantrel::Effect::EffectManager::Instance().UpdateSelf();
        SceneSoundManager::Instance().Update();
        if (hud) {
            if (refresh) EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMiniMap);
            scene.map->Update(1.0f / 30);  // as the window manager updates a visible window
            for (int n = 0; n < 10; ++n, ++hit)
                numbers->CreateCrticalStrike(-(100 + hit % 900), targets[static_cast<std::size_t>(hit) % targets.size()]);
        }
        engine::Runtime::Get().Step();
        Vantrel::Effect::EffectManager::Instance().HandleDelete();
    };
    for (int i = 0; i < 120; ++i) frame();  // past start-up, first-frame growth and rounds of numbers

    long long frames = 0;
    g_allocations = 0;
    for (auto _ : state) {
        g_counting = true;
        MeasuredFrame(frame);
        g_counting = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(g_allocations.load()) / static_cast<double>(frames) : 0;
    if (hud) {
        state.counters["numbers_showing"] = numbers->showing();
        state.counters["icons"] = static_cast<double>(scene.map->mMapElementDic.Count());
        state.counters["map_setup_ms"] = scene.mapSetUpMs;
    }
    targets.clear();
    scene.Close();
}
BENCHMARK(BM_BattleFrameHud)
    ->Args({50, 0, 0})
    ->Args({50, 0, 1})
    ->Args({200, 0, 0})
    ->Args({200, 0, 1})
    ->Args({200, 0, 2})
    ->Args({800, 0, 0})
    ->Args({800, 0, 1})
    ->Args({3200, 0, 0})
    ->Args({3200, 0, 1})
    ->Args({200, 500, 0})
    ->Args({200, 500, 1})
    ->ArgNames({"entities", "notices", "hud"})
    ->Unit(benchmark::kMicrosecond);

// Many units appearing at once with the battle HUD open, as the server's appear notices
// bring them: each iteration is one frame in which `count` soldiers appear (notices of 100
// units each), each with its model, its life plate and its minimap icon, and the frames
// after it until they all disappear again (models, plates and icons go back to the pool,
// so every round after the first takes them from there). The iteration time is the frame
// in which they appear; worst_frame_ms is the longest frame of the round (the appearance,
// the two frames after it, or the disappearance); first_round_ms the appearance frame of
// the first round, which instantiates everything.
void BM_UnitsAppear(benchmark::State& state) {
    HudScene scene;
    scene.Open(true);
    Vantrel::GameState::GameStateManager& machine = Vantrel::GameState::GameStateManager::Instance();
    Vantrel::GameState::IGameState* before = machine.currentState;
    machine.currentState = machine.getState(Vantrel::GameState::GameStateType::GS_Play);
    scene.ShowMap();  // no units yet: the map turns and waits for them
    CGLCtrl_GameLogic& ctrl = CGLCtrl_GameLogic::Instance();

    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> appear;
    GSToGC::DisappearInfo gone;
    for (int first = 0; first < count; first += 100) {
        GSToGC::GOAppear msg;
        for (int i = first; i < std::min(count, first + 100); ++i) {
            auto* info = msg.add_info();
            info->set_objguid(100000 + static_cast<std::uint64_t>(i));
            info->set_camp(i % 2 ? 1 : 2);
            info->mutable_pos()->set_x((i % 60) * 300);
            info->mutable_pos()->set_z((i / 60) * 300);
            info->mutable_dir()->set_angle(i * 3700 % 62832);
            info->set_hp(450);
            info->set_obj_type(GSToGC::ObjType_NPC);
            info->set_obj_type_id(20001);
            gone.add_guid(100000 + static_cast<std::uint64_t>(i));
        }
        appear.push_back(Vantrel::Network::NetCodec::Encode(msg));
    }
    const std::string disappear = Vantrel::Network::NetCodec::Encode(gone);
    auto dispatch = [&ctrl](const std::string& body, std::int32_t id) {
        ctrl.HandleNetMsg({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, id);
    };
    auto step = [&] {
        scene.clock->Advance(1.0 / 30);
        scene.map->Update(1.0f / 30);  // as the window manager updates a visible window
        Vantrel::Skill::BuffManager::Instance().Update();
        Vantrel::Effect::EffectManager::Instance().UpdateSelf();
        SceneSoundManager::Instance().Update();
        engine::Runtime::Get().Step();
        Vantrel::Effect::EffectManager::Instance().HandleDelete();
        Vantrel::GameObjectPool::Instance().OnUpdate();
    };
    using Ms = std::chrono::duration<double, std::milli>;
    auto timed = [](auto&& fn) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        return Ms(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < 5; ++i) step();

    double worst = 0, firstRound = -1;
    for (auto _ : state) {
        auto appearing = [&] {
            for (const std::string& body : appear) dispatch(body, GSToGC::eMsgToGCFromGS_NotifyGameObjectAppear);
            step();
        };
        const double shown = timed([&] { MeasuredFrame(appearing); });
        state.SetIterationTime(shown / 1000);
        if (firstRound < 0) firstRound = shown;
        worst = std::max(worst, shown);
        for (int i = 0; i < 2; ++i) worst = std::max(worst, timed(step));
        worst = std::max(worst, timed([&] {
                             dispatch(disappear, GSToGC::eMsgToGCFromGS_NotifyGameObjectDisappear);
                             step();
                         }));
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["first_round_ms"] = firstRound;
    state.counters["icons_left"] = static_cast<double>(scene.map->mMapElementDic.Count());
    machine.currentState = before;
    scene.Close();
}
BENCHMARK(BM_UnitsAppear)->Arg(3000)->ArgName("units")->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The battle's view on top of the 200 moving entities: the camera follows one of them and
// refreshes its frustum planes, every entity's model is under the visibility culling (its
// collider, animation and children switched as it leaves and enters the view), and 30
// ribbons are live (10 straight strips with animated colours and texture, 10 drag ribbons
// growing out of models, 10 link ribbons stretched between models and turned to the camera).
namespace {

std::string WriteViewContent() {
    const std::string root = WriteContent();
    std::ofstream(root + "/Config/NPCCfg.xml")
        << "<NPCCfg><info un32ID=\"20001\"><szNOStr>CulledSoldier</szNOStr><eNpcType>2</eNpcType>"
           "<n32CollideRadius>50</n32CollideRadius><n32MoveSpeed>300</n32MoveSpeed>"
           "<n32BaseMoveSpeedScaling>1000</n32BaseMoveSpeedScaling><n32IsLocked>1</n32IsLocked></info></NPCCfg>";
    std::filesystem::create_directories(root + "/Anim");
    std::ofstream(root + "/Anim/walk.anim") << "<AnimationClip length=\"1.0\" wrapMode=\"Loop\"/>";
    std::ofstream(root + "/Monsters/CulledSoldier.prefab")
        << "<Object name=\"CulledSoldier\" layer=\"9\">"
           "<Component type=\"Animation\" clip=\"Anim/walk\" playAutomatically=\"1\"/>"
           "<Component type=\"CapsuleCollider\" radius=\"0.5\" height=\"2\" center=\"0,1,0\"/>"
           "<Object name=\"hitpoint\"/><Object name=\"buffpoint\"/><Object name=\"point\"/><Object name=\"body\"/>"
           "</Object>";
    return root;
}

void BM_BattleViewFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    engine::Time::SetClock(std::move(clock));
    engine::Resources::SetRoot(WriteViewContent());
    engine::Settings::SetDirectory("/tmp/vantrel-bench-data");
    Vantrel::RegisterGameComponents();
    ConfigReader::ClearAllTablesForTesting();
    auto players = std::make_unique<Vantrel::GameEntity::PlayerManager>();
    auto npcs = std::make_unique<Vantrel::GameEntity::NpcManager>();

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>()->fieldOfView = 45;
    auto* follow = cam->AddComponent<SmoothFollow>();

    const int count = 200;
    const std::vector<engine::Transform*> models = SpawnRunning(*npcs, count);
    follow->target = models[count / 2];
    for (int i = 0; i < 10; ++i) {
        auto* trail = engine::GameObject::Create("trail")->AddComponent<tzRibbonTrail>();
        trail->mColorPeriodTime = 2;
        trail->colorKey = {{engine::Color::red(), 0}, {engine::Color::blue(), 1}};
        trail->mShader = "Ribbon";
        trail->mRotate = 1;
        trail->mTranslate = {0.01f, 0};
        auto* drag = engine::GameObject::Create("drag")->AddComponent<tzDragRibbon>();
        drag->mMaxLength = 1e6f;
        drag->mShader = "Ribbon";
        drag->Link(models[static_cast<std::size_t>(i * 7)]);
        engine::GameObject* link = engine::GameObject::Create("link");
        link->transform()->SetParent(models[static_cast<std::size_t>(i * 11)], false);
        auto* linked = link->AddComponent<tzLinkRibbon>();
        linked->mOrientType = OrientType::Billboard_Type;
        linked->mColorPeriodTime = 1;
        linked->Link(models[static_cast<std::size_t>(i * 11 + 5)]);
    }

    auto frame = [&] {
        manual->Advance(1.0 / 30);
        Vantrel::Skill::BuffManager::Instance().Update();
        Vantrel::Effect::EffectManager::Instance().UpdateSelf();
        SceneSoundManager::Instance().Update();
        engine::Runtime::Get().Step();
        follow->FixedUpdatePosition();
        Vantrel::Effect::EffectManager::Instance().HandleDelete();
    };
    for (int i = 0; i < 60; ++i) frame();  // past start-up, the first culling and first-frame growth

    long long frames = 0;
    g_allocations = 0;
    for (auto _ : state) {
        g_counting = true;
        MeasuredFrame(frame);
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
BENCHMARK(BM_BattleViewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The benchmarks' figures as usual, then the growth of each frame with the number of
// entities: its time at 50, 200, 800 and 3,200 entities against its time at 200.
namespace {

class GrowthReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    GrowthReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            const auto at = name.find("entities:");
            if (at == std::string::npos) continue;
            const auto end = name.find('/', at);
            const int entities = std::atoi(name.c_str() + at + 9);
            const std::string family = name.substr(0, at) + "entities:*" + (end == std::string::npos ? "" : name.substr(end));
            times_[family][entities] = run.GetAdjustedRealTime();
            unit_ = benchmark::GetTimeUnitString(run.time_unit);
        }
    }
    void PrintGrowth() const {
        bool header = false;
        for (const auto& [family, byCount] : times_) {
            const auto base = byCount.find(200);
            if (byCount.size() < 2 || base == byCount.end() || base->second <= 0) continue;
            if (!header) std::printf("\nGrowth with the number of entities (time against the time at 200):\n");
            header = true;
            std::printf("%s\n", family.c_str());
            for (const auto& [n, t] : byCount)
                std::printf("  %5d entities  %10.1f %s  x%6.2f  (%.2f %s per entity)\n", n, t, unit_.c_str(), t / base->second,
                            t / n, unit_.c_str());
        }
    }

private:
    std::map<std::string, std::map<int, double>> times_;
    std::string unit_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGrowth();
    benchmark::Shutdown();
    return 0;
}
