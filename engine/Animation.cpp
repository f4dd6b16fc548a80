#include "engine/Animation.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MessageHandlers.h"
#include "engine/SafeMath.h"
#include "engine/Time.h"

namespace engine {

namespace {
constexpr float kEps = 1e-6f;
// Cycles of a looping state looked at in one frame (a frame far longer than the clip
// sends the events of the last ones only).
constexpr long kMaxCycles = 64;
constexpr std::size_t kMaxOrderedEvents = 64;

// Clip names are a few letters: compared in place, eight and then four bytes at a time,
// without a call.
bool SameName(const std::string& a, std::string_view b) {
    std::size_t n = b.size();
    if (a.size() != n) return false;
    const char* x = a.data();
    const char* y = b.data();
    for (; n >= 8; n -= 8, x += 8, y += 8) {
        std::uint64_t u, v;
        std::memcpy(&u, x, 8);
        std::memcpy(&v, y, 8);
        if (u != v) return false;
    }
    if (n >= 4) {
        std::uint32_t u, v;
        std::memcpy(&u, x, 4);
        std::memcpy(&v, y, 4);
        if (u != v) return false;
        n -= 4, x += 4, y += 4;
    }
    for (; n > 0; --n, ++x, ++y)
        if (*x != *y) return false;
    return true;
}
}  // namespace

Animation::Animation(const Animation& o)
    : Behaviour(o), clip(o.clip), playAutomatically(o.playAutomatically), wrapMode(o.wrapMode),
      cullingType(o.cullingType) {
    // The original's names are already unique: the states are copied without a look-up, into
    // one block, as every copy of a model takes all its clips at once.
    const auto n = static_cast<std::size_t>(
        std::count_if(o.states_.begin(), o.states_.end(), [](const auto& s) { return !s->removed_ && s->clip_; }));
    if (n == 0) return;
    copied_ = std::make_unique<AnimationState[]>(n);
    states_.reserve(n);
    std::size_t i = 0;
    for (const auto& s : o.states_) {
        if (s->removed_ || !s->clip_) continue;
        AnimationState& c = copied_[i++];
        c.name_ = s->name_;
        c.clip_ = s->clip_;
        c.speed = s->speed;
        c.wrapMode = s->wrapMode;
        c.layer = s->layer;
        c.order_ = nextOrder_++;
        states_.emplace_back(&c, StateRelease{false});
    }
}

// --- clips ---

AnimationState* Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
    if (!c) return nullptr;
    if (name.empty()) name = c->name();
    if (AnimationState* s = GetState(name)) {
        StopState(*s);
        s->clip_ = std::move(c);
        s->wrapMode = s->clip_->wrapMode;
        return s;
    }
    StatePtr s(new AnimationState, StateRelease{true});
    s->name_ = std::move(name);
    s->wrapMode = c->wrapMode;
    s->clip_ = std::move(c);
    s->order_ = nextOrder_++;
    states_.push_back(std::move(s));
    return states_.back().get();
}

void Animation::RemoveClip(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s) return;
    StopState(*s);
    s->removed_ = true;
    anyRemoved_ = true;
    if (!advancing_) Compact();
}

void Animation::Compact() {
    if (!anyRemoved_) return;
    anyRemoved_ = false;
    lastFound_ = nullptr;
    states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->removed_; }),
                  states_.end());
}

int Animation::GetClipCount() const {
    return static_cast<int>(std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->removed_; }));
}

AnimationState* Animation::GetState(std::string_view name) const {
    // The state asked for last is mostly the one asked for again (a unit walking plays
    // "walk" every frame); otherwise a model has a handful of clips, and a scan of short
    // names beats hashing them.
    if (lastFound_ && !lastFound_->removed_ && SameName(lastFound_->name_, name)) [[likely]]
        return lastFound_;
    return FindState(name);
}

