/*
 * Moves a transform or a float from a start to a target over time, one component per tween. The
 * static makers go through Make, which checks the object and stops rival tweens; they then fill in
 * the target and call Started, which runs Begin at once when there is no delay. Update advances
 * the clock each frame and hands raw progress to Apply, which eases it, writes the result and
 * calls back; Finish ends a tween that does not loop. Callbacks may stop the tween or destroy its
 * object, so a Ref is held across them and checked before members are used again.
 */
#include "engine/ValueTween.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Non-owning list of the tweens that Make created; the destructor takes each one out again. The
// static stop functions and Count walk it, so a pointer left behind here would be used after its
// tween is gone.
std::vector<ValueTween*>& Live() {
    static std::vector<ValueTween*> live;
    return live;
}

// Parabolas that meet at height 1, since n equals d squared: the first climbs to 1 at t = 1/2.75.
// The later ones dip to 0.75, 0.9375 and 0.984375 at their centres, so each bounce is a quarter as
// deep as the one before.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Point on the leg from p1 to p2: s = 0 gives p1 and s = 1 gives p2, while p0 and p3 only bend it.
// The slope at p1 is (p2 - p0) / 2, which the previous leg has at its end too, so legs join
// without a corner.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float s) {
    float s2 = s * s, s3 = s2 * s;
    return (p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 + (p1 * 3 - p0 - p2 * 3 + p3) * s3) * 0.5f;
}

constexpr int kCurveSamples = 16;  // per leg of a curved path

}  // namespace

float Ease(EaseType type, float t) {
    // Only the input is clamped, so time past the end holds the end value. Results may leave 0..1:
    // EaseInBack at 0.5 gives about -0.09.
    t = mathf::Clamp01(t);
    constexpr float kBack = 1.70158f;
    constexpr float kBackInOut = kBack * 1.525f;
    switch (type) {
        case EaseType::Linear: return t;
        case EaseType::EaseInQuad: return t * t;
        case EaseType::EaseOutQuad: return 1 - (1 - t) * (1 - t);
        // The second half mirrors the first: 0.75 gives 1 - 0.25 / 2 = 0.875, the counterpart of
        // 0.125 at 0.25.
        case EaseType::EaseInOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case EaseType::EaseInCubic: return t * t * t;
        case EaseType::EaseOutCubic: return 1 - std::pow(1 - t, 3.0f);
        case EaseType::EaseInOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case EaseType::EaseInSine: return 1 - std::cos(t * kPi / 2);
        case EaseType::EaseOutSine: return std::sin(t * kPi / 2);
        case EaseType::EaseInOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // 2 to the power -10 is about 0.001, not 0, so the exponential and elastic curves return
        // their end points directly. Without that a tween would start with a small jump or stop
        // just short of its target.
        case EaseType::EaseInExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case EaseType::EaseOutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case EaseType::EaseInOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case EaseType::EaseInBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case EaseType::EaseOutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case EaseType::EaseInOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case EaseType::EaseInBounce: return 1 - BounceOut(1 - t);
        case EaseType::EaseOutBounce: return BounceOut(t);
        case EaseType::EaseInOutBounce:
            return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
        case EaseType::EaseInElastic:
            if (t == 0 || t == 1) return t;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case EaseType::EaseOutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case EaseType::EaseInOutElastic: {
            if (t == 0 || t == 1) return t;
            float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
        }
    }
    return t;
}

// --- making ---

ValueTween* ValueTween::Make(GameObject* go, Kind kind, TweenOptions options) {
    // Makers pass this null on to their caller. It comes before the search for rivals, so a
    // refused tween stops nothing.
    if (!go || go->isDestroying() || go->isAsset()) return nullptr;
    // Two tweens writing the same property would overwrite each other every frame, so the older
    // one is stopped first. Position and Path count as one property, as do Rotation and RotateBy;
    // a move and a scale can run together.
    if (kind != Kind::Value) {
        bool position = kind == Kind::Position || kind == Kind::Path;
        bool rotation = kind == Kind::Rotation || kind == Kind::RotateBy;
        for (ValueTween* t : go->GetComponents<ValueTween>()) {
            if (t->done_) continue;
            bool tp = t->kind_ == Kind::Position || t->kind_ == Kind::Path;
            bool tr = t->kind_ == Kind::Rotation || t->kind_ == Kind::RotateBy;
            if ((position && tp) || (rotation && tr) || (kind == Kind::Scale && t->kind_ == Kind::Scale)) t->Stop();
        }
    }
    auto* t = go->AddComponent<ValueTween>();
    t->kind_ = kind;
    t->options_ = std::move(options);
    // Read from options_, because the parameter has just been moved from. A negative delay counts
    // as none.
    t->delayLeft_ = std::max(0.0f, t->options_.delay);
    Live().push_back(t);
    return t;
}

