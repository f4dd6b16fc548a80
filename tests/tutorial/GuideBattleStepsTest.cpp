// The guide's steps of the tutorial battle: walking to a place, kills, absorbs, a locked
// target, waiting and the requests for soldiers and heroes.
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "battle/Ientity.h"
#include "engine/Time.h"
#include "testkit/LogCapture.h"
#include "tutorial/steps/GuideKillTask.h"
#include "tutorial/steps/GuidePathTask.h"
#include "tutorial/steps/GuideTimeCtrlTask.h"

namespace guidetest {
namespace {

using T = GuideTaskType;
using Vantrel::GuideDate::GuidePathTask;

void Kill(int npcType) { EventCenter::Broadcast<int>(EGameEvent::eGameEvent_GuideKillTask, npcType); }

class GuideBattleStepsTest : public GuideFixture {};

TEST_F(GuideBattleStepsTest, BaseReportsItsFinishOnceAndAClearSilently) {
    auto step = Enter(T::TimeCtrlTask, 1);
    step->FinishTask();
    step->FinishTask();
    EXPECT_EQ(Finished(T::TimeCtrlTask, 1), 1);
    auto other = Enter(T::TimeCtrlTask, 2);
    other->ClearTask();
    EXPECT_TRUE(other->IsFinish());
    EXPECT_EQ(Finished(T::TimeCtrlTask, 2), 0);

    // A cool-down ends once its length of real time has passed.
    other->mIsTaskCoolDown = true;
    other->mTaskCDtime = 1;
    other->mTaskTime = engine::Time::realtimeSinceStartup();
    other->GuideTaskBase::ExcuseTask();
    EXPECT_TRUE(other->mIsTaskCoolDown);
    StepFor(1.0);
    other->GuideTaskBase::ExcuseTask();
    EXPECT_FALSE(other->mIsTaskCoolDown);
}

TEST_F(GuideBattleStepsTest, PathStepLaysArrowsTowardsTheHeroAndFinishesInRange) {
    Table("path", "path", R"(<p id="1"><point>10,0,0</point><dis>1</dis></p><p id="2"><point>0,0,0</point><dis>0</dis></p>)");
    auto hero = Hero({17.4f, 3, 0});
    auto path = Enter<GuidePathTask>(T::PathTask, 1);
    ASSERT_TRUE(path->objTargetArrow);
    EXPECT_EQ(path->objTargetArrow->transform()->position(), engine::Vector3(10, 2, 0));
    Tick();
    // 7.4 units away: two arrows, at 0 and 2.5 units from the destination, at the hero's height.
    ASSERT_EQ(path->mArrowList.size(), 2u);
    EXPECT_EQ(path->mArrowList[0]->transform()->position(), engine::Vector3(10, 3, 0));
    EXPECT_EQ(path->mArrowList[1]->transform()->position(), engine::Vector3(12.5f, 3, 0));
    EXPECT_EQ(Finished(T::PathTask, 1), 0);

    hero->realObject->transform()->setPosition({12, 3, 0});
    Tick();
    EXPECT_TRUE(path->mArrowList.empty()) << "closer than one spacing: no arrow";
    hero->realObject->transform()->setPosition({10.5f, 3, 0});
    Tick();
    EXPECT_EQ(Finished(T::PathTask, 1), 1);
    // Out of range again, the arrows come back; the finish is not reported twice.
    hero->realObject->transform()->setPosition({20, 3, 0});
    Tick();
    Tick();
    EXPECT_EQ(path->mArrowList.size(), 4u);
    EXPECT_EQ(Finished(T::PathTask, 1), 1);
    path->ClearTask();
    Step();
    EXPECT_FALSE(path->objTargetArrow);
    EXPECT_TRUE(path->mArrowList.empty());

    // dis 0 is never reached; a row that is missing finishes at once.
    hero->realObject->transform()->setPosition({0, 0, 0});
    Enter(T::PathTask, 2);
    Tick();
    EXPECT_EQ(Finished(T::PathTask, 2), 0);
    Enter(T::PathTask, 99);
    EXPECT_EQ(Finished(T::PathTask, 99), 1);
}

TEST_F(GuideBattleStepsTest, KillStepsCountTheirNpcTypes) {
    Table("killnpc", "killnpc",
          R"(<k id="1"><deadnpcid>20002</deadnpcid><times>3</times></k><k id="2"><deadnpcid>20002</deadnpcid><times>0</times></k>)");
    Table("killhero", "killhero",
          R"(<k id="1"><deadnpcid>21017,21024</deadnpcid><times>2</times></k><k id="2"><deadnpcid>21017</deadnpcid><times>0</times></k>)");
    Enter(T::KillTask, 1);
    auto twin = Enter(T::KillTask, 1);  // two kill steps of one row count the same notice
    Enter(T::KillTask, 2);
    Enter(T::KillHeroTask, 1);
    Enter(T::KillHeroTask, 2);
    Kill(30001);
    EXPECT_EQ(Finished(T::KillTask, 2), 0) << "other types never count";
    EXPECT_EQ(Finished(T::KillHeroTask, 2), 1) << "times 0: the first notice of any type";
    Kill(20002);
    EXPECT_EQ(Finished(T::KillTask, 2), 1) << "times 0: the first matching notice";
    Kill(20002);
    Kill(21017);
    EXPECT_EQ(Finished(T::KillTask, 1), 0);
    Kill(20002);
    EXPECT_EQ(Finished(T::KillTask, 1), 2);
    Kill(21024);
    EXPECT_EQ(Finished(T::KillHeroTask, 1), 1);
    twin->ClearTask();
    twin->ClearTask();  // cleared twice: nothing left to remove, nothing raised

    // Without rows: the kill step logs and never finishes; the kill-hero step finishes.
    testkit::LogCapture log;
    Enter(T::KillTask, 77);
    auto hero = Enter(T::KillHeroTask, 77);
    EXPECT_TRUE(log.Contains("GuideKillTask cannot find the task id 77"));
    Kill(20002);
    EXPECT_EQ(Finished(T::KillTask, 77), 0);
    EXPECT_EQ(Finished(T::KillHeroTask, 77), 1);
    hero->ClearTask();
}

TEST_F(GuideBattleStepsTest, AbsorbLockAndTimeSteps) {
    Table("timectel", "timectel", R"(<t id="1"><endtime>2</endtime></t>)");
    Enter(T::AbsorbTask, 1);
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_GuideAbsorbTask, 0);
    EXPECT_EQ(Finished(T::AbsorbTask, 1), 0) << "monster type 0 is no absorb";
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_GuideAbsorbTask, 21001);
    EXPECT_EQ(Finished(T::AbsorbTask, 1), 1);

