// Every button whose press spends, commits or answers sends its request once: a double click
// in one frame or over two frames sends one request, and a press sends again once the server
// has answered or the wait for its answer has run out. Played through the widgets against
// the scripted game server, which answers none of these requests by itself, so each answer
// comes when the test gives it; requests are counted at the wire.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GCToCS.pb.h"
#include "GCToSS.pb.h"
#include "HudBattleSession.h"
#include "IntoBattleSession.h"
#include "battle/GameDefine.h"
#include "battle/Iselfplayer.h"
#include "core/EventCenter.h"
#include "core/PressGuard.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "hud/UIShop.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/social/FriendManager.h"
#include "ui/GameUserModel.h"

namespace e2e {
namespace press_once {

using engine::ui::UiDriver;
using Vantrel::PressGuard;
using Vantrel::GameState::GameStateType;

// The account "tester" with friends (Dorn and Mira online, Thorn blocked), a sign-in day and
// a finished task waiting, runes in the bag and one on the page, a refresh card and a mail;
// "newbie" registers. Queries are answered; the requests under test are not.
const std::string kServer = R"(
listen login 0
listen balance 0
listen gate 0
set token "demo-token"
on login AskLogin
  send ServerBSAddr { serverinfo { ServerName: "Vantrel One" ServerAddr: "127.0.0.1" ServerPort: ${balance.port} ServerState: 0 } }
on balance OneClinetLogin where { uin: "newbie" }
  send ClinetLoginCheckRet { login_success: 1 }
  send AskGateAddressRet { ip: "127.0.0.1" port: ${gate.port} token: "${token}" user_name: "newbie@gate" }
on balance OneClinetLogin
  send ClinetLoginCheckRet { login_success: 1 }
  send AskGateAddressRet { ip: "127.0.0.1" port: ${gate.port} token: "${token}" user_name: "tester@gate" }
on gate Login where { name: "newbie@gate" }
  send UserBaseInfo { guid: 1002 name: "newbie" nickname: "" }
on gate Login
  send HeroList { heroid: 10001 heroid: 10002 timeDiff: 0 }
  send UserBaseInfo {
    guid: 1001 name: "tester" nickname: "Ranger" headid: 1 sex: 1
    curscore: 10 curdiamoand: 2000 curgold: 50000 level: 30 vip_level: 1 vip_score: 20 cur_exp: 150
  }
  send NotifyCurGold { gold: 50000 }
  send NotifyCurDiamond { Diamond: 2000 }
  send NotifyUserCLDays { month: 12 today: 4 totalCldays: 31 cldays: 4 isTodayCan: true }
  send NotifyUpdateAllTask { taskList { task_id: 2 task_guid: 501 task_curCount: 1 } }
  send NotifyUserSNSList {
    info { type: 1 nickname: "Dorn" headid: 2 status: 1 guididx: 1002 }
    info { type: 1 nickname: "Mira" headid: 3 status: 1 guididx: 1003 }
    info { type: 2 nickname: "Thorn" headid: 9 status: 1 guididx: 9009 }
  }
  send NotifyRunesList {
    runes_slot_info { slotpos: 0 runeid: 120006 page: 0 }
    runesbaginfo { runeid: 120001 num: 5 } runesbaginfo { runeid: 120004 num: 3 } runesbaginfo { runeid: 120003 num: 1 }
  }
  send NotifyOtherItemInfo { item { item_id: 130007 item_num: 1 } }
  send NotifyMailList { mailList { mailid: 7 mailTitle: "Gift" mailState: eMailState_New } }
  send GoodsBuyCfgInfo {
    info { goodid: 100002 consume { consumetype: 1 price: 6300 } consume { consumetype: 2 price: 240 } }
    info { goodid: 120001 consume { consumetype: 1 price: 300 } }
  }
  send NotifyUserLvInfo { curlv: 30 curexp: 0 }
on gate AskPingSS
  send PingRet { time: ${msg.time} flag: 1 }
on gate GCToCS.UserGameInfo
  send GSToGC.UserGameInfo { headid: 1 nickname: "Ranger" level: 30 upgradeexp: 500 curexp: 150 }
on gate AskMailInfo
  send MailInfo { mailid: ${msg.mailId} mailcontent: "For you" sender: "GM" createTime: "2016-05-01" mailgift: "1,1,500" }
on gate AskRoomList
  send AskRoomListRet { roomlist { roomId: 42 ifPwd: 0 mapId: 1003 master: "Dorn" curUserCount: 1 maxUserCount: 6 } }
on gate AskCanInviteFriends
  send CanInviteFriends { friends { HeaderId: 2 nickname: "Dorn" guididx: 1002 } friends { HeaderId: 3 nickname: "Mira" guididx: 1003 } }
on gate AskEnterBattle where { battleid: 9001 }
  send CurBattleChange { ssid: 1 battleid: 9001 mapid: 1002 }
  send BattleSeatPosInfo { posinfo { pos: 1 guid: 1001 nickname: "Ranger" ifmaster: true headid: 1 gold: 5000 } }
  send BattleStateChange { state: 0 statetimeleft: 30 }
on gate TrySeleceHero
  send TryToChooseHero { pos: 1 heroid: ${msg.heroid} }
)";

// Each prefix below ends in a slash so that a child name can be appended directly; kPopupBack is
// the exception, being a complete path that is clicked as it stands. The order matters where one
// is built from another: kRows and kAdd read kSocial while they are initialised, so kSocial has to
// stay above them.
const std::string kHome = "HomePage(Clone)/";
const std::string kDaily = "DailyBonus(Clone)/";
const std::string kPopupBack = "PurchaseSuccess(Clone)/Black";
const std::string kPerson = "PersonalDateOption(Clone)/OptionItems/OptionPersionalData/";
const std::string kSetting = "GameSetting(Clone)/";
const std::string kGift = "ExtraBonus(Clone)/";
const std::string kMail = "Mails(Clone)/";
const std::string kSocial = "MakeFriends(Clone)/";
const std::string kRows = kSocial + "MenuOptions/ListView/Grid/";
const std::string kAdd = kSocial + "MenuOptions/AddInterface/";
const std::string kRunePage = "RuneEquip(Clone)/";
const std::string kCombine = "RuneCombine(Clone)/";
const std::string kRefresh = "RuneRefresh(Clone)/";
const std::string kHeroInfo = "SureToBuyHero(Clone)/";
const std::string kRuneDialog = "PurchaseInterface(Clone)/";
const std::string kQuick = kPage + "QuickBattle/";
const std::string kJoin = kPage + "CustomInterface/JoinBattles/";

// The using lines make these session helpers public because the case tables further down are plain
// functions and lambdas, not members: they get a PressOnce& and drive it from outside. A helper
// that a new case needs has to be made public here too.
class PressOnce : public ClientSession {
public:
    using ClientSession::Boot;
    using ClientSession::InState;
    using ClientSession::LogIn;
    using ClientSession::RunFor;
    using ClientSession::Shown;
    using ClientSession::SkipMovie;
    using ClientSession::StartServer;
    using ClientSession::WaitFor;

