/*
 * Keeps one process-wide player and a play count: PlaySound counts a non-null clip first, then
 * hands it to the player if one is installed.
 */
#include "engine/ui/UISound.h"

#include "engine/Assets.h"

namespace engine::ui {

namespace {
SoundPlayer& Player() {
    static SoundPlayer p;
    return p;
}
int g_played = 0;
}  // namespace

void SetSoundPlayer(SoundPlayer player) { Player() = std::move(player); }

void PlaySound(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip) return;
    ++g_played;
    if (Player()) Player()(clip, volume);
}

int PlayedSoundCount() { return g_played; }

}  // namespace engine::ui
