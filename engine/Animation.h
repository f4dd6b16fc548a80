#pragma once
// The animation component: named states over animation clips, played on the engine's
// stepped clock (its update advances them by the frame's scaled delta time). Nothing is
// sampled onto bones; what is kept is what a player would see change: which clips play,
// their times, weights and speeds, and the events and ends they reach.
//
// Rules:
//   - Play(name) plays a state at full weight and stops the others of its layer (or all).
//     A state that is already playing goes on from where it is; it only restarts after
//     Stop. CrossFade fades the state in over fadeLength seconds (linearly) and the others
//     of its layer out; a state that has faded out stops.
//   - Wrap modes: Once plays to the end, then stops and rewinds; Loop and PingPong go on
//     for ever (their time keeps growing; the clip time wraps or bounces); ClampForever
//     stays on the last frame and keeps playing. A state's Default mode takes the
//     component's wrapMode, and Once when that is Default too.
//   - PlayQueued / CrossFadeQueued: with CompleteOthers the state starts once every other
//     playing state of its layer is done (a fade starts fadeLength before their end;
//     looping states are never done; a ClampForever state is done at its end); with
//     PlayNow it starts at once. Queued entries start one after the other.
//   - Events: every clip event whose time is passed (or reached) by a playing state's
//     clip time in a frame is sent, in time order, as a message (MessageHandlers.h) named
//     by its function to the behaviours of this object; looping states send them on every
//     pass, ping-pong states on the way out and back. An event nobody handles is logged.
//   - onEnd is called when a Once state reaches its end (before it stops) and when a
//     ClampForever state first reaches its end.
//   - A disabled component does not advance. Play from inside an event handler is safe.
//   - A step advances the playing states in the order their clips were added; a state a
//     handler starts during the step is advanced in it when it comes later in that order.
//     Only the component starts and stops states, so the step walks only those playing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };
enum class AnimationCullingType { AlwaysAnimate = 0, BasedOnRenderers = 1 };

class Animation;

class AnimationState {
public:
    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length : 0; }

    // Seconds since the state started (keeps growing for looping states).
    float time = 0;
    float speed = 1;
    float weight = 0;
    WrapMode wrapMode = WrapMode::Default;
    int layer = 0;

    // Playing (started by Play, CrossFade or a queue, until it ends or is stopped).
    bool enabled() const { return enabled_; }

    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void setNormalizedTime(float t) { time = t * length(); }
    float normalizedSpeed() const { return length() > 0 ? speed / length() : 0; }
    void setNormalizedSpeed(float s) { speed = s * length(); }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float fadeTarget_ = 1;
    float fadeRate_ = 0;     // weight per second toward fadeTarget_; 0 = no fade
    bool fresh_ = true;      // events at the start time are still due
    bool endReported_ = false;
    bool removed_ = false;
    bool enabled_ = false;
    unsigned generation_ = 0;  // bumped whenever the state is (re)started or stopped
    std::uint64_t order_ = 0;  // rises with each clip added: the states' order
};

class Animation : public Behaviour {
    ENGINE_COMPONENT(Animation)
public:
    Animation() = default;
    // A copy has the same clips and settings; nothing plays in it.
    Animation(const Animation& o);
    Animation& operator=(const Animation&) = delete;

    // The default clip (played by Play() and on enable when playAutomatically).
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;
    AnimationCullingType cullingType = AnimationCullingType::BasedOnRenderers;

    // --- clips ---
    // Adds (or replaces) the state `name` over `clip`; the clip's own name when empty.
    AnimationState* AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const;
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    // The states in the order they were added.
    std::vector<AnimationState*> states() const;

    // --- playing ---
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    // Stops every state (and drops the queue), or one state.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    int queuedCount() const { return static_cast<int>(queue_.size()); }

    // (Animation*, the state that ended)
    ui::Signal<Animation*, AnimationState*> onEnd;

    // Advances by `seconds` of clip time at speed 1 (the frame update calls it).
    void Advance(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    struct Queued {
        std::string name;
        float fade = 0;
        PlayMode mode = PlayMode::StopSameLayer;
    };
    WrapMode EffectiveWrap(const AnimationState& s) const;
    void StartState(AnimationState& s);
    void StopState(AnimationState& s);
    void StopOthers(const AnimationState& keep, PlayMode mode, float fade);
    bool Busy(const AnimationState& s, float fade) const;
    void RunQueue();
    // Advances one state; false when the component went away meanwhile.
    bool AdvanceState(AnimationState& s, float dt);
    // Most clips have no events: a look at the clip, before any call.
    static bool HasEvents(const AnimationState& s) { return s.clip_ && !s.clip_->events.empty(); }
    bool FireEvents(AnimationState& s, float from, float to, bool includeFrom);
    bool SendEvent(AnimationState& s, const AnimationEvent& ev);
    void Compact();
    // The first playing state added after the one of `order` (0: the first of all).
    AnimationState* PlayingAfter(std::uint64_t order) const;
    // GetState's scan, for a name other than the one found last.
    [[gnu::noinline]] AnimationState* FindState(std::string_view name) const;

    // A state is owned alone when added, or lives in the block of a copy's states.
    struct StateRelease {
        bool owned = true;
        void operator()(AnimationState* s) const noexcept {
            if (owned) delete s;
        }
    };
    using StatePtr = std::unique_ptr<AnimationState, StateRelease>;
    std::unique_ptr<AnimationState[]> copied_;  // declared first: it outlives states_
    std::vector<StatePtr> states_;
    // The playing states, in the order of states_. A model lists all its clips and plays
    // one or two: the frame's step and each play walk these, not every clip.
    std::vector<AnimationState*> playing_;
    std::uint64_t nextOrder_ = 1;
    std::vector<Queued> queue_;
    int advancing_ = 0;
    bool anyRemoved_ = false;  // a state was removed and is still in the list
    mutable AnimationState* lastFound_ = nullptr;  // the state GetState found last
};

}  // namespace engine
