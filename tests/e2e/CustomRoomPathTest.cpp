// From the lobby into a battle through a custom room, as a player goes: the battle-mode
// page, a new room on a chosen map with a password, the room's seats, chat and invitations,
// the host's start, hero selection and loading; and the room list, joining by number and
// password, the room invitations and the quick battles and training of the same page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "IntoBattleSession.h"
#include "battle/EntityManager.h"
#include "battle/PlayerManager.h"
#include "core/AppShell.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/rooms/InviteOtherPlayer.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/GameUserModel.h"

using engine::ui::UiDriver;
using Vantrel::GameState::GameStateType;
using Vantrel::Model::GameUserModel;

namespace e2e {
namespace {

class CustomRoomPathTest : public IntoBattleSession {
protected:
    std::string Sprite(const std::string& path) const {
        engine::GameObject* go = UiDriver::Find(path);
        auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    std::string Seat(int n) const { return kRoom + "TeamBackground" + std::to_string(n % 2 ? 1 : 2) + "/Player" + std::to_string(n); }
    std::string HeroSeat(int n) const {
        return kHero + (n % 2 ? "TeamSelectInfo" : "EnemySelectInfo") + "/Player" + std::to_string((n + 1) / 2);
    }
};

TEST_F(CustomRoomPathTest, TheLobbyLeadsThroughACustomRoomAndHeroSelectionIntoTheBattle) {
    ASSERT_NO_FATAL_FAILURE(ToLobby());
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());

