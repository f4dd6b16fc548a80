/*
 * Clears stateTo on Enter and returns it from Update, leaving the choice to its writer.
 */
#include "core/GameState/UserState.h"

namespace Vantrel::GameState {

void UserState::Enter() {
    stateTo = GameStateType::GS_Continue;
}

GameStateType UserState::Update(float /*fDeltaTime*/) { return stateTo; }

void UserState::Exit() {}

}  // namespace Vantrel::GameState
