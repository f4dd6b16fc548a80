/*
 * Declares the registration state, which switches to the lobby at once and reports a log-off
 * through Update.
 */
#pragma once
// First-login registration.
#include "core/CEvent.h"
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class UserState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_User; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    void OnEvent(const Vantrel::CEvent& evt);
    void SdkLogOff();

    // Reset by Enter, so an earlier log-off is not reported again.
    GameStateType stateTo = GameStateType::GS_Continue;
};

}  // namespace Vantrel::GameState
