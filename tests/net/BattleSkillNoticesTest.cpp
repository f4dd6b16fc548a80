// Skill stages, skill models made on the next frame, cooldowns, absorbing and fury.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "BattleNoticeFixture.h"
#include "GSToGC.pb.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityFSM.h"
#include "core/DebugManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "hud/PlayerSkillData.h"
#include "hud/ProgressBarInterface.h"

using namespace nettest;
using Vantrel::Effect::EffectManager;
using Vantrel::FSM::FsmState;

namespace {

// Starts each test from the spawned battle, so the cases can name heroes, soldiers and the wolf by
// their fixed ids.
class BattleSkillNoticesTest : public BattleNoticeFixture {
protected:
    void SetUp() override {
        BattleNoticeFixture::SetUp();
        SpawnBattle();
        // The bar is static state that outlives a test; hiding it here makes a later shown() the
        // result of the test's own notices.
        ProgressBarInterface::hideProgressBar();
    }
    // The map is keyed by the uniqueid of the notice, not by its effectid, so two effects of the
    // same kind stay apart.
    static bool HasEffect(std::int64_t id) { return EffectManager::m_EffectMap.ContainsKey(id); }
};

// Runs the four stage notices against one caster. The state is set while the notice is handled, so
// it can be read directly after Send without a further frame.
TEST_F(BattleSkillNoticesTest, EachStageSwitchesTheCasterAndKeepsSkillAndTarget) {
    struct Case {
        const char* message;
        FsmState state;
    } cases[] = {
        {"PrepareSkillState", FsmState::FSM_STATE_SING},
        {"ReleasingSkillState", FsmState::FSM_STATE_RELEASE},
        {"UsingSkillState", FsmState::FSM_STATE_LEADING},
        {"LastingSkillState", FsmState::FSM_STATE_LASTING},
    };
    auto caster = Entity(kLocalHero);
    for (const Case& c : cases) {
        // Back to the free state before each case, so that the state read below can only come from
        // this case's notice and not from the one before.
        caster->OnFSMStateChange(Vantrel::FSM::EntityFreeFSM::Instance());
        Send(std::string(c.message) +
             " { objguid: 5001 skillid: 100201 pos { x: 2350 z: 2000 } dir { angle: 15708 } targuid: 5003 }");
        EXPECT_EQ(StateOf(kLocalHero), static_cast<int>(c.state)) << c.message;
        EXPECT_EQ(caster->EntitySkillID, 100201);
        // The target is held weakly, so it has to be locked before it can be compared with the
        // registered entity.
        EXPECT_EQ(caster->entitySkillTarget.lock(), Entity(kEnemyHero));
        // The angle counts ten-thousandths of a radian: 15708 is 1.5708, a quarter turn, and its
        // sine of 1 lands in z.
        EXPECT_NEAR(caster->EntityFSMDirection.z, 1.0f, 1e-4);
        EXPECT_EQ(caster->isAbsorb, 0);
    }
    // An unknown caster changes nothing; a stage without a direction is logged.
    Send("PrepareSkillState { objguid: 999 skillid: 1 pos { x: 0 z: 0 } dir { angle: 0 } }");
    // Skill 7 must leave no trace: the handler fails on the missing direction before it stores the
    // skill, so the id checked below is still 100201.
    Send("PrepareSkillState { objguid: 5001 skillid: 7 pos { x: 0 z: 0 } }");
    EXPECT_TRUE(log.Contains("Handle Error msgid: 16"));
    EXPECT_EQ(caster->EntitySkillID, 100201);
}

// Pins the order inside a frame: notices are dispatched during the updates, and waiting routines
// resume after them. An effect notice therefore starts a routine in one frame and the effect
// exists at the end of the next.
TEST_F(BattleSkillNoticesTest, AreasAndProjectilesAppearOnTheFrameAfterTheirNotice) {
    GSToGC::RangeEffect range;
    range.set_guid(kLocalHero);
    range.set_effectid(2001);
    range.set_uniqueid(31);
    range.mutable_dir()->set_angle(0);
    range.mutable_pos()->set_x(3000);
    GSToGC::RangeEffectEnd end;
    end.set_uniqueid(31);

    // Notice and end in one frame: the end finds nothing, the area comes on the next frame.
    DispatchInNextFrame(72, range);
    // The early end is not remembered: area 31 still appears one frame later and stays.
    DispatchInNextFrame(73, end);
    Frame();
    EXPECT_FALSE(HasEffect(31));
    Frame();
    EXPECT_TRUE(HasEffect(31));

    // The end one frame later, in that frame's dispatch, still comes before the area.
    range.set_uniqueid(32);
    end.set_uniqueid(32);
    DispatchInNextFrame(72, range);
    Frame();
    // The second frame handles this end first and only then resumes the routine, so area 32
    // appears in the very frame that tried to end it.
    DispatchInNextFrame(73, end);
    Frame();
    EXPECT_TRUE(HasEffect(32));
    // Now the area exists, and the same end removes it in its own frame, without a wait.
    DispatchInNextFrame(73, end);
    Frame();
    EXPECT_FALSE(HasEffect(32));

    // A projectile whose owner left before the next frame is not made.
    GSToGC::EmitSkill emit;
    emit.set_guid(kAllyHero);
    emit.set_effectid(1001);
    emit.set_uniqueid(41);
    emit.mutable_dir()->set_angle(0);
    emit.set_targuid(kEnemyHero);
    DispatchInNextFrame(69, emit);
    Frame();
    // Removes the owner between the notice and the routine's next step, which has to look the
    // owner up again.
    Vantrel::GameEntity::EntityManager::HandleDelectEntity(kAllyHero);
    Frame();
    EXPECT_FALSE(HasEffect(41));
    // The uniqueid 41 is used again on purpose: the dropped projectile must not have reserved it.
    emit.set_guid(kLocalHero);
    DispatchInNextFrame(69, emit);
    Frame();
    EXPECT_FALSE(HasEffect(41));
    Frame();
    EXPECT_TRUE(HasEffect(41));

    // Without a direction the routine ends in its first step: nothing is made.
    emit.set_uniqueid(42);
    emit.clear_dir();
    DispatchInNextFrame(69, emit);
    Frame();
    Frame();
    EXPECT_FALSE(HasEffect(42));
}

// Separates the two halves of a hit: the event goes out in the dispatch frame, while the effect is
// added one frame later.
TEST_F(BattleSkillNoticesTest, HitsAreAnnouncedAtOnceAndChannelsAreNotMadeTwice) {
    events.Listen<std::uint64_t, std::uint32_t, std::uint64_t>(EGameEvent::eGameEvent_BroadcastBeAtk);
    GSToGC::HitTar hit;
    hit.set_guid(kLocalHero);
    hit.set_effectid(3001);
    hit.set_targuid(kSoldierA);  // within reach of the local hero: a short hit far away is not made
    // Effects are counted against this starting value, since the hit notice has no uniqueid to
    // look up.
    const std::size_t before = EffectManager::m_EffectMap.Count();
    DispatchInNextFrame(71, hit);
    Frame();
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"eGameEvent_BroadcastBeAtk(5001, 3001, 6001)"}));
    EXPECT_EQ(EffectManager::m_EffectMap.Count(), before);
    Frame();
    EXPECT_EQ(EffectManager::m_EffectMap.Count(), before + 1);

    GSToGC::NotifySkillModelLeading lead;
    lead.set_guid(kLocalHero);
    lead.set_effectid(4001);
    lead.set_uniqueid(51);
    lead.set_state(0);
    // The second pass repeats uniqueid 51 while that channel is still there. The bar is hidden
    // first, so seeing it again proves that the repeated notice started it and that it was not
    // left over.
    for (int i = 0; i < 2; ++i) {
        ProgressBarInterface::hideProgressBar();
        DispatchInNextFrame(74, lead);
        Frame();
        Frame();
        EXPECT_TRUE(HasEffect(51));
        EXPECT_TRUE(ProgressBarInterface::shown()) << i;  // started again for the same channel
        EXPECT_EQ(ProgressBarInterface::barType, ProgressBarInterface::BarType::BarSkill);
    }
    // One from the hit and one from the channel; a channel made twice would give before + 3.
    EXPECT_EQ(EffectManager::m_EffectMap.Count(), before + 2);
    // State 1 ends the channel. Like the start, it needs the dispatch frame and one more before
    // effect and bar are gone.
    lead.set_state(1);
    DispatchInNextFrame(74, lead);
    Frame();
    Frame();
    EXPECT_FALSE(HasEffect(51));
    EXPECT_FALSE(ProgressBarInterface::shown());
}

