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
    // A battle model as the game's own are made: its clip and its collider, which the view's
    // culling of dynamic models asks for.
    std::filesystem::create_directories(root / "Anim");
    std::ofstream(root / "Anim/walk.anim") << "<AnimationClip length=\"1.0\" wrapMode=\"Loop\"/>";
    std::ofstream(root / "Monsters/Soldier.prefab")
        << "<Object name=\"Soldier\" layer=\"9\">"
           "<Component type=\"Animation\" clip=\"Anim/walk\" playAutomatically=\"1\"/>"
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

// One battle frame as BM_BattleFrame runs it, with or without the battle HUD open: a life
// plate over each of the moving entities (placed through the cameras every frame), the
// minimap's refresh of every moving icon, and 10 critical-hit numbers started each frame
// into the HUD's pool of five (which keeps five on screen and drops the rest, as a burst of
// hits in a battle does).
// Arguments: moving entities, battle notices per frame, whether the HUD is open.
void BM_BattleFrameHud(benchmark::State& state) {
    const bool hud = state.range(2) != 0;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    engine::Time::SetClock(std::move(clock));
    const std::string content = WriteContent();
    WriteHudContent(content);
    engine::Resources::SetRoot(content);
    engine::Settings::SetDirectory("/tmp/vantrel-bench-data");
    Vantrel::RegisterGameComponents();
    ConfigReader::ClearAllTablesForTesting();
    Vantrel::Model::GameUserModel::Instance().GameMapID = 1001;
    auto players = std::make_unique<Vantrel::GameEntity::PlayerManager>();
    auto npcs = std::make_unique<Vantrel::GameEntity::NpcManager>();

    // The UI root with its camera, and the main camera the plates project through.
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
    CrticalStrikeManager* numbers = nullptr;
    std::unique_ptr<Vantrel::View::MiniMapWindow> map;
    if (hud) {
        engine::GameObject::Create("XueTiaoRoot")->AddComponent<XueTiaoManager>();
        engine::GameObject* pool = engine::GameObject::Create("Numbers");
        pool->transform()->SetParent(uiCam->transform(), false);
        numbers = pool->AddComponent<CrticalStrikeManager>();
    }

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
    if (hud) {
        map = std::make_unique<Vantrel::View::MiniMapWindow>();
        map->Init();
        map->Show();
        EventCenter::Broadcast(EGameEvent::eGameEvent_InitMiniMap);
    }
    std::vector<std::shared_ptr<Vantrel::GameEntity::Ientity>> targets;
    for (auto [id, e] : Vantrel::GameEntity::EntityManager::AllEntitys) targets.push_back(e);

    BattleNoticeFeed feed;
    feed.Prepare(static_cast<int>(state.range(1)), count, false);
    int hit = 0;
    // Not inlined, so that a profiler sees the frame as one call.
    auto frame = [&]() __attribute__((noinline)) {
        manual->Advance(1.0 / 30);
        feed.Dispatch();
        Vantrel::Skill::BuffManager::Instance().Update();
        Vantrel::Effect::EffectManager::Instance().UpdateSelf();
        SceneSoundManager::Instance().Update();
        if (hud) {
            EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMiniMap);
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
        frame();
        g_counting = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(g_allocations.load()) / static_cast<double>(frames) : 0;
    if (hud) {
        state.counters["numbers_showing"] = numbers->showing();
        state.counters["icons"] = static_cast<double>(map->mMapElementDic.Count());
        map->Hide();
        map->Realse();
    }
    targets.clear();
    Vantrel::GameEntity::EntityManager::AllEntitys.Clear();
    engine::Runtime::Reset();
    Vantrel::GameEntity::EntityManager::Instance = nullptr;
    Vantrel::GameEntity::PlayerManager::Instance = nullptr;
    Vantrel::GameEntity::NpcManager::Instance = nullptr;
    Vantrel::Model::GameUserModel::Instance().GameMapID = 0;
}
BENCHMARK(BM_BattleFrameHud)
    ->Args({200, 0, 0})
    ->Args({200, 0, 1})
    ->Args({200, 500, 0})
    ->Args({200, 500, 1})
    ->ArgNames({"entities", "notices", "hud"})
    ->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_BattleViewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
