#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LSToGC.pb.h"
#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "net/NetCodec.h"
#include "net/NetworkManager.h"
#include "shell/LoginCtrl.h"
#include "shell/LoginWindow.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "ui/ButtonOnPress.h"
#include "ui/SelectServerData.h"
#include "ui/WindowManager.h"

using engine::ui::UiDriver;
using Vantrel::GameData::SelectServerData;
using Vantrel::Network::NetworkManager;
using Vantrel::View::WindowManager;

namespace {

const std::string R = "UIGameLogin(Clone)/";

class LoginWindowTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        SelectServerData::Instance().Clean();
        WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_None);
        EventCenter::Broadcast(EGameEvent::eGameEvent_LoginEnter);
    }
    void TearDown() override {
        EventCenter::Broadcast(EGameEvent::eGameEvent_LoginExit);
        WindowManager::Instance().ChangeScenseToPlay(EScenesType::EST_Login);
        NetworkManager::Instance().Close();
        GameUiFixture::TearDown();
    }
    void ServerList(int n) {
        LSToGC::ServerBSAddr msg;
        for (int i = 0; i < n; ++i) {
            auto* s = msg.add_serverinfo();
            s->set_servername("S" + std::to_string(i + 1));
            s->set_serveraddr("127.0.0.1");
            s->set_serverport(41000 + i);
            s->set_serverstate(i % 3);
        }
        Vantrel::Ctrl::LoginCtrl::Instance().UpdateServerAddr(msg);
    }
    static void Ok(const engine::ui::UiResult& r) { ASSERT_TRUE(r.ok) << r.error; }
};

TEST_F(LoginWindowTest, TheFormSendsTheAccountAndThePasswordWithItsSuffix) {
    ASSERT_TRUE(UiDriver::IsShown(R + "Server_Choose/Button"));
    EXPECT_EQ(UiDriver::TextOf(R + "Label"), "1.0.0");
    Ok(UiDriver::Click(R + "Server_Choose/Button"));  // empty form: nothing
    EXPECT_FALSE(UiDriver::IsShown(R + "Connecting"));
    Ok(UiDriver::Type(R + "Server_Choose/Loginer/AcountInput", "alice"));
    Ok(UiDriver::Type(R + "Server_Choose/Loginer/PassInput", "pw1"));
    Ok(UiDriver::Click(R + "Server_Choose/Button"));
    EXPECT_TRUE(UiDriver::IsShown(R + "Connecting"));
    EXPECT_EQ(SelectServerData::Instance().serverUin, "alice");
    EXPECT_EQ(SelectServerData::Instance().serverSionId, "pw1" + Vantrel::View::LoginWindow::PasswordSuffix());
    EXPECT_EQ(Vantrel::View::LoginWindow::PasswordSuffix().size(), 9u);
    EXPECT_EQ(NetworkManager::Instance().GetServerType(), NetworkManager::ServerType::LoginServer);
}

TEST_F(LoginWindowTest, ServerListPadsToSixAndChoosingAnItemSelectsIt) {
    struct Case {
        int servers, items;
    } cases[] = {{7, 12}, {6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servers);
        ServerList(c.servers);
        EXPECT_TRUE(UiDriver::IsShown(R + "LoginBG/LoginBtn"));
        EXPECT_FALSE(UiDriver::IsShown(R + "Connecting"));
        Ok(UiDriver::Click(R + "LoginBG/CurrentSelection"));
        ASSERT_TRUE(UiDriver::IsShown(R + "UIGameServer"));
        engine::GameObject* grid = UiDriver::Find(R + "UIGameServer/Grid");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(static_cast<int>(grid->transform()->children().size()), c.items);
        for (int i = 0; i < c.items; ++i) {
            engine::GameObject* item = grid->transform()->children()[static_cast<std::size_t>(i)]->gameObject();
            EXPECT_EQ(item->name(), "Item" + std::to_string(i + 1));
            const bool real = i < c.servers;
            EXPECT_EQ(item->GetComponent<ButtonOnPress>() != nullptr, real) << item->name();
            if (!real) {
                auto* label = item->transform()->Find("Panel/Label1")->gameObject()->GetComponent<engine::ui::Label>();
                EXPECT_EQ(label->color().r, 0.0f);
                EXPECT_EQ(label->effectStyle(), engine::ui::Effect::Outline);
                EXPECT_EQ(label->effectDistance().x, 0.5f);
            }
        }
        Ok(UiDriver::Click(R + "UIGameServer/Grid/Item3"));
        EXPECT_EQ(SelectServerData::Instance().curSelectIndex, 2);
        EXPECT_TRUE(UiDriver::IsShown(R + "LoginBG"));
        EXPECT_EQ(UiDriver::TextOf(R + "LoginBG/CurrentSelection/Label3"), "S3");
        EXPECT_EQ(UiDriver::TextOf(R + "LoginBG/CurrentSelection/Label4"), "(Full)");
        for (int i = 0; i < c.servers; ++i) {
            engine::Transform* bg = grid->transform()->children()[static_cast<std::size_t>(i)]->Find("Panel/BG2");
            EXPECT_EQ(bg->gameObject()->activeSelf(), i == 2);
        }
    }
}

TEST_F(LoginWindowTest, PlayPressedTwiceStartsOneHop) {
    ServerList(2);
    testkit::LogCapture log;
    int inits = 0;
    // Each start of a hop closes and re-targets the manager; count the balance hops.
    Ok(UiDriver::Click(R + "LoginBG/LoginBtn"));
    if (NetworkManager::Instance().GetServerType() == NetworkManager::ServerType::BalanceServer) ++inits;
    NetworkManager::Instance().Init("127.0.0.1", 1, NetworkManager::ServerType::LoginServer);  // marker
    Ok(UiDriver::Click(R + "LoginBG/LoginBtn"));
    if (NetworkManager::Instance().GetServerType() == NetworkManager::ServerType::BalanceServer) ++inits;
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(engine::Settings::GetString("Server"), "S1");
    EXPECT_TRUE(UiDriver::IsShown(R + "Connecting"));
    // A failed login lets the play button start a hop again.
    EventCenter::Broadcast(EGameEvent::eGameEvent_LoginFail);
    EXPECT_TRUE(UiDriver::IsShown(R + "LogInAgain"));
    EXPECT_FALSE(UiDriver::IsShown(R + "Connecting"));
}

TEST_F(LoginWindowTest, LogOffEmptiesTheFormAndShowsIt) {
    Ok(UiDriver::Type(R + "Server_Choose/Loginer/AcountInput", "bob"));
    Ok(UiDriver::Type(R + "Server_Choose/Loginer/PassInput", "x"));
    Ok(UiDriver::Click(R + "Server_Choose/Button"));
    ServerList(1);
    EXPECT_EQ(UiDriver::TextOf(R + "ChangeAccount/Position/Label1"), "bob");
    EventCenter::Broadcast(EGameEvent::eGameEvent_LoginFail);
    Ok(UiDriver::Click(R + "LogInAgain/Status1/Button"));
    EXPECT_FALSE(UiDriver::IsShown(R + "LogInAgain"));
    EXPECT_TRUE(UiDriver::IsShown(R + "Server_Choose"));
    EXPECT_FALSE(UiDriver::IsShown(R + "LoginBG"));
    EXPECT_EQ(UiDriver::TextOf(R + "Server_Choose/Loginer/AcountInput"), "");
    EXPECT_EQ(UiDriver::TextOf(R + "Server_Choose/Loginer/PassInput"), "");
}

}  // namespace
