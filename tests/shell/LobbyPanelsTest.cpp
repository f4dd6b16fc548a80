// The lobby's panel scripts as their layouts create, enable and disable them: the custom
// room panel with its guide steps and watch offer, the command input, the notice sender,
// the chat-member item and the small settings panel. Requests are checked at a gate on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/MsgInfoManager.h"
#include "core/AudioManager.h"
#include "core/CEvent.h"
#include "core/DebugManager.h"
#include "core/EventCenter.h"
#include "core/PressGuard.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/EErrorCode.h"
#include "net/NetworkManager.h"
#include "shell/LobbyChatPanels.h"
#include "shell/UIFrameTips.h"
#include "shell/UIStartSelfDefine.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/LoopbackTcpServer.h"
#include "testkit/ScriptedGate.h"
#include "tools/gameserver/ScriptedGameServer.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/IGuideTask.h"
#include "ui/UIGameSetting.h"

using engine::ui::UiDriver;
using Vantrel::Network::NetworkManager;
using Vantrel::View::UIStartSelfDefine;
using Wuxo::Zorv::GameData::EErrorCode;

namespace {

class LobbyPanelsTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        // The test's own layouts lie over the project's.
        engine::Resources::AddOverlay(resources_.str());
        Vantrel::MsgInfoManager::Instance().onMsgShown = [this](const MsgConfigInfo& row) { shown.push_back(row.id); };
    }
    void TearDown() override {
        NetworkManager::Instance().canReconnect = false;
        NetworkManager::Instance().Close();
        if (gate) gate->Stop();
        Vantrel::MsgInfoManager::Instance().onMsgShown = nullptr;
        GameUiFixture::TearDown();
    }
    static void Ok(const engine::ui::UiResult& r) { ASSERT_TRUE(r.ok) << r.error; }

    void ConnectGate() { testkit::ConnectScriptedGate(gate, [this] { Step(); }); }
    // The requests of one kind the gate received so far, as logged ("GCToCS.AskCreateRoom {...}").
    // A ping sent behind them marks the end of what the client has sent.
    std::vector<std::string> Sent(const std::string& kind) {
        testkit::FlushToGate(*gate);
        std::vector<std::string> out;
        for (const std::string& line : gate->LogLines())
            if (auto at = line.find(kind + " {"); at != std::string::npos && line.find("recv") != std::string::npos)
                out.push_back(line.substr(at));
        return out;
    }
    engine::GameObject* Load(const std::string& path) {
        auto prefab = engine::Resources::Load<engine::PrefabAsset>(path);
        EXPECT_TRUE(prefab && prefab->root) << path;
        return prefab && prefab->root ? engine::Instantiate(prefab->root.get(), UiCamera(), false) : nullptr;
    }

    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> gate;
    std::vector<int> shown;
};

// Hears the guide's messages on one step's end event: "Mark:<names>", "Show", "End".
struct GuideEar {
    explicit GuideEar(EGameEvent id) : id(id) { EventCenter::AddListener(id, cb); }
    ~GuideEar() { EventCenter::RemoveListener(id, cb); }
    void On(const Vantrel::CEvent& e) {
        using State = Vantrel::GuideDate::IGuideTask::TaskState;
        const auto state = e.GetParamAs<State>("TaskState");
        if (!state) return;
        if (*state == State::TaskShow) heard.push_back("Show");
        if (*state == State::TaskEnd) heard.push_back("End");
        if (*state == State::TaskMark) {
            std::string s = "Mark:";
            if (const auto* list = e.GetParamAs<std::vector<engine::GameObject*>>("Mark"))
                for (engine::GameObject* go : *list) s += go->name();
            heard.push_back(s);
        }
    }
    EGameEvent id;
    std::vector<std::string> heard;
    Callback<Vantrel::CEvent> cb{this, &GuideEar::On};
};

const std::string P = "StartSelfDefine(Clone)/Postion/";

