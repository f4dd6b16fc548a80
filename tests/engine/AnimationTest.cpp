// The animation component on the stepped clock: wrap modes, speeds, cross-fades, queues,
// clip events reaching named handlers, and clips from layouts.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Animation.h"
#include "engine/EngineComponents.h"
#include "engine/MessageHandlers.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

using namespace engine;

namespace {

// Eight steps make one second, the length of most clips here, so a one-second clip at speed 1
// reaches its end on step 8 exactly. A step such as 0.1 would drift, and the step counts and the
// times compared with 0 could come out wrong.
constexpr double kDt = 1.0 / 8;  // exact in binary, so clip times land on frame edges

// Each handler appends one line to seen, so a test can check which handlers ran, in which order
// and with what argument. The Take handlers differ in parameter type, which makes the dispatch
// pick the matching part of an event or message for each.
class EventLog : public Behaviour {
    ENGINE_COMPONENT(EventLog)
public:
    std::vector<std::string> seen;
    void OnStart() { seen.push_back("OnStart"); }
    void OnHit(const AnimationEvent& e) { seen.push_back("OnHit " + e.stringParameter); }
    void OnEnd() { seen.push_back("OnEnd"); }
    void TakeFloat(float v) { seen.push_back("float " + text::FormatFloat(v)); }
    void TakeInt(int v) { seen.push_back("int " + std::to_string(v)); }
    void TakeString(std::string v) { seen.push_back("string " + v); }
    void TakeAny(const std::any& a) { seen.push_back(a.has_value() ? "any" : "empty"); }
    virtual void Tapped() { seen.push_back("base"); }
};

// Has no registration of its own: SetUp registers only &EventLog::Tapped, and a call through a
// pointer to a virtual member reaches the override.
class LoudLog : public EventLog {
    ENGINE_COMPONENT(LoudLog)
public:
    void Tapped() override { seen.push_back("override"); }
};

// Restarts its attack clip whenever it ends, as an attack that repeats while it lasts.
class Restarter : public Behaviour {
    ENGINE_COMPONENT(Restarter)
public:
    int ends = 0;
    void OnAttackEnd() {
        ++ends;
        auto* a = GetComponent<Animation>();
        // The stop has to come first. Play on a clip that is still playing lets it go on, so
        // without the stop a looping attack would not go back to 0.
        a->Stop();
        a->Play("attack");
    }
};

// The default wrap mode leaves the choice to the component's own wrapMode, and if that is Default
// too the clip plays once. Events are stored in the order given, with no sorting here.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, WrapMode wrap = WrapMode::Default,
                                    std::vector<AnimationEvent> events = {}) {
    auto c = std::make_shared<AnimationClip>(name, length);
    c->wrapMode = wrap;
    c->events = std::move(events);
    return c;
}

// The function name must equal a name registered in SetUp for the event to find a handler; the
// tests also use an unregistered one deliberately.
AnimationEvent Event(float time, const char* fn, const char* str = "") {
    AnimationEvent e;
    e.time = time;
    e.functionName = fn;
    e.stringParameter = str;
    return e;
}

// Every test gets one object named Model with an empty Animation, a listener that notes the name
// of each clip that ends, and the handler table below. Clips and receivers are added by the tests
// themselves.
class AnimationTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Handlers are looked up by these strings, so renaming a method here does not rename it in
        // the clip events or Send calls that use it.
        MessageHandlers::Add("OnStart", &EventLog::OnStart);
        MessageHandlers::Add("OnHit", &EventLog::OnHit);
        MessageHandlers::Add("OnEnd", &EventLog::OnEnd);
        MessageHandlers::Add("TakeFloat", &EventLog::TakeFloat);
        MessageHandlers::Add("TakeInt", &EventLog::TakeInt);
        MessageHandlers::Add("TakeString", &EventLog::TakeString);
        MessageHandlers::Add("TakeAny", &EventLog::TakeAny);
        MessageHandlers::Add("Tapped", &EventLog::Tapped);
        MessageHandlers::Add("OnAttackEnd", &Restarter::OnAttackEnd);
        model_ = GameObject::Create("Model");
        anim_ = model_->AddComponent<Animation>();
        anim_->onEnd.Add([this](Animation*, AnimationState* s) { ends_.push_back(s->name()); });
    }
    void Steps(int n) { StepFrames(n, kDt); }

    GameObject* model_ = nullptr;
    Animation* anim_ = nullptr;
    std::vector<std::string> ends_;
};

