/*
 * Runs the lobby: Enter opens the lobby controller, starts the music and subscribes the handlers,
 * and Exit closes the controller and removes the subscriptions. Handlers for loading, the room and
 * log-off leave the next state in stateTo, which Update hands to its caller; the switch to GS_Hero
 * asks GameStateManager at once. Invitations and the reconnect notice are passed on and leave the
 * state as it is.
 */
#include "game/GameState/LobbyState.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/GameState/GameStateManager.h"
#include "game/GameState/FrontStateCommon.h"
#include "lobby/rooms/InviteRoomCtrl.h"
#include "shell/LobbyCtrl.h"
#include "ui/EMessageType.h"

namespace Vantrel::GameState {

// Resets stateTo first, since a value left from an earlier stay, GS_Room for example, would
// otherwise be returned by the next Update. The subscriptions come last, so an event broadcast
// while the controller opens does not reach these handlers.
void LobbyState::Enter() {
    stateTo = GameStateType::GS_Continue;
    Ctrl::LobbyCtrl::Instance().Enter();
    PlayLobbyMusic();
    // The clip may be the current one, stopped (by the music switch, say): start it again.
    auto& audio = AudioManager::Instance();
    if (audio.LoopAudioSource && !audio.LoopAudioSource->isPlaying()) audio.LoopAudioSource->Play();
    EventCenter::AddListener(EGameEvent::eGameEvent_IntoRoom, Callback<CEvent>(this, &LobbyState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_Loading, Callback<CEvent>(this, &LobbyState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_IntoHero, Callback<CEvent>(this, &LobbyState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &LobbyState::SdkLogOff));
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteCreate,
                             Callback<std::uint64_t, std::string>(this, &LobbyState::InviteAddFriend));
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteAddRoom, Callback<std::string>(this, &LobbyState::InviteAddRoom));
    EventCenter::AddListener(EGameEvent::eGameEvent_ReconnectToBatttle, Callback<>(this, &LobbyState::ReconnectToBatttle));
}

GameStateType LobbyState::Update(float /*fDeltaTime*/) { return stateTo; }

// Every AddListener in Enter has its RemoveListener here. The callbacks are built anew, so they
// must name the same event, object and method to match; a listener added to Enter alone would keep
// pointing at this state after it is left.
void LobbyState::Exit() {
    Ctrl::LobbyCtrl::Instance().Exit();
    EventCenter::RemoveListener(EGameEvent::eGameEvent_IntoRoom, Callback<CEvent>(this, &LobbyState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_Loading, Callback<CEvent>(this, &LobbyState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_IntoHero, Callback<CEvent>(this, &LobbyState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &LobbyState::SdkLogOff));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteCreate,
                                Callback<std::uint64_t, std::string>(this, &LobbyState::InviteAddFriend));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteAddRoom,
                                Callback<std::string>(this, &LobbyState::InviteAddRoom));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ReconnectToBatttle,
                                Callback<>(this, &LobbyState::ReconnectToBatttle));
}

void LobbyState::OnEvent(const CEvent& evt) {
    switch (evt.GetEventId()) {
        case EGameEvent::eGameEvent_Loading:
            // evt is a reference passed in for this call, so what loading needs is taken from it
            // now, before Update can report GS_Loading.
            PresetLoading(evt);
            stateTo = GameStateType::GS_Loading;
            break;
        // Switches through the manager inside the broadcast and leaves stateTo untouched, unlike
        // the room case below, which waits for Update.
        case EGameEvent::eGameEvent_IntoHero: GameStateManager::Instance().ChangeGameStateTo(GameStateType::GS_Hero); break;
        case EGameEvent::eGameEvent_IntoRoom: stateTo = GameStateType::GS_Room; break;
        default: break;
    }
}

void LobbyState::InviteAddFriend(std::uint64_t sGUID, std::string temp) {
    // The namespace qualifier picks the shared free function; the bare name would find this member
    // and call itself without end.
    GameState::InviteAddFriend(sGUID, temp);
}

// The string is part of the event's signature and goes unused here.
void LobbyState::InviteAddRoom(std::string) { Ctrl::InviteRoomCtrl::Instance().Enter(); }

// Sends no request itself, just the EMT_ReEnter message; PlayState answers the same event by
// asking the server for the battle.
void LobbyState::ReconnectToBatttle() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, View::EMessageType::EMT_ReEnter);
}

void LobbyState::SdkLogOff() {
    GameDefine::GameMethod::LogOutToLogin();
    stateTo = GameStateType::GS_Login;
}

}  // namespace Vantrel::GameState
