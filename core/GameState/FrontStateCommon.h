#pragma once
// What the five states before a battle share.
#include "core/CEvent.h"
#include "core/GameState/GameStateType.h"

namespace Vantrel::GameState {

// Presets the loading state with the event's "NextState" and the login scene set.
void PresetLoading(const Vantrel::CEvent& evt);

}  // namespace Vantrel::GameState
