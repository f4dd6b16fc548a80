// The connection chain, the generic reply, bad input, reconnection and the ping, through
// real frames from the scripted server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogicFixture.h"
#include "core/CEvent.h"
#include "core/CTools.h"
#include "core/GameState/GameStateType.h"
#include "net/EErrorCode.h"
#include "shell/LoginCtrl.h"
#include "testkit/EventRecorder.h"
#include "ui/EMessageType.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"

using Vantrel::Ctrl::LoginCtrl;
using Vantrel::GameData::SelectServerData;
using Vantrel::Model::GameUserModel;
using Vantrel::Network::NetworkConfig;
using Vantrel::Network::NetworkManager;
using Wuxo::Zorv::GameData::EErrorCode;

namespace {

// Gathers the events the client raises in two ways. cevents appends each CEvent to sent, for
// events whose parameters a test wants to read, while rec keeps the others as text. Neither is
// emptied during a test unless the test does it, so counts add up over the whole sequence.
class ConnectionSequenceTest : public nettest::GameLogicFixture {
protected:
    void SetUp() override {
        GameLogicFixture::SetUp();
        EventCenter::AddListener(EGameEvent::eGameEvent_IntoLobby, cevents);
        EventCenter::AddListener(EGameEvent::eGameEvent_InputUserData, cevents);
        EventCenter::AddListener(EGameEvent::eGameEvent_SSPingInfo, cevents);
        EventCenter::AddListener(EGameEvent::eGameEvent_Loading, cevents);
        rec.Listen(EGameEvent::eGameEvent_SdkServerCheckSuccess);
        rec.Listen(EGameEvent::eGameEvent_LoginSuccess);
        rec.Listen(EGameEvent::eGameEvent_LoginFail);
        rec.Listen(EGameEvent::eGameEvent_ReConnectFail);
        rec.Listen(EGameEvent::eGameEvent_BeginWaiting);
        rec.Listen(EGameEvent::eGameEvent_BattleUpdateRoomList);
        // These events carry a value, which becomes part of the recorded name as a number, so
        // tests ask for eGameEvent_LoginError(-131060) or eGameEvent_ShowMessage(3).
        rec.Listen<EErrorCode>(EGameEvent::eGameEvent_LoginError);
        rec.Listen<EErrorCode>(EGameEvent::eGameEvent_NotEnoughGold);
        rec.Listen<EErrorCode>(EGameEvent::eGameEvent_AskAddInBattle);
        rec.Listen<EErrorCode>(EGameEvent::eGameEvent_AskFriendEorr);
        rec.Listen<EErrorCode>(EGameEvent::eGameEvent_AskBeginBattleError);
        rec.Listen<Vantrel::View::EMessageType>(EGameEvent::eGameEvent_ShowMessage);
    }
    void TearDown() override {
        // The callback captures this fixture, so the event center has to let go of it before the
        // object is destroyed. The list must match the ids that SetUp registers with cevents.
        for (EGameEvent id : {EGameEvent::eGameEvent_IntoLobby, EGameEvent::eGameEvent_InputUserData,
                              EGameEvent::eGameEvent_SSPingInfo, EGameEvent::eGameEvent_Loading})
            EventCenter::RemoveListener(id, cevents);
        // The ping test installs a clock that reads one of its local variables. Dropping it here
        // also covers a test that stopped early on a failed assertion.
        Vantrel::CTools::SetUtcClock(nullptr);
        GameLogicFixture::TearDown();
    }
    int SentCount(EGameEvent id) const {
        int n = 0;
        for (const auto& e : sent) n += e.eventId == id ? 1 : 0;
        return n;
    }
    void UseDemoScript() {
        // A fatal assertion leaves only the function it stands in. The macro stops this one too,
        // so the next line never reads a port from a server that did not start.
        ASSERT_NO_FATAL_FAILURE(StartServerFile(ProjectResources() + "/demo/login.script"));
        // The port comes from the running server, so it can be set only after the start.
        // GameLogicFixture::TearDown puts back the value saved in SetUp.
        NetworkConfig::MAIN_SERVER_PORT = server->Port("login");
    }

