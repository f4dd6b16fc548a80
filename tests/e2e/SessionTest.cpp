// A session once the login chain has run: errors of the gate, a lost connection, the ping,
// log-off, bad frames and the offer to return to a battle, as the player meets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "battle/EntityManager.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "config/SystemNoticeData.h"
#include "core/EventCenter.h"
#include "hud/AltarData.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneEquipModel.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailModel.h"
#include "net/NetworkManager.h"
#include "ui/GameUserModel.h"

using Vantrel::GameState::GameStateType;
using Vantrel::Model::GameUserModel;
using Vantrel::Network::NetworkManager;

namespace e2e {
namespace {


// Runs a booted client against a scripted server and checks what the player sees once the login
// has reached the gate. Each test starts the server, boots, logs in and then pushes gate messages
// with Inject; WaitFor lets the client run until the effect appears. The results are read from
// three sides: the texts on screen, the windows, states and messages listed by Seen(), and the
// server's own record of requests and connections. Tests call log.Clear() just before the step
// under test, so that Seen() holds only what that step caused.
class SessionTest : public ClientSession {
protected:
    // Takes one line in the script's language, such as "send ...", "sendraw ..." or "close", and
    // applies it to the gate. A failed ASSERT leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Inject(const std::string& action) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    }
    // The texts of the connection box: caption, message, button.
    std::vector<std::string> Box() const {
        return {Text(kBox + "Status/Tip1"), Text(kBox + "Status/Tip2"), Text(kBox + "Status/Button/Time")};
    }
    // Builds the expected box from message ids, in the same order as Box(): caption, message,
    // button. Going through MsgText keeps the wording itself out of the tests.
    static std::vector<std::string> BoxOf(int caption, int message, int button) {
        return {MsgText(caption), MsgText(message), MsgText(button)};
    }
};

// Login and balance servers that let anyone through, and a gate that answers nothing by itself.
const char* kSilentGate = R"(
listen login 0
listen balance 0
listen gate 0
on login AskLogin
  send ServerBSAddr { serverinfo { ServerName: "Only" ServerAddr: "127.0.0.1" ServerPort: ${balance.port} } }
on balance OneClinetLogin
  send ClinetLoginCheckRet { login_success: 1 }
  send AskGateAddressRet { ip: "127.0.0.1" port: ${gate.port} token: "t" user_name: "u@gate" }
)";

// Uses LogIn and the silent gate because the login must stay unanswered: the client waits in
// GS_Login while the test supplies the refusals by hand.
TEST_F(SessionTest, LoginErrorsOfTheGateShowTheirMessageAndGiveThePlayButtonBack) {
    ASSERT_NO_FATAL_FAILURE(StartServer(kSilentGate));
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogIn("anyone", "pw"));
    // The refusals below name this request by its id, 8193, so it has to have reached the gate
    // before the first is sent.
    ASSERT_TRUE(WaitFor([&] { return GateCount("recv 8193 GCToCS.Login") == 1; }));
    // The codes come one after another on the same connection without a new login in between, so
    // each message has to replace the previous one in the tip.
    for (int code : {-131060, -131062, -130998, -65476, -131055}) {
        SCOPED_TRACE(code);
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Inject("send AskRet { askid: 8193 errorcode: " + std::to_string(code) + " }"));
        // Seen() was just emptied, so its first entry ends the wait; the comparison after it then
        // fails if anything besides the one message was logged.
        ASSERT_TRUE(WaitFor([&] { return !Seen().empty(); }));
        EXPECT_EQ(Seen(), std::vector<std::string>{"[message] " + MsgText(code)});
        EXPECT_EQ(Text(kTip), MsgText(code));
        EXPECT_TRUE(Shown(kLogin + "LoginBG/LoginBtn"));
        EXPECT_TRUE(InState(GameStateType::GS_Login));
    }
    // The account in use elsewhere: back to the empty form, offline, without a message.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Inject("send AskRet { askid: 8193 errorcode: -130756 }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kLogin + "Server_Choose/Button"); }));
    EXPECT_FALSE(Shown(kLogin + "LoginBG"));
    EXPECT_EQ(Text(kLogin + "Server_Choose/Loginer/AcountInput"), "");
    EXPECT_EQ(Text(kLogin + "Server_Choose/Loginer/PassInput"), "");
    EXPECT_TRUE(Seen().empty());
    // Here the client ends the connection on purpose, so it must not stand ready to reconnect as
    // it does after a lost gate.
    EXPECT_FALSE(NetworkManager::Instance().canReconnect);
    // The server notices the close only some time after the form is back, hence a wait rather than
    // a plain check.
    EXPECT_TRUE(WaitFor([&] { return GateCount("closed by the client") == 1; }));
}