TEST_F(LobbyPanelsTest, TheCustomRoomPanelSlidesInAnswersTheGuideAndCreatesOrJoins) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    GuideEar trigger(EGameEvent::eGameEvent_UIGuideTriggerCreateRoom);
    GuideEar mapStep(EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnEnd);
    GuideEar roomStep(EGameEvent::eGameEvent_UIGuideSelectCreateRoomBtnEnd);
    engine::GameObject* panel = Load("Guis/Lobby/StartSelfDefine");
    ASSERT_TRUE(panel);
    auto* self = panel->GetComponent<UIStartSelfDefine>();
    ASSERT_TRUE(self);
    EXPECT_EQ(trigger.heard, std::vector<std::string>{"End"});  // the panel opened
    // The body starts off to the right, overshoots to -70 and settles at 5; then the guide
    // may show the map step.
    engine::Transform* body = panel->transform()->Find("Postion");
    EXPECT_FLOAT_EQ(body->localPosition().x, 1000);
    float leftmost = 1000;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        leftmost = std::min(leftmost, body->localPosition().x);
        if (frame == 20) {
            EXPECT_TRUE(mapStep.heard.empty());
        }
    }
    EXPECT_NEAR(leftmost, -70, 1e-3);
    EXPECT_NEAR(body->localPosition().x, 5, 1e-3);
    EXPECT_EQ(mapStep.heard, std::vector<std::string>{"Show"});

    // The guide's two steps: the middle map is raised; the create button is raised after the
    // step's tips are told to show.
    mapStep.heard.clear();
    EventCenter::Broadcast<EGameEvent>(EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnStart,
                                       EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnEnd);
    EXPECT_EQ(mapStep.heard, std::vector<std::string>{"Mark:Middle"});
    EventCenter::Broadcast<EGameEvent>(EGameEvent::eGameEvent_UIGuideCreateRoomBtnStart,
                                       EGameEvent::eGameEvent_UIGuideSelectCreateRoomBtnEnd);
    EXPECT_EQ(roomStep.heard, (std::vector<std::string>{"Show", "Mark:CreateButton"}));

    // With no map chosen the room is on map 1002; "High" makes it 1003, "Middle" also ends the
    // guide's map step. Creating ends the create-room step.
    Ok(UiDriver::Click(P + "CreateButton"));
    Ok(UiDriver::Click(P + "CreateButton"));  // a double click asks once
    // A second room is asked for only once the server has answered the first.
    Vantrel::PressGuard::Answered(GCToCS::eMsgToGSToCSFromGC_AskCreateRoom);
    Ok(UiDriver::Click(P + "Mapselect/High"));
    Ok(UiDriver::Type(P + "Password", "pw"));
    Ok(UiDriver::Click(P + "CreateButton"));
    mapStep.heard.clear();
    Ok(UiDriver::Click(P + "Mapselect/Middle"));
    EXPECT_EQ(mapStep.heard, std::vector<std::string>{"End"});
    EXPECT_EQ(Sent("GCToCS.AskCreateRoom"),
              (std::vector<std::string>{"GCToCS.AskCreateRoom {mapid: 1002}", "GCToCS.AskCreateRoom {mapid: 1003 passwd: \"pw\"}"}));
    EXPECT_EQ(roomStep.heard.back(), "End");

    // Join mode empties both inputs and opens the room number; without a number nothing goes
    // out; back in create mode the number reads "-------" again.
    Ok(UiDriver::Toggle(P + "ModeSelect/Join"));
    EXPECT_EQ(UiDriver::TextOf(P + "CreateButton/Label"), UIStartSelfDefine::AddRoom);
    EXPECT_EQ(UiDriver::TextOf(P + "RoomID/Label"), "");
    EXPECT_EQ(UiDriver::TextOf(P + "Password/Label"), "");
    Ok(UiDriver::Click(P + "CreateButton"));
    EXPECT_EQ(shown, std::vector<int>{10001});
    Ok(UiDriver::Type(P + "RoomID", "12345"));
    Ok(UiDriver::Type(P + "Password", "secret"));
    Ok(UiDriver::Click(P + "CreateButton"));
    EXPECT_EQ(Sent("GCToCS.AskAddRoom"), std::vector<std::string>{"GCToCS.AskAddRoom {battleid: 12345 passwd: \"secret\"}"});

    // Refused for full player seats: the watch offer opens once and follows the room; its
    // watch button only asks (nothing is sent yet), its close button ends it.
    testkit::LogCapture log;
    EventCenter::Broadcast(EGameEvent::eGameEvent_AskAddInBattle, EErrorCode::eEC_AddBattleFailForUserFull);
    EventCenter::Broadcast(EGameEvent::eGameEvent_AskAddInBattle, EErrorCode::eEC_AddBattleFailForUserFull);
    ASSERT_TRUE(self->Tips);
    EXPECT_EQ(panel->transform()->Find("FrameTips(Clone)") ? 1 : 0, 1);
    EXPECT_EQ(self->Tips->RoomID, "12345");
    EXPECT_EQ(self->Tips->PassWord, "secret");
    EXPECT_EQ(self->Tips->PassWordLength, 6);
    Ok(UiDriver::Click("FrameTips(Clone)/Status1/Button1"));
    EXPECT_TRUE(log.Contains("EmsgToss_AskAddObserver"));
    Ok(UiDriver::Click("FrameTips(Clone)/Status1/Button2"));
    EXPECT_FALSE(UiDriver::Find("FrameTips(Clone)"));
    // Every seat full: its message, and no offer; any other code is shown as it is.
    shown.clear();
    EventCenter::Broadcast(EGameEvent::eGameEvent_AskAddInBattle, EErrorCode::eEC_AddBattleFailForUserFull);
    ASSERT_TRUE(UiDriver::Find("FrameTips(Clone)"));
    EventCenter::Broadcast(EGameEvent::eGameEvent_AskAddInBattle, EErrorCode::eEC_AddBattleFailForAllFull);
    EXPECT_FALSE(UiDriver::Find("FrameTips(Clone)"));
    EventCenter::Broadcast(EGameEvent::eGameEvent_AskAddInBattle, EErrorCode::eEC_BattlePDWNotMatch);
    EXPECT_EQ(shown, (std::vector<int>{-130872, -130979}));

    // Hidden and shown again three times, the panel still sends one request per press and
    // leaves no guide or result listener behind while hidden.
    for (int i = 0; i < 3; ++i) {
        panel->SetActive(false);
        panel->SetActive(true);
    }
    panel->SetActive(false);
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_AskAddInBattle), 0u);
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_UIGuideSelectPrimaryBtnStart), 0u);
    panel->SetActive(true);
    StepFor(1.6);
    Vantrel::PressGuard::Answered(GCToCS::eMsgToGSToCSFromGC_AskAddRoom);
    Ok(UiDriver::Click(P + "CreateButton"));
    EXPECT_EQ(Sent("GCToCS.AskAddRoom").size(), 2u);
    // A room number that is not a number sends nothing.
    panel->transform()->Find("Postion/RoomID/Label")->gameObject()->GetComponent<engine::ui::Label>()->setText("12a");
    Ok(UiDriver::Click(P + "CreateButton"));
    EXPECT_EQ(Sent("GCToCS.AskAddRoom").size(), 2u);
}

