#pragma once
// Tweens: a value of an object moving from `from` to `to` over `duration` seconds, after
// `delay` seconds, driven by the engine's frame (unscaled time when `ignoreTimeScale`).
//
// An enabled tween plays; a tween of style Once that reaches its end samples the end value,
// disables itself and then calls `onFinished` (handlers may restart it). Loop starts over,
// PingPong turns around. Play(forward) sets the direction and enables it; the tween's
// first step is the first frame that begins after it was told to play, so a tween of one
// second started between two frames reaches its end exactly one second of frame time
// later. ResetToBeginning puts it back to the start of its direction (and re-arms the
// delay). The static Begin of each kind starts a fresh one-shot, linear tween from the
// current value to a target, reusing the object's tween of that kind when there is one
// (its delay and its onFinished handlers are kept).
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class Element;
class Widget;

enum class TweenStyle { Once, Loop, PingPong };
enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
enum class TweenDirection { Reverse = -1, Toggle = 0, Forward = 1 };
bool ParseTweenStyle(std::string_view text, TweenStyle& out);
bool ParseTweenMethod(std::string_view text, TweenMethod& out);
// The eased 0..1 value of a method at t in 0..1.
float Ease(TweenMethod m, float t);

class Tween : public Behaviour {
public:
    Tween() = default;
    Tween(const Tween&) = default;

    TweenStyle style = TweenStyle::Once;
    TweenMethod method = TweenMethod::Linear;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    // Optional shaping curve applied after the method: keys (time, value), linear between
    // them; empty means none.
    std::vector<Vector2> curve;
    Signal<Tween*> onFinished;

    // The tween whose onFinished handlers run right now.
    static Tween* current();

    float tweenFactor() const { return static_cast<float>(factor_); }
    void setTweenFactor(float f) { factor_ = mathf::Clamp01(f); }
    TweenDirection direction() const { return dir_ < 0 ? TweenDirection::Reverse : TweenDirection::Forward; }

    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays in the other direction.
    void Toggle() { Play(dir_ < 0); }
    void ResetToBeginning();
    // Applies the value at `factor` (0..1 along the tween).
    void Sample(float factor, bool isFinished);

    void OnEnable() override;
    void Update() override;

protected:
    virtual void OnUpdate(float eased, bool isFinished) = 0;

    // The tween of type T on `go` (added when missing), reset to a fresh start.
    template <typename T>
    static T* Prepare(GameObject* go, float duration) {
        if (!go) return nullptr;
        T* t = go->GetComponent<T>();
        if (!t) t = go->AddComponent<T>();
        t->Restart(duration);
        return t;
    }
    // After Prepare and setting from/to: a tween without duration ends at once.
    void FinishIfInstant();

private:
    void Restart(float duration);
    void Finish();
    double factor_ = 0;
    int dir_ = 1;
    double delayLeft_ = 0;
    bool started_ = false;
    int playFrame_ = -1;
};

class TweenPosition : public Tween {
    ENGINE_COMPONENT(TweenPosition)
public:
    TweenPosition() = default;
    TweenPosition(const TweenPosition&) = default;
    Vector3 from, to;
    bool worldSpace = false;
    Vector3 value() const;
    void setValue(Vector3 v);
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace = false);

protected:
    void OnUpdate(float f, bool) override { setValue(from + (to - from) * f); }
};

class TweenScale : public Tween {
    ENGINE_COMPONENT(TweenScale)
public:
    TweenScale() = default;
    TweenScale(const TweenScale&) = default;
    Vector3 from = Vector3::one(), to = Vector3::one();
    Vector3 value() const;
    void setValue(Vector3 v);
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

protected:
    void OnUpdate(float f, bool) override { setValue(from + (to - from) * f); }
};

// Rotation by Euler angles in degrees, interpolated angle by angle.
class TweenRotation : public Tween {
    ENGINE_COMPONENT(TweenRotation)
public:
    TweenRotation() = default;
    TweenRotation(const TweenRotation&) = default;
    Vector3 from, to;
    Quaternion value() const;
    void setValue(Quaternion q);
    static TweenRotation* Begin(GameObject* go, float duration, Quaternion rot);

protected:
    void OnUpdate(float f, bool) override { setValue(Quaternion::Euler(from + (to - from) * f)); }
};

// Colour of the widget on the object.
class TweenColor : public Tween {
    ENGINE_COMPONENT(TweenColor)
public:
    TweenColor() = default;
    TweenColor(const TweenColor& o) : Tween(o), from(o.from), to(o.to) {}
    Color from = Color::white(), to = Color::white();
    Color value() const;
    void setValue(Color c);
    static TweenColor* Begin(GameObject* go, float duration, Color color);

protected:
    void OnUpdate(float f, bool) override;

private:
    Widget* Target() const;
    mutable Ref<Widget> target_;
};

// Alpha of the widget or panel on the object (or, without one, of the first below it).
class TweenAlpha : public Tween {
    ENGINE_COMPONENT(TweenAlpha)
public:
    TweenAlpha() = default;
    TweenAlpha(const TweenAlpha& o) : Tween(o), from(o.from), to(o.to) {}
    float from = 1, to = 1;
    float value() const;
    void setValue(float a);
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

protected:
    void OnUpdate(float f, bool) override { setValue(from + (to - from) * f); }

private:
    Element* Target() const;
    mutable Ref<Element> target_;
};

bool ParseCurve(std::string_view text, std::vector<Vector2>& out);

}  // namespace engine::ui
