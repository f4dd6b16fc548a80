#pragma once
// The UI toolkit's sound player: widgets and button scripts play their clips through it.
// Nothing is heard headless; the audio layer installs the player that really plays, and
// until then (or after SetSoundPlayer(nullptr)) a played clip is only counted.
#include <functional>
#include <memory>

namespace engine {
class AudioClip;
}

namespace engine::ui {

using SoundPlayer = std::function<void(const std::shared_ptr<AudioClip>& clip, float volume)>;

void SetSoundPlayer(SoundPlayer player);
// Plays `clip` once; a null clip plays nothing.
void PlaySound(const std::shared_ptr<AudioClip>& clip, float volume = 1);
// Clips played since start-up (with or without a player), for tests.
int PlayedSoundCount();

}  // namespace engine::ui
