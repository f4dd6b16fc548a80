// Friends, friend requests, private chat and mail in the lobby, as a player meets them:
// the server's notices fill the lists, every click's request is read back at the gate.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "config/ConfigReader.h"
#include "core/CTools.h"
#include "core/EventCenter.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "lobby/social/ChatTaskCtrl.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/InviteCtrl.h"
#include "lobby/social/MailModel.h"
#include "shell/LobbyCtrl.h"
#include "ui/GameUserModel.h"

using engine::ui::UiDriver;
using Vantrel::GameEntity::FriendManager;
using Vantrel::GameEntity::MsgTalk;
using Vantrel::Model::GameUserModel;
using Vantrel::Model::MailModel;

namespace e2e {
namespace {

std::string Msg(int id) { return "[message] " + MsgText(id); }

const std::string kSocial = "MakeFriends(Clone)/";
const std::string kList = kSocial + "MenuOptions/ListView/Grid/";
const std::string kFriendButtons = kSocial + "MenuOptions/FriendsOption/Button/";
const std::string kAdd = kSocial + "MenuOptions/AddInterface/";
const std::string kChat = "ChatBox(Clone)/";
const std::string kPartners = kChat + "ChatList/Panel/Grid/";
const std::string kMail = "Mails(Clone)/";
const std::string kOpenMail = kMail + "MailIntroduction/Scroll View/Table/";
const std::string kTip = "InvitationTips(Clone)/";

// What the scripted gate does with the social requests, after the demo's login.
const char* kSocialRules = R"(
# adding by nickname: a known player becomes an entry of the asked list, one's own name is
# refused, and other names get no answer
on gate AskAddToSNSList where { nickname: "Ranger" }
  send AskRet { askid: 8210 errorcode: -130814 }
on gate AskAddToSNSList where { nickname: "Birch" }
  send NotifyUserSNSList { info { type: ${msg.type} nickname: "Birch" headid: 4 status: 1 guididx: 4004 } }
# adding by id
on gate AskAddToSNSListByID where { userid: 5005 }
  send NotifyUserSNSList { info { type: ${msg.type} nickname: "Cedar" headid: 5 status: 0 guididx: 5005 } }
# moving a friend to the black list: off the friend list, onto the black list
on gate AskAddToSNSListByID where { userid: 2002 type: 2 }
  send NotifyUserSNSListChange { guididx: 2002 type: 1 }
  send NotifyUserSNSList { info { type: 2 nickname: "Alder" headid: 2 guididx: 2002 } }
on gate AskRemoveFromSNSList
  send NotifyUserSNSListChange { guididx: ${msg.guididx} type: ${msg.type} }
# an accepted request makes a friend
on gate GCReplyAddFriendRequst where { reply: 1 }
  send NotifyUserSNSList { info { type: 1 nickname: "Asker${msg.guididx}" headid: 6 status: 1 guididx: ${msg.guididx} } }
# a friend answers every line
on gate AskSendMsgToUser
  send NotifyMsgFromUser { guididx: ${msg.guididx} nickname: "Alder" headid: 2 chatstr: "re: ${msg.contents}" }
# mail: 7's text arrives, 5's never does; taking 7's attachment pays and removes it
on gate AskMailInfo where { mailId: 7 }
  send MailInfo { mailid: 7 mailcontent: "Welcome!" sender: "The team" createTime: "2016-05-01" mailgift: "1,1,500|2,2,10||3,120001,1|1,2|3,100001,1|3,110001,1|3,130005,2|3,140001,9" }
on gate AskMailInfo where { mailId: 3 }
  send MailInfo { mailid: 3 mailcontent: "Third" sender: "GM" createTime: "2016-05-03" }
on gate AskGetMailGift where { mailId: 7 }
  send NotifyCurGold { gold: 5500 }
  send DelAndSortMail { mailid: 7 mailidDel: true sort: true }
)";

class SocialSessionTest : public ClientSession {
protected:
    void StartSocialServer() {
        std::ifstream in(ProjectResources() + "/demo/login.script");
        ASSERT_TRUE(in) << "no demo script";
        std::stringstream script;
        script << in.rdbuf() << kSocialRules;
        ASSERT_NO_FATAL_FAILURE(StartServer(script.str()));
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    }
    void Inject(const std::string& action) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    }
    // A request at the gate: the wait ends when the gate has logged it `times` times.
    bool Sent(const std::string& request, int times = 1) {
        return WaitFor([&] { return GateCount("recv " + request) >= times; }) && GateCount("recv " + request) == times;
    }
    // The names of the shown children of a list, in their order.
    static std::vector<std::string> Rows(const std::string& grid) {
        std::vector<std::string> out;
        engine::GameObject* go = UiDriver::Find(grid.substr(0, grid.size() - 1));
        if (!go) return out;
        for (engine::Transform* c : go->transform()->children())
            if (c->gameObject()->activeSelf() && !c->gameObject()->isDestroying()) out.push_back(c->gameObject()->name());
        return out;
    }
    static std::string Sprite(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& line : Seen())
            if (line.rfind("[message] ", 0) == 0) out.push_back(line);
        return out;
    }
    // The lobby's friends tab (the lobby opens on its battle tab).
    void OpenSocial() {
        ASSERT_NO_FATAL_FAILURE(Click(kTabs + "Interaction"));
        ASSERT_TRUE(WaitFor([&] { return Shown(kList.substr(0, kList.size() - 1)); })) << "no social window";
    }
    // The lobby's private-chat and mail buttons.
    void OpenChat() {
        ASSERT_NO_FATAL_FAILURE(Click(kLobby + "StartMenuManager/Chat"));
        ASSERT_TRUE(WaitFor([&] { return Shown(kChat + "CloseBtn"); })) << "no chat window";
    }
    void OpenMail() {
        ASSERT_NO_FATAL_FAILURE(Click(kLobby + "Status/Mail"));
        ASSERT_TRUE(WaitFor([&] { return Shown(kMail + "CloseBtn"); })) << "no mail window";
    }
    // Two friends (one online, with VIP 2) and one blocked player.
    void SendLists() {
        ASSERT_NO_FATAL_FAILURE(Inject(
            "send NotifyUserSNSList { info { type: 1 nickname: \"Alder\" headid: 2 status: 1 guididx: 2002 viplv: 2 } "
            "info { type: 1 nickname: \"Elm\" headid: 3 status: 0 guididx: 3003 } "
            "info { type: 2 nickname: \"Thorn\" headid: 9 status: 1 guididx: 9009 viplv: 5 } }"));
        ASSERT_TRUE(WaitFor([&] { return FriendManager::Instance().AllBlackDic.Count() == 1; }));
    }
};

