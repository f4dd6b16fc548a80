/*
 * Drives the debug overlay and the frame counter through simulated frames and looks at the lines
 * they keep and the text they draw. The overlay's switch, its count and its lines are static and
 * outlive a test, so each test starts by resetting them, and the global platform goes back to the
 * Linux player afterwards. A click is issued before the Step that handles it.
 */
#include <gtest/gtest.h>

#include "core/DebugManager.h"
#include "core/Debugger.h"
#include "engine/Application.h"
#include "engine/Gui.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

namespace {

class DebugOverlayTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DebugManager::DebugInfo = false;
        DebugManager::DebugCount = 0;
        DebugManager::errorInfoList.clear();
    }
    void TearDown() override {
        engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer);
        EngineFixture::TearDown();
    }
    bool Drew(const std::string& text) {
        for (int i = 0; i < engine::Gui::CommandCount(); ++i)
            if (engine::Gui::CommandAt(i).text == text) return true;
        return false;
    }
};

TEST_F(DebugOverlayTest, SwitchingOnCountsClearsAndWritesTheCount) {
    DebugManager::Log("old line");
    DebugManager::Switch();  // on
    DebugManager::Switch();  // off
    DebugManager::Log("kept while off");
    DebugManager::Switch();  // on again
    EXPECT_TRUE(DebugManager::DebugInfo);
    // The second switching on clears the list, with the line kept while off, and then writes its
    // count. Switching off adds nothing to that count, or it would be 3.
    EXPECT_EQ(DebugManager::errorInfoList, (std::vector<std::string>{"2"}));
}

TEST_F(DebugOverlayTest, PhoneLinesGoToTheListDesktopLinesToTheLog) {
    testkit::LogCapture log;
    Debugger::Log("desk");
    EXPECT_TRUE(DebugManager::errorInfoList.empty());
    EXPECT_TRUE(log.Contains("desk"));
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    Debugger::LogError("phone");
    EXPECT_EQ(DebugManager::errorInfoList, (std::vector<std::string>{"phone"}));
}

TEST_F(DebugOverlayTest, ShowErrorTogglesWithoutClearingAndClearEmpties) {
    engine::GameObject::Create("Debug")->AddComponent<DebugManager>();
    DebugManager::Log("a line");
    engine::Gui::Click("ShowError");
    Step();
    EXPECT_TRUE(DebugManager::DebugInfo);
    // The click turned the window on during the last frame; this one is drawn with it on from the
    // start.
    Step();
    EXPECT_TRUE(Drew("Debug Error Window"));
    EXPECT_TRUE(Drew("a line"));
    EXPECT_EQ(DebugManager::errorInfoList.size(), 1u);
    engine::Gui::Click("Clear");
    Step();
    EXPECT_TRUE(DebugManager::errorInfoList.empty());
}

TEST_F(DebugOverlayTest, TheFrameCounterMeasuresEveryHalfSecond) {
    auto* fps = engine::GameObject::Create("Fps")->AddComponent<ShowFPS>();
    Step(0.02);  // Start: the measurement begins now; this frame is its first
    EXPECT_EQ(engine::Application::targetFrameRate(), 300);
    // The first frame is counted but its 0.02 s is not. After 24 of these steps 0.4992 s have
    // passed, still too few; the 25th makes 0.52 s, and 26 / 0.52 = 50.
    for (int i = 0; i < 25; ++i) Step(0.0208);  // 26 frames in 0.52 s
    EXPECT_NEAR(fps->f_Fps, 50.0f, 0.01f);
    Step();
    EXPECT_TRUE(Drew("FPS:50.00"));
    EXPECT_TRUE(Drew("sSPing:0.00"));
}

}  // namespace
