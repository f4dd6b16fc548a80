/*
 * Keeps a custom room open until the player goes back, moves on to GS_Hero or logs off. Enter
 * opens the room controller and subscribes the handlers; Exit removes them and closes the
 * controller last. Changes of state pass through stateTo in this class, so they are reported the
 * next time Update is called.
 */
#include "game/GameState/RoomState.h"

#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "game/GameState/FrontStateCommon.h"
#include "lobby/rooms/RoomCtrl.h"
#include "ui/EMessageType.h"

namespace Vantrel::GameState {

void RoomState::Enter() {
    // Clears the choice of an earlier stay; a leftover GS_Lobby would be returned by the next
    // Update.
    stateTo = GameStateType::GS_Continue;
    Ctrl::RoomCtrl::Instance().Enter();
    PlayLobbyMusic();
    EventCenter::AddListener(EGameEvent::eGameEvent_RoomBack, Callback<CEvent>(this, &RoomState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_IntoHero, Callback<CEvent>(this, &RoomState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteCreate,
                             Callback<std::uint64_t, std::string>(this, &RoomState::InviteAddFriend));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &RoomState::SdkLogOff));
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, Callback<>(this, &RoomState::OnConnectServerFail));
}

GameStateType RoomState::Update(float /*fDeltaTime*/) { return stateTo; }

// Unsubscribes before the controller closes, so an event broadcast while it closes no longer
// changes stateTo through these handlers.
void RoomState::Exit() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RoomBack, Callback<CEvent>(this, &RoomState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_IntoHero, Callback<CEvent>(this, &RoomState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteCreate,
                                Callback<std::uint64_t, std::string>(this, &RoomState::InviteAddFriend));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &RoomState::SdkLogOff));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail,
                                Callback<>(this, &RoomState::OnConnectServerFail));
    Ctrl::RoomCtrl::Instance().Exit();
}

void RoomState::OnEvent(const CEvent& evt) {
    // Unlike the lobby's handler, the GS_Hero case waits for Update too; other events change
    // nothing.
    if (evt.GetEventId() == EGameEvent::eGameEvent_RoomBack) stateTo = GameStateType::GS_Lobby;
    else if (evt.GetEventId() == EGameEvent::eGameEvent_IntoHero) stateTo = GameStateType::GS_Hero;
}

// Qualified with the namespace to reach the shared function; unqualified, the call would come back
// here.
void RoomState::InviteAddFriend(std::uint64_t sGUID, std::string temp) { GameState::InviteAddFriend(sGUID, temp); }

// Leaves stateTo alone, so a failed connection does not end the stay in the room by itself.
void RoomState::OnConnectServerFail() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, View::EMessageType::EMT_Disconnect);
}

void RoomState::SdkLogOff() {
    GameDefine::GameMethod::LogOutToLogin();
    stateTo = GameStateType::GS_Login;
}

}  // namespace Vantrel::GameState
