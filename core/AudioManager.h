#pragma once
// Plays every non-positional sound of the client.
#include "core/Singleton.h"

namespace Vantrel {

class AudioManager {
public:
    static AudioManager& Instance();
    static bool HasInstance();

    void EnableSound(bool on) { soundEnabled_ = on; }
    void EnableVoice(bool on) { voiceEnabled_ = on; }
    bool soundEnabled() const { return soundEnabled_; }
    bool voiceEnabled() const { return voiceEnabled_; }
    // Per-frame step.
    void OnUpdate() {}
    // Stops the local hero's movement loop.
    void StopHeroAudio() {}

private:
    bool soundEnabled_ = true;
    bool voiceEnabled_ = true;
};

}  // namespace Vantrel