AnimationState* Animation::FindState(std::string_view name) const {
    for (const auto& s : states_)
        if (!s->removed_ && SameName(s->name_, name)) return lastFound_ = s.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    for (const auto& s : states_)
        if (!s->removed_) out.push_back(s.get());
    return out;
}

// --- playing ---

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    return WrapMode::Once;
}

AnimationState* Animation::PlayingAfter(std::uint64_t order) const {
    for (AnimationState* s : playing_)
        if (s->order_ > order) return s;
    return nullptr;
}

void Animation::StartState(AnimationState& s) {
    if (!s.enabled_) {
        if (playing_.capacity() == 0) playing_.reserve(4);
        auto at = std::find_if(playing_.begin(), playing_.end(),
                               [&](const AnimationState* p) { return p->order_ > s.order_; });
        playing_.insert(at, &s);
        s.enabled_ = true;
    }
    s.time = s.speed < 0 ? s.length() : 0;
    s.fresh_ = true;
    s.endReported_ = false;
    ++s.generation_;
}

void Animation::StopState(AnimationState& s) {
    if (s.enabled_) {
        playing_.erase(std::find(playing_.begin(), playing_.end(), &s));
        s.enabled_ = false;
    }
    s.time = 0;
    s.weight = 0;
    s.fadeRate_ = 0;
    s.fadeTarget_ = 1;
    s.fresh_ = true;
    s.endReported_ = false;
    ++s.generation_;
}

void Animation::StopOthers(const AnimationState& keep, PlayMode mode, float fade) {
    // From the back: stopping a state takes it out of the list.
    for (std::size_t i = playing_.size(); i-- > 0;) {
        AnimationState* o = playing_[i];
        if (o == &keep) continue;
        if (mode != PlayMode::StopAll && o->layer != keep.layer) continue;
        if (fade <= 0) {
            StopState(*o);
        } else {
            o->fadeTarget_ = 0;
            o->fadeRate_ = 1 / fade;
        }
    }
}

bool Animation::Play(PlayMode mode) {
    if (!clip) return false;
    if (!GetState(clip->name())) AddClip(clip);
    return Play(clip->name(), mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = GetState(name);
    if (!s) {
        Log::Warning("Animation on '" + (gameObject() ? gameObject()->name() : std::string()) + "' has no clip '" +
                     std::string(name) + "'");
        return false;
    }
    StopOthers(*s, mode, 0);
    if (!s->enabled_) StartState(*s);
    s->weight = 1;
    s->fadeTarget_ = 1;
    s->fadeRate_ = 0;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    if (fadeLength <= 0) {
        Play(name, mode);
        return;
    }
    AnimationState* s = GetState(name);
    if (!s) {
        Play(name, mode);  // logs the missing clip
        return;
    }
    if (!s->enabled_) {
        StartState(*s);
        s->weight = 0;
    }
    // A state already fully in has nothing to fade (a walking unit asks for its walk every
    // step); the others of its layer still fade out.
    if (!(s->weight == 1 && s->fadeTarget_ == 1)) {
        s->fadeTarget_ = 1;
        s->fadeRate_ = 1 / fadeLength;
    }
    // When it plays alone there are no others to fade.
    if (playing_.size() > 1) StopOthers(*s, mode, fadeLength);
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    return CrossFadeQueued(name, 0, queue, mode);
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                           PlayMode mode) {
    AnimationState* s = GetState(name);
    if (!s) {
        Play(name, mode);  // logs the missing clip
        return nullptr;
    }
    if (queue == QueueMode::PlayNow) {
        CrossFade(name, fadeLength, mode);
        return s;
    }
    queue_.push_back({std::string(name), std::max(0.0f, fadeLength), mode});
    if (!advancing_) RunQueue();
    return s;
}

void Animation::Stop() {
    for (const auto& s : states_) StopState(*s);
    queue_.clear();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) StopState(*s);
}

