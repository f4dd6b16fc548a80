/*
 * Turns readings of one process-wide clock into frame times. BeginFrame takes a single reading and
 * stores what follows from it, so the frame getters agree until the next call; only the realtime
 * getters read the clock again.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {
std::unique_ptr<Clock>& ClockSlot() {
    static std::unique_ptr<Clock> clock = std::make_unique<RealClock>();
    return clock;
}
}  // namespace

void Time::SetClock(std::unique_ptr<Clock> clock) {
    ClockSlot() = std::move(clock);
    // Has to follow the swap, since it takes the new start time from the new clock.
    Reset();
}

Clock& Time::clock() { return *ClockSlot(); }

float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }

double Time::realtimeSinceStartupAsDouble() { return clock().Now() - startReal_; }

void Time::BeginFrame() {
    double now = clock().Now();
    if (!started_) {
        started_ = true;
        startReal_ = now;
        lastFrameReal_ = now;
    }
    double real = now - lastFrameReal_;
    lastFrameReal_ = now;
    unscaledDeltaTime_ = static_cast<float>(real);
    // With the default limit and a scale of 0.5, a 2 s stall gives a deltaTime_ of about 0.167,
    // while unscaledTime_ still grows by 2.
    float dt = std::min(unscaledDeltaTime_, maximumDeltaTime_);
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += real;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    time_ = 0;
    unscaledTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    started_ = true;
    startReal_ = clock().Now();
    lastFrameReal_ = startReal_;
}

}  // namespace engine
