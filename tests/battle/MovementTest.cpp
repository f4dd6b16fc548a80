// Movement projection: the projected server point, snapping, steering, walking back in Free,
// forced moves and speed changes.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/BattleUtil.h"
#include "battle/Entity.h"
#include "testkit/AllocationCounter.h"

namespace battletest {
namespace {

using engine::Vector3;

// Checks where an entity's model ends up against the point its server data projects, which is the
// begin point plus direction times speed times the time since fBeginTime. Most tests spawn an
// entity, fill its sync record and FSM data through Run or Free, move time on and compare the
// model with that point. Time moves in two ways: clock_->Advance with OnUpdate drives a single
// entity by hand, while Step runs a whole frame. How far off a model may be before it snaps
// depends on the kind of entity and its state, so these get separate cases.
class MovementTest : public BattleFixture {
protected:
    // A run message as the handler stores it: begin point, direction, speed, arrival now.
    void Run(Ientity& e, Vector3 begin, Vector3 dir, float speed) {
        // The record is filled before the state change because entering a state can act on it at
        // once, as the far soldier in Free shows. Both time stamps get the same instant, so the
        // projection and the entity's own stepping start counting together.
        auto* s = e.GOSSI();
        s->sServerBeginPos = s->sServerSyncPos = begin;
        s->sServerDir = dir;
        s->fServerSpeed = speed;
        s->fBeginTime = s->fLastSyncSecond = Vantrel::GameEntity::RealNow();
        e.EntityFSMChangedata(begin, dir, speed);
        e.OnFSMStateChange(FSM::EntityRunFSM::Instance());
    }
    void Free(Ientity& e, Vector3 at, Vector3 dir) {
        auto* s = e.GOSSI();
        s->sServerBeginPos = s->sServerSyncPos = at;
        s->sServerDir = dir;
        s->fBeginTime = s->fLastSyncSecond = Vantrel::GameEntity::RealNow();
        e.EntityFSMChangedata(at, dir);
        e.OnFSMStateChange(FSM::EntityFreeFSM::Instance());
    }
    // Height is left out, so only distance in the x-z plane counts.
    static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(MovementTest, ASoldierFarFromTheProjectionJumpsToItAndANearOneSteers) {
    struct Case {
        float offset;
        bool jumps;
    };
    std::uint64_t guid = 1;
    // The soldier stands c.offset to the side of the path. After half a second the gaps are about
    // 12.1 and 9.1 units, and the snapping limit lies between them.
    for (const Case& c : {Case{12, true}, Case{9, false}}) {
        auto s = SpawnNpc(++guid, kSoldier, EntityCampType::CampTypeA, {0, 60, c.offset});
        Run(*s, {0, 60, 0}, {1, 0, 0}, 3);
        clock_->Advance(0.5);
        s->OnUpdate();
        const Vector3 projected{1.5f, 60, 0};
        EXPECT_TRUE(Vector3::ApproxEqual(s->GOSSI()->sServerSyncPos, projected)) << c.offset;
        EXPECT_EQ(Vector3::ApproxEqual(ModelPos(*s), projected), c.jumps) << c.offset;
        // A snap also turns the model to the server direction. Without a snap the model has
        // covered 3 * 0.5 = 1.5 units from its spawn point, whichever way it heads.
        if (c.jumps) EXPECT_TRUE(Vector3::ApproxEqual(s->realObject->transform()->forward(), {1, 0, 0}));
        else EXPECT_NEAR(Flat(ModelPos(*s), {0, 60, c.offset}), 3 * 0.5f, 1e-3f);
    }
}

TEST_F(MovementTest, SteeringSoftensTurnsAboveFiveDegreesByTheAngleOverAHundred) {
    struct Case {
        float turn;
        float factor;
    };
    std::uint64_t guid = 10;
    // 4.95 and 5.05 close in on the limit from both sides: just below it the whole turn is taken
    // at once, just above it only 0.0505 of it. 120 shows that the factor stops at 1 instead of
    // reaching 1.2.
    for (const Case& c : {Case{50, 0.5f}, Case{4, 1}, Case{120, 1}, Case{4.95f, 1}, Case{5.05f, 0.0505f}}) {
        auto s = SpawnNpc(++guid, kSoldier, EntityCampType::CampTypeA, {0, 60, 0});
        const float a = c.turn * engine::kDeg2Rad;
        const Vector3 wanted{std::cos(a), 0, std::sin(a)};
        // Zero speed keeps the projection on the begin point, five units from the soldier, which
        // is near enough to steer instead of snapping.
        Run(*s, wanted * 5 + Vector3{0, 60, 0}, {0, 0, 0}, 0);
        // Set after Run, so that the angle to the wanted direction is exactly c.turn whatever
        // entering the state left here.
        s->GOSSI()->sLocalSyncDir = {1, 0, 0};
        s->OnUpdate();
        // A plain blend that is not normalised again: 50 degrees gives about (0.821, 0, 0.383),
        // which is shorter than 1.
        const Vector3 expected = Vector3{1, 0, 0} + (wanted - Vector3{1, 0, 0}) * c.factor;
        EXPECT_TRUE(Vector3::ApproxEqual(s->GOSSI()->sLocalSyncDir, expected, 1e-3f)) << c.turn;
    }
}

TEST_F(MovementTest, ANonHerosFirstStepCoversTheTimeSinceTheMessageArrived) {
    auto s = SpawnNpc(20, kSoldier, EntityCampType::CampTypeA, {0, 60, 0});
    Run(*s, {0, 60, 0}, {1, 0, 0}, 4);
    s->GOSSI()->sLocalSyncDir = {1, 0, 0};
    clock_->Advance(0.25);
    s->OnUpdate();
    // 4 units per second over the 0.25 s since Run make 1 unit. The heading already matches, so no
    // softened turn bends the step.
    EXPECT_NEAR(ModelPos(*s).x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s->GOSSI()->fLastSyncSecond, Vantrel::GameEntity::RealNow());
}

TEST_F(MovementTest, AHeroSnapsBeyondFiveUnitsAndWalksAtFive) {
    struct Case {
        float offset;
        bool jumps;
    };
    std::uint64_t guid = 30;
    std::uint64_t account = 700;
    for (const Case& c : {Case{6, true}, Case{5, false}}) {
        auto h = SpawnHero(++guid, ++account, kHeroB, EntityCampType::CampTypeB, {0, 60, c.offset});
        // At speed 0 the projection stays at the begin point, so the offset is the exact gap. Five
        // itself must still walk.
        Run(*h, {0, 60, 0}, {1, 0, 0}, 0);
        Step(0.1);  // the model component runs the state
        const Vector3 projected = h->GOSSI()->sServerSyncPos;
        EXPECT_EQ(Vector3::ApproxEqual(ModelPos(*h), projected), c.jumps) << c.offset;
        EXPECT_FLOAT_EQ(ModelPos(*h).y, 60);
    }
}

TEST_F(MovementTest, AHeroInFreeWalksBackAtTwoUnitsPerSecondThenGoesIdleTenSecondsAfterFree) {
    auto h = SpawnHero(40, 801, kHeroB, EntityCampType::CampTypeB, {3, 60, 0});
    Free(*h, {0, 60, 0}, {1, 0, 0});
    // StrategyTick is read right after entering Free and serves as the start of the ten seconds.
    const float freeAt = h->StrategyTick;
    Step(0.25);
    EXPECT_NEAR(ModelPos(*h).x, 3 - 2 * 0.25f, 1e-3f);
    while (h->FSM->State() == FSM::FsmState::FSM_STATE_FREE && engine::Time::time() < freeAt + 20) Step(0.25);
    EXPECT_EQ(h->FSM->State(), FSM::FsmState::FSM_STATE_IDLE);
    // The loop steps by 0.25 s, so the change may be seen up to one frame late; 0.26 allows for
    // that. The limit of 20 s in the loop ends it if the hero never leaves Free.
    EXPECT_NEAR(engine::Time::time() - freeAt, 10.0f, 0.26f);
}

TEST_F(MovementTest, ASoldierInFreeStaysWithinHalfAUnitAndSnapsBeyondTen) {
    auto near = SpawnNpc(50, kSoldier, EntityCampType::CampTypeA, {0.3f, 60, 0});
    Free(*near, {0, 60, 0}, {1, 0, 0});
    Step(0.1);
    EXPECT_TRUE(Vector3::ApproxEqual(ModelPos(*near), {0.3f, 60, 0}));

    auto far = SpawnNpc(51, kSoldier, EntityCampType::CampTypeA, {0, 60, 0});
    Free(*far, {11, 60, 0}, {0, 0, 1});  // entering Free snaps already
    EXPECT_TRUE(Vector3::ApproxEqual(ModelPos(*far), {11, 60, 0}));
}

TEST_F(MovementTest, ForcedMovesStopWithinOneUnitAndTheLocalHeroIsPutBackBeyondTen) {
    auto s = SpawnNpc(60, kSoldier, EntityCampType::CampTypeA, {0.5f, 60, 0});
    auto* sync = s->GOSSI();
    sync->sServerBeginPos = {0, 60, 0};
    sync->sServerDir = {1, 0, 0};
    // Run does not write fForceMoveSpeed, so the record is filled by hand. At 0 the target stays
    // half a unit from the soldier.
    sync->fForceMoveSpeed = 0;
    sync->fBeginTime = Vantrel::GameEntity::RealNow();
    s->OnFSMStateChange(FSM::EntityForceMoveFSM::Instance());
    const auto before = s->realObject->transform()->rotation();
    Step(0.1);
    EXPECT_TRUE(Vector3::ApproxEqual(ModelPos(*s), {0.5f, 60, 0}));
    // Inside the limit the model must not turn either, although sServerDir is set.
    EXPECT_EQ(s->realObject->transform()->rotation(), before);

    auto hero = SpawnHero(61, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {0, 60, 0});
    auto* hs = hero->GOSSI();
    hs->sServerBeginPos = {20, 60, 0};
    hs->sServerDir = {1, 0, 0};
    hs->fForceMoveSpeed = 1;
    hs->fBeginTime = Vantrel::GameEntity::RealNow();
    hero->OnFSMStateChange(FSM::EntityForceMoveFSM::Instance());
    Step(0.1);
    // The expected point is the begin point itself, with no advance along sServerDir for the frame
    // that has passed.
    EXPECT_TRUE(Vector3::ApproxEqual(ModelPos(*hero), {20, 60, 0}, 1e-3f));
}

TEST_F(MovementTest, ASpeedChangeRebasesTheProjectionAtTheProjectedPoint) {
    auto s = SpawnNpc(70, kSoldier, EntityCampType::CampTypeA, {0, 60, 0});
    Run(*s, {0, 60, 0}, {1, 0, 0}, 2);
    clock_->Advance(1);
    s->OnUpdate();
    // The message carries hundredths of a unit per second, so 350 becomes 3.5.
    s->OnEntityMoveSpeedChange(350);
    EXPECT_FLOAT_EQ(s->GOSSI()->fServerSpeed, 3.5f);
    EXPECT_FLOAT_EQ(s->EntityFSMMoveSpeed, 3.5f);
    // One second at the old speed of 2 gives x = 2. Without the new base, the new speed would also
    // apply to the second already run and the projection would jump to 3.5.
    EXPECT_TRUE(Vector3::ApproxEqual(s->GOSSI()->sServerBeginPos, {2, 60, 0}));
    EXPECT_FLOAT_EQ(s->GOSSI()->fBeginTime, Vantrel::GameEntity::RealNow());
}

TEST_F(MovementTest, AProjectionFarOutsideTheMapIsHeldAtItsEdgeWithOneLogLine) {
    auto s = SpawnNpc(80, kSoldier, EntityCampType::CampTypeA, {0, 60, 0});
    // After half a second x would be 1.5e37, still a finite float, but its square overflows, so a
    // distance taken from it in float would be infinite.
    Run(*s, {0, 60, 0}, {1, 0, 0}, 3.0e37f);
    for (int i = 0; i < 5; ++i) Step(0.1);
    const Vector3 p = ModelPos(*s);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    EXPECT_LE(std::fabs(p.x), 100000.0f);
    EXPECT_EQ(log_.Count("movement projection out of the map"), 1);

    // Only x is not a number here; z starts out valid and must not be spoilt by it.
    Run(*s, {std::nanf(""), 60, 0}, {1, 0, 0}, 1);
    Step(0.1);
    EXPECT_FALSE(std::isnan(s->GOSSI()->sServerSyncPos.z));
}

TEST_F(MovementTest, ASteadyFrameOfMovingEntitiesAllocatesNothing) {
    // Without a working counter the sum would be 0 and the test would pass without proving
    // anything.
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    for (std::uint64_t i = 0; i < 60; ++i) {
        auto s = SpawnNpc(100 + i, kSoldier, i % 2 ? EntityCampType::CampTypeA : EntityCampType::CampTypeB,
                          {static_cast<float>(i), 60, 0});
        Run(*s, {static_cast<float>(i), 60, 0}, {0, 0, 1}, 3);
    }
    auto hero = SpawnHero(200, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {0, 60, -5});
    Run(*hero, {0, 60, -5}, {1, 0, 0}, 2);
    auto frame = [&] {
        Vantrel::Skill::BuffManager::Instance().Update();
        Vantrel::Effect::EffectManager::Instance().UpdateSelf();
        SceneSoundManager::Instance().Update();
        Step();
        Vantrel::Effect::EffectManager::Instance().HandleDelete();
    };
    StepFrames(3);
    // These frames are not counted, so that buffers and caches can reach their steady size first.
    for (int i = 0; i < 10; ++i) frame();
    std::size_t allocations = 0;
    for (int i = 0; i < 10; ++i) {
        // A new counter for each frame keeps the loop's own work out of the sum.
        testkit::AllocationCounter counter;
        frame();
        allocations += counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace battletest
