#include "core/PressGuard.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "testkit/EngineFixture.h"

namespace {

using Vantrel::PressGuard;

constexpr int kEquip = 8221;
constexpr int kBuy = 8224;

class PressGuardTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PressGuard::Reset();
    }
    void TearDown() override {
        PressGuard::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(PressGuardTest, APressWaitsForTheAnswerOfItsRequestAndNoOther) {
    EXPECT_FALSE(PressGuard::Waiting());
    EXPECT_TRUE(PressGuard::Take(kEquip));
    EXPECT_TRUE(PressGuard::Waiting());
    EXPECT_FALSE(PressGuard::Take(kEquip));
    EXPECT_FALSE(PressGuard::IsOpen(kEquip));
    // Another request goes its own way; its answer does not open the first.
    EXPECT_TRUE(PressGuard::Take(kBuy));
    PressGuard::Answered(kBuy);
    EXPECT_FALSE(PressGuard::Take(kEquip));
    EXPECT_TRUE(PressGuard::Waiting());
    // The answer opens it for exactly one more press; an answer nobody waits for changes nothing.
    PressGuard::Answered(kEquip);
    PressGuard::Answered(kEquip);
    EXPECT_FALSE(PressGuard::Waiting());
    EXPECT_TRUE(PressGuard::IsOpen(kEquip));
    EXPECT_TRUE(PressGuard::Take(kEquip));
    EXPECT_FALSE(PressGuard::Take(kEquip));
}

TEST_F(PressGuardTest, AnUnansweredPressOpensAfterItsWaitOfRealTimeEvenWithTheGameStopped) {
    clock_->Set(50);
    engine::Time::setTimeScale(0);
    ASSERT_TRUE(PressGuard::Take(kEquip));
    // Steps that are exact in binary, so the edge is where it is meant to be.
    clock_->Advance(PressGuard::kAnswerSeconds - 0.25);
    EXPECT_FALSE(PressGuard::Take(kEquip));
    clock_->Advance(0.25);
    EXPECT_TRUE(PressGuard::IsOpen(kEquip));
    EXPECT_TRUE(PressGuard::Take(kEquip));
    // The new press waits afresh, and a shorter wait of its own is kept.
    clock_->Advance(1);
    EXPECT_FALSE(PressGuard::IsOpen(kEquip));
    PressGuard::Answered(kEquip);
    ASSERT_TRUE(PressGuard::Take(kBuy, 0.5));
    clock_->Advance(0.5);
    EXPECT_TRUE(PressGuard::Take(kBuy));
    engine::Time::setTimeScale(1);
}

TEST_F(PressGuardTest, AHoldRunsItsTimeWhateverAnswersArrive) {
    clock_->Set(10);
    ASSERT_TRUE(PressGuard::Take(kEquip));
    PressGuard::Hold(kEquip);
    PressGuard::Answered(kEquip);
    EXPECT_FALSE(PressGuard::Waiting());
    EXPECT_FALSE(PressGuard::IsOpen(kEquip));
    EXPECT_FALSE(PressGuard::Take(kEquip));
    // A shorter hold does not cut a longer one short.
    PressGuard::Hold(kEquip, 0.1);
    clock_->Advance(PressGuard::kSwitchSeconds - 0.25);
    EXPECT_FALSE(PressGuard::IsOpen(kEquip));
    clock_->Advance(0.25);
    EXPECT_TRUE(PressGuard::IsOpen(kEquip));
    // A hold alone waits for nothing.
    PressGuard::Hold(kBuy);
    EXPECT_FALSE(PressGuard::Waiting());
}

TEST_F(PressGuardTest, ResetOpensEveryGuard) {
    clock_->Set(5);
    ASSERT_TRUE(PressGuard::Take(kEquip));
    PressGuard::Hold(kBuy);
    PressGuard::Reset();
    EXPECT_FALSE(PressGuard::Waiting());
    EXPECT_TRUE(PressGuard::IsOpen(kBuy));
    EXPECT_TRUE(PressGuard::Take(kEquip));
    EXPECT_TRUE(PressGuard::Waiting());
}

}  // namespace