// Follows one outage from the lost connection to the room working again, and tells a reconnect
// from a fresh login by the request ids 8194 and 8193.
TEST_F(SessionTest, ALostGateInARoomShowsTheBoxUntilTheReconnectRequestGetsThrough) {
    ASSERT_NO_FATAL_FAILURE(StartDemoServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    ASSERT_NO_FATAL_FAILURE(Inject("send RoomBaseInfo { roomid: 77 mapid: 1001 }"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room); }));
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Inject("close"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kBox + "Status/Button"); }));
    EXPECT_EQ(Box(), BoxOf(40041, 40043, 40046));
    // The same gate again, with the reconnect request instead of a second login; once
    // connected, the box goes.
    ASSERT_TRUE(WaitFor([&] {
        // Both halves are needed: a box that vanished without the request would prove no
        // reconnect, and a request with the box still open would leave the player blocked.
        return !Shown(kBox + "Status/Button") &&
               GateCount("recv 8194 GCToCS.ReconnectToGame {name: \"tester\" passwd: \"demo-token\"}") == 1;
    }));
    // The server's record spans the whole session, so 1 is the first login alone. The two accepted
    // connections below are that login's and the reconnect's.
    EXPECT_EQ(GateCount("recv 8193 "), 1);
    EXPECT_EQ(server->Accepted("gate"), 2);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"[window] EWT_MessageWindow opened", "[window] EWT_MessageWindow closed"}));
    EXPECT_TRUE(InState(GameStateType::GS_Room));
    // Back to normal: the pings flow on the new connection and the room leads back to the lobby.
    const int pings = PingsAnswered();
    ASSERT_NO_FATAL_FAILURE(RunFor(2.5));
    // One ping a second over 2.5 s is expected to add two answers to the count taken before the
    // run.
    EXPECT_EQ(PingsAnswered(), pings + 2);
    ASSERT_NO_FATAL_FAILURE(Inject("send LeaveBattleSuccess {}"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Lobby) && Shown(kLobby + "Status/Name"); }));
    EXPECT_EQ(Text(kLobby + "Status/Name"), "Ranger");
    // Still two, so leaving the room did not cost another connection.
    EXPECT_EQ(server->Accepted("gate"), 2);
}

