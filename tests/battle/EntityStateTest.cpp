// The entity state machine: switching rules, the Dead state's exit, the Idle timer and the
// state timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/Entity.h"

namespace battletest {
namespace {

// Records every hook the states call.
class Probe : public Ientity {
public:
    using Ientity::Ientity;
    // One list for all hooks, so the order between states can be checked and not just the number
    // of calls. The overrides do not call the base class, which keeps the real effects of each
    // hook out of these tests.
    std::vector<std::string> calls;
    void OnEnterFree() override { calls.push_back("enterFree"); }
    void OnExecuteFree() override { calls.push_back("free"); }
    void OnEnterMove() override { calls.push_back("enterRun"); }
    void OnExecuteMove() override { calls.push_back("run"); }
    void OnEnterDead() override { calls.push_back("enterDead"); }
    void OnReborn() override { calls.push_back("reborn"); }
    void OnEnterSing() override { calls.push_back("enterSing"); }
    void OnExitSing() override { calls.push_back("exitSing"); }
    void OnEnterRelive() override { calls.push_back("enterRelive"); }
    void OnExitRelive() override { calls.push_back("exitRelive"); }
    void OnEnterIdle() override { calls.push_back("enterIdle"); }
};

class EntityStateTest : public BattleFixture {
protected:
    // Probes have no model and are never registered, so sharing id 1 does no harm. It also means
    // the tests must call OnUpdate themselves.
    std::shared_ptr<Probe> Make() {
        auto p = std::make_shared<Probe>(1, EntityCampType::CampTypeA);
        return p;
    }
};

TEST_F(EntityStateTest, EachStateForwardsToItsHooks) {
    auto p = Make();
    // -1 stands for "no state yet", the condition in which OnUpdate must do nothing.
    EXPECT_EQ(p->StateValue(), -1);
    p->OnUpdate();  // no state yet: nothing
    EXPECT_TRUE(p->calls.empty());

    p->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
    p->OnUpdate();
    p->OnFSMStateChange(FSM::EntitySingFSM::Instance());
    p->OnFSMStateChange(FSM::EntityRunFSM::Instance());
    p->OnUpdate();
    p->OnFSMStateChange(FSM::EntityReliveFSM::Instance());
    p->OnFSMStateChange(FSM::EntityIdleFSM::Instance());
    // The old state's exit hook runs before the new state's enter hook: exitSing comes before
    // enterRun. "free" and "run" appear once each because OnUpdate was called once in either
    // state.
    EXPECT_EQ(p->calls, (std::vector<std::string>{"enterFree", "free", "enterSing", "exitSing", "enterRun", "run",
                                                  "enterRelive", "exitRelive", "enterIdle"}));
    EXPECT_EQ(p->FSM->State(), FSM::FsmState::FSM_STATE_IDLE);
}

// Switching to the current state runs its enter hook again, as the two enterRun entries show. Dead
// is the exception: a repeated death message must not play the death twice.
TEST_F(EntityStateTest, DeadIsNotRestartedButOtherStatesAreReentered) {
    auto p = Make();
    p->OnFSMStateChange(FSM::EntityRunFSM::Instance());
    p->OnFSMStateChange(FSM::EntityRunFSM::Instance());
    p->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    p->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    EXPECT_EQ(p->calls, (std::vector<std::string>{"enterRun", "enterRun", "enterDead"}));
}

TEST_F(EntityStateTest, LeavingDeadPlacesTheModelAtTheStoredPointBeforeTheNextState) {
    auto soldier = SpawnNpc(7, kSoldier, EntityCampType::CampTypeA, {1, 60, 1});
    soldier->EntityFSMChangeDataOnDead({1, 60, 1}, {1, 0, 0});
    soldier->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    // This overwrites the point stored at death with the place of rebirth. It must come before the
    // state change, because leaving Dead moves the model to whatever point is stored then.
    soldier->EntityFSMChangedata({30, 60, 40}, {0, 0, -1});
    soldier->OnFSMStateChange(FSM::EntityReliveFSM::Instance());
    EXPECT_TRUE(engine::Vector3::ApproxEqual(ModelPos(*soldier), {30, 60, 40}));
    EXPECT_TRUE(engine::Vector3::ApproxEqual(soldier->realObject->transform()->forward(), {0, 0, -1}));
    EXPECT_EQ(soldier->FSM->State(), FSM::FsmState::FSM_STATE_RELIVE);
    EXPECT_EQ(soldier->RealEntity->FSMStateName, "FSM_STATE_RELIVE");
}

TEST_F(EntityStateTest, SwitchingStampsTheGameTimeAndARefusingStateBlocksIt) {
    // Moves the clock off zero, so a stamp that was never written could not pass for the current
    // time.
    Step(0.5);
    auto p = Make();
    p->OnFSMStateChange(FSM::EntitySingFSM::Instance());
    EXPECT_FLOAT_EQ(p->StrategyTick, engine::Time::time());

    // State objects are shared by all entities, so this flag would hold back each entity in Sing.
    // It is reset right after the attempt, before the checks, so that later tests are not
    // affected.
    FSM::EntitySingFSM::Instance()->setCanNotStateChange(true);
    p->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
    FSM::EntitySingFSM::Instance()->setCanNotStateChange(false);
    EXPECT_EQ(p->FSM->State(), FSM::FsmState::FSM_STATE_SING);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"enterSing"}));
}

