/*
 * Update passes on stateTo, and Enter resets it so that re-entry starts without a request.
 */
#include "core/GameState/LoginState.h"

namespace Vantrel::GameState {

void LoginState::Enter() {
    stateTo = GameStateType::GS_Continue;
}

GameStateType LoginState::Update(float /*fDeltaTime*/) { return stateTo; }

void LoginState::Exit() {}

}  // namespace Vantrel::GameState
