/*
 * Enter puts stateTo back to GS_Continue, so Update asks for nothing until it is written.
 */
#include "core/GameState/PlayState.h"

namespace Vantrel::GameState {

void PlayState::Enter() {
    stateTo = GameStateType::GS_Continue;
}

GameStateType PlayState::Update(float /*fDeltaTime*/) { return stateTo; }

void PlayState::Exit() {}

}  // namespace Vantrel::GameState