TEST_F(EntityStateTest, IdleReturnsToFreeOnTheFirstFrameThreeSecondsLater) {
    auto p = Make();
    p->OnFSMStateChange(FSM::EntityIdleFSM::Instance());
    const float entered = p->StrategyTick;
    int frames = 0;
    while (p->FSM->State() == FSM::FsmState::FSM_STATE_IDLE && frames < 200) {
        Step(0.25);
        p->OnUpdate();
        ++frames;
    }
    EXPECT_EQ(p->FSM->State(), FSM::FsmState::FSM_STATE_FREE);
    EXPECT_FLOAT_EQ(engine::Time::time() - entered, 3.0f);
}

TEST_F(EntityStateTest, IsTickAnswersTrueAtMostOncePerFrame) {
    auto p = Make();
    p->StrategyTick = 0;
    // Six frames of 0.25 make 1.5 seconds, more than the interval of 1. The first call succeeds
    // and moves the stamp to the current time, so the second call in the same frame sees no time
    // elapsed.
    StepFrames(6, 0.25);
    EXPECT_TRUE(Vantrel::GameEntity::EntityStrategyHelper::IsTick(*p, 1));
    EXPECT_FALSE(Vantrel::GameEntity::EntityStrategyHelper::IsTick(*p, 1));
    EXPECT_FLOAT_EQ(p->StrategyTick, engine::Time::time());
}

TEST_F(EntityStateTest, StateDataEntryPointsStoreWhatTheyName) {
    auto p = Make();
    auto target = Make();
    p->EntityFSMChangedata({1, 2, 3}, {1, 0, 0}, 4.5f);
    // The call without a speed replaces position and direction but leaves the earlier 4.5 in
    // place.
    p->EntityFSMChangedata({7, 8, 9}, {0, 0, 1});
    EXPECT_FLOAT_EQ(p->EntityFSMMoveSpeed, 4.5f);
    EXPECT_EQ(p->EntityFSMPosition, (engine::Vector3{7, 8, 9}));
    p->EntityFSMChangeDataOnPrepareSkill({1, 1, 1}, {0, 0, 1}, 300, target, 0);
    EXPECT_EQ(p->EntitySkillID, 300);
    // The record holds its skill target weakly, so the local shared pointer is what keeps the
    // target alive here.
    EXPECT_EQ(p->entitySkillTarget.lock(), target);
    p->EntityFSMChangeDataOnForceMove(12);
    EXPECT_EQ(p->EntitySkillModelId, 12);
}

}  // namespace
}  // namespace battletest
