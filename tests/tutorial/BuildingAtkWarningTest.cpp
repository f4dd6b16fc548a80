// The warning rings of buildings that hit the local hero, and the opening tip of map 1002.
#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "battle/EntityFSM.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameTimeData.h"
#include "tutorial/tips/BuildingAtkWarningManager.h"
#include "tutorial/tips/IGuideMidMatchTip.h"
#include "ui/GameUserModel.h"

namespace tipstest {
namespace {

using Vantrel::GuideDate::BuildingAtkWarningManager;
using Vantrel::GuideDate::IGuideMidMatchTip;

// The warning manager is one object shared by all tests of the process, so SetUp() lets the
// warnings of earlier tests run out before it spawns this test's hero.
class BuildingAtkWarningTest : public TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        CopyProjectResource("effect/other/guangquan_jianta.prefab");
        CopyProjectResource("Audio/UIAudio/JTsj.audio");
        // The skill's release distance of 1600 is the range 16 that the ring's scale of 1 is
        // checked against below.
        WriteResource("Config/SkillCfg_manager.xml",
                      "<SkillCfg_manager><info un32ID=\"200101\"><n32ReleaseDistance>1600</n32ReleaseDistance></info>"
                      "</SkillCfg_manager>");
        Mgr();  // following hits from here on
        Tick(31);  // warnings of earlier tests end
        hero_ = SpawnLocalHero();
    }
    static BuildingAtkWarningManager& Mgr() { return BuildingAtkWarningManager::Instance(); }
    static void Hit(std::uint64_t from, std::uint64_t to) {
        EventCenter::Broadcast<std::uint64_t, std::uint32_t, std::uint64_t>(EGameEvent::eGameEvent_BroadcastBeAtk, from, 1u, to);
    }
    // `seconds` later, one tick as every fifth frame of the local hero runs it.
    void Tick(double seconds) {
        // The clock moves first and the manager is updated once after it, so whatever fell due in
        // between has to be handled in that single update.
        Pass(seconds);
        Mgr().OnUpdate();
    }
    static engine::GameObject* Ring(const Ientity& building) {
        // The ring hangs under the building's own object and is found there by name. Null means
        // that none is attached; whether an attached ring is visible is asked with activeSelf().
        engine::Transform* t = building.realObject->transform()->Find("guangquan_jianta(Clone)");
        return t ? t->gameObject() : nullptr;
    }
    static int Sounding() {
        int n = 0;
        // The queue holds sound sources of any effect, so a source counts only when it is playing
        // now and its clip is the warning sound. Empty entries are skipped.
        for (const auto& source : Vantrel::AudioManager::Instance().EffectAudioSourceQueue)
            if (source && source->isPlaying() && source->clip() && source->clip()->name() == "JTsj") ++n;
        return n;
    }
    std::shared_ptr<Iplayer> hero_;
};

// Follows one warning along its clock: hit at 0 s, sound over by 3 s, ring hidden by 6.5 s, a
// second hit without effect at 10 s, warning gone by 31 s.
TEST_F(BuildingAtkWarningTest, ATowerHittingTheHeroIsRingedOnceUntilItsWarningEnds) {
    auto tower = SpawnNpc(7001, kTower, EntityCampType::CampTypeB, {10, 0, 10});
    Hit(7001, kHeroGuid);
    engine::GameObject* ring = Ring(*tower);
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_EQ(Sounding(), 1);
    const engine::Vector3 p = ring->transform()->position(), m = tower->realObject->transform()->position();
    // The ring lies 0.2 above the building's own position.
    EXPECT_NEAR(p.y - m.y, 0.2f, 1e-4);
    EXPECT_NEAR(ring->transform()->localScale().x, 1.0f, 1e-4) << "range 16 of its first skill";

    Tick(3);  // the sound (2 s) is over
    EXPECT_EQ(Sounding(), 0);
    Tick(3.5);
    EXPECT_FALSE(ring->activeSelf()) << "hidden after 6 s";
    Tick(3.5);
    Hit(7001, kHeroGuid);  // 10 s after the first
    EXPECT_EQ(Sounding(), 0);
    // The ring is hidden but the warning still has its entry, and that entry keeps this second hit
    // from starting the sound again.
    EXPECT_EQ(Mgr().objDic.size(), 1u);

    Tick(21);  // 31 s: the warning has ended
    EXPECT_TRUE(Mgr().objDic.empty());
    EXPECT_FALSE(Ring(*tower));
    // With the entry gone the same tower counts as new: ring and sound both start again.
    Hit(7001, kHeroGuid);
    ASSERT_TRUE(Ring(*tower));
    EXPECT_TRUE(Ring(*tower)->activeSelf());
    EXPECT_EQ(Sounding(), 1);
}