TEST_F(SocialSessionTest, TheListsShowFriendsOnlineFirstAndTheBlackListWithoutMarks) {
    ASSERT_NO_FATAL_FAILURE(StartSocialServer());
    // Offline friend first on the wire: the list still puts the online one on top.
    ASSERT_NO_FATAL_FAILURE(Inject(
        "send NotifyUserSNSList { info { type: 1 nickname: \"Elm\" headid: 3 status: 0 guididx: 3003 } "
        "info { type: 1 nickname: \"Alder\" headid: 2 status: 257 guididx: 2002 viplv: 2 } "
        "info { type: 2 nickname: \"Thorn\" headid: 9 status: 1 guididx: 9009 viplv: 5 } }"));
    ASSERT_TRUE(WaitFor([&] { return FriendManager::Instance().AllBlackDic.Count() == 1; }));
    ASSERT_NO_FATAL_FAILURE(OpenSocial());
    EXPECT_EQ(Rows(kList), (std::vector<std::string>{"2002", "3003"}));
    EXPECT_EQ(Text(kList + "2002/Name"), "Alder");
    EXPECT_TRUE(Shown(kList + "2002/Online"));  // the low 8 bits of the status say online
    EXPECT_FALSE(Shown(kList + "2002/Offline"));
    EXPECT_EQ(Text(kList + "2002/VipSign"), "VIP2");
    EXPECT_EQ(Sprite(kList + "2002/HeadPhoto"), "2");
    EXPECT_TRUE(Shown(kList + "3003/Offline"));
    EXPECT_FALSE(Shown(kList + "3003/Online"));
    EXPECT_FALSE(Shown(kList + "3003/VipSign"));
    EXPECT_TRUE(Shown(kFriendButtons + "DeleteFriends"));

    // The black list: its entry is kept offline with no VIP, and shows no online marks.
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuBtn/BlackList"));
    EXPECT_EQ(Rows(kList), std::vector<std::string>{"9009"});
    EXPECT_FALSE(Shown(kList + "9009/Online"));
    EXPECT_FALSE(Shown(kList + "9009/Offline"));
    EXPECT_FALSE(Shown(kList + "9009/VipSign"));
    EXPECT_FALSE(Shown(kFriendButtons + "DeleteFriends"));
    EXPECT_TRUE(Shown(kSocial + "MenuOptions/BlackListOption/DeleteFriends"));
    // The recent tab holds no rows.
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuBtn/Recently"));
    EXPECT_TRUE(Rows(kList).empty());

    // Online state follows the server while the window is shown; the row keeps its place.
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuBtn/MyFriends"));
    ASSERT_NO_FATAL_FAILURE(
        Inject("send NotifyUserSNSList { info { type: 1 nickname: \"Elm\" headid: 3 status: 1 guididx: 3003 viplv: 1 } }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kList + "3003/Online"); }));
    EXPECT_FALSE(Shown(kList + "3003/Offline"));
    EXPECT_EQ(Text(kList + "3003/VipSign"), "VIP1");
    EXPECT_EQ(Rows(kList), (std::vector<std::string>{"2002", "3003"}));

    // Hidden and shown again (the lobby's tab off and on): the rows are kept, not rebuilt.
    ASSERT_NO_FATAL_FAILURE(Click(kTabs + "Battle"));
    Frame();
    EXPECT_FALSE(Shown(kList + "2002"));
    ASSERT_NO_FATAL_FAILURE(OpenSocial());
    EXPECT_EQ(Rows(kList), (std::vector<std::string>{"2002", "3003"}));

    // Logged off and on again: the next first show builds the new lists, not the old rows.
    EventCenter::Broadcast(EGameEvent::eGameEvent_SdkLogOff);
    ASSERT_TRUE(WaitFor([&] { return Shown(kLogin + "Server_Choose/Button"); }));
    EXPECT_EQ(FriendManager::Instance().AllFriends.Count(), 0u);
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    ASSERT_NO_FATAL_FAILURE(
        Inject("send NotifyUserSNSList { info { type: 1 nickname: \"Fir\" headid: 3 status: 1 guididx: 8008 } }"));
    ASSERT_TRUE(WaitFor([&] { return FriendManager::Instance().AllFriends.Count() == 1; }));
    ASSERT_NO_FATAL_FAILURE(OpenSocial());
    EXPECT_EQ(Rows(kList), std::vector<std::string>{"8008"});
}


TEST_F(SocialSessionTest, APlayerIsAddedByNicknameOrByIdToEitherListAndBadInputSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(StartSocialServer());
    ASSERT_NO_FATAL_FAILURE(SendLists());
    ASSERT_NO_FATAL_FAILURE(OpenSocial());
    ASSERT_NO_FATAL_FAILURE(Click(kFriendButtons + "AddFriends"));
    ASSERT_TRUE(Shown(kAdd + "Input/InputArea"));
    EXPECT_EQ(Text(kAdd + "Input/InputArea/Num"), "Enter a nickname");

    // By nickname to the friend list: the request, the tip that it went, then the server's
    // new entry (announced with its own tip) joins the list.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Type(kAdd + "Input/InputArea", "Birch"));
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "Button"));
    EXPECT_TRUE(Sent("8210 GCToCS.AskAddToSNSList {nickname: \"Birch\" type: 1}"));
    ASSERT_TRUE(WaitFor([&] { return Rows(kList).size() == 3; }));
    EXPECT_EQ(Rows(kList), (std::vector<std::string>{"2002", "4004", "3003"}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{Msg(-130775), Msg(-130774)}));
    EXPECT_EQ(Text(kAdd + "Input/InputArea/Num"), "Enter a nickname");  // emptied: the prompt shows

    // Inputs refused before anything is sent, each with the message it shows and what the
    // input holds afterwards.
    struct Case {
        const char* mode;  // "ID" or "NickName"
        std::string typed;
        std::vector<std::string> shown;
        std::string left;  // what the input shows afterwards
    } refused[] = {
        {"NickName", "", {Msg(10029)}, "Enter a nickname"},
        {"NickName", "Enter a nickname", {Msg(10029)}, "Enter a nickname"},
        {"NickName", "Alder", {Msg(-130821)}, "Enter a nickname"},  // already a friend
        {"NickName", "Thorn", {Msg(-130820)}, "Enter a nickname"},  // already blocked
        {"ID", "abc", {}, "abc"},                                // not a number: kept as typed
        {"ID", "12三4", {Msg(10030)}, "12三4"},
        {"ID", "Elm", {Msg(-130821)}, "Enter a nickname"},           // ids are checked against names too
        {"ID", "18446744073709551616", {}, "18446744073709551616"},  // past 64 bits
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.typed);
        ASSERT_NO_FATAL_FAILURE(Click(kAdd + "ModeSelect/" + c.mode));
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Type(kAdd + "Input/InputArea", c.typed));
        ASSERT_NO_FATAL_FAILURE(Click(kAdd + "Button"));
        EXPECT_EQ(Messages(), c.shown);
        EXPECT_EQ(Text(kAdd + "Input/InputArea/Num"), c.left);
    }
    RunFor(0.1);
    EXPECT_EQ(GateCount("recv 8210"), 1);  // "Birch" only
    EXPECT_EQ(GateCount("recv 8217"), 0);

    // By id to the friend list, then from the black-list tab to the black list.
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "ModeSelect/ID"));
    ASSERT_NO_FATAL_FAILURE(Type(kAdd + "Input/InputArea", "5005"));
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "Button"));
    EXPECT_TRUE(Sent("8217 GCToCS.AskAddToSNSListByID {userid: 5005 type: 1}"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kList + "5005/Offline"); }));
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "BackButton"));
    EXPECT_FALSE(Shown(kAdd + "Button"));
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuBtn/BlackList"));
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuOptions/BlackListOption/AddToBlack"));
    ASSERT_NO_FATAL_FAILURE(Type(kAdd + "Input/InputArea", "6006"));
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "Button"));
    EXPECT_TRUE(Sent("8217 GCToCS.AskAddToSNSListByID {userid: 6006 type: 2}"));
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "ModeSelect/NickName"));
    ASSERT_NO_FATAL_FAILURE(Type(kAdd + "Input/InputArea", "Birch"));  // a friend: refused
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "Button"));
    ASSERT_NO_FATAL_FAILURE(Type(kAdd + "Input/InputArea", "Oak"));
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "Button"));
    EXPECT_TRUE(Sent("8210 GCToCS.AskAddToSNSList {nickname: \"Oak\" type: 2}"));
    ASSERT_NO_FATAL_FAILURE(Answer(8210));

    // One's own nickname goes out like any other; the server's refusal is what the player sees.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuBtn/MyFriends"));
    ASSERT_NO_FATAL_FAILURE(Type(kAdd + "Input/InputArea", "Ranger"));
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "Button"));
    EXPECT_TRUE(Sent("8210 GCToCS.AskAddToSNSList {nickname: \"Ranger\" type: 1}"));
    ASSERT_TRUE(WaitFor([&] { return Messages().size() == 2; }));
    EXPECT_EQ(Messages(), (std::vector<std::string>{Msg(-130775), Msg(-130814)}));
    // With the recent tab on, nothing is sent, but the tip still says it was.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuBtn/Recently"));
    ASSERT_NO_FATAL_FAILURE(Type(kAdd + "Input/InputArea", "Willow"));
    ASSERT_NO_FATAL_FAILURE(Click(kAdd + "Button"));
    EXPECT_EQ(Messages(), std::vector<std::string>{Msg(-130775)});
    RunFor(0.1);
    EXPECT_EQ(GateCount("recv 8210 GCToCS.AskAddToSNSList {nickname: \"Willow\""), 0);
}

