/*
 * Runs the client's central object: it brings the managers up, steps them once a frame in a fixed
 * order, reacts to connection events and builds a map's building entities for a battle. Awake
 * decides which copy survives, OnEnable subscribes that object to the events, and Start loads the
 * config tables that PlayStart later reads. A successful connection starts a ping loop, while a
 * failed or resumed one clears entities and effects. Instance and registered_ together tell the
 * kept copy from a duplicate, so a duplicate's teardown leaves the shared pointers alone.
 * GameController applies the same first-copy rule to the object that sets the frame rate.
 */
#include "game/QelVantrel.h"

#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/Entity.h"
#include "battle/GameMapObjs.h"
#include "battle/MsgInfoManager.h"
#include "battle/NpcManager.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "config/AppConfig.h"
#include "config/ConfigReader.h"
#include "config/ReadPreLoadConfig.h"
#include "config/ReadReleaseResourceConfig.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "core/GameState/GameStateManager.h"
#include "core/GameTimeData.h"
#include "core/ResourcesManager.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "hud/MiniMapManager.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/tips/GuideBuildingTips.h"
#include "tutorial/tips/SecondaryGuideManager.h"
#include "ui/GameUserModel.h"
#include "ui/WindowManager.h"

using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;

// ---------------------------------------------------------------- QelVantrel

QelVantrel::QelVantrel() {
    LoginServerAdress = engine::Settings::GetString(kLoginServerAddressKey, kDefaultLoginServerAddress);
}

// Copies the two bases and nothing of this class: registered_ starts false and ping_ empty, so a
// clone neither counts as the application object nor holds the original's ping routine.
QelVantrel::QelVantrel(const QelVantrel& o) : engine::Behaviour(o), AppShell(o) {}

void QelVantrel::Awake() {
    // A later copy leaves before registered_ is set, which is what makes its OnDestroy and
    // OnApplicationQuit do nothing.
    if (Instance) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    SetCurrent(this);
    registered_ = true;
    engine::DontDestroyOnLoad(gameObject());
    engine::Application::setRunInBackground(true);
    engine::Screen::setSleepTimeout(engine::SleepTimeout::NeverSleep);
    Vantrel::View::WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_None);
}

void QelVantrel::OnEnable() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerSuccess,
                             Callback<>(this, &QelVantrel::GameConnectServerSuccess));
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, Callback<>(this, &QelVantrel::OpenConnectUI));
    EventCenter::AddListener(EGameEvent::eGameEvent_ReconnectToBatttle, Callback<>(this, &QelVantrel::OpenConnectUI));
    EventCenter::AddListener(EGameEvent::eGameEvent_BeginWaiting, Callback<>(this, &QelVantrel::OpenWaitingUI));
    // A switch that was never stored stays as it is.
    if (engine::Settings::HasKey("VoiceKey"))
        Vantrel::AudioManager::Instance().EnableVoice(engine::Settings::GetInt("VoiceKey") == 1);
    if (engine::Settings::HasKey("SoundKey"))
        Vantrel::AudioManager::Instance().EnableSound(engine::Settings::GetInt("SoundKey") == 1);
}

void QelVantrel::OnDisable() {
    // Each removal has to name the same event and method as its AddListener in OnEnable; a pair
    // added there and not here would leave a listener bound to a disabled object.
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerSuccess,
                                Callback<>(this, &QelVantrel::GameConnectServerSuccess));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail, Callback<>(this, &QelVantrel::OpenConnectUI));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ReconnectToBatttle,
                                Callback<>(this, &QelVantrel::OpenConnectUI));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BeginWaiting, Callback<>(this, &QelVantrel::OpenWaitingUI));
}

void QelVantrel::Start() {
    // The static locals create each manager once per process, even if Start runs again, and
    // nothing here deletes them. Other code reaches them through their Instance pointers and tests
    // those for null.
    static Vantrel::GameEntity::PlayerManager* players = new Vantrel::GameEntity::PlayerManager();
    static Vantrel::GameEntity::NpcManager* npcs = new Vantrel::GameEntity::NpcManager();
    (void)players;
    (void)npcs;
    Vantrel::Network::NetworkManager::Instance().Close();
    GameStateManager::Instance().EnterDefaultState();
    CGLCtrl_GameLogic::Instance();
    // An unset hook lets the start go on. When the hook returns false the config tables stay
    // unread, although the managers exist and the default state has already been entered.
    if (checkContentAtStart && !checkContentAtStart()) return;
    ConfigReader::Init();
    GameDefine::GameMethod::FileRead();
    ReadPreLoadConfig::Instance().Init();
    ReadReleaseResourceConfig::Instance().Init();
}

