#pragma once
// What the five states before a battle share.
#include <cstdint>
#include <string>

#include "core/CEvent.h"
#include "core/GameState/GameStateType.h"

namespace Vantrel::GameState {

// Presets the loading state with the event's "NextState" and the login scene set.
void PresetLoading(const Vantrel::CEvent& evt);

// Starts the lobby music; the clip already set keeps playing (or stays stopped).
void PlayLobbyMusic();

// A friend's request: queued and shown in the request tip, or the open tip switches to it.
void InviteAddFriend(std::uint64_t sGUID, const std::string& nickName);

}  // namespace Vantrel::GameState