    std::vector<Vantrel::CEvent> sent;
    Callback<Vantrel::CEvent> cevents{this, [this](const Vantrel::CEvent& e) { sent.push_back(e); }};
    testkit::EventRecorder rec;
};

}  // namespace

// Walks the whole chain for a known account: Login ends with the server list, and GamePlay then
// goes on through the gate to the lobby. Each stage is awaited by its event before the next call
// is made.
TEST_F(ConnectionSequenceTest, TheDemoLoginReachesTheLobby) {
    ASSERT_NO_FATAL_FAILURE(UseDemoScript());
    LoginCtrl::Instance().Login("tester", "secret");
    ASSERT_TRUE(StepUntil([&] { return rec.Count("eGameEvent_SdkServerCheckSuccess") == 1; }));
    auto& login = SelectServerData::Instance();
    // Fatal on purpose, because the next line dereferences the entry found under key 1.
    ASSERT_EQ(login.serverInfoDic.Count(), 2u);
    EXPECT_EQ(login.serverInfoDic.Find(1)->name, "Vantrel Two");
    // Reconnecting is still off at this point, before any gate connection has been opened.
    EXPECT_FALSE(NetworkManager::Instance().canReconnect);

    LoginCtrl::Instance().GamePlay();
    ASSERT_TRUE(StepUntil([&] { return SentCount(EGameEvent::eGameEvent_IntoLobby) == 1; }));
    EXPECT_EQ(rec.Count("eGameEvent_LoginSuccess"), 1);
    auto& user = GameUserModel::Instance();
    EXPECT_EQ(user.GameUserNick, "Ranger");
    EXPECT_EQ(user.GameUserGUID, 1001u);
    // The diamonds are polled for separately, since the lobby event does not show that the balance
    // has arrived yet.
    EXPECT_TRUE(StepUntil([&] { return user.mGameUserDmd == 200; }));
    EXPECT_EQ(user.CanChooseHeroList, (std::vector<int>{10001, 10002}));
    // The server's log shows which credentials each stage received: login and balance get the
    // typed user and password, while the gate gets tester@gate with demo-token.
    EXPECT_TRUE(server->LogContains("[login] recv 40961 GCToLS.AskLogin {uin: \"tester\" sessionid: \"secret\"}"));
    EXPECT_TRUE(server->LogContains("[balance] recv 32770 GCToBS.OneClinetLogin {uin: \"tester\" sessionid: \"secret\"}"));
    EXPECT_TRUE(server->LogContains(
        "[gate] recv 8193 GCToCS.Login {name: \"tester@gate\" passwd: \"demo-token\" equimentid: \"0\"}"));
}

// An account without a nickname gets the input event in place of the lobby, and reaches the lobby
// only after GameCompleteBaseInfo has sent one.
TEST_F(ConnectionSequenceTest, AFirstLoginRegistersItsNickname) {
    ASSERT_NO_FATAL_FAILURE(UseDemoScript());
    LoginCtrl::Instance().Login("newbie", "x");
    ASSERT_TRUE(StepUntil([&] { return rec.Count("eGameEvent_SdkServerCheckSuccess") == 1; }));
    LoginCtrl::Instance().GamePlay();
    ASSERT_TRUE(StepUntil([&] { return SentCount(EGameEvent::eGameEvent_InputUserData) == 1; }));
    EXPECT_EQ(GameUserModel::Instance().GameUserNick, "");  // the record is not stored
    const std::string nick = "Newbie";
    // The nickname is passed as a pointer and length into nick, so that string has to stay alive
    // and unchanged during the call. The 2 is the head that GameUserHead must hold afterwards.
    CGLCtrl_GameLogic::Instance().GameCompleteBaseInfo(
        "", {reinterpret_cast<const std::uint8_t*>(nick.data()), nick.size()}, 2, 1);
    ASSERT_TRUE(StepUntil([&] { return SentCount(EGameEvent::eGameEvent_IntoLobby) == 1; }));
    EXPECT_EQ(GameUserModel::Instance().GameUserNick, "Newbie");
    EXPECT_EQ(GameUserModel::Instance().GameUserHead, 2);
}

