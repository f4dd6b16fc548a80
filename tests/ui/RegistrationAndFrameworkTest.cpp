/*
 * Drives the registration and message windows with simulated clicks, typing and drags, and checks
 * what they show, broadcast and send. A test opens a window by broadcasting an EventCenter event,
 * acts on it through UiDriver, and reads the result from the widgets, the ids of shown messages or
 * the log of a scripted gate. The window, network and event managers are shared by the whole
 * process, so SetUp and TearDown bring them to a known state around each test. ConnectGate has to
 * run before Sent, which dereferences the gate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "shell/MessageWindow.h"
#include "shell/UserInfoWindow.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/LoopbackTcpServer.h"
#include "testkit/ScriptedGate.h"
#include "tools/gameserver/ScriptedGameServer.h"
#include "tutorial/guide/IGuideTask.h"
#include "ui/BaseWindow.h"
#include "ui/EMessageType.h"
#include "ui/WindowManager.h"

using engine::ui::UiDriver;
using Vantrel::Network::NetworkManager;
using Vantrel::View::EMessageType;
using Vantrel::View::WindowManager;

namespace {

// Tests that send nothing may leave the gate unconnected; TearDown copes with both cases.
class WindowsTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        // One known word replaces the list, so the refusal of "xBadWordx" below rests on this
        // entry alone and also shows that letter case does not matter.
        GameDefine::GameMethod::split = {"badword"};
        WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_None);
        // The callback captures this fixture, so TearDown has to take it out before the fixture is
        // destroyed.
        Vantrel::MsgInfoManager::Instance().onMsgShown = [this](const MsgConfigInfo& row) { shown.push_back(row.id); };
    }
    void TearDown() override {
        // Reconnecting is switched off before the connection is closed and the gate stopped, so
        // that the end of a test is not handled as a lost connection.
        NetworkManager::Instance().canReconnect = false;
        NetworkManager::Instance().Close();
        // Null in the tests that never called ConnectGate.
        if (gate) gate->Stop();
        Vantrel::MsgInfoManager::Instance().onMsgShown = nullptr;
        // The exit event comes while the login windows still listen; the scene change after it
        // releases their listeners, so the next test registers them afresh.
        EventCenter::Broadcast(EGameEvent::eGameEvent_UserExit);
        WindowManager::Instance().ChangeScenseToPlay(EScenesType::EST_Login);
        GameDefine::GameMethod::split.clear();
        GameUiFixture::TearDown();
    }
    // A failed ASSERT returns from this helper only, so the calling test records the failure and
    // carries on with its next line.
    static void Ok(const engine::ui::UiResult& r) { ASSERT_TRUE(r.ok) << r.error; }

    // A gate on 127.0.0.1 that records what it receives; the registration goes out to it.
    void ConnectGate() { testkit::ConnectScriptedGate(gate, [this] { Step(); }); }
    // The registrations received so far as "nickname/head/sex". A ping sent behind them marks
    // the end of what the client has sent: once it arrived, so did everything before it.
    std::vector<std::string> Sent() {
        // Without this wait an empty result could mean "not arrived yet" instead of "refused", and
        // the checks for an empty list would prove nothing.
        testkit::FlushToGate(*gate);
        std::vector<std::string> out;
        const std::string key = "GCToCS.CompleteInfo {";
        // The whole log is read again on each call and nothing is removed from it here, so a test
        // that expects an empty list has to check it before its first accepted name.
        for (const std::string& line : gate->LogLines()) {
            auto at = line.find(key);
            if (at == std::string::npos) continue;
            std::string body = line.substr(at + key.size());
            // Cuts one value out of the text form of the message. From nickname: "Abc123" headid:
            // 1 sex: 1 } it returns Abc123, 1 and 1; a field that is absent gives an empty string.
            auto field = [&](const std::string& name) {
                auto p = body.find(name + ": ");
                if (p == std::string::npos) return std::string();
                // Steps over the name and the ": " behind it, to the first character of the value.
                p += name.size() + 2;
                // A quoted value may hold spaces, so it ends at the next quote; a bare one ends at
                // a space or the closing brace.
                if (body[p] == '"') return body.substr(p + 1, body.find('"', p + 1) - p - 1);
                return body.substr(p, body.find_first_of(" }", p) - p);
            };
            // An absent field leaves its place empty, as in "Abc123//1", so the comparison in the
            // test fails visibly.
            out.push_back(field("nickname") + "/" + field("headid") + "/" + field("sex"));
        }
        return out;
    }
    // Empty until ConnectGate fills it.
    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> gate;
    // Ids of the message rows shown so far, in order; a test clears it when it wants to see one
    // step alone.
    std::vector<int> shown;
};

// Widgets are found by their path from the layout root, which carries the "(Clone)" ending of an
// instantiated prefab.
const std::string U = "UIRegister(Clone)/";

TEST_F(WindowsTest, RegistrationSendsOnlyNamesTheRulesAccept) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    ASSERT_TRUE(UiDriver::IsShown(U + "Commit"));
    EXPECT_EQ(UiDriver::TextOf(U + "Nickname"), "ENTER NAME");
    Ok(UiDriver::Click(U + "Head/Panel/Head1"));  // a head enables the commit button
    Ok(UiDriver::Click(U + "Commit"));             // nothing typed yet: refused
    // Sent waits for the ping first, so this proves the refusal and not just a slow connection.
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(UiDriver::IsShown(U + "Nopass"));
    EXPECT_EQ(shown, std::vector<int>{10000});

    struct Case {
        const char* name;
        bool accepted;
        // The one message expected for a refused name; not looked at when the name is accepted.
        int msg;
    } cases[] = {{"a b", false, 10000}, {"a_b", false, 10000}, {"xBadWordx", false, -130861}, {"Abc123", true, 0}};
    // The accepted name stands last, because a registration once in the gate's log would spoil the
    // empty checks of cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // Twenty backspaces are more than the longest name here (nine characters), so the field is
        // empty before the new name is typed.
        Ok(UiDriver::Type(U + "Nickname", std::string(20, '\b') + c.name));
        Ok(UiDriver::Click(U + "Commit"));
        if (c.accepted) {
            // The two ones are the head picked above and the sex a fresh window starts with.
            EXPECT_EQ(Sent(), std::vector<std::string>{std::string(c.name) + "/1/1"});
        } else {
            EXPECT_TRUE(Sent().empty());
            EXPECT_EQ(shown, std::vector<int>{c.msg});
        }
    }
}

// Hears one guide event and notes each TaskEnd it carries.
struct GuideStepEnds {
    EGameEvent id;
    int ends = 0;
    explicit GuideStepEnds(EGameEvent e) : id(e) {
        // The callback holds the address of this object, so the object must stay where it was
        // built until the destructor removes the listener.
        EventCenter::AddListener(id, Callback<Vantrel::CEvent>(this, &GuideStepEnds::On));
    }
    ~GuideStepEnds() { EventCenter::RemoveListener(id, Callback<Vantrel::CEvent>(this, &GuideStepEnds::On)); }
    void On(const Vantrel::CEvent& e) {
        using State = Vantrel::GuideDate::IGuideTask::TaskState;
        // Null when the event carries no such parameter; the test of the pointer below has to come
        // before its value is read.
        const State* s = e.GetParamAs<State>("TaskState");
        // Adds one for TaskEnd and zero for any other state.
        ends += s && *s == State::TaskEnd;
    }
};

TEST_F(WindowsTest, TheGuideHearsTheNameTheHeadAndTheCommit) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    // The three listeners are in place before the window opens, so no report can be missed.
    GuideStepEnds name(EGameEvent::eGameEent_UIGuideInputNickNameEnd);
    GuideStepEnds head(EGameEvent::eGameEvent_UIGuideSelectHeadEnd);
    GuideStepEnds commit(EGameEvent::eGameEvent_UIGuideCommitRegisterEnd);
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    Ok(UiDriver::Type(U + "Nickname", "a b"));
    Ok(UiDriver::Click(U + "Head/Panel/Head1"));  // leaves the input: the name is checked
    EXPECT_EQ(name.ends, 0);                       // refused names are not reported
    EXPECT_EQ(head.ends, 1);
    Ok(UiDriver::Click(U + "Commit"));
    EXPECT_EQ(commit.ends, 0);
    // Five backspaces cover the three characters of "a b".
    Ok(UiDriver::Type(U + "Nickname", std::string(5, '\b') + "Abc123"));
    Ok(UiDriver::Click(U + "Commit"));
    // How often an accepted name is reported is left open here, while the commit has to be
    // reported exactly once.
    EXPECT_GE(name.ends, 1);
    EXPECT_EQ(commit.ends, 1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"Abc123/1/1"});
}

TEST_F(WindowsTest, TheHeadStripHidesItsHighlightWhilePressedAndSpringsBackOnASexChange) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    // A strip at its starting position offers only the right arrow; the drag further down brings
    // up the left one too.
    EXPECT_FALSE(UiDriver::IsShown(U + "Arrow/Left"));
    EXPECT_TRUE(UiDriver::IsShown(U + "Arrow/Right"));
    Ok(UiDriver::Click(U + "Head/Panel/Head2"));
    using engine::ui::UICamera;
    engine::Vector2 at;
    Ok(UiDriver::ScreenPointOf(U + "Head", at));
    at.x += 400;  // past the last boy head: the strip itself
    // Press and release happen at the same point, so this is a press without a drag.
    UICamera::SimulatePress(UICamera::SimulatedId, at);
    EXPECT_FALSE(UiDriver::IsShown(U + "Head/Highlight"));
    UICamera::SimulateRelease(UICamera::SimulatedId, at);
    EXPECT_TRUE(UiDriver::IsShown(U + "Head/Highlight"));
    // Every head fits the strip, so a drag shows both arrows.
    UICamera::SimulatePress(UICamera::SimulatedId, at);
    UICamera::SimulateMove(UICamera::SimulatedId, at + engine::Vector2(-80, 0));
    UICamera::SimulateRelease(UICamera::SimulatedId, at + engine::Vector2(-80, 0));
    EXPECT_TRUE(UiDriver::IsShown(U + "Arrow/Left"));
    EXPECT_TRUE(UiDriver::IsShown(U + "Arrow/Right"));

    engine::GameObject* strip = UiDriver::Find(U + "Head");
    ASSERT_NE(strip, nullptr);
    // Two seconds let the drag settle, so that the position read next is the resting one.
    StepFor(2);
    const float rest = strip->transform()->localPosition().x;
    Ok(UiDriver::Toggle(U + "Sex/Female"));
    // Read without a step after the toggle: the strip has to jump out at once, by more than 600
    // units, before it glides back.
    EXPECT_GT(strip->transform()->localPosition().x, rest + 600);  // pushed out...
    StepFor(2);
    EXPECT_NEAR(strip->transform()->localPosition().x, rest, 1.0f);  // ...and back inside
    // Also shows that a head can be clicked again once the strip is back.
    Ok(UiDriver::Click(U + "Head/Panel/Head1"));
}

TEST_F(WindowsTest, DiceGivesANameAndASexChangeAsksForAHeadAgain) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    Ok(UiDriver::Click(U + "RandomName"));
    const auto name = UiDriver::TextOf(U + "Nickname");
    // An assertion, since the value is dereferenced on the next lines.
    ASSERT_TRUE(name.has_value());
    EXPECT_NE(*name, "ENTER NAME");
    EXPECT_FALSE(name->empty());
    Ok(UiDriver::Click(U + "Head/Panel/Head1"));
    Ok(UiDriver::Toggle(U + "Sex/Female"));
    EXPECT_FALSE(UiDriver::IsShown(U + "Head/Highlight"));
    // The click is expected to fail, so its result is turned round: a click that works becomes the
    // failure handed to Ok.
    Ok(UiDriver::Click(U + "Commit").ok ? engine::ui::UiResult::Fail("commit still clickable")
                                        : engine::ui::UiResult::Ok());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(WindowsTest, ARegistrationOnANewLayoutSendsTheSexItShowsNotAnEarlierOnes) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    Ok(UiDriver::Toggle(U + "Sex/Female"));
    // The window goes with its layout, as when the account logs out, and comes back new.
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserExit);
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    Ok(UiDriver::Click(U + "Head/Panel/Head1"));
    // Empties the field whatever it starts with, so the name sent is exactly what the next line
    // types.
    Ok(UiDriver::Type(U + "Nickname", std::string(20, '\b')));
    Ok(UiDriver::Type(U + "Nickname", "Abc123"));
    Ok(UiDriver::Click(U + "Commit"));
    // The last figure is the sex of the new layout; the Female chosen before the exit must not
    // come through.
    EXPECT_EQ(Sent(), std::vector<std::string>{"Abc123/1/1"});
}

TEST_F(WindowsTest, WindowsShowOnceAndNonResidentOnesLoseTheirLayout) {
    // The window object outlives its layout, so this pointer stays good across the exits and
    // entries below, while GetRoot turns null.
    auto* user = WindowManager::Instance().GetWindow(EWindowType::EWT_UserWindow);
    ASSERT_NE(user, nullptr);
    std::vector<std::string> changes;
    // Captures a local by reference and has to be reset before the test ends; the checks in
    // between are EXPECTs, so none of them returns early past the reset.
    WindowManager::onWindowChanged = [&](EWindowType t, bool on) {
        changes.push_back(Vantrel::EnumName(t) + (on ? "+" : "-"));
    };
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    engine::GameObject* first = user->GetRoot()->gameObject();
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    EXPECT_EQ(user->GetRoot()->gameObject(), first);
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserExit);
    EXPECT_EQ(user->GetRoot(), nullptr);
    EXPECT_FALSE(user->IsVisible());
    EventCenter::Broadcast(EGameEvent::eGameEvent_UserEnter);
    EXPECT_NE(user->GetRoot(), nullptr);
    // Four broadcasts give three changes, because the second entry finds the window already open.
    EXPECT_EQ(changes, (std::vector<std::string>{"EWT_UserWindow+", "EWT_UserWindow-", "EWT_UserWindow+"}));
    WindowManager::onWindowChanged = nullptr;

    // Entering a battle releases the login set: its events no longer open anything; the
    // message box (every scene) keeps its listeners.
    WindowManager::Instance().ChangeScenseToPlay(EScenesType::EST_Login);
    EXPECT_FALSE(user->IsVisible());
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_UserEnter), 0u);
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_ShowMessage), 1u);
    WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_Play);
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_UserEnter), 1u);
    WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_Play);  // entered again: not twice
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_UserEnter), 1u);
}

// A window that counts its redraws; its parts are the bits it was marked with.
class RedrawCounter : public Vantrel::View::BaseWindow {
public:
    // Show needs a layout that really exists, so an ordinary lobby one is borrowed; its widgets
    // are never touched.
    explicit RedrawCounter(bool resident) {
        mResName = "Guis/Lobby/Mails";
        mResident = resident;
    }
    void Init() override {}
    void Realse() override {}
    void InitWidget() override {}
    void RealseWidget() override {}
    void OnAddListener() override {}
    void OnRemoveListener() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void Redraw(unsigned parts) override {
        redraws.push_back(parts);
        // A mark made from inside a redraw, which must not be lost or drawn in the same pass.
        if (markAgain) MarkDirty(8);
    }
    std::vector<unsigned> redraws;
    bool markAgain = false;
};

TEST_F(WindowsTest, AWindowRedrawsWhatItsNoticesMarkedOnceAFrame) {
    for (const bool resident : {false, true}) {
        SCOPED_TRACE(resident ? "resident" : "not resident");
        RedrawCounter w(resident);
        w.Show();
        ASSERT_TRUE(w.IsVisible());
        // Even notices mark 4 and odd ones mark 1, so a thousand of them add up to one redraw with
        // 4 | 1 = 5.
        for (int notice = 0; notice < 1000; ++notice) w.MarkDirty(notice % 2 ? 1u : 4u);
        w.RedrawDirty();
        w.RedrawDirty();  // nothing new since
        EXPECT_EQ(w.redraws, std::vector<unsigned>{5u});
        // Marks made while redrawing wait for the next frame.
        w.markAgain = true;
        w.MarkDirty(2);
        w.RedrawDirty();
        // Switched off before the next pass, or drawing part 8 would mark it once more.
        w.markAgain = false;
        w.RedrawDirty();
        EXPECT_EQ(w.redraws, (std::vector<unsigned>{5u, 2u, 8u}));
        // Hidden with a mark pending: a kept layout is brought up to date as it goes, a layout
        // that goes with it is not drawn; either way nothing is left to draw when it shows again.
        w.MarkDirty(1);
        w.Hide();
        // Three redraws came before (5, 2, 8); the pending mark adds a fourth for the resident
        // window only.
        EXPECT_EQ(w.redraws.size(), resident ? 4u : 3u);
        w.Show();
        w.RedrawDirty();
        EXPECT_EQ(w.redraws.size(), resident ? 4u : 3u);
        EXPECT_FALSE(w.IsDirty());
        w.Hide();
        w.DelayDestory();
    }
}

TEST_F(WindowsTest, ReconnectCountDownEndsInTheDisconnectBox) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, EMessageType::EMT_Reconnect);
    const std::string B = "ConnectionPanel(Clone)/Status/";
    EXPECT_EQ(UiDriver::TextOf(B + "Button/Time"), "00:30");
    // The window manager's per-frame step runs in the main loop; here the test drives it.
    auto run = [this](double seconds) {
        // The tiny allowance keeps the rounding of many added tenths from causing one step too
        // many: 12.7 seconds are meant to be 127 steps.
        double end = clock_->Now() + seconds - 1e-9;
        while (clock_->Now() < end) {
            // The clock and the window manager advance by the same tenth of a second, so the
            // countdown and the test agree on the time.
            Step(0.1);
            WindowManager::Instance().Update(0.1f);
        }
    };
    run(12.7);
    // 30 - 12.7 leaves 17.3 seconds, which the label rounds up to 18.
    EXPECT_EQ(UiDriver::TextOf(B + "Button/Time"), "00:18");
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, EMessageType::EMT_KickOut);  // dropped
    // 12.7 + 17.5 = 30.2 seconds in all, just past the end of the countdown.
    run(17.5);
    auto* box = WindowManager::Instance().GetWindow<Vantrel::View::MessageWindow>(EWindowType::EWT_MessageWindow);
    EXPECT_EQ(box->mStatus, EMessageType::EMT_Disconnect);
    // The texts are looked up in the configuration, so rewording a message does not break the
    // test.
    EXPECT_EQ(UiDriver::TextOf(B + "Tip2"), ConfigReader::GetMsgInfo(40043)->content);
    // The label that showed the time carries the button's caption once the countdown is over.
    EXPECT_EQ(UiDriver::TextOf(B + "Button/Time"), ConfigReader::GetMsgInfo(40046)->content);
    EventCenter::Broadcast(EGameEvent::eGameEvent_ConnectServerSuccess);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(box->mStatus, EMessageType::EMT_None);
}

}  // namespace
