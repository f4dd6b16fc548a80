/*
 * Runs the change between the battle and login scenes. Enter shows the loading screen, clears what
 * the last scene left, starts the scene load and switches the windows; the screen's finish
 * delegate then sets stateTo, which Update returns. The requesting state must have written
 * mNextState and mFrontScenes beforehand.
 */
#include "game/GameState/LoadingState.h"

#include "battle/EffectManager.h"
#include "config/MapLoadConfig.h"
#include "config/ReadPreLoadConfig.h"
#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "engine/Runtime.h"
#include "game/GameState/BattleStateCommon.h"
#include "shell/LoadScene.h"
#include "ui/EMessageType.h"
#include "ui/GameUserModel.h"
#include "ui/WindowManager.h"

namespace Vantrel::GameState {

void LoadingState::Enter() {
    // Without a target there is nothing to load. Returning here also leaves subscribed_ false, so
    // Exit has nothing to remove.
    if (mNextState == GameStateType::GS_Continue) return;
    stateTo = GameStateType::GS_Continue;
    // Loading again before the last load finished: that screen's report is no longer wanted.
    if (mUIRoot) engine::DestroyImmediate(mUIRoot.get());
    mUIRoot = GameDefine::GameMethod::LoadProgress();
    if (LoadScene* screen = LoadScene::Instance()) {
        // Target and delegate are set before the load starts, so a finish report cannot come too
        // early to be heard.
        screen->GState = mNextState;
        screen->OnLoadFinish += ::LoadFinish(this, &LoadingState::LoadFinish);
    }
    Effect::EffectManager::Instance().DestroyAllEffect();
    GameObjectPool::Instance().Clear();
    // The units that spoke were the last scene's.
    if (AudioManager::HasInstance()) AudioManager::Instance().ReleaseHeroLinesAudio();
    LoadScene* screen = LoadScene::Instance();
    // Only GS_Play loads a map scene; each other target, such as GS_Room or GS_Login, loads the
    // login scene.
    if (mNextState == GameStateType::GS_Play) {
        if (screen) {
            screen->isCloseBySelf = false;
            screen->LoadAsignedSene("Scenes/" + GetLoadMapName());
        }
        View::WindowManager::Instance().ChangeScenseToPlay(mFrontScenes);
    } else {
        // Preload settings belong to a battle and are dropped on the way out of it.
        ReadPreLoadConfig::Instance().Clear();
        if (screen) {
            screen->isCloseBySelf = true;
            screen->LoadAsignedSene("Scenes/Pvp_Login");
        }
        View::WindowManager::Instance().ChangeScenseToLogin(mFrontScenes);
    }
    PlayMusic(GameDefine::AudioDefine::PATH_UIBGSOUND);
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail,
                             Callback<>(this, &LoadingState::OnConnectServerFail));
    EventCenter::AddListener(EGameEvent::eGameEvent_IntoRoom, Callback<CEvent>(this, &LoadingState::OnEvent));
    // Tells Exit that the listeners above are in place.
    subscribed_ = true;
}

GameStateType LoadingState::Update(float /*fDeltaTime*/) { return stateTo; }

void LoadingState::Exit() {
    // An entry before any preset subscribed nothing.
    if (!subscribed_) return;
    subscribed_ = false;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail,
                                Callback<>(this, &LoadingState::OnConnectServerFail));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_IntoRoom, Callback<CEvent>(this, &LoadingState::OnEvent));
}

std::string LoadingState::GetLoadMapName() {
    // The map id comes from the user model, so it must be set before a battle load is entered.
    const MapInfo* map = MapLoadConfig::Instance().GetMapInfo(Model::GameUserModel::Instance().GameMapID);
    if (!map) {
        Debugger::Log("GetLoadMapName map find fail !!!");
        return {};
    }
    return map->mLoadScene;
}

void LoadingState::OnConnectServerFail() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, View::EMessageType::EMT_Reconnect);
}

void LoadingState::OnEvent(const CEvent& evt) {
    if (evt.GetEventId() != EGameEvent::eGameEvent_IntoRoom) return;
    // Writes to this same object, since it is the registered GS_Loading state: the target becomes
    // GS_Room, coming from the battle scene set.
    PresetLoadingFromPlay(GameStateType::GS_Room);
    stateTo = GameStateType::GS_Loading;
}

}  // namespace Vantrel::GameState
