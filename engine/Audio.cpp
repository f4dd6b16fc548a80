/*
 * Models playback as clock arithmetic, with no per-frame update. Play, Pause, UnPause and setTime
 * record a clip offset and the real time that goes with it; Elapsed derives the position from
 * them, and isPlaying and time interpret it against the clip's length. One-shots are separate,
 * kept just as end times. The rest registers the components for layout files and gives UI sounds a
 * shared source.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/AssetBundle.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/UISound.h"

namespace engine {

namespace {
double Now() { return Time::realtimeSinceStartupAsDouble(); }
}  // namespace

// Playback state and one-shots are not copied, so a copy starts out stopped.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake),
      spatialBlend(o.spatialBlend),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      priority(o.priority),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_) {}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

double AudioSource::Elapsed() const {
    if (!playing_) return 0;
    if (paused_) return offset_;
    // With offset 4 and pitch 2, 1.5 s of real time gives 4 + 1.5 * 2 = 7.
    return offset_ + (Now() - startedAt_) * std::fabs(pitch_);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    playing_ = true;
    paused_ = false;
    offset_ = 0;
    startedAt_ = Now();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    (void)volumeScale;
    if (!clip || !isActiveAndEnabled()) return;
    const double now = Now();
    // Apart from Stop, this is the one place that drops finished entries, which keeps the list
    // from growing.
    std::erase_if(oneShotsEnd_, [now](double end) { return end <= now; });
    // The floor avoids dividing by zero: at pitch 0 a 2 s clip lasts about 2000 s.
    oneShotsEnd_.push_back(now + clip->length / std::max(std::fabs(pitch_), 1e-3f));
}

int AudioSource::playingOneShots() const {
    const double now = Now();
    int n = 0;
    for (double end : oneShotsEnd_) n += end > now;
    return n;
}

void AudioSource::Stop() {
    oneShotsEnd_.clear();
    playing_ = false;
    paused_ = false;
    offset_ = 0;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Must come before paused_ is set, since Elapsed would then return the old offset_.
    offset_ = Elapsed();
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    // Restarting the clock here keeps the paused time out of the position.
    startedAt_ = Now();
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip_) return false;
    if (loop) return true;
    // playing_ stays true after the clip runs out, so setTime to an earlier point makes it play
    // again.
    return Elapsed() < clip_->length;
}

float AudioSource::time() const {
    if (!playing_ || !clip_) return 0;
    double t = Elapsed();
    double len = clip_->length;
    // Guards fmod against a zero length. With length 4, elapsed 9 gives 1 when looping and 4
    // otherwise.
    if (len <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(t, len));
    return static_cast<float>(std::min(t, len));
}

// Play resets the offset to 0, so a start position has to be set after it. Without a clip the
// range shrinks to 0.
void AudioSource::setTime(float seconds) {
    double len = clip_ ? clip_->length : 0;
    offset_ = std::clamp<double>(seconds, 0, len);
    startedAt_ = Now();
}

float AudioSource::effectiveVolume() const {
    if (mute || AudioListener::pause) return 0;
    return volume_ * AudioListener::volume;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void RegisterAudioComponents() {
    ComponentRegistry::Add<AudioSource>()
        .Prop("clip",
              [](AudioSource& s, std::string_view path) {
                  if (path.empty()) {
                      s.setClip(nullptr);
                      return true;
                  }
                  // A loaded asset bundle answers before the resource files.
                  auto clip = AssetBundle::FindLoaded<AudioClip>(path);
                  if (!clip) clip = Resources::Load<AudioClip>(path);
                  if (!clip) return false;
                  s.setClip(std::move(clip));
                  return true;
              })
        .Setter("volume", &AudioSource::setVolume)
        .Setter("pitch", &AudioSource::setPitch)
        .Prop("loop", &AudioSource::loop)
        .Prop("mute", &AudioSource::mute)
        .Prop("playOnAwake", &AudioSource::playOnAwake)
        .Prop("spatialBlend", &AudioSource::spatialBlend)
        .Prop("minDistance", &AudioSource::minDistance)
        .Prop("maxDistance", &AudioSource::maxDistance)
        .Prop("priority", &AudioSource::priority);
    ComponentRegistry::Add<AudioListener>();
}

void InstallUiSoundPlayer() {
    ui::SetSoundPlayer([](const std::shared_ptr<AudioClip>& clip, float volume) {
        // One source serves every UI sound; it is made at the first one, and again if the Ref has
        // gone empty.
        static Ref<AudioSource> source;
        if (!source) {
            GameObject* go = GameObject::Create("UI Sound");
            go->setHideFlags(HideFlags::HideAndDontSave);
            DontDestroyOnLoad(go);
            auto* s = go->AddComponent<AudioSource>();
            s->playOnAwake = false;
            source = s;
        }
        source->PlayOneShot(clip, volume);
    });
}

}  // namespace engine