const char* kCommandPanels = R"(<Object name="Panels" layer="5">
  <Object name="Chat" position="0,200,0">
    <Component type="UIChat"/>
    <Object name="Input"><Component type="Sprite" width="300" height="40"/><Component type="BoxCollider"/><Component type="InputField"/>
      <Object name="Label"><Component type="Label" text="" width="280" height="30"/></Object></Object>
    <Object name="SendMsg" position="250,0,0"><Component type="Sprite" width="80" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/></Object>
  </Object>
  <Object name="Notice" position="0,0,0">
    <Component type="UICommandSend"/>
    <Object name="type" position="-250,0,0"><Component type="Sprite" width="80" height="40"/><Component type="BoxCollider"/><Component type="InputField"/>
      <Object name="Label"><Component type="Label" text="" width="70" height="30"/></Object></Object>
    <Object name="Input"><Component type="Sprite" width="300" height="40"/><Component type="BoxCollider"/><Component type="InputField"/>
      <Object name="Label"><Component type="Label" text="" width="280" height="30"/></Object></Object>
    <Object name="SendMsg" position="250,0,0"><Component type="Sprite" width="80" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/></Object>
  </Object>
  <Object name="Member" position="0,-200,0">
    <Component type="Sprite" width="200" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/>
    <Component type="UIChatMember"/>
    <Object name="Name"><Component type="Label" text="" width="180" height="30"/></Object>
    <Object name="Highlight" active="0"><Component type="Sprite" width="200" height="40"/></Object>
  </Object>
</Object>)";

