// Once running, a frame of the world's engine parts allocates nothing: a walking mover in
// a trigger, ray casts, a looping clip with events, a looping particle system, a trail and
// a looping tween.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Animation.h"
#include "engine/BoxCollider.h"
#include "engine/CharacterController.h"
#include "engine/MessageHandlers.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/TrailRenderer.h"
#include "engine/ValueTween.h"
#include "testkit/AllocationCounter.h"
#include "testkit/EngineFixture.h"

using namespace engine;

extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

class Stepper : public Behaviour {
    ENGINE_COMPONENT(Stepper)
public:
    int steps = 0;
    void OnStep() { ++steps; }
};

class Inside : public Behaviour, public TriggerReceiver {
    ENGINE_COMPONENT(Inside)
public:
    int enters = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
};

// Each frame: starts a routine that waits a frame and a nested one, and hides and shows a
// small tree of objects (enable notifications, starts of a behaviour added later).
class Churn : public Behaviour {
    ENGINE_COMPONENT(Churn)
public:
    GameObject* tree = nullptr;
    int finished = 0;
    Routine Nested() { co_await WaitForNextFrame{}; }
    Routine Once() {
        WaitForNextFrame next;
        co_await next;
        co_await Nested();
        ++finished;
    }
    void Update() override {
        StartCoroutine(Once());
        tree->SetActive(false);
        tree->SetActive(true);
    }
};

class Counted : public Behaviour {
    ENGINE_COMPONENT(Counted)
public:
    static inline int enables = 0;
    void OnEnable() override { ++enables; }
};

class SteadyFrameTest : public testkit::EngineFixture {};

TEST_F(SteadyFrameTest, RoutinesAndShowingObjectsAllocateNothingOnceWarm) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    GameObject* host = GameObject::Create("Host");
    auto* churn = host->AddComponent<Churn>();
    churn->tree = GameObject::Create("Tree");
    for (int i = 0; i < 3; ++i) {
        GameObject* leaf = GameObject::Create("Leaf");
        leaf->transform()->SetParent(churn->tree->transform(), false);
        leaf->AddComponent<Counted>();
    }
    StepFrames(10);
    const int finishedBefore = churn->finished;
    const int enablesBefore = Counted::enables;
    testkit::AllocationCounter count;
    StepFrames(30);
    EXPECT_EQ(count.Count(), 0u);
    EXPECT_EQ(churn->finished - finishedBefore, 30);
    EXPECT_EQ(Counted::enables - enablesBefore, 90);
    // The memory kept for reuse is still reachable, so the leak checker finds nothing.
    if (__lsan_do_recoverable_leak_check) {
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    }
}

TEST_F(SteadyFrameTest, AFrameOfTheWorldAllocatesNothing) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    MessageHandlers::Add("OnStep", &Stepper::OnStep);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->setPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->setSize({200, 1, 200});
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->setPosition({0, 1, 3});
    wall->AddComponent<BoxCollider>()->setSize({200, 2, 1});
    GameObject* zone = GameObject::Create("Zone");
    auto* range = zone->AddComponent<SphereCollider>();
    range->setRadius(100);
    range->setIsTrigger(true);

    GameObject* hero = GameObject::Create("Hero");
    auto* mover = hero->AddComponent<CharacterController>();
    mover->setCenter({0, 1, 0});
    auto* inside = hero->AddComponent<Inside>();
    auto* stepper = hero->AddComponent<Stepper>();
    auto* anim = hero->AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("walk", 0.5f);
    clip->wrapMode = WrapMode::Loop;
    AnimationEvent ev;
    ev.time = 0.25f;
    ev.functionName = "OnStep";
    clip->events.push_back(ev);
    anim->AddClip(clip);
    anim->Play("walk");
    hero->AddComponent<ParticleSystem>();
    hero->AddComponent<TrailRenderer>()->time = 0.5f;
    TweenOptions bob;
    bob.time = 0.5f;
    bob.loop = LoopType::PingPong;
    ValueTween::ScaleTo(hero, {1, 1.2f, 1}, bob);

    auto frame = [&] {
        mover->Move({0.1f, -0.05f, 0.1f});  // slides along the wall after a while
        RaycastHit hit;
        Physics::Raycast(Ray{hero->transform()->position() + Vector3{0, 5, 0}, {0, -1, 0}}, hit, 10);
        Step(1.0 / 30);
    };
    for (int i = 0; i < 60; ++i) frame();  // warm up: the trail fills, the wall is reached
    ASSERT_EQ(inside->enters, 1);
    int stepsBefore = stepper->steps;
    testkit::AllocationCounter count;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(count.Count(), 0u);
    EXPECT_EQ(stepper->steps - stepsBefore, 4);  // two clip passes a second for two seconds
    EXPECT_NEAR(hero->transform()->position().z, 2.5f - 0.5f, 1e-3f);
}

TEST_F(SteadyFrameTest, DestructionsAtTheirMomentAndThoseWaitingForItAllocateNothing) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    // The first destruction makes the memory the later ones reuse.
    GameObject* warm = GameObject::Create("Warm");
    warm->AddComponent<Counted>();
    Destroy(warm);
    GameObject* soon = GameObject::Create("Soon");
    GameObject* later = GameObject::Create("Later");
    soon->AddComponent<Counted>();
    Ref<GameObject> rsoon(soon), rlater(later);
    Destroy(soon, 0.5f);
    Destroy(later, 10);
    StepFrames(2);
    testkit::AllocationCounter count;
    for (int i = 0; i < 20; ++i) Step(0.1);
    EXPECT_EQ(count.Count(), 0u);
    EXPECT_FALSE(rsoon);
    EXPECT_TRUE(rlater);
}

}  // namespace