    // Runs one script action on the gate listener, as if a rule had fired. The ASSERT only leaves
    // this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well; the same
    // holds for the other void helpers here.
    void Inject(const std::string& action) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    }
    // Everything the client sent before this call has reached the gate when its ping has.
    void Flush() {
        // The count is taken before the ping goes out, so pings already logged cannot end the
        // wait: with 4 on record it lasts until a fifth arrives. Tests call this before counting
        // requests, since a wrongly sent second request still on its way would otherwise be missed
        // and the check would pass.
        const int pings = GateCount("recv 16385");
        CGLCtrl_GameLogic::Instance().EmsgToss_AskPing();
        ASSERT_TRUE(WaitFor([&] { return GateCount("recv 16385") > pings; }));
    }
    // Everything the gate sent before this call has been handled when the answer to a ping
    // sent now has: the gate answers on one connection, in order, and the client handles its
    // frames in order. A machine under load may hold the gate's thread between two messages
    // of the login's burst while the client runs on.
    void Drain() {
        CGLCtrl_GameLogic::Instance().EmsgToss_AskPing();
        // Read after the ping is sent, so the number includes it: if this was the third ping, the
        // wait ends when three have been answered. Flush only shows that the gate has received the
        // client's messages; this shows that the client has handled the gate's.
        const int sent = PingsSent();
        ASSERT_TRUE(WaitFor([&] { return PingsAnswered() >= sent; })) << "ping " << sent << " was not answered";
    }
    // Counts frames since the server started, so tests either take a count first and compare
    // against it or rely on a fresh server having none. The listener is checked as well as the id,
    // which keeps messages sent to the login and balance listeners out of the sum.
    int Count(int id) const {
        int n = 0;
        for (const auto& f : server->Frames()) n += f.listener == "gate" && f.id == id;
        return n;
    }
    void ClickOn(const std::string& path) { ASSERT_NO_FATAL_FAILURE(Click(path)); }
    // Presses the toggle whatever its present state, then runs one frame so the client can react
    // before the caller looks. Where the toggle may already be on, Tick is the one to use.
    void ToggleOn(const std::string& path) {
        auto r = UiDriver::Toggle(path);
        ASSERT_TRUE(r.ok) << path << ": " << r.error;
        Frame();
    }
    // Turns the toggle on unless it is on.
    void Tick(const std::string& path) {
        // The show steps run several times in one test, so a friend or tab ticked by an earlier
        // round is often still on. Reading the value first keeps a repeated call from pressing it
        // again and undoing the choice.
        engine::GameObject* go = UiDriver::Find(path);
        auto* t = go ? go->GetComponent<engine::ui::Toggle>() : nullptr;
        ASSERT_TRUE(t) << "no toggle at " << path;
        if (!t->value()) {
            ASSERT_NO_FATAL_FAILURE(ToggleOn(path));
        }
    }
    void TypeIn(const std::string& path, const std::string& text) {
        // Thirty backspaces go in ahead of the text to clear what an earlier round or the window
        // itself left in the field. A field holding more than thirty characters would keep its
        // beginning, and the new text would be added to that.
        ASSERT_NO_FATAL_FAILURE(Type(path, std::string(30, '\b') + text));
    }
    void WaitShown(const std::string& path) { ASSERT_TRUE(WaitFor([&] { return Shown(path); })) << "not shown: " << path; }
    // Asks only whether the path leads to an object, not whether it is shown. The rune cases use
    // it to see whether a bag row is still in its list.
    bool Exists(const std::string& path) const { return UiDriver::Find(path) != nullptr; }

    // Two clicks on the button, in one frame or with a frame between them. The first must
    // land; the second lands wherever the first has left the screen, as a player's would.
    void DoubleClick(const std::string& path, bool frameBetween) {
        // Without a frame between them both clicks reach the widgets before the client's next
        // frame, so nothing that is put off to a frame can have hidden or disabled the button yet.
        // With a frame, that work has run once. The second result is dropped because a missing
        // button is a legitimate outcome there.
        auto first = UiDriver::Click(path);
        ASSERT_TRUE(first.ok) << path << ": " << first.error;
        if (frameBetween) Frame();
        (void)UiDriver::Click(path);
        Frame();
    }

