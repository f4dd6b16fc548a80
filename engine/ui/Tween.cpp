/*
 * Moves a value from one end to the other over time. Update advances `factor_` between 0 and 1,
 * Sample passes it through the easing method and then the curve, and OnUpdate receives the result.
 * A tween that runs once ends in Finish, which disables it and calls the handlers; looping and
 * ping-pong styles wrap or turn round in Update instead. The Begin functions read the current
 * value as the start, so a new tween takes over from wherever the object is.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
Tween* g_currentTween = nullptr;

// Four parabolas that meet at 1, with low points at 0.75, 0.9375 and 0.984375 between the bounces.
// At t = 1 the last one gives 0.015625 + 0.984375 = 1.
float BounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Linear between keys, flat outside them; without keys `t` passes through. Keys must be in
// ascending x, as the first one at or past `t` ends the search. Two keys at one x make a jump:
// with 0,0;0.5,0;0.5,1;1,1 a `t` of 0.5 gives 0 and 0.6 gives 1.
float EvaluateCurve(const std::vector<Vector2>& keys, float t) {
    if (keys.empty()) return t;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            float span = keys[i].x - keys[i - 1].x;
            float k = span > 0 ? (t - keys[i - 1].x) / span : 1;
            return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * k;
        }
    }
    return keys.back().y;
}
}  // namespace

bool ParseTweenStyle(std::string_view text, TweenStyle& out) {
    std::string t = text::ToLowerAscii(text::Trim(text));
    if (t == "once" || t == "0") out = TweenStyle::Once;
    else if (t == "loop" || t == "1") out = TweenStyle::Loop;
    else if (t == "pingpong" || t == "2") out = TweenStyle::PingPong;
    else return false;
    return true;
}

bool ParseTweenMethod(std::string_view text, TweenMethod& out) {
    static constexpr std::string_view n[] = {"linear", "easein", "easeout", "easeinout", "bouncein", "bounceout"};
    std::string t = text::ToLowerAscii(text::Trim(text));
    for (int i = 0; i < 6; ++i)
        if (t == n[i] || t == std::to_string(i)) {
            out = static_cast<TweenMethod>(i);
            return true;
        }
    return false;
}

// Reads "x,y" keys separated by ';', as in "0,0;0.5,1;1,0". Blank text is valid and means no
// curve. On false, `out` holds the keys read before the bad one.
bool ParseCurve(std::string_view text, std::vector<Vector2>& out) {
    out.clear();
    if (text::Trim(text).empty()) return true;
    for (auto key : text::SplitView(text, ';')) {
        auto parts = text::SplitView(key, ',');
        if (parts.size() != 2) return false;
        auto a = text::ParseFloat(parts[0]), b = text::ParseFloat(parts[1]);
        if (!a || !b) return false;
        out.push_back({*a, *b});
    }
    return true;
}

float Ease(TweenMethod m, float t) {
    switch (m) {
        case TweenMethod::Linear: return t;
        case TweenMethod::EaseIn: return 1 - std::cos(t * kPi * 0.5f);
        case TweenMethod::EaseOut: return std::sin(t * kPi * 0.5f);
        case TweenMethod::EaseInOut: return (1 - std::cos(t * kPi)) * 0.5f;
        // BounceOut mirrored in time and value, so the small bounces come first.
        case TweenMethod::BounceIn: return 1 - BounceOut(1 - t);
        case TweenMethod::BounceOut: return BounceOut(t);
    }
    return t;
}

Tween* Tween::current() { return g_currentTween; }

void Tween::Play(bool forward) {
    dir_ = forward ? 1 : -1;
    // A disabled tween waits out its delay again; a running one only changes direction. `factor_`
    // is kept, so playing backwards halfway returns from there.
    if (!enabled()) started_ = false;
    playFrame_ = Time::frameCount();
    setEnabled(true);
}

void Tween::ResetToBeginning() {
    started_ = false;
    // The beginning depends on the direction, so set that first: a tween playing backwards begins
    // at 1.
    factor_ = dir_ < 0 ? 1 : 0;
    playFrame_ = Time::frameCount();
    Sample(static_cast<float>(factor_), false);
}

// Puts back the plain settings: once, forward, linear, no curve. `delay`, `ignoreTimeScale` and
// the handlers stay as they are.
void Tween::Restart(float d) {
    started_ = false;
    duration = d;
    factor_ = 0;
    dir_ = 1;
    style = TweenStyle::Once;
    method = TweenMethod::Linear;
    curve.clear();
    playFrame_ = Time::frameCount();
    setEnabled(true);
}

// With no duration the end value is applied and the handlers run within this call, so `from` and
// `to` must be set before it.
void Tween::FinishIfInstant() {
    if (duration > 0) return;
    factor_ = 1;
    Finish();
}

void Tween::OnEnable() { playFrame_ = Time::frameCount(); }

void Tween::Sample(float factor, bool isFinished) {
    float f = Ease(method, mathf::Clamp01(factor));
    // The factor is clamped before easing, but curve keys may lie outside 0..1, so OnUpdate can be
    // given such values.
    OnUpdate(EvaluateCurve(curve, f), isFinished);
}

void Tween::Finish() {
    Sample(static_cast<float>(factor_), true);
    // Disabled before the handlers run, so that a handler can play the tween again without this
    // undoing it. After Invoke no member is used, as a handler may destroy the tween.
    setEnabled(false);
    Tween* before = g_currentTween;
    g_currentTween = this;
    onFinished.Invoke(this);
    g_currentTween = before;
}

void Tween::Update() {
    if (Time::frameCount() <= playFrame_) return;  // starts with the frame after it was told to play
    double dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the frame beyond the delay counts as playing time: a delay of 0.5 with
        // frames of 0.3 leaves 0.2, then plays 0.1 in the second frame.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    constexpr double kEps = 1e-5;
    // Without a duration one step of 2 goes past either end.
    double step = duration > 0 ? dt / duration : 2.0;
    factor_ += dir_ * step;
    if (style == TweenStyle::Loop) {
        if (factor_ >= 1 - kEps) factor_ -= std::floor(factor_ + kEps);
        // Playing backwards wraps from below: -0.2 becomes 0.8.
        if (factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == TweenStyle::PingPong) {
        if (factor_ >= 1) {
            // The overshoot is reflected: 1.2 becomes 0.8 on the way back. A step too long for
            // that stops at 0, the far end.
            factor_ = std::max(0.0, 1 - (factor_ - 1));
            dir_ = -1;
        } else if (factor_ <= 0) {
            factor_ = std::min(1.0, -factor_);
            dir_ = 1;
        }
    } else if ((dir_ > 0 && factor_ >= 1 - kEps) || (dir_ < 0 && factor_ <= kEps)) {
        // Set to the exact end, so rounding in the summed steps does not show in the last sample.
        // Finish must be the last thing done here, as its handlers may destroy the tween.
        factor_ = dir_ > 0 ? 1 : 0;
        Finish();
        return;
    }
    Sample(static_cast<float>(factor_), false);
}

// ---------------------------------------------------------------- kinds

Vector3 TweenPosition::value() const {
    const Transform* t = transform();
    return t ? (worldSpace ? t->position() : t->localPosition()) : Vector3{};
}
void TweenPosition::setValue(Vector3 v) {
    if (Transform* t = transform()) worldSpace ? t->setPosition(v) : t->setLocalPosition(v);
}
TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    auto* t = Prepare<TweenPosition>(go, duration);
    if (!t) return nullptr;
    // Set before value() is read, as it decides whether `from` is a world or a local position.
    t->worldSpace = worldSpace;
    t->from = t->value();
    t->to = pos;
    t->FinishIfInstant();
    return t;
}

Vector3 TweenScale::value() const { return transform() ? transform()->localScale() : Vector3::one(); }
void TweenScale::setValue(Vector3 v) {
    if (Transform* t = transform()) t->setLocalScale(v);
}
TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    auto* t = Prepare<TweenScale>(go, duration);
    if (!t) return nullptr;
    t->from = t->value();
    t->to = scale;
    t->FinishIfInstant();
    return t;
}

Quaternion TweenRotation::value() const { return transform() ? transform()->localRotation() : Quaternion{}; }
void TweenRotation::setValue(Quaternion q) {
    if (Transform* t = transform()) t->setLocalRotation(q);
}
TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Quaternion rot) {
    auto* t = Prepare<TweenRotation>(go, duration);
    if (!t) return nullptr;
    // Both ends are kept as Euler angles, not as quaternions.
    t->from = t->value().eulerAngles();
    t->to = rot.eulerAngles();
    t->FinishIfInstant();
    return t;
}

Widget* TweenColor::Target() const {
    // Looked up on first use and again whenever the reference is empty, so a widget added later is
    // still found.
    if (!target_ && gameObject()) target_ = Ref<Widget>(gameObject()->GetComponent<Widget>());
    return target_.get();
}
Color TweenColor::value() const {
    Widget* w = Target();
    return w ? w->color() : Color::white();
}
void TweenColor::setValue(Color c) {
    if (Widget* w = Target()) w->setColor(c);
}
void TweenColor::OnUpdate(float f, bool) {
    // All four channels, alpha included, are blended without clamping: 0.2 to 0.6 at 0.5 gives
    // 0.4.
    setValue({from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
              from.a + (to.a - from.a) * f});
}
TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
    auto* t = Prepare<TweenColor>(go, duration);
    if (!t) return nullptr;
    t->from = t->value();
    t->to = color;
    t->FinishIfInstant();
    return t;
}

Element* TweenAlpha::Target() const {
    if (!target_ && gameObject()) {
        Element* e = gameObject()->GetComponent<Element>();
        // The object's own element comes first; one among its children is taken only when it has
        // none.
        if (!e) e = gameObject()->GetComponentInChildren<Element>(true);
        target_ = Ref<Element>(e);
    }
    return target_.get();
}
float TweenAlpha::value() const {
    Element* e = Target();
    // Without an element the alpha reads as fully opaque, and setValue does nothing.
    return e ? e->alpha() : 1.0f;
}
void TweenAlpha::setValue(float a) {
    if (Element* e = Target()) e->setAlpha(a);
}
TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    auto* t = Prepare<TweenAlpha>(go, duration);
    if (!t) return nullptr;
    t->from = t->value();
    t->to = alpha;
    t->FinishIfInstant();
    return t;
}

}  // namespace engine::ui