TEST_F(BattleSkillNoticesTest, BuffsAreKeptUntilRemovedAndTimeOutOnTheClock) {
    auto& buffs = Vantrel::Skill::BuffManager::Instance();
    Send("BuffEffect { guid: 5001 effectid: 1001 uniqueid: 21 targuid: 5003 time: 2000 state: 0 }");
    EXPECT_FALSE(buffs.IsHaveBuff(21));  // applied on the next frame
    Frame(0.5);
    ASSERT_TRUE(buffs.IsHaveBuff(21));
    // The buff belongs to targuid (5003), not to guid (5001), which names the other hero of the
    // notice.
    EXPECT_EQ(buffs.buffDict.Find(21)->get()->entity, Entity(kEnemyHero));
    EXPECT_TRUE(HasEffect(21));
    // An absent target registers nothing.
    Send("BuffEffect { guid: 5001 effectid: 1001 uniqueid: 22 targuid: 999 time: 2000 state: 0 }");
    Frame();
    EXPECT_FALSE(buffs.IsHaveBuff(22));
    // A removal needs no more than the uniqueid and state 1, and it too takes effect on the next
    // frame.
    Send("BuffEffect { uniqueid: 21 state: 1 }");
    Frame();
    EXPECT_FALSE(buffs.IsHaveBuff(21));
    EXPECT_FALSE(HasEffect(21));
}