    // --- where the buttons are
    void Lobby(const std::string& account = "tester") {
        // The server has to be listening before the client boots and logs in. The wait for one
        // black-list entry (Thorn) proves that the friends list has been handled, but the script
        // sends runes, items, mail and prices after it, so the drain that follows is still needed.
        ASSERT_NO_FATAL_FAILURE(StartServer(kServer));
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(LogInToLobby(account));
        ASSERT_TRUE(WaitFor([] { return Vantrel::GameEntity::FriendManager::Instance().AllBlackDic.Count() == 1; }));
        // The rest of the login's burst (runes, cards, mail, prices) has arrived as well.
        ASSERT_NO_FATAL_FAILURE(Drain());
    }
    void Tab(const char* tab) {
        ASSERT_NO_FATAL_FAILURE(Tick(kTabs + tab));
    }
    void DailyBonus() {
        ASSERT_NO_FATAL_FAILURE(Tab("Homepage"));
        // The popup is dismissed by a click on its backdrop before the sign-in window is looked
        // for, so that a popup left from an earlier round is not still up when the button under
        // test is pressed.
        if (Shown(kPopupBack)) {
            ASSERT_NO_FATAL_FAILURE(ClickOn(kPopupBack));
        }
        if (!Shown(kDaily + "CloseBtn")) {
            ASSERT_NO_FATAL_FAILURE(ClickOn(kHome + "MenuBtn/SignUp"));
        }
    }
    void Personal() {
        // Called again before every press, so it does nothing while the page is already open.
        // Otherwise it clicks the head in the lobby's status bar and waits for the page's name
        // field.
        if (Shown(kPerson + "player/Name")) return;
        ASSERT_NO_FATAL_FAILURE(ClickOn(kLobby + "Status/Head"));
        ASSERT_NO_FATAL_FAILURE(WaitShown(kPerson + "player/Name"));
    }
    // The friends tab of the social window, or its black-list tab.
    void Social(bool blackList = false) {
        // The rows are named by guididx: 1002 is Dorn in the friends list and 9009 is Thorn in the
        // black list. Waiting for the row shows that the chosen list has been filled, so callers
        // can click it straight away.
        ASSERT_NO_FATAL_FAILURE(Tab("Interaction"));
        ASSERT_NO_FATAL_FAILURE(ClickOn(kSocial + (blackList ? "MenuBtn/BlackList" : "MenuBtn/MyFriends")));
        ASSERT_NO_FATAL_FAILURE(WaitShown(kRows + (blackList ? "9009" : "1002")));
    }
    void RunePage() {
        ASSERT_NO_FATAL_FAILURE(Tab("Homepage"));
        if (!Shown(kRunePage + "CloseBtn")) {
            ASSERT_NO_FATAL_FAILURE(ClickOn(kHome + "MenuBtn/Runes"));
        }
    }
    void BattlePage() {
        ASSERT_NO_FATAL_FAILURE(Tab("Battle"));
        ASSERT_NO_FATAL_FAILURE(WaitShown(kPage + "ModeSelect/Custom"));
        // The time is spent only when the quick battle button is not on screen yet. On later calls
        // the page is normally still up, and skipping the run keeps the test's own timing of the
        // answer wait intact.
        if (!Shown(kQuick + "CustomButton")) {
            ASSERT_NO_FATAL_FAILURE(RunFor(1.5));  // the buttons slide in
        }
    }
    // A room the server puts the account into, as its host or as a guest in seat 3, ready
    // or not.
    void Room(bool host, bool ready = false) {
        // Inside a room the arguments are not looked at, and the room stays as the first call made
        // it. That suits the cases, since each one asks for the same room throughout; if an answer
        // has taken the client out of the room, the next call builds it again.
        if (InState(GameStateType::GS_Room)) return;
        // The account's seat as a guest. The closing brace comes with the ready flag: ready gives
        // "... headid: 1 ifready: true }", otherwise the text ends in "... headid: 1 }".
        const std::string guest = std::string("posinfo { pos: 3 guid: 1001 nickname: \"Ranger\" headid: 1") +
                                  (ready ? " ifready: true }" : " }");
        // As host the account (guid 1001) sits alone in seat 1 with ifmaster set. As guest it sits
        // in seat 3, and Dorn holds seat 1 as the master. This is what makes the same Start button
        // send a start request in one case and a ready or cancel request in the others.
        const std::string seats = host ? "posinfo { pos: 1 guid: 1001 nickname: \"Ranger\" ifmaster: true ifready: true headid: 1 }"
                                       : "posinfo { pos: 1 guid: 1002 nickname: \"Dorn\" ifmaster: true ifready: true headid: 2 } " + guest;
        // The room goes out first and its seats second, and the gate sends them in that order. The
        // wait then needs both the room state and a visible first seat, because the state alone
        // does not prove that the window has been built.
        ASSERT_NO_FATAL_FAILURE(Inject("send RoomBaseInfo { roomid: 77 mapid: 1002 }"));
        ASSERT_NO_FATAL_FAILURE(Inject("send BattleSeatPosInfo { " + seats + " }"));
        ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room) && Shown(kRoom + "TeamBackground1/Player1"); }))
            << "no room";
        ASSERT_NO_FATAL_FAILURE(RunFor(1.8));  // the room fades in
    }
    // The match team the server makes with the account as its leader.
    void Team() {
        // A visible quit button means the team is still there, so nothing is injected. After an
        // answer that ends the team, the next call makes it anew, first the team and then its one
        // member, and waits for the member's row, which is named by nickname.
        if (Shown(kTeam + "QuitBtn")) return;
        ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMatchTeamBaseInfo { teamid: 8 matchtype: 2 mapid: 1002 }"));
        ASSERT_NO_FATAL_FAILURE(
            Inject("send NotifyMatchTeamPlayerInfo { postion: 0 isInsert: true nickname: \"Ranger\" headid: 1 userlevel: 3 }"));
        ASSERT_NO_FATAL_FAILURE(WaitShown(kTeam + "TeamMember/Ranger"));
    }
    // The box that offers the way back into the account's running (or finished) battle.
    void ReEnterBox(bool finished) {
        if (Shown(kBox + "Status/Button")) return;
        // The box needs a battle to go back to, so the account's data is sent again with battleid
        // 42. The reconnect event is broadcast only once the model holds that number; raised
        // earlier, it would find the old account data.
        ASSERT_NO_FATAL_FAILURE(Inject("send UserBaseInfo { guid: 1001 name: \"tester\" nickname: \"Ranger\" battleid: 42 }"));
        ASSERT_TRUE(WaitFor([] { return Vantrel::Model::GameUserModel::Instance().GameBattleID == 42; }));
        EventCenter::Broadcast(EGameEvent::eGameEvent_ReconnectToBatttle);
        ASSERT_NO_FATAL_FAILURE(WaitShown(kBox + "Status/Button"));
        // Sent while the box is already up, this event changes what the button asks for:
        // BackIntoTheBattle skips it and expects AskEnterBattle, BackIntoTheRoom raises it and
        // expects AskReEnterRoom. A box still on screen from an earlier round returns at the top
        // and keeps the state it has.
        if (finished) EventCenter::Broadcast(EGameEvent::eGameEvent_BatttleFinished);
    }
};

// One button: how to get it on screen (again, after an answer or a wait), its path and the
// request it sends; a press may send one request per ticked friend, or a second request.
struct PressCase {
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters, digits or underscores, as GoogleTest demands.
    std::string name;
    // Runs once per test, whereas show runs up to four times: before the first double click, after
    // the answer, during the second wait and after it. A show step therefore has to cope with a
    // window that is already open, half filled in or gone.
    std::function<void(PressOnce&)> start;  // the session up to the window
    std::function<void(PressOnce&)> show;   // the button on screen, ready to send
    std::string button;
    int request;
    // How many requests one accepted press adds. With 2, as for two ticked friends, the expected
    // totals over the test are 2, 4, 4 and 6 above the starting count.
    int perPress = 1;
    // Zero stands for no second request. When set, the second request is expected once for each
    // accepted press, whatever perPress says.
    int also = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PressCase. It makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

void InLobby(PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Lobby()); }
// For a case whose start already leaves the button ready and whose window stays open through every
// round, as in Registration.
void Nothing(PressOnce&) {}

