// Particle systems and trail renderers as timed state on the stepped clock.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "testkit/EngineFixture.h"

using namespace engine;

namespace {

// An eighth is exact in binary, so steps add up without rounding and a test can name the very step
// of an event: 1 s is step 8, 0.5 s is step 4.
constexpr double kStep = 1.0 / 8;

class ParticleAndTrailTest : public testkit::EngineFixture {
protected:
    // The parent is set before the component is added, because adding it already starts the
    // system.
    ParticleSystem* System(const char* name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<ParticleSystem>();
    }
};

// Each row runs 40 steps, 5 s in all, and notes only two edges: the last step seen playing and the
// first seen stopped. Between them a system may be paused or may be waiting for its last
// particles, when it is neither.
TEST_F(ParticleAndTrailTest, ParticleSystemsPlayAndStopAtTheRightSteps) {
    using Action = std::pair<int, std::function<void(ParticleSystem&)>>;  // after that step
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> settings;
        // An action runs after its step and before the state is read, so a Stop at step 4 already
        // shows at step 4 and the last playing step is 3.
        std::vector<Action> actions;
        int lastPlaying;   // last step at which isPlaying is true (0: never after step 0)
        int firstStopped;  // first step at which isStopped is true (-1: not within 40 steps)
    };
    // The inner lambda copies rate and lifetime, since it is called long after this call has
    // returned.
    auto oneShot = [](float rate, float lifetime) {
        return [=](ParticleSystem& p) {
            p.loop = false;
            p.duration = 1;
            p.emissionRate = rate;
            p.startLifetime = lifetime;
        };
    };
    auto looping = [](ParticleSystem& p) {
        p.emissionRate = 10;
        p.startLifetime = 0.5f;
    };
    // One shot: 1 s of emission ends at step 8, and a particle born at the very end lives 0.5 s
    // more, to step 12. A delay of 0.5 s also gives 12, and double speed halves 8 to 4. Pausing
    // from step 2 to 6 costs four steps, 8 + 4 = 12. In the last row Stop finds no particles, so
    // the system is stopped at step 4; Play at step 6 starts a new full second, which ends at step
    // 14.
    const Case cases[] = {
        {"one shot without particles stops at its duration", oneShot(0, 1), {}, 7, 8},
        {"one shot waits for its last particles", oneShot(10, 0.5f), {}, 11, 12},
        {"a start delay comes first",
         [&](ParticleSystem& p) {
             oneShot(0, 1)(p);
             p.startDelay = 0.5f;
         },
         {}, 11, 12},
        {"double simulation speed",
         [&](ParticleSystem& p) {
             oneShot(0, 1)(p);
             p.simulationSpeed = 2;
         },
         {}, 3, 4},
        {"looping goes on", looping, {}, 40, -1},
        {"stop: emission ends, the system stops when its particles died", looping,
         {{4, [](ParticleSystem& p) { p.Stop(); }}}, 3, 8},
        {"stop and clear: stopped at once", looping,
         {{4, [](ParticleSystem& p) { p.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); }}}, 3, 4},
        {"clearing a stopping system stops it", looping,
         {{2, [](ParticleSystem& p) { p.Stop(); }}, {3, [](ParticleSystem& p) { p.Clear(); }}}, 1, 3},
        {"pause holds the clock", oneShot(0, 1),
         {{2, [](ParticleSystem& p) { p.Pause(); }}, {6, [](ParticleSystem& p) { p.Play(); }}}, 11, 12},
        {"play after a stop starts over", oneShot(0, 1),
         {{4, [](ParticleSystem& p) { p.Stop(); }}, {6, [](ParticleSystem& p) { p.Play(); }}}, 13, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* ps = System("Fx");
        c.settings(*ps);
        ps->Play();  // playOnAwake already started it; settings changed since
        int lastPlaying = 0, firstStopped = -1;
        for (int step = 1; step <= 40; ++step) {
            Step(kStep);
            for (auto& [at, act] : c.actions)
                if (at == step) act(*ps);
            if (ps->isPlaying()) lastPlaying = step;
            // Only the first stop is kept, as a later Play may start the system again.
            if (ps->isStopped() && firstStopped < 0) firstStopped = step;
        }
        EXPECT_EQ(lastPlaying, c.lastPlaying);
        EXPECT_EQ(firstStopped, c.firstStopped);
        EXPECT_EQ(ps->IsAlive(), !ps->isStopped());
        Runtime::Reset();
    }
}

