// The bytes that representative request senders put on the wire.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/GameLog.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/LoopbackTcpServer.h"
#include "ui/SelectServerData.h"

using Vantrel::Network::NetworkManager;

namespace {

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    char buf[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%s%02x", out.empty() ? "" : " ", b);
        out += buf;
    }
    return out;
}

std::span<const std::uint8_t> ByteSpan(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The controller on a stepped engine, and the network manager connected to a loopback
// peer that reads what the senders write. The controller is not hooked to the manager, so
// nothing goes out by itself when the connection opens.
class RequestSendersTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NetworkManager& net = NetworkManager::Instance();
        net.canReconnect = false;
        net.Close();
        net.SetController({});
        net.Init("127.0.0.1", peer.Port(), NetworkManager::ServerType::LoginServer);
        net.Update(0);
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(testkit::PollUntil([&] {
            net.Update(0);
            return net.IsConnected();
        }));
        ctrl = &CGLCtrl_GameLogic::Instance();
    }
    void TearDown() override {
        NetworkManager::Instance().canReconnect = false;
        NetworkManager::Instance().Close();
        EngineFixture::TearDown();
    }
    // The next frame the peer reads, in hexadecimal; empty when none comes.
    std::string NextFrame(std::chrono::milliseconds within = testkit::kPeerWait) {
        std::vector<std::uint8_t> head = peer.Receive(8, within);
        if (head.size() < 8) return "";
        const std::int32_t len = head[0] | head[1] << 8 | head[2] << 16 | head[3] << 24;
        std::vector<std::uint8_t> body = peer.Receive(static_cast<std::size_t>(len - 8));
        head.insert(head.end(), body.begin(), body.end());
        return Hex(head);
    }

    testkit::LoopbackTcpServer peer;
    testkit::LogCapture log;
    CGLCtrl_GameLogic* ctrl = nullptr;
};

}  // namespace

TEST_F(RequestSendersTest, FramesCarryTheIdAndOnlyTheFieldsThatDifferFromTheirDefaults) {
    auto& login = Vantrel::GameData::SelectServerData::Instance();
    login.serverPlafrom = 0;
    login.serverUin = "ab";
    login.serverSionId = "pw";
    login.gateServerUin = "u1";
    login.GateServerToken = "tk";
    const std::uint8_t badUtf8[] = {'h', 0xff};
    struct Case {
        const char* what;
        std::function<void()> send;
        const char* frame;
    };
    const Case cases[] = {
        // Login server: platform 0 is the default and is left out.
        {"login request", [&] { ctrl->EmsgToLs_AskLogin(); }, "10 00 00 00 01 a0 00 00 1a 02 61 62 22 02 70 77"},
        // Gate login: user name, token and the device id "0"; sdk and platform are 0.
        {"gate login", [&] { ctrl->GameLogin(); },
         "13 00 00 00 01 20 00 00 22 02 75 31 2a 02 74 6b 3a 01 30"},
        // The reconnect names the user by the login's user id.
        {"gate reconnect", [&] { ctrl->EmsgTocsAskReconnect(); }, "10 00 00 00 02 20 00 00 12 02 61 62 1a 02 74 6b"},
        // dir {z 1, angle pi/2}; x 0 is left out.
        {"move (0, 5, 1)", [&] { ctrl->EmsgToss_AskMoveDir({0, 5, 1}); },
         "14 00 00 00 03 40 00 00 1a 0a 15 00 00 80 3f 1d db 0f c9 3f"},
        {"move (-1, 0, 0)", [&] { ctrl->EmsgToss_AskMoveDir({-1, 0, 0}); },
         "14 00 00 00 03 40 00 00 1a 0a 0d 00 00 80 bf 1d db 0f 49 40"},
        {"stop", [&] { ctrl->EmsgToss_AskStopMove(); }, "08 00 00 00 04 40 00 00"},
        {"skill 1001", [&] { ctrl->EmsgToss_AskUseSkill(1001); }, "0b 00 00 00 0b 40 00 00 18 e9 07"},
        {"market purchase", [&] { ctrl->EMsgToGSToCSFromGC_AskBuyGoods(1001, 1, 1); },
         "0f 00 00 00 20 20 00 00 10 e9 07 18 01 20 01"},
        {"battle shop purchase", [&] { ctrl->EmsgToss_AskBuyGoods(130001); }, "0c 00 00 00 05 40 00 00 18 d1 f7 07"},
        {"room chat", [&] { ctrl->EmsgToss_AskSendRoomTalk(2, ByteSpan("hi")); }, "0c 00 00 00 4b 20 00 00 12 02 68 69"},
        // A broken UTF-8 sequence becomes U+FFFD.
        {"private chat", [&] { ctrl->EmsgTocs_AskSendMsgToUser(7, 2, badUtf8); },
         "10 00 00 00 14 20 00 00 10 07 1a 04 68 ef bf bd"},
        // Refusing is reply 0, the default: only the id is written.
        {"refuse a friend", [&] { ctrl->EmsgTocs__GCReplyAddFriendRequst(5, false); }, "0a 00 00 00 17 20 00 00 10 05"},
        {"combine nothing", [&] { ctrl->AskCombine({}); }, "08 00 00 00 1f 20 00 00"},
        {"join room", [&] { ctrl->AddRoom(" 300 ", "pw"); }, "0f 00 00 00 45 20 00 00 10 ac 02 1a 02 70 77"},
        // Absorb's field defaults to -1, so 0 is written.
        {"absorb 0", [&] { ctrl->EmsgToss_AskAbsorb(0); }, "0a 00 00 00 0e 40 00 00 10 00"},
        {"guide step", [&] { ctrl->AskSSGuideStepComp(GCToSS::AskSSGuideStepComp::ebuygoods, 3); },
         "0e 00 00 00 9c 40 00 00 1a 04 08 02 10 03"},
        // The notice type goes out at its tag, before the text, declared or not.
        {"notice of type 2", [&] { ctrl->EmsgTocs_Notice(2, "x"); }, "0d 00 00 00 08 20 00 00 10 02 1a 01 78"},
        {"notice of an undeclared type", [&] { ctrl->EmsgTocs_Notice(5, "x"); },
         "0d 00 00 00 08 20 00 00 10 05 1a 01 78"},
        {"notice of a negative type", [&] { ctrl->EmsgTocs_Notice(-1, "x"); },
         "16 00 00 00 08 20 00 00 10 ff ff ff ff ff ff ff ff ff 01 1a 01 78"},
        {"notice of type none", [&] { ctrl->EmsgTocs_Notice(0, "x"); }, "0b 00 00 00 08 20 00 00 1a 01 78"},
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(NextFrame(), c.frame) << c.what;
    }
    EXPECT_TRUE(log.Contains("SendMsg hi"));
}