std::vector<PressCase> LobbyCases() {
    using namespace GCToCS;
    using namespace GCToSS;
    // The entries are aggregates in field order: name, start, show, button, request, then perPress
    // and also. Leaving out the last two means one request per press and no second one.
    // HomeQuickPlay fills in both: each accepted press has to create a match team and also start
    // the match.
    return {
        {"SignInDay", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.DailyBonus()); },
         kDaily + "Interface/SignInterface/ScrollView/Grid/5", eMsgToGSToCSFromGC_UserAskGetCLReward},
        {"TaskReward", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.DailyBonus());
             // The row is named after the task_guid the login script sends, 501, and not after its
             // task_id, 2.
             ASSERT_NO_FATAL_FAILURE(t.Tick(kDaily + "CheckButton/TaskBtn"));
         },
         kDaily + "Interface/DailyTask/Grid/501", eMsgToGSToCSFromGC_AskOneTaskRewards},
        {"Rename", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Personal());
             // The edit box is opened only if it is not open yet, while the name is typed on every
             // call. Whatever an answer did to the field, the press that follows has a name to
             // send.
             if (!t.Shown(kPerson + "NameChange/ConfirmBtn")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kPerson + "player/ChangeName"));
             }
             ASSERT_NO_FATAL_FAILURE(t.TypeIn(kPerson + "NameChange/Name", "Nova"));
         },
         kPerson + "NameChange/ConfirmBtn", eMsgToGSToCSFromGC_AskChangeNickName},
        {"HeadPick", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Personal());
             ASSERT_NO_FATAL_FAILURE(t.ClickOn(kPerson + "player/ChangeHead"));
             // The button path in the table is fixed text, so the first head in the grid is
             // renamed to "Pick" to give it a known path. The childCount check comes first because
             // GetChild(0) needs a child. Renaming again on a later round is harmless, and a grid
             // built anew gets its name this way.
             engine::GameObject* grid = UiDriver::Find(kPerson + "HeadPick/ScrollView/Grid");
             ASSERT_TRUE(grid && grid->transform()->childCount() > 0);
             grid->transform()->GetChild(0)->gameObject()->setName("Pick");
         },
         kPerson + "HeadPick/ScrollView/Grid/Pick", eMsgToGSToCSFromGC_AskChangeheaderId},
        {"HomeQuickPlay", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Tab("Homepage")); },
         kHome + "MenuBtn/QuickPlay_Hum", eMsgToGSToCSFromGC_AskCreateMatchTeam, 1, eMsgToGSToCSFromGC_AskStartMatch},
        {"GiftCode", InLobby,
         [](PressOnce& t) {
             if (!t.Shown(kGift + "InputArea")) {
                 // The code window is reached in two steps, settings first and then its exchange
                 // button. When the input field is already on screen both are skipped and only the
                 // code is typed again.
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kLobby + "Status/Setting"));
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kSetting + "ExchangeBtn"));
             }
             ASSERT_NO_FATAL_FAILURE(t.TypeIn(kGift + "InputArea", "GIFT2024"));
         },
         kGift + "ExchangeBtn", eMsgToGSToCSFromGC_CDKReq},
        {"MailTake", InLobby,
         [](PressOnce& t) {
             if (!t.Shown(kMail + "CloseBtn")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kLobby + "Status/Mail"));
             }
             // The mail list carries only the title and state; the text and the gift come as the
             // server's answer to a separate query. Waiting for the content keeps the take button
             // from being pressed before that answer is in.
             ASSERT_NO_FATAL_FAILURE(t.WaitShown(kMail + "MailIntroduction/Scroll View/Table/Content"));
         },
         kMail + "Button", eMsgToGSToCSFromGC_AskGetMailGift},
        {"FriendAdd", InLobby,
         [](PressOnce& t) {
             if (!t.Shown(kAdd + "Button")) {
                 ASSERT_NO_FATAL_FAILURE(t.Social());
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kSocial + "MenuOptions/FriendsOption/Button/AddFriends"));
             }
             ASSERT_NO_FATAL_FAILURE(t.TypeIn(kAdd + "Input/InputArea", "Birch"));
         },
         kAdd + "Button", eMsgToGSToCSFromGC_AskAddToSNSList},
        {"FriendDelete", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Social());
             // The row has to be selected before the delete button, since that button acts on the
             // selected friend and only opens a confirmation. The request goes out from the
             // confirmation, so that is the button under test. FriendToBlackList follows the same
             // path.
             ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRows + "1002"));
             ASSERT_NO_FATAL_FAILURE(t.ClickOn(kSocial + "MenuOptions/FriendsOption/Button/DeleteFriends"));
         },
         kSocial + "MenuOptions/FriendsOption/DeleteInterface/Confirm", eMsgToGSToCSFromGC_AskRemoveFromSNSList},
        {"FriendToBlackList", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Social());
             ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRows + "1002"));
             ASSERT_NO_FATAL_FAILURE(t.ClickOn(kSocial + "MenuOptions/FriendsOption/Button/MoveToBlack"));
         },
         kSocial + "MenuOptions/FriendsOption/BlackInterface/Confirm", eMsgToGSToCSFromGC_AskAddToSNSListByID},
        {"OffTheBlackList", InLobby,
         [](PressOnce& t) {
             // Taking somebody off the black list uses the same request as FriendDelete. The two
             // cannot disturb each other's counts, because every test starts its own server.
             ASSERT_NO_FATAL_FAILURE(t.Social(true));
             ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRows + "9009"));
         },
         kSocial + "MenuOptions/BlackListOption/DeleteFriends", eMsgToGSToCSFromGC_AskRemoveFromSNSList},
        {"RuneEquip", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.RunePage()); },
         kRunePage + "Package/Grid/120001", eMsgToGSToCSFromGC_EuipRunes},
        {"RuneUnload", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.RunePage());
             // The login script puts rune 120006 into slot 0 of page 0. The slot has to show its
             // content before the click, since the unload case needs a filled slot to act on.
             ASSERT_NO_FATAL_FAILURE(t.WaitShown(kRunePage + "EquipBlank/0/1"));
         },
         kRunePage + "EquipBlank/0", eMsgToGSToCSFromGC_UnloadRunes},
        {"RuneCombine", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.RunePage());
             if (!t.Shown(kCombine + "CombineBtn")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRunePage + "CombineBtn"));
             }
             // Three runes of one level in the work slots; the bag row goes with its last copy.
             for (int i = 0; i < 3 && t.Exists(kCombine + "Package/Grid/120004"); ++i) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kCombine + "Package/Grid/120004"));
             }
         },
         kCombine + "CombineBtn", eMsgToGSToCSFromGC_ComposeRunes},
        {"RuneRefresh", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.RunePage());
             if (!t.Shown(kRefresh + "CloseBtn")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRunePage + "WashBtn"));
             }
             // The rune and the card in their slots: each leaves its list when placed.
             if (t.Exists(kRefresh + "Package/Grid/120003")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRefresh + "Package/Grid/120003"));
             }
             if (t.Exists(kRefresh + "ScrollPackage/List/Grid/130007")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRefresh + "ScrollPackage/List/Grid/130007"));
             }
         },
         kRefresh + "CombineBtn", eMsgToGSToCSFromGC_AskRecoinRune},
        {"HeroPurchase", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Tab("Market"));
             if (!t.Shown(kHeroInfo + "Interface/BuyBtn/Gold")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn("HeroOption(Clone)/HeroScrollView/OptionItems/1"));
             }
         },
         kHeroInfo + "Interface/BuyBtn/Gold", eMsgToGSToCSFromGC_AskBuyGoods},
        {"RunePurchase", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Tab("Market"));
             // The market has to be switched to its rune page before the goods row can be clicked.
             // The purchase shares its request id with HeroPurchase, so here it is the button path
             // that tells the two cases apart.
             ASSERT_NO_FATAL_FAILURE(t.Tick("MallMenuOption(Clone)/MenuBtn/Rune"));
             if (!t.Shown(kRuneDialog + "BuyBtn")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn("RuneOption(Clone)/RuneScrollView/OptionItems/120001"));
             }
         },
         kRuneDialog + "BuyBtn", eMsgToGSToCSFromGC_AskBuyGoods},
        {"BackIntoTheBattle", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.ReEnterBox(false)); },
         kBox + "Status/Button", eMsgToGSToSSFromGC_AskEnterBattle},
        {"BackIntoTheRoom", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.ReEnterBox(true)); },
         kBox + "Status/Button", eMsgToGSToCSFromGC_AskReEnterRoom},
        {"Registration",
         [](PressOnce& t) {
             // Lobby() cannot be used here: this account ends up in the registration state and
             // never reaches the lobby in this test. The movie is skipped before the first click,
             // and a head and a nickname are both entered so that the form is complete when Commit
             // is pressed.
             ASSERT_NO_FATAL_FAILURE(t.StartServer(kServer));
             ASSERT_NO_FATAL_FAILURE(t.Boot());
             ASSERT_NO_FATAL_FAILURE(t.LogIn("newbie", "pw"));
             ASSERT_TRUE(t.WaitFor([&] { return t.InState(GameStateType::GS_User) && t.Shown(kRegister + "Commit"); }));
             ASSERT_NO_FATAL_FAILURE(t.SkipMovie());
             ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRegister + "Head/Panel/Head2"));
             ASSERT_NO_FATAL_FAILURE(t.TypeIn(kRegister + "Nickname", "Ada"));
         },
         Nothing, kRegister + "Commit", eMsgToGSToCSFromGC_AskComleteUserInfo},
        {"CreateRoom", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.BattlePage());
             ASSERT_NO_FATAL_FAILURE(t.Tick(kPage + "ModeSelect/Custom"));
             // A map is picked before the create button is pressed, because the request for a room
             // needs one. Picking the same map again on later rounds leaves the choice as it was.
             ASSERT_NO_FATAL_FAILURE(t.ClickOn(kPage + "CustomInterface/CreateBattles/Mapselect/Grid/1002"));
         },
         kPage + "CustomInterface/CreateBattles/CreateButton", eMsgToGSToCSFromGC_AskCreateRoom},
        {"JoinRoom", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.BattlePage());
             ASSERT_NO_FATAL_FAILURE(t.Tick(kPage + "ModeSelect/Custom"));
             ASSERT_NO_FATAL_FAILURE(t.Tick(kPage + "CustomInterface/JoinBtn"));
             // Room 42 comes from the server's answer to the list query, so it is not there the
             // moment the tab opens. The visible highlight means that the row has arrived and is
             // selected, which is what the join button works on.
             ASSERT_NO_FATAL_FAILURE(t.WaitShown(kJoin + "RoomList/Grid/42/Highlight"));
         },
         kJoin + "Button/Join", eMsgToGSToCSFromGC_AskAddRoom},
        {"MatchMap", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.BattlePage());
             ASSERT_NO_FATAL_FAILURE(t.Tick(kPage + "ModeSelect/Match"));
             // When the map grid is not on screen, going to AI and back to Normal brings it up
             // again. ToggleOn is used and not Tick, since Tick would leave a mode that is already
             // on unpressed and nothing would change.
             if (!t.Shown(kPage + "MatchInterface/MapSelect/Grid/1002")) {
                 ASSERT_NO_FATAL_FAILURE(t.ToggleOn(kPage + "MatchInterface/BattleMode/AI"));
                 ASSERT_NO_FATAL_FAILURE(t.ToggleOn(kPage + "MatchInterface/BattleMode/Normal"));
             }
         },
         kPage + "MatchInterface/MapSelect/Grid/1002", eMsgToGSToCSFromGC_AskCreateMatchTeam},
        {"TrainingMap", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.BattlePage());
             ASSERT_NO_FATAL_FAILURE(t.Tick(kPage + "ModeSelect/Training"));
         },
         kPage + "TrainingInterface/MapSelect/Grid/1001", eMsgToGSToCSFromGC_AskGuideBattle},
        {"QuickBattle", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.BattlePage()); },
         kQuick + "ModeSelect/Easy", eMsgToGSToCSFromGC_AskQuickBattle},
        {"QuickBattleCancel", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.BattlePage());
             // A running search is needed before it can be cancelled, so this step starts one if
             // the cancel button is not showing. That sends a quick battle request of its own,
             // which does not upset the totals: the case counts only the leave-room and stop
             // requests.
             if (!t.Shown(kQuick + "Time/button")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kQuick + "ModeSelect/Easy"));
             }
         },
         kQuick + "Time/button", eMsgToGSToCSFromGC_AskLeaveRoom, 1, eMsgToGSToCSFromGC_AskStopQuickBattle},
        {"RoomStart", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Room(true)); },
         kRoom + "Animator_Area/CtrlBtn/Start", eMsgToGSToCSFromGC_AskStartRoom},
        {"RoomReady", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Room(false)); },
         kRoom + "Animator_Area/CtrlBtn/Start", eMsgToGSToCSFromGC_AskReadyRoom},
        {"RoomCancelReady", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Room(false, true)); },
         kRoom + "Animator_Area/CtrlBtn/Start", eMsgToGSToCSFromGC_AskCancelRoom},
        {"RoomSeat", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Room(true)); },
         kRoom + "TeamBackground2/Player4", eMsgToGSToCSFromGC_AskChangeRoomSeat},
        {"RoomLeave", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Room(true)); },
         kRoom + "Animator_Area/CtrlBtn/Quit", eMsgToGSToCSFromGC_AskLeaveRoom},
        {"RoomInvite", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Room(true));
             if (!t.Shown(kRoomInvite + "InviteBtn")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kRoom + "Animator_Area/CtrlBtn/Mall"));
                 // The friend rows arrive with the server's answer to a query. Mira's row, 1003,
                 // is the second in that answer, so once it shows both rows can be ticked. Two
                 // ticks make perPress 2 for this case.
                 ASSERT_NO_FATAL_FAILURE(t.WaitShown(kRoomInvite + "ShowList/Panel/Grid/1003"));
             }
             ASSERT_NO_FATAL_FAILURE(t.Tick(kRoomInvite + "ShowList/Panel/Grid/1002"));
             ASSERT_NO_FATAL_FAILURE(t.Tick(kRoomInvite + "ShowList/Panel/Grid/1003"));
         },
         kRoomInvite + "InviteBtn", eMsgToGSToCSFromGC_AskInviteFriendsToBattle, 2},
        {"TeamInvite", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Team());
             // The rows of this list are named by nickname, unlike the room's invitation list,
             // where they are named by guididx. Both friends are ticked, so one press has to send
             // two invitations.
             ASSERT_NO_FATAL_FAILURE(t.Tick(kTeam + "InvitationList/Grid/Dorn"));
             ASSERT_NO_FATAL_FAILURE(t.Tick(kTeam + "InvitationList/Grid/Mira"));
         },
         kTeam + "InvitationBtn", eMsgToGSToCSFromGC_AskInviteJoinMatchTeam, 2},
        {"TeamMatch", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Team()); }, kTeam + "MatchBtn",
         eMsgToGSToCSFromGC_AskStartMatch},
        {"TeamQuit", InLobby, [](PressOnce& t) { ASSERT_NO_FATAL_FAILURE(t.Team()); }, kTeam + "QuitBtn",
         eMsgToGSToCSFromGC_AskRemoveMatchTeam},
        {"SearchCancel", InLobby,
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Team());
             // The search panel as the server's switch notice opens it; the notice itself
             // would answer the stop, so the panel is opened without it.
             if (!t.Shown(kSearch + "CancelBtn")) {
                 Vantrel::Ctrl::TeamMatchCtrl::Instance().StartMatchSearching();
                 ASSERT_NO_FATAL_FAILURE(t.WaitShown(kSearch + "CancelBtn"));
             }
         },
         kSearch + "CancelBtn", eMsgToGSToCSFromGC_AskStopMatch},
        {"HeroConfirm",
         [](PressOnce& t) {
             ASSERT_NO_FATAL_FAILURE(t.Lobby());
             // The switch notice comes first and the battle second. The client's request to enter
             // battle 9001 is then answered by the script with the seat and the state that lead to
             // hero selection, which the wait below looks for.
             ASSERT_NO_FATAL_FAILURE(t.Inject("send NotifyMatchTeamSwitch { startflag: true }"));
             ASSERT_NO_FATAL_FAILURE(t.Inject("send BattleBaseInfo { battleid: 9001 mapid: 1002 ifReconnect: false }"));
             ASSERT_TRUE(t.WaitFor([&] {
                 return t.InState(GameStateType::GS_Hero) && t.Exists(kHero + "Animator_Area/ConfirmButton");
             }));
             ASSERT_NO_FATAL_FAILURE(t.RunFor(1.8));  // the middle fades in
         },
         [](PressOnce& t) {
             // A pick makes the confirmation pressable again.
             ASSERT_NO_FATAL_FAILURE(t.ToggleOn(kHero + "Animator_Area/HeroBox/Grid/HeroBox1"));
             ASSERT_NO_FATAL_FAILURE(t.ToggleOn(kHero + "Animator_Area/HeroBox/Grid/HeroBox2"));
         },
         kHero + "Animator_Area/ConfirmButton", eMsgToGSToSSFromGC_AskSelectHero},
    };
}

