// Hero selection window by window: the countdown bars and their digits, what a tap may pick,
// the seats' marks, the random phase and the lobby guide's steps; and the offered heroes
// and the hero data's remaining-time texts.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/CEvent.h"
#include "engine/ui/Toggle.h"
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/heroes/HeroDatumWindow.h"
#include "testkit/EngineFixture.h"
#include "testkit/EventRecorder.h"
#include "tutorial/guide/IGuideTask.h"

namespace lobbytest {
namespace {

using Vantrel::Ctrl::HeroCtrl;

const std::string kHero = "SelectHero(Clone)/";
const std::string kGrid = kHero + "Animator_Area/HeroBox/Grid/HeroBox";
const std::string kConfirm = kHero + "Animator_Area/ConfirmButton";

class HeroWindowsTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        Vantrel::Model::GameUserModel::Instance().CanChooseHeroList = {10001, 10002};
    }
    void Open(int firstSeconds) {
        EventCenter::Broadcast(EGameEvent::eGameEvent_HeroFirstTime, firstSeconds);
        HeroCtrl::Instance().Enter();
        TickFor(1.8);
    }
    std::string Bar(int n) {
        const std::string bar = kHero + "TopBar" + std::to_string(n) + "/";
        return (Shown(bar + "Minute1") ? Sprite(bar + "Minute1") + " " : "") + Sprite(bar + "Minute2");
    }
};

TEST_F(HeroWindowsTest, TheBarsShowTheirDigitsAndCountDownByTheWholeSecondsMeasured) {
    Seat(1001, 1, "Ranger");
    Open(45);
    EXPECT_EQ(Bar(1), "14 14");  // 45, less the second the opening fade took
    Tick(2.4);                   // a long frame: the three whole seconds since the last tick
    EXPECT_EQ(Bar(1), "14 11");
    TickFor(38.5, 0.1);       // 35 ticks of 1.1 s
    EXPECT_EQ(Bar(1), "16");  // below ten the tens go
    TickFor(12, 0.1);
    EXPECT_EQ(Bar(1), "10");  // 0, and it stays there
    TickFor(3);
    EXPECT_EQ(Bar(1), "10");
    // The random phase: the first bar flips away, the second counts its own seconds.
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroSecondTime, 7);
    HeroCtrl::Instance().SetSelectState(HeroCtrl::HeroSelectState::RandomSelect);
    TickFor(0.6);
    EXPECT_FALSE(Shown(kHero + "TopBar1"));
    EXPECT_EQ(Bar(2), "7");
    TickFor(1.05);
    EXPECT_EQ(Bar(2), "6");
    // Hidden, the two times return to their starting values.
    HeroCtrl::Instance().Exit();
    HeroCtrl::Instance().Enter();
    EXPECT_EQ(Bar(1), "16 10");
}

TEST_F(HeroWindowsTest, BothBarsKeepTheirTensAtTenAndDropThemAtNine) {
    Seat(1001, 1, "Ranger");
    Open(11);
    EXPECT_EQ(Bar(1), "11 10");  // 10: bar 0's sprites are the digits plus 10
    TickFor(1.1);
    EXPECT_EQ(Bar(1), "19");
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroSecondTime, 11);
    HeroCtrl::Instance().SetSelectState(HeroCtrl::HeroSelectState::RandomSelect);
    TickFor(0.6);
    EXPECT_EQ(Bar(2), "1 1");
    TickFor(1.05);
    EXPECT_EQ(Bar(2), "1 0");
    TickFor(1.05);
    EXPECT_EQ(Bar(2), "9");
}

TEST_F(HeroWindowsTest, TheServersSecondsAtTheEndsOfTheirTypeCountWithoutOverflowing) {
    Seat(1001, 1, "Ranger");
    Open(std::numeric_limits<int>::min());
    Tick(2.4);
    EXPECT_EQ(Bar(1), "-214748354 2");  // shown as it came, and no longer counted
    HeroCtrl::Instance().Exit();
    Open(std::numeric_limits<int>::max());
    EXPECT_EQ(Bar(1), "214748374 16");  // one second gone
}

