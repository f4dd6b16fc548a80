// The help tips of ordinary battles: which tips the server's counts arm, their checks and
// start and end events, the tip layout's objects, the show time and the finished tips.
#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "battle/GameDefine.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "tutorial/tips/SecondaryGuideManager.h"
#include "tutorial/tips/SecondaryTaskInfo.h"

namespace tipstest {
namespace {

using Vantrel::GuideDate::SecondaryGuideManager;
// An instantiated prefab carries its name with "(Clone)" added, so the object paths checked below
// start here.
const std::string kBoot = "SecondaryBoot(Clone)/";

// The manager is a singleton whose tips and counts outlive a test, so it is emptied on both sides
// of each one.
class SecondaryGuideTest : public TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        CopyProjectResource("Config/HelpTips.xml");
        CopyProjectResource("Guide/SecondaryBoot.prefab");
        Mgr().CleanAll();
    }
    void TearDown() override {
        // Emptied before the base fixture takes down the world in which the tip layout's objects
        // live.
        Mgr().CleanAll();
        TipsFixture::TearDown();
    }
    static SecondaryGuideManager& Mgr() { return SecondaryGuideManager::Instance(); }
    // What the server's message asks: per help id, the matches it was offered in.
    static void Arm(std::initializer_list<std::pair<int, int>> counts) {
        // Clearing first makes a call stand for a whole new message: shown tips go off and old
        // counts are dropped. The counts go in before InitTask, which also arms tips the list does
        // not name, such as 20001 and 20004.
        Mgr().CleanAll();
        for (auto [id, n] : counts) Mgr().InitFinishTask(id, n);
        Mgr().InitTask();
        Mgr().StartAllTask();
    }
    // The value travels in a std::any, so its exact type matters: Cp passes an int, the other two
    // a bool.
    static void Notice(EGameEvent id, const char* name, std::any value) {
        Vantrel::CEvent evt(id);
        evt.AddParam(name, std::move(value));
        EventCenter::SendEvent(evt);
    }
    static void Cp(int cp) { Notice(EGameEvent::eGameEvent_NotifyChangeCp, "Cp", cp); }
    static void LowHp(bool on) { Notice(EGameEvent::eGameEvent_NotifyHpLessWarning, "Tag", on); }
    static void Shop(bool on) { Notice(EGameEvent::eGameEvent_NotifyOpenShop, "Tag", on); }
    // Fury goes out as a typed broadcast, not as a CEvent with a named parameter.
    static void Fury(GameDefine::EFuryState s) {
        EventCenter::Broadcast<GameDefine::EFuryState>(EGameEvent::eGameEvent_FuryStateInfo, s);
    }
    // The clock moves before the manager updates, so OnUpdate sees the new time. Frames(1, 5.5) is
    // one long frame, not many short ones.
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i) {
            Pass(dt);
            Mgr().OnUpdate();
        }
    }
    // Gives -1 for a tip that is not armed, which keeps it apart from 0, armed but not shown yet.
    static int Times(int id) {
        auto* tip = Mgr().taskDic.Find(id);
        return tip ? (*tip)->sTimes : -1;
    }
};

TEST_F(SecondaryGuideTest, TheServersCountsDecideWhichTipsAreArmed) {
    // 20002 has been offered in as many matches as its row allows; 20003 once of three.
    Arm({{20002, 5}, {20003, 1}, {29999, 0}});
    EXPECT_FALSE(Mgr().taskDic.ContainsKey(20002));
    // A count of 0 does not arm a tip by itself: 29999 stays out.
    EXPECT_FALSE(Mgr().taskDic.ContainsKey(29999));
    ASSERT_TRUE(Mgr().taskDic.ContainsKey(20003));
    EXPECT_EQ((*Mgr().taskDic.Find(20003))->sMathches, 1);
    EXPECT_TRUE(Mgr().taskDic.ContainsKey(20001));
    EXPECT_TRUE(Mgr().taskDic.ContainsKey(20004));

    // A list naming a tip again and again says so once, and the first count holds.
    for (int i = 0; i < 1000; ++i) Mgr().InitFinishTask(20003, 0);
    EXPECT_EQ(log_.Count("secondary guide repeat"), 1);
    EXPECT_EQ((*Mgr().taskDic.Find(20003))->sMathches, 1);
    LowHp(true);
    EXPECT_FALSE(Shown(kBoot + "BackCity")) << "an unarmed tip shows nothing";
}

