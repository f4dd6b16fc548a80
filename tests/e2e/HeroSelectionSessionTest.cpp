// Hero selection as the player meets it after a match is found: locked heroes, a choice the
// server refuses, countdowns that run out with no choice, the hero the server settles, and a
// return into a running selection that restores the picks.
#include <gtest/gtest.h>

#include <string>

#include "IntoBattleSession.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "lobby/heroes/HeroCtrl.h"

using engine::ui::UiDriver;
using Vantrel::GameState::GameStateType;

namespace e2e {
namespace {

const std::string kGrid = kHero + "Animator_Area/HeroBox/Grid/HeroBox";
const std::string kConfirm = kHero + "Animator_Area/ConfirmButton";

class HeroSelectionSessionTest : public IntoBattleSession {
protected:
    // A match found from the lobby: hero selection with its middle faded in.
    void ToHeroSelection() {
        ASSERT_NO_FATAL_FAILURE(ToLobby());
        ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMatchTeamSwitch { startflag: true }"));
        ASSERT_NO_FATAL_FAILURE(Inject("send BattleBaseInfo { battleid: 9001 mapid: 1002 ifReconnect: false }"));
        ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Hero) && UiDriver::Find(kConfirm); }));
        ASSERT_NO_FATAL_FAILURE(RunFor(1.8));
    }
    std::string Sprite(const std::string& path) const {
        engine::GameObject* go = UiDriver::Find(path);
        auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    std::string Description() const { return Text(kHero + "Animator_Area/HeroDestribe/Name/Label"); }
};

TEST_F(HeroSelectionSessionTest, ARefusedChoiceKeepsTheWindowOpenWithItsMessageAndAnotherHeroCanBeConfirmed) {
    ASSERT_NO_FATAL_FAILURE(ToHeroSelection());
    // A locked hero can be read about but not picked.
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "3"));
    EXPECT_EQ(Description(), "Borin");
    EXPECT_FALSE(Clickable(kConfirm));
    // Kael is picked and confirmed; the server refuses him.
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "1"));
    ASSERT_TRUE(Got("16505 GCToSS.TrySeleceHero {heroid: 10001}"));
    ASSERT_NO_FATAL_FAILURE(Click(kConfirm));
    ASSERT_TRUE(Got("16506 GCToSS.SelectHero {heroid: 10001}"));
    ASSERT_TRUE(WaitFor([&] { return SawMessage(-2); }));
    EXPECT_TRUE(InState(GameStateType::GS_Hero));
    EXPECT_TRUE(Shown(kConfirm));
    EXPECT_FALSE(Shown(kHero + "TeamSelectInfo/Player1/ConfirmBar"));
    EXPECT_FALSE(Clickable(kConfirm));
    // Another hero is still open to the player.
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "2"));
    ASSERT_TRUE(Got("16505 GCToSS.TrySeleceHero {heroid: 10002}"));
    ASSERT_NO_FATAL_FAILURE(Click(kConfirm));
    ASSERT_TRUE(Got("16506 GCToSS.SelectHero {heroid: 10002}"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kHero + "TeamSelectInfo/Player1/ConfirmBar"); }));
    // After the confirmation a tap only changes the description.
    ASSERT_NO_FATAL_FAILURE(Toggle(kGrid + "1"));
    EXPECT_EQ(Description(), "Kael");
    EXPECT_FALSE(Clickable(kConfirm));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 16505 "), 2);
    EXPECT_EQ(GateCount("recv 16506 "), 2);
}

