/*
 * Declares the state that answers GS_Over; a change is asked for by writing the public stateTo,
 * which Update returns and Enter clears.
 */
#pragma once
// The end of a battle.
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class OverState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Over; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    GameStateType stateTo = GameStateType::GS_Continue;
    float mTime = 0;
    bool mNeedUpdate = false;
    bool mNeedScore = false;
};

}  // namespace Vantrel::GameState
