/*
 * Runs a battle from the loaded map to the fall of the base. Enter opens the view that fits the
 * local account, starts the battle and reports to the server, then subscribes the handlers and
 * reads the map's settings. The game-over event stages the ending and switches to GS_Over at once;
 * loading and log-off store a destination and let Update return GS_Loading. Exit removes the
 * subscriptions and closes the view.
 */
#include "game/GameState/PlayState.h"

#include "battle/BaseDaBomb.h"
#include "battle/BattleUtil.h"
#include "battle/BattleingData.h"
#include "battle/Entity.h"
#include "battle/PlayerManager.h"
#include "battle/SmoothFollow.h"
#include "config/MapLoadConfig.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/GameState/GameStateManager.h"
#include "core/GameTimeData.h"
#include "core/LoadUiResource.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/ui/UICamera.h"
#include "game/GameState/BattleStateCommon.h"
#include "game/QelVantrel.h"
#include "hud/AltarData.h"
#include "hud/DeathCtrl.h"
#include "hud/GamePlayCtrl.h"
#include "hud/ProgressBarInterface.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/AdvancedGuideCtrl.h"
#include "tutorial/guide/GamePlayGuideModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/tips/IGuideMidMatchTip.h"
#include "ui/EMessageType.h"
#include "ui/GameUserModel.h"

namespace Vantrel::GameState {

using GameEntity::ObPlayerOrPlayer;

void PlayState::Enter() {
    stateTo = GameStateType::GS_Continue;
    GuideDate::IGuideMidMatchTip::Instance().RegisterListerner();
    auto* players = GameEntity::PlayerManager::Instance;
    // Null without a player manager or an account; then neither view opens, but the battle still
    // starts below.
    const GameEntity::Iplayer* account = players ? players->LocalAccount.get() : nullptr;
    if (account && account->ObType == ObPlayerOrPlayer::PlayerObType) {
        engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
        // mUIRoot is filled on this path alone, and Exit uses it to tell whether the layout has to
        // be destroyed.
        if (cam) mUIRoot = LoadUiResource::LoadRes(cam->transform(), GameDefine::GameConstDefine::LoadGameViewer);
    } else if (account && account->ObType == ObPlayerOrPlayer::PlayerType) {
        Ctrl::GamePlayCtrl::Instance().Enter();
    }
    QelVantrel::PlayStart();
    // Sent after PlayStart, so the server hears of the finished load once the local start has run.
    CGLCtrl_GameLogic::Instance().AskLoadComplete();
    PlayMusic(GameDefine::AudioDefine::GetMapBgAudio(static_cast<int>(Model::GameUserModel::Instance().GameMapID)));
    EventCenter::AddListener(EGameEvent::eGameEvent_GameOver, Callback<std::uint64_t>(this, &PlayState::OnGameOver));
    EventCenter::AddListener(EGameEvent::eGameEvent_Loading, Callback<CEvent>(this, &PlayState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, Callback<>(this, &PlayState::OnConnectServerFail));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &PlayState::SdkLogOff));
    EventCenter::AddListener(EGameEvent::eGameEvent_ReconnectToBatttle,
                             Callback<>(this, &PlayState::OnReconnectToBatttle));
    // Comes after the view is opened, and writes the shop id into GamePlayCtrl for a spectator
    // too.
    GetMapType();
}

GameStateType PlayState::Update(float /*fDeltaTime*/) { return stateTo; }

void PlayState::Exit() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GameOver, Callback<std::uint64_t>(this, &PlayState::OnGameOver));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_Loading, Callback<CEvent>(this, &PlayState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail,
                                Callback<>(this, &PlayState::OnConnectServerFail));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &PlayState::SdkLogOff));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ReconnectToBatttle,
                                Callback<>(this, &PlayState::OnReconnectToBatttle));
    if (mUIRoot) {
        // The layout is released by the same path constant that loaded it, and the reference is
        // cleared so that a later Exit does not release it again.
        LoadUiResource::DestroyLoad(GameDefine::GameConstDefine::LoadGameViewer);
        mUIRoot = nullptr;
    }
    // Called whichever view was opened, so for a spectator the controller's Exit runs without a
    // matching Enter.
    Ctrl::GamePlayCtrl::Instance().Exit();
    GuideDate::IGuideMidMatchTip::Instance().BattleLeft();
}