    for (int id : {1, 2, 3}) Enter(T::ScreenClickTask, id);
    auto target = std::make_shared<Vantrel::GameEntity::Ientity>(5, Vantrel::GameEntity::EntityCampType::CampTypeB);
    using Target = std::shared_ptr<Vantrel::GameEntity::Ientity>;
    EventCenter::Broadcast<Target>(EGameEvent::eGameEvent_LockTarget, target);
    EventCenter::Broadcast<Target>(EGameEvent::eGameEvent_LockTarget, nullptr);
    for (int id : {1, 2, 3}) EXPECT_EQ(Finished(T::ScreenClickTask, id), 1) << "locking and unlocking both count";

    Enter(T::TimeCtrlTask, 1);
    StepFor(1.9);
    for (auto& s : steps_) s->ExcuseTask();
    EXPECT_EQ(Finished(T::TimeCtrlTask, 1), 0);
    StepFor(0.2);
    for (auto& s : steps_) s->ExcuseTask();
    EXPECT_EQ(Finished(T::TimeCtrlTask, 1), 1);

    // The sending steps only ask; they never finish.
    Enter(T::SenderSoldierTask, 4);
    Enter(T::SenderHeroTask, 5);
    Tick();
    EXPECT_EQ(Finished(T::SenderSoldierTask, 4) + Finished(T::SenderHeroTask, 5), 0);
}

}  // namespace
}  // namespace guidetest