// Takes a refusal at each of the three stages in turn. The recorder is not cleared in between, so
// the second failure is seen as a LoginFail count of 2.
TEST_F(ConnectionSequenceTest, FailedLoginsEndTheChain) {
    ASSERT_NO_FATAL_FAILURE(UseDemoScript());
    // An unknown account: the login server answers with a result, which always fails.
    LoginCtrl::Instance().Login("stranger", "x");
    ASSERT_TRUE(StepUntil([&] { return rec.Count("eGameEvent_LoginFail") == 1; }));
    EXPECT_FALSE(NetworkManager::Instance().canReconnect);
    // The balance server's check refuses it as well.
    auto& login = SelectServerData::Instance();
    // The failed login gave no way on to the balance server, so the user id is stored by hand and
    // the connection is opened directly, after closing the old one.
    login.serverUin = "stranger";
    NetworkManager::Instance().Close();
    NetworkManager::Instance().Init("127.0.0.1", server->Port("balance"), NetworkManager::ServerType::BalanceServer);
    ASSERT_TRUE(StepUntil([&] { return rec.Count("eGameEvent_LoginFail") == 2; }));
    // A gate that does not know the token answers with the generic reply: a login error.
    ASSERT_NO_FATAL_FAILURE(ConnectGate("stranger", "bad", "stranger@gate"));
    ASSERT_TRUE(StepUntil([&] { return rec.Count("eGameEvent_LoginError(-131060)") == 1; }));
    // The fixture's message rows have their own id as text, so the shown text proves which row was
    // looked up.
    EXPECT_EQ(Shown(), std::vector<std::string>{"-131060"});
}

