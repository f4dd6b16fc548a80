/*
 * Holds stateTo for its caller; Enter clears it so an old request is not repeated.
 */
#include "core/GameState/HeroState.h"

namespace Vantrel::GameState {

void HeroState::Enter() {
    stateTo = GameStateType::GS_Continue;
}

GameStateType HeroState::Update(float /*fDeltaTime*/) { return stateTo; }

void HeroState::Exit() {}

}  // namespace Vantrel::GameState