void Animation::Rewind() {
    for (const auto& s : states_) {
        s->time = s->speed < 0 ? s->length() : 0;
        s->fresh_ = true;
        s->endReported_ = false;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->time = s->speed < 0 ? s->length() : 0;
        s->fresh_ = true;
        s->endReported_ = false;
    }
}

bool Animation::isPlaying() const {
    return !playing_.empty();
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled_;
}

bool Animation::Busy(const AnimationState& s, float fade) const {
    if (!s.enabled_ || s.removed_) return false;
    if (s.fadeRate_ > 0 && s.fadeTarget_ == 0) return false;  // on its way out
    WrapMode w = EffectiveWrap(s);
    if (w == WrapMode::Loop || w == WrapMode::PingPong) return true;
    float speed = std::fabs(s.speed);
    if (speed == 0) return true;
    float remaining = (s.speed > 0 ? s.length() - s.time : s.time) / speed;
    return remaining > fade + kEps;
}

void Animation::RunQueue() {
    while (!queue_.empty()) {
        const Queued& q = queue_.front();
        AnimationState* target = GetState(q.name);
        if (!target) {
            queue_.erase(queue_.begin());
            continue;
        }
        bool wait = target->enabled_ && !(target->fadeRate_ > 0 && target->fadeTarget_ == 0);
        for (const AnimationState* o : playing_) {
            if (wait) break;
            if (o == target) continue;
            if (q.mode != PlayMode::StopAll && o->layer != target->layer) continue;
            wait = Busy(*o, q.fade);
        }
        if (wait) return;
        Queued next = std::move(queue_.front());
        queue_.erase(queue_.begin());
        if (next.fade > 0)
            CrossFade(next.name, next.fade, next.mode);
        else
            Play(next.name, next.mode);
    }
}

// --- stepping ---

