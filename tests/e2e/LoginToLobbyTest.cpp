// From the login screen to the lobby, as a player goes: the account form, the server list,
// the balance server, the gate, the account record; a first login through registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "config/ConfigReader.h"
#include "config/RandomNameData.h"
#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"
#include "ui/GameUserModel.h"

using Vantrel::GameState::GameStateType;
using Vantrel::Model::GameUserModel;

namespace e2e {
namespace {

class LoginToLobbyTest : public ClientSession {};


TEST_F(LoginToLobbyTest, TheAccountFormTheServerListAndPlayLeadToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(StartDemoServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(Text(kLogin + "Label"), "1.0.0");
    // The form, then the list of the login server with the first entry chosen.
    ASSERT_NO_FATAL_FAILURE(Type(kLogin + "Server_Choose/Loginer/AcountInput", "tester"));
    ASSERT_NO_FATAL_FAILURE(Type(kLogin + "Server_Choose/Loginer/PassInput", "secret"));
    ASSERT_NO_FATAL_FAILURE(Click(kLogin + "Server_Choose/Button"));
    EXPECT_TRUE(Shown(kLogin + "Connecting"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kLogin + "LoginBG/LoginBtn"); }));
    EXPECT_FALSE(Shown(kLogin + "Connecting"));
    EXPECT_EQ(Text(kLogin + "LoginBG/CurrentSelection/Label3"), "Vantrel One");
    EXPECT_EQ(Text(kLogin + "LoginBG/CurrentSelection/Label4"), "(Smooth)");
    EXPECT_EQ(Text(kLogin + "ChangeAccount/Position/Label1"), "tester");
    // The second server from the list, then play.
    ASSERT_NO_FATAL_FAILURE(Click(kLogin + "LoginBG/CurrentSelection"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kLogin + "UIGameServer/Grid/Item2"); }));
    EXPECT_EQ(Text(kLogin + "UIGameServer/Grid/Item2/Panel/Label2"), "(Busy)");
    ASSERT_NO_FATAL_FAILURE(Click(kLogin + "UIGameServer/Grid/Item2"));
    EXPECT_EQ(Text(kLogin + "LoginBG/CurrentSelection/Label3"), "Vantrel Two");
    ASSERT_NO_FATAL_FAILURE(Click(kLogin + "LoginBG/LoginBtn"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Lobby); }));
    ASSERT_NO_FATAL_FAILURE(SkipMovie());
    ASSERT_TRUE(WaitFor([&] { return Text(kLobby + "Status/Diamond/Label") == "200"; }));

    // What the player saw, in order.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"[state] GS_Login", "[window] EWT_LoginWindow opened",
                                                "[window] EWT_LoginWindow closed", "[state] GS_Lobby",
                                                "[window] EWT_LobbyWindow opened", "[window] EWT_BattleWindow opened"}));
    EXPECT_EQ(Text(kLobby + "Status/Name"), "Ranger");
    EXPECT_EQ(Text(kLobby + "Status/Level"), "3");
    EXPECT_EQ(Text(kLobby + "Status/Gold/Label"), "5000");
    // The chain behind it: login server, balance server, gate, each with what the player typed
    // or what the hop before handed on; the lobby then asks for the account's match team.
    EXPECT_TRUE(server->LogContains("[login] recv 40961 GCToLS.AskLogin {uin: \"tester\""));
    EXPECT_TRUE(server->LogContains("[balance] recv 32770 GCToBS.OneClinetLogin {uin: \"tester\""));
    EXPECT_TRUE(server->LogContains("[gate] recv 8193 GCToCS.Login {name: \"tester@gate\" passwd: \"demo-token\""));
    EXPECT_TRUE(WaitFor([&] { return GateCount("recv 8287 GCToCS.RequestMatchTeamList") == 1; }));
    EXPECT_EQ(server->Accepted("login"), 1);
    EXPECT_EQ(server->Accepted("balance"), 1);
    EXPECT_EQ(server->OpenConnections("login") + server->OpenConnections("balance"), 0);
    // The account record, the server kept for next time, and the lobby music.
    const auto& user = GameUserModel::Instance();
    EXPECT_EQ(user.GameUserGUID, 1001u);
    EXPECT_EQ(user.GameUserVipLevel, 1);
    EXPECT_EQ(user.CanChooseHeroList, (std::vector<int>{10001, 10002}));
    EXPECT_EQ(engine::Settings::GetString("Server", ""), "Vantrel Two");
    auto* music = Vantrel::AudioManager::Instance().LoopAudioSource.get();
    ASSERT_TRUE(music && music->clip());
    EXPECT_EQ(music->clip()->name(), "mus_fb_login_lp");
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(LoginToLobbyTest, AFirstLoginRegistersOnlyANicknameTheRulesAccept) {
    ASSERT_NO_FATAL_FAILURE(StartDemoServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogIn("newbie", "pw"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_User) && Shown(kRegister + "Commit"); }));
    ASSERT_NO_FATAL_FAILURE(SkipMovie());
    EXPECT_EQ(Text(kRegister + "Nickname"), "ENTER NAME");
    EXPECT_EQ(Text(kRegister + "Tips1/Label"), "USERNAME CANNOT BE BLANK");

    // The dice gives a name made of one part of each list of the nickname table.
    ASSERT_NO_FATAL_FAILURE(Click(kRegister + "RandomName"));
    const std::string rolled = Text(kRegister + "Nickname");
    const auto& names = RandomNameData::Instance();
    bool fromTable = false;
    for (const auto& a : names.randomNameList1)
        for (const auto& b : names.randomNameList2)
            for (const auto& c : names.randomNameList3) fromTable = fromTable || a + b + c == rolled;
    EXPECT_TRUE(fromTable) << rolled;
    // Whichever parts it draws, the name fits the input whole.
    auto longest = [](const std::vector<std::string>& parts) {
        std::size_t n = 0;
        for (const auto& p : parts) n = std::max(n, engine::text::Utf16Length(p));
        return n;
    };
    const auto* input = engine::ui::UiDriver::Find(kRegister + "Nickname")->GetComponent<engine::ui::InputField>();
    EXPECT_LE(longest(names.randomNameList1) + longest(names.randomNameList2) + longest(names.randomNameList3),
              static_cast<std::size_t>(input->characterLimit));

    // A head enables the commit; every refused name shows its message and sends nothing.
    // The strip shows the boy heads: its second item is head 3 (head 2 is a girl's).
    ASSERT_NO_FATAL_FAILURE(Click(kRegister + "Head/Panel/Head2"));
    struct Case {
        const char* typed;
        int msg;
        const char* tip;  // the tip the input shows, if any
    } refused[] = {
        {"", 10000, "USERNAME CANNOT BE BLANK"},  // emptied
        {"Ann Lee", 10000, "INVALID NICKNAME"},   // a space
        {"Ann_1", 10000, "INVALID NICKNAME"},     // punctuation
        {"xIdIoTx", -130861, nullptr},            // a banned word in other letter case
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Type(kRegister + "Nickname", std::string(20, '\b') + c.typed));
        ASSERT_NO_FATAL_FAILURE(Click(kRegister + "Commit"));
        EXPECT_EQ(Seen(), std::vector<std::string>{"[message] " + MsgText(c.msg)});
        EXPECT_EQ(Text(kTip), MsgText(c.msg));  // the tip on screen reads the message table's text
        if (c.tip) {
            EXPECT_EQ(Text(kRegister + "Tips1/Label"), c.tip);
        }
        EXPECT_TRUE(Shown(kRegister + "Commit"));
    }
    // The input counts UTF-16 units: of 21 typed characters the first 16 stay, whatever their
    // byte length, and that name goes out.
    const std::string typed = "勇者Abcdefghij012345678";
    const std::string kept = "勇者Abcdefghij0123";
    ASSERT_NO_FATAL_FAILURE(Type(kRegister + "Nickname", std::string(20, '\b') + typed));
    EXPECT_EQ(Text(kRegister + "Nickname"), kept);
    ASSERT_NO_FATAL_FAILURE(Click(kRegister + "Commit"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Lobby) && Shown(kLobby + "Status/Name"); }));
    EXPECT_EQ(GateCount("recv 8195 GCToCS.CompleteInfo"), 1);  // the refused names never left
    EXPECT_TRUE(server->LogContains("GCToCS.CompleteInfo {nickname: \"" + kept + "\" headid: 3 sex: 1}"));
    EXPECT_EQ(Text(kLobby + "Status/Name"), kept);
    EXPECT_EQ(GameUserModel::Instance().GameUserHead, 3);
    const auto seen = Seen();
    EXPECT_EQ(std::vector<std::string>(seen.end() - 4, seen.end()),
              (std::vector<std::string>{"[window] EWT_UserWindow closed", "[state] GS_Lobby",
                                        "[window] EWT_LobbyWindow opened", "[window] EWT_BattleWindow opened"}));
}

}  // namespace
}  // namespace e2e
