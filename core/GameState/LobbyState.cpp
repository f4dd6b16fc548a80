/*
 * Returns stateTo from Update; Enter sets it back to GS_Continue for a new stay.
 */
#include "core/GameState/LobbyState.h"

namespace Vantrel::GameState {

void LobbyState::Enter() {
    stateTo = GameStateType::GS_Continue;
}

GameStateType LobbyState::Update(float /*fDeltaTime*/) { return stateTo; }

void LobbyState::Exit() {}

}  // namespace Vantrel::GameState