TEST_F(SocialSessionTest, AFriendIsDeletedMovedToTheBlackListAndTakenOffIt) {
    ASSERT_NO_FATAL_FAILURE(StartSocialServer());
    ASSERT_NO_FATAL_FAILURE(SendLists());
    ASSERT_NO_FATAL_FAILURE(OpenSocial());
    const std::string del = kSocial + "MenuOptions/FriendsOption/DeleteInterface/";
    const std::string block = kSocial + "MenuOptions/FriendsOption/BlackInterface/";

    // Without a selection each button only says so.
    log.Clear();
    for (const char* button : {"DeleteFriends", "MoveToBlack", "SendMsg"}) {
        ASSERT_NO_FATAL_FAILURE(Click(kFriendButtons + button));
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(3, Msg(10041)));
    EXPECT_FALSE(Shown(del + "Confirm"));
    EXPECT_FALSE(Shown(kChat + "CloseBtn"));

    // Deleting: select, confirm; the server's change removes the row.
    ASSERT_NO_FATAL_FAILURE(Click(kList + "3003"));
    EXPECT_TRUE(Shown(kList + "3003/HighLight"));
    ASSERT_NO_FATAL_FAILURE(Click(kFriendButtons + "DeleteFriends"));
    EXPECT_EQ(Text(del + "Name"), "Elm");
    ASSERT_NO_FATAL_FAILURE(Click(del + "Cancel"));
    EXPECT_FALSE(Shown(del + "Confirm"));
    ASSERT_NO_FATAL_FAILURE(Click(kFriendButtons + "DeleteFriends"));
    ASSERT_NO_FATAL_FAILURE(Click(del + "Confirm"));
    EXPECT_TRUE(Sent("8211 GCToCS.AskRemoveFromSNSList {guididx: 3003 type: 1}"));
    ASSERT_TRUE(WaitFor([&] { return Rows(kList) == std::vector<std::string>{"2002"}; }));
    EXPECT_FALSE(FriendManager::Instance().AllFriends.ContainsKey(3003));

    // Moving to the black list is an add by id with the black-list type, not a remove.
    ASSERT_NO_FATAL_FAILURE(Click(kList + "2002"));
    ASSERT_NO_FATAL_FAILURE(Click(kFriendButtons + "MoveToBlack"));
    EXPECT_EQ(Text(block + "Name"), "Alder");
    ASSERT_NO_FATAL_FAILURE(Click(block + "Confirm"));
    EXPECT_TRUE(Sent("8217 GCToCS.AskAddToSNSListByID {userid: 2002 type: 2}"));
    ASSERT_TRUE(WaitFor([&] { return FriendManager::Instance().AllBlackDic.ContainsKey(2002); }));
    EXPECT_TRUE(Rows(kList).empty());
    EXPECT_EQ(GateCount("recv 8211"), 1);

    // Taking him off the black list again: no confirmation, the black-list type.
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuBtn/BlackList"));
    EXPECT_EQ(Rows(kList), (std::vector<std::string>{"9009", "2002"}));
    ASSERT_NO_FATAL_FAILURE(Click(kList + "2002"));
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuOptions/BlackListOption/DeleteFriends"));
    EXPECT_TRUE(Sent("8211 GCToCS.AskRemoveFromSNSList {guididx: 2002 type: 2}"));
    ASSERT_TRUE(WaitFor([&] { return Rows(kList) == std::vector<std::string>{"9009"}; }));
    // Without a selection the black list's button does nothing at all.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kSocial + "MenuOptions/BlackListOption/DeleteFriends"));
    RunFor(0.1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GateCount("recv 8211"), 2);

    // A refusal the server routes to the social window is shown while it is open.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Inject("send AskRet { askid: 8210 errorcode: -130816 }"));
    ASSERT_TRUE(WaitFor([&] { return !Messages().empty(); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{Msg(-130816)});
}

TEST_F(SocialSessionTest, FriendRequestsShowOneAtATimeAndAreAcceptedRefusedOrLeftToTimeOut) {
    // The tip counts 10 s of wall-clock time; the test moves that clock on by hand.
    static std::chrono::seconds ahead{0};
    ahead = std::chrono::seconds{0};
    Vantrel::CTools::SetUtcClock([] { return std::chrono::system_clock::now() + ahead; });
    struct Restore {
        ~Restore() { Vantrel::CTools::SetUtcClock({}); }
    } restore;
    ASSERT_NO_FATAL_FAILURE(StartSocialServer());
    ASSERT_NO_FATAL_FAILURE(SendLists());
    ASSERT_NO_FATAL_FAILURE(OpenSocial());
    auto ask = [&](int id, const std::string& name) {
        Inject("send NotifyBeAddFriendMs { sendnickname: \"" + name + "\" recnickname: \"Ranger\" sdnder_guididx: " +
               std::to_string(id) + " }");
    };
    auto tipShows = [&](const std::string& name) {
        return WaitFor([&] { return Shown(kTip + "Accept") && Text(kTip + "Tips") == name + " wants to be your friend"; });
    };
    // Three requests: the tip follows the newest.
    ask(81, "Ash");
    ASSERT_TRUE(tipShows("Ash"));
    ask(82, "Bay");
    ASSERT_TRUE(tipShows("Bay"));
    ask(83, "Cy");
    ASSERT_TRUE(tipShows("Cy"));
    // A requester already waiting brings the tip back to him.
    ask(81, "Ash");
    ASSERT_TRUE(tipShows("Ash"));
    ask(83, "Cy");
    ASSERT_TRUE(tipShows("Cy"));

    // Accepting: the answer, then the newest request left; the new friend joins the list. A
    // tip that has just switched takes no press: the player reads the request first.
    ASSERT_NO_FATAL_FAILURE(RunFor(Vantrel::PressGuard::kSwitchSeconds + 0.1));
    ASSERT_NO_FATAL_FAILURE(Click(kTip + "Accept"));
    EXPECT_TRUE(Sent("8215 GCToCS.GCReplyAddFriendRequst {guididx: 83 reply: 1}"));
    EXPECT_TRUE(tipShows("Bay"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kList + "83"); }));
    EXPECT_EQ(Text(kList + "83/Name"), "Asker83");
    // Refusing: reply 0, which the wire leaves out as the field's default.
    ASSERT_NO_FATAL_FAILURE(RunFor(Vantrel::PressGuard::kSwitchSeconds + 0.1));
    ASSERT_NO_FATAL_FAILURE(Click(kTip + "Cancel"));
    EXPECT_TRUE(Sent("8215 GCToCS.GCReplyAddFriendRequst {guididx: 82}"));
    EXPECT_TRUE(tipShows("Ash"));
    // Ten seconds on screen drop the last request unanswered and the tip goes.
    ahead = std::chrono::seconds{9};
    RunFor(0.1);
    EXPECT_TRUE(Shown(kTip + "Accept"));
    ahead = std::chrono::seconds{11};
    ASSERT_TRUE(WaitFor([&] { return !Shown(kTip + "Accept"); }));
    RunFor(0.1);
    EXPECT_EQ(GateCount("recv 8215"), 2);
    EXPECT_EQ(Vantrel::Ctrl::InviteCtrl::Instance().InvatiDic.Count(), 0u);
}

