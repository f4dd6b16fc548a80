/*
 * Boots the game's shell from a small scene and checks what its start-up and its main loop do.
 * Each test writes its settings or hooks first where start-up has to see them, then calls Boot,
 * which loads the scene and runs the first update; the battle clock test does without it and
 * drives the clock by hand. Managers, settings and observers are process-wide state, so the
 * fixture resets those that would carry over from one test to the next. Time moves only by the
 * steps a test asks for, except where a real socket is waited on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "game/GameComponents.h"
#include "core/GameState/GameStateManager.h"
#include "core/GameTimeData.h"
#include "game/QelVantrel.h"
#include "core/CTools.h"
#include "core/GameMethod.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/LoopbackTcpServer.h"
#include "net/NetworkManager.h"
#include "ui/GameUserModel.h"

using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;

namespace {

// The component types are looked up by these names, so they must be registered before the scene
// loads. The Camera child is where the waiting indicator is expected to be attached.
const char* kShellScene = R"(<Scene>
  <Object name="VantrelUI"><Component type="VantrelUI"/><Object name="Camera"/></Object>
  <Object name="GameController"><Component type="GameController"/></Object>
  <Object name="QelVantrel"><Component type="QelVantrel"/></Object>
</Scene>)";

class AppShellTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vantrel::RegisterGameComponents();
        // The state machine outlives a test in one process: start-up enters the login afresh.
        GameStateManager::Instance().currentState = nullptr;
        WriteResource("Scenes/Shell.scene", kShellScene);
        // The spaces and the trailing comma are deliberate: entries are trimmed, and the comma
        // leaves an empty last entry that the word list test expects.
        WriteResource("Config/filter.txt", "darn, heck ,");
        WriteResource("Guis/WaitingInterface.prefab",
                      "<Object name='WaitingInterface'><Component type='WaitingInterface'/></Object>");
    }
    void TearDown() override {
        // The observer is static and captures a test's local vector, so it is cleared before the
        // engine goes down.
        QelVantrel::mainLoopObserver = nullptr;
        // A test's observer holds its own locals: it must not outlive the test.
        GameStateManager::Instance().onStateEntered = nullptr;
        EngineFixture::TearDown();
    }
    void Boot() {
        engine::SceneManager::LoadScene("Shell");
        Step();  // first update: start-up
    }
    // Counts exact names over all objects. An instantiated prefab carries "(Clone)" and has to be
    // asked for with it.
    int CountObjects(const std::string& name) {
        int n = 0;
        for (auto* go : engine::Runtime::Get().AllObjects())
            if (go->name() == name) ++n;
        return n;
    }
};

TEST_F(AppShellTest, StartUpEntersLoginAndReadsTheWordList) {
    Boot();
    ASSERT_TRUE(QelVantrel::Instance);
    EXPECT_TRUE(engine::Application::runInBackground());
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
    // Fatal, because the next line reads through this pointer.
    ASSERT_NE(GameStateManager::Instance().GetCurState(), nullptr);
    EXPECT_EQ(GameStateManager::Instance().GetCurState()->GetStateType(), GameStateType::GS_Login);
    EXPECT_EQ(GameDefine::GameMethod::split, (std::vector<std::string>{"darn", "heck", ""}));
}

TEST_F(AppShellTest, ALaterCopyOfTheShellDestroysItselfAndStartUpRunsOnce) {
    int entered = 0;
    // Set before Boot so that the entry made by start-up itself is counted.
    GameStateManager::Instance().onStateEntered = [&](GameStateType) { ++entered; };
    Boot();
    QelVantrel* first = QelVantrel::Instance.get();
    WriteResource("Scenes/Again.scene", kShellScene);
    engine::SceneManager::LoadScene("Again");  // the persistent objects stay; the scene's copies go
    // Gives the copies a few frames to notice the first shell and go.
    StepFrames(3);
    EXPECT_EQ(QelVantrel::Instance.get(), first);
    EXPECT_EQ(CountObjects("QelVantrel"), 1);
    EXPECT_EQ(CountObjects("GameController"), 1);
    EXPECT_EQ(CountObjects("VantrelUI"), 1);
    EXPECT_EQ(entered, 1);
    // One listener shows that the copies left no second registration behind; with two, one event
    // would be handled twice.
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_ConnectServerFail), 1u);
}

TEST_F(AppShellTest, StoredSoundSwitchesApplyWhenEnabledAndMissingOnesChangeNothing) {
    Vantrel::AudioManager::Instance().EnableVoice(false);
    engine::Settings::SetInt("SoundKey", 0);
    Boot();
    EXPECT_FALSE(Vantrel::AudioManager::Instance().voiceEnabled());  // no "VoiceKey": left as it was
    EXPECT_FALSE(Vantrel::AudioManager::Instance().soundEnabled());
    engine::Settings::SetInt("VoiceKey", 1);
    // The switches are read when the component is enabled, so a newly stored value takes effect
    // only after it is turned off and on.
    QelVantrel::Instance->setEnabled(false);
    QelVantrel::Instance->setEnabled(true);
    EXPECT_TRUE(Vantrel::AudioManager::Instance().voiceEnabled());
}

TEST_F(AppShellTest, TheMainLoopRunsItsStepsInOrder) {
    Boot();
    std::vector<std::string> steps;
    // Installed after Boot, so the list holds the steps of exactly one frame. It is compared
    // whole: an added, missing or moved step fails the test.
    QelVantrel::mainLoopObserver = [&](const char* name) { steps.emplace_back(name); };
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "BuffManager.Update", "EffectManager.UpdateSelf", "MsgInfoManager.Update",
                         "SceneSoundManager.Update", "AudioManager.OnUpdate", "GameStateManager.Update",
                         "NetworkManager.Update", "IGuideTaskManager.OnUpdate", "SecondaryGuideManager.OnUpdate",
                         "MiniMapManager.Update",
                         "WindowManager.Update", "EffectManager.HandleDelete", "GameObjectPool.OnUpdate",
                         "GameTimeData.OnUpdate"}));
}

TEST_F(AppShellTest, WaitingIndicatorOpensOnceAndCloses) {
    Boot();
    EventCenter::Broadcast(EGameEvent::eGameEvent_BeginWaiting);
    EventCenter::Broadcast(EGameEvent::eGameEvent_BeginWaiting);
    EXPECT_EQ(CountObjects("WaitingInterface(Clone)"), 1);
    ASSERT_TRUE(WaitingInterface::Instance);
    EXPECT_EQ(WaitingInterface::Instance->transform()->parent()->gameObject()->name(), "Camera");
    EventCenter::Broadcast(EGameEvent::eGameEvent_EndWaiting);
    // No Step lies between the event and the count, so the indicator has to be gone at once and
    // not at the end of the frame. The next event then shows that it can open again.
    EXPECT_EQ(CountObjects("WaitingInterface(Clone)"), 0);
    EventCenter::Broadcast(EGameEvent::eGameEvent_BeginWaiting);
    EXPECT_EQ(CountObjects("WaitingInterface(Clone)"), 1);
}

TEST_F(AppShellTest, TheBattleClockRefreshesAboutOnceASecond) {
    std::int64_t nowMs = 10'000'000;
    // The clock function reads nowMs by reference, so the test moves the time by changing that
    // variable.
    Vantrel::CTools::SetUtcClock([&] { return Vantrel::CTools::TimePoint(std::chrono::milliseconds(nowMs)); });
    Vantrel::Model::GameUserModel::Instance().STCTimeDiff = 0;
    auto& clock = GameTimeData::Instance();
    clock.UpdatePlayTime(nowMs - 3700'000);  // the battle began 3700 s ago
    EXPECT_TRUE(clock.GetStartTag());
    auto h = std::chrono::duration_cast<std::chrono::hours>(clock.gametTime);
    auto m = std::chrono::duration_cast<std::chrono::minutes>(clock.gametTime - h);
    // 3700 s is 1 h (3600 s), 1 min (60 s) and 40 s.
    EXPECT_EQ(h.count(), 1);
    EXPECT_EQ(m.count(), 1);
    EXPECT_EQ((clock.gametTime - h - m).count(), 40);

    // The wall clock runs ahead while the displayed time stands, so the next refresh shows up as a
    // jump from 3700 to 3705 and not as one more second.
    nowMs += 5000;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Step(0.125);  // exact in binary
            // No shell is booted in this test, so no main loop calls this.
            clock.OnUpdate();
        }
    };
    frames(8);  // 1.0 s accumulated: not yet more than a second
    EXPECT_EQ(clock.gametTime.count(), 3700);
    // The ninth frame makes 1.125 s, which passes the one-second mark.
    frames(1);
    EXPECT_EQ(clock.gametTime.count(), 3705);
    clock.EndCountTime();
    nowMs += 5000;
    // 2.5 s of frames would be enough for two refreshes, had the count not been ended.
    frames(20);
    EXPECT_EQ(clock.gametTime.count(), 3705);
    // The installed function refers to a local of this test, so it is taken out before that local
    // is gone.
    Vantrel::CTools::SetUtcClock(nullptr);
}

TEST_F(AppShellTest, APingGoesOutOneSecondAfterTheLastConnectionSuccess) {
    using Vantrel::Network::NetworkManager;
    Boot();
    testkit::LoopbackTcpServer gate;
    NetworkManager::Instance().Init("127.0.0.1", gate.Port(), NetworkManager::ServerType::GateServer);
    // The clock stands while the connect is waited for: a busy machine must not make it late.
    ASSERT_TRUE(testkit::PollUntil([&] {
        // Zero game time passes per poll, so however long the connect takes, the ping's second has
        // not begun to run out.
        Step(0);
        return NetworkManager::Instance().IsConnected();
    }));
    ASSERT_TRUE(gate.Accept());  // the connection's own success started the routine
    // The gate login goes out first, as the connection opens.
    auto login = gate.Receive(8);
    ASSERT_EQ(login.size(), 8u);
    // A frame starts with two little-endian 32-bit numbers, the length and then the message id.
    // The length includes these 8 bytes, so the body is length - 8.
    EXPECT_EQ(login[4] | login[5] << 8 | login[6] << 16 | login[7] << 24, 8193);
    const std::int32_t loginLen = login[0] | login[1] << 8 | login[2] << 16 | login[3] << 24;
    if (loginLen > 8) {
        // The body is read off as well, so that the next Receive starts at a frame's first byte.
        ASSERT_EQ(gate.Receive(static_cast<std::size_t>(loginLen - 8)).size(), static_cast<std::size_t>(loginLen - 8));
    }
    StepFor(0.5, 0.05);
    EventCenter::Broadcast(EGameEvent::eGameEvent_ConnectServerSuccess);  // restarts it
    // This is 0.9 s after the second success. Had the first one's countdown gone on, its ping
    // would have left at 1.0 s and be waiting here.
    StepFor(0.9, 0.05);
    EXPECT_TRUE(gate.Receive(1, std::chrono::milliseconds(50)).empty());  // 1.4 s after the first: none yet
    // Brings the time since the restart to 1.05 s, just past the second.
    StepFor(0.15, 0.05);
    auto frame = gate.Receive(8);
    ASSERT_EQ(frame.size(), 8u);
    std::int32_t id = frame[4] | frame[5] << 8 | frame[6] << 16 | frame[7] << 24;
    EXPECT_EQ(id, 16385);
    std::int32_t len = frame[0] | frame[1] << 8 | frame[2] << 16 | frame[3] << 24;
    EXPECT_EQ(gate.Receive(static_cast<std::size_t>(len - 8)).size(), static_cast<std::size_t>(len - 8));
    EXPECT_TRUE(gate.Receive(1, std::chrono::milliseconds(50)).empty());  // exactly one
}

TEST_F(AppShellTest, QuitLogsItsLine) {
    Boot();
    // The capture starts after Boot, so the count covers only what quitting logs.
    testkit::LogCapture log;
    engine::Runtime::Get().Quit();
    EXPECT_TRUE(log.Contains("the game is quitting"));
    EXPECT_EQ(log.Count("the game is quitting"), 1);
}

}  // namespace
