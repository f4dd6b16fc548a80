/*
 * Declares the lobby state, whose handlers record the next state in stateTo for Update or act at
 * once.
 */
#pragma once
// The lobby.
#include <cstdint>
#include <string>

#include "core/CEvent.h"
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class LobbyState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Lobby; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    void OnEvent(const Vantrel::CEvent& evt);
    void SdkLogOff();
    void InviteAddFriend(std::uint64_t sGUID, std::string temp);
    void InviteAddRoom(std::string name);
    void ReconnectToBatttle();

    // GS_Continue means that no switch is wanted yet; Enter sets it again for each stay.
    GameStateType stateTo = GameStateType::GS_Continue;
};

}  // namespace Vantrel::GameState