    // --- a new room: the custom maps, no map chosen yet, then map 1002 with a password
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Custom"));
    const std::string maps = kPage + "CustomInterface/CreateBattles/Mapselect/Grid/";
    for (const char* map : {"1002", "1003", "1000", "1005"}) EXPECT_TRUE(Shown(maps + map)) << map;
    EXPECT_EQ(UiDriver::Find(maps + "1001"), nullptr);  // a training map
    EXPECT_EQ(Sprite(maps + "1003/tSprite"), "Map1003");
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "CustomInterface/CreateBattles/CreateButton"));
    EXPECT_TRUE(SawMessage(40051));
    ASSERT_NO_FATAL_FAILURE(Click(maps + "1002"));
    ASSERT_NO_FATAL_FAILURE(Type(kPage + "CustomInterface/CreateBattles/Password", "pw"));
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "CustomInterface/CreateBattles/CreateButton"));
    ASSERT_TRUE(Got("8260 GCToCS.AskCreateRoom {mapid: 1002 passwd: \"pw\"}"));

    // --- the room
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room) && Shown(Seat(1)); })) << "no room";
    ASSERT_NO_FATAL_FAILURE(RunFor(1.8));  // the sides slide in, the rest fades in
    EXPECT_FALSE(Shown(kPage + "ModeSelect/Custom"));
    EXPECT_EQ(Text(kRoom + "Animator_Area/RoomID/Label"), "ROOM NUMBER: 77");
    EXPECT_EQ(Text(kRoom + "TeamBackground1/TeamPlate/Label"), "Twin Rivers");
    EXPECT_EQ(Text(Seat(1) + "/Name"), "Ranger");
    EXPECT_TRUE(Shown(Seat(1) + "/HostSign"));
    EXPECT_EQ(Text(Seat(1) + "/Gold/GoldNumber"), "5000");
    EXPECT_TRUE(Shown(Seat(3) + "/Tip"));
    EXPECT_TRUE(Shown(kRoom + "Animator_Area/CtrlBtn/Start/Start/Start1"));
    EXPECT_FALSE(Shown(kRoom + "StartBtn_effect/start_stars"));  // alone in the room

    // Seats fill and empty as the notices say; a seat the room lacks changes nothing.
    ASSERT_NO_FATAL_FAILURE(Inject(
        "send BattleSeatPosInfo { posinfo { pos: 3 guid: 1002 nickname: \"Dorn\" ifready: true headid: 2 gold: 3000 } }"));
    ASSERT_TRUE(WaitFor([&] { return Text(Seat(3) + "/Name") == "Dorn"; }));
    EXPECT_TRUE(Shown(Seat(3) + "/Preparation"));
    EXPECT_EQ(Text(Seat(3) + "/Gold/GoldNumber"), "3000");
    EXPECT_EQ(Sprite(Seat(3) + "/Hero/Thumbnail"), "2");
    EXPECT_TRUE(Shown(kRoom + "StartBtn_effect/start_stars"));  // everyone ready
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleSeatPosInfo { posinfo { pos: 12 guid: 1003 nickname: \"Mira\" } }"));
    ASSERT_TRUE(WaitFor([&] { return log.Count("seat notice for seat 12") == 1; }));
    EXPECT_EQ(Vantrel::GameEntity::PlayerManager::Instance->AccountDic.Count(), 2u);
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleSeatPosInfo { posinfo { pos: 3 guid: 0 } }"));
    ASSERT_TRUE(WaitFor([&] { return Text(Seat(3) + "/Name").empty(); }));
    EXPECT_TRUE(Shown(Seat(3) + "/Tip"));
    EXPECT_FALSE(Shown(Seat(3) + "/Preparation"));

    // A friend from the room's list; the invite button waits for a tick.
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Mall"));
    ASSERT_TRUE(Got("8218 GCToCS.AskCanInviteFriends"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kRoomInvite + "ShowList/Panel/Grid/1002"); }));
    EXPECT_EQ(Text(kRoomInvite + "ShowList/Panel/Grid/1003/Name/Label"), "Mira");
    EXPECT_FALSE(Clickable(kRoomInvite + "InviteBtn"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kRoomInvite + "ShowList/Panel/Grid/1002"));
    ASSERT_NO_FATAL_FAILURE(Click(kRoomInvite + "InviteBtn"));
    ASSERT_TRUE(Got("8213 GCToCS.AskInviteFriendsToBattle {battleid: 77 guididx: 1002}"));
    EXPECT_EQ(GateCount("recv 8213 "), 1);
    EXPECT_FALSE(Shown(kRoomInvite + "InviteBtn"));

    // The room's chat: an empty line is refused, a line goes out, a line of seat 1 comes in.
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/TalkArea/SendMsg"));
    EXPECT_TRUE(SawMessage(-16));
    ASSERT_NO_FATAL_FAILURE(Type(kRoom + "Animator_Area/TalkArea/Input", "hello"));
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/TalkArea/SendMsg"));
    ASSERT_TRUE(Got("8267 GCToCS.AskChatInRoom {chat: \"hello\"}"));
    EXPECT_EQ(Text(kRoom + "Animator_Area/TalkArea/Input"), "");
    ASSERT_NO_FATAL_FAILURE(Inject("send ChatInRoom { pos: 1 chat: \"hi all\" }"));
    ASSERT_TRUE(WaitFor([&] { return Text(kRoom + "Animator_Area/TalkArea/ShowTalk") == "[0bf4f5]Ranger[-]:hi all"; }));
    ASSERT_NO_FATAL_FAILURE(Inject("send ChatInRoom { pos: 6 chat: \"who?\" }"));  // nobody sits there
    ASSERT_TRUE(WaitFor([&] { return log.Count("chat line of seat 6") == 1; }));
    EXPECT_EQ(Text(kRoom + "Animator_Area/TalkArea/ShowTalk"), "[0bf4f5]Ranger[-]:hi all");

    // --- the host starts: the start animation, then hero selection
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Start"));
    ASSERT_TRUE(Got("8266 GCToCS.AskStartRoom"));
    ASSERT_TRUE(GotWith({"recv 16386 GCToSS.AskEnterBattle {", " battleid: 9001}"}));
    ASSERT_TRUE(WaitFor([&] { return Shown(kRoom + "soul_fly1"); })) << "no start animation";
    EXPECT_TRUE(InState(GameStateType::GS_Room));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.1));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Hero) && Shown(kHero + "Animator_Area/ConfirmButton"); }))
        << "no hero selection";
    EXPECT_FALSE(Shown(kRoom + "Animator_Area"));

    // The heroes the account may pick come first; Borin is locked. The first bar counts down
    // from the room's 30 seconds.
    const std::string grid = kHero + "Animator_Area/HeroBox/Grid/HeroBox";
    EXPECT_EQ(Sprite(grid + "1/HeroThumbnails/Head"), "1");
    EXPECT_EQ(Sprite(grid + "2/HeroThumbnails/Head"), "2");
    EXPECT_TRUE(Shown(grid + "3/Lock"));
    EXPECT_FALSE(Shown(grid + "1/Lock"));
    EXPECT_EQ(Sprite(kHero + "TopBar1/Minute1"), "13");
    EXPECT_EQ(Sprite(kHero + "TopBar1/Minute2"), "10");
    EXPECT_EQ(Text(HeroSeat(3) + "/Name"), "Dorn");
    EXPECT_EQ(Text(HeroSeat(2) + "/Name"), "Mira");

    // A teammate's pick masks the hero for the local player, who cannot take it.
    ASSERT_NO_FATAL_FAILURE(Inject("send TryToChooseHero { pos: 3 heroid: 10001 }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(grid + "1/HeroThumbnails/Clip"); }));
    EXPECT_EQ(Sprite(HeroSeat(3) + "/Thumbnail"), "1");
    ASSERT_NO_FATAL_FAILURE(Toggle(grid + "1"));
    EXPECT_EQ(Text(kHero + "Animator_Area/HeroDestribe/Name/Label"), "Kael");
    EXPECT_FALSE(Clickable(kHero + "Animator_Area/ConfirmButton"));
    ASSERT_NO_FATAL_FAILURE(Toggle(grid + "2"));
    ASSERT_TRUE(Got("16505 GCToSS.TrySeleceHero {heroid: 10002}"));
    EXPECT_EQ(GateCount("recv 16505 "), 1);
    ASSERT_TRUE(WaitFor([&] { return Sprite(HeroSeat(1) + "/Frame") == "329"; }));
    EXPECT_EQ(Text(kHero + "Animator_Area/HeroDestribe/Skill/Instruction"),
              "A scholar of the old towers who bends fire and frost to her will.");
    ASSERT_NO_FATAL_FAILURE(RunFor(2.05));
    EXPECT_EQ(Sprite(kHero + "TopBar1/Minute1"), "12");
    EXPECT_EQ(Sprite(kHero + "TopBar1/Minute2"), "18");

    // The confirmation, then the skin page and a rune page.
    ASSERT_NO_FATAL_FAILURE(Click(kHero + "Animator_Area/ConfirmButton"));
    ASSERT_TRUE(Got("16506 GCToSS.SelectHero {heroid: 10002}"));
    ASSERT_TRUE(WaitFor([&] { return Shown(HeroSeat(1) + "/ConfirmBar"); }));
    EXPECT_FALSE(Clickable(kHero + "Animator_Area/ConfirmButton"));
    EXPECT_TRUE(Shown(kHero + "SkinsInterface/RunePages"));
    EXPECT_EQ(Text(kHero + "SkinsInterface/DefaultSkin/NamePlate/Name"), "Lyra");
    EXPECT_EQ(Sprite(kHero + "SkinsInterface/DefaultSkin/Portrait"), "2");
    ASSERT_NO_FATAL_FAILURE(Choose(kHero + "SkinsInterface/RunePages", MsgText(40050) + "2"));
    ASSERT_TRUE(Got("16507 GCToSS.SelectRunePage {pageindex: 1}"));

    // The random phase: the first bar flips to the second one; Dorn's hero is confirmed.
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleStateChange { state: 1 statetimeleft: 10 }"));
    ASSERT_TRUE(WaitFor([&] {
        return Vantrel::Ctrl::HeroCtrl::Instance().selectState == Vantrel::Ctrl::HeroCtrl::HeroSelectState::RandomSelect;
    }));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.6));
    EXPECT_TRUE(Shown(kHero + "TopBar2/Minute2"));
    EXPECT_FALSE(Shown(kHero + "TopBar1"));
    EXPECT_EQ(Sprite(kHero + "TopBar2/Minute2"), "0");
    EXPECT_EQ(Sprite(kHero + "TopBar2/Minute1"), "1");
    ASSERT_NO_FATAL_FAILURE(Inject("send HeroInfo { heroposinfo { pos: 3 heroid: 10001 } }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(HeroSeat(3) + "/ConfirmBar"); }));

    // --- selection over: loading, then the battle with the local hero
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleStateChange { state: 2 statetimeleft: 0 }"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Loading) || InState(GameStateType::GS_Play); }))
        << "no loading";
    EXPECT_FALSE(Shown(kHero + "Animator_Area"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Play); })) << "no battle";
    ASSERT_TRUE(WaitFor([&] { return Vantrel::GameEntity::EntityManager::AllEntitys.ContainsKey(5001); }));
    EXPECT_EQ(GateCount("recv 16506 "), 1);

    // The windows the player saw, in order, from the battle tab on.
    std::vector<std::string> windows;
    for (const std::string& line : Seen())
        if (line.rfind("[window] EWT_", 0) == 0 && line.find("MessageWindow") == std::string::npos) windows.push_back(line);
    const std::vector<std::string> expected{
        "[window] EWT_BattleWindow opened",     "[window] EWT_LobbyWindow closed",
        "[window] EWT_BattleWindow closed",     "[window] EWT_RoomWindow opened",
        "[window] EWT_RoomInviteWindow opened", "[window] EWT_RoomInviteWindow closed",
        "[window] EWT_RoomWindow closed",       "[window] EWT_HeroWindow opened",
        "[window] EWT_HeroWindow closed"};
    auto from = std::find(windows.begin(), windows.end(), expected.front());
    EXPECT_EQ(std::vector<std::string>(from, std::min(windows.end(), from + static_cast<long>(expected.size()))),
              expected);
}