// The first argument of Stop, Play and IsAlive decides whether child systems are included, and the
// calls here that leave it out do include them. The chain is root, spark, smoke, so reaching smoke
// means going down more than one level.
TEST_F(ParticleAndTrailTest, ControlCallsReachChildSystemsWhenAsked) {
    ParticleSystem* root = System("Fx");
    root->emissionRate = 10;
    root->startLifetime = 0.5f;
    ParticleSystem* spark = System("Spark", root->gameObject());
    ParticleSystem* smoke = System("Smoke", spark->gameObject());
    smoke->gameObject()->SetActive(false);  // inactive: included, but it does not run
    // Smoke is stopped by itself before any step, so that the later Play on the root is what sets
    // it playing.
    smoke->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    StepFrames(8, kStep);
    EXPECT_EQ(root->particleCount(), 5);  // 10 per second living 0.5 s
    EXPECT_TRUE(spark->isPlaying());
    EXPECT_TRUE(smoke->isStopped());

    root->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(root->isStopped());
    EXPECT_TRUE(spark->isPlaying());
    // The root is stopped and empty, yet the answer is true because spark below it still plays.
    EXPECT_TRUE(root->IsAlive(true));
    EXPECT_FALSE(root->IsAlive(false));

    root->Play();
    EXPECT_TRUE(smoke->isPlaying());
    StepFrames(2, kStep);
    // Two steps of 0.125 s: the root counts from zero again after its stop, not on from the first
    // second.
    EXPECT_FLOAT_EQ(root->totalTime(), 0.25f);
    EXPECT_FLOAT_EQ(smoke->totalTime(), 0);  // waits for its object
    root->Clear();
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_EQ(spark->particleCount(), 0);
    EXPECT_TRUE(root->isPlaying());  // clearing keeps it running
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root->IsAlive(true));

    // Simulating runs ahead and leaves the system paused; play goes on from there.
    root->Simulate(1, false);
    EXPECT_TRUE(root->isPaused());
    EXPECT_FLOAT_EQ(root->totalTime(), 1);
    root->Play(false);
    Step(kStep);
    // 1 s simulated plus one step of 0.125 s; a restart would show 0.125.
    EXPECT_FLOAT_EQ(root->totalTime(), 1.125f);
    EXPECT_FLOAT_EQ(root->time(), 1.125f);

    // Play on awake restarts the system whenever its object comes back.
    root->gameObject()->SetActive(false);
    root->gameObject()->SetActive(true);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FLOAT_EQ(root->totalTime(), 0);
    ParticleSystem* idle = System("Idle");
    idle->playOnAwake = false;
    // The system was started when it was added, before the flag could be cleared, so that start is
    // taken back by hand.
    idle->Stop();
    idle->gameObject()->SetActive(false);
    idle->gameObject()->SetActive(true);
    EXPECT_TRUE(idle->isStopped());
}

TEST_F(ParticleAndTrailTest, TrailsKeepTheirRecentPointsAndCanBeCut) {
    GameObject* blade = GameObject::Create("Blade");
    auto* trail = blade->AddComponent<TrailRenderer>();
    trail->time = 1;
    // The object moves before the step, so the step sees the new position and can lay a point
    // there.
    auto walk = [&](int steps, float dx) {
        for (int i = 0; i < steps; ++i) {
            blade->transform()->Translate({dx, 0, 0}, true);
            Step(kStep);
        }
    };
    walk(4, 0.5f);
    EXPECT_EQ(trail->positionCount(), 4);
    // Index 0 is the oldest point. The start position is not among them, as the first step came
    // after the first move.
    EXPECT_EQ(trail->GetPosition(0), (Vector3{0.5f, 0, 0}));
    EXPECT_EQ(trail->GetPosition(3), (Vector3{2, 0, 0}));
    walk(4, 0.02f);  // below minVertexDistance: no new points
    EXPECT_EQ(trail->positionCount(), 4);
    walk(1, 0);  // the first point is 1 s old now
    // The points were laid at steps 1 to 4 and live 1 s, or eight steps, so they go one by one at
    // steps 9 to 12.
    EXPECT_EQ(trail->positionCount(), 3);
    walk(4, 0);
    EXPECT_EQ(trail->positionCount(), 0);

    // A negative time cuts the trail; restoring it lets it grow again.
    walk(2, 0.5f);
    float kept = trail->time;
    trail->time = -10;
    walk(2, 0.5f);
    // With a negative time any point is already too old, so moving on leaves nothing behind.
    EXPECT_EQ(trail->positionCount(), 0);
    trail->time = kept;
    walk(2, 0.5f);
    EXPECT_EQ(trail->positionCount(), 2);

    trail->emitting = false;
    walk(2, 0.5f);
    // Turning emission off stops new points only; the two old ones are just 0.25 s further on and
    // stay.
    EXPECT_EQ(trail->positionCount(), 2);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);

    trail->emitting = true;
    // The trail is empty at this moment, but the next step lays a point, so the object lives on
    // until that point has expired.
    trail->autodestruct = true;
    walk(1, 0.5f);
    walk(7, 0);
    // The handle is taken while the object lives and reads as null once it is destroyed; the raw
    // pointers blade and trail must not be used after that.
    Ref<GameObject> handle(blade);
    // Seven steps after it was laid the point is 0.875 s old, one step short of its end.
    EXPECT_EQ(trail->positionCount(), 1);
    Step(kStep);  // the last point goes, and the object with it
    EXPECT_TRUE(handle == nullptr);
}

}  // namespace