// The parameter is added here and not in PressOnce, so the case functions can take a plain
// PressOnce& and the tip tests can build on the same helpers without being parameterised by
// PressCase.
class PressOnceTest : public PressOnce, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressOnceTest, ADoubleClickSendsOnceAndAPressAfterTheAnswerOrTheWaitSendsAgain) {
    const PressCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(c.start(*this));
    ASSERT_NO_FATAL_FAILURE(c.show(*this));
    // Reaching the button may already have sent the request under test, so all expectations are
    // relative to this count. For one request per press the sums are +1 after the first double
    // click, +2 after the second, still +2 during the wait and +3 at the end.
    const int before = Count(c.request);
    const int alsoBefore = c.also ? Count(c.also) : 0;

    ASSERT_NO_FATAL_FAILURE(DoubleClick(c.button, false));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), before + c.perPress) << "a double click in one frame";

    // The server answers: a press sends again, once, though it clicks over two frames.
    ASSERT_NO_FATAL_FAILURE(Answer(c.request));
    ASSERT_NO_FATAL_FAILURE(c.show(*this));
    ASSERT_NO_FATAL_FAILURE(DoubleClick(c.button, true));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), before + 2 * c.perPress) << "a double click over two frames, after the answer";

    // No answer this time: once the wait has run out, a press sends again.
    ASSERT_NO_FATAL_FAILURE(RunFor(PressGuard::kAnswerSeconds - 0.5));
    ASSERT_NO_FATAL_FAILURE(c.show(*this));
    (void)UiDriver::Click(c.button);
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), before + 2 * c.perPress) << "a press while the wait still runs";
    // Half a second was left, so 0.6 carries the clock at least 0.1 past the end. The ignored
    // press in between must not have started the wait afresh, or the next press would be swallowed
    // too.
    ASSERT_NO_FATAL_FAILURE(RunFor(0.6));
    ASSERT_NO_FATAL_FAILURE(c.show(*this));
    ASSERT_NO_FATAL_FAILURE(ClickOn(c.button));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), before + 3 * c.perPress) << "a press after the wait";
    if (c.also) {
        // Three presses were accepted in all, so three second requests are due. The press made
        // while the wait was running must not have sent this one either.
        EXPECT_EQ(Count(c.also), alsoBefore + 3) << "the press's second request";
    }
}

