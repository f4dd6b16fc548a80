/*
 * Covers registration: broadcasts announce its start and end, and the handlers react to entering
 * the lobby or logging off. The switch to the lobby goes through GameStateManager directly, the
 * log-off through stateTo and Update.
 */
#include "game/GameState/UserState.h"

#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "game/GameState/FrontStateCommon.h"
#include "core/GameState/GameStateManager.h"

namespace Vantrel::GameState {

void UserState::Enter() {
    stateTo = GameStateType::GS_Continue;
    // No controller is called here, so whoever reacts to eGameEvent_UserEnter must have subscribed
    // before this state is entered.
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    PlayLobbyMusic();
    EventCenter::AddListener(EGameEvent::eGameEvent_IntoLobby, Callback<CEvent>(this, &UserState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &UserState::SdkLogOff));
}

GameStateType UserState::Update(float /*fDeltaTime*/) { return stateTo; }

void UserState::Exit() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_IntoLobby, Callback<CEvent>(this, &UserState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &UserState::SdkLogOff));
    // Sent after the handlers are removed, so nothing it sets off can reach them.
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserExit);
}

void UserState::OnEvent(const CEvent& evt) {
    if (evt.GetEventId() == EGameEvent::eGameEvent_IntoLobby)
        GameStateManager::Instance().ChangeGameStateTo(GameStateType::GS_Lobby);
}

void UserState::SdkLogOff() {
    GameDefine::GameMethod::LogOutToLogin();
    stateTo = GameStateType::GS_Login;
}

}  // namespace Vantrel::GameState
