// The advanced tips of the second tutorial battle: the window built from its layout and the
// tip table, its ten triggers on their situations, the three-slot queue, the detail panel
// and its continue button, and the cool-downs.
#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "battle/GameDefine.h"
#include "core/EventCenter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "testkit/EventRecorder.h"
#include "tutorial/guide/AdvancedGuideCtrl.h"
#include "tutorial/tips/AdvancedGuideWindow.h"

namespace tipstest {
namespace {

using Vantrel::View::AdvancedGuideWindow;
// Start of each widget path below: the object made from the UIGuideInfo prefab carries "(Clone)"
// after its name.
const std::string kWin = "UIGuideInfo(Clone)/";

// Holds one window that the tests open and close through AdvancedGuideCtrl, as the game does, and
// feed by broadcasting game events. Results are read from the window's public lists and from the
// widgets on screen.
class AdvancedGuideWindowTest : public TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        CopyProjectResource("Config/LowerGuide.xml");
        CopyProjectResource("Guide/UIGuideInfo.prefab");
        CopyProjectResource("Guide/AdvancedGuideAtlas.prefab");
        window_.Init();
    }
    void TearDown() override {
        // Runs after tests that have already left through Exit() as well, so Hide() must put up
        // with a window that is hidden. The window is released before the base fixture is taken
        // down.
        window_.Hide();
        window_.Realse();
        TipsFixture::TearDown();
    }
    void Enter() { Vantrel::Ctrl::AdvancedGuideCtrl::Instance().Enter(); }
    void Exit() { Vantrel::Ctrl::AdvancedGuideCtrl::Instance().Exit(); }
    // Frames as the window manager runs them while the window is visible.
    void Frames(int n, double dt = 1.0 / 30) {
        // Time passes on every turn, but the window is updated only while visible. One turn with a
        // large dt stands for a long wait: Frames(1, 61) lets 61 s go by in a single update.
        for (int i = 0; i < n; ++i) {
            Pass(dt);
            if (window_.IsVisible()) window_.Update(static_cast<float>(dt));
        }
    }
    // Copies the queue front first, oldest tip first, into a vector that can be compared with a
    // plain list of tip ids.
    static std::vector<int> Queue(const AdvancedGuideWindow& w) { return {w.AdGuideShowTaskQueue.begin(), w.AdGuideShowTaskQueue.end()}; }
    // Slots are numbered from 1. A label that is not found reads "?", so the comparison fails with
    // a message.
    static std::string SlotText(int i) {
        return engine::ui::UiDriver::TextOf(kWin + "Anchor/Slot" + std::to_string(i) + "/BG/DynamicLabel").value_or("?");
    }
    void Level(int level) { EventCenter::Broadcast<int>(EGameEvent::eGameEvent_LocalPlayerLevelChange, level); }
    // The assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well. The Step() after the click lets its effects show before anything is
    // checked.
    void Click(const std::string& path) {
        auto r = engine::ui::UiDriver::Click(kWin + path);
        ASSERT_TRUE(r.ok) << r.error;
        Step();
    }

    AdvancedGuideWindow window_;
};

TEST_F(AdvancedGuideWindowTest, ShowsOnEnterWithTenTriggersAndDismantlesThemOnExit) {
    // Listeners that live as long as the process (the building warnings' manager) may already
    // be there, from an earlier test: the window's own come and go on top of them.
    const std::vector<EGameEvent> events = {EGameEvent::eGameEvent_PlayerGetCp, EGameEvent::eGameEvent_LocalPlayerLevelChange,
                                            EGameEvent::eGameEvent_AdvancedGuideShowTip,
                                            EGameEvent::eGameEvent_BroadcastBeAtk};
    std::vector<std::size_t> before;
    // Counted before the window shows, so that the end of the test can ask for exactly these
    // numbers again instead of zero.
    for (EGameEvent e : events) before.push_back(EventCenter::ListenerCount(e));
    Enter();
    ASSERT_TRUE(window_.IsVisible());
    EXPECT_EQ(window_.AdGuideTaskList.size(), 10u);
    EXPECT_EQ(window_.InfoWindowList.size(), 3u);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown(kWin + "Anchor/Slot" + std::to_string(i)));
    EXPECT_FALSE(Shown(kWin + "UIGuideWindow"));
    // The third trigger cools down for 60 s, which is why the waits meant to outlast a cool-down
    // come to a little more than that.
    EXPECT_EQ(window_.AdGuideTaskList[2]->mTaskCDtime, 60.0f);

    Exit();
    EXPECT_FALSE(window_.IsVisible());
    EXPECT_TRUE(window_.AdGuideTaskList.empty());
    // None of the window's listeners is left: the triggers' events and the tip event reach
    // only what listened before it showed.
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(EventCenter::ListenerCount(events[i]), before[i]) << static_cast<int>(events[i]);
}