TEST_F(HeroWindowsTest, ATapPicksOnlyAUsableHeroNoTeammateHoldsAndMarksShowWhoHoldsWhat) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    Seat(1001, 1, "Ranger");
    Seat(1002, 3, "Dorn");
    Seat(1003, 2, "Mira");
    Open(30);
    EXPECT_EQ(Text(kHero + "TeamSelectInfo/Player2/Name"), "Dorn");
    EXPECT_EQ(Text(kHero + "EnemySelectInfo/Player1/Name"), "Mira");
    auto& ctrl = HeroCtrl::Instance();
    // An enemy's pick masks nothing; a teammate's masks the hero and can't be taken.
    ctrl.AddPreSelectHero(2, 10002);
    EXPECT_FALSE(Shown(kGrid + "2/HeroThumbnails/Clip"));
    EXPECT_EQ(Sprite(kHero + "EnemySelectInfo/Player1/Thumbnail"), "2");
    EXPECT_NE(Sprite(kHero + "EnemySelectInfo/Player1/Frame"), "329");
    ctrl.AddPreSelectHero(3, 10001);
    EXPECT_TRUE(Shown(kGrid + "1/HeroThumbnails/Clip"));
    // A seat no player holds changes nothing but still refreshes.
    ctrl.AddPreSelectHero(5, 10001);
    EXPECT_EQ(Sprite(kHero + "TeamSelectInfo/Player3/Thumbnail"), "");

    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "1"));  // Dorn's
    EXPECT_FALSE(Clickable(kConfirm));
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "3"));  // locked
    EXPECT_TRUE(Shown(kGrid + "3/Lock"));
    EXPECT_FALSE(Clickable(kConfirm));
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "2"));  // Mira's, on the other side
    EXPECT_TRUE(Clickable(kConfirm));
    ctrl.AddPreSelectHero(1, 10002);
    EXPECT_EQ(Sprite(kHero + "TeamSelectInfo/Player1/Frame"), "329");
    ASSERT_NO_FATAL_FAILURE(Click(kConfirm));
    EXPECT_EQ(Sent("GCToSS.TrySeleceHero"), std::vector<std::string>{"GCToSS.TrySeleceHero {heroid: 10002}"});
    EXPECT_EQ(Sent("GCToSS.SelectHero"), std::vector<std::string>{"GCToSS.SelectHero {heroid: 10002}"});
    // A click before any answer only disables the press: nothing more goes out.
    ctrl.AddRealSelectHero(1, 10002);
    EXPECT_TRUE(Shown(kHero + "TeamSelectInfo/Player1/ConfirmBar"));
    EXPECT_FALSE(Shown(kHero + "TeamSelectInfo/Player2/ConfirmBar"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "1"));
    EXPECT_FALSE(Clickable(kConfirm));
    EXPECT_EQ(Sent("GCToSS.TrySeleceHero").size(), 1u);
}

TEST_F(HeroWindowsTest, OnTheEvenSideTooOnlyATeammatesPickIsTaken) {
    Seat(1001, 2, "Ranger");
    Seat(1002, 4, "Dorn");
    Seat(1003, 1, "Mira");
    Open(30);
    auto& ctrl = HeroCtrl::Instance();
    ctrl.AddPreSelectHero(1, 10002);  // Mira, of the other side
    ctrl.AddPreSelectHero(4, 10001);  // Dorn, a teammate
    EXPECT_FALSE(Shown(kGrid + "2/HeroThumbnails/Clip"));
    EXPECT_TRUE(Shown(kGrid + "1/HeroThumbnails/Clip"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "1"));
    EXPECT_FALSE(Clickable(kConfirm));
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "2"));
    EXPECT_TRUE(Clickable(kConfirm));
}

TEST_F(HeroWindowsTest, TheAccountSeatedAgainWhileTheWindowIsOpenStillPicksAndSeesItsTeammates) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    Seat(1001, 1, "Ranger");
    Seat(1002, 3, "Dorn");
    Open(30);
    // The server empties the account's seat and fills it again: a new player object.
    players->RemoveAccountBySeat(1);
    Seat(1001, 1, "Ranger");
    HeroCtrl::Instance().AddPreSelectHero(3, 10001);
    EXPECT_TRUE(Shown(kGrid + "1/HeroThumbnails/Clip")) << "a teammate's pick";
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "2"));
    EXPECT_TRUE(Clickable(kConfirm));
    EXPECT_EQ(Sent("GCToSS.TrySeleceHero"), std::vector<std::string>{"GCToSS.TrySeleceHero {heroid: 10002}"});
}

