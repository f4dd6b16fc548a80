// Two accounts in one process, against one scripted server: the first plays a battle, forms
// a match team, gets a friend request, mail and its guide, and changes account from the
// small settings panel; the second logs in and meets none of it, while what its own server
// sends builds as for a fresh start; it is then logged off by the server, and the first
// account, back again, meets none of the second's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudBattleSession.h"
#include "IntoBattleSession.h"
#include "core/GameMethod.h"
#include "engine/GameObject.h"
#include "engine/ObjectXml.h"
#include "engine/Runtime.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UiDriver.h"
#include "game/QelVantrel.h"
#include "hud/DeathCtrl.h"
#include "hud/ScoreCtrl.h"
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/InviteCtrl.h"
#include "lobby/social/MailModel.h"
#include "shell/DailyBonusCtrl.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/GamePlayGuideModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/GameUserModel.h"

namespace e2e {
namespace {

using engine::ui::UiDriver;
using Vantrel::GameState::GameStateType;

// "tester" (Ranger, 1001) with two friends, a day of sign-in, a task and a mail; "other"
// (Brin, 2001) with one friend of its own and nothing else. Ranger's quick battle on map
// 1001 ends in a win after a death; the team and the room answer as the lobby asks.
const std::string kAccountsScript = R"(
listen login 0
listen balance 0
listen gate 0
set token "demo-token"
on login AskLogin
  send ServerBSAddr { serverinfo { ServerName: "Vantrel One" ServerAddr: "127.0.0.1" ServerPort: ${balance.port} ServerState: 0 } }
on balance OneClinetLogin where { uin: "tester" }
  send ClinetLoginCheckRet { login_success: 1 }
  send AskGateAddressRet { ip: "127.0.0.1" port: ${gate.port} token: "${token}" user_name: "tester@gate" }
on balance OneClinetLogin where { uin: "other" }
  send ClinetLoginCheckRet { login_success: 1 }
  send AskGateAddressRet { ip: "127.0.0.1" port: ${gate.port} token: "${token}" user_name: "other@gate" }
on gate Login where { name: "tester@gate" }
  send HeroList { heroid: 10001 heroid: 10002 timeDiff: 0 }
  send UserBaseInfo {
    guid: 1001 name: "tester" nickname: "Ranger" headid: 1 sex: 1
    curscore: 10 curdiamoand: 200 curgold: 5000 level: 3 vip_level: 1 vip_score: 20 cur_exp: 150
  }
  send NotifyCurGold { gold: 5000 }
  send NotifyCurDiamond { Diamond: 200 }
  send NotifyUserSNSList {
    info { type: 1 nickname: "Dorn" headid: 2 status: 1 guididx: 1002 }
    info { type: 1 nickname: "Zed" headid: 4 status: 0 guididx: 1004 }
  }
  send NotifyUserCLDays { month: 12 today: 4 totalCldays: 31 cldays: 4 isTodayCan: true }
  send NotifyUpdateAllTask { taskList { task_id: 2 task_guid: 501 task_curCount: 1 } IsHadNewDailyTask: true }
  send NotifyMailList { mailList { mailid: 5 mailTitle: "Five" mailState: eMailState_New } }
on gate Login where { name: "other@gate" }
  send HeroList { heroid: 10003 timeDiff: 0 }
  send UserBaseInfo {
    guid: 2001 name: "other" nickname: "Brin" headid: 3 sex: 2
    curscore: 1 curdiamoand: 7 curgold: 800 level: 7 cur_exp: 20
  }
  send NotifyCurGold { gold: 800 }
  send NotifyCurDiamond { Diamond: 7 }
  send NotifyUserSNSList { info { type: 1 nickname: "Kira" headid: 5 status: 1 guididx: 2002 } }
on gate AskPingSS
  send PingRet { time: ${msg.time} flag: 1 }
on gate AskCreateMatchTeam
  send NotifyMatchTeamBaseInfo { teamid: 8 matchtype: ${msg.matchtype} mapid: ${msg.mapid} }
  send NotifyMatchTeamPlayerInfo { postion: 0 isInsert: true nickname: "Ranger" headid: 1 userlevel: 3 }
on gate AskInviteJoinMatchTeam
  send NotifyMatchTeamPlayerInfo { postion: 1 isInsert: true nickname: "${msg.friendsNickName}" headid: 2 userlevel: 7 }
on gate AskEnterBattle
  send CurBattleChange { ssid: 1 battleid: 9001 mapid: 1001 }
  send BattleStateChange { state: 0 statetimeleft: 30 }
on gate SelectHero
  send GSToGC.HeroInfo { heroposinfo { pos: 1 heroid: ${msg.heroid} } }
  send GSToGC.HeroInfo { heroposinfo { pos: 2 heroid: 10003 } }
  send BattleStateChange { state: 2 statetimeleft: 0 }
on gate GMCmd where { cmd: "win" }
  send RebornTimes { masterguid: 5001 sendtimes: ${now} gold: 150 remain_times: 3000 reborn_time: 1 }
  send BroadcastBuildingDestory { buildingguid: 2 building_camp: 2 killer_guid: 5001 killer_camp: 1 }
  send BattleFinish { bulidguid: 2 }
  send BroadcastBatteleRes {
    ifwin: true
    resinfo { objguid: 5001 heroid: 10002 nickname: "Ranger" curlevel: 6 killtimes: 3 camgpid: 1 }
    resinfo { objguid: 5003 heroid: 10003 nickname: "Mira" curlevel: 5 deadtimes: 3 camgpid: 2 }
  }
  send BroadcastBattelePersonalRes { got_gold: 120 old_lv: 3 old_exp: 150 cur_lv: 5 cur_exp: 370 got_exp: 1500 }
on gate AskReEnterRoom
  send RoomBaseInfo { roomid: 1 mapid: 1001 }
)" + kHudPlayerBattle;

// The small settings panel (music, sound, change of account) as a layout would carry it.
const char* kAccountsQuickSetting = R"(<Object name="QuickSetting" layer="5">
  <Component type="UIGameSetting"/>
  <Object name="MusicSwitch" position="-150,0,0"><Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/>
    <Object name="On"><Component type="Sprite" width="90" height="30"/></Object><Object name="Off" active="0"><Component type="Sprite" width="90" height="30"/></Object></Object>
  <Object name="SoundSwitch" position="0,0,0"><Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/>
    <Object name="On"><Component type="Sprite" width="90" height="30"/></Object><Object name="Off" active="0"><Component type="Sprite" width="90" height="30"/></Object></Object>
  <Object name="ChangeAccount" position="150,-200,0"><Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/></Object>
</Object>)";

