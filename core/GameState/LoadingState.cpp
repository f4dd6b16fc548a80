/*
 * Update hands back stateTo, which Enter resets only under a condition on mNextState.
 */
#include "core/GameState/LoadingState.h"

namespace Vantrel::GameState {

void LoadingState::Enter() {
    // With mNextState still at GS_Continue, stateTo keeps the value it had before Enter.
    if (mNextState != GameStateType::GS_Continue) stateTo = GameStateType::GS_Continue;
}

GameStateType LoadingState::Update(float /*fDeltaTime*/) { return stateTo; }

void LoadingState::Exit() {}

}  // namespace Vantrel::GameState
