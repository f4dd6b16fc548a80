/*
 * Models a particle system without storing particles: the count is computed from a clock and a few
 * time marks. Update advances the clock through Step, which also detects the end; the public
 * controls pass a per-system action to ForEach, which applies it here and, on request, to the
 * systems below. The state, the time emission stopped and the time of the last clear together
 * decide what is still alive, so they have to change in step.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

// Visits the systems on all descendants, parents before children. Those on t's own object are not
// visited; ForEach calls fn on the one system it was started from.
template <typename F>
void VisitBelow(const Transform* t, F& fn) {
    for (Transform* child : t->children()) {
        GameObject* go = child->gameObject();
        for (std::size_t i = 0; i < go->components().size(); ++i)
            if (auto* ps = go->components()[i]->As<ParticleSystem>()) fn(*ps);
        VisitBelow(child, fn);
    }
}

}  // namespace

// Playback fields are not listed and so keep their initial values. A new setting has to be added
// here, or copies fall back to its default.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      duration(o.duration),
      loop(o.loop),
      startDelay(o.startDelay),
      playOnAwake(o.playOnAwake),
      simulationSpeed(o.simulationSpeed),
      startLifetime(o.startLifetime),
      emissionRate(o.emissionRate),
      emissionEnabled(o.emissionEnabled),
      maxParticles(o.maxParticles),
      useUnscaledTime(o.useUnscaledTime) {}

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& fn) {
    fn(*this);
    if (withChildren && gameObject()) VisitBelow(gameObject()->transform(), fn);
}

// Infinity for a looping system that was not stopped. An early stop can only bring the end
// forward, never push it back.
float ParticleSystem::EmissionEnd() const {
    float natural = loop ? kForever : startDelay + std::max(0.0f, duration);
    return emitStop_ >= 0 ? std::min(natural, emitStop_) : natural;
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && emissionEnabled && elapsed_ >= startDelay && elapsed_ < EmissionEnd();
}

// Living particles are those born in the window from lo to hi. With rate 10, lifetime 5 and no
// delay, a looping system at time 7 has the window 2 to 7, so 50. If emission stopped at 7, then
// at time 10 the window is 5 to 7, so 20, and at 12 it is empty.
int ParticleSystem::particleCount() const {
    if (state_ == State::Stopped || !emissionEnabled || emissionRate <= 0 || startLifetime <= 0 || maxParticles <= 0)
        return 0;
    float lo = std::max({startDelay, clearedAt_, elapsed_ - startLifetime});
    float hi = std::min(EmissionEnd(), elapsed_);
    if (hi <= lo) return 0;
    // The small addend keeps a product that rounding left just under a whole number from losing a
    // particle.
    double n = std::floor(static_cast<double>(emissionRate) * (hi - lo) + 1e-4);
    return static_cast<int>(std::min(n, static_cast<double>(maxParticles)));
}

float ParticleSystem::time() const {
    float t = std::max(0.0f, elapsed_ - startDelay);
    if (duration <= 0) return 0;
    if (loop) return std::fmod(t, duration);
    return std::min(t, duration);
}

// A system still in its start delay counts as alive, since its emission end lies ahead. Pausing
// does not change the answer.
bool ParticleSystem::AliveSelf() const {
    if (state_ == State::Stopped) return false;
    bool willEmit = (state_ == State::Playing || (state_ == State::Paused && pausedFrom_ == State::Playing)) &&
                    elapsed_ < EmissionEnd();
    return willEmit || particleCount() > 0;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (AliveSelf()) return true;
    if (!withChildren || !gameObject()) return false;
    bool alive = false;
    auto check = [&](ParticleSystem& ps) { alive = alive || ps.AliveSelf(); };
    VisitBelow(gameObject()->transform(), check);
    return alive;
}

void ParticleSystem::PlaySelf() {
    switch (state_) {
        case State::Playing:
            return;
        case State::Paused:
            // Back to the state before the pause, so a system paused while dying out does not
            // start emitting again.
            state_ = pausedFrom_;
            return;
        case State::Stopped:
        case State::Stopping:
            elapsed_ = 0;
            emitStop_ = -1;
            clearedAt_ = -1;
            state_ = State::Playing;
            return;
    }
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (state_ == State::Stopped) return;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        state_ = State::Stopped;
        emitStop_ = clearedAt_ = -1;
        elapsed_ = 0;
        return;
    }
    // A repeated stop keeps the earlier mark; moving it later would count particles that were
    // never emitted.
    if (emitStop_ < 0 || elapsed_ < emitStop_) emitStop_ = elapsed_;
    state_ = State::Stopping;
    if (particleCount() == 0) state_ = State::Stopped;
}

void ParticleSystem::PauseSelf() {
    if (state_ != State::Playing && state_ != State::Stopping) return;
    pausedFrom_ = state_;
    state_ = State::Paused;
}

void ParticleSystem::ClearSelf() {
    clearedAt_ = elapsed_;
    // Nothing is left to die out, so the system stops now.
    if (state_ == State::Stopping) state_ = State::Stopped;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.PauseSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.ClearSelf(); });
}

// If the system ends within the step, PauseSelf ignores it and it stays stopped. simulationSpeed
// is not applied here, only in Update.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [seconds, restart](ParticleSystem& ps) {
        if (restart) ps.StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
        ps.PlaySelf();
        ps.Step(std::max(0.0f, seconds));
        ps.PauseSelf();
    });
}

void ParticleSystem::Step(float dt) {
    if (state_ != State::Playing && state_ != State::Stopping) return;
    elapsed_ += dt;
    bool willEmit = state_ == State::Playing && elapsed_ < EmissionEnd();
    // elapsed_ is kept, so totalTime still tells how long the run lasted.
    if (!willEmit && particleCount() == 0) {
        state_ = State::Stopped;
        emitStop_ = clearedAt_ = -1;
    }
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    // PlaySelf alone would leave a playing system untouched and resume a paused one; stopping
    // first makes it restart from 0.
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
    PlaySelf();
}

// A system whose object is switched off stops and loses its particles.
void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Step(dt * simulationSpeed);
}

}  // namespace engine