TEST_F(RequestSendersTest, RoomNumbersReadAsUnsignedDecimals) {
    struct Case {
        std::string typed;
        const char* outcome;  // "format", "overflow" or the frame sent
    } cases[] = {
        {"", "format"},
        {"12a", "format"},
        {"+", "format"},
        {"- 1", "format"},
        {"\u3000" "300", "format"},  // an ideographic space is not white space to a number
        {"300\u00a0", "format"},     // nor is a no-break space
        {"18446744073709551616", "overflow"},
        {"-1", "overflow"},
        {"-0", "08 00 00 00 45 20 00 00"},  // 0, the default, is left out of the body
        {"\t+300\r\n", "0b 00 00 00 45 20 00 00 10 ac 02"},
        {"18446744073709551615", "13 00 00 00 45 20 00 00 10 ff ff ff ff ff ff ff ff ff 01"},
    };
    for (const Case& c : cases) {
        const std::string what = c.outcome;
        if (what == "format") {
            EXPECT_THROW(ctrl->AddRoom(c.typed, ""), FormatError) << c.typed;
        } else if (what == "overflow") {
            EXPECT_THROW(ctrl->AddRoom(c.typed, ""), std::overflow_error) << c.typed;
        } else {
            ctrl->AddRoom(c.typed, "");
        }
        // What a refused number sends is nothing: the next frame on the wire is the marker.
        ctrl->EmsgToss_AskStopMove();
        if (what != "format" && what != "overflow") {
            EXPECT_EQ(NextFrame(), what) << c.typed;
        }
        EXPECT_EQ(NextFrame(), "08 00 00 00 04 40 00 00") << c.typed;
    }
}

TEST_F(RequestSendersTest, SendersThatSendNothing) {
    ctrl->EmsgToss_AskAddObserver("1", "pw", 2);
    EXPECT_TRUE(log.Contains("EmsgToss_AskAddObserver"));
    ctrl->EmsgTocsAskFinishUIGuideTask(1, 2, 1);
    // The click counters are reported once per change.
    (void)Vantrel::GameLog::Instance().GetCurtUIEvent();
    Vantrel::GameLog::Instance().AddUIEvent(Vantrel::GameLog::UIEventType::UIEventType_Mail);
    ctrl->EmsgTocs_ReportUIEvent();
    ctrl->EmsgTocs_ReportUIEvent();
    const std::string report = NextFrame();
    EXPECT_EQ(report.substr(12, 11), "66 21 00 00");  // id 8550
    EXPECT_EQ(NextFrame(std::chrono::milliseconds(100)), "");
}