// Sends one AskRet per table row and compares everything the client did in answer: events, shown
// texts and log. The quiet gate sends nothing of its own after the login, so whatever is recorded
// comes from the injected reply.
TEST_F(ConnectionSequenceTest, TheGenericReplyRoutesEachCode) {
    ASSERT_NO_FATAL_FAILURE(StartServer(nettest::kQuietGate));
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    struct Case {
        // The expected events are recorded names in the order they are raised. A null logged means
        // that the log must not contain "fail".
        int askid, code;
        std::vector<std::string> events;
        std::vector<std::string> shown;
        const char* logged;
    };
    // Both numbers matter: -130936 raises the same gold event under 16401 and 8224, but only 8224
    // also logs the purchase line. A code can appear under shown only if GameLogicFixture::SetUp
    // writes a row for it, so a new case that expects a text needs its id added there.
    const Case cases[] = {
        {8224, 0, {}, {}, nullptr},
        {16401, -130936, {"eGameEvent_NotEnoughGold(-130936)"}, {}, nullptr},
        {8224, -130936, {"eGameEvent_NotEnoughGold(-130936)"}, {}, "Failed purchase!"},
        {8221, -130823, {}, {"-130823"}, "Rune equipment failure!"},
        {8261, -130999, {}, {"-130999"}, nullptr},
        {8261, -123, {}, {}, nullptr},  // a code the message table lacks shows nothing
        {8193, -131055,
         {"eGameEvent_LoginError(-131055)", "eGameEvent_AskAddInBattle(-131055)", "eGameEvent_NotEnoughGold(-131055)"},
         {},
         nullptr},
        {8261, -131013,
         {"eGameEvent_AskAddInBattle(-131013)", "eGameEvent_NotEnoughGold(-131013)", "eGameEvent_BattleUpdateRoomList"},
         {},
         nullptr},
        {8261, -131034, {"eGameEvent_AskFriendEorr(-131034)"}, {}, nullptr},
        {8266, -131021, {"eGameEvent_AskBeginBattleError(-131021)"}, {}, nullptr},
        {16386, -130790, {"eGameEvent_ReConnectFail", "eGameEvent_BeginWaiting"}, {"-130790"}, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts with empty records, so that leftovers from the case before cannot
        // satisfy or spoil the comparison.
        rec.Clear();
        shown_.clear();
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Inject("send AskRet { askid: " + std::to_string(c.askid) +
                                       " errorcode: " + std::to_string(c.code) + " }"));
        // A ping answer behind it: once the client has handled that, it has handled the reply.
        const int marks = SentCount(EGameEvent::eGameEvent_SSPingInfo);
        ASSERT_NO_FATAL_FAILURE(Inject("send PingRet { flag: 1 }"));
        // sent is not cleared between cases, so the wait is for more ping events than were counted
        // just before, not for a fixed number.
        ASSERT_TRUE(StepUntil([&] { return SentCount(EGameEvent::eGameEvent_SSPingInfo) > marks; })) << c.code;
        // Compares the full list, so an extra event or a changed order fails as well as a missing
        // one.
        EXPECT_EQ(rec.Names(), c.events) << c.code;
        EXPECT_EQ(Shown(), c.shown) << c.code;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.code;
        } else {
            EXPECT_FALSE(log.Contains("fail")) << c.code;
        }
    }
    // An invalid battle sends the account back to the lobby through loading.
    ASSERT_NO_FATAL_FAILURE(Inject("send AskRet { askid: 16386 errorcode: -131030 }"));
    ASSERT_TRUE(StepUntil([&] { return SentCount(EGameEvent::eGameEvent_Loading) == 1; }));
    const auto* next = sent.back().GetParamAs<Vantrel::GameState::GameStateType>("NextState");
    // The parameter comes back as a pointer, so it is checked before the value behind it is read.
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(*next, Vantrel::GameState::GameStateType::GS_Lobby);
}

TEST_F(ConnectionSequenceTest, BadInputIsDroppedAndDispatchGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartServer(nettest::kQuietGate));
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    auto& user = GameUserModel::Instance();
    // Known values are planted first, so that a bad message which partly took effect would be seen
    // to change them.
    user.GameUserNick = "Kept";
    user.mGameUserGold = 11;
    // A body that does not decode (a length running past its end), an unknown id, an
    // ignored id, a direct decode that throws; then good messages.
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 2 22 09 41"));
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 3 08 01"));
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 777 ff"));
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 122 10 ff"));
    // A good message sent last marks the end: when the diamonds reach 5, the client has gone past
    // the bad ones sent before it on the same connection.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCurDiamond { Diamond: 5 }"));
    ASSERT_TRUE(StepUntil([&] { return user.mGameUserDmd == 5; }));
    // The two failures leave different traces: the undecodable account record logs the parsing
    // line, while 122 logs the handler line with its id.
    EXPECT_EQ(log.Count("Proto parsing exception"), 1);
    EXPECT_EQ(log.Count("Handle Error msgid: 122"), 1);
    EXPECT_EQ(user.GameUserNick, "Kept");
    EXPECT_EQ(user.mGameUserGold, 11u);
    // Bad messages cost only themselves; the connection stays open.
    EXPECT_TRUE(NetworkManager::Instance().IsConnected());
    // A hero pick decoded by its handler itself fails out of the handler.
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 21 12 05"));
    // The value has to differ from the 5 already stored, or the wait would end before the hero
    // pick had been handled.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCurDiamond { Diamond: 6 }"));
    ASSERT_TRUE(StepUntil([&] { return user.mGameUserDmd == 6; }));
    EXPECT_EQ(log.Count("Handle Error msgid: 21"), 1);
    EXPECT_EQ(log.Count("Proto parsing exception"), 1);  // only the earlier account record
}

