// From the lobby into a battle through team matching: a team for a chosen mode and map,
// a friend invited and gone again, the search started and cancelled, the invitations of a
// friend and of the matchmaking server, the match found, hero selection and the battle.
#include <gtest/gtest.h>

#include <string>

#include "IntoBattleSession.h"
#include "battle/EntityManager.h"
#include "core/AppShell.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "lobby/matching/TeamMatchCtrl.h"

using engine::ui::UiDriver;
using Vantrel::GameState::GameStateType;

namespace e2e {
namespace {

class TeamMatchPathTest : public IntoBattleSession {};

TEST_F(TeamMatchPathTest, ATeamInvitesSearchesAndEntersTheBattleThroughHeroSelection) {
    ASSERT_NO_FATAL_FAILURE(ToLobby());
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());

    // --- the mode chooses the maps; a map asks for a team
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Match"));
    const std::string maps = kPage + "MatchInterface/MapSelect/Grid/";
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "MatchInterface/BattleMode/RankUp"));
    EXPECT_EQ(UiDriver::Find(maps + "1001"), nullptr);
    EXPECT_TRUE(Shown(maps + "1003"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "MatchInterface/BattleMode/AI"));
    EXPECT_TRUE(Shown(maps + "1001"));
    EXPECT_EQ(UiDriver::Find(maps + "1003"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "MatchInterface/BattleMode/Normal"));
    ASSERT_NO_FATAL_FAILURE(Click(maps + "1002"));
    ASSERT_TRUE(Got("8280 GCToCS.AskCreateMatchTeam {matchtype: 2 mapid: 1002}"));

    // --- the team: its map and kind, its leader, the online friends
    ASSERT_TRUE(WaitFor([&] { return Shown(kTeam + "TeamMember/Ranger"); })) << "no team window";
    EXPECT_EQ(Text(kTeam + "MapInfo/Name"), "Twin Rivers");
    EXPECT_EQ(Text(kTeam + "MapInfo/Type"), "(" + MsgText(40038) + ")");
    EXPECT_EQ(Text(kTeam + "TeamMember/Ranger/Level"), "LV3");
    EXPECT_TRUE(Shown(kTeam + "InvitationList/Grid/Dorn"));
    EXPECT_TRUE(Shown(kTeam + "InvitationList/Grid/Mira"));
    EXPECT_EQ(UiDriver::Find(kTeam + "InvitationList/Grid/Zed"), nullptr);  // offline
    EXPECT_TRUE(Clickable(kTeam + "MatchBtn"));
    EXPECT_FALSE(Clickable(kTeam + "InvitationBtn"));

    // A teammate invited joins (and leaves the friend list), then leaves (and comes back).
    ASSERT_NO_FATAL_FAILURE(Toggle(kTeam + "InvitationList/Grid/Dorn"));
    ASSERT_NO_FATAL_FAILURE(Click(kTeam + "InvitationBtn"));
    ASSERT_TRUE(Got("8283 GCToCS.AskInviteJoinMatchTeam {friendsNickName: \"Dorn\"}"));
    EXPECT_TRUE(SawMessage(-130775));
    ASSERT_TRUE(WaitFor([&] { return Shown(kTeam + "TeamMember/Dorn"); }));
    EXPECT_EQ(UiDriver::Find(kTeam + "InvitationList/Grid/Dorn"), nullptr);
    EXPECT_EQ(Text(kTeam + "TeamMember/Dorn/Level"), "LV7");
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMatchTeamPlayerInfo { isInsert: false nickname: \"Dorn\" }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kTeam + "InvitationList/Grid/Dorn"); }));
    EXPECT_EQ(UiDriver::Find(kTeam + "TeamMember/Dorn"), nullptr);
    // Notices about players the team does not know, or knows already, change nothing.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMatchTeamPlayerInfo { isInsert: false nickname: \"Ghost\" }"));
    ASSERT_NO_FATAL_FAILURE(Inject(
        "send NotifyMatchTeamPlayerInfo { postion: 3 isInsert: true nickname: \"Ranger\" headid: 9 userlevel: 30 }"));
    ASSERT_TRUE(WaitFor([&] { return log.Count("\"Ranger\" is already in the match team") == 1; }));
    EXPECT_EQ(log.Count("\"Ghost\" is not in the match team"), 1);
    EXPECT_EQ(Text(kTeam + "TeamMember/Ranger/Level"), "LV3");
    EXPECT_EQ(Vantrel::Ctrl::TeamMatchCtrl::Instance().mTeammateList.Count(), 1u);

    // --- the search: its clock and count; a friend's invitation meanwhile; cancelled at once
    ASSERT_NO_FATAL_FAILURE(Click(kTeam + "MatchBtn"));
    ASSERT_TRUE(Got("8284 GCToCS.AskStartMatch"));
    ASSERT_TRUE(WaitFor([&] { return Text(kSearch + "MatchedNum") == "3/6"; })) << "no search";
    EXPECT_TRUE(AppShell::Current()->IsQuickBattle);
    EXPECT_EQ(Text(kSearch + "Time"), "00:00");
    ASSERT_NO_FATAL_FAILURE(RunFor(1.05));
    EXPECT_EQ(Text(kSearch + "Time"), "00:01");
    EXPECT_TRUE(Shown(kTeam + "TeamMember/Ranger"));  // under the panel
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMatchInviteJoin { nickname: \"Mira\" }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kTips + "Accept"); }));
    EXPECT_EQ(Text(kTips + "Tips"), "Mira\n" + MsgText(40036));
    ASSERT_NO_FATAL_FAILURE(Click(kTips + "Accept"));
    ASSERT_TRUE(Got("8281 GCToCS.AskAddMatchTeam {friendsNickName: \"Mira\"}"));
    EXPECT_FALSE(Shown(kTips + "Accept"));
    ASSERT_NO_FATAL_FAILURE(Click(kSearch + "CancelBtn"));
    EXPECT_FALSE(Shown(kSearch + "CancelBtn"));
    ASSERT_TRUE(Got("8285 GCToCS.AskStopMatch"));

    // --- the matchmaking server asks for one more player: accepted
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyOneMatchNeedOne { mapid: 1002 fightid: 9 }"));
    ASSERT_TRUE(WaitFor([&] { return Text(kTips + "Tips") == MsgText(40037); }));
    ASSERT_NO_FATAL_FAILURE(Click(kTips + "Accept"));
    ASSERT_TRUE(Got("8288 GCToCS.NotifyOneMatchNeedOneRet {mapid: 1002 fightid: 9 isAccept: true}"));
    EXPECT_FALSE(Shown(kTips + "Accept"));

    // --- a second search finds a match: hero selection straight from the lobby
    ASSERT_NO_FATAL_FAILURE(Click(kTeam + "MatchBtn"));
    ASSERT_TRUE(Got("8284 GCToCS.AskStartMatch", 2));
    ASSERT_TRUE(WaitFor([&] { return Shown(kSearch + "CancelBtn"); }));
    EXPECT_EQ(Text(kSearch + "Time"), "00:00");  // a new search starts from nothing
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleBaseInfo { battleid: 9001 mapid: 1002 ifReconnect: false }"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Hero) && UiDriver::Find(kHero + "TopBar1"); }))
        << "no hero selection";
    EXPECT_FALSE(AppShell::Current()->IsQuickBattle);
    EXPECT_FALSE(Shown(kSearch + "CancelBtn"));
    EXPECT_FALSE(Shown(kTeam + "MatchBtn"));
    // The first bar starts from 60, and takes the server's 30 seconds at its first tick.
    EXPECT_EQ(engine::ui::UiDriver::Find(kHero + "TopBar1/Minute1")->GetComponent<engine::ui::Sprite>()->spriteName(), "16");
    ASSERT_NO_FATAL_FAILURE(RunFor(1.05));
    EXPECT_EQ(engine::ui::UiDriver::Find(kHero + "TopBar1/Minute1")->GetComponent<engine::ui::Sprite>()->spriteName(), "12");
    ASSERT_NO_FATAL_FAILURE(RunFor(0.7));  // the middle has faded in

    const std::string grid = kHero + "Animator_Area/HeroBox/Grid/HeroBox";
    ASSERT_NO_FATAL_FAILURE(Toggle(grid + "2"));
    ASSERT_TRUE(Got("16505 GCToSS.TrySeleceHero {heroid: 10002}"));
    ASSERT_NO_FATAL_FAILURE(Click(kHero + "Animator_Area/ConfirmButton"));
    ASSERT_TRUE(Got("16506 GCToSS.SelectHero {heroid: 10002}"));
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleStateChange { state: 2 statetimeleft: 0 }"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Play); })) << "no battle";
    ASSERT_TRUE(WaitFor([&] { return Vantrel::GameEntity::EntityManager::AllEntitys.ContainsKey(5001); }));
}

}  // namespace
}  // namespace e2e
