/*
 * Runs hero selection as a state: Enter opens the hero controller and subscribes to events, the
 * handlers record the wanted next state in stateTo, and Update reports it to the state machine.
 * Exit undoes the subscriptions and closes the controller.
 */
#include "game/GameState/HeroState.h"

#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "game/GameState/FrontStateCommon.h"
#include "lobby/heroes/HeroCtrl.h"
#include "ui/EMessageType.h"

namespace Vantrel::GameState {

void HeroState::Enter() {
    // The same object serves every visit, so the target left by the last one must be reset or
    // Update would leave at once.
    stateTo = GameStateType::GS_Continue;
    Ctrl::HeroCtrl::Instance().Enter();
    PlayLobbyMusic();
    EventCenter::AddListener(EGameEvent::eGameEvent_Loading, Callback<CEvent>(this, &HeroState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, Callback<>(this, &HeroState::OnConnectServerFail));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &HeroState::SdkLogOff));
}

GameStateType HeroState::Update(float /*fDeltaTime*/) { return stateTo; }

void HeroState::Exit() {
    // Each removal repeats the event and method used in Enter; keep the two lists matched.
    EventCenter::RemoveListener(EGameEvent::eGameEvent_Loading, Callback<CEvent>(this, &HeroState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail,
                                Callback<>(this, &HeroState::OnConnectServerFail));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &HeroState::SdkLogOff));
    Ctrl::HeroCtrl::Instance().Exit();
}

void HeroState::OnEvent(const CEvent& evt) {
    if (evt.GetEventId() != EGameEvent::eGameEvent_Loading) return;
    // The preset is written before stateTo, since LoadingState::Enter reads it.
    PresetLoading(evt);
    stateTo = GameStateType::GS_Loading;
}

void HeroState::OnConnectServerFail() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, View::EMessageType::EMT_Reconnect);
}

void HeroState::SdkLogOff() {
    GameDefine::GameMethod::LogOutToLogin();
    stateTo = GameStateType::GS_Login;
}

}  // namespace Vantrel::GameState