TEST_F(ConnectionSequenceTest, ALostGateIsReopenedWithTheReconnectRequestUntilAKickOut) {
    ASSERT_NO_FATAL_FAILURE(StartServer(nettest::kQuietGate));
    ASSERT_NO_FATAL_FAILURE(ConnectGate("tester", "tok", "tester@gate"));
    ASSERT_NO_FATAL_FAILURE(Inject("close"));
    // The reopened connection introduces itself with the plain user id and token, tester and tok,
    // and not with the tester@gate name given for the first login.
    ASSERT_TRUE(StepUntil([&] {
        return server->LogContains("[gate] recv 8194 GCToCS.ReconnectToGame {name: \"tester\" passwd: \"tok\"}");
    }));
    EXPECT_TRUE(log.Contains("EmsgTocsAskReconnect"));
    // One accept for ConnectGate and one for the reopening.
    EXPECT_EQ(server->Accepted("gate"), 2);

    // After this kick-out the client closes the connection itself and turns reconnecting off,
    // unlike after the plain close above.
    ASSERT_NO_FATAL_FAILURE(Inject("send NetClash {}"));
    ASSERT_TRUE(StepUntil([&] { return rec.Count("eGameEvent_ShowMessage(3)") == 1; }));
    EXPECT_FALSE(NetworkManager::Instance().canReconnect);
    EXPECT_FALSE(NetworkManager::Instance().IsConnected());
    // Twenty frames of 0.05 s give the client one second of engine time in which a new attempt
    // would show. The accept count staying at 2 confirms that none reached the server.
    for (int i = 0; i < 20; ++i) Frame(0.05);
    EXPECT_FALSE(NetworkManager::Instance().IsConnecting());
    EXPECT_EQ(server->Accepted("gate"), 2);
}

TEST_F(ConnectionSequenceTest, ThePingKeepsTheGateOpenAndReportsTheRoundTrip) {
    // The script below answers with the fixed time 1000000, so with this clock the reported round
    // trip is 1000035 - 1000000 = 35 ms.
    std::int64_t nowMs = 1'000'035;
    // The lambda holds nowMs by reference, so the clock must not be used after this test; TearDown
    // removes it.
    Vantrel::CTools::SetUtcClock([&] { return Vantrel::CTools::TimePoint(std::chrono::milliseconds(nowMs)); });
    ASSERT_NO_FATAL_FAILURE(StartServer(R"(
listen gate 0
on gate AskPingSS
  send PingRet { time: 1000000 flag: 1 }
)"));
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    // Six seconds of frames with a ping each second: each answer resets the silence timer.
    for (int second = 0; second < 6; ++second) {
        CGLCtrl_GameLogic::Instance().EmsgToss_AskPing();
        // Wait (clock standing) until the answer has been read, then let a second pass.
        const std::size_t answers = sent.size();
        ASSERT_TRUE(StepUntil([&] { return sent.size() > answers; })) << second;
        // One hundred frames of 0.01 s make one second, half of the silence limit. Six rounds add
        // up to three times that limit, so the connection survives only if each answer restarts
        // the timer.
        for (int i = 0; i < 100; ++i) Frame(0.01);
        ASSERT_TRUE(NetworkManager::Instance().IsConnected()) << second;
    }
    ASSERT_FALSE(sent.empty());
    const float* ping = sent.back().GetParamAs<float>("ping");
    ASSERT_NE(ping, nullptr);
    EXPECT_FLOAT_EQ(*ping, 35.0f);
    // Without pings the gate is silent and the connection ends after 2 s and 200 frames.
    for (int i = 0; i < 250 && NetworkManager::Instance().IsConnected(); ++i) Frame(0.01);
    // The loop allows 250 frames, or 2.5 s, which is enough to pass both limits. The log line
    // shows that silence closed the connection and that the loop did not merely run out.
    EXPECT_TRUE(log.Contains("recv data over 200, so close network."));
}