const std::string kAccountFriendRows = "MakeFriends(Clone)/MenuOptions/ListView/Grid";
const std::string kAccountGuideMask = "UIGuideMask(Clone)/";
const std::string kAccountRequest = " wants to be your friend";

class SecondAccountTest : public HudBattleSession {
protected:
    void Inject(const std::string& action) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    }
    void FriendRequest(const std::string& nick, int guid) {
        ASSERT_NO_FATAL_FAILURE(Inject("send NotifyBeAddFriendMs { sendnickname: \"" + nick +
                                       "\" recnickname: \"x\" sdnder_guididx: " + std::to_string(guid) + " }"));
    }
    bool RequestShown(const std::string& nick) {
        return WaitFor([&] { return Shown(kTips + "Accept") && Text(kTips + "Tips") == nick + kAccountRequest; });
    }
    // The guide lifts the named button above its mask.
    bool Raised(const std::string& name) {
        return WaitFor([&] { return Shown(kAccountGuideMask + "Black/" + name); });
    }
    static std::vector<std::string> Rows(const std::string& grid) {
        std::vector<std::string> out;
        if (engine::GameObject* go = UiDriver::Find(grid))
            for (engine::Transform* c : go->transform()->children())
                if (c->gameObject()->activeSelf() && !c->gameObject()->isDestroying()) out.push_back(c->gameObject()->name());
        return out;
    }

    // Nothing the last account built is held: its players, lobby lists, battle results, guides.
    void ExpectNothingOfTheAccountLeft(const std::string& when) {
        SCOPED_TRACE(when);
        auto& user = Vantrel::Model::GameUserModel::Instance();
        EXPECT_EQ(user.GameUserGUID, 0u);
        EXPECT_EQ(user.GameUserNick, "");
        EXPECT_EQ(user.mGameUserGold, 0u);
        EXPECT_EQ(Vantrel::GameEntity::PlayerManager::Instance->AccountDic.Count(), 0u);
        auto& friends = Vantrel::GameEntity::FriendManager::Instance();
        EXPECT_EQ(friends.AllFriends.Count(), 0u);
        EXPECT_EQ(friends.OnClickKey.Count(), 0u) << "the social window's rows";
        EXPECT_TRUE(Vantrel::Model::MailModel::Instance().mailList.empty());
        EXPECT_EQ(Vantrel::Ctrl::InviteCtrl::Instance().InvatiDic.Count(), 0u) << "friend requests";
        auto& team = Vantrel::Ctrl::TeamMatchCtrl::Instance();
        EXPECT_EQ(team.mTeammateList.Count(), 0u) << "teammates";
        EXPECT_EQ(team.mMapId, 0u);
    EXPECT_FALSE(QelVantrel::Instance->IsQuickBattle) << "a search of the account's";
    EXPECT_FALSE(Shown(kSearch + "CancelBtn")) << "the searching panel";
        auto& daily = Vantrel::Ctrl::DailyBonusCtrl::Instance();
        EXPECT_EQ(daily.mDailyTaskDic.Count() + daily.mInfiniteTaskDic.Count(), 0u) << "tasks";
        EXPECT_EQ(daily.mMaxDay, 0u);
        EXPECT_FALSE(daily.mIsHadNewDailyTask);
        auto& score = Vantrel::Ctrl::ScoreCtrl::Instance();
        EXPECT_TRUE(score.mListMentDate.empty()) << "result rows";
        EXPECT_EQ(score.mGotGole, 0);
        EXPECT_EQ(Vantrel::Ctrl::DeathCtrl::Instance().mMoney, 0);
        auto& hero = Vantrel::Ctrl::HeroCtrl::Instance();
        EXPECT_EQ(hero.heroSelectDic.Count() + hero.heroSureSelectDic.Count(), 0u) << "hero picks";
        auto& chain = Vantrel::Model::GamePlayGuideModel::Instance();
        EXPECT_TRUE(chain.GuideTaskExecuteList.empty()) << "guide steps";
        EXPECT_EQ(chain.NowTaskId, 0);
        EXPECT_TRUE(Vantrel::Model::UIGuideModel::Instance().mGuideFinishList.empty());
        auto& lobbyGuide = Vantrel::GuideDate::IGuideTaskManager::Instance();
        EXPECT_TRUE(lobbyGuide.currentCheckTask.empty() && lobbyGuide.triggerTaskList.empty() && !lobbyGuide.curTask);
        EXPECT_FALSE(Shown(kAccountGuideMask + "Black")) << "the guide's mask";
    }

    std::unique_ptr<engine::GameObject> quickSetting_;
};

