#pragma once
// Plays every non-positional sound of the client: the background music loop, pooled sound
// effects, pooled long voice clips, the local hero's movement loop, one voice-line source per
// hero, a queue of kill announcements, the gold-gain chime and the tutorial voice. Every
// source lives on the application object's scene object, so the sources survive scene loads
// (without an application object, on a hidden object of their own that survives them too).
// Two switches turn the music (EnableVoice) and the effects (EnableSound) on or off.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Object.h"

namespace GameDefine {

// Source counts and the volume given to most sources when they are created.
class Settings {
public:
    static constexpr float AudioVolume = 1.0f;
    static constexpr int MaxEffectAudioSource = 10;
    static constexpr int LongVoiceAudioSourceQueue = 10;
};

}  // namespace GameDefine

namespace Vantrel {

class AudioManager {
public:
    using Source = engine::Ref<engine::AudioSource>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    // The single manager, created (with its 25 sources) on first use; the application object
    // must exist by then for the sources to go on it.
    static AudioManager& Instance();
    static bool HasInstance();

    // Per-frame step: starts the next kill announcement once the previous has finished.
    void OnUpdate();

    // Plays a clip on the next pooled effect source at volume 1 and returns that source; a
    // missing clip plays nothing and returns null.
    engine::AudioSource* PlayEffectAudio(const Clip& adClip);
    // The same on the long-voice pool, keeping the source's volume.
    engine::AudioSource* PlayLongVoiceAudio(const Clip& adClip);
    // A voice line on entity sGUID's own source, unless that source is still playing.
    void PlayHeroLinesAudio(std::uint64_t sGUID, const Clip& adClip);
    // Lets go of the voice-line sources whose line is over. Ids belong to one battle: the
    // loading of the next scene calls this, so that the sources stay as many as the units
    // that spoke in the current battle (one still speaking keeps its source to the end).
    void ReleaseHeroLinesAudio();
    // Queues a kill announcement.
    void PlayGameKillAudio(const Clip& adClip);
    // The gold-gain chime, unless it is still playing.
    void GetMoneyAudio();
    void PlatUnloadRuneAudio();
    // Starts a music clip unless a clip of the same name is already set (playing or not).
    void PlayBgAudio(const Clip& adClip);
    void StopBgAudio();
    // Starts the hero movement loop unless a clip of the same name is already set.
    void PlayHeroAudio(const Clip& adClip);
    // Stops the movement loop and clears its clip.
    void StopHeroAudio();
    // Sets a source's volume to value / AudioVolume when the source and its clip exist.
    void ChangeAudioVolume(engine::AudioSource* source, float value);
    void PlayGuideVoice(const Clip& clip);
    void StopGuideVoice() {}
    // The music switch.
    void EnableVoice(bool enable);
    // The account's current map, whose music EnableVoice starts (0 when unset). The account
    // model sits above this layer and fills it in.
    static inline int (*currentMapId)() = nullptr;
    // The effects switch; switching on clears the clips of the sources it turns back on.
    void EnableSound(bool enable);
    bool voiceEnabled() const;
    bool soundEnabled() const;

    Source LoopAudioSource;
    Source HeroMoveAudio;
    Source GuideVoice;
    std::deque<Source> EffectAudioSourceQueue;
    std::deque<Source> LongVoiceAudioSourceQueue;
    Dictionary<std::uint64_t, Source> HeroLinesAudioDict;
    std::vector<Clip> GameKillClipList;
    Source GameKillAudioSource;
    Source HeroGetMoneySource;
    Clip GetMoney;

private:
    AudioManager() = default;
    void InitAudio();
    engine::AudioSource* AddSource(float volume, bool loop = false, bool playOnAwake = true);
    static engine::AudioSource* PlayPooled(std::deque<Source>& queue, const Clip& clip, bool setVolume);

    engine::Ref<engine::GameObject> host_;
};

}  // namespace Vantrel
