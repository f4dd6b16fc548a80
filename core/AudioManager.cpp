/*
 * Owns the engine sources that play the client's sounds and decides, per kind of sound, what
 * happens when one is still playing. Instance creates the manager and has InitAudio put the
 * sources on a host object; it does so again when that host is gone. Pooled clips take over the
 * oldest source, kill announcements wait in a list that OnUpdate works off, and the two loops
 * ignore a clip whose name is already set. EnableVoice governs the music source alone, EnableSound
 * the others.
 */
#include "core/AudioManager.h"

#include "core/AudioDefine.h"
#include "core/AppShell.h"
#include "core/ResourcesManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Vantrel {

namespace {

// Holds the one pointer behind both accessors, so that HasInstance can look at it without creating
// the manager.
AudioManager*& Slot() {
    static AudioManager* instance = nullptr;
    return instance;
}

AudioManager::Clip LoadClip(const std::string& path) {
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(path, Resource::ResourceType::ASSET, "Resources");
    return unit->AssetAs<engine::AudioClip>();
}

}  // namespace

AudioManager& AudioManager::Instance() {
    AudioManager*& instance = Slot();
    if (!instance) {
        instance = new AudioManager();
        instance->InitAudio();
    } else if (!instance->host_) {
        // The object carrying the sources is gone (the engine was reset): set them up again.
        instance->InitAudio();
    }
    return *instance;
}

bool AudioManager::HasInstance() { return Slot() != nullptr; }

// Needs host_ to be set, which is why InitAudio settles the host before it adds a source.
engine::AudioSource* AudioManager::AddSource(float volume, bool loop, bool playOnAwake) {
    auto* s = host_->AddComponent<engine::AudioSource>();
    s->setVolume(volume);
    s->loop = loop;
    s->playOnAwake = playOnAwake;
    return s;
}

void AudioManager::InitAudio() {
    if (AppShell::Current()) {
        host_ = AppShell::Current()->HostObject();
    } else {
        engine::GameObject* go = engine::GameObject::Create("AudioManager");
        go->setHideFlags(engine::HideFlags::HideAndDontSave);
        engine::DontDestroyOnLoad(go);
        host_ = go;
    }
    using GameDefine::Settings;
    // On a repeated set-up these still refer to sources of the lost host, so they are emptied
    // before the new ones go in; otherwise the pools would grow past their 10 entries each.
    HeroLinesAudioDict.Clear();
    GameKillClipList.clear();
    EffectAudioSourceQueue.clear();
    LongVoiceAudioSourceQueue.clear();
    for (int i = 0; i < Settings::MaxEffectAudioSource; ++i)
        EffectAudioSourceQueue.emplace_back(AddSource(Settings::AudioVolume));
    for (int i = 0; i < Settings::LongVoiceAudioSourceQueue; ++i)
        LongVoiceAudioSourceQueue.emplace_back(AddSource(Settings::AudioVolume));
    HeroMoveAudio = AddSource(Settings::AudioVolume, true, false);
    LoopAudioSource = AddSource(Settings::AudioVolume, true, false);
    GameKillAudioSource = AddSource(Settings::AudioVolume);
    HeroGetMoneySource = AddSource(Settings::AudioVolume);
    GuideVoice = AddSource(Settings::AudioVolume);
    // Makes the next GetMoneyAudio load the chime afresh.
    GetMoney.reset();
}

// Starts at most one announcement per call, in the order queued. With A, B and C waiting, A starts
// at once and B at the first call that finds the source quiet.
void AudioManager::OnUpdate() {
    if (!GameKillAudioSource || GameKillAudioSource->isPlaying() || GameKillClipList.empty()) return;
    GameKillAudioSource->setClip(GameKillClipList.front());
    GameKillAudioSource->Play();
    GameKillClipList.erase(GameKillClipList.begin());
}

// Takes the sources in turn without asking whether they are busy: with 10 in the pool, the
// eleventh clip replaces the first one, even if that is still playing. The source goes to the back
// before it is tested, so a dead one cuts off a single call and does not block the front.
engine::AudioSource* AudioManager::PlayPooled(std::deque<Source>& queue, const Clip& clip, bool setVolume) {
    if (!clip || queue.empty()) return nullptr;
    Source s = queue.front();
    queue.pop_front();
    queue.push_back(s);
    if (!s) return nullptr;
    s->setClip(clip);
    // Undoes a volume that a caller gave the returned source for an earlier clip, for instance
    // through ChangeAudioVolume.
    if (setVolume) s->setVolume(1);
    s->Play();
    return s.get();
}

engine::AudioSource* AudioManager::PlayEffectAudio(const Clip& adClip) {
    return PlayPooled(EffectAudioSourceQueue, adClip, true);
}

engine::AudioSource* AudioManager::PlayLongVoiceAudio(const Clip& adClip) {
    return PlayPooled(LongVoiceAudioSourceQueue, adClip, false);
}

