// Tweens driven by stepped frames.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class TweenTest : public uitest::UiFixture {
protected:
    // Thirty frames make one second of tween time.
    static constexpr double kDt = 1.0 / 30;
    GameObject* go_ = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        go_ = GameObject::Create("T");
        go_->AddComponent<Sprite>();
        Step(kDt);
    }
};

TEST_F(TweenTest, ReachesItsTargetAtTheSteppedTimeAndFinishesOnce) {
    int finished = 0;
    auto* tw = TweenPosition::Begin(go_, 1.0f, {100, 0, 0});
    tw->onFinished.Add([&](Tween* t) {
        ++finished;
        EXPECT_EQ(Tween::current(), t);
        EXPECT_FALSE(t->enabled());  // disabled before its handlers run
    });
    // Half of the one-second run: 15 of 30 frames, so x is about 50. After 14 more it is near 96.7
    // and still short of the target.
    StepFrames(15, kDt);
    EXPECT_NEAR(go_->transform()->localPosition().x, 50, 0.01f);
    StepFrames(14, kDt);
    EXPECT_LT(go_->transform()->localPosition().x, 100);
    EXPECT_EQ(finished, 0);
    Step(kDt);  // exactly one second after Begin
    // An exact comparison: the last frame has to land on the target itself, whatever rounding the
    // summed frame times carry.
    EXPECT_EQ(go_->transform()->localPosition().x, 100);
    EXPECT_EQ(finished, 1);
    StepFrames(30, kDt);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, DelayStylesDirectionAndTimeScale) {
    struct Case {
        const char* name;
        TweenStyle style;
        float delay;
        bool reverse;
        float timeScale;
        bool ignoreTimeScale;
        double after;     // seconds stepped
        float expected;   // alpha then (tween from 1 to 0 over 1 s)
    };
    // The tween goes from 1 to 0, so alpha is 1 minus the progress. After 1.25 s a loop is 0.25
    // into its second run, giving 0.75, while a ping-pong is on its way back at 0.75, giving 0.25.
    // In reverse, 0.25 s takes the progress from 1 to 0.75, again 0.25.
    const Case cases[] = {
        {"halfway", TweenStyle::Once, 0, false, 1, true, 0.5, 0.5f},
        {"in its delay", TweenStyle::Once, 0.5f, false, 1, true, 0.5, 1},
        {"after its delay", TweenStyle::Once, 0.5f, false, 1, true, 1.0, 0.5f},
        {"loop starts over", TweenStyle::Loop, 0, false, 1, true, 1.25, 0.75f},
        {"ping-pong turns", TweenStyle::PingPong, 0, false, 1, true, 1.25, 0.25f},
        {"reverse from the end", TweenStyle::Once, 0, true, 1, true, 0.25, 0.25f},
        {"paused game time", TweenStyle::Once, 0, false, 0, false, 0.5, 1},
        {"real time ignores the pause", TweenStyle::Once, 0, false, 0, true, 0.5, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = go_->GetComponent<Sprite>();
        // All cases share one sprite, and Begin starts from the current alpha, so it is put back
        // to 1 each time.
        w->setAlpha(1);
        auto* tw = TweenAlpha::Begin(go_, 1.0f, 0.0f);
        tw->style = c.style;
        tw->delay = c.delay;
        tw->ignoreTimeScale = c.ignoreTimeScale;
        if (c.reverse) {
            // Reverse play needs somewhere to come from: the progress is set to the end before the
            // direction is turned.
            tw->setTweenFactor(1);
            tw->PlayReverse();
        }
        Time::setTimeScale(c.timeScale);
        StepFor(c.after, kDt);
        // Restored at once, so a paused case cannot stop the cases after it.
        Time::setTimeScale(1);
        // 1.25 s and 0.25 s are not whole numbers of frames. Half a frame changes alpha by about
        // 0.017, which the tolerance covers.
        EXPECT_NEAR(w->alpha(), c.expected, 0.02f);
        // Begin hands out this same component in the next round, so it is left stopped and without
        // a delay.
        tw->delay = 0;
        tw->setEnabled(false);
    }
}

TEST_F(TweenTest, BeginReusesTheTweenKeepsItsHandlersAndZeroDurationEndsAtOnce) {
    int finished = 0;
    auto* first = TweenScale::Begin(go_, 1.0f, {2, 2, 2});
    first->onFinished.Add([&](Tween*) { ++finished; });
    StepFor(0.5, kDt);
    // A duration of zero applies the target and runs the handlers inside Begin, with no frame
    // needed. The first run was cut off halfway and never reported, so the count is 1.
    auto* again = TweenScale::Begin(go_, 0.0f, {3, 3, 3});
    EXPECT_EQ(again, first);
    EXPECT_EQ(go_->transform()->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(again->enabled());
    EXPECT_EQ(go_->GetComponents<TweenScale>().size(), 1u);
}

TEST_F(TweenTest, AFinishedHandlerCanRestartItsOwnTweenWithADelay) {
    // in phase, stay, out phase: the chain a message tip runs
    auto* w = go_->GetComponent<Sprite>();
    w->setAlpha(0);
    auto* tw = TweenAlpha::Begin(go_, 0.5f, 1.0f);
    int outs = 0;
    // The handler restarts the tween it belongs to. Added with AddOnce, it is gone by the end of
    // the second run; a lasting handler would start the fade-out again each time.
    tw->onFinished.AddOnce([&](Tween* t) {
        auto* again = TweenAlpha::Begin(t->gameObject(), 0.5f, 0.0f);
        // The delay counts from the restart: fade in until 0.5 s, stay until 1.5 s, fade out until
        // 2 s.
        again->delay = 1.0f;
        again->onFinished.AddOnce([&](Tween*) { ++outs; });
    });
    StepFor(0.5, kDt);
    EXPECT_FLOAT_EQ(w->alpha(), 1);
    StepFor(1.0, kDt);
    EXPECT_FLOAT_EQ(w->alpha(), 1);  // staying
    StepFor(0.5, kDt);
    EXPECT_FLOAT_EQ(w->alpha(), 0);
    EXPECT_EQ(outs, 1);
}

TEST_F(TweenTest, ColourAndRotationTweensApplyToTheirTargets) {
    auto* w = go_->GetComponent<Sprite>();
    w->setColor(Color::black());
    // Two tweens of different types run on one object at the same time, each changing its own
    // property.
    TweenColor::Begin(go_, 1.0f, Color(1, 0, 0, 0.5f));
    TweenRotation::Begin(go_, 1.0f, Quaternion::Euler(0, 0, 90));
    StepFor(0.5, kDt);
    EXPECT_NEAR(w->color().r, 0.5f, 1e-3f);
    // Alpha is blended along with the colour: halfway from 1 to 0.5 is 0.75.
    EXPECT_NEAR(w->color().a, 0.75f, 1e-3f);
    EXPECT_NEAR(go_->transform()->localEulerAngles().z, 45, 1e-2f);
    StepFor(0.5, kDt);
    EXPECT_EQ(w->color(), Color(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, ALayoutTweenPlaysWhenItsObjectAppears) {
    WriteResource("Guis/Fade.prefab", R"(<Object name="Fade">
        <Component type="Sprite" alpha="0"/>
        <Component type="TweenAlpha" from="0" to="1" duration="0.5" method="EaseIn"/>
      </Object>)");
    auto asset = Resources::Load<PrefabAsset>("Guis/Fade");
    ASSERT_TRUE(asset);
    // No Begin is called here; the component plays with the values from the layout. The easing
    // method shapes only the way there, so alpha is still 1 when the 0.5 s are over.
    GameObject* go = Instantiate(asset->root.get());
    StepFor(0.5, kDt);
    EXPECT_FLOAT_EQ(go->GetComponent<Sprite>()->alpha(), 1);
    EXPECT_FALSE(go->GetComponent<TweenAlpha>()->enabled());
}

}  // namespace