TEST_F(SecondAccountTest, TheNextAccountMeetsNothingOfTheLastAfterAChangeOfAccountOrALogOff) {
    ASSERT_NO_FATAL_FAILURE(StartServer(kAccountsScript));
    ASSERT_NO_FATAL_FAILURE(Boot());

    // --- Ranger: friends, a task and a mail come with the log-in; a friend request; a team.
    ASSERT_NO_FATAL_FAILURE(LogInToLobby("tester"));
    ASSERT_TRUE(WaitFor([] { return !Vantrel::Model::MailModel::Instance().mailList.empty(); }));
    EXPECT_EQ(Vantrel::GameEntity::FriendManager::Instance().AllFriends.Count(), 2u);
    ASSERT_NO_FATAL_FAILURE(FriendRequest("Vex", 7007));
    ASSERT_TRUE(RequestShown("Vex"));
    if (!Shown(kPage + "ModeSelect/Match")) {
        ASSERT_NO_FATAL_FAILURE(Click(kTabs + "Battle"));
    }
    ASSERT_TRUE(WaitFor([&] { return Shown(kPage + "ModeSelect/Match"); })) << "no battle-mode page";
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Match"));
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "MatchInterface/BattleMode/Normal"));
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "MatchInterface/MapSelect/Grid/1002"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kTeam + "TeamMember/Ranger") && Shown(kTeam + "InvitationList/Grid/Dorn"); }))
        << "no team window";
    ASSERT_NO_FATAL_FAILURE(Toggle(kTeam + "InvitationList/Grid/Dorn"));
    ASSERT_NO_FATAL_FAILURE(Click(kTeam + "InvitationBtn"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kTeam + "TeamMember/Dorn"); }));

    // --- Ranger's battle: a hero picked, a death, a win, the score screen, back in the room.
    ASSERT_NO_FATAL_FAILURE(IntoQuickBattle(1001, 10002));
    ASSERT_TRUE(WaitFor([] { return Vantrel::GameEntity::EntityManager::Find(5003) != nullptr; })) << "no heroes";
    ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    EXPECT_EQ(Vantrel::Ctrl::HeroCtrl::Instance().heroSureSelectDic.Count(), 2u);
    Gm("win");
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Over); }));
    ASSERT_TRUE(WaitFor([] { return Vantrel::Ctrl::ScoreCtrl::Instance().mListMentDate.size() == 2; }));
    EXPECT_EQ(Vantrel::Ctrl::DeathCtrl::Instance().mMoney, 150);
    for (int i = 0; i < 400 && !Shown("ShowScore(Clone)/BackButton"); ++i) ASSERT_NO_FATAL_FAILURE(RunFor(0.02, 0.02));
    ASSERT_NO_FATAL_FAILURE(Click("ShowScore(Clone)/BackButton"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room); }, std::chrono::seconds(20))) << "not back in the room";
    // The first-time guide's first module starts (its button is not on screen in the room).
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: false }"));
    ASSERT_TRUE(WaitFor([] { return !Vantrel::Model::GamePlayGuideModel::Instance().GuideTaskExecuteList.empty(); }));
    EXPECT_EQ(Vantrel::Ctrl::TeamMatchCtrl::Instance().mTeammateList.Count(), 2u);
    EXPECT_EQ(Vantrel::Ctrl::InviteCtrl::Instance().InvatiDic.Count(), 1u);
    // The team's search starts meanwhile.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMatchTeamSwitch { startflag: true }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kSearch + "CancelBtn"); })) << "no searching panel";
    EXPECT_TRUE(QelVantrel::Instance->IsQuickBattle);

    // --- The change of account from the small settings panel: the account is gone at once.
    quickSetting_ = engine::ParsePrefabXml(kAccountsQuickSetting, "QuickSetting");
    ASSERT_TRUE(quickSetting_);
    engine::ui::UICamera* ui = GameDefine::GameMethod::GetUiCamera();
    ASSERT_TRUE(ui);
    engine::GameObject* panel = engine::Instantiate(quickSetting_.get(), ui->transform(), false);
    ASSERT_NO_FATAL_FAILURE(Click("QuickSetting(Clone)/ChangeAccount"));
    ASSERT_NO_FATAL_FAILURE(ExpectNothingOfTheAccountLeft("after the change of account"));
    engine::DestroyImmediate(panel);
    // The connection went with it: the room's message box leads back to the login screen.
    ASSERT_TRUE(WaitFor([&] { return Shown(kBox + "Status/Button"); })) << "no message box";
    ASSERT_NO_FATAL_FAILURE(Click(kBox + "Status/Button"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kLogin + "Server_Choose/Button"); })) << "no login screen";

    // --- Brin: only its own friend, no request, no team, no results; its own news build.
    ASSERT_NO_FATAL_FAILURE(LogInToLobby("other"));
    EXPECT_EQ(Text(kLobby + "Status/Name"), "Brin");
    ASSERT_TRUE(WaitFor([] { return Vantrel::GameEntity::FriendManager::Instance().AllFriends.Count() == 1; }));
    EXPECT_FALSE(Shown(kTips + "Accept")) << "Ranger's request";
    ASSERT_NO_FATAL_FAILURE(FriendRequest("Yan", 3003));
    EXPECT_TRUE(RequestShown("Yan")) << "Brin's first request opens the tip";
    EXPECT_EQ(Vantrel::Ctrl::InviteCtrl::Instance().InvatiDic.Count(), 1u);
    ASSERT_NO_FATAL_FAILURE(Click(kTips + "Cancel"));
    EXPECT_TRUE(Vantrel::Ctrl::ScoreCtrl::Instance().mListMentDate.empty());
    EXPECT_EQ(Vantrel::Ctrl::DailyBonusCtrl::Instance().mDailyTaskDic.Count(), 0u);
    EXPECT_EQ(Vantrel::Ctrl::TeamMatchCtrl::Instance().mTeammateList.Count(), 0u);
    EXPECT_EQ(Vantrel::Ctrl::HeroCtrl::Instance().heroSureSelectDic.Count(), 0u);
    ASSERT_NO_FATAL_FAILURE(Click(kTabs + "Interaction"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kAccountFriendRows); })) << "no social window";
    EXPECT_EQ(Rows(kAccountFriendRows), std::vector<std::string>{"2002"});
    // Brin's guide progress: the hero-buying module starts and lifts the market tab.
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: false taskid: 1001 }"));
    EXPECT_TRUE(Raised("Market"));

    // --- The server logs Brin off (the account entered the game elsewhere).
    ASSERT_NO_FATAL_FAILURE(Inject("send AskRet { askid: 8193 errorcode: -130756 }"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Login) && Shown(kLogin + "Server_Choose/Button"); }))
        << "not logged off";
    ASSERT_NO_FATAL_FAILURE(ExpectNothingOfTheAccountLeft("after the log-off"));

    // --- Ranger again: its own friends and guide, and its first request shows.
    ASSERT_NO_FATAL_FAILURE(LogInToLobby("tester"));
    EXPECT_EQ(Text(kLobby + "Status/Name"), "Ranger");
    ASSERT_TRUE(WaitFor([] { return Vantrel::GameEntity::FriendManager::Instance().AllFriends.Count() == 2; }));
    ASSERT_NO_FATAL_FAILURE(FriendRequest("Vex", 7007));
    EXPECT_TRUE(RequestShown("Vex"));
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: false }"));
    EXPECT_TRUE(Raised("Battle"));
}

}  // namespace
}  // namespace e2e