TEST_F(SecondaryGuideTest, TheCpTipShowsAt1500ForItsShowTimeAndFinishesAfterItsTimes) {
    Arm({});
    // The limit is inclusive: 1499 shows nothing, 1500 does.
    Cp(1499);
    EXPECT_FALSE(Shown(kBoot + "ShopCp"));
    Cp(1500);
    ASSERT_TRUE(Shown(kBoot + "ShopCp"));
    EXPECT_TRUE(Shown(kBoot + "ShopCp/Arrow"));
    Cp(2000);
    EXPECT_EQ(Times(20001), 1) << "further notices while shown change nothing";

    // The two frames add up: at 5.5 s the tip is still up, at 6.1 s its 6 s are over.
    Frames(1, 5.5);
    EXPECT_TRUE(Shown(kBoot + "ShopCp"));
    Frames(1, 0.6);
    EXPECT_FALSE(Shown(kBoot + "ShopCp")) << "gone after its 6 s";
    Cp(1600);  // the second of its two showings: reported done at once
    EXPECT_TRUE(Shown(kBoot + "ShopCp"));
    // isFinish is set when the last showing starts, but the entry stays in taskDic until that
    // showing ends. Find would give null after the next frame.
    EXPECT_TRUE((*Mgr().taskDic.Find(20001))->isFinish);
    Frames(1, 6);
    EXPECT_FALSE(Shown(kBoot + "ShopCp"));
    EXPECT_FALSE(Mgr().taskDic.ContainsKey(20001)) << "removed once its last showing ended";
    Cp(5000);
    EXPECT_FALSE(Shown(kBoot + "ShopCp"));
}

TEST_F(SecondaryGuideTest, LowHealthShopAndFuryTipsFollowTheirSituations) {
    Arm({});
    LowHp(true);
    // A repeated notice during a showing must not use up another one, so the count below stays 1.
    LowHp(true);
    EXPECT_TRUE(Shown(kBoot + "BackCity"));
    EXPECT_EQ(Times(20002), 1);
    // No frame passes in this test, so it is the notice that ends the showing, not the show time.
    LowHp(false);
    EXPECT_FALSE(Shown(kBoot + "BackCity"));

    Shop(true);
    EXPECT_TRUE(Shown(kBoot + "ToBuy"));
    Shop(false);
    EXPECT_FALSE(Shown(kBoot + "ToBuy"));

    Fury(GameDefine::EFuryState::eFuryFullState);
    EXPECT_TRUE(Shown(kBoot + "FurySkill"));
    Fury(GameDefine::EFuryState::eFuryRunState);
    EXPECT_FALSE(Shown(kBoot + "FurySkill"));
    EXPECT_FALSE(Mgr().taskDic.ContainsKey(20003)) << "one showing is all it has";
}

TEST_F(SecondaryGuideTest, ANewMessageSwitchesAShownTipOffAndItsOldEndDoesNothing) {
    Arm({});
    LowHp(true);
    ASSERT_TRUE(Shown(kBoot + "BackCity"));
    // Four matches are still below the five that kept 20002 out in the first test, so it is armed
    // again, with a fresh entry and no showings.
    Arm({{20002, 4}});
    EXPECT_FALSE(Shown(kBoot + "BackCity"));
    EXPECT_EQ(Times(20002), 0);
    // This end belongs to the showing the new message cut off; the new entry must still have its
    // showings left.
    LowHp(false);
    LowHp(true);
    EXPECT_TRUE(Shown(kBoot + "BackCity"));
    EXPECT_EQ(Times(20002), 1);
}

TEST_F(SecondaryGuideTest, WithoutTheLayoutATipCountsAsShownAndOnlyItsCheckEndsIt) {
    // Replaces the layout that SetUp copied, and must do so before the first tip asks for it.
    WriteResource("Guide/SecondaryBoot.prefab", "not a layout");
    Arm({});
    LowHp(true);
    EXPECT_TRUE(log_.Contains("secondary effect ui parent is null"));
    EXPECT_EQ(Times(20002), 1);
    // Twenty seconds pass, far beyond a show time like the 6 s of the cp tip.
    Frames(2, 10);
    LowHp(true);
    EXPECT_EQ(Times(20002), 1) << "no time-out ended the showing";
    LowHp(false);
    LowHp(true);
    // This is the second showing, and 20002 has two, so it is finished now and removed when the
    // check ends it.
    EXPECT_TRUE((*Mgr().taskDic.Find(20002))->isFinish);
    LowHp(false);
    EXPECT_FALSE(Mgr().taskDic.ContainsKey(20002));
}

}  // namespace
}  // namespace tipstest
