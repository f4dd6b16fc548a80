#pragma once
// Frame time. The clock behind it is injectable: the application uses the real clock;
// tests step frames with a manual clock, so nothing in a test sleeps.
#include <chrono>
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed point, monotonic.
    virtual double Now() const = 0;
};

class RealClock : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};

class Time {
public:
    // Scaled seconds of the last frame (clamped to maximumDeltaTime).
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Scaled seconds since start-up, at the beginning of this frame.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    // Real seconds since start-up, read now.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s; }

    // The clock of the process. The engine owns it.
    static void SetClock(std::unique_ptr<Clock> clock);
    static Clock& clock();

    // Called by the engine at the start of every frame.
    static void BeginFrame();
    static void Reset();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double lastFrameReal_ = 0;
    static inline double startReal_ = 0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline bool started_ = false;
};

}  // namespace engine