TEST_F(BuildingAtkWarningTest, OnlyBuildingsHittingTheLivingLocalHeroAreRinged) {
    auto tower = SpawnNpc(7001, kTower, EntityCampType::CampTypeB, {10, 0, 10});
    auto second = SpawnNpc(7003, kTower, EntityCampType::CampTypeB, {20, 0, 10});
    auto soldier = SpawnNpc(7002, kSoldier, EntityCampType::CampTypeA, {3, 0, 3});
    auto other = SpawnHero(5002, 901, kHeroB, EntityCampType::CampTypeB, {8, 0, 8});
    Hit(7001, 7002);        // an allied soldier
    Hit(7001, 5002);        // another hero
    Hit(5002, kHeroGuid);   // a hero's skill
    Hit(7001, 424242);      // nobody known
    EXPECT_TRUE(Mgr().objDic.empty());
    // The hero is put into the dead state through its own state change, then set free again below,
    // so the same hit from the same tower is tried in both states.
    hero_->OnFSMStateChange(battletest::FSM::EntityDeadFSM::Instance());
    Hit(7001, kHeroGuid);
    EXPECT_TRUE(Mgr().objDic.empty()) << "a dead hero";
    hero_->OnFSMStateChange(battletest::FSM::EntityFreeFSM::Instance());

    Hit(7001, kHeroGuid);
    Hit(7003, kHeroGuid);
    // Each building has its own entry and ring, so two towers hitting the hero are warned of side
    // by side.
    EXPECT_EQ(Mgr().objDic.size(), 2u);
    EXPECT_TRUE(Ring(*tower) && Ring(*second));

    // A tower that falls while ringed loses its ring at once; another's death changes nothing.
    EventCenter::Broadcast<std::shared_ptr<Ientity>>(EGameEvent::eGameEvent_NotifyBuildingDes, tower);
    // No Tick() has run since the broadcast: the ring goes with the event itself and does not wait
    // for the next update.
    EXPECT_FALSE(Ring(*tower));
    EXPECT_TRUE(Ring(*second));
    EXPECT_EQ(Mgr().objDic.size(), 1u);
    Tick(1);
    // The update after the tower's fall must cope with the removed entry and leave the second
    // tower's warning alone.
    EXPECT_EQ(Mgr().objDic.size(), 1u);
}

// ---------------------------------------------------------------- the opening tip of map 1002

class MidMatchTipTest : public TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // A bare object named TPS1 is enough, since the tests look only for its clone and at
        // objTip.
        WriteResource("Guide/TPS1.prefab", "<Object name=\"TPS1\" layer=\"5\"/>");
    }
    void TearDown() override {
        // The map id lives in a shared object; left at 1002 it would make later tests start on the
        // map that has the tip.
        Vantrel::Model::GameUserModel::Instance().GameMapID = 0;
        TipsFixture::TearDown();
    }
    // Sets the battle clock outright, so a test can stand at any second of the battle without
    // running frames.
    static void AtClock(long long seconds) { GameTimeData::Instance().gametTime = std::chrono::seconds(seconds); }
    static void Countdown() { EventCenter::Broadcast<std::int64_t>(EGameEvent::eGameEvent_BattleTimeDownEnter, 3); }
    static bool TipShown() { return engine::ui::UiDriver::Find("TPS1(Clone)") != nullptr; }
};

TEST_F(MidMatchTipTest, OnMap1002TheTipShowsAtTheStartAndGoesAtFiveSeconds) {
    auto& tip = IGuideMidMatchTip::Instance();
    Vantrel::Model::GameUserModel::Instance().GameMapID = 1002;
    AtClock(0);
    // The map and the clock are set before registering, so both are in place by the time the
    // countdown notice comes.
    tip.RegisterListerner();
    Countdown();
    ASSERT_TRUE(tip.objTip);
    EXPECT_TRUE(TipShown());
    AtClock(4);
    tip.OnUpdate();
    EXPECT_TRUE(TipShown());
    // The limit is reached at exactly 5: at 4 the tip stayed, at 5 the update takes it away.
    AtClock(5);
    tip.OnUpdate();
    // One more frame is run before the object is looked for, so that its removal has taken effect.
    Step();
    EXPECT_FALSE(tip.objTip);
    EXPECT_FALSE(TipShown());
    Countdown();  // only the first notice of a battle counts
    EXPECT_FALSE(TipShown());
}

TEST_F(MidMatchTipTest, ABattleLeftTakesItsTipAndItsWaitWithItSoNoLaterBattleShowsThem) {
    auto& tip = IGuideMidMatchTip::Instance();
    auto& user = Vantrel::Model::GameUserModel::Instance();
    // Left before its countdown came: the next battle, on a map without the tip, shows none.
    user.GameMapID = 1002;
    AtClock(0);
    tip.RegisterListerner();
    // Leaving has to drop the wait for the countdown too. If it stayed, the Countdown() below
    // would show the tip on map 1005.
    tip.BattleLeft();
    user.GameMapID = 1005;
    tip.RegisterListerner();
    Countdown();
    EXPECT_FALSE(TipShown());
    // Left while it showed: it goes with the battle.
    user.GameMapID = 1002;
    tip.RegisterListerner();
    Countdown();
    ASSERT_TRUE(TipShown());
    // Here the tip is already on screen, so leaving must remove the object as well; no OnUpdate()
    // is called to do it.
    tip.BattleLeft();
    Step();
    EXPECT_FALSE(TipShown());
}

TEST_F(MidMatchTipTest, AReconnectIntoARunningBattleAndOtherMapsShowNothing) {
    auto& tip = IGuideMidMatchTip::Instance();
    Vantrel::Model::GameUserModel::Instance().GameMapID = 1002;
    // The map is right but the clock is already past the tip's 5 seconds, so the countdown notice
    // must not bring it up.
    AtClock(7);
    tip.RegisterListerner();
    Countdown();
    EXPECT_FALSE(TipShown());

    Vantrel::Model::GameUserModel::Instance().GameMapID = 1001;
    // The other way round: the clock is at the start and only the map differs, so it must be the
    // map that keeps the tip away.
    AtClock(0);
    tip.RegisterListerner();
    Countdown();
    EXPECT_FALSE(TipShown());
}

}  // namespace
}  // namespace tipstest