INSTANTIATE_TEST_SUITE_P(Lobby, PressOnceTest, ::testing::ValuesIn(LobbyCases()),
                         [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

// --- the tips that show one request at a time

const std::string kFriendTip = "InvitationTips(Clone)/";

// Holds the friend-request helpers, and is also the base of the parameterised tip tests, which
// need Read and the tip's path but none of the reply parsing.
class PressOnceTipTest : public PressOnce {
protected:
    // The reply's requester and answer, in the order the gate received them.
    std::vector<std::string> Replies() const {
        // Turns each reply into text such as "82 yes" or "83 no", so one comparison checks who was
        // answered, how, how often and in what order. The parse check is an EXPECT because an
        // ASSERT cannot return from a function with a result.
        std::vector<std::string> out;
        for (const auto& f : server->Frames()) {
            if (f.listener != "gate" || f.id != GCToCS::eMsgToGSToCSFromGC_GCReplyAddFriendRequst) continue;
            GCToCS::GCReplyAddFriendRequst m;
            EXPECT_TRUE(m.ParseFromString(f.body));
            out.push_back(std::to_string(m.guididx()) + (m.reply() ? " yes" : " no"));
        }
        return out;
    }
    void Ask(int id, const std::string& name) {
        // The id sent here comes back as guididx in the client's reply, which is how a test can
        // tell which of several requests a press has answered.
        ASSERT_NO_FATAL_FAILURE(Inject("send NotifyBeAddFriendMs { sendnickname: \"" + name +
                                       "\" recnickname: \"Ranger\" sdnder_guididx: " + std::to_string(id) + " }"));
    }
    bool TipShows(const std::string& name) {
        // Returns a bool instead of asserting, so a test can require the tip with ASSERT_TRUE or
        // merely note it with EXPECT_TRUE. The whole text has to match, and it waits, as the
        // switch may take some frames.
        return WaitFor([&] { return Shown(kFriendTip + "Accept") && Text(kFriendTip + "Tips") == name + " wants to be your friend"; });
    }
    // Long enough for the player to read what a switched tip shows.
    void Read() { ASSERT_NO_FATAL_FAILURE(RunFor(PressGuard::kSwitchSeconds + 0.1)); }
};

// The newest request is shown first and the older ones wait behind it: Ash gives way to Bay, and
// once Bay is answered Ash returns. Each such switch closes the tip to presses for kSwitchSeconds,
// which the test checks both for an arriving request and for a returning one.
TEST_F(PressOnceTipTest, TheFriendRequestTipAnswersTheRequestShownAndIgnoresPressesWhileItSwitches) {
    ASSERT_NO_FATAL_FAILURE(Lobby());
    ASSERT_NO_FATAL_FAILURE(Ask(81, "Ash"));
    ASSERT_TRUE(TipShows("Ash"));
    ASSERT_NO_FATAL_FAILURE(Ask(82, "Bay"));
    ASSERT_TRUE(TipShows("Bay"));
    // Right after the switch a press meant for Ash answers nobody.
    ASSERT_NO_FATAL_FAILURE(ClickOn(kFriendTip + "Accept"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    // Two wrong outcomes are ruled out at once: Bay accepted by a press meant for Ash, and Ash
    // accepted although no longer on screen. The next check shows that the ignored press did not
    // close the tip.
    EXPECT_TRUE(Replies().empty());
    EXPECT_TRUE(TipShows("Bay"));

    // A double click in one frame accepts Bay; the tip switches to Ash, who is not answered.
    ASSERT_NO_FATAL_FAILURE(Read());
    // The first click answers 82 and brings Ash back within the same frame. The second then lands
    // on a tip that has just switched and is ignored; were it taken, the list would also hold "81
    // yes".
    ASSERT_NO_FATAL_FAILURE(DoubleClick(kFriendTip + "Accept", false));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Replies(), std::vector<std::string>{"82 yes"});
    EXPECT_TRUE(TipShows("Ash"));
    // The same over two frames, with a refusal: Cy is refused, Ash stays.
    ASSERT_NO_FATAL_FAILURE(Ask(83, "Cy"));
    ASSERT_TRUE(TipShows("Cy"));
    ASSERT_NO_FATAL_FAILURE(Read());
    // Cy is refused by the first click, and a frame passes before the second lands on Cancel
    // again, now under Ash's name. The switch pause outlasts that frame, so no "81 no" may appear.
    ASSERT_NO_FATAL_FAILURE(DoubleClick(kFriendTip + "Cancel", true));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Replies(), (std::vector<std::string>{"82 yes", "83 no"}));
    EXPECT_TRUE(TipShows("Ash"));
    // Read, Ash is answered too, and the tip goes.
    ASSERT_NO_FATAL_FAILURE(Read());
    ASSERT_NO_FATAL_FAILURE(ClickOn(kFriendTip + "Accept"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Replies(), (std::vector<std::string>{"82 yes", "83 no", "81 yes"}));
    EXPECT_FALSE(Shown(kFriendTip + "Accept"));
}

// A tip that hides once answered: a new invitation while it is shown switches it, and
// presses are ignored for a moment; then one press answers the invitation shown, once.
struct TipCase {
    std::string name;
    std::function<std::string(int)> invitation;  // the server's invitation number n
    // Serves two purposes: its frames are counted at the gate, and it is the key under which
    // PressGuard is asked whether the tip takes presses.
    int request;
    // Written for invitation number 2, the one on screen when the first accepted press is made. An
    // answer to invitation 1 would carry another number or name and would not match.
    std::string expectedLast;  // text of the last answer's body, as the gate logs it
};

class PressOnceSwitchTest : public PressOnceTipTest, public ::testing::WithParamInterface<TipCase> {};

void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

TEST_P(PressOnceSwitchTest, ATipSwitchedToANewInvitationIgnoresPressesForAMomentThenAnswersItOnce) {
    const TipCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Lobby());
    ASSERT_NO_FATAL_FAILURE(Inject(c.invitation(1)));
    ASSERT_NO_FATAL_FAILURE(WaitShown(kFriendTip + "Accept"));
    // This has to be checked before the second invitation is injected. It separates a tip that
    // appears from nothing, which is open at once, from one that changes under the player's
    // finger, which is not.
    ASSERT_TRUE(PressGuard::IsOpen(c.request)) << "a tip that shows anew takes presses at once";
    ASSERT_NO_FATAL_FAILURE(Inject(c.invitation(2)));
    // The guard closing is the sign that the second invitation has been handled. Waiting for it
    // works for every kind of tip without knowing its text, and leaves the test inside the pause,
    // where the next click has to be ignored.
    ASSERT_TRUE(WaitFor([&] { return !PressGuard::IsOpen(c.request); })) << "the tip did not switch";
    ASSERT_NO_FATAL_FAILURE(ClickOn(kFriendTip + "Accept"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    // Compared with zero and not with an earlier count: the server is new for this test and
    // nothing before this point may have sent the request.
    EXPECT_EQ(Count(c.request), 0) << "a press right after the switch";
    EXPECT_TRUE(Shown(kFriendTip + "Accept"));

    ASSERT_NO_FATAL_FAILURE(Read());
    ASSERT_NO_FATAL_FAILURE(DoubleClick(kFriendTip + "Accept", false));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), 1) << "a double click in one frame";
    EXPECT_TRUE(server->LogContains(c.expectedLast)) << "not the invitation shown";
    EXPECT_FALSE(Shown(kFriendTip + "Accept"));
    // Shown anew, over two frames.
    ASSERT_NO_FATAL_FAILURE(Inject(c.invitation(3)));
    ASSERT_NO_FATAL_FAILURE(WaitShown(kFriendTip + "Accept"));
    ASSERT_NO_FATAL_FAILURE(DoubleClick(kFriendTip + "Accept", true));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), 2) << "a double click over two frames";
}

