#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BSToGC.pb.h"
#include "LSToGC.pb.h"
#include "core/EventCenter.h"
#include "engine/Settings.h"
#include "game/handlers/ReceivedHandlers.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/EErrorCode.h"
#include "net/NetMessageTable.h"
#include "net/NetworkConfig.h"
#include "net/NetworkManager.h"
#include "net/SdkManager.h"
#include "shell/LoginCtrl.h"
#include "testkit/EngineFixture.h"
#include "testkit/EventRecorder.h"
#include "ui/SelectServerData.h"

using Vantrel::Ctrl::LoginCtrl;
using Vantrel::GameData::SelectServerData;
using Vantrel::Network::NetworkManager;
using ServerType = Vantrel::Network::NetworkManager::ServerType;

namespace {

LSToGC::ServerBSAddr ServerList(const std::vector<std::string>& names) {
    LSToGC::ServerBSAddr msg;
    int i = 0;
    for (const auto& n : names) {
        auto* s = msg.add_serverinfo();
        s->set_servername(n);
        s->set_serveraddr("127.0.0." + std::to_string(++i));
        s->set_serverport(40000 + i);
        s->set_serverstate(i % 3);
    }
    return msg;
}

class LoginCtrlTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SelectServerData::Instance().Clean();
        NetworkManager::Instance().Close();
        NetworkManager::Instance().canReconnect = false;
    }
    LoginCtrl& ctrl = LoginCtrl::Instance();
    SelectServerData& data = SelectServerData::Instance();
};

TEST_F(LoginCtrlTest, AccountLoginRecordsTheFormAndTargetsTheConfiguredLoginServer) {
    SdkManager::Instance().sdkType = SdkManager::EPlatform::ePlatform_None;
    ctrl.Login("alice", "secret123456789");
    EXPECT_EQ(data.serverPlafrom, 0);
    EXPECT_EQ(data.serverUin, "alice");
    EXPECT_EQ(data.serverSionId, "secret123456789");
    NetworkManager& net = NetworkManager::Instance();
    EXPECT_EQ(net.GetIP(), Vantrel::Network::NetworkConfig::MAIN_SERVER_IP);
    EXPECT_EQ(net.GetPort(), Vantrel::Network::NetworkConfig::MAIN_SERVER_PORT);
    EXPECT_EQ(net.GetServerType(), ServerType::LoginServer);
    EXPECT_TRUE(net.canReconnect);  // Init allows reconnection to the new server

    ctrl.SdkRegisterSuccess("uin7", "sess7");
    EXPECT_EQ(data.serverUin, "uin7");
    EXPECT_EQ(data.serverSionId, "sess7");
    EXPECT_EQ(net.GetPort(), 49999);
    EXPECT_EQ(net.GetServerType(), ServerType::LoginServer);
}

TEST_F(LoginCtrlTest, ServerListSelectsTheStoredServerElseTheFirst) {
    struct Case {
        const char* stored;  // null: no setting
        std::vector<std::string> names;
        int expected;
    } cases[] = {
        {nullptr, {"North", "South", "East"}, 0},
        {"East", {"North", "South", "East"}, 2},
        {"West", {"North", "South", "East"}, 0},
        {"South", {"North", "South", "South"}, 1},  // the first of two equal names
    };
    for (const Case& c : cases) {
        engine::Settings::DeleteAll();
        if (c.stored) engine::Settings::SetString("Server", c.stored);
        testkit::EventRecorder rec;
        rec.Listen(EGameEvent::eGameEvent_SdkServerCheckSuccess);
        ctrl.UpdateServerAddr(ServerList(c.names));
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        EXPECT_EQ(data.curSelectIndex, c.expected);
        ASSERT_TRUE(data.curSelectServer.has_value());
        EXPECT_EQ(data.curSelectServer->name, c.names[static_cast<std::size_t>(c.expected)]);
        EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEvent_SdkServerCheckSuccess"});
        EXPECT_FALSE(NetworkManager::Instance().canReconnect);
    }
}