TEST_F(HeroSelectionSessionTest, CountdownsRunOutWithoutAChoiceAndTheServersHeroIsShown) {
    ASSERT_NO_FATAL_FAILURE(ToHeroSelection());
    ASSERT_NO_FATAL_FAILURE(Inject("send WarningToSelectHero {}"));
    ASSERT_TRUE(WaitFor([&] { return SawMessage(10015); }));
    // The first phase's 30 seconds pass: the bar stops at 0 and nothing is sent.
    ASSERT_NO_FATAL_FAILURE(RunFor(31.5));
    EXPECT_EQ(Sprite(kHero + "TopBar1/Minute2"), "10");
    EXPECT_FALSE(Shown(kHero + "TopBar1/Minute1"));
    ASSERT_NO_FATAL_FAILURE(RunFor(2));
    EXPECT_EQ(Sprite(kHero + "TopBar1/Minute2"), "10");
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 16505 ") + GateCount("recv 16506 "), 0);

    // The random phase: the server settles the local hero, which the window shows as its own.
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleStateChange { state: 1 statetimeleft: 5 }"));
    ASSERT_TRUE(WaitFor([] {
        return Vantrel::Ctrl::HeroCtrl::Instance().selectState == Vantrel::Ctrl::HeroCtrl::HeroSelectState::RandomSelect;
    }));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.6));
    EXPECT_TRUE(Shown(kHero + "TopBar2/Minute2"));
    ASSERT_NO_FATAL_FAILURE(Inject("send HeroInfo { heroposinfo { pos: 1 heroid: 10002 } }"));
    ASSERT_TRUE(WaitFor([&] { return SawMessage(10003); }));
    EXPECT_EQ(Description(), "Lyra");
    EXPECT_TRUE(Shown(kHero + "TeamSelectInfo/Player1/ConfirmBar"));
    EXPECT_EQ(Text(kHero + "SkinsInterface/DefaultSkin/NamePlate/Name"), "Lyra");
    ASSERT_NO_FATAL_FAILURE(RunFor(6));
    EXPECT_EQ(Sprite(kHero + "TopBar2/Minute2"), "0");
    EXPECT_FALSE(Shown(kHero + "TopBar2/Minute1"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 16505 ") + GateCount("recv 16506 "), 0);
    EXPECT_FALSE(Clickable(kConfirm));
}

TEST_F(HeroSelectionSessionTest, AReturnIntoARunningSelectionRestoresThePicks) {
    ASSERT_NO_FATAL_FAILURE(ToLobby());
    // The gate says the account's battle is still running; the lobby offers to return.
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleBaseInfo { battleid: 9001 mapid: 1002 ifReconnect: true }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kBox + "Status/Button"); }));
    ASSERT_NO_FATAL_FAILURE(Click(kBox + "Status/Button"));
    ASSERT_TRUE(Got("16386 GCToSS.AskEnterBattle"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Hero) && UiDriver::Find(kConfirm); }))
        << "no hero selection";
    ASSERT_NO_FATAL_FAILURE(Inject(
        "send NotifyReconnectInfo { battlestate: 0 "
        "reconnectinfo { pos: 1 guid: 1001 nickname: \"Ranger\" heroid: 10002 } "
        "reconnectinfo { pos: 3 guid: 1002 nickname: \"Dorn\" heroid: 10001 ifselected: true } "
        "reconnectinfo { pos: 2 guid: 1003 nickname: \"Mira\" } }"));
    // The local tap comes back and is sent again; the teammate's confirmed hero is masked.
    ASSERT_TRUE(Got("16505 GCToSS.TrySeleceHero {heroid: 10002}"));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.8));
    EXPECT_EQ(Description(), "Lyra");
    EXPECT_TRUE(Shown(kHero + "TeamSelectInfo/Player2/ConfirmBar"));
    EXPECT_TRUE(Shown(kGrid + "1/HeroThumbnails/Clip"));
    EXPECT_FALSE(Shown(kGrid + "2/HeroThumbnails/Clip"));
    EXPECT_EQ(Sprite(kHero + "TeamSelectInfo/Player1/Thumbnail"), "2");
    EXPECT_TRUE(Clickable(kConfirm));
    ASSERT_NO_FATAL_FAILURE(Click(kConfirm));
    ASSERT_TRUE(Got("16506 GCToSS.SelectHero {heroid: 10002}"));
}

}  // namespace
}  // namespace e2e