TEST_F(CustomRoomPathTest, TheRoomListJoinsRoomsByRowOrNumberAndShowsWhyAJoinFails) {
    ASSERT_NO_FATAL_FAILURE(ToLobby());
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Custom"));
    const std::string join = kPage + "CustomInterface/JoinBattles/";
    const std::string rows = join + "RoomList/Grid/";

    // The join part asks for the list; the rows keep the server's order, the first is chosen.
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "CustomInterface/JoinBtn"));
    ASSERT_TRUE(Got("8269 GCToCS.AskRoomList"));
    ASSERT_TRUE(WaitFor([&] { return Shown(rows + "42"); }));
    EXPECT_FALSE(Shown(kPage + "CustomInterface/CreateBattles/CreateButton"));
    EXPECT_EQ(Text(rows + "41/MapName"), "Twin Rivers");
    EXPECT_EQ(Text(rows + "41/Creator"), "Mira");
    EXPECT_EQ(Text(rows + "41/Status"), "2/6");
    EXPECT_TRUE(Shown(rows + "41/Lock"));
    EXPECT_FALSE(Shown(rows + "42/Lock"));
    EXPECT_TRUE(Shown(rows + "41/Highlight"));
    EXPECT_FALSE(Shown(rows + "42/Highlight"));

    // Room 41 asks for its password: none, a wrong one (the server's refusal shows), the right one.
    ASSERT_NO_FATAL_FAILURE(Click(join + "Button/Join"));
    ASSERT_TRUE(Shown(join + "PasswordInput/Password"));
    ASSERT_NO_FATAL_FAILURE(Click(join + "PasswordInput/Join"));
    EXPECT_TRUE(SawMessage(-130788));
    ASSERT_NO_FATAL_FAILURE(Type(join + "PasswordInput/Password", "wrong"));
    ASSERT_NO_FATAL_FAILURE(Click(join + "PasswordInput/Join"));
    ASSERT_TRUE(Got("8261 GCToCS.AskAddRoom {battleid: 41 passwd: \"wrong\"}"));
    ASSERT_TRUE(WaitFor([&] { return SawMessage(-130979); }));
    EXPECT_TRUE(InState(GameStateType::GS_Lobby));
    ASSERT_NO_FATAL_FAILURE(Type(join + "PasswordInput/Password", "\b\b\b\b\bright"));
    ASSERT_NO_FATAL_FAILURE(Click(join + "PasswordInput/Join"));
    ASSERT_TRUE(Got("8261 GCToCS.AskAddRoom {battleid: 41 passwd: \"right\"}"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room) && Text(kRoom + "TeamBackground1/Player3/Name") == "Ranger"; }));
    EXPECT_EQ(GameUserModel::Instance().GameRoomID, 41u);
    // Not the host and not ready: the start button readies, and the player may leave.
    ASSERT_NO_FATAL_FAILURE(RunFor(1.8));
    EXPECT_TRUE(Shown(kRoom + "Animator_Area/CtrlBtn/Start/Ready/Ready1"));
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Start"));
    ASSERT_TRUE(Got("8264 GCToCS.AskReadyRoom"));
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "TeamBackground2/Player4"));
    ASSERT_TRUE(Got("8263 GCToCS.AskChangeRoomSeat {newpos: 4}"));
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Quit"));
    ASSERT_TRUE(Got("8262 GCToCS.AskLeaveRoom"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Lobby); })) << "not back in the lobby";

    // Room 42 has no password: its row joins at once with the password "0".
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
    ASSERT_TRUE(Shown(rows + "42"));
    ASSERT_NO_FATAL_FAILURE(Toggle(rows + "42"));
    EXPECT_TRUE(Shown(rows + "42/Highlight"));
    EXPECT_FALSE(Shown(rows + "41/Highlight"));
    ASSERT_NO_FATAL_FAILURE(Click(join + "Button/Join"));
    ASSERT_TRUE(Got("8261 GCToCS.AskAddRoom {battleid: 42 passwd: \"0\"}"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room); }));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.8));
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Quit"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Lobby); }));

    // By number: what is not a room number never leaves the client; 0 or nothing is no room;
    // a number the list does not know goes out with whatever password.
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
    const int asked = GateCount("recv 8261 ");
    struct Case {
        const char* number;
        int message;  // 0: none
    } cases[] = {{"abc", 0}, {"12a", 0}, {"4 2", 0}, {"-5", 0}, {"18446744073709551616", 0},
                 {"\xef\xbc\x94\xef\xbc\x92", 0}, {"", -131013}, {"0", -131013}, {"-0", -131013}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Click(join + "Button/Search"));
        if (*c.number) {
            ASSERT_NO_FATAL_FAILURE(Type(join + "SearchInterface/RoomID", c.number));
        }
        ASSERT_NO_FATAL_FAILURE(Click(join + "SearchInterface/Join"));
        if (c.message) {
            EXPECT_TRUE(SawMessage(c.message));
        } else {
            EXPECT_TRUE(Seen().empty());
        }
    }
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 8261 "), asked);
    ASSERT_NO_FATAL_FAILURE(Click(join + "Button/Search"));
    ASSERT_NO_FATAL_FAILURE(Type(join + "SearchInterface/RoomID", "12345"));
    ASSERT_NO_FATAL_FAILURE(Click(join + "SearchInterface/Join"));
    ASSERT_TRUE(Got("8261 GCToCS.AskAddRoom {battleid: 12345}"));
    ASSERT_TRUE(WaitFor([&] { return SawMessage(-131013); }));
    ASSERT_NO_FATAL_FAILURE(Click(join + "SearchInterface/Back"));
    EXPECT_FALSE(Shown(join + "SearchInterface/RoomID"));
    EXPECT_TRUE(InState(GameStateType::GS_Lobby));
}