// Comes after the target fields are set, because Begin reads them. Without a delay the start value
// and duration are known when the maker returns; with one, Update calls Begin later. The result is
// null if onStart led to the tween being destroyed.
ValueTween* ValueTween::Started(ValueTween* t) {
    Ref<ValueTween> self(t);
    if (t->delayLeft_ <= 0) t->Begin();  // onStart may stop it or destroy its object
    return self.get();
}

ValueTween* ValueTween::MoveTo(GameObject* go, Vector3 target, TweenOptions options) {
    ValueTween* t = Make(go, Kind::Position, std::move(options));
    if (!t) return nullptr;
    t->targetVec_ = target;
    return Started(t);
}

ValueTween* ValueTween::MoveBy(GameObject* go, Vector3 offset, TweenOptions options) {
    ValueTween* t = Make(go, Kind::Position, std::move(options));
    if (!t) return nullptr;
    // The offset applies to wherever the object is when the tween begins.
    t->targetVec_ = offset;
    // Has to be set before Started, which may run Begin at once; Begin would otherwise take the
    // offset for a position.
    t->relative_ = true;
    return Started(t);
}

ValueTween* ValueTween::MoveAlong(GameObject* go, std::vector<Vector3> points, TweenOptions options) {
    if (points.empty()) return MoveTo(go, go ? go->transform()->position() : Vector3{}, std::move(options));
    ValueTween* t = Make(go, Kind::Path, std::move(options));
    if (!t) return nullptr;
    t->points_ = std::move(points);
    return Started(t);
}

ValueTween* ValueTween::RotateTo(GameObject* go, Quaternion target, TweenOptions options) {
    ValueTween* t = Make(go, Kind::Rotation, std::move(options));
    if (!t) return nullptr;
    // Normalized once here, so the angle in Begin and the slerp in Apply work from a unit
    // quaternion.
    t->targetRot_ = target.normalized();
    return Started(t);
}

ValueTween* ValueTween::RotateBy(GameObject* go, Vector3 eulerDegrees, TweenOptions options) {
    ValueTween* t = Make(go, Kind::RotateBy, std::move(options));
    if (!t) return nullptr;
    t->targetVec_ = eulerDegrees;
    return Started(t);
}

ValueTween* ValueTween::ScaleTo(GameObject* go, Vector3 target, TweenOptions options) {
    ValueTween* t = Make(go, Kind::Scale, std::move(options));
    if (!t) return nullptr;
    t->targetVec_ = target;
    return Started(t);
}

ValueTween* ValueTween::ValueTo(GameObject* owner, float from, float to, std::function<void(float)> onValue,
                                TweenOptions options) {
    ValueTween* t = Make(owner, Kind::Value, std::move(options));
    if (!t) return nullptr;
    t->from_ = from;
    t->to_ = to;
    t->onValue_ = std::move(onValue);
    return Started(t);
}

// Runs however the tween goes, whether stopped, finished or destroyed with its object, so the live
// list holds only existing tweens.
ValueTween::~ValueTween() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// --- stopping ---

void ValueTween::Stop() {
    if (done_) return;
    // Set before Destroy, so a tween whose removal is still pending already counts as finished:
    // Update, Count and the stop functions pass over it.
    done_ = true;
    Destroy(this);
}

namespace {
// Works in two passes, first collecting the unfinished tweens that pred accepts, then stopping
// them. The result is the number really stopped.
template <typename Pred>
int StopWhere(Pred pred) {
    // Snapshot: stopping outside a frame destroys at once, which edits the live list.
    std::vector<Ref<ValueTween>> hits;
    for (ValueTween* t : Live())
        if (!t->finished() && pred(*t)) hits.emplace_back(t);
    int n = 0;
    // Each Ref is checked again, so a hit that has gone or finished since the snapshot is neither
    // used nor counted.
    for (auto& h : hits)
        if (ValueTween* t = h.get(); t && !t->finished()) {
            t->Stop();
            ++n;
        }
    return n;
}
}  // namespace

int ValueTween::Stop(GameObject* go) {
    if (!go) return 0;
    return StopWhere([&](ValueTween& t) { return t.gameObject() == go; });
}

int ValueTween::StopWithChildren(GameObject* go) {
    if (!go) return 0;
    const Transform* root = go->transform();
    return StopWhere([&](ValueTween& t) { return t.transform()->IsChildOf(root); });
}

int ValueTween::Stop(GameObject* go, std::string_view name) {
    if (!go) return 0;
    return StopWhere([&](ValueTween& t) { return t.gameObject() == go && t.tweenName() == name; });
}

int ValueTween::StopByName(std::string_view name) {
    return StopWhere([&](ValueTween& t) { return t.tweenName() == name; });
}