TEST_F(AdvancedGuideWindowTest, FourTipsLeaveTheLastThreeInTheSlotsOldestFirst) {
    Enter();
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerGetCp);                                   // 1002
    // Only the full state is a situation for tip 1004; the running state must leave the queue as
    // it is.
    EventCenter::Broadcast<GameDefine::EFuryState>(EGameEvent::eGameEvent_FuryStateInfo,
                                                   GameDefine::EFuryState::eFuryRunState);        // nothing
    EventCenter::Broadcast<GameDefine::EFuryState>(EGameEvent::eGameEvent_FuryStateInfo,
                                                   GameDefine::EFuryState::eFuryFullState);       // 1004
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_GuideAbsorbTask, 20002);                   // 1005
    EventCenter::Broadcast(EGameEvent::eGameEvent_Reborn);                                        // 1006
    // Four tips came, 1002, 1004, 1005 and 1006, and the queue holds three: the oldest, 1002, has
    // dropped out and the others moved up one slot.
    EXPECT_EQ(Queue(window_), (std::vector<int>{1004, 1005, 1006}));
    EXPECT_EQ(SlotText(1), "Fury full");
    EXPECT_EQ(SlotText(2), "Monster absorbed");
    EXPECT_EQ(SlotText(3), "Back in action");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Shown(kWin + "Anchor/Slot" + std::to_string(i)));

    // Cooling down, the same situations queue nothing more.
    EventCenter::Broadcast(EGameEvent::eGameEvent_Reborn);
    // Tip 1002 is no longer queued, but its trigger is still cooling down: losing its place in the
    // queue does not make it ready again.
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerGetCp);
    EXPECT_EQ(Queue(window_), (std::vector<int>{1004, 1005, 1006}));
}

TEST_F(AdvancedGuideWindowTest, ASlotOpensItsDetailsAndContinueRemovesEveryCopyOfThatTip) {
    Enter();
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerGetCp);
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerEnterAltar);
    Frames(1, 61);  // both cool-downs run out while the window is visible
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerGetCp);
    // The same tip now stands first and last with another between them, the order needed to show
    // that continue removes more than the clicked slot.
    ASSERT_EQ(Queue(window_), (std::vector<int>{1002, 1007, 1002}));
    EXPECT_EQ(SlotText(3), "CP gained");

    ASSERT_NO_FATAL_FAILURE(Click("Anchor/Slot1/BG"));
    ASSERT_TRUE(Shown(kWin + "UIGuideWindow"));
    // TextOf gives an optional, so a missing label fails the comparison as a wrong text would.
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kWin + "UIGuideWindow/TopText"), "Earning CP");
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kWin + "UIGuideWindow/BottomText"),
              "Defeating enemies earns CP, the currency of the battle.");
    auto* pic = engine::ui::UiDriver::Find(kWin + "UIGuideWindow/CenterPic")->GetComponent<engine::ui::Sprite>();
    EXPECT_EQ(pic->atlas(), "AdvancedGuide");
    EXPECT_EQ(pic->spriteName(), "guide_1002");
    // Opening details keeps the tip queued.
    EXPECT_EQ(Queue(window_).size(), 3u);

    ASSERT_NO_FATAL_FAILURE(Click("UIGuideWindow/Button"));
    EXPECT_FALSE(Shown(kWin + "UIGuideWindow"));
    // Both copies of 1002 are gone, though only the first slot was opened. The remaining 1007
    // moves up to slot 1 and the two slots left without a tip are hidden.
    EXPECT_EQ(Queue(window_), (std::vector<int>{1007}));
    EXPECT_EQ(SlotText(1), "Altar");
    EXPECT_FALSE(Shown(kWin + "Anchor/Slot2"));
    EXPECT_FALSE(Shown(kWin + "Anchor/Slot3"));
}

TEST_F(AdvancedGuideWindowTest, ATowerHittingTheHeroQueuesOneTipPerCoolDown) {
    auto hero = SpawnLocalHero();
    auto tower = SpawnNpc(7001, kTower, EntityCampType::CampTypeB, {5, 0, 5});
    auto soldier = SpawnNpc(7002, kSoldier, EntityCampType::CampTypeB, {3, 0, 3});
    auto other = SpawnHero(5002, 901, kHeroB, EntityCampType::CampTypeB, {8, 0, 8});
    Enter();
    using Hit = std::tuple<std::uint64_t, std::uint64_t>;
    auto hit = [](std::uint64_t from, std::uint64_t to) {
        EventCenter::Broadcast<std::uint64_t, std::uint32_t, std::uint64_t>(EGameEvent::eGameEvent_BroadcastBeAtk, from, 1u, to);
    };
    // Four hits that must not count: a soldier on the hero, an enemy hero on the hero, the tower
    // on another hero, and an attacker whose id belongs to no entity.
    for (Hit h : {Hit{7002, kHeroGuid}, Hit{5002, kHeroGuid}, Hit{7001, 5002}, Hit{999, kHeroGuid}}) hit(std::get<0>(h), std::get<1>(h));
    EXPECT_TRUE(Queue(window_).empty()) << "only a building hitting the local hero counts";

    hit(7001, kHeroGuid);
    Frames(1, 10);
    // 10 s after the first hit the 60 s cool-down still runs, so this one adds nothing. The next
    // wait brings the total to 61 s, and the third hit queues a second copy.
    hit(7001, kHeroGuid);
    EXPECT_EQ(Queue(window_), (std::vector<int>{1003}));
    Frames(1, 51);
    hit(7001, kHeroGuid);
    EXPECT_EQ(Queue(window_), (std::vector<int>{1003, 1003}));
}