TEST_F(CustomRoomPathTest, ARoomInvitationInTheLobbyIsRefusedOrAcceptedAndInARoomShowsNoTip) {
    ASSERT_NO_FATAL_FAILURE(ToLobby());
    ASSERT_NO_FATAL_FAILURE(Inject("send UserBeInvitedToBattle { battleid: 55 pwd: \"x\" Invitor: \"Mira\" }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kTips + "Accept"); }));
    EXPECT_EQ(Text(kTips + "Tips"), "Player Mira invites you to room 55");
    ASSERT_NO_FATAL_FAILURE(Click(kTips + "Cancel"));
    EXPECT_FALSE(Shown(kTips + "Accept"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 8261 "), 0);  // the inviter is not told

    // A friend request meanwhile: its own tip on the same layout, answered.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyBeAddFriendMs { sendnickname: \"Kira\" sdnder_guididx: 2001 }"));
    ASSERT_TRUE(WaitFor([&] { return Text(kTips + "Tips") == "Kira wants to be your friend"; }));
    ASSERT_NO_FATAL_FAILURE(Click(kTips + "Accept"));
    ASSERT_TRUE(Got("8215 GCToCS.GCReplyAddFriendRequst {guididx: 2001 reply: 1}"));
    EXPECT_FALSE(Shown(kTips + "Accept"));

    ASSERT_NO_FATAL_FAILURE(Inject("send UserBeInvitedToBattle { battleid: 55 pwd: \"x\" Invitor: \"Mira\" }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kTips + "Accept"); }));
    ASSERT_NO_FATAL_FAILURE(Click(kTips + "Accept"));
    ASSERT_TRUE(Got("8261 GCToCS.AskAddRoom {battleid: 55 passwd: \"x\"}"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room); }));
    EXPECT_FALSE(Shown(kTips + "Accept"));

    // In a room an invitation is kept but shows no tip.
    ASSERT_NO_FATAL_FAILURE(Inject("send UserBeInvitedToBattle { battleid: 66 pwd: \"y\" Invitor: \"Dorn\" }"));
    ASSERT_TRUE(WaitFor([] { return Vantrel::Ctrl::InviteOtherPlayer::Instance().RoomID == 66; }));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_FALSE(Shown(kTips + "Accept"));
}

TEST_F(CustomRoomPathTest, QuickBattlesAskForTheirMapsAndTrainingAsksForItsTutorialBattleOnce) {
    ASSERT_NO_FATAL_FAILURE(ToLobby());
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
    const std::string quick = kPage + "QuickBattle/";
    // The mode buttons slide in, then the custom button scales in.
    EXPECT_FALSE(Shown(quick + "CustomButton"));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5));
    EXPECT_TRUE(Shown(quick + "CustomButton"));
    EXPECT_EQ(Text(quick + "ModeSelect/Easy/bBar/num"), "55");

    // "Easy" asks for map 1002 and the waiting clock runs; cancelling leaves and stops.
    ASSERT_NO_FATAL_FAILURE(Click(quick + "ModeSelect/Easy"));
    ASSERT_TRUE(Got("8250 GCToCS.AskQuickBattle {mapid: 1002}"));
    EXPECT_TRUE(Shown(quick + "ModeSelect/Easy/pane"));
    EXPECT_FALSE(Shown(quick + "ModeSelect/High/pane"));
    EXPECT_EQ(Text(quick + "Time/Num"), "(1/6)");
    ASSERT_NO_FATAL_FAILURE(RunFor(2.05));
    EXPECT_EQ(Text(quick + "Time/Time"), "00:02");
    ASSERT_NO_FATAL_FAILURE(Click(quick + "Time/button"));
    ASSERT_TRUE(Got("8262 GCToCS.AskLeaveRoom"));
    ASSERT_TRUE(Got("8251 GCToCS.AskStopQuickBattle"));
    EXPECT_FALSE(Shown(quick + "Time/button"));
    ASSERT_NO_FATAL_FAILURE(Click(quick + "ModeSelect/Middle"));
    ASSERT_TRUE(Got("8250 GCToCS.AskQuickBattle {mapid: 1002}", 2));
    // Another map is asked for once the server has answered.
    ASSERT_NO_FATAL_FAILURE(Answer(GCToCS::eMsgToGSToCSFromGC_AskQuickBattle));
    ASSERT_NO_FATAL_FAILURE(Click(quick + "ModeSelect/High"));
    ASSERT_TRUE(Got("8250 GCToCS.AskQuickBattle {mapid: 1003}"));
    EXPECT_EQ(Text(quick + "Time/Time"), "00:00");  // a new request restarts the clock
    ASSERT_NO_FATAL_FAILURE(Click(quick + "Training/Button/Guide1"));

    // Training: opened three times, each map still asks once; the second one is a quick battle.
    for (const char* tab : {"Training", "Custom", "Training", "Match", "Training"})
        ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/" + tab));
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "TrainingInterface/MapSelect/Grid/1001"));
    ASSERT_TRUE(Got("8240 GCToCS.AskCSCreateGuideBattle {mapid: 1000}"));
    EXPECT_EQ(Vantrel::Model::UIGuideModel::Instance().GuideType, 1);
    EXPECT_FALSE(AppShell::Current()->IsQuickBattle);
    ASSERT_NO_FATAL_FAILURE(Answer(GCToCS::eMsgToGSToCSFromGC_AskGuideBattle));
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "TrainingInterface/MapSelect/Grid/1002"));
    ASSERT_TRUE(Got("8240 GCToCS.AskCSCreateGuideBattle {mapid: 1001 ntype: second}"));
    EXPECT_EQ(Vantrel::Model::UIGuideModel::Instance().GuideType, 2);
    EXPECT_TRUE(AppShell::Current()->IsQuickBattle);
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 8240 "), 2);
    EXPECT_EQ(GateCount("recv 8250 "), 3);  // the guide buttons ask for nothing
}

}  // namespace
}  // namespace e2e
