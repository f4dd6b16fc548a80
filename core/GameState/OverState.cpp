/*
 * Reports stateTo through Update, after Enter has dropped whatever an earlier stay left there.
 */
#include "core/GameState/OverState.h"

namespace Vantrel::GameState {

void OverState::Enter() {
    stateTo = GameStateType::GS_Continue;
}

GameStateType OverState::Update(float /*fDeltaTime*/) { return stateTo; }

void OverState::Exit() {}

}  // namespace Vantrel::GameState