TEST_F(SocialSessionTest, APrivateChatExchangesLinesWithAFriendAndMarksUnreadPartners) {
    ASSERT_NO_FATAL_FAILURE(StartSocialServer());
    // Alder and Birch online, Elm offline.
    ASSERT_NO_FATAL_FAILURE(Inject(
        "send NotifyUserSNSList { info { type: 1 nickname: \"Alder\" headid: 2 status: 1 guididx: 2002 } "
        "info { type: 1 nickname: \"Birch\" headid: 4 status: 1 guididx: 4004 } "
        "info { type: 1 nickname: \"Elm\" headid: 3 status: 0 guididx: 3003 } }"));
    ASSERT_TRUE(WaitFor([&] { return FriendManager::Instance().AllFriends.Count() == 3; }));
    auto& chat = Vantrel::Ctrl::ChatTaskCtrl::Instance();
    auto& talks = FriendManager::Instance().AllTalkDic;

    // The lobby's chat button with no conversation yet: an empty window, nobody to write to.
    ASSERT_NO_FATAL_FAILURE(OpenChat());
    EXPECT_TRUE(Rows(kPartners).empty());
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kChat + "ChatWindow/SendMSg"));
    ASSERT_NO_FATAL_FAILURE(Type(kChat + "ChatWindow/InputArea", "anyone?"));
    ASSERT_NO_FATAL_FAILURE(Click(kChat + "ChatWindow/SendMSg"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{Msg(-16), Msg(10027)}));

    // A stranger's line is kept but gets no row; the first friend who writes becomes the
    // partner, his line shown at once and read.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMsgFromUser { guididx: 7007 nickname: \"Stranger\" headid: 8 chatstr: \"psst\" }"));
    ASSERT_TRUE(WaitFor([&] { return talks.ContainsKey(7007); }));
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMsgFromUser { guididx: 2002 nickname: \" Alder \" headid: 2 chatstr: \"hi there\" }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kPartners + "2002/Highlight"); }));
    EXPECT_EQ(Rows(kPartners), std::vector<std::string>{"2002"});
    EXPECT_EQ(Text(kPartners + "2002/Name"), "Alder");
    const std::string bubbles = kChat + "ChatWindow/Scroll View/Table/";
    EXPECT_EQ(Text(bubbles + "Talks(Clone)/Conversation1/Show/Label"), "hi there");
    EXPECT_EQ(Sprite(bubbles + "Talks(Clone)/Conversation1/Show/BG"), "248");
    EXPECT_EQ(Sprite(bubbles + "Talks(Clone)/Conversation1/Portrait/Head"), "2");
    EXPECT_EQ((*talks.Find(2002))->TalkState, MsgTalk::ReadMsg);
    EXPECT_EQ((*talks.Find(7007))->TalkState, MsgTalk::UnReadMsg);

    // Writing back: banned words are starred in what is shown and sent; the friend's answer
    // comes in as his bubble and stays read.
    EXPECT_EQ(Text(kChat + "ChatWindow/InputArea"), "anyone?");  // a refused line stays
    ASSERT_NO_FATAL_FAILURE(Type(kChat + "ChatWindow/InputArea", std::string(7, '\b') + "you IDIOT, hi"));
    ASSERT_NO_FATAL_FAILURE(Click(kChat + "ChatWindow/SendMSg"));
    EXPECT_TRUE(Sent("8212 GCToCS.AskSendMsgToUser {guididx: 2002 contents: \"you *****, hi\"}"));
    EXPECT_EQ(Text(kChat + "ChatWindow/InputArea"), "");
    ASSERT_TRUE(WaitFor([&] { return (*talks.Find(2002))->MsgInfo.size() == 3; }));
    const auto& lines = (*talks.Find(2002))->MsgInfo;
    EXPECT_TRUE(lines[1].isLocalPlayer);
    EXPECT_EQ(lines[1].msg, "you *****, hi");
    EXPECT_EQ(lines[1].head, GameUserModel::Instance().GameUserHead);
    EXPECT_EQ(lines[2].msg, "re: you *****, hi");
    EXPECT_EQ((*talks.Find(2002))->TalkState, MsgTalk::ReadMsg);
    std::vector<std::string> shownLines, backs;
    for (engine::Transform* b : UiDriver::Find(bubbles.substr(0, bubbles.size() - 1))->transform()->children()) {
        shownLines.push_back(b->Find("Conversation1/Show/Label")->gameObject()->GetComponent<engine::ui::Label>()->text());
        backs.push_back(b->Find("Conversation1/Show/BG")->gameObject()->GetComponent<engine::ui::Sprite>()->spriteName());
    }
    EXPECT_EQ(shownLines, (std::vector<std::string>{"hi there", "you *****, hi", "re: you *****, hi"}));
    EXPECT_EQ(backs, (std::vector<std::string>{"248", "249", "248"}));

    // Another friend writes: his row appears marked, the current partner stays.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMsgFromUser { guididx: 4004 nickname: \"Birch\" headid: 4 chatstr: \"yo\" }"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kPartners + "4004/Twinkle"); }));
    EXPECT_TRUE(Shown(kPartners + "2002/Highlight"));
    EXPECT_EQ((*talks.Find(4004))->TalkState, MsgTalk::UnReadMsg);
    // Choosing him reads his conversation.
    ASSERT_NO_FATAL_FAILURE(Click(kPartners + "4004"));
    EXPECT_FALSE(Shown(kPartners + "4004/Twinkle"));
    EXPECT_FALSE(Shown(kPartners + "2002/Highlight"));
    EXPECT_EQ(Text(bubbles + "Talks(Clone)/Conversation1/Show/Label"), "yo");
    EXPECT_EQ((*talks.Find(4004))->TalkState, MsgTalk::ReadMsg);

    // A line longer than the input holds is cut at 60 UTF-16 units: past 59 ideographs an
    // emoji (two units) no longer fits, a letter still does. The wide bubble wraps at 420.
    std::string typed;
    for (int i = 0; i < 59; ++i) typed += "话";
    const std::string kept = typed + "x";
    ASSERT_NO_FATAL_FAILURE(Type(kChat + "ChatWindow/InputArea", typed + "😀xyz"));
    EXPECT_EQ(Text(kChat + "ChatWindow/InputArea"), kept);
    ASSERT_NO_FATAL_FAILURE(Click(kChat + "ChatWindow/SendMSg"));
    EXPECT_TRUE(Sent("8212 GCToCS.AskSendMsgToUser {guididx: 4004 contents: \"" + kept + "\"}"));
    auto* wide = UiDriver::Find(bubbles.substr(0, bubbles.size() - 1))->transform()->children().back();
    auto* label = wide->Find("Conversation1/Show/Label")->gameObject()->GetComponent<engine::ui::Label>();
    EXPECT_EQ(label->width(), 420);
    EXPECT_EQ(label->overflowMethod(), engine::ui::Overflow::ResizeHeight);
    EXPECT_EQ(label->spacingY(), 10);
    EXPECT_GT(label->printedLines().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Click(kChat + "CloseBtn"));
    EXPECT_FALSE(Shown(kChat + "CloseBtn"));
    EXPECT_FALSE(chat.isOpen);

    // The social window's chat button on an offline friend: the other partners first, his
    // row last and current; a line to him is refused and stays in the input.
    ASSERT_NO_FATAL_FAILURE(OpenSocial());
    ASSERT_NO_FATAL_FAILURE(Click(kList + "3003"));
    ASSERT_NO_FATAL_FAILURE(Click(kFriendButtons + "SendMsg"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kPartners + "3003/Highlight"); }));
    EXPECT_EQ(Rows(kPartners), (std::vector<std::string>{"2002", "4004", "3003"}));
    EXPECT_EQ(Rows(bubbles), std::vector<std::string>{});
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Type(kChat + "ChatWindow/InputArea", "are you there"));
    ASSERT_NO_FATAL_FAILURE(Click(kChat + "ChatWindow/SendMSg"));
    EXPECT_EQ(Messages(), std::vector<std::string>{Msg(-130846)});
    EXPECT_EQ(Text(kChat + "ChatWindow/InputArea"), "are you there");
    // Asked for again while open (the same button): no second row.
    ASSERT_NO_FATAL_FAILURE(Click(kFriendButtons + "SendMsg"));
    Frame();
    EXPECT_EQ(Rows(kPartners), (std::vector<std::string>{"2002", "4004", "3003"}));

    // A friend taken off the list while both windows are shown loses his row and his lines.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyUserSNSListChange { guididx: 4004 type: 1 }"));
    ASSERT_TRUE(WaitFor([&] { return !talks.ContainsKey(4004); }));
    EXPECT_EQ(Rows(kPartners), (std::vector<std::string>{"2002", "3003"}));
    EXPECT_EQ(Rows(kList), (std::vector<std::string>{"2002", "3003"}));
    EXPECT_TRUE(Shown(kPartners + "3003/Highlight"));

    // Leaving the lobby closes it; coming back, the chat button opens it again, its rows
    // rebuilt from the store (the stranger, still unread, has none).
    Vantrel::Ctrl::LobbyCtrl::Instance().Exit();
    Frame();
    EXPECT_FALSE(Shown(kChat + "CloseBtn"));
    EXPECT_FALSE(chat.isOpen);
    Vantrel::Ctrl::LobbyCtrl::Instance().Enter();
    ASSERT_TRUE(WaitFor([&] { return Shown(kLobby + "Status/Name"); }));
    ASSERT_NO_FATAL_FAILURE(OpenChat());
    EXPECT_EQ(Rows(kPartners), std::vector<std::string>{"2002"});
    EXPECT_TRUE(Shown(kPartners + "2002/Highlight"));
}

