#include "engine/ParticleSystem.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Time.h"

namespace engine {

namespace {
double Now() { return Time::timeAsDouble(); }
}  // namespace

double ParticleSystem::Elapsed() const {
    if (!playing_) return offset_;
    if (paused_) return offset_;
    return offset_ + (Now() - startedAt_);
}

void ParticleSystem::Play() {
    hasParticles_ = true;
    if (paused_) {  // resumes where it was paused or simulated to
        paused_ = false;
        playing_ = true;
        startedAt_ = Now();
        return;
    }
    if (isPlaying()) return;
    playing_ = true;
    offset_ = 0;
    startedAt_ = Now();
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
    offset_ = 0;
}

void ParticleSystem::Pause() {
    if (!playing_ || paused_) return;
    offset_ = Elapsed();
    paused_ = true;
}

void ParticleSystem::Clear() { hasParticles_ = false; }

void ParticleSystem::Simulate(float seconds, bool restart) {
    double base = restart ? 0 : Elapsed();
    playing_ = true;
    paused_ = true;
    offset_ = base + seconds;
    hasParticles_ = true;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_ || paused_) return false;
    return loop || Elapsed() < duration;
}

float ParticleSystem::time() const {
    double t = Elapsed();
    if (duration <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(t, duration));
    return static_cast<float>(t < duration ? t : duration);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void RegisterParticleComponents() {
    ComponentRegistry::Add<ParticleSystem>()
        .Prop("duration", &ParticleSystem::duration)
        .Prop("loop", &ParticleSystem::loop)
        .Prop("playOnAwake", &ParticleSystem::playOnAwake);
    ComponentRegistry::Add<EffectPlayer>();
}

}  // namespace engine