TEST_F(AdvancedGuideWindowTest, LevelTriggersFireAtTheirLevelOnlyAndBuildingsOfTheirTypes) {
    Enter();
    Level(2);
    // Level 2 belongs to neither trigger. Levels 3 and 4 then queue one tip each, which shows that
    // reaching 4 does not fire the trigger for 3 again.
    EXPECT_TRUE(Queue(window_).empty());
    Level(3);  // 1008's level
    Level(4);  // 1009's level
    EXPECT_EQ(Queue(window_), (std::vector<int>{1008, 1009}));

    auto tower = SpawnNpc(7001, kTower, EntityCampType::CampTypeB);
    EventCenter::Broadcast<std::shared_ptr<Ientity>>(EGameEvent::eGameEvent_NotifyBuildingDes, tower);
    EXPECT_EQ(Queue(window_).size(), 2u) << "a tower type the tip does not name";
    // Only the type number changes; the entity and the event stay the same. That the second
    // broadcast queues 1010 therefore shows that the type decides.
    tower->ObjTypeID = 22002;
    EventCenter::Broadcast<std::shared_ptr<Ientity>>(EGameEvent::eGameEvent_NotifyBuildingDes, tower);
    EXPECT_EQ(Queue(window_), (std::vector<int>{1008, 1009, 1010}));
}

TEST_F(AdvancedGuideWindowTest, TheShopTipFiresWhenTheHeroLeavesTheCircleAfterStandingInIt) {
    auto hero = SpawnLocalHero({0, 0, 0});
    Enter();
    // The hero stands where the server puts it, its model with it.
    auto moveTo = [&](engine::Vector3 p) {
        // The server position, the state data and the model are moved together, so that no part of
        // the hero is left at the old place for a later frame to go by.
        hero->GOSSI()->sServerBeginPos = hero->GOSSI()->sServerSyncPos = p;
        hero->EntityFSMChangedata(p, {1, 0, 0});
        hero->realObject->transform()->setPosition(p);
    };
    Frames(10);
    // At the origin the hero is about 42 from the centre (-32, 0, -28). Being outside is not
    // enough: the tip needs a step from inside to outside.
    EXPECT_TRUE(Queue(window_).empty()) << "outside the circle from the start";
    moveTo({-30, 0, -26});  // inside: within 8 of (-32, 0, -28)
    Frames(5);
    // 2 off on both axes, about 2.8 from the centre, so the hero is inside; standing there does
    // not fire the tip yet.
    EXPECT_TRUE(Queue(window_).empty());
    // 12 from the centre and so beyond the radius of 8: this is the leaving that fires tip 1001.
    moveTo({-20, 0, -28});
    Frames(5);
    EXPECT_EQ(Queue(window_), (std::vector<int>{1001}));

    // After the cool-down it takes another visit inside.
    Frames(2, 31);
    Frames(10);
    EXPECT_EQ(Queue(window_).size(), 1u);
    moveTo({-32, 0, -28});
    Frames(5);
    moveTo({0, 0, 0});
    Frames(5);
    EXPECT_EQ(Queue(window_), (std::vector<int>{1001, 1001}));
}

TEST_F(AdvancedGuideWindowTest, ANewShowingStartsFreshTriggersAndKeepsTheQueue) {
    Enter();
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerGetCp);
    Exit();
    EventCenter::Broadcast(EGameEvent::eGameEvent_Reborn);  // nobody listens between battles
    // The queue belongs to the window and outlives Exit(), while the triggers do not: the Reborn
    // just broadcast added no 1006.
    EXPECT_EQ(Queue(window_), (std::vector<int>{1002}));

    Enter();
    EXPECT_FALSE(Shown(kWin + "Anchor/Slot1")) << "the slots fill at the next tip";
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerGetCp);  // not cooling down in the new set
    // The first 1002 is the one kept from the earlier showing, the second comes from the new
    // trigger. With the old trigger's cool-down still running there would be only one.
    EXPECT_EQ(Queue(window_), (std::vector<int>{1002, 1002}));
    EXPECT_EQ(SlotText(1), "CP gained");
    // The new tip fills the slots from the whole queue, so the kept copy appears in slot 1 and the
    // new one in slot 2.
    EXPECT_TRUE(Shown(kWin + "Anchor/Slot2"));
}

}  // namespace
}  // namespace tipstest