TEST_F(HeroWindowsTest, TheLocalConfirmationPlaysInTheFirstPhaseAndIsTheServersChoiceInTheRandomOne) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    Seat(1001, 1, "Ranger");
    Open(30);
    testkit::EventRecorder rec;
    rec.Listen<int>(EGameEvent::eGameEvent_HeroRealSelect);
    auto& ctrl = HeroCtrl::Instance();
    auto playing = [](const std::string& clip) {
        for (const auto& source : Vantrel::AudioManager::Instance().EffectAudioSourceQueue)
            if (source && source->isPlaying() && source->clip() && source->clip()->name() == clip) return true;
        return false;
    };
    ctrl.AddRealSelectHero(1, 10001);
    EXPECT_TRUE(rec.Names().empty());
    EXPECT_TRUE(playing("Kael_select"));
    ctrl.SetSelectState(HeroCtrl::HeroSelectState::EnterSelect);
    ctrl.SetSelectState(HeroCtrl::HeroSelectState::RandomSelect);
    ctrl.AddRealSelectHero(1, 10002);
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEvent_HeroRealSelect(10002)"});
    EXPECT_FALSE(playing("Lyra_select"));
    EXPECT_TRUE(playing("daojishi"));  // the random phase's countdown, until selection ends
    EXPECT_EQ(shown.back(), 10003);
    EXPECT_EQ(Text(kHero + "Animator_Area/HeroDestribe/Name/Label"), "Lyra");
    EXPECT_TRUE(UiDriver::Find(kGrid + "2")->GetComponent<engine::ui::Toggle>()->value());
    // The server's hero is not asked for again, though the first bar is still flipping away.
    EXPECT_TRUE(Sent("GCToSS.TrySeleceHero").empty());
    // A pick reported twice for a seat keeps the newer hero.
    Seat(1002, 3, "Dorn");
    ctrl.AddPreSelectHero(3, 10001);
    ctrl.AddPreSelectHero(3, 10003);
    EXPECT_EQ(*ctrl.heroSelectDic.Find(1002), 10003);
    ctrl.Exit();
    EXPECT_FALSE(playing("daojishi"));
}

// A seat notice that empties a seat during selection takes the player's record away while
// its picks are listed; the seats and the grid refreshed afterwards no longer show them.
TEST_F(HeroWindowsTest, APlayerWhoLeavesItsSeatTakesItsPicksOffTheSeatsAndTheGrid) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    Seat(1001, 1, "Ranger");
    Seat(1002, 3, "Dorn");
    Open(30);
    auto& ctrl = HeroCtrl::Instance();
    ctrl.AddPreSelectHero(3, 10001);
    ctrl.AddRealSelectHero(3, 10001);
    ASSERT_TRUE(Shown(kGrid + "1/HeroThumbnails/Clip"));
    ASSERT_TRUE(Shown(kHero + "TeamSelectInfo/Player2/ConfirmBar"));

    std::string error;
    ASSERT_TRUE(gate->Inject("gate", "send BattleSeatPosInfo { posinfo { pos: 3 guid: 0 } }", error)) << error;
    ASSERT_TRUE(testkit::PollUntil([&] {
        NetworkManager::Instance().Update(0);
        return !players->AccountDic.ContainsKey(1002);
    })) << "the seat notice did not arrive";

    // The next refreshes read the seats again: Dorn's pick and confirmation are gone.
    ctrl.AddPreSelectHero(1, 10002);
    EXPECT_FALSE(Shown(kGrid + "1/HeroThumbnails/Clip"));
    ctrl.AddRealSelectHero(5, 10003);  // a seat nobody holds: only the refresh
    EXPECT_FALSE(Shown(kHero + "TeamSelectInfo/Player2/ConfirmBar"));
    // The hero Dorn held is free for the local player again.
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "1"));
    EXPECT_TRUE(Clickable(kConfirm));
}