void PlayState::GetMapType() {
    const int guideType = Model::UIGuideModel::Instance().GuideType;
    if (guideType == 1) {
        Ctrl::UIGuideCtrl::Instance().Enter();
        // Set before the broadcast, so that a listener reading NowTaskId during it finds the new
        // task.
        Model::GamePlayGuideModel::Instance().NowTaskId = 90004;
        EventCenter::Broadcast(EGameEvent::eGameEvent_PlayTaskModelFinish);
    } else if (guideType == 2) {
        Ctrl::AdvancedGuideCtrl::Instance().Enter();
        Ctrl::UIGuideCtrl::Instance().GuideBattleType(3);
    }
    // The map is looked up by the name of the active scene, so the battle scene must already be
    // active and its name must match the configuration.
    const MapInfo* map = MapLoadConfig::Instance().GetMapInfo(engine::SceneManager::GetActiveScene().name);
    if (!map) {
        Debugger::Log("can not find levelName in MapLoadCfg.xml!");
        // For a scene that is not listed, camera type and shop id keep their former values; the
        // tutorial above has been started all the same.
        return;
    }
    // MapCameraType() yields a reference, so this assignment changes the shared setting itself.
    GameEntity::MapCameraType() = map->mCameraType;
    Ctrl::GamePlayCtrl::Instance().ShopID = map->mShopID;
}

// The staging works on the battle's entities and cameras, so it runs before the switch. The change
// goes through the manager and leaves stateTo as it was.
void PlayState::OnGameOver(std::uint64_t BaseGuid) {
    PlayFinishVedio(BaseGuid);
    GameStateManager::Instance().ChangeGameStateTo(GameStateType::GS_Over);
}

// Closes the battle's displays, prepares the cameras, frees the models and then hands the base to
// the bomb component. The order matters: the base is looked up before the registry is thinned out,
// and the component is added before its Instance is used.
void PlayState::PlayFinishVedio(std::uint64_t ObjID) {
    using GameEntity::EntityManager;
    using GameEntity::EntityType;
    AudioManager::Instance().StopHeroAudio();
    GameTimeData::Instance().EndCountTime();
    ProgressBarInterface::hideProgressBar();
    Ctrl::DeathCtrl::Instance().Exit();
    auto* players = GameEntity::PlayerManager::Instance;
    if (players && players->LocalPlayer) players->LocalPlayer->RemoveRuinWarning();

    if (engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera())
        GameDefine::GameMethod::CreateWindow(GameDefine::GameConstDefine::GameOverBoxPath, engine::Vector3::zero(),
                                             cam->gameObject());
    if (engine::Camera* main = engine::Camera::main()) main->gameObject()->AddComponent<BaseDaBomb>();
    if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera()) {
        // Cutting the target and disabling the component stops the camera from following the hero.
        follow->target = nullptr;
        follow->setEnabled(false);
    }

    const std::shared_ptr<GameEntity::Ientity>* found = EntityManager::AllEntitys.Find(ObjID);
    // Copying the shared pointer keeps the base alive even if the loop drops it from the registry;
    // an unknown id gives null and skips the bomb below.
    std::shared_ptr<GameEntity::Ientity> base = found ? *found : nullptr;
    // Last to first: every model stands idle and lets go of its entity; everything but the
    // buildings and the heroes leaves the registry.
    auto entries = EntityManager::AllEntitys.Snapshot();
    // Walks a snapshot because Remove changes the registry during the loop. For a snapshot of
    // building 1, some other entity 2 and hero 3 the order is 3, 2, 1, and just 2 is removed.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const std::shared_ptr<GameEntity::Ientity>& entity = it->second;
        if (!entity) continue;
        if (Entity* model = entity->RealEntity.get()) {
            model->PlayerFreeAnimation();
            model->SyncEntity = nullptr;
            model->setEnabled(false);
        }
        if (entity->entityType != EntityType::Building && entity->entityType != EntityType::Player)
            EntityManager::AllEntitys.Remove(it->first);
    }
    // Both can be missing: the id may be unknown, and without a main camera no component was added
    // above.
    if (base && BaseDaBomb::Instance)
        BaseDaBomb::Instance->SetBaseBomb(true, base, Model::GameUserModel::Instance().GameMapID);

    AltarData::Instance().DelAllAltar();
    BattleingData::Instance().ClearAllGoods();
    BattleingData::Instance().ClearAllBattleData();
}

void PlayState::OnEvent(const CEvent& evt) {
    if (evt.GetEventId() != EGameEvent::eGameEvent_Loading) return;
    PresetLoadingFromPlay(evt);
    stateTo = GameStateType::GS_Loading;
}

// Reports EMT_Reconnect, while the room and the battle end answer the same event with
// EMT_Disconnect.
void PlayState::OnConnectServerFail() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, View::EMessageType::EMT_Reconnect);
}

// A log-off in battle leaves by way of the loading state, with GS_Login stored as the destination
// first; the lobby, login, room and registration states set GS_Login directly.
void PlayState::SdkLogOff() {
    GameDefine::GameMethod::LogOutToLogin();
    PresetLoadingFromPlay(GameStateType::GS_Login);
    stateTo = GameStateType::GS_Loading;
}

// The battle id is read from GameUserModel when the event arrives, so it must still be that of the
// battle to return to.
void PlayState::OnReconnectToBatttle() {
    CGLCtrl_GameLogic::Instance().EmsgToss_AskEnterBattle(Model::GameUserModel::Instance().GameBattleID);
}

}  // namespace Vantrel::GameState
