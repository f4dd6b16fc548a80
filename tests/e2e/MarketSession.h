#pragma once
// A player in the lobby against the demo's scripted game server with extra rules of a test's
// own, and what the market and rune tests check: requests at the wire byte for byte, the
// messages shown and clicks that must not get through.
#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "config/ConfigReader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"

namespace e2e {

// The purchase popup.
inline const std::string kPopup = "PurchaseSuccess(Clone)/";

// The sprite name of the widget at the path, or a mark when it has none.
inline std::string SpriteOf(const std::string& path) {
    engine::GameObject* go = engine::ui::UiDriver::Find(path);
    auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "<no sprite>";
}

class MarketSession : public ClientSession {
protected:
    // The demo's login rules, then `rules` (the first rule that matches answers).
    void LogInWith(const std::string& rules) {
        std::ifstream in(ProjectResources() + "/demo/login.script");
        ASSERT_TRUE(in) << "no demo script";
        std::stringstream script;
        script << in.rdbuf() << "\n" << rules << "\n";
        ASSERT_NO_FATAL_FAILURE(StartServer(script.str()));
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    }
    void Inject(const std::string& action) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    }
    // Everything the client sent before this call has reached the gate when its ping has.
    void Flush() {
        const int pings = GateCount("recv 16385");
        CGLCtrl_GameLogic::Instance().EmsgToss_AskPing();
        ASSERT_TRUE(WaitFor([&] { return GateCount("recv 16385") > pings; }));
    }
    // The bodies of the requests with the id the gate has received, in order.
    std::vector<std::string> Bodies(int id) const {
        std::vector<std::string> out;
        for (const auto& f : server->Frames())
            if (f.listener == "gate" && f.id == id) out.push_back(f.body);
        return out;
    }
    static std::string Hex(const std::string& bytes) {
        std::string out;
        char buf[4];
        for (unsigned char b : bytes) {
            std::snprintf(buf, sizeof buf, "%s%02x", out.empty() ? "" : " ", b);
            out += buf;
        }
        return out;
    }
    // The request's body is exactly the encoding of `expected` (defaults left out, as the
    // client writes them) and reads as the hex given.
    static void ExpectBody(const std::string& body, const google::protobuf::Message& expected, const std::string& hex) {
        EXPECT_EQ(Hex(body), hex);
        EXPECT_EQ(Hex(body), Hex(expected.SerializeAsString())) << expected.ShortDebugString();
    }
    // The texts of the messages shown since the log was last cleared.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& line : Seen())
            if (line.rfind("[message] ", 0) == 0) out.push_back(line.substr(10));
        return out;
    }
    static std::string MsgText(int id) {
        const MsgConfigInfo* row = ConfigReader::GetMsgInfo(id);
        return row ? row->content : "<no row " + std::to_string(id) + ">";
    }
    // A click that the layout must refuse (a hidden, disabled or covered widget).
    static void ExpectNoClick(const std::string& path) { EXPECT_FALSE(engine::ui::UiDriver::Click(path).ok) << path; }
    bool Active(const std::string& path) const {
        engine::GameObject* go = engine::ui::UiDriver::Find(path);
        return go && go->activeSelf();
    }
};

}  // namespace e2e
