#pragma once
// Audio sources and the listener, as state with real timing and no output device: a source
// plays its clip for the clip's length (divided by the pitch) on the engine clock's real time,
// so isPlaying turns false once a non-looping clip has run out; a looping clip plays until it
// is stopped. Volume, mute and the listener's volume are kept for whoever reads them.
//
// As on the original platform: Play on a source that is disabled or whose object is inactive
// does nothing; disabling a source stops it, and enabling one marked playOnAwake starts it;
// giving a source another clip stops it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Stops the source when the clip changes.
    void setClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float p) { pitch_ = p; }
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;  // 0 flat, 1 positional
    float minDistance = 1;
    float maxDistance = 500;
    int priority = 128;

    void Play();
    // Plays `clip` once over whatever the source plays, at `volumeScale` of its volume; the
    // source's own clip and state are untouched. Stop ends one-shots too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // One-shots still sounding.
    int playingOneShots() const;
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the clip (wrapped for a looping clip; the clip's length once it has run out).
    float time() const;
    // Moves the play position (0..length).
    void setTime(float seconds);
    // Volume that would reach the listener: 0 when muted, scaled by the listener's volume.
    float effectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    double Elapsed() const;  // clip seconds played so far, unwrapped

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;  // started and not stopped (it may have run out since)
    bool paused_ = false;
    double startedAt_ = 0;   // real time when the current play position was at `offset_`
    double offset_ = 0;      // clip seconds played before startedAt_
    std::vector<double> oneShotsEnd_;  // real time each one-shot ends
};

class AudioListener : public Behaviour {
    ENGINE_COMPONENT(AudioListener)
public:
    // Master volume and pause of every source (process-wide, as on the original platform).
    static inline float volume = 1;
    static inline bool pause = false;
};

// Registers AudioSource ("clip" takes a clip path, "volume", "pitch", "loop", "mute",
// "playOnAwake", "spatialBlend", "minDistance", "maxDistance") and AudioListener for layout files.
void RegisterAudioComponents();

// Makes the UI toolkit's sounds (engine::ui::PlaySound) play as one-shots on a source of a
// hidden object that survives scene loads.
void InstallUiSoundPlayer();

}  // namespace engine
