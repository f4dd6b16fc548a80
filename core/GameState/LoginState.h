#pragma once
// Logging in: shows the login layout and drives the login controller.
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class LoginState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Login; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    GameStateType stateTo = GameStateType::GS_Continue;
};

}  // namespace Vantrel::GameState