namespace {
// The main loop, in order. Each manager is fetched through its own single-instance accessor.
struct MainLoopStep {
    const char* name;
    // A plain function pointer, so a step cannot capture anything and the table can be constexpr.
    // Steps that need no frame time leave the parameter unnamed.
    void (*run)(float dt);
};
// The order matters. The game state updates before the network, so what a message changes reaches
// the state's own update no sooner than the next frame. EffectManager appears twice: UpdateSelf
// runs early, and HandleDelete waits until the state, network and window steps are done.
constexpr MainLoopStep kMainLoop[] = {
    {"BuffManager.Update", [](float) { Vantrel::Skill::BuffManager::Instance().Update(); }},
    {"EffectManager.UpdateSelf", [](float) { Vantrel::Effect::EffectManager::Instance().UpdateSelf(); }},
    {"MsgInfoManager.Update", [](float) { Vantrel::MsgInfoManager::Instance().Update(); }},
    {"SceneSoundManager.Update", [](float) { SceneSoundManager::Instance().Update(); }},
    {"AudioManager.OnUpdate", [](float) { Vantrel::AudioManager::Instance().OnUpdate(); }},
    {"GameStateManager.Update", [](float dt) { GameStateManager::Instance().Update(dt); }},
    {"NetworkManager.Update", [](float dt) { Vantrel::Network::NetworkManager::Instance().Update(dt); }},
    {"IGuideTaskManager.OnUpdate", [](float) { Vantrel::GuideDate::IGuideTaskManager::Instance().OnUpdate(); }},
    {"SecondaryGuideManager.OnUpdate", [](float) { Vantrel::GuideDate::SecondaryGuideManager::Instance().OnUpdate(); }},
    {"MiniMapManager.Update", [](float) { Vantrel::MiniMapManager::Instance().Update(); }},
    {"WindowManager.Update", [](float dt) { Vantrel::View::WindowManager::Instance().Update(dt); }},
    {"EffectManager.HandleDelete", [](float) { Vantrel::Effect::EffectManager::Instance().HandleDelete(); }},
    {"GameObjectPool.OnUpdate", [](float) { Vantrel::GameObjectPool::Instance().OnUpdate(); }},
    {"GameTimeData.OnUpdate", [](float) { GameTimeData::Instance().OnUpdate(); }},
};
}  // namespace

void QelVantrel::Update() {
    // Read once, so the steps of one frame share the same time value.
    float dt = engine::Time::deltaTime();
    for (const MainLoopStep& step : kMainLoop) {
        // The name goes out before the step runs, so if a step throws, the last name reported is
        // the one that failed.
        if (mainLoopObserver) mainLoopObserver(step.name);
        step.run(dt);
    }
}

void QelVantrel::OnDestroy() {
    // Both tests are needed: a duplicate never registered, and a registered object may clear the
    // pointers only while they still refer to it.
    if (registered_ && Instance.get() == this) {
        Instance = nullptr;
        SetCurrent(nullptr);
    }
}

void QelVantrel::OnApplicationQuit() {
    if (!registered_) return;
    Debugger::Log("the game is quitting");
    Vantrel::Network::NetworkManager::Instance().Close();
}

void QelVantrel::OpenConnectUI() {
    if (auto* players = Vantrel::GameEntity::PlayerManager::Instance) players->CleanPlayerWhenGameOver();
    Vantrel::GameEntity::EntityManager::DestoryAllEntity();
    Vantrel::Effect::EffectManager::Instance().DestroyAllEffect();
}

void QelVantrel::OpenWaitingUI() {
    // A waiting window that is already open is kept, so repeated waiting events do not stack
    // windows.
    if (WaitingInterface::Instance) return;
    if (VantrelUI::Instance) VantrelUI::Instance->OnOpenUIPathCamera(GameDefine::GameConstDefine::WaitingUI);
}

void QelVantrel::GameConnectServerSuccess() {
    // On a reconnect the earlier loop may still be running; without the stop, two loops would each
    // send a ping per second.
    if (ping_.valid()) StopCoroutine(ping_);
    ping_ = StartCoroutine(PingToServer());
}

engine::Routine QelVantrel::PingToServer() {
    while (true) {
        // The wait comes first, so the first ping leaves one second after the connection. The loop
        // has no exit of its own and ends when its coroutine is stopped.
        co_await engine::WaitForSeconds(1.0f);
        CGLCtrl_GameLogic::Instance().EmsgToss_AskPing();
    }
}

