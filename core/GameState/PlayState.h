#pragma once
// The battle.
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class PlayState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Play; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    GameStateType stateTo = GameStateType::GS_Continue;
    int mCameraType = 1;  // battle camera type of the current map
};

}  // namespace Vantrel::GameState
