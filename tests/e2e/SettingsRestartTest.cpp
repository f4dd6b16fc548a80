// The settings survive a restart: the client program runs twice on one data folder against
// the scripted game server; what the player switched off in the first run is off in the
// second, both in the store and in the settings window.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ClientProgram.h"
#include "testkit/TempDir.h"
#include "tools/gameserver/ScriptedGameServer.h"

namespace e2e {
namespace {

const char* kLogIn = R"(wait-shown UIGameLogin(Clone)/Server_Choose/Button
type UIGameLogin(Clone)/Server_Choose/Loginer/AcountInput tester
type UIGameLogin(Clone)/Server_Choose/Loginer/PassInput secret
click UIGameLogin(Clone)/Server_Choose/Button
wait-shown UIGameLogin(Clone)/LoginBG/LoginBtn 3000
click UIGameLogin(Clone)/LoginBG/LoginBtn
wait-state GS_Lobby 3000
wait-shown UIGameLobby(Clone)/Status/Setting 3000
click UIGameLobby(Clone)/Status/Setting
)";

class SettingsRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantrel::Tools::GameServerScript parsed;
        std::string error;
        ASSERT_TRUE(Vantrel::Tools::GameServerScript::ParseFile(SourceResources() + "/demo/login.script", parsed, error))
            << error;
        server = std::make_unique<Vantrel::Tools::ScriptedGameServer>(std::move(parsed));
        ASSERT_TRUE(server->Start(error)) << error;
    }
    void TearDown() override {
        if (server) server->Stop();
    }

    // Runs the client program with a player's script that logs in and then takes `steps`; its
    // exit code (-1 when it did not end within the limit, after which it is stopped).
    int RunClient(const std::string& name, std::string_view steps) {
        std::string playerScript = kLogIn;
        playerScript.append(steps);
        const auto script = work.Write(name + ".ui", playerScript);
        const auto out = work.path() / (name + ".log");
        // The program ends by itself at the script's end; a generous limit for a loaded machine.
        const ProgramRun run = RunClientProgram({"--resources", SourceResources(), "--data-dir", data.str(), "--login-server",
                                                 "127.0.0.1:" + std::to_string(server->Port("login")), "--ui-script",
                                                 script.string()},
                                                out, std::chrono::seconds(120));
        if (run.timedOut) ADD_FAILURE() << name << " did not end:\n" << ReadFile(out);
        else if (run.exitCode != 0) ADD_FAILURE() << name << " failed:\n" << ReadFile(out);
        return run.exitCode;
    }

    int Stored(const char* key) {
        auto j = nlohmann::json::parse(ReadFile(data.path() / "settings.json"), nullptr, false);
        if (j.is_discarded() || !j.contains(key) || !j[key].contains("value")) return -1;
        return j[key]["value"].get<int>();
    }

    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> server;
    testkit::TempDir work;
    testkit::TempDir data;
};

TEST_F(SettingsRestartTest, SwitchesTurnedOffStayOffAfterARestart) {
    // First run: a fresh install shows every switch on; the player turns all four off.
    ASSERT_EQ(RunClient("first", R"(wait-shown GameSetting(Clone)/SoundSwitch/On
wait-shown GameSetting(Clone)/RangeSwitch/On
click GameSetting(Clone)/SoundSwitch
click GameSetting(Clone)/MusicSwitch
click GameSetting(Clone)/EffectSwitch
click GameSetting(Clone)/RangeSwitch
wait-shown GameSetting(Clone)/RangeSwitch/Off
quit
)"),
              0);
    for (const char* key : {"SoundKey", "VoiceKey", "EffectButton", "RangeButton"}) EXPECT_EQ(Stored(key), 0) << key;

    // Second run on the same data folder: the window opens with the four switches off, and
    // turning the music back on is kept as well.
    ASSERT_EQ(RunClient("second", R"(wait-shown GameSetting(Clone)/SoundSwitch/Off
wait-shown GameSetting(Clone)/MusicSwitch/Off
wait-shown GameSetting(Clone)/EffectSwitch/Off
wait-shown GameSetting(Clone)/RangeSwitch/Off
click GameSetting(Clone)/MusicSwitch
wait-shown GameSetting(Clone)/MusicSwitch/On
quit
)"),
              0);
    EXPECT_EQ(Stored("VoiceKey"), 1);
    for (const char* key : {"SoundKey", "EffectButton", "RangeButton"}) EXPECT_EQ(Stored(key), 0) << key;
}

}  // namespace
}  // namespace e2e