TEST_F(LoginCtrlTest, ANewListReplacesTheOldOneAndABadBodyChangesNothing) {
    ctrl.UpdateServerAddr(ServerList({"A", "B", "C", "D"}));
    ctrl.UpdateServerAddr(ServerList({"X", "Y"}));
    ASSERT_EQ(data.serverInfoDic.Count(), 2u);
    EXPECT_EQ(data.serverInfoDic.Find(0)->name, "X");
    EXPECT_EQ(data.serverInfoDic.Find(1)->name, "Y");
    EXPECT_EQ(data.serverInfoDic.Find(1)->addr, "127.0.0.2");
    EXPECT_EQ(data.serverInfoDic.Find(1)->port, 40002);
    EXPECT_EQ(data.serverInfoDic.Find(1)->state, SelectServerData::ServerState::HouseFull);

    // A list that does not decode never reaches the controller: the dispatch raises.
    Vantrel::BindReceivedHandlers();
    const std::vector<std::uint8_t> garbage = {0x12, 0x7f, 0x01};  // a record longer than the body
    testkit::EventRecorder rec;
    rec.Listen(EGameEvent::eGameEvent_SdkServerCheckSuccess);
    EXPECT_THROW(CGLCtrl_GameLogic::Instance().HandleNetMsg(garbage, LSToGC::eMsgToGCFromLS_NotifyServerBSAddr),
                 ProtoDecodeError);
    EXPECT_EQ(data.serverInfoDic.Count(), 2u);
    EXPECT_TRUE(rec.Names().empty());
}

TEST_F(LoginCtrlTest, PlayingAServerStoresItsNameForTheNextList) {
    ctrl.UpdateServerAddr(ServerList({"North", "South", "East"}));
    testkit::EventRecorder rec;
    rec.Listen(EGameEvent::eGameEvent_SelectServer);
    ctrl.SelectServer(1);
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEvent_SelectServer"});
    ctrl.GamePlay();
    NetworkManager& net = NetworkManager::Instance();
    EXPECT_EQ(net.GetIP(), "127.0.0.2");
    EXPECT_EQ(net.GetPort(), 40002);
    EXPECT_EQ(net.GetServerType(), ServerType::BalanceServer);
    EXPECT_EQ(engine::Settings::GetString("Server"), "South");

    ctrl.UpdateServerAddr(ServerList({"East", "North", "South"}));
    EXPECT_EQ(data.curSelectIndex, 2);
}

TEST_F(LoginCtrlTest, AnEmptyListLeavesNothingToPlay) {
    ctrl.Login("a", "b");
    ctrl.UpdateServerAddr(ServerList({}));
    EXPECT_FALSE(data.curSelectServer.has_value());
    ctrl.GamePlay();
    EXPECT_EQ(NetworkManager::Instance().GetServerType(), ServerType::LoginServer);
    EXPECT_FALSE(engine::Settings::HasKey("Server"));
}

TEST_F(LoginCtrlTest, GateAddressIsStoredAndTheGateHopStarts) {
    BSToGC::AskGateAddressRet msg;
    msg.set_ip("127.0.0.9");
    msg.set_port(30009);
    msg.set_token("tok");
    msg.set_user_name("gateuser");
    testkit::EventRecorder rec;
    rec.Listen(EGameEvent::eGameEvent_LoginSuccess);
    ctrl.RecvGateServerInfo(msg);
    EXPECT_EQ(data.GateServerAdress, "127.0.0.9");
    EXPECT_EQ(data.GateServerPort, 30009);
    EXPECT_EQ(data.GateServerToken, "tok");
    EXPECT_EQ(data.gateServerUin, "gateuser");
    EXPECT_EQ(NetworkManager::Instance().GetServerType(), ServerType::GateServer);
    EXPECT_EQ(NetworkManager::Instance().GetPort(), 30009);
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEvent_LoginSuccess"});
}

TEST_F(LoginCtrlTest, FailuresForbidReconnectionAndTellTheWindow) {
    testkit::EventRecorder rec;
    rec.Listen(EGameEvent::eGameEvent_LoginFail);
    rec.Listen<Wuxo::Zorv::GameData::EErrorCode>(EGameEvent::eGameEvent_LoginError);
    rec.Listen(EGameEvent::eGameEvent_SdkLogOff);
    NetworkManager::Instance().canReconnect = true;
    ctrl.LoginFail();
    EXPECT_FALSE(NetworkManager::Instance().canReconnect);
    ctrl.LoginError(-131060);
    ctrl.SdkLogOff();
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"eGameEvent_LoginFail", "eGameEvent_LoginError(-131060)",
                                                     "eGameEvent_SdkLogOff"}));
}

}  // namespace