int ValueTween::StopAll() {
    return StopWhere([](ValueTween&) { return true; });
}

// Tweens still in their delay and paused ones count too, since only done_ takes a tween out.
int ValueTween::Count(const GameObject* go) {
    int n = 0;
    for (ValueTween* t : Live())
        if (!t->done_ && (!go || t->gameObject() == go)) ++n;
    return n;
}

// --- running ---

float ValueTween::progress() const {
    if (!begun_) return 0;
    // There is no length to divide by here, so progress goes from 0 straight to 1 once the tween
    // is done.
    if (duration_ <= 0) return done_ ? 1.0f : 0.0f;
    float t = runTime_ / duration_;
    switch (options_.loop) {
        case LoopType::None: return mathf::Clamp01(t);
        // Keeps the fraction of the passes run: 5 seconds of a 2 second tween is 2.5 passes, so
        // 0.5.
        case LoopType::Loop: return t - std::floor(t);
        case LoopType::PingPong: {
            // Folds the passes into 0..2 and mirrors the second half: 1.25 passes give c = 1.25,
            // so 0.75 on the way back; 2.5 passes give c = 0.5, going forward again.
            float c = t - 2 * std::floor(t / 2);
            return c <= 1 ? c : 2 - c;
        }
    }
    return 0;
}

// Captures the start value, measures the distance, derives duration_ and then calls onStart. It
// runs when the delay is over, so whatever moved the object during the delay is part of the start.
void ValueTween::Begin() {
    begun_ = true;
    Transform* tr = transform();
    const bool local = options_.local;
    float distance = 0;
    switch (kind_) {
        case Kind::Position: {
            startVec_ = local ? tr->localPosition() : tr->position();
            // Turns the offset into a target in the same space as startVec_: from 3, an offset of
            // 5 gives 8. From here on targetVec_ is absolute.
            if (relative_) {
                targetVec_ = startVec_ + targetVec_;
                relative_ = false;
            }
            distance = (targetVec_ - startVec_).magnitude();
            break;
        }
        case Kind::Path: {
            startVec_ = local ? tr->localPosition() : tr->position();
            std::vector<Vector3> knots;
            knots.reserve(points_.size() + 1);
            knots.push_back(startVec_);
            knots.insert(knots.end(), points_.begin(), points_.end());
            samples_.clear();
            // A single point makes only two knots, with no neighbour to bend the leg, so the
            // straight polyline serves.
            if (options_.path == PathMode::Curved && knots.size() > 2) {
                for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
                    // A leg at either end lacks an outer neighbour, so its own end knot is used
                    // twice: for i = 0, p0 equals p1, and on the last leg p3 equals p2.
                    Vector3 p0 = knots[i == 0 ? 0 : i - 1], p1 = knots[i], p2 = knots[i + 1];
                    Vector3 p3 = knots[std::min(i + 2, knots.size() - 1)];
                    // Leaves out the leg's end, which is the next leg's first sample. The final
                    // knot is added once after the loop: three knots give 2 * 16 + 1 = 33 samples.
                    for (int s = 0; s < kCurveSamples; ++s)
                        samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / kCurveSamples));
                }
                samples_.push_back(knots.back());
            } else {
                samples_ = std::move(knots);
            }
            // Running lengths let PathPoint keep an even pace however the points are spaced.
            // Points (0,0,0), (3,0,0), (3,4,0) give 0, 3, 7. The start is always a knot, so the
            // lists are not empty.
            lengths_.assign(samples_.size(), 0);
            for (std::size_t i = 1; i < samples_.size(); ++i)
                lengths_[i] = lengths_[i - 1] + (samples_[i] - samples_[i - 1]).magnitude();
            distance = lengths_.back();
            break;
        }
        case Kind::Rotation:
            startRot_ = local ? tr->localRotation() : tr->rotation();
            distance = Quaternion::Angle(startRot_, targetRot_);
            break;
        case Kind::RotateBy:
            startRot_ = local ? tr->localRotation() : tr->rotation();
            // Measured from the requested angles, because a full turn ends where it began: (0,
            // 360, 0) at speed 90 takes 4 seconds.
            distance = targetVec_.magnitude();
            break;
        case Kind::Scale:
            startVec_ = tr->localScale();
            distance = (targetVec_ - startVec_).magnitude();
            break;
        case Kind::Value:
            distance = std::fabs(to_ - from_);
            break;
    }
    // A distance of 10 at speed 4 gives 2.5 seconds. A speed tween already at its target gets 0,
    // as does a negative time.
    duration_ = options_.speed > 0 ? distance / options_.speed : std::max(0.0f, options_.time);
    if (options_.onStart) {
        Ref<ValueTween> self(this);
        options_.onStart();
        if (!self) return;
    }
}

