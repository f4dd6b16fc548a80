// Replies the link cannot read: each is dropped with a log line, nothing the client holds
// changes, and the link goes on working.
#include <string>
#include <vector>

#include "AccountLinkFixture.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"

namespace nettest {
namespace {

using Vantrel::GameData::SelectServerData;
using Vantrel::Model::GameUserModel;

class AccountLinkBadReplyTest : public AccountLinkFixture {};

// Each case scripts the peer's answer, sends the packet, waits for the exact log line and then
// checks that the account, server, wallet and screen state is untouched. All cases share one
// connection, so a reply that broke the link would also fail the cases after it.
TEST_F(AccountLinkBadReplyTest, UnreadableRepliesAreDroppedWithALogLine) {
    StartPeer();
    // The peer must start first, because this call writes its address and port into NetworkConfig,
    // and the link starts with the scene.
    LoadSceneAndConnect();
    // The fixture resets these to zero and empty, so distinct values are set here. A reply applied
    // in part, such as the name "alice" or the code "PC-9", would then show, and so would a reset.
    NetworkConfig::ACCOUNT_ID = 77;
    NetworkConfig::ACCOUNT_NAME = "before";
    NetworkConfig::PURCHASE_CODE = "code-before";
    SelectServerData::Instance().SetServerInfo(0, "nobody", "no-session");
    GameUserModel::Instance().mGameUserGold = 5;
    GameUserModel::Instance().mGameUserDmd = 5;

    const std::vector<std::string> a0 = {"A0", "alice", kPassword, "0"};
    const std::vector<std::string> b0 = {"B0", "77", "0"};
    const std::vector<std::string> b1 = {"B1", "77", "code-before"};
    const struct {
        // A reference, so the packet vectors are declared before the table and must outlive it.
        const std::vector<std::string>& packet;
        json reply;
        // The expected text also pins the order of the checks: an empty array asks for 1 item, the
        // status, and only with "200" read does SA0 ask for 3. The id "99999999999" is all digits
        // but exceeds the int32 maximum of 2147483647.
        const char* line;
    } cases[] = {
        {a0, json{{"raw", "%%% not base64"}}, "SA0 reply dropped: argument is not Base64"},
        {a0, json{{"raw", 42}}, "SA0 reply dropped: argument is number, not a text"},
        {a0, json{{"raw", engine::Base64Encode("not json at all")}}, "SA0 reply dropped: payload is not JSON"},
        {a0, json{{"raw", engine::Base64Encode("[\"200\",\"\xff\xfe\",\"1\"]")}}, "SA0 reply dropped: payload is not JSON"},
        {a0, json{{"raw", engine::Base64Encode("[\"200\",\"alice\"," + std::string(100000, '[') + std::string(100000, ']') + "]")}},
         "SA0 reply dropped: payload is not JSON"},  // nested past any sane depth
        {a0, B64Reply({{"status", "200"}}), "SA0 reply dropped: payload is a JSON object, not an array"},
        {a0, B64Reply(json::array()), "SA0 reply dropped: 1 items needed, 0 given"},
        {a0, B64Reply({"200", "alice"}), "SA0 reply dropped: 3 items needed, 2 given"},
        {a0, B64Reply({"200", "alice", "12x"}), "SA0 reply dropped: the account id is not a decimal int32"},
        {a0, B64Reply({"202", "alice", "99999999999"}), "SA0 reply dropped: the account id is not a decimal int32"},
        {b0, json{{"raw", "c29tZQ"}}, "SB0 reply dropped: argument is not Base64"},
        {b0, B64Reply({"200", "PC-9"}), "SB0 reply dropped: 3 items needed, 2 given"},
        {b0, B64Reply({"200", "PC-9", "gold"}), "SB0 reply dropped: the shop id is not a decimal int32"},
        {b1, B64Reply({"200", "0"}), "SB1 reply dropped: 3 items needed, 2 given"},
        {b1, B64Reply({"200", "2", "600"}), "SB1 reply dropped: unknown currency kind 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        Script({{c.packet[0], c.reply}});
        // Several cases expect the same line, so one left from the previous case would end the
        // wait below before the new reply arrived.
        log.Clear();
        Link()->SendPacket(c.packet);
        ASSERT_TRUE(Pump([&] { return log.Contains(c.line); }));
        EXPECT_EQ(NetworkConfig::ACCOUNT_ID, 77);
        EXPECT_EQ(NetworkConfig::ACCOUNT_NAME, "before");
        EXPECT_EQ(NetworkConfig::PURCHASE_CODE, "code-before");
        EXPECT_EQ(SelectServerData::Instance().serverUin, "nobody");
        EXPECT_EQ(GameUserModel::Instance().mGameUserGold, 5u);
        EXPECT_EQ(GameUserModel::Instance().mGameUserDmd, 5u);
        EXPECT_EQ(Text("UIExLobby/LBL_GOLD"), "");
        EXPECT_EQ(Text("UIExLobby/LBL_DIAMOND"), "");
        EXPECT_FALSE(Shown("UIExHomePage/GO_NOTIFICATION"));
        EXPECT_FALSE(Shown("UIExLogin/GO_WRONGPASSWORD_PANEL"));
        EXPECT_FALSE(log.Contains("INIT BUY"));
    }
    EXPECT_TRUE(Link()->isSocketOpen);
    // A well-formed reply still works afterwards.
    Script({{"A0", json::array({"200", "carol", "5"})}});
    // The packet asks for "alice" but the scripted reply names "carol", so the new account name
    // can only come from the reply.
    Link()->SendPacket(a0);
    ASSERT_TRUE(Pump([] { return NetworkConfig::ACCOUNT_NAME == "carol"; }));
    EXPECT_EQ(NetworkConfig::ACCOUNT_ID, 5);
}

}  // namespace
}  // namespace nettest