TEST_F(BattleSkillNoticesTest, CooldownsAndFuryConcernHeroesOnly) {
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Iplayer>>(EGameEvent::eGameEvent_SkillCDInfo);
    Send("GOSkillCD { guid: 5001 skillid: 100201 time: 6500 }");
    auto& skills = Vantrel::GameData::PlayerSkillData::Instance();
    EXPECT_EQ(skills.Player.lock(), Entity(kLocalHero));
    // Milliseconds become seconds with the fraction kept: 6500 gives 6.5.
    EXPECT_FLOAT_EQ(skills.TotalTime, 6.5f);
    // The recorder prints the missing hero as 0, which is how the next check tells this event from
    // the first.
    Send("GOSkillCD { guid: 999 skillid: 100201 time: 1000 }");  // broadcast with no hero
    EXPECT_EQ(events.Count("eGameEvent_SkillCDInfo(0)"), 1);
    EXPECT_EQ(events.Names().size(), 2u);
    // Soldier 6001 exists but is no hero, so the three handlers stop with an error, logged under
    // ids 68, 52 and 44 in this order, and raise no further cooldown event.
    for (const char* message : {"GOSkillCD { guid: 6001 skillid: 1 time: 1 }", "FuryState { guid: 6001 state: 1 }",
                                "AbsorbRes { guid: 6001 res: true absorb1: 21001 }"})
        Send(message);
    for (const char* id : {"68", "52", "44"}) EXPECT_TRUE(log.Contains(std::string("Handle Error msgid: ") + id)) << id;
    EXPECT_EQ(events.Names().size(), 2u);
    Send("FuryState { guid: 5002 state: 1 }");
    EXPECT_EQ(skills.FuryState, GameDefine::EFuryState::eFuryFullState);
    // Only eGameEvent_SkillCDInfo is listened for, so the third record shows that a fury notice
    // for a hero raises that same event.
    EXPECT_EQ(events.Names().size(), 3u);
}

