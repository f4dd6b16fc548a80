// The account link end to end: the login scene's link, store listener and panels against
// the real socket.io peer on 127.0.0.1 and a local store.
#include <string>
#include <vector>

#include "AccountLinkFixture.h"
#include "engine/Crypto.h"
#include "engine/ui/InputField.h"
#include "net/Clog.h"
#include "testkit/EventRecorder.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"

namespace nettest {
namespace {

using engine::ui::UiDriver;
using Vantrel::GameData::SelectServerData;
using Vantrel::Network::NetworkManager;
using ServerType = Vantrel::Network::NetworkManager::ServerType;

class AccountLinkTest : public AccountLinkFixture {
protected:
    void SetUp() override {
        AccountLinkFixture::SetUp();
        if (IsSkipped()) return;
        SelectServerData::Instance().SetServerInfo(0, "nobody", "no-session");
        auto& user = Vantrel::Model::GameUserModel::Instance();
        user.mGameUserGold = 5;
        user.mGameUserDmd = 5;
    }

    void TypeLogin(const std::string& name, const std::string& pass) {
        ASSERT_TRUE(UiDriver::Type("UIExLogin/INPUT_USERNAME", name));
        ASSERT_TRUE(UiDriver::Type("UIExLogin/INPUT_PASSWORD", pass));
        ASSERT_TRUE(UiDriver::Click("UIExLogin/BTN_LOGIN"));
    }
};

TEST_F(AccountLinkTest, LoginReplyFillsTheAccountAndStartsTheLoginChain) {
    StartPeer();
    LoadSceneAndConnect();
    TypeLogin("alice", kPassword);
    EXPECT_TRUE(log.Contains("BUTTON PRESSED [BTN_LOGIN]"));
    ASSERT_TRUE(Pump([] { return NetworkConfig::ACCOUNT_ID == 1001; }));
    EXPECT_EQ(NetworkConfig::ACCOUNT_NAME, "alice");
    // LoginCtrl.Login(name, ""): the login state and the game connection's next target.
    const SelectServerData& data = SelectServerData::Instance();
    EXPECT_EQ(data.serverUin, "alice");
    EXPECT_EQ(data.serverSionId, "");
    const NetworkManager& net = NetworkManager::Instance();
    EXPECT_EQ(net.GetIP(), NetworkConfig::MAIN_SERVER_IP);
    EXPECT_EQ(net.GetPort(), NetworkConfig::MAIN_SERVER_PORT);
    EXPECT_EQ(net.GetServerType(), ServerType::LoginServer);
    EXPECT_TRUE(log.Contains("LOGIN STATUS : 200"));
    EXPECT_FALSE(Shown("UIExLogin/GO_WRONGPASSWORD_PANEL"));

    // What went over the wire: one argument of three texts, the token of the drawn index.
    const json packets = Packets();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0]["argCount"], 1);
    EXPECT_EQ(packets[0]["items"], json::array({"A0", "alice", kPassword, "0"}));
    const std::string index = packets[0]["index"];
    ASSERT_TRUE(index == "0" || index == "1" || index == "2") << index;
    EXPECT_EQ(packets[0]["token"], TokenFor(index[0] - '0'));
    EXPECT_EQ(packets[0]["token"].get<std::string>().size(), 20u);
    EXPECT_TRUE(log.Contains(std::string(Clog::kSendPacket) + "A0 (4 items)</color>"));
}

TEST_F(AccountLinkTest, LoginRepliesByStatus) {
    StartPeer();
    LoadSceneAndConnect();
    const struct {
        json reply;
        const char* name;     // the account name that logs in, or null
        int id;
        const char* message;  // the login panel's message, or null
    } cases[] = {
        {json::array({"202", "bob", 1002}), "bob", 1002, nullptr},  // 202 logs in; a number reads like a text
        {json::array({"400"}), nullptr, 0, "WRONG PASSWORD"},
        {json::array({"500", "eve", "7"}), nullptr, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        NetworkConfig::ACCOUNT_ID = 0;
        NetworkConfig::ACCOUNT_NAME = "before";
        SelectServerData::Instance().SetServerInfo(0, "nobody", "no-session");
        UiDriver::Find("UIExLogin/GO_WRONGPASSWORD_PANEL")->SetActive(false);
        Script({{"A0", c.reply}});
        log.Clear();
        TypeLogin("user", kPassword);
        ASSERT_TRUE(Pump([&] { return log.Contains("LOGIN STATUS : " + c.reply[0].get<std::string>()); }));
        EXPECT_EQ(NetworkConfig::ACCOUNT_NAME, c.name ? c.name : "before");
        EXPECT_EQ(NetworkConfig::ACCOUNT_ID, c.id);
        EXPECT_EQ(SelectServerData::Instance().serverUin, c.name ? c.name : "nobody");
        EXPECT_EQ(Shown("UIExLogin/GO_WRONGPASSWORD_PANEL"), c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(Text("UIExLogin/GO_WRONGPASSWORD_PANEL/Frame/Message"), c.message);
        }
    }
}

TEST_F(AccountLinkTest, EmptyFieldsAreRefusedWithoutSending) {
    StartPeer();
    LoadSceneAndConnect();
    for (auto [name, pass] : {std::pair{"", kPassword}, std::pair{"alice", ""}, std::pair{"", ""}}) {
        UiDriver::Find("UIExLogin/GO_WRONGPASSWORD_PANEL")->SetActive(false);
        UiDriver::Find("UIExLogin/INPUT_USERNAME")->GetComponent<engine::ui::InputField>()->setValue("");
        UiDriver::Find("UIExLogin/INPUT_PASSWORD")->GetComponent<engine::ui::InputField>()->setValue("");
        if (*name) {
            ASSERT_TRUE(UiDriver::Type("UIExLogin/INPUT_USERNAME", name));
        }
        if (*pass) {
            ASSERT_TRUE(UiDriver::Type("UIExLogin/INPUT_PASSWORD", pass));
        }
        ASSERT_TRUE(UiDriver::Click("UIExLogin/BTN_LOGIN"));
        EXPECT_TRUE(Shown("UIExLogin/GO_WRONGPASSWORD_PANEL"));
        EXPECT_EQ(Text("UIExLogin/GO_WRONGPASSWORD_PANEL/Frame/Message"), "FIELDS ARE EMPTY");
    }
    ASSERT_TRUE(UiDriver::Click("UIExLogin/GO_WRONGPASSWORD_PANEL/BTN_CLOSE_WRONGPASSWORD"));
    EXPECT_FALSE(Shown("UIExLogin/GO_WRONGPASSWORD_PANEL"));
    EXPECT_TRUE(Packets().empty());
}

}  // namespace
}  // namespace nettest