TEST_F(LobbyPanelsTest, TheCommandInputTheNoticeSenderAndTheChatMember) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    WriteResource("Guis/Panels.prefab", kCommandPanels);
    engine::GameObject* panels = Load("Guis/Panels");
    ASSERT_TRUE(panels);
    engine::GameObject* chat = panels->transform()->Find("Chat")->gameObject();
    const bool overlayBefore = DebugManager::DebugInfo;
    // The overlay word toggles the developer overlay and is not sent; other texts, one that
    // only contains the word too, go out as typed. The input is emptied each time.
    for (int i = 0; i < 3; ++i) {
        chat->SetActive(false);
        chat->SetActive(true);
    }
    Ok(UiDriver::Type("Panels(Clone)/Chat/Input", "zarqo"));
    Ok(UiDriver::Click("Panels(Clone)/Chat/SendMsg"));
    EXPECT_NE(DebugManager::DebugInfo, overlayBefore);
    EXPECT_EQ(UiDriver::TextOf("Panels(Clone)/Chat/Input"), "");
    Ok(UiDriver::Type("Panels(Clone)/Chat/Input", "zarqo2"));
    Ok(UiDriver::Click("Panels(Clone)/Chat/SendMsg"));
    Ok(UiDriver::Type("Panels(Clone)/Chat/Input", "addhero 10001"));
    Ok(UiDriver::Click("Panels(Clone)/Chat/SendMsg"));
    EXPECT_EQ(Sent("GCToSS.GMCmd"), (std::vector<std::string>{"GCToSS.GMCmd {cmd: \"zarqo2\"}",
                                                              "GCToSS.GMCmd {cmd: \"addhero 10001\"}"}));

    // The notice sender: a type that is not a number sends nothing and keeps both inputs.
    const std::string N = "Panels(Clone)/Notice/";
    ASSERT_EQ(Vantrel::View::UICommandSend::Instance.get(), panels->transform()->Find("Notice")->gameObject()->GetComponent<Vantrel::View::UICommandSend>());
    Ok(UiDriver::Type(N + "type", "x"));
    Ok(UiDriver::Type(N + "Input", "Welcome"));
    Ok(UiDriver::Click(N + "SendMsg"));
    EXPECT_TRUE(Sent("GCToCS.Notice").empty());
    EXPECT_EQ(UiDriver::TextOf(N + "Input"), "Welcome");
    Ok(UiDriver::Type(N + "type", "2"));  // selecting an input empties it first
    EXPECT_EQ(UiDriver::TextOf(N + "type"), "2");
    Ok(UiDriver::Click(N + "SendMsg"));
    EXPECT_EQ(Sent("GCToCS.Notice"), std::vector<std::string>{"GCToCS.Notice {type: type_2 notice: \"Welcome\"}"});
    EXPECT_EQ(UiDriver::TextOf(N + "Input"), "");

    // The chat member shows a name and its highlight.
    auto* member = Vantrel::View::UIChatMember::Instance.get();
    ASSERT_TRUE(member);
    member->ShowInfo("Nova", true, "3");
    EXPECT_EQ(UiDriver::TextOf("Panels(Clone)/Member/Name"), "Nova");
    EXPECT_TRUE(UiDriver::IsShown("Panels(Clone)/Member/Highlight"));
    member->SetCheck(false);
    EXPECT_FALSE(UiDriver::IsShown("Panels(Clone)/Member/Highlight"));
}

const char* kQuickSetting = R"(<Object name="QuickSetting" layer="5">
  <Component type="UIGameSetting"/>
  <Object name="MusicSwitch" position="-150,0,0"><Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/>
    <Object name="On"><Component type="Sprite" width="90" height="30"/></Object><Object name="Off" active="0"><Component type="Sprite" width="90" height="30"/></Object></Object>
  <Object name="SoundSwitch" position="0,0,0"><Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/>
    <Object name="On"><Component type="Sprite" width="90" height="30"/></Object><Object name="Off" active="0"><Component type="Sprite" width="90" height="30"/></Object></Object>
  <Object name="ChangeAccount" position="150,0,0"><Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/></Object>
</Object>)";

TEST_F(LobbyPanelsTest, TheSmallSettingsPanelSwitchesOnClicksOnlyAndLogsOutOncePerClick) {
    engine::Settings::SetInt("VoiceKey", 0);
    WriteResource("Guis/QuickSetting.prefab", kQuickSetting);
    engine::GameObject* panel = Load("Guis/QuickSetting");
    ASSERT_TRUE(panel);
    const std::string Q = "QuickSetting(Clone)/";
    // Music was stored off; sound was missing: written as 1 and on.
    EXPECT_TRUE(UiDriver::IsShown(Q + "MusicSwitch/Off"));
    EXPECT_TRUE(UiDriver::IsShown(Q + "SoundSwitch/On"));
    EXPECT_EQ(engine::Settings::GetInt("SoundKey", -1), 1);
    EXPECT_FALSE(Vantrel::AudioManager::Instance().voiceEnabled());
    // A press without its release changes nothing; the click does.
    Ok(UiDriver::Press(Q + "MusicSwitch", true));
    EXPECT_TRUE(UiDriver::IsShown(Q + "MusicSwitch/Off"));
    Ok(UiDriver::Press(Q + "MusicSwitch", false));
    EXPECT_TRUE(UiDriver::IsShown(Q + "MusicSwitch/On"));
    EXPECT_EQ(engine::Settings::GetInt("VoiceKey", -1), 1);
    EXPECT_TRUE(Vantrel::AudioManager::Instance().voiceEnabled());
    Ok(UiDriver::Click(Q + "SoundSwitch"));
    EXPECT_EQ(engine::Settings::GetInt("SoundKey", -1), 0);
    EXPECT_FALSE(Vantrel::AudioManager::Instance().soundEnabled());
    // Enabled and disabled again, one click still logs out once.
    for (int i = 0; i < 3; ++i) {
        panel->SetActive(false);
        panel->SetActive(true);
    }
    int logOuts = 0;
    Callback<> onFail(this, [&] { ++logOuts; });
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, onFail);
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    Ok(UiDriver::Click(Q + "ChangeAccount"));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail, onFail);
    EXPECT_EQ(logOuts, 1);
    EXPECT_FALSE(NetworkManager::Instance().canReconnect);
}

}  // namespace
