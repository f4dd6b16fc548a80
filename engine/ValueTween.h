#pragma once
// Scripted moves: a transform's position, rotation or scale, or a plain float, carried
// to a target (or along a path of points) over a time or at a speed, with easing, a
// delay, looping, and start, update and completion callbacks. Camera flights and effect
// moves are made of these. Each tween is a component on the object it moves (on the
// owner for a value tween), so it runs in the engine's frame on the stepped clock, pauses
// while its object is inactive and goes when the object is destroyed.
//
//   engine::TweenOptions o;
//   o.time = 2;
//   o.onComplete = [] { ... };
//   engine::ValueTween::MoveTo(camera, end, o);
//
// Timing: a tween made during frame N counts time from frame N's clock; each update adds
// the frame's scaled delta time (real time with ignoreTimeScale). The delay passes first;
// the start value is taken when it is over (at once without a delay). With speed > 0 the
// time is the distance (units; degrees for rotations; the value's change) over the speed.
// A pass arrives exactly on its target in the first update at or after its end; a
// non-looping tween then calls onUpdate a last time, onComplete once, and goes. Looping
// tweens (Loop: from the start again; PingPong: back and forth) run until stopped.
// Stopping calls no completion. A new position, rotation or scale tween of an object stops
// the running one of the same kind on that object; value tweens run side by side.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class EaseType {
    Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// The eased progress of `t` (clamped to 0..1); 0 at 0 and 1 at 1 (back and elastic
// curves overshoot in between).
float Ease(EaseType type, float t);

enum class LoopType { None, Loop, PingPong };
enum class PathMode { Straight, Curved };

struct TweenOptions {
    std::string name;  // for stopping by name
    float time = 1;    // seconds of one pass
    float speed = 0;   // > 0: the time comes from the distance instead
    float delay = 0;
    EaseType ease = EaseType::Linear;
    LoopType loop = LoopType::None;
    bool ignoreTimeScale = false;
    bool local = false;          // local position or rotation instead of world
    bool orientToPath = false;   // moves: face the direction of travel
    PathMode path = PathMode::Straight;  // MoveAlong: straight legs or a smooth curve through the points
    std::function<void()> onStart;            // when the delay is over
    std::function<void(float)> onUpdate;      // after every step, with the eased progress
    std::function<void()> onComplete;         // once, on arrival (non-looping tweens)
};

class ValueTween : public Behaviour {
    ENGINE_COMPONENT_NOCOPY(ValueTween)
public:
    enum class Kind { Position, Path, Rotation, RotateBy, Scale, Value };

    static ValueTween* MoveTo(GameObject* go, Vector3 target, TweenOptions options = {});
    static ValueTween* MoveBy(GameObject* go, Vector3 offset, TweenOptions options = {});
    // From where the object is, through `points` in order, ending on the last one.
    static ValueTween* MoveAlong(GameObject* go, std::vector<Vector3> points, TweenOptions options = {});
    static ValueTween* RotateTo(GameObject* go, Quaternion target, TweenOptions options = {});
    // Turns by Euler angles (degrees) about the object's own axes; more than 180 is fine.
    static ValueTween* RotateBy(GameObject* go, Vector3 eulerDegrees, TweenOptions options = {});
    static ValueTween* ScaleTo(GameObject* go, Vector3 target, TweenOptions options = {});
    // A float from `from` to `to`, handed to `onValue` after every step; runs on `owner`.
    static ValueTween* ValueTo(GameObject* owner, float from, float to, std::function<void(float)> onValue,
                               TweenOptions options = {});

    // Stop without completion; each returns how many tweens it stopped.
    static int Stop(GameObject* go);
    static int StopWithChildren(GameObject* go);
    static int Stop(GameObject* go, std::string_view name);
    static int StopByName(std::string_view name);
    static int StopAll();
    // Running tweens (of the object, or all).
    static int Count(const GameObject* go = nullptr);

    ValueTween() = default;
    ~ValueTween() override;

    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool paused() const { return paused_; }
    bool finished() const { return done_; }
    Kind kind() const { return kind_; }
    const std::string& tweenName() const { return options_.name; }
    // Seconds of one pass (known once the delay is over when it comes from a speed).
    float duration() const { return duration_; }
    // Uneased progress of the current pass, 0..1.
    float progress() const;

    void Update() override;

private:
    static ValueTween* Make(GameObject* go, Kind kind, TweenOptions options);
    static ValueTween* Started(ValueTween* t);
    void Begin();
    void Apply(float t);
    void Finish();
    Vector3 PathPoint(float u) const;

    Kind kind_ = Kind::Value;
    TweenOptions options_;
    std::function<void(float)> onValue_;
    Vector3 targetVec_;
    Quaternion targetRot_;
    Vector3 startVec_;
    Quaternion startRot_;
    float from_ = 0, to_ = 0;
    std::vector<Vector3> points_;  // path points given (the start is added when it begins)
    std::vector<Vector3> samples_; // path polyline (curves sampled)
    std::vector<float> lengths_;   // running length at each sample
    float delayLeft_ = 0;
    float runTime_ = 0;
    float duration_ = 0;
    bool relative_ = false;  // MoveBy: the target is an offset until it begins
    bool begun_ = false;
    bool done_ = false;
    bool paused_ = false;
};

}  // namespace engine