TEST_F(SessionTest, APingEverySecondKeepsTheLobbyConnected) {
    ASSERT_NO_FATAL_FAILURE(StartDemoServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    log.Clear();
    // Far longer than the 2 s of silence that end a connection.
    ASSERT_NO_FATAL_FAILURE(RunFor(5.5));
    // This count is not reset by log.Clear(). At one ping a second, 5.5 s gives five, with half a
    // second to spare for the last answer to arrive.
    EXPECT_EQ(GateCount("recv 16385 GCToSS.AskPingSS"), 5);
    EXPECT_EQ(PingsAnswered(), 5);
    EXPECT_TRUE(NetworkManager::Instance().IsConnected());
    // IsConnected() would also be true after a drop and a quick reconnect; a single accepted
    // connection rules that out.
    EXPECT_EQ(server->Accepted("gate"), 1);
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(Shown(kLobby + "Status/Name"));
}

// Fills the account's stores, proves them filled, logs off and proves them empty. Without the
// middle step the final checks would pass even if a notice had never been stored.
TEST_F(SessionTest, LoggingOffFromTheKickOutBoxClearsTheAccountAndShowsTheEmptyForm) {
    ASSERT_NO_FATAL_FAILURE(StartDemoServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    // What the lobby's notices fill in ...
    for (const char* notice : {
             "send NotifyUserSNSList { info { type: 1 nickname: \"pal\" headid: 2 status: 1 guididx: 50 } "
             "info { type: 2 nickname: \"foe\" guididx: 60 } }",
             "send NotifyMsgFromUser { guididx: 50 nickname: \"pal\" headid: 2 chatstr: \"hi\" }",
             "send NotifyMailList { mailList { mailid: 4 mailTitle: \"hello\" } }",
             "send GoodsBuyCfgInfo { info { goodid: 100001 consume { consumetype: 1 price: 450 } } "
             "info { goodid: 120001 consume { consumetype: 2 price: 9 } } }",
             "send NotifyRunesList { runesbaginfo { runeid: 120001 num: 2 gottime: 5 } "
             "runes_slot_info { slotpos: 3 runeid: 120001 page: 1 } }",
             "send GameNotice { notice { title: \"t\" flag: 1 status: 2 priority: 1 notice: \"n\" } }",
             "send NotifyCSHeroList { herocfg { heroid: 100001 expired_time: -1 } }",
             "send NotifyOtherItemInfo { item { item_id: 130005 item_num: 2 } }",
         })
        ASSERT_NO_FATAL_FAILURE(Inject(notice));
    auto& friends = Vantrel::GameEntity::FriendManager::Instance();
    auto& user = GameUserModel::Instance();
    auto& heroes = Vantrel::Model::MarketHeroListModel::Instance();
    auto& runes = Vantrel::Model::MarketRuneListModel::Instance();
    auto& slots = Vantrel::Model::RuneEquipModel::Instance();
    auto& mail = Vantrel::Model::MailModel::Instance();
    auto& notices = SystemNoticeData::Instance();
    // The hero notice is the seventh of the eight, and messages on one connection arrive in order,
    // so the six before it can be checked without waiting. The last one gets its own wait below.
    ASSERT_TRUE(WaitFor([&] { return user.OwnedHeroInfoDict.Count() == 1; }));
    // One friend (type 1), one blacklisted player (type 2) and one talk make 3. After the log-off
    // the same sum must be 0, which, as counts cannot be negative, means each of them is empty.
    ASSERT_EQ(friends.AllFriends.Count() + friends.AllBlackDic.Count() + friends.AllTalkDic.Count(), 3u);
    ASSERT_EQ(mail.mailList.size(), 1u);
    // The hero on sale, the rune on sale and the rune already owned: 1 + 1 + 1.
    ASSERT_EQ(heroes.HeroListDict.Count() + runes.RunecfgListDict.Count() + runes.buyedRuneInfoDict.Count(), 3u);
    ASSERT_EQ(slots.runePgae2SlotInfoMap.Count(), 1u);
    ASSERT_TRUE(WaitFor([] { return Vantrel::Model::GoodsModel::Instance().m_RuneBaptze.Count() == 1; }));
    ASSERT_EQ(notices.systemNotList.size(), 1u);
    // ... and what a battle would have left.
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    ASSERT_NE(players, nullptr);
    // The test keeps its own shared pointer, so the hero outlives its removal from the player
    // manager and its item lists can still be examined afterwards.
    auto hero = std::make_shared<Vantrel::GameEntity::Iselfplayer>(1001, Vantrel::GameEntity::EntityCampType::CampTypeA);
    hero->UserGameItems.Set(0, 3);
    players->LocalPlayer = hero;
    players->LocalAccount = hero;
    players->AccountDic.Add(1001, hero);
    AltarData::Instance().AddAltarDic(7, 20001);
    Vantrel::MsgInfoManager::Instance().KillMsgQueue.push_back({});

    // Logged in elsewhere: the box offers only to log off.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Inject("send NetClash {}"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kBox + "Status/Button"); }));
    // Same caption and button as the box for a lost gate, but message 40047 instead of 40043.
    EXPECT_EQ(Box(), BoxOf(40041, 40047, 40046));
    ASSERT_NO_FATAL_FAILURE(Click(kBox + "Status/Button"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Login) && Shown(kLogin + "Server_Choose/Button"); }));
    // The order counts here: the box closes first, then the lobby's windows, and the login window
    // opens only after the state has changed.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"[window] EWT_MessageWindow opened", "[window] EWT_MessageWindow closed",
                                                "[window] EWT_LobbyWindow closed", "[window] EWT_BattleWindow closed",
                                                "[state] GS_Login",
                                                "[window] EWT_LoginWindow opened"}));
    EXPECT_EQ(Text(kLogin + "Server_Choose/Loginer/AcountInput"), "");
    EXPECT_EQ(Text(kLogin + "Server_Choose/Loginer/PassInput"), "");

    EXPECT_EQ(players->AccountDic.Count(), 0u);
    EXPECT_EQ(players->LocalPlayer, nullptr);
    EXPECT_EQ(players->LocalAccount, nullptr);
    // Dropping the player is not enough: the item lists of the object itself must be emptied too.
    EXPECT_EQ(hero->UserGameItems.Count() + hero->UserGameItemsCount.Count() + hero->UserGameItemsCoolDown.Count(), 0u);
    EXPECT_TRUE(Vantrel::MsgInfoManager::Instance().KillMsgQueue.empty());
    EXPECT_EQ(AltarData::AllAltarDic.Count(), 0u);
    EXPECT_EQ(friends.AllFriends.Count() + friends.AllBlackDic.Count() + friends.AllTalkDic.Count(), 0u);
    EXPECT_EQ(Vantrel::GameEntity::EntityManager::AllEntitys.Count(), 0u);
    EXPECT_EQ(user.OwnedHeroInfoDict.Count() + user.CanChooseHeroList.size(), 0u);
    EXPECT_EQ(user.GameUserNick, "");  // nothing of the account waits for the next one
    EXPECT_EQ(user.GameUserGUID, 0u);
    EXPECT_TRUE(mail.mailList.empty());
    EXPECT_TRUE(notices.systemNotList.empty());
    EXPECT_EQ(heroes.HeroListDict.Count() + runes.RunecfgListDict.Count() + runes.buyedRuneInfoDict.Count(), 0u);
    EXPECT_EQ(slots.runePgae2SlotInfoMap.Count(), 0u);
    EXPECT_EQ(slots.pagenum, 0);
    EXPECT_EQ(Vantrel::Model::GoodsModel::Instance().m_RuneBaptze.Count(), 0u);
    EXPECT_FALSE(NetworkManager::Instance().IsConnected());
    EXPECT_FALSE(NetworkManager::Instance().canReconnect);

    // A new login starts from scratch and reaches the lobby again.
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    EXPECT_EQ(Text(kLobby + "Status/Name"), "Ranger");
    // The count includes the login before the log-off, so 2 means the client sent a full second
    // login and not a reconnect request.
    EXPECT_EQ(GateCount("recv 8193 GCToCS.Login"), 2);
}