// The line about a unit out of sight reaches every destination that would keep it: the log
// at its usual level, and the phone overlay's list whatever the log's level.
TEST_F(BattleSkillNoticesTest, TheLineOfACooldownForAUnitOutOfSightReachesWhoeverKeepsIt) {
    // Level, platform and overlay list are shared by the whole process. The destructor puts them
    // back on whichever way the test ends.
    struct Restore {
        ~Restore() {
            engine::Log::SetMinLevel(engine::LogLevel::Debug);
            engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer);
            DebugManager::errorInfoList.clear();
        }
    } restore;
    Send("GOSkillCD { guid: 998 skillid: 1 time: 1 }");
    EXPECT_EQ(log.Count("GOSkillCD: no object 998"), 1);
    // With Info disabled the line must vanish from the log. Each notice uses a guid of its own, so
    // that one line cannot pass for another.
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    EXPECT_FALSE(engine::Log::Enabled(engine::LogLevel::Info));
    Send("GOSkillCD { guid: 997 skillid: 1 time: 1 }");
    EXPECT_FALSE(log.Contains("GOSkillCD: no object 997"));
    // The level is still Warning here, so what arrives in the overlay's list does not depend on
    // it.
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    Send("GOSkillCD { guid: 996 skillid: 1 time: 1 }");
    // Exactly one line: those for 998 and 997 came while the platform was LinuxPlayer and were not
    // kept in the list.
    EXPECT_EQ(DebugManager::errorInfoList, std::vector<std::string>{"GOSkillCD: no object 996"});
    engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    Send("GOSkillCD { guid: 995 skillid: 1 time: 1 }");
    EXPECT_EQ(log.Count("GOSkillCD: no object 995"), 1);
}

TEST_F(BattleSkillNoticesTest, AbsorbResultsForTheLocalHeroAndWhileSpectating) {
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Iplayer>>(EGameEvent::eGameEvent_AbsSkillInfo);
    // Holds its own reference, so the hero can still be examined after LocalPlayer is reset below.
    auto self = Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer;
    ASSERT_TRUE(self);
    Send("AbsorbBegin { guid: 5001 monsterguid: 7001 }");
    EXPECT_TRUE(self->IsAbsobing);
    EXPECT_TRUE(ProgressBarInterface::shown());
    EXPECT_EQ(ProgressBarInterface::barType, ProgressBarInterface::BarType::BarAbsorb);
    // A failed absorb only ends the absorbing.
    Send("AbsorbRes { guid: 5001 res: false absorb1: 21001 }");
    EXPECT_FALSE(self->IsAbsobing);
    EXPECT_FALSE(ProgressBarInterface::shown());
    // The slot is still 0 although the failed notice named 21001 in absorb1.
    EXPECT_EQ(self->AbsorbSlot(0), 0);
    EXPECT_FALSE(self->AbsorbProgressEffect);
    EXPECT_EQ(events.Names().size(), 0u);

    // Spectating (no local hero): the slots are recorded and the spectator panels told.
    Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer.reset();
    Send("AbsorbRes { guid: 5002 res: true absorb1: 21001 absorb2: 0 }");
    auto& skills = Vantrel::GameData::PlayerSkillData::Instance();
    // Slot 4 takes absorb1 and slot 5 stands for absorb2, which is reported even though its value
    // is 0. One event covers both.
    EXPECT_EQ(skills.Slot, 4);
    EXPECT_EQ(skills.SkillId, 21001);
    EXPECT_EQ(skills.Slot1, 5);
    EXPECT_EQ(events.Names().size(), 1u);
    // Without a local hero a fury value changes nothing.
    Send("FuryVal { guid: 5001 fury: 80 }");
    // Hero 5001 is still registered as an entity, yet the value 80 is not written, because the
    // notice counts for the local player alone.
    EXPECT_EQ(self->FuryValue, 0);
}

}  // namespace