TEST_F(SocialSessionTest, TheMailListOpensAMailShowsItsAttachmentsAndTakesThem) {
    ASSERT_NO_FATAL_FAILURE(StartSocialServer());
    ASSERT_NO_FATAL_FAILURE(Inject(
        "send NotifyMailList { mailList { mailid: 5 mailTitle: \"Five\" mailState: eMailState_New } "
        "mailList { mailid: 9 mailTitle: \"Nine\" mailState: eMailState_Look } "
        "mailList { mailid: 7 mailTitle: \"[System]Welcome to the arena[2016]\" mailState: eMailState_New } "
        "mailList { mailid: 3 mailTitle: \"[a]12345[b]\" mailState: eMailState_New } }"));
    ASSERT_TRUE(WaitFor([&] { return MailModel::Instance().mailList.size() == 4; }));
    ASSERT_NO_FATAL_FAILURE(OpenMail());
    const std::string titles = kMail + "MailList/Panel/Grid/";
    ASSERT_TRUE(WaitFor([&] { return Shown(titles + "7"); }));
    // New mails first, highest id first; a long middle part of a title is cut.
    EXPECT_EQ(Rows(titles), (std::vector<std::string>{"7", "5", "3", "9"}));
    EXPECT_EQ(Text(titles + "7/Name"), "[System]Welcom...[2016]");
    EXPECT_EQ(Text(titles + "3/Name"), "[a]12345[b]");
    EXPECT_FALSE(Shown(titles + "9/Name"));
    EXPECT_EQ(Text(titles + "9/NameRead"), "Nine");
    // The newest mail is selected and its text asked for, then shown with its attachments.
    EXPECT_TRUE(Shown(titles + "7/Highlight"));
    EXPECT_TRUE(Sent("8230 GCToCS.AskMailInfo {mailId: 7}"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kOpenMail + "Content"); }));
    EXPECT_EQ(Text(kOpenMail + "Title"), "[System]Welcome to the arena[2016]");
    EXPECT_EQ(Text(kOpenMail + "Content"), "Welcome!");
    EXPECT_EQ(Text(kOpenMail + "Sender"), "The team");
    EXPECT_EQ(Text(kOpenMail + "PublishDate"), "2016-05-01");
    std::vector<std::string> icons, counts;
    for (engine::Transform* icon : UiDriver::Find(kOpenMail + "Presents/Grid")->transform()->children()) {
        icons.push_back(icon->gameObject()->GetComponent<engine::ui::Sprite>()->spriteName());
        counts.push_back(icon->Find("Label")->gameObject()->GetComponent<engine::ui::Label>()->text());
    }
    const RuneConfigInfo* rune = ConfigReader::GetRuneFromID(120001);
    ASSERT_NE(rune, nullptr);
    // Gold, diamonds, a rune, a hero (from the portrait atlas), a skin and a card; "1,2" is
    // not three fields and goods 140001 nothing known: both icons stay as the layout has them.
    EXPECT_EQ(icons, (std::vector<std::string>{"9", "10", rune->Icon, "gift_unknown", "Kael_thumb",
                                               "Warrior_skin1_icon", "card_refresh1", "gift_unknown"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"500", "10", "1", "", "1", "1", "2", ""}));
    EXPECT_TRUE(log.Contains("the error mail gift str:1,2"));
    auto* hero = UiDriver::Find(kOpenMail + "Presents/Grid")->transform()->GetChild(4);
    EXPECT_EQ(hero->gameObject()->GetComponent<engine::ui::Sprite>()->atlas(), "HeroHead");
    EXPECT_EQ(MailModel::Instance().Find(7)->mailCurtState, Vantrel::GameEntity::EMailCurtState::eMailState_Look);

    // A mail whose text never comes: the request goes, the window stays usable.
    ASSERT_NO_FATAL_FAILURE(Click(titles + "5"));
    EXPECT_TRUE(Sent("8230 GCToCS.AskMailInfo {mailId: 5}"));
    EXPECT_TRUE(Shown(titles + "5/Highlight"));
    EXPECT_FALSE(Shown(titles + "7/Highlight"));
    EXPECT_FALSE(Shown(kOpenMail + "Content"));  // no other mail's text under its title
    // Back to 7: its text is here, so nothing is asked and it shows at once.
    ASSERT_NO_FATAL_FAILURE(Click(titles + "7"));
    EXPECT_TRUE(Shown(kOpenMail + "Content"));
    EXPECT_EQ(Text(kOpenMail + "Content"), "Welcome!");
    RunFor(0.1);
    EXPECT_EQ(GateCount("recv 8230 GCToCS.AskMailInfo {mailId: 7}"), 1);

    // Taking the attachment: the request, then the gold and the list follow the server.
    ASSERT_NO_FATAL_FAILURE(Click(kMail + "Button"));
    EXPECT_TRUE(Sent("8231 GCToCS.AskGetMailGift {mailId: 7}"));
    ASSERT_TRUE(WaitFor([&] { return Rows(titles) == std::vector<std::string>{"5", "3", "9"}; }));
    EXPECT_EQ(GameUserModel::Instance().mGameUserGold, 5500u);
    EXPECT_EQ(Text(kLobby + "Status/Gold/Label"), "5500");
    EXPECT_TRUE(Shown(titles + "5/Highlight"));
    EXPECT_TRUE(Sent("8230 GCToCS.AskMailInfo {mailId: 5}", 2));
    // A refusal of a take shows its message and the mail leaves the list.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMailRet { mailid: 3 errcode: -130916 }"));
    ASSERT_TRUE(WaitFor([&] { return Rows(titles) == std::vector<std::string>{"5", "9"}; }));
    EXPECT_EQ(Messages(), std::vector<std::string>{Msg(-130916)});
    // Handled but kept: the mail moves among the old ones.
    ASSERT_NO_FATAL_FAILURE(Inject("send DelAndSortMail { mailid: 5 mailidDel: false sort: true }"));
    ASSERT_TRUE(WaitFor([&] { return Rows(titles) == std::vector<std::string>{"9", "5"}; }));
    EXPECT_TRUE(Shown(titles + "5/NameRead"));

    // Closed and opened again: built afresh from the model.
    ASSERT_NO_FATAL_FAILURE(Click(kMail + "CloseBtn"));
    EXPECT_FALSE(Shown(kMail + "CloseBtn"));
    ASSERT_NO_FATAL_FAILURE(OpenMail());
    EXPECT_EQ(Rows(titles), (std::vector<std::string>{"9", "5"}));
}