TEST_F(HeroWindowsTest, TheWindowAnswersTheGuidesHeroSteps) {
    Seat(1001, 1, "Ranger");
    std::vector<std::string> seen;
    Callback<Vantrel::CEvent> record(this, [&](const Vantrel::CEvent& e) {
        using State = Vantrel::GuideDate::IGuideTask::TaskState;
        if (const State* s = e.GetParamAs<State>("TaskState"))
            seen.push_back(std::to_string(static_cast<int>(e.GetEventId())) + "/" + std::to_string(static_cast<int>(*s)));
    });
    const std::vector<EGameEvent> ends{EGameEvent::eGameEvent_UIGuideRoomBeginBtnEnd,
                                       EGameEvent::eGameEvent_UIGuideSelectHeroHeadEnd,
                                       EGameEvent::eGameEvent_UIGuideSelectHeroCommitEnd,
                                       EGameEvent::eGameEvent_UIGuideTriggerSelectHero};
    for (EGameEvent e : ends) EventCenter::AddListener(e, record);
    Open(30);
    EventCenter::Broadcast(EGameEvent::eGameEvent_UIGuideSelectHeroHeadStart, EGameEvent::eGameEvent_UIGuideSelectHeroHeadEnd);
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "1"));
    ASSERT_NO_FATAL_FAILURE(Click(kConfirm));
    // TaskShow is 1, TaskEnd 2: the room step ended on show, then the trigger (so that the hero
    // line the room's line arms can open), then the hero steps.
    EXPECT_EQ(seen, (std::vector<std::string>{"-1010/2", "-5006/2", "-1011/1", "-1011/2", "-1012/2"}));
    HeroCtrl::Instance().Exit();
    seen.clear();
    EventCenter::Broadcast(EGameEvent::eGameEvent_UIGuideSelectHeroHeadStart, EGameEvent::eGameEvent_UIGuideSelectHeroHeadEnd);
    EXPECT_TRUE(seen.empty());
    for (EGameEvent e : ends) EventCenter::RemoveListener(e, record);
}

class OfferedHeroesTest : public testkit::EngineFixture {};

TEST_F(OfferedHeroesTest, UsableHeroesComeFirstInTableOrderAndTutorialHeroesAreNeverOffered) {
    // The order is the account's: built with its first selection, kept until it logs out.
    std::string table = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<herochoose>\n";
    for (auto [id, guide] : {std::pair{10001, 0}, {10002, 0}, {10003, 1}, {10004, 0}, {10005, 0}})
        table += "  <info number=\"" + std::to_string(id) + "\"><name_ch>H" + std::to_string(id) +
                 "</name_ch><pic_icon>1</pic_icon><newsguidehero>" + std::to_string(guide) + "</newsguidehero></info>\n";
    WriteResource("Config/HeroChooseCfg.xml", table + "</herochoose>\n");
    ConfigReader::ClearAllTablesForTesting();
    Vantrel::Model::GameUserModel::Instance().CanChooseHeroList = {10005, 10003, 10002};
    // The account's first selection (after an earlier account's, which Clear ends).
    HeroCtrl::Instance().Clear();
    HeroCtrl::Instance().Enter();
    std::vector<int> offered;
    for (const auto& hero : HeroCtrl::Instance().heroInfoList) offered.push_back(hero.HeroSelectNum);
    EXPECT_EQ(offered, (std::vector<int>{10002, 10005, 10001, 10004}));
    // A hero usable later keeps its place: the order is built once.
    Vantrel::Model::GameUserModel::Instance().CanChooseHeroList.push_back(10001);
    HeroCtrl::Instance().Enter();
    offered.clear();
    for (const auto& hero : HeroCtrl::Instance().heroInfoList) offered.push_back(hero.HeroSelectNum);
    EXPECT_EQ(offered, (std::vector<int>{10002, 10005, 10001, 10004}));
    // The next account's first selection puts its own usable heroes first.
    HeroCtrl::Instance().Clear();
    Vantrel::Model::GameUserModel::Instance().CanChooseHeroList = {10004};
    EXPECT_EQ(HeroCtrl::Instance().selectState, HeroCtrl::HeroSelectState::InitSelect);
    HeroCtrl::Instance().Enter();
    offered.clear();
    for (const auto& hero : HeroCtrl::Instance().heroInfoList) offered.push_back(hero.HeroSelectNum);
    EXPECT_EQ(offered, (std::vector<int>{10004, 10001, 10002, 10005}));
    ConfigReader::ClearAllTablesForTesting();
}

TEST(HeroDatumText, RemainingTimeReadsInDaysOrInSeconds) {
    using Vantrel::View::HeroDatumWindow;
    EXPECT_EQ(HeroDatumWindow::RemainingText(86400 + 2 * 3600 + 3 * 60 + 9), "1Day2Time3Minute");
    EXPECT_EQ(HeroDatumWindow::RemainingText(45), "0Time0Minute45Second");
    EXPECT_EQ(HeroDatumWindow::RemainingText(60), "0Day0Time1Minute");
    EXPECT_EQ(HeroDatumWindow::RemainingText(3 * 86400), "3Day0Time0Minute");
}

}  // namespace
}  // namespace lobbytest