void Animation::OnEnable() {
    if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::Advance(float dt) {
    // No handle of the life token is held here: only an event or an end handler can destroy
    // the component, and the steps that call them hold one and say so.
    ++advancing_;
    // A handler may start or stop states on the way: the next one is looked up after each.
    std::uint64_t last = 0;
    while (AnimationState* next = PlayingAfter(last)) {
        AnimationState& s = *next;
        last = s.order_;
        if (s.fadeRate_ > 0) {
            float step = s.fadeRate_ * dt;
            if (std::fabs(s.fadeTarget_ - s.weight) <= step) {
                s.weight = s.fadeTarget_;
                s.fadeRate_ = 0;
                if (s.fadeTarget_ == 0) {
                    StopState(s);
                    continue;
                }
            } else {
                s.weight += s.fadeTarget_ > s.weight ? step : -step;
            }
        }
        if (!AdvanceState(s, dt)) return;  // the component is gone
    }
    --advancing_;
    if (!advancing_ && anyRemoved_) Compact();
    if (!queue_.empty()) RunQueue();
}

bool Animation::AdvanceState(AnimationState& s, float dt) {
    const unsigned gen = s.generation_;
    const float length = s.length();
    const WrapMode wrap = EffectiveWrap(s);
    const bool includeFrom = s.fresh_;
    s.fresh_ = false;
    const float from = s.time;
    const float to = from + dt * s.speed;
    const bool forward = s.speed >= 0;

    if (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) {
        s.time = to;
        return !HasEvents(s) || FireEvents(s, from, to, includeFrom);
    }
    // The end handlers below may destroy this component.
    std::shared_ptr<LifeToken> alive = lifeToken();
    // Once and ClampForever play the clip a single time.
    const bool ends = forward ? to >= length : to <= 0;
    const float edge = forward ? std::min(to, length) : std::max(to, 0.0f);
    const bool before = forward ? from < length : from > 0;
    if (before || includeFrom) {
        if (!FireEvents(s, from, edge, includeFrom)) return false;
        if (s.generation_ != gen) return true;  // restarted or stopped by a handler
    }
    if (wrap == WrapMode::ClampForever) {
        s.time = to;
        if (ends && !s.endReported_) {
            s.endReported_ = true;
            onEnd.Invoke(this, &s);
            if (!alive->alive) return false;
        }
        return true;
    }
    if (!ends) {
        s.time = to;
        return true;
    }
    s.time = forward ? length : 0;
    onEnd.Invoke(this, &s);
    if (!alive->alive) return false;
    if (s.generation_ == gen) StopState(s);
    return true;
}

bool Animation::FireEvents(AnimationState& s, float from, float to, bool includeFrom) {
    // Most clips have no events: they cost a look, not a copy of the clip's handle.
    if (!s.clip_ || s.clip_->events.empty()) return true;
    std::shared_ptr<AnimationClip> c = s.clip_;
    std::shared_ptr<LifeToken> alive = lifeToken();
    const unsigned gen = s.generation_;
    const float length = c->length;
    const WrapMode wrap = EffectiveWrap(s);
    const bool cyclic = (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && length > 0;
    const bool forward = to >= from;

    // Event indices by clip time (ties in stored order), without allocating.
    std::array<std::uint16_t, kMaxOrderedEvents> order{};
    const std::size_t n = std::min(c->events.size(), kMaxOrderedEvents);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = i;
        while (j > 0 && c->events[order[j - 1]].time > c->events[i].time) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = static_cast<std::uint16_t>(i);
    }

    long k0 = 0, k1 = 0;
    if (cyclic) {
        // Times far beyond the clip's length count the cycles at the limits of long.
        k0 = SatCast<long>(std::floor(std::min(from, to) / length));
        k1 = SatCast<long>(std::floor(std::max(from, to) / length));
        if (SatSub(k1, k0) >= kMaxCycles) {
            if (forward)
                k0 = k1 - kMaxCycles + 1;
            else
                k1 = k0 + kMaxCycles - 1;
        }
    }
    const long cycles = k1 - k0 + 1;
    for (long ci = 0; ci < cycles; ++ci) {
        const long k = forward ? k0 + ci : k1 - ci;
        const bool mirrored = cyclic && wrap == WrapMode::PingPong && (k % 2 != 0);
        // Absolute time rises with clip time in plain cycles and falls in mirrored ones.
        const bool ascending = forward != mirrored;
        for (std::size_t m = 0; m < n; ++m) {
            std::size_t idx = order[ascending ? m : n - 1 - m];
            if (idx >= c->events.size()) continue;
            const AnimationEvent& ev = c->events[idx];
            float local = mathf::Clamp(ev.time, 0.0f, length > 0 ? length : 0.0f);
            float t = cyclic ? static_cast<float>(k) * length + (mirrored ? length - local : local) : local;
            bool in = forward ? ((includeFrom ? t >= from : t > from) && t <= to)
                              : ((includeFrom ? t <= from : t < from) && t >= to);
            if (!in) continue;
            // A ping-pong turn is one instant: an event there belongs to the pass that ends.
            if (cyclic && wrap == WrapMode::PingPong) {
                float passStart = static_cast<float>(forward ? k : k + 1) * length;
                if (t == passStart && !(includeFrom && t == from)) continue;
            }
            if (!SendEvent(s, ev) || !alive->alive) return false;
            if (s.generation_ != gen || !s.enabled_) return true;
        }
    }
    return true;
}

bool Animation::SendEvent(AnimationState& s, const AnimationEvent& ev) {
    std::shared_ptr<LifeToken> alive = lifeToken();
    GameObject* go = gameObject();
    if (!go) return true;
    // Copied: a handler may change the clip's event list.
    AnimationEvent copy = ev;
    int handled = MessageHandlers::Send(go, copy.functionName, std::any(static_cast<const AnimationEvent*>(&copy)));
    if (!alive->alive) return false;
    if (handled == 0)
        Log::Warning("Animation event '" + copy.functionName + "' of clip '" + s.name() + "' on '" + go->name() +
                     "' has no receiver");
    return true;
}

}  // namespace engine
