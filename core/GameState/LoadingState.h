#pragma once
// Loads the battle scene or the login scene behind the loading screen.
#include "core/GameState/IGameState.h"
#include "ui/EScenesType.h"

namespace Vantrel::GameState {

class LoadingState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Loading; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    GameStateType stateTo = GameStateType::GS_Continue;
    // The state to enter once loading has finished, and the scene set the client comes from;
    // the state that asks for loading writes both first.
    GameStateType mNextState = GameStateType::GS_Continue;
    EScenesType mFrontScenes = EScenesType::EST_None;
};

}  // namespace Vantrel::GameState
