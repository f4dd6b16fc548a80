/*
 * Prepares the loading state from an event before it is entered; the switch itself is left to the
 * caller.
 */
#include "core/GameState/FrontStateCommon.h"

#include "core/GameState/GameStateManager.h"
#include "core/GameState/LoadingState.h"

namespace Vantrel::GameState {

void PresetLoading(const Vantrel::CEvent& evt) {
    auto* loading = GameStateManager::Instance().getState<LoadingState>(GameStateType::GS_Loading);
    if (!loading) return;
    const GameStateType* next = evt.GetParamAs<GameStateType>("NextState");
    // An event without the parameter yields GS_Continue.
    loading->mNextState = next ? *next : GameStateType::GS_Continue;
    loading->mFrontScenes = EScenesType::EST_Login;
}

}  // namespace Vantrel::GameState