// The numbers in the expected texts follow from n = 2: the room invitation adds 54 and gives
// battleid 56, the team invitation gives Friend2 and the matchmaker's call gives fightid 2. A
// change to an invitation's formula has to be carried into its expected text.
INSTANTIATE_TEST_SUITE_P(
    Tips, PressOnceSwitchTest,
    ::testing::Values(
        TipCase{"RoomInvitation",
                [](int n) { return "send UserBeInvitedToBattle { battleid: " + std::to_string(54 + n) + " pwd: \"x\" Invitor: \"Mira\" }"; },
                GCToCS::eMsgToGSToCSFromGC_AskAddRoom, "GCToCS.AskAddRoom {battleid: 56 passwd: \"x\"}"},
        TipCase{"TeamInvitation",
                [](int n) { return "send NotifyMatchInviteJoin { nickname: \"Friend" + std::to_string(n) + "\" }"; },
                GCToCS::eMsgToGSToCSFromGC_AskAddMatchTeam, "GCToCS.AskAddMatchTeam {friendsNickName: \"Friend2\"}"},
        TipCase{"MatchmakerCall",
                [](int n) { return "send NotifyOneMatchNeedOne { mapid: 1002 fightid: " + std::to_string(n) + " }"; },
                GCToCS::eMsgToGSToCSFromGC_NotifyOneMatchNeedOneRet,
                "GCToCS.NotifyOneMatchNeedOneRet {mapid: 1002 fightid: 2 isAccept: true}"}),
    [](const ::testing::TestParamInfo<TipCase>& info) { return info.param.name; });