void QelVantrel::PlayStart() {
    using namespace Vantrel::GameEntity;
    GameMapObjs* marker = engine::FindObjectOfType<GameMapObjs>();
    EntityManager::ClearHomeBase();
    NpcManager* npcs = NpcManager::Instance;
    // Without a marker in the scene or an NPC manager no building is set up, but the base data at
    // the end is still loaded.
    if (marker && npcs) {
        // A copy: a building that replaces an earlier one of the same index destroys its object.
        std::vector<engine::Ref<engine::GameObject>> children;
        for (engine::Transform* child : marker->transform()->children()) children.emplace_back(child->gameObject());
        for (const engine::Ref<engine::GameObject>& child : children) {
            // An earlier pass of this loop may have destroyed this child along with the entity it
            // replaced.
            if (!child) continue;
            int objId = 0;
            try {
                // The child's name is its object number, so "12" gives 12. A name that does not
                // convert is logged and skipped, and the remaining children are still set up.
                objId = GameDefine::GameMethod::ToInt(child->name());
            } catch (const std::exception& e) {
                Debugger::LogError(e.what());
                continue;
            }
            // The object number is first turned into a table key for the current map. An object
            // numbered 12 finds the row whose un32ObjIdx is 12, and that 12 also becomes the
            // entity id.
            const MapObjConfigInfo* row = ConfigReader::MapObjXmlInfoDict().Find(GetMapObjIndex(objId));
            if (!row) continue;
            const auto id = static_cast<std::uint64_t>(row->un32ObjIdx);
            // Set up already from this very object (the set-up ran again): deleting it would
            // destroy the object being set up.
            if (auto known = EntityManager::Find(id); known && known->realObject.get() == child.get()) continue;
            EntityManager::HandleDelectEntity(id);
            std::shared_ptr<Ientity> entity = npcs->HandleCreateEntity(id, static_cast<EntityCampType>(row->n32Camp));
            entity->MapObgId = objId;
            entity->realObject = child.get();
            entity->objTransform = child->transform();
            entity->GameObjGUID = id;
            entity->NpcGUIDType = row->eObjectTypeID;
            entity->ObjTypeID = static_cast<std::uint32_t>(row->eObjectTypeID);
            if (const NpcConfigInfo* npc = ConfigReader::GetNpcInfo(row->eObjectTypeID))
                entity->entityType = static_cast<EntityType>(npc->NpcType);
            entity->SetHp(1);
            entity->SetHpMax(1);
            npcs->SetCommonProperty(*entity, row->eObjectTypeID);
            entity->RealEntity = EntityManager::AddBuildEntityComponent(entity);
            // Registration comes after the object, type and model component are filled in, so the
            // manager, the home base list and the tips all receive a complete entity.
            npcs->AddEntity(id, entity);
            EntityManager::AddHomeBase(entity);
            Vantrel::GuideDate::GuideBuildingTips::Instance().AddBuildingTips(entity);
        }
    }
    Vantrel::GameData::LoadBaseDate::Instance().LoadBase();
}

int QelVantrel::GetMapObjIndex(int objId) {
    const auto mapId = static_cast<std::int32_t>(Vantrel::Model::GameUserModel::Instance().GameMapID);
    // Object numbers may repeat between maps, so both fields must match: with object 5 listed for
    // maps 1 and 2, map 2 yields the second row's un32Id. The scan is linear and the first match
    // wins.
    for (const auto& [key, row] : ConfigReader::MapObjXmlInfoDict())
        if (row.un32ObjIdx == objId && row.un32MapID == mapId) return row.un32Id;
    return -1;
}

void QelVantrel::PlayEnd() {
    Vantrel::GameEntity::EntityManager::AllEntitys.Clear();
    // The accounts are emptied only when there is a local player, whose object outlives the
    // registry clear because the manager holds it separately.
    if (auto* players = Vantrel::GameEntity::PlayerManager::Instance; players && players->LocalPlayer) {
        players->AccountDic.Clear();
        players->LocalPlayer->AbsorbMonsterType.reset();
    }
    Vantrel::AudioManager::Instance().StopHeroAudio();
}

// ---------------------------------------------------------------- GameController

void GameController::Awake() {
    // Set before the duplicate check, so even a copy that is about to be destroyed applies the
    // frame rate again.
    engine::Application::setTargetFrameRate(AppConfig::APP_FRAMERATE);
    if (Instance) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void GameController::OnDestroy() {
    // A destroyed duplicate is not the stored instance, so the pointer to the kept one survives.
    if (Instance.get() == this) Instance = nullptr;
}

