/*
 * Declares a state that identifies itself as GS_Lobby and keeps its pending change in the public
 * stateTo, which Update returns.
 */
#pragma once
// The lobby.
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class LobbyState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Lobby; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    GameStateType stateTo = GameStateType::GS_Continue;
};

}  // namespace Vantrel::GameState
