#pragma once
// What the loading, battle and battle-end states share.
#include <string>

#include "core/CEvent.h"
#include "core/GameState/GameStateType.h"

namespace Vantrel::GameState {

// Presets the loading state to enter `next` afterwards, coming from the battle scene set.
void PresetLoadingFromPlay(GameStateType next);
// The same with the event's "NextState" (GS_Continue when it carries none).
void PresetLoadingFromPlay(const Vantrel::CEvent& evt);
// Starts the music clip at `path` (nothing for an empty path or a clip that does not load).
void PlayMusic(const std::string& path);

}  // namespace Vantrel::GameState