TEST_F(SessionTest, BadFramesInTheLobbyAreDroppedAndTheLobbyGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartDemoServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    log.Clear();
    // An account record that does not decode, a gold notice whose handler throws, an id
    // nobody handles; then a good gold notice.
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 2 22 09 41"));
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 122 10 ff"));
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 777 ff"));
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCurGold { gold: 6000 }"));
    // The good notice was sent last on the same connection, so once 6000 is on screen the three
    // bad frames have been dealt with and the log can be read without waiting.
    ASSERT_TRUE(WaitFor([&] { return Text(kLobby + "Status/Gold/Label") == "6000"; }));
    EXPECT_EQ(log.Count("Proto parsing exception"), 1);
    EXPECT_EQ(log.Count("Handle Error msgid: 122"), 1);
    // The unhandled id is dropped without a log line, unlike the other two frames, which leave one
    // each.
    EXPECT_EQ(log.Count("777"), 0);
    EXPECT_EQ(Text(kLobby + "Status/Name"), "Ranger");
    // Name and diamonds still hold their values from the login, so the broken account record
    // overwrote neither.
    EXPECT_EQ(Text(kLobby + "Status/Diamond/Label"), "200");
    EXPECT_TRUE(Seen().empty());  // no window closed, no state left, nothing shown
    EXPECT_TRUE(NetworkManager::Instance().IsConnected());
    EXPECT_EQ(server->Accepted("gate"), 1);
}

TEST_F(SessionTest, TheReEnterBoxAsksForTheRunningBattleOrOnceItEndedForTheRoom) {
    ASSERT_NO_FATAL_FAILURE(StartDemoServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    ASSERT_NO_FATAL_FAILURE(Inject("send UserBaseInfo { guid: 1001 name: \"tester\" nickname: \"Ranger\" battleid: 42 }"));
    // The click below asks for the battle by this id, so it must be stored before the offer is
    // raised.
    ASSERT_TRUE(WaitFor([&] { return GameUserModel::Instance().GameBattleID == 42; }));
    // The battle notice of a reconnecting account raises the offer in the lobby.
    EventCenter::Broadcast(EGameEvent::eGameEvent_ReconnectToBatttle);
    ASSERT_TRUE(WaitFor([&] { return Shown(kBox + "Status/Button"); }));
    EXPECT_EQ(Box(), BoxOf(40041, 40044, 40045));
    ASSERT_NO_FATAL_FAILURE(Click(kBox + "Status/Button"));
    ASSERT_TRUE(WaitFor([&] { return server->LogCount("GCToSS.AskEnterBattle {") == 1; }));
    // Only the start and the end of the line are compared, leaving the fields between them open.
    // The closing brace in the pattern keeps an id such as 420 from matching 42.
    int asked = 0;
    for (const std::string& line : server->LogLines())
        asked += line.find("recv 16386 GCToSS.AskEnterBattle {") != std::string::npos &&
                 line.find(" battleid: 42}") != std::string::npos;
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Shown(kBox + "Status/Button"));  // the box waits for the answer
    // The box is still open from the first click; the end of the battle changes what its button
    // asks for, without a second offer.
    EventCenter::Broadcast(EGameEvent::eGameEvent_BatttleFinished);
    ASSERT_NO_FATAL_FAILURE(Click(kBox + "Status/Button"));
    ASSERT_TRUE(WaitFor([&] { return server->LogCount("GCToCS.AskReEnterRoom {}") == 1; }));
    // Still 1 from the first click, so the second asked for the room only.
    EXPECT_EQ(server->LogCount("GCToSS.AskEnterBattle {"), 1);
}

}  // namespace
}  // namespace e2e