// Differs from the tests above in that two kinds of tip use one layout. The guard of the
// newcomer's own request has to close although that tip was not on screen before, because its
// button appears where another one was.
TEST_F(PressOnceTipTest, ATipTakingOverTheSharedLayoutIgnoresPressesForAMoment) {
    ASSERT_NO_FATAL_FAILURE(Lobby());
    ASSERT_NO_FATAL_FAILURE(Ask(81, "Ash"));
    ASSERT_TRUE(TipShows("Ash"));
    // A team invitation takes the layout: the Accept under the finger now joins a team.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMatchInviteJoin { nickname: \"Mira\" }"));
    // rfind with start position 0 can only match at the beginning, so this asks whether the text
    // starts with "Mira" and a line break. It proves that the team tip has replaced the friend
    // request, which begins with "Ash".
    ASSERT_TRUE(WaitFor([&] { return Text(kFriendTip + "Tips").rfind("Mira\n", 0) == 0; }));
    ASSERT_NO_FATAL_FAILURE(ClickOn(kFriendTip + "Accept"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    // The press may count for neither tip: it must not join Mira's team, and it must not answer
    // Ash, whose request was on the layout before.
    EXPECT_EQ(Count(GCToCS::eMsgToGSToCSFromGC_AskAddMatchTeam), 0);
    EXPECT_TRUE(Replies().empty());
    ASSERT_NO_FATAL_FAILURE(Read());
    ASSERT_NO_FATAL_FAILURE(ClickOn(kFriendTip + "Accept"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(GCToCS::eMsgToGSToCSFromGC_AskAddMatchTeam), 1);
}

// --- the battle

const std::string kShop = "Shop(Clone)/";
const std::string kBag = "EquipmentWindow(Clone)/Panel/Adjust/Package/";
const std::string kDeath = "DeathInterface(Clone)/RecoveryBtn/Button";

// The hero by its shop with money, a sword in slot 1 and two potions in slot 2. None of the
// requests under test is answered by the server itself.
const std::string kBattle = kHudPlayerBattle + R"(
  send NotifyHPInfo { hpinfo { guid: 5001 curhp: 600 maxhp: 600 } hpinfo { guid: 5003 curhp: 800 maxhp: 800 } }
  send NotifyMPInfo { mpinfo { guid: 5001 curmp: 300 maxmp: 300 } }
  send CurCP { targetguid: 5001 person_cp: 1000000 team_cp: 1500000 }
  send NotifyGoodsInfo { guid: 5001 info { num: 1 pos: 0 tyepid: 1001 } info { num: 2 pos: 1 tyepid: 1008 } }
)";

// Repeats Count, Inject, ClickOn and DoubleClick from PressOnce because it rests on the battle
// session and not on that class. The two sets work alike, so a change to how clicks or requests
// are counted concerns both.
class PressOnceInBattle : public HudBattleSession {
public:
    using ClientSession::Shown;
    using ClientSession::WaitFor;
    using HudBattleSession::Flush;

    int Count(int id) const {
        int n = 0;
        for (const auto& f : server->Frames()) n += f.listener == "gate" && f.id == id;
        return n;
    }
    void Inject(const std::string& action) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    }
    void ClickOn(const std::string& path) { ASSERT_NO_FATAL_FAILURE(Click(path)); }
    void Shop(bool open) {
        // The shop's instance pointer doubles as the open flag, so a call that asks for the
        // present state does nothing. Otherwise the right button is clicked, the pointer is waited
        // for, and a short run gives the window time to settle before the next click.
        if (static_cast<bool>(UIShop::Instance) == open) return;
        ASSERT_NO_FATAL_FAILURE(ClickOn(open ? "UIMainWindow(Clone)/ExtraButton/Adjust/ShopBtn" : kShop + "CancelButton"));
        ASSERT_TRUE(WaitFor([&] { return static_cast<bool>(UIShop::Instance) == open; }));
        ASSERT_NO_FATAL_FAILURE(RunFor(0.05));
    }
    void DoubleClick(const std::string& path, bool frameBetween) {
        auto first = UiDriver::Click(path);
        ASSERT_TRUE(first.ok) << path << ": " << first.error;
        if (frameBetween) Frame();
        (void)UiDriver::Click(path);
        Frame();
    }
};

// Needs no start step, as every case enters the same battle, and no request count, as each press
// here sends exactly one. The show step runs three times per test and has to bear repetition.
struct BattleCase {
    std::string name;
    std::function<void(PressOnceInBattle&)> show;
    std::string button;
    int request;
};

void PrintTo(const BattleCase& c, std::ostream* os) { *os << c.name; }

std::vector<BattleCase> BattleCases() {
    return {
        {"ShopBuy", [](PressOnceInBattle& t) { ASSERT_NO_FATAL_FAILURE(t.Shop(true)); }, kShop + "Backpackage/BuyBtn",
         GCToSS::eMsgToGSToSSFromGC_AskBuyGoods},
        {"ShopSell",
         [](PressOnceInBattle& t) {
             ASSERT_NO_FATAL_FAILURE(t.Shop(true));
             // Slots are counted from 0 in the script and from 1 in the window, so the sword at
             // pos 0 is Item1 and the potions at pos 1 are Item2. The sword is clicked only while
             // unselected, which keeps a repeated call from touching a selection that already
             // stands.
             if (!t.Shown(kShop + "Backpackage/Item1/SpriteSelect")) {
                 ASSERT_NO_FATAL_FAILURE(t.ClickOn(kShop + "Backpackage/Item1"));
             }
         },
         kShop + "Backpackage/SellBtn", GCToSS::eMsgToGSToSSFromGC_AskSellGoods},
        {"BagUse", [](PressOnceInBattle& t) { ASSERT_NO_FATAL_FAILURE(t.Shop(false)); }, kBag + "Item2",
         GCToSS::eMsgToGSToSSFromGC_AskUseGoods},
        {"BuyBack",
         [](PressOnceInBattle& t) {
             if (t.Shown(kDeath)) return;
             // The death is played in the order hit points, dead state, respawn offer, all for the
             // hero's guid 5001. The price and times in the last message belong to the buy-back
             // button, so the wait for the window comes after all three.
             ASSERT_NO_FATAL_FAILURE(t.Inject("send HPChange { guid: 5001 hp: 0 reason: NormalHurt }"));
             ASSERT_NO_FATAL_FAILURE(t.Inject("send DeadState { objguid: 5001 pos { x: 2000 z: 2000 } dir { angle: 0 } spot: true }"));
             ASSERT_NO_FATAL_FAILURE(
                 t.Inject("send RebornTimes { masterguid: 5001 sendtimes: ${now} gold: 150 remain_times: 20000 reborn_time: 1 }"));
             ASSERT_TRUE(t.WaitFor([&] { return t.Shown(kDeath); })) << "no death window";
         },
         kDeath, GCToSS::eMsgToGSToSSFromGC_AskBuyRebornHero},
        {"FuryRelease",
         [](PressOnceInBattle& t) {
             auto hero = Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer;
             ASSERT_TRUE(hero);
             // A full state from an earlier round is left alone. Otherwise state 1 is injected,
             // and the wait reads it back from the hero itself, because the tap should come only
             // after the client has taken the new state over.
             if (hero->FuryState == GameDefine::EFuryState::eFuryFullState) return;
             ASSERT_NO_FATAL_FAILURE(t.Inject("send FuryState { guid: 5001 state: 1 }"));
             ASSERT_TRUE(t.WaitFor([&] { return hero->FuryState == GameDefine::EFuryState::eFuryFullState; }));
         },
         "UIMainWindow(Clone)/UI_AvatarInfos/Adjust/EnergyPool", GCToSS::eMsgToGSToSSFromGC_AskGasExplosion},
    };
}

class PressOnceBattleTest : public PressOnceInBattle, public ::testing::WithParamInterface<BattleCase> {};

// Follows the lobby test but leaves out the press made during the wait. The expected totals are
// +1, +2 and +3 over the starting count.
TEST_P(PressOnceBattleTest, ADoubleTapSendsOnceAndATapAfterTheAnswerOrTheWaitSendsAgain) {
    const BattleCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kBattle));
    ASSERT_NO_FATAL_FAILURE(c.show(*this));
    const int before = Count(c.request);

    ASSERT_NO_FATAL_FAILURE(DoubleClick(c.button, false));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), before + 1) << "a double tap in one frame";

    // The script leaves this request unanswered, so without this call the guard would still be
    // closed from the first double tap, and the next one would send nothing.
    ASSERT_NO_FATAL_FAILURE(Answer(c.request));
    ASSERT_NO_FATAL_FAILURE(c.show(*this));
    ASSERT_NO_FATAL_FAILURE(DoubleClick(c.button, true));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), before + 2) << "a double tap over two frames, after the answer";

    // Runs past the whole wait in one go. The wait started with the accepted tap just above, so
    // the full length plus 0.1 is enough however long the flush took.
    ASSERT_NO_FATAL_FAILURE(RunFor(PressGuard::kAnswerSeconds + 0.1));
    ASSERT_NO_FATAL_FAILURE(c.show(*this));
    ASSERT_NO_FATAL_FAILURE(ClickOn(c.button));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Count(c.request), before + 3) << "a tap after the wait";
}

// The last argument takes the test names from the cases, so a failure reads as ShopBuy or BuyBack
// and not as an index that shifts when the table changes.
INSTANTIATE_TEST_SUITE_P(Battle, PressOnceBattleTest, ::testing::ValuesIn(BattleCases()),
                         [](const ::testing::TestParamInfo<BattleCase>& info) { return info.param.name; });

}  // namespace press_once
}  // namespace e2e
