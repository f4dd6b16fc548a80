/*
 * Drives the client's network code by hand, one frame at a time, against a scripted server. A test
 * starts the server, opens a connection and injects actions, in that order; nothing injected
 * reaches the client until frames are stepped, which the waits do through StepUntil and Frame. The
 * managers and models are singletons that outlive a test, so SetUp empties what earlier tests may
 * have left, and TearDown undoes the hooks and settings that SetUp and the test put in place.
 */
#include "GameLogicFixture.h"

#include <gtest/gtest.h>

#include "lobby/social/FriendManager.h"
#include "shell/DailyBonusCtrl.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"

namespace nettest {

namespace {

// Builds a complete display setting with short, fixed timings. SetUp writes it with id 1, the
// number every Tip row gives as its effect.
std::string Look(int id) {
    return "<info id=\"" + std::to_string(id) +
           "\"><color>255,255,255</color><font_size>20</font_size><effect>0</effect>"
           "<effect_color>0,0,0</effect_color><effect_distance>1,1</effect_distance>"
           "<position_start_in>0,0,0</position_start_in><position_end_in>0,0,0</position_end_in>"
           "<position_time_in>0.1</position_time_in><position_start_out>0,0,0</position_start_out>"
           "<position_end_out>0,0,0</position_end_out><position_time_out>0.1</position_time_out>"
           "<rotation_start_in>0,0,0</rotation_start_in><rotation_end_in>0,0,0</rotation_end_in>"
           "<rotation_time_in>0.1</rotation_time_in><rotation_start_out>0,0,0</rotation_start_out>"
           "<rotation_end_out>0,0,0</rotation_end_out><rotation_time_out>0.1</rotation_time_out>"
           "<scale_start_in>1,1,1</scale_start_in><scale_end_in>1,1,1</scale_end_in>"
           "<scale_time_in>0.1</scale_time_in><scale_start_out>1,1,1</scale_start_out>"
           "<scale_end_out>1,1,1</scale_end_out><scale_time_out>0.1</scale_time_out>"
           "<alpha_start_in>0</alpha_start_in><alpha_end_in>255</alpha_end_in><alpha_time_in>0.1</alpha_time_in>"
           "<alpha_start_out>255</alpha_start_out><alpha_end_out>0</alpha_end_out>"
           "<alpha_time_out>0.1</alpha_time_out><if_frame>0</if_frame><staytime>1</staytime></info>";
}

// A local-tip row whose text is its own id.
std::string Tip(int id) {
    return "<info id=\"" + std::to_string(id) + "\"><type>1</type><content>" + std::to_string(id) +
           "</content><effect>1</effect><sound></sound></info>";
}

}  // namespace

void GameLogicFixture::SetUp() {
    GameUiFixture::SetUp();
    std::string rows;
    // Only these ids have a text, so a code outside the list shows nothing. Tip(-131060), for
    // example, shows the text "-131060", which tests then find in Shown.
    for (int id : {10010, 10015, 10033, 40029, -130790, -130823, -131060, -130825, -130999, 7001})
        rows += Tip(id);
    WriteResource("Config/MsgSettingCfg.xml", "<MsgSettingConfig>" + Look(1) + "</MsgSettingConfig>");
    WriteResource("Config/MsgCfg.xml", "<MsgCfg>" + rows + "</MsgCfg>");
    WriteResource("Guis/JumpDigit.prefab",
                  "<Object name=\"JumpDigit\"><Object name=\"digitLable\"><Component type=\"Label\"/>"
                  "<Object name=\"frame\"><Component type=\"Sprite\"/></Object></Object></Object>");
    // The hook captures this fixture and therefore must be removed in TearDown.
    Vantrel::MsgInfoManager::Instance().onMsgShown = [this](const MsgConfigInfo& row) {
        shown_.push_back(row.content);
    };
    if (!Vantrel::GameEntity::PlayerManager::Instance) {
        // The constructor is relied on to set Instance, which is used right below. The object is
        // never deleted, so later tests in the same process go on using it.
        static Vantrel::GameEntity::PlayerManager* players = new Vantrel::GameEntity::PlayerManager();
        (void)players;
    }
    Vantrel::GameEntity::PlayerManager::Instance->AccountDic.Clear();
    Vantrel::GameEntity::PlayerManager::Instance->LocalAccount.reset();
    auto& friends = Vantrel::GameEntity::FriendManager::Instance();
    friends.DelAllList();
    friends.AllSearch.Clear();
    friends.RoomInvite.Clear();
    auto& tasks = Vantrel::Ctrl::DailyBonusCtrl::Instance();
    tasks.mDailyTaskDic.Clear();
    tasks.mInfiniteTaskDic.Clear();
    tasks.mIsHadTaskFinished = false;
    auto& user = Vantrel::Model::GameUserModel::Instance();
    user.GameUserGUID = 0;
    user.GameMapID = 0;
    user.GameUserNick.clear();
    user.CanChooseHeroList.clear();
    savedPort_ = Vantrel::Network::NetworkConfig::MAIN_SERVER_PORT;
    NetworkManager& net = NetworkManager::Instance();
    // Reconnecting is switched off before the close, so that a connection left from an earlier
    // test is not opened again.
    net.canReconnect = false;
    net.Close();
}

void GameLogicFixture::TearDown() {
    NetworkManager& net = NetworkManager::Instance();
    net.canReconnect = false;
    net.Close();
    // The client side is closed first, so the stopping server does not look like a lost gate.
    // server is null in a test that never started one.
    if (server) server->Stop();
    Vantrel::MsgInfoManager::Instance().onMsgShown = nullptr;
    Vantrel::Network::NetworkConfig::MAIN_SERVER_PORT = savedPort_;
    GameUiFixture::TearDown();
}

void GameLogicFixture::StartServer(const std::string& script) {
    Vantrel::Tools::GameServerScript parsed;
    std::string error;
    ASSERT_TRUE(Vantrel::Tools::GameServerScript::Parse(script, parsed, error)) << error;
    // The parsed script is moved into the server, so parsed must not be used after this line.
    server = std::make_unique<Vantrel::Tools::ScriptedGameServer>(std::move(parsed));
    ASSERT_TRUE(server->Start(error)) << error;
    // Called only so that the controller exists before the step below runs its start.
    CGLCtrl_GameLogic::Instance();
    Step();  // the controller's start step hooks it to the network manager
}

void GameLogicFixture::StartServerFile(const std::string& path) {
    Vantrel::Tools::GameServerScript parsed;
    std::string error;
    ASSERT_TRUE(Vantrel::Tools::GameServerScript::ParseFile(path, parsed, error)) << error;
    server = std::make_unique<Vantrel::Tools::ScriptedGameServer>(std::move(parsed));
    ASSERT_TRUE(server->Start(error)) << error;
    CGLCtrl_GameLogic::Instance();
    Step();
}

void GameLogicFixture::Frame(double dt) {
    Step(dt);
    // The application object's main loop steps the network manager; this fixture has none.
    NetworkManager::Instance().Update(static_cast<float>(dt));
}

bool GameLogicFixture::StepUntil(const std::function<bool()>& done) {
    // The clock stands still meanwhile: waiting for the peer in real time must not count
    // as the silence that ends a connection.
    return testkit::PollUntil([&] {
        // The frame runs before the condition is asked, so done sees the state after that frame's
        // network update. Frame is virtual, so a derived fixture's version is used here too.
        Frame(0);
        return done();
    });
}

void GameLogicFixture::ConnectGate(const std::string& userId, const std::string& token, const std::string& gateUser) {
    auto& login = Vantrel::GameData::SelectServerData::Instance();
    // Stored before the connection is opened, because the gate login and a later reconnect request
    // carry these values.
    login.serverUin = userId;
    login.GateServerToken = token;
    login.gateServerUin = gateUser;
    // The log keeps the logins of earlier connections, so the wait is for growth. With one login
    // already logged, a second call waits for the count to reach 2.
    const int logins = server->LogCount("GCToCS.Login");
    NetworkManager& net = NetworkManager::Instance();
    net.canReconnect = false;
    net.Close();
    net.Init("127.0.0.1", server->Port("gate"), NetworkManager::ServerType::GateServer);
    ASSERT_TRUE(StepUntil([&] { return server->LogCount("GCToCS.Login") > logins; }));
}

void GameLogicFixture::Inject(const std::string& action) {
    std::string error;
    // Success means only that the server took the action. The caller still has to step frames
    // before the client reads the message.
    ASSERT_TRUE(server->Inject("gate", action, error)) << error;
}

}  // namespace nettest