void AudioManager::PlayHeroLinesAudio(std::uint64_t sGUID, const Clip& adClip) {
    Source* slot = HeroLinesAudioDict.Find(sGUID);
    // An entry can outlive its source, so an empty reference is replaced just like a missing
    // entry.
    if (!slot || !*slot) {
        if (!host_) return;
        // A voice-line source keeps the default volume.
        HeroLinesAudioDict.Set(sGUID, Source(host_->AddComponent<engine::AudioSource>()));
        slot = HeroLinesAudioDict.Find(sGUID);
    }
    engine::AudioSource* s = slot->get();
    // A line that arrives while the unit still speaks is dropped, not queued.
    if (s->isPlaying()) return;
    s->setClip(adClip);
    s->Play();
}

void AudioManager::ReleaseHeroLinesAudio() {
    for (std::uint64_t id : HeroLinesAudioDict.Keys()) {
        Source* slot = HeroLinesAudioDict.Find(id);
        engine::AudioSource* s = slot ? slot->get() : nullptr;
        // A speaking source keeps its entry and is left to a later call; an entry whose source is
        // already gone is just removed.
        if (s && s->isPlaying()) continue;
        if (s) engine::Destroy(s);
        HeroLinesAudioDict.Remove(id);
    }
}

void AudioManager::PlayGameKillAudio(const Clip& adClip) { GameKillClipList.push_back(adClip); }

void AudioManager::GetMoneyAudio() {
    if (!GetMoney) GetMoney = LoadClip(GameDefine::AudioDefine::PATH_GETMONEY);
    if (!HeroGetMoneySource) return;
    HeroGetMoneySource->setClip(GetMoney);
    if (!HeroGetMoneySource->isPlaying()) HeroGetMoneySource->Play();
}

void AudioManager::PlatUnloadRuneAudio() { PlayEffectAudio(LoadClip(GameDefine::AudioDefine::PATH_UnloadRune)); }

void AudioManager::PlayBgAudio(const Clip& adClip) {
    if (!LoopAudioSource || !adClip) return;
    // Compared by name, so the same music loaded as another clip object does not start over.
    // StopBgAudio leaves the clip set, so this check also holds for stopped music.
    if (LoopAudioSource->clip() && LoopAudioSource->clip()->name() == adClip->name()) return;
    LoopAudioSource->setClip(adClip);
    LoopAudioSource->Play();
}

void AudioManager::StopBgAudio() {
    if (LoopAudioSource) LoopAudioSource->Stop();
}

void AudioManager::PlayHeroAudio(const Clip& adClip) {
    if (!HeroMoveAudio || !adClip) return;
    if (HeroMoveAudio->clip() && HeroMoveAudio->clip()->name() == adClip->name()) return;
    HeroMoveAudio->setClip(adClip);
    HeroMoveAudio->Play();
}

void AudioManager::StopHeroAudio() {
    if (!HeroMoveAudio || !HeroMoveAudio->clip()) return;
    HeroMoveAudio->Stop();
    // Without this, PlayHeroAudio would find the same name still set and refuse to start the loop
    // for the next movement.
    HeroMoveAudio->setClip(nullptr);
}

void AudioManager::ChangeAudioVolume(engine::AudioSource* source, float value) {
    if (!source || !source->IsAlive() || !source->clip()) return;
    source->setVolume(value / GameDefine::Settings::AudioVolume);
}

void AudioManager::PlayGuideVoice(const Clip& clip) {
    if (!clip || !GuideVoice) return;
    GuideVoice->setClip(clip);
    GuideVoice->Play();
}

void AudioManager::EnableVoice(bool enable) {
    // Setting the switch to the state it already has must not restart the music.
    if (!LoopAudioSource || LoopAudioSource->enabled() == enable) return;
    LoopAudioSource->setEnabled(enable);
    if (!enable) return;
    std::string path = GameDefine::AudioDefine::GetMapBgAudio(currentMapId ? currentMapId() : 0);
    // If the map's clip is still set from before the switch-off, this call returns at its name
    // check, and the Play that follows is what starts the music again.
    PlayBgAudio(LoadClip(path));
    // In the lobby the map names no music: this restarts the current clip.
    LoopAudioSource->Play();
}

void AudioManager::EnableSound(bool enable) {
    auto apply = [enable](const Source& s) {
        if (!s || s->enabled() == enable) return;
        // A source comes back without the clip it held before the switch-off. For HeroMoveAudio
        // this also lets PlayHeroAudio accept the same loop again.
        if (enable) s->setClip(nullptr);
        s->setEnabled(enable);
    };
    apply(HeroMoveAudio);
    apply(GuideVoice);
    for (const Source& s : EffectAudioSourceQueue) apply(s);
    for (const Source& s : LongVoiceAudioSourceQueue) apply(s);
    // The loop steps back from the end before it reads, so it needs at least one entry.
    if (HeroLinesAudioDict.Count() > 0) {
        auto it = HeroLinesAudioDict.end();
        do {
            --it;
            apply(it.value());
        } while (it != HeroLinesAudioDict.begin());
    }
    apply(GameKillAudioSource);
    apply(HeroGetMoneySource);
}

bool AudioManager::voiceEnabled() const { return LoopAudioSource && LoopAudioSource->enabled(); }

// The movement source stands for all effect sources here, as EnableSound switches it along with
// them.
bool AudioManager::soundEnabled() const { return HeroMoveAudio && HeroMoveAudio->enabled(); }

}  // namespace Vantrel
