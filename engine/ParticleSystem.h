#pragma once
// Particle systems and effect players as state with real timing and no drawing: a particle
// system plays for its duration on the scaled clock (a looping one until stopped); an effect
// player (the component of the visual-effect toolkit) is active between Activate and Finish.
#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem)
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void Pause();
    // Removes every live particle (playing systems go on emitting).
    void Clear();
    // Advances the system by `seconds` at once (from the start when `restart`), then pauses it.
    void Simulate(float seconds, bool restart = true);
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the current cycle.
    float time() const;
    // True once the system has emitted and not been cleared since.
    bool hasParticles() const { return hasParticles_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    double Elapsed() const;
    bool playing_ = false;
    bool paused_ = false;
    bool hasParticles_ = false;
    double startedAt_ = 0;
    double offset_ = 0;
};

class EffectPlayer : public Behaviour {
    ENGINE_COMPONENT(EffectPlayer)
public:
    void Activate() { active_ = true; }
    // Ends the effect: it stops emitting and lets what it shows fade.
    void Finish() { active_ = false; }
    bool isActive() const { return active_; }

private:
    bool active_ = false;
};

// Registers ParticleSystem ("duration", "loop", "playOnAwake") and EffectPlayer.
void RegisterParticleComponents();

}  // namespace engine