// Finds the point at fraction u of the path's length. With lengths 0, 3, 7 and u = 0.5, d is 3.5,
// the segment found ends at 7, and f = 0.5 / 4 = 0.125.
Vector3 ValueTween::PathPoint(float u) const {
    if (samples_.empty()) return startVec_;
    float total = lengths_.back();
    if (total <= 0) return samples_.back();
    // Back and elastic easing overshoot 0..1, but a path has nothing beyond its ends, so the
    // object waits at the end meanwhile.
    float d = mathf::Clamp01(u) * total;
    // The first length greater than d, which steps over repeated points. At d = total there is
    // none, and the last sample is returned exactly.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    if (it == lengths_.end()) return samples_.back();
    std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
    if (i == 0) return samples_.front();
    float seg = lengths_[i] - lengths_[i - 1];
    float f = seg > 0 ? (d - lengths_[i - 1]) / seg : 0;
    return Vector3::Lerp(samples_[i - 1], samples_[i], f);
}

// Takes uneased progress and computes each value afresh from the start value, so rounding does not
// build up over frames. The tween may be gone when this returns; the caller has to hold a Ref.
void ValueTween::Apply(float t) {
    Transform* tr = transform();
    const bool local = options_.local;
    const float e = Ease(options_.ease, t);
    auto setPos = [&](Vector3 p) {
        if (options_.orientToPath) {
            // The direction runs from the object's present position, so this has to be read before
            // the new one is written.
            Vector3 here = local ? tr->localPosition() : tr->position();
            Vector3 dir = p - here;
            // A step shorter than about 1e-6 units has no usable direction; the object keeps the
            // facing it had.
            if (dir.sqrMagnitude() > 1e-12f) {
                Quaternion q = Quaternion::LookRotation(dir.normalized());
                if (local)
                    tr->setLocalRotation(q);
                else
                    tr->setRotation(q);
            }
        }
        if (local)
            tr->setLocalPosition(p);
        else
            tr->setPosition(p);
    };
    switch (kind_) {
        case Kind::Position:
            setPos(startVec_ + (targetVec_ - startVec_) * e);
            break;
        case Kind::Path:
            setPos(PathPoint(e));
            break;
        case Kind::Rotation: {
            Quaternion q = Quaternion::Slerp(startRot_, targetRot_, e);
            if (local)
                tr->setLocalRotation(q);
            else
                tr->setRotation(q);
            break;
        }
        case Kind::RotateBy: {
            // The angles are scaled before the quaternion is made, which keeps turns over 180
            // degrees: 360 at e = 0.5 is a half turn.
            Quaternion q = startRot_ * Quaternion::Euler(targetVec_ * e);
            if (local)
                tr->setLocalRotation(q);
            else
                tr->setRotation(q);
            break;
        }
        case Kind::Scale:
            tr->setLocalScale(startVec_ + (targetVec_ - startVec_) * e);
            break;
        case Kind::Value:
            break;
    }
    Ref<ValueTween> self(this);
    // onValue_ runs before onUpdate; if it stops the tween, onUpdate is not called for this step.
    if (kind_ == Kind::Value && onValue_) {
        onValue_(from_ + (to_ - from_) * e);
        if (!self || done_) return;
    }
    if (options_.onUpdate) options_.onUpdate(e);
}

void ValueTween::Finish() {
    // Set before the callback: if onComplete starts a tween on the same object, Make looks for
    // rivals and has to pass over this one.
    done_ = true;
    Ref<ValueTween> self(this);
    if (options_.onComplete) {
        // Held here: the callback may start another tween on this object or destroy it.
        auto complete = std::move(options_.onComplete);
        complete();
    }
    if (self) Destroy(this);
}

void ValueTween::Update() {
    if (done_ || paused_) return;
    float dt = options_.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!begun_) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the frame left after the delay counts as running time: with 0.1 left and a
        // frame of 0.25, the tween starts 0.15 in.
        dt = -delayLeft_;
        delayLeft_ = 0;
        Ref<ValueTween> self(this);
        Begin();
        if (!self || done_) return;
    }
    runTime_ += dt;
    if (options_.loop == LoopType::None) {
        // Testing for zero duration here keeps it out of the division below. On arrival Apply gets
        // exactly 1, so the last step lands on the target even if the frame ran past the end.
        bool arrived = duration_ <= 0 || runTime_ >= duration_;
        Ref<ValueTween> self(this);
        Apply(arrived ? 1.0f : runTime_ / duration_);
        // A callback that stops the tween in its last step also prevents onComplete.
        if (!self || done_) return;
        if (arrived) Finish();
        return;
    }
    // Looping tweens do not reach Finish; progress() wraps the growing run time. Without a
    // duration there is nothing to wrap, so the target is held.
    Apply(duration_ > 0 ? progress() : 1.0f);
}

}  // namespace engine