TEST_F(SocialSessionTest, NoticesNamingUnknownFriendsOrMailsKeepTheListsAndRedrawTheWindows) {
    ASSERT_NO_FATAL_FAILURE(StartSocialServer());
    ASSERT_NO_FATAL_FAILURE(SendLists());
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMsgFromUser { guididx: 7007 nickname: \"Stranger\" chatstr: \"psst\" }"));
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyMailList { mailList { mailid: 7 mailTitle: \"Seven\" mailState: eMailState_New } }"));
    ASSERT_TRUE(WaitFor([&] { return MailModel::Instance().mailList.size() == 1; }));
    ASSERT_NO_FATAL_FAILURE(OpenSocial());
    ASSERT_NO_FATAL_FAILURE(Click(kList + "2002"));
    ASSERT_NO_FATAL_FAILURE(OpenMail());
    ASSERT_TRUE(WaitFor([&] { return Shown(kOpenMail + "Presents/Grid"); }));
    auto icons = [] { return UiDriver::Find(kOpenMail + "Presents/Grid")->transform()->childCount(); };
    ASSERT_EQ(icons(), 8);

    log.Clear();
    for (const char* notice : {
             "send NotifyUserSNSListChange { guididx: 7007 type: 1 }",  // a stranger, on no list
             "send NotifyUserSNSListChange { guididx: 9009 type: 1 }",  // blocked, not a friend
         })
        ASSERT_NO_FATAL_FAILURE(Inject(notice));
    ASSERT_TRUE(WaitFor([&] { return log.Contains("no entry 9009 on list 1"); }));
    EXPECT_TRUE(log.Contains("no entry 7007 on list 1"));
    auto& store = FriendManager::Instance();
    EXPECT_EQ(store.AllFriends.Count() + store.AllBlackDic.Count(), 3u);
    // The windows are told of the ended relations all the same: the talk with the stranger
    // ends as with any removed friend, and the list is built afresh with nothing selected.
    EXPECT_FALSE(store.AllTalkDic.ContainsKey(7007));
    EXPECT_FALSE(Shown(kList + "2002/HighLight"));
    EXPECT_EQ(Rows(kList), (std::vector<std::string>{"2002", "3003"}));

    // The text of a mail no longer listed: no mail changes, the open one loses its icons.
    ASSERT_NO_FATAL_FAILURE(Inject("send MailInfo { mailid: 99 mailcontent: \"lost\" }"));
    ASSERT_TRUE(WaitFor([&] { return icons() == 0; }));
    EXPECT_TRUE(log.Contains("no mail 99 for its text"));
    EXPECT_FALSE(Shown(kOpenMail + "Presents"));
    EXPECT_EQ(Text(kOpenMail + "Content"), "Welcome!");
    // Taking away a mail no longer listed: the list is built again from the model, and the
    // selected mail shows again from the text it holds, without asking.
    const engine::Ref<engine::GameObject> row = UiDriver::Find(kMail + "MailList/Panel/Grid/7");
    ASSERT_TRUE(row);
    ASSERT_NO_FATAL_FAILURE(Inject("send DelAndSortMail { mailid: 99 mailidDel: true }"));
    ASSERT_TRUE(WaitFor([&] { return !row && icons() == 8; }));
    EXPECT_TRUE(log.Contains("no mail 99 to remove or mark"));
    EXPECT_EQ(MailModel::Instance().mailList.size(), 1u);
    EXPECT_TRUE(Shown(kMail + "MailList/Panel/Grid/7/Highlight"));
    EXPECT_EQ(Text(kOpenMail + "Content"), "Welcome!");
    EXPECT_TRUE(Seen().empty());
    RunFor(0.1);
    EXPECT_EQ(GateCount("recv 8230"), 1);
}

}  // namespace
}  // namespace e2e