TEST_F(AnimationTest, WrapModesAndSpeedsDecideHowLongAClipPlays) {
    // Time is the state's running time, not its position within the clip: 20 steps of a loop read
    // 2.5, not 0.5. At half speed 12 steps give 12 * 0.125 * 0.5 = 0.75. At speed -1 play begins
    // at the clip's end, so 4 steps leave 1 - 0.5 = 0.5.
    struct Case {
        const char* name;
        WrapMode clipWrap;
        WrapMode componentWrap;
        float speed;
        int steps;
        bool playing;
        float time;
        int ends;
    };
    const Case cases[] = {
        {"once, just before its end", WrapMode::Once, WrapMode::Default, 1, 7, true, 0.875f, 0},
        {"once, at its end: stopped and rewound", WrapMode::Once, WrapMode::Default, 1, 8, false, 0, 1},
        {"once at double speed", WrapMode::Once, WrapMode::Default, 2, 4, false, 0, 1},
        {"once at half speed", WrapMode::Once, WrapMode::Default, 0.5f, 12, true, 0.75f, 0},
        {"loop keeps counting", WrapMode::Loop, WrapMode::Default, 1, 20, true, 2.5f, 0},
        {"ping-pong keeps counting", WrapMode::PingPong, WrapMode::Default, 1, 12, true, 1.5f, 0},
        {"clamp-forever ends once and plays on", WrapMode::ClampForever, WrapMode::Default, 1, 12, true, 1.5f, 1},
        {"default takes the component's mode", WrapMode::Default, WrapMode::Loop, 1, 12, true, 1.5f, 0},
        {"default everywhere is once", WrapMode::Default, WrapMode::Default, 1, 8, false, 0, 1},
        {"backwards once runs down to 0", WrapMode::Once, WrapMode::Default, -1, 4, true, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one component, so the previous clip is stopped before the recorded ends
        // are cleared; nothing from the last case can then count towards this one.
        anim_->Stop();
        ends_.clear();
        // Set before Play, and it matters only in the rows whose clip mode is Default.
        anim_->wrapMode = c.componentWrap;
        AnimationState* s = anim_->AddClip(Clip("run", 1, c.clipWrap));
        s->speed = c.speed;
        ASSERT_TRUE(anim_->Play("run"));
        Steps(c.steps);
        EXPECT_EQ(anim_->IsPlaying("run"), c.playing);
        EXPECT_EQ(anim_->isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(s->time, c.time);
        // The clip is one second long, so normalized and plain time are the same number and share
        // one expected value.
        EXPECT_FLOAT_EQ(s->normalizedTime(), c.time);
        EXPECT_EQ(static_cast<int>(ends_.size()), c.ends);
    }
}

TEST_F(AnimationTest, CrossFadeBlendsInAndStopsWhatItLeaves) {
    anim_->AddClip(Clip("walk", 1, WrapMode::Loop));
    anim_->AddClip(Clip("free", 1, WrapMode::Loop));
    AnimationState* upper = anim_->AddClip(Clip("wave", 1, WrapMode::Loop));
    // Playing a clip stops the others on its own layer only. On layer 1 the wave survives both the
    // Play of walk and the later cross-fade.
    upper->layer = 1;
    anim_->Play("wave");
    anim_->Play("walk");
    Steps(2);
    // A fade of 0.5 seconds takes 4 steps. After 2 both weights are 0.5 and walk still plays;
    // after 4 walk is stopped and rewound, and free has weight 1 and time 0.5.
    anim_->CrossFade("free", 0.5f);
    Steps(2);
    EXPECT_FLOAT_EQ(anim_->GetState("walk")->weight, 0.5f);
    EXPECT_FLOAT_EQ(anim_->GetState("free")->weight, 0.5f);
    EXPECT_TRUE(anim_->IsPlaying("walk"));
    Steps(2);
    EXPECT_FALSE(anim_->IsPlaying("walk"));
    EXPECT_FLOAT_EQ(anim_->GetState("walk")->time, 0);
    EXPECT_FLOAT_EQ(anim_->GetState("free")->weight, 1);
    EXPECT_FLOAT_EQ(anim_->GetState("free")->time, 0.5f);
    EXPECT_TRUE(anim_->IsPlaying("wave"));  // another layer is left alone

    // Playing what already plays goes on; only a stop restarts it.
    anim_->CrossFade("free", 0.3f);
    anim_->Play("free");
    Steps(1);
    // One step on from 0.5, so neither the repeated cross-fade nor the repeated Play rewound it.
    // After the explicit stop below, the same step gives 0.125.
    EXPECT_FLOAT_EQ(anim_->GetState("free")->time, 0.625f);
    anim_->Stop("free");
    anim_->Play("free");
    Steps(1);
    EXPECT_FLOAT_EQ(anim_->GetState("free")->time, 0.125f);

    // StopAll reaches across layers, so this also ends the wave that a plain Play left running.
    anim_->Play("walk", PlayMode::StopAll);
    EXPECT_FALSE(anim_->IsPlaying("wave"));
    EXPECT_FALSE(anim_->IsPlaying("free"));
    testkit::LogCapture log;
    // An unknown name returns false and logs, but leaves the playing clip untouched, as the last
    // check shows.
    EXPECT_FALSE(anim_->Play("fly"));
    EXPECT_TRUE(log.Contains("no clip 'fly'"));
    EXPECT_TRUE(anim_->IsPlaying("walk"));
}

// A model lists every clip and plays one or two; a step advances the playing ones in the
// order their clips were added, whatever order they started in, and an end handler that
// starts or stops another state mid-step is honoured within that step.
TEST_F(AnimationTest, EndHandlersStartingOrStoppingOtherStatesMidStepAreHonouredInClipOrder) {
    // These loop and, apart from free, are never started. They fill the clip list, so the order of
    // advancing is tested among many idle states.
    for (const char* name : {"free", "idle", "run", "skill1", "skill2", "skill3", "recall", "charge"})
        anim_->AddClip(Clip(name, 1, WrapMode::Loop));
    AnimationState* attack = anim_->AddClip(Clip("attack", 1, WrapMode::Once));  // ends after 8 steps
    AnimationState* upper = anim_->AddClip(Clip("wave", 1, WrapMode::Loop));
    AnimationState* head = anim_->AddClip(Clip("nod", 1, WrapMode::Loop));
    AnimationState* free = anim_->GetState("free");  // added before the attack
    // Separate layers keep the handler's Play calls from stopping each other's clips, so the times
    // checked below depend on clip order alone.
    upper->layer = 1;
    head->layer = 2;
    free->layer = 3;
    // Runs inside step 8, while the component is still going through its states. The attack stands
    // between free, added before it, and wave and nod, added after it.
    anim_->onEnd.Add([this](Animation*, AnimationState* s) {
        if (s->name() != "attack") return;
        anim_->Stop("wave");     // after the attack: not advanced in this step
        anim_->Play("nod");      // after the attack: advanced in this step
        anim_->Play("free");     // before the attack: its first step is the next one
    });
    anim_->Play("wave");
    anim_->Play("attack");
    Steps(8);
    // The stopped wave is missing here: onEnd reports a clip that ran out, not one that was
    // stopped.
    EXPECT_EQ(ends_, std::vector<std::string>{"attack"});
    EXPECT_FALSE(attack->enabled());
    EXPECT_FALSE(upper->enabled());
    EXPECT_FLOAT_EQ(upper->time, 0);
    EXPECT_TRUE(head->enabled());
    // Nod was started before its turn in step 8 came, so it has already advanced once. Free's turn
    // had passed, so it is enabled but still at 0 until step 9.
    EXPECT_FLOAT_EQ(head->time, 0.125f);
    EXPECT_TRUE(free->enabled());
    EXPECT_FLOAT_EQ(free->time, 0);
    Steps(1);
    EXPECT_FLOAT_EQ(free->time, 0.125f);
    EXPECT_FLOAT_EQ(head->time, 0.25f);
    // Eight from the loop above plus attack, wave and nod.
    EXPECT_EQ(anim_->GetClipCount(), 11);
    anim_->Stop();
    EXPECT_FALSE(anim_->isPlaying());
}

TEST_F(AnimationTest, QueuedClipsWaitForTheOthersToFinish) {
    anim_->AddClip(Clip("attack", 1, WrapMode::Once));
    anim_->AddClip(Clip("free", 1, WrapMode::Loop));
    anim_->AddClip(Clip("walk", 1, WrapMode::Loop));
    struct Case {
        const char* name;
        const char* first;  // played before queuing, or none
        float fade;         // 0: PlayQueued
        int startsAfter;    // steps until "free" plays; -1: not within 20
    };
    // The attack ends on step 8. A queued fade of 0.25 seconds lasts 2 steps and starts that much
    // earlier, on step 6, so that it overlaps the attack's tail. A loop has no end to wait for.
    const Case cases[] = {
        {"after a clip that ends", "attack", 0, 8},
        {"fading in before that clip's end", "attack", 0.25f, 6},
        {"never after a looping clip", "walk", 0, -1},
        {"at once when nothing plays", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also drops the clip still waiting from the looping case, which would otherwise carry
        // over into the next one.
        anim_->Stop();
        if (c.first) anim_->Play(c.first);
        if (c.fade > 0)
            anim_->CrossFadeQueued("free", c.fade);
        else
            anim_->PlayQueued("free");
        // With nothing playing the queued clip starts within the call itself, before any step, and
        // counts as 0.
        int started = anim_->IsPlaying("free") ? 0 : -1;
        for (int i = 1; i <= 20 && started < 0; ++i) {
            Steps(1);
            if (anim_->IsPlaying("free")) started = i;
        }
        EXPECT_EQ(started, c.startsAfter);
    }
    // Stop drops what waits.
    anim_->Stop();
    anim_->Play("attack");
    anim_->PlayQueued("free");
    EXPECT_EQ(anim_->queuedCount(), 1);
    anim_->Stop();
    EXPECT_EQ(anim_->queuedCount(), 0);
    // Longer than the attack's 8 steps, so a queued clip that had survived the stop would have
    // started by now.
    Steps(10);
    EXPECT_FALSE(anim_->isPlaying());
}

TEST_F(AnimationTest, ClipEventsReachTheirHandlersInTimeOrder) {
    auto* log = model_->AddComponent<EventLog>();
    struct Case {
        const char* name;
        WrapMode wrap;
        float speed;
        int steps;
        std::vector<std::string> expected;  // "<step> <handler>"
    };
    // With events at 0, 0.25 and 1, a loop sends the end and the next pass's start in step 8.
    // Ping-pong meets 0.25 again on the way back at running time 1.75, which is step 14. Backwards
    // from 1, 0.25 is reached after 6 steps. At speed 4 a step covers 0.5 seconds, so step 1
    // crosses both 0 and 0.25.
    const Case cases[] = {
        {"once", WrapMode::Once, 1, 10, {"1 OnStart", "2 OnHit a", "8 OnEnd"}},
        {"loop: every pass", WrapMode::Loop, 1, 16,
         {"1 OnStart", "2 OnHit a", "8 OnEnd", "8 OnStart", "10 OnHit a", "16 OnEnd", "16 OnStart"}},
        {"ping-pong: out and back, the turn once", WrapMode::PingPong, 1, 16,
         {"1 OnStart", "2 OnHit a", "8 OnEnd", "14 OnHit a", "16 OnStart"}},
        {"clamp-forever: one pass", WrapMode::ClampForever, 1, 16, {"1 OnStart", "2 OnHit a", "8 OnEnd"}},
        {"backwards", WrapMode::Once, -1, 10, {"1 OnEnd", "6 OnHit a", "8 OnStart"}},
        {"fast frames still send each event", WrapMode::Once, 4, 2, {"1 OnStart", "1 OnHit a", "2 OnEnd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        anim_->Stop();
        log->seen.clear();
        // Stored out of time order on purpose.
        AnimationState* s = anim_->AddClip(
            Clip("cast", 1, c.wrap, {Event(1, "OnEnd"), Event(0.25f, "OnHit", "a"), Event(0, "OnStart")}));
        s->speed = c.speed;
        anim_->Play("cast");
        std::vector<std::string> got;
        for (int i = 1; i <= c.steps; ++i) {
            Steps(1);
            // Drained after every step, so the number in front is the frame that delivered the
            // event, and the order within a frame is kept.
            for (auto& e : log->seen) got.push_back(std::to_string(i) + " " + e);
            log->seen.clear();
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(AnimationTest, EventArgumentsUnreachableHandlersAndHandlersThatRestartTheClip) {
    auto* log = model_->AddComponent<EventLog>();
    // All parameters are filled in and only the function name varies between the copies, so what
    // each handler receives is decided by its parameter type. A handler taking an AnimationEvent
    // gets the whole event.
    AnimationEvent full = Event(0.5f, "TakeFloat", "hit");
    full.floatParameter = 1.5f;
    full.intParameter = 7;
    auto withFn = [&](const char* fn) {
        AnimationEvent e = full;
        e.functionName = fn;
        return e;
    };
    anim_->AddClip(Clip("args", 1, WrapMode::Once,
                        {withFn("TakeFloat"), withFn("TakeInt"), withFn("TakeString"), withFn("TakeAny"),
                         withFn("OnHit"), withFn("Nobody")}));
    testkit::LogCapture capture;
    anim_->Play("args");
    Steps(8);
    // The events share the time 0.5, so they arrive in the order they were listed.
    EXPECT_EQ(log->seen, (std::vector<std::string>{"float 1.5", "int 7", "string hit", "any", "OnHit hit"}));
    EXPECT_EQ(capture.Count("Animation event 'Nobody' of clip 'args' on 'Model' has no receiver"), 1);

    // A disabled behaviour hears nothing.
    log->seen.clear();
    log->setEnabled(false);
    anim_->Play("args");
    Steps(8);
    EXPECT_TRUE(log->seen.empty());

    // A looping attack whose end event restarts it: one end per pass, never a double call.
    auto* restarter = model_->AddComponent<Restarter>();
    anim_->AddClip(Clip("attack", 1, WrapMode::Loop, {Event(1, "OnAttackEnd")}));
    anim_->Play("attack");
    // Three passes of 8 steps, with the restart on steps 8, 16 and 24. The last step is itself a
    // restart, hence time 0; a loop left to run would read 3.
    Steps(24);
    EXPECT_EQ(restarter->ends, 3);
    EXPECT_TRUE(anim_->IsPlaying("attack"));
    EXPECT_FLOAT_EQ(anim_->GetState("attack")->time, 0);  // restarted, not wrapped
}

TEST_F(AnimationTest, MessagesGoToEveryEnabledBehaviourThatHandlesThem) {
    auto* base = model_->AddComponent<EventLog>();
    auto* loud = model_->AddComponent<LoudLog>();
    auto* off = model_->AddComponent<EventLog>();
    off->setEnabled(false);
    // Send returns how many behaviours handled the message. The disabled one is not counted.
    EXPECT_EQ(MessageHandlers::Send(model_, "Tapped"), 2);
    EXPECT_EQ(base->seen, std::vector<std::string>{"base"});
    EXPECT_EQ(loud->seen, std::vector<std::string>{"override"});  // registered on the base, calls the override
    EXPECT_TRUE(off->seen.empty());
    EXPECT_EQ(MessageHandlers::Send(model_, "TakeInt", std::any(42)), 2);
    EXPECT_EQ(base->seen.back(), "int 42");
    // A mismatched argument does not keep the handlers from being called: both still run and
    // count, with 0 in place of the text.
    EXPECT_EQ(MessageHandlers::Send(model_, "TakeInt", std::any(std::string("x"))), 2);
    EXPECT_EQ(base->seen.back(), "int 0");  // wrong argument type: a default value
    EXPECT_EQ(MessageHandlers::Send(model_, "NoSuchMessage"), 0);
    EXPECT_TRUE(MessageHandlers::HasReceiver(model_, "Tapped"));
    // The behaviours stay enabled themselves; the inactive object alone is enough to silence them.
    model_->SetActive(false);
    EXPECT_EQ(MessageHandlers::Send(model_, "Tapped"), 0);
}

TEST_F(AnimationTest, LayoutsCarryClipsThatPlayWhenTheModelAppears) {
    RegisterEngineComponents();
    WriteResource("Anim/free.anim", R"(<AnimationClip length="2" wrapMode="Loop"/>)");
    WriteResource("Anim/death.anim", R"(<AnimationClip length="1"/>)");
    WriteResource("Monsters/Wolf.prefab", R"(
<Object name="Wolf">
  <Component type="Animation" clip="Anim/free" clips="Anim/death|Anim/missing" cullingType="AlwaysAnimate"/>
</Object>)");
    // Starts before the load, because the missing clip is reported while the prefab is being read.
    testkit::LogCapture log;
    auto asset = Resources::Load<PrefabAsset>("Monsters/Wolf");
    ASSERT_TRUE(asset && asset->root);
    EXPECT_TRUE(log.Contains("Animation clip not found: Anim/missing"));
    GameObject* a = Instantiate(asset->root.get());
    GameObject* b = Instantiate(asset->root.get());
    auto* animA = a->GetComponent<Animation>();
    auto* animB = b->GetComponent<Animation>();
    // Free from the clip attribute and death from the list. The missing clip is skipped without
    // failing the prefab.
    EXPECT_EQ(animA->GetClipCount(), 2);
    EXPECT_EQ(animA->cullingType, AnimationCullingType::AlwaysAnimate);
    // True straight after Instantiate, before any step has run.
    EXPECT_TRUE(animA->IsPlaying("free"));
    animA->Play("death");
    Steps(4);
    EXPECT_TRUE(animB->IsPlaying("free"));  // each copy plays on its own
    EXPECT_FLOAT_EQ(animB->GetState("free")->time, 0.5f);
    EXPECT_TRUE(animA->IsPlaying("death"));
    EXPECT_FLOAT_EQ(animA->GetState("death")->length(), 1);
}

}  // namespace
