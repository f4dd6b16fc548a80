/*
 * Coroutines are checked by the order in which they write words into a log that the updates of the
 * same behaviour write to as well. Host keeps that log and has a routine for each kind of wait.
 * The fixture steps once after adding it, so its start is over before a test begins. A test then
 * starts routines, steps the clock and compares the whole log, which shows when a routine resumed
 * and not only that it did.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

using namespace engine;

namespace {

class Host : public Behaviour {
    ENGINE_COMPONENT(Host)
public:
    std::vector<std::string> log;
    // Off by default, so that tests about time alone do not find a word for every frame in the
    // log.
    bool updating = false;
    void Update() override {
        if (updating) log.push_back("update");
    }
    void LateUpdate() override {
        if (updating) log.push_back("late");
    }

    Routine Frames() {
        log.push_back("start");
        co_await WaitForNextFrame{};
        log.push_back("frame1");
        co_await WaitForNextFrame{};
        log.push_back("frame2");
    }
    Routine Seconds(float s) {
        co_await WaitForSeconds(s);
        log.push_back("seconds");
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("eof");
    }
    Routine Inner() {
        log.push_back("inner-start");
        co_await WaitForNextFrame{};
        log.push_back("inner-end");
    }
    // Awaiting Inner starts it at once and holds this routine until it has ended; both then finish
    // in the same frame.
    Routine Outer() {
        co_await Inner();
        log.push_back("outer-after-inner");
    }
    Routine Throws() {
        co_await WaitForNextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine Forever() {
        while (true) {
            co_await WaitForSeconds(1.0f);
            log.push_back("tick");
        }
    }
};

class RoutineTest : public testkit::EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
        Step();
    }
};

TEST_F(RoutineTest, NextFrameResumesAfterTheUpdatesOfLaterFrames) {
    host->StartCoroutine(host->Frames());
    EXPECT_EQ(host->log, (std::vector<std::string>{"start"}));  // runs at once to the first wait
    host->updating = true;
    Step();
    Step();
    // Each wait resumes between Update and LateUpdate, one wait a frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"start", "update", "frame1", "late", "update", "frame2", "late"}));
}

TEST_F(RoutineTest, TimedWaitsUseScaledOrRealTime) {
    Time::setTimeScale(0.5f);
    host->StartCoroutine(host->Seconds(1.0f));
    host->StartCoroutine(host->Real(1.0f));
    // At half scale about 0.5 s of game time has passed, so only the real wait is over; the scaled
    // one needs 2 s of steps. The extra 0.05 covers steps of 0.1 that do not add up to exactly 1.
    StepFor(1.05, 0.1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
    StepFor(1.05, 0.1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real", "seconds"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfThisFrame) {
    struct Starter : Behaviour {
        ENGINE_COMPONENT(Starter)
    public:
        Host* h = nullptr;
        void Update() override {
            // Starting from inside Update shows that the wait ends in the same frame. The pointer
            // is cleared so that this happens once.
            if (h) h->StartCoroutine(h->EndOfFrame());
            h = nullptr;
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    host->updating = true;
    Step();  // Starter's Start
    // The step before has already logged an update and a late update.
    host->log.clear();
    s->h = host;
    Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"update", "late", "eof"}));
}

TEST_F(RoutineTest, AwaitingANestedRoutineWaitsForItToFinish) {
    host->StartCoroutine(host->Outer());
    EXPECT_EQ(host->log, (std::vector<std::string>{"inner-start"}));
    Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"inner-start", "inner-end", "outer-after-inner"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirBehaviour) {
    host->StartCoroutine(host->Forever());
    StepFor(2.05, 0.1);
    EXPECT_EQ(host->log.size(), 2u);
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);  // a routine does not come back by itself
    StepFor(2.0, 0.1);
    EXPECT_EQ(host->log.size(), 2u);
    auto c = host->StartCoroutine(host->Forever());
    // Stopped before its first wait is over, so it never writes a tick.
    host->StopCoroutine(c);
    StepFor(2.0, 0.1);
    EXPECT_EQ(host->log.size(), 2u);
    host->StartCoroutine(host->Forever());
    DestroyImmediate(host->gameObject());
    StepFor(2.0, 0.1);  // no crash, nothing resumes on a dead behaviour
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    testkit::LogCapture log;
    // The failing routine starts first, so its exception comes up while the other still waits;
    // that one must still tick after 1 s.
    host->StartCoroutine(host->Throws());
    host->StartCoroutine(host->Forever());
    StepFor(1.05, 0.1);
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_EQ(host->log, (std::vector<std::string>{"tick"}));
}

TEST_F(RoutineTest, InactiveObjectsCannotStartRoutines) {
    testkit::LogCapture log;
    host->gameObject()->SetActive(false);
    auto c = host->StartCoroutine(host->Forever());
    // The refused start gives a handle that is not valid, along with a message in the log, and
    // does not throw.
    EXPECT_FALSE(c.valid());
    EXPECT_TRUE(log.Contains("inactive"));
}

}  // namespace
