// Value tweens on the stepped clock: arrival on time with one completion, easing, paths,
// replacement, stopping, looping.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/ValueTween.h"
#include "testkit/EngineFixture.h"

using namespace engine;

namespace {

// An eighth is exact in binary, so summed frame times carry no rounding error and a one-second
// tween ends on exactly the eighth step.
constexpr double kFrame = 1.0 / 8;

class ValueTweenTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Created after the base set-up, so every test starts with its own object and no tweens on
        // it.
        go_ = GameObject::Create("Camera");
    }
    static TweenOptions Opts(float time, EaseType ease = EaseType::Linear) {
        TweenOptions o;
        o.time = time;
        o.ease = ease;
        return o;
    }
    GameObject* go_ = nullptr;
};

// Keeps only the turn about y, packed as a vector so that rotation rows share the comparison used
// for positions. The angle is expected as 270, not -90.
Vector3 Yaw(const GameObject* go) { return {0, go->transform()->eulerAngles().y, 0}; }

TEST_F(ValueTweenTest, TweensArriveOnTimeAndCompleteOnce) {
    // Written by the value row's setter and read by its observer, both through a reference, so it
    // has to outlive the table.
    float value = 0;
    struct Case {
        const char* name;
        std::function<ValueTween*(GameObject*, TweenOptions)> start;
        TweenOptions options;
        std::function<Vector3(GameObject*)> observe;
        // Steps count frames from 1. The middle check is skipped where atMid is empty, as for the
        // curved path, whose halfway point isn't pinned down.
        int midStep;
        std::optional<Vector3> atMid;
        int arriveStep;
        Vector3 atEnd;
    };
    auto pos = [](GameObject* g) { return g->transform()->position(); };
    // Duration follows from distance: 4 units at 2 per second take 2 seconds, which is 16 frames.
    auto withSpeed = [](float s) {
        TweenOptions o;
        o.speed = s;
        return o;
    };
    // A delay of 0.5 holds the object for 4 frames. The one-second move then reaches its middle at
    // frame 8 and its end at frame 12.
    auto delayed = [](float d, float t) {
        TweenOptions o;
        o.time = t;
        o.delay = d;
        return o;
    };
    // Sets no time, so this row also fixes the default duration: arrival at frame 8 means one
    // second.
    auto curved = [] {
        TweenOptions o;
        o.path = PathMode::Curved;
        return o;
    };
    // From the origin the two legs are 2 units each, so half the length falls exactly on the
    // corner at (2, 0, 0).
    const std::vector<Vector3> corner = {{2, 0, 0}, {2, 0, 2}};
    const Case cases[] = {
        {"move over a time", [](GameObject* g, TweenOptions o) { return ValueTween::MoveTo(g, {4, 0, 0}, o); }, Opts(1),
         pos, 4, Vector3{2, 0, 0}, 8, {4, 0, 0}},
        {"move at a speed", [](GameObject* g, TweenOptions o) { return ValueTween::MoveTo(g, {4, 0, 0}, o); },
         withSpeed(2), pos, 8, Vector3{2, 0, 0}, 16, {4, 0, 0}},
        {"move after a delay", [](GameObject* g, TweenOptions o) { return ValueTween::MoveTo(g, {4, 0, 0}, o); },
         delayed(0.5f, 1), pos, 8, Vector3{2, 0, 0}, 12, {4, 0, 0}},
        {"move by an offset", [](GameObject* g, TweenOptions o) { return ValueTween::MoveBy(g, {0, 2, 0}, o); }, Opts(1),
         pos, 4, Vector3{0, 1, 0}, 8, {0, 2, 0}},
        {"straight path by length", [&](GameObject* g, TweenOptions o) { return ValueTween::MoveAlong(g, corner, o); },
         Opts(1), pos, 4, Vector3{2, 0, 0}, 8, {2, 0, 2}},
        {"curved path ends on its last point",
         [&](GameObject* g, TweenOptions o) { return ValueTween::MoveAlong(g, corner, o); }, curved(), pos, 4,
         std::nullopt, 8, {2, 0, 2}},
        {"rotate to", [](GameObject* g, TweenOptions o) { return ValueTween::RotateTo(g, Quaternion::Euler(0, 90, 0), o); },
         Opts(1), Yaw, 4, Vector3{0, 45, 0}, 8, {0, 90, 0}},
        {"rotate by more than half a turn",
         [](GameObject* g, TweenOptions o) { return ValueTween::RotateBy(g, {0, 270, 0}, o); }, Opts(1), Yaw, 4,
         Vector3{0, 135, 0}, 8, {0, 270, 0}},
        {"scale with ease-in", [](GameObject* g, TweenOptions o) { return ValueTween::ScaleTo(g, {3, 3, 3}, o); },
         Opts(1, EaseType::EaseInQuad), [](GameObject* g) { return g->transform()->localScale(); }, 4,
         Vector3{1.5f, 1.5f, 1.5f}, 8, {3, 3, 3}},
        {"a value with ease-out",
         [&](GameObject* g, TweenOptions o) {
             // Ease-out gives 0.75 at half time, hence 7.5 of 10. The ease-in scale row gets 0.25
             // there, so 1 + 2 * 0.25 = 1.5.
             return ValueTween::ValueTo(g, 0, 10, [&](float v) { value = v; }, o);
         },
         Opts(1, EaseType::EaseOutQuad), [&](GameObject*) { return Vector3{value, 0, 0}; }, 4, Vector3{7.5f, 0, 0}, 8,
         {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one object, so position, rotation and scale must go back to their
        // defaults or a row would start from the previous row's end.
        go_->transform()->setPosition({});
        go_->transform()->setRotation(Quaternion::identity());
        go_->transform()->setLocalScale(Vector3::one());
        value = 0;
        int starts = 0, completes = 0, completedAt = -1;
        TweenOptions o = c.options;
        o.onStart = [&] { ++starts; };
        // Declared outside the loop header because the completion callback captures it to record
        // the frame on which it ran.
        int step = 0;
        o.onComplete = [&] {
            ++completes;
            completedAt = step;
        };
        ValueTween* t = c.start(go_, o);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(ValueTween::Count(go_), 1);
        // Runs four frames past arrival, so a second completion or a drift off the end value would
        // show.
        for (step = 1; step <= c.arriveStep + 4; ++step) {
            Step(kFrame);
            if (step == c.midStep && c.atMid) {
                Vector3 v = c.observe(go_);
                EXPECT_TRUE(Vector3::ApproxEqual(v, *c.atMid, 1e-3f)) << "mid " << ToString(v);
            }
        }
        Vector3 v = c.observe(go_);
        EXPECT_TRUE(Vector3::ApproxEqual(v, c.atEnd, 1e-3f)) << "end " << ToString(v);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(completedAt, c.arriveStep);
        EXPECT_EQ(ValueTween::Count(go_), 0);
        EXPECT_EQ(go_->GetComponent<ValueTween>(), nullptr);  // gone at the end of its last frame
    }
}

TEST_F(ValueTweenTest, ANewMoveReplacesTheRunningOneAndStoppedTweensNeverComplete) {
    int first = 0, second = 0, turned = 0;
    TweenOptions a = Opts(1);
    a.onComplete = [&] { ++first; };
    // After two of its eight frames this move has brought the object to x = 2, where the
    // replacement takes over.
    ValueTween::MoveTo(go_, {8, 0, 0}, a);
    TweenOptions r = Opts(1);
    r.onComplete = [&] { ++turned; };
    ValueTween::RotateTo(go_, Quaternion::Euler(0, 90, 0), r);  // another kind: runs alongside
    StepFrames(2, kFrame);
    TweenOptions b = Opts(0.5f);
    b.onComplete = [&] { ++second; };
    ValueTween::MoveTo(go_, {0, 0, 4}, b);
    // Twelve frames in total would have been enough for the first move to finish, so its count of
    // 0 shows that it was dropped. The rotation completes at frame 8.
    StepFrames(10, kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(turned, 1);
    EXPECT_TRUE(Vector3::ApproxEqual(go_->transform()->position(), {0, 0, 4}, 1e-3f));

    // Stopping by object, by name, with children.
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(go_->transform());
    int completions = 0;
    auto named = [&](const char* name) {
        TweenOptions o = Opts(1);
        o.name = name;
        o.onComplete = [&] { ++completions; };
        return o;
    };
    // Value tweens accept a null setter. These two, with different names, run side by side on one
    // object, unlike the two moves above.
    ValueTween::ValueTo(go_, 0, 1, nullptr, named("cam"));
    ValueTween::ValueTo(go_, 0, 1, nullptr, named("fade"));
    ValueTween::ScaleTo(child, {2, 2, 2}, named("cam"));
    EXPECT_EQ(ValueTween::Count(), 3);
    // Limited to this object and name, and returns how many it stopped. Both "cam" tweens remain,
    // one on the parent and one on the child, and stopping by name alone reaches both.
    EXPECT_EQ(ValueTween::Stop(go_, "fade"), 1);
    EXPECT_EQ(ValueTween::StopByName("cam"), 2);
    ValueTween::ValueTo(go_, 0, 1, nullptr, named("x"));
    ValueTween::ScaleTo(child, {2, 2, 2}, named("y"));
    // Takes only the object's own tween and leaves the child's, which is why the next call still
    // finds one.
    EXPECT_EQ(ValueTween::Stop(go_), 1);
    EXPECT_EQ(ValueTween::StopWithChildren(go_), 1);
    // Longer than the 8 frames these tweens needed, so one that had survived would have raised the
    // count.
    StepFrames(12, kFrame);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(ValueTween::Count(), 0);
}

TEST_F(ValueTweenTest, LoopingPausedAndInterruptedTweens) {
    // Ping-pong: there and back in two passes, never complete.
    int completes = 0;
    TweenOptions pp = Opts(1);
    pp.loop = LoopType::PingPong;
    pp.onComplete = [&] { ++completes; };
    ValueTween* t = ValueTween::MoveTo(go_, {4, 0, 0}, pp);
    // 1.5 seconds: one pass out to x = 4, then half a pass back to x = 2.
    StepFrames(12, kFrame);
    EXPECT_TRUE(Vector3::ApproxEqual(go_->transform()->position(), {2, 0, 0}, 1e-3f));  // on the way back
    StepFrames(28, kFrame);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(ValueTween::Count(go_), 1);
    // The pointer is still good because a ping-pong tween doesn't end by itself. A finished
    // tween's component is removed, so a kept pointer to one must not be used.
    t->Pause();
    Vector3 held = go_->transform()->position();
    StepFrames(3, kFrame);
    EXPECT_EQ(go_->transform()->position(), held);
    t->Resume();
    // Stopping leaves the object where it is, neither returning it to the start nor jumping to the
    // end.
    t->Stop();
    StepFrames(2, kFrame);
    EXPECT_EQ(go_->transform()->position(), held);

    // A tween on an inactive object waits; one whose object goes in its callback just ends.
    go_->SetActive(false);
    // The tween only produces values from 0 to 1, so -1 means the setter hasn't run.
    float seen = -1;
    ValueTween::ValueTo(go_, 0, 1, [&](float v) { seen = v; }, Opts(0.25f));
    // Twice the tween's two-frame length, so it would have finished had it been running. It does
    // run once the object is active again, and ends at 1.
    StepFrames(4, kFrame);
    EXPECT_EQ(seen, -1);
    go_->SetActive(true);
    std::vector<float> progress;
    TweenOptions o = Opts(0.5f);
    o.onUpdate = [&](float p) { progress.push_back(p); };
    o.onComplete = [&] { Destroy(go_); };
    ValueTween::MoveTo(go_, {1, 1, 1}, o);
    // Taken before the object is destroyed, because the handle then compares equal to null while
    // the raw pointer dangles and must not be read.
    Ref<GameObject> handle(go_);
    StepFrames(6, kFrame);
    EXPECT_TRUE(handle == nullptr);
    // Four frames of 0.125 over 0.5 seconds. Progress is first reported after a frame has passed,
    // so there is no 0, and nothing follows the 1 that triggers the destruction. Exact comparison
    // works because these fractions are exact.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FLOAT_EQ(seen, 1);
}

// Needs no fixture, as easing depends only on the curve and the progress passed in.
TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
    const EaseType all[] = {
        EaseType::Linear,       EaseType::EaseInQuad,     EaseType::EaseOutQuad,     EaseType::EaseInOutQuad,
        EaseType::EaseInCubic,  EaseType::EaseOutCubic,   EaseType::EaseInOutCubic,  EaseType::EaseInSine,
        EaseType::EaseOutSine,  EaseType::EaseInOutSine,  EaseType::EaseInExpo,      EaseType::EaseOutExpo,
        EaseType::EaseInOutExpo, EaseType::EaseInBack,    EaseType::EaseOutBack,     EaseType::EaseInOutBack,
        EaseType::EaseInBounce, EaseType::EaseOutBounce,  EaseType::EaseInOutBounce, EaseType::EaseInElastic,
        EaseType::EaseOutElastic, EaseType::EaseInOutElastic,
    };
    for (EaseType e : all) {
        EXPECT_NEAR(Ease(e, 0), 0, 1e-5f) << static_cast<int>(e);
        EXPECT_NEAR(Ease(e, 1), 1, 1e-5f) << static_cast<int>(e);
        EXPECT_NEAR(Ease(e, -3), 0, 1e-5f) << static_cast<int>(e);  // clamped
    }
    // At half time quad gives 0.5 * 0.5 = 0.25 and its ease-out mirror 1 - 0.25 = 0.75. The in-out
    // curves listed cross 0.5 there by symmetry.
    const std::pair<EaseType, float> halves[] = {
        {EaseType::Linear, 0.5f},         {EaseType::EaseInQuad, 0.25f},   {EaseType::EaseOutQuad, 0.75f},
        {EaseType::EaseInOutQuad, 0.5f},  {EaseType::EaseInCubic, 0.125f}, {EaseType::EaseOutCubic, 0.875f},
        {EaseType::EaseInOutSine, 0.5f},  {EaseType::EaseOutBounce, 0.765625f},
    };
    for (auto [e, v] : halves) EXPECT_NEAR(Ease(e, 0.5f), v, 1e-5f) << static_cast<int>(e);
    // Back curves leave the range 0 to 1 between their ends, so a tweened value can briefly pass
    // its start or target.
    EXPECT_LT(Ease(EaseType::EaseInBack, 0.2f), 0);   // pulls back first
    EXPECT_GT(Ease(EaseType::EaseOutBack, 0.8f), 1);  // overshoots
}

}  // namespace
