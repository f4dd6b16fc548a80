#pragma once
// A particle system as timed state: when it emits, how many particles it would show, and
// when it is playing, paused or stopped. Nothing is drawn.
//
// Its clock (system time) runs from Play at the frame's scaled delta time (or the real
// one with useUnscaledTime) times simulationSpeed, while the component is enabled on an
// active object. Emission runs from startDelay for `duration` seconds, for ever when
// looping. Particles live startLifetime seconds; the count is what emissionRate per second
// left alive (at most maxParticles). A system that ends by itself stays playing until its
// last particle died, then stops. Stop with StopEmitting ends emission at once: it is no
// longer playing, and stops when its particles died; StopEmittingAndClear stops at once.
// Play restarts a stopped or stopping system from time 0 and resumes a paused one.
//
// Each control call also acts on the particle systems below the object when withChildren
// (inactive ones included). playOnAwake restarts the system each time its object becomes
// active (or the component enabled).
#include "engine/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem)
public:
    ParticleSystem() = default;
    // A copy has the settings; it starts stopped.
    ParticleSystem(const ParticleSystem& o);
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    bool playOnAwake = true;
    float simulationSpeed = 1;
    float startLifetime = 5;
    float emissionRate = 10;  // particles per second
    bool emissionEnabled = true;
    int maxParticles = 1000;
    bool useUnscaledTime = false;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the live particles; the system keeps its state.
    void Clear(bool withChildren = true);
    // Runs the system for `seconds` now (from time 0 when `restart`) and leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // Emitting or with live particles (this system, or one below it when withChildren).
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    int particleCount() const;
    // Position in the current cycle, 0..duration (the delay not counted).
    float time() const;
    // Seconds of system time since the last start.
    float totalTime() const { return elapsed_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Stopping, Paused };
    template <typename F>
    void ForEach(bool withChildren, F&& fn);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void PauseSelf();
    void ClearSelf();
    void Step(float dt);
    bool AliveSelf() const;
    float EmissionEnd() const;

    State state_ = State::Stopped;
    State pausedFrom_ = State::Playing;
    float elapsed_ = 0;
    float emitStop_ = -1;   // system time emission was stopped; < 0 while not stopped early
    float clearedAt_ = -1;  // particles born before this time are gone
};

}  // namespace engine
