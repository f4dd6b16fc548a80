/*
 * Shows the login scene and runs the login controller until an event names the next state. Enter
 * creates the scene before opening the controller and subscribes last; Exit goes the other way
 * round and ends with the scene. The lobby is entered through GameStateManager at once, while
 * GS_User and the log-off wait in stateTo for Update.
 */
#include "game/GameState/LoginState.h"

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Assets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "game/GameState/FrontStateCommon.h"
#include "shell/LoginCtrl.h"
#include "shell/UIPlayMovie.h"

namespace Vantrel::GameState {

void LoginState::Enter() {
    stateTo = GameStateType::GS_Continue;
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(GameDefine::GameConstDefine::GameLogin);
    // A prefab that is missing or has no root leaves mScenesRoot empty; the controller still
    // opens, and Exit skips the destruction.
    if (prefab && prefab->root) mScenesRoot = engine::Instantiate(prefab->root.get());
    Ctrl::LoginCtrl::Instance().Enter();
    PlayLobbyMusic();
    EventCenter::AddListener(EGameEvent::eGameEvent_InputUserData, Callback<CEvent>(this, &LoginState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_IntoLobby, Callback<CEvent>(this, &LoginState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &LoginState::SdkLogOff));
}

GameStateType LoginState::Update(float /*fDeltaTime*/) { return stateTo; }

void LoginState::Exit() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InputUserData, Callback<CEvent>(this, &LoginState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_IntoLobby, Callback<CEvent>(this, &LoginState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &LoginState::SdkLogOff));
    Ctrl::LoginCtrl::Instance().Exit();
    // The object is destroyed through the reference first and the reference dropped afterwards, so
    // a later stay starts with an empty one.
    if (mScenesRoot) engine::DestroyImmediate(mScenesRoot.get());
    mScenesRoot.reset();
}

void LoginState::OnEvent(const CEvent& evt) {
    // Stands before the switch, so both subscribed events start the film, whichever state follows.
    UIPlayMovie::PlayMovie("cg.mp4", engine::Color::black(), 2, 3);
    switch (evt.GetEventId()) {
        case EGameEvent::eGameEvent_IntoLobby: GameStateManager::Instance().ChangeGameStateTo(GameStateType::GS_Lobby); break;
        case EGameEvent::eGameEvent_InputUserData: stateTo = GameStateType::GS_User; break;
        default: break;
    }
}

void LoginState::SdkLogOff() {
    GameDefine::GameMethod::LogOutToLogin();
    stateTo = GameStateType::GS_Login;
}

}  // namespace Vantrel::GameState
