// The loading state: nothing before a preset, the login scene loaded behind the loading
// screen and the preset state asked for, a room notice while loading restarting the load.
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/GameState/GameStateManager.h"
#include "core/ResourcesManager.h"
#include "engine/Audio.h"
#include "engine/SceneManager.h"
#include "game/GameState/LoadingState.h"
#include "shell/LoadScene.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"

using namespace Vantrel::GameState;

namespace {

class LoadingStateTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        Vantrel::Resource::ResourcesManager::Instance().Init();
        // The state outlives a test, as it outlives a visit: each test starts as a fresh
        // client's, with no preset and no request of an earlier load.
        loading()->mNextState = GameStateType::GS_Continue;
        loading()->stateTo = GameStateType::GS_Continue;
    }
    void TearDown() override {
        if (machine().currentState) machine().currentState->Exit();
        machine().currentState = nullptr;
        loading()->mNextState = GameStateType::GS_Continue;
        GameUiFixture::TearDown();
    }
    static GameStateManager& machine() { return GameStateManager::Instance(); }
    static LoadingState* loading() { return machine().getState<LoadingState>(GameStateType::GS_Loading); }
    // Frames of the machine as the main loop runs it, until it leaves the loading state.
    GameStateType RunUntilLoaded(int maxFrames = 60) {
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            machine().Update(1.0f / 30);
            if (machine().GetCurState()->GetStateType() != GameStateType::GS_Loading) break;
        }
        return machine().GetCurState()->GetStateType();
    }
};

TEST_F(LoadingStateTest, WithoutAPresetNothingHappens) {
    machine().ChangeGameStateTo(GameStateType::GS_Loading);
    EXPECT_EQ(LoadScene::Instance(), nullptr);
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_IntoRoom), 0u);
    EXPECT_EQ(RunUntilLoaded(10), GameStateType::GS_Loading);
}

TEST_F(LoadingStateTest, TheLoginSceneLoadsBehindTheScreenThenThePresetStateFollows) {
    loading()->mNextState = GameStateType::GS_Lobby;
    loading()->mFrontScenes = EScenesType::EST_Play;
    machine().ChangeGameStateTo(GameStateType::GS_Loading);
    ASSERT_NE(LoadScene::Instance(), nullptr);
    EXPECT_TRUE(LoadScene::Instance()->isCloseBySelf);
    EXPECT_EQ(LoadScene::Instance()->GState, GameStateType::GS_Lobby);
    EXPECT_EQ(RunUntilLoaded(), GameStateType::GS_Lobby);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Pvp_Login");
    EXPECT_EQ(LoadScene::Instance(), nullptr);  // it closed itself
    // The next state keeps its value between visits.
    EXPECT_EQ(loading()->mNextState, GameStateType::GS_Lobby);
}

// Loading the next scene lets go of the voice-line sources of the units that spoke in the
// last one: a session of many battles keeps as many as one battle needs.
TEST_F(LoadingStateTest, LoadingTheNextSceneLetsGoOfTheLastScenesVoiceLines) {
    auto& audio = Vantrel::AudioManager::Instance();
    for (std::uint64_t id = 7001; id <= 7010; ++id)
        audio.PlayHeroLinesAudio(id, std::make_shared<engine::AudioClip>("line", 0.5f));
    StepFor(1.0);
    loading()->mNextState = GameStateType::GS_Lobby;
    machine().ChangeGameStateTo(GameStateType::GS_Loading);
    EXPECT_EQ(audio.HeroLinesAudioDict.Count(), 0u);
    EXPECT_EQ(RunUntilLoaded(), GameStateType::GS_Lobby);
}

TEST_F(LoadingStateTest, ARoomNoticeWhileLoadingRestartsTheLoadForTheRoom) {
    testkit::LogCapture log;
    loading()->mNextState = GameStateType::GS_Play;  // map 0 has no map-load row
    machine().ChangeGameStateTo(GameStateType::GS_Loading);
    EXPECT_TRUE(log.Contains("GetLoadMapName map find fail !!!"));
    ASSERT_NE(LoadScene::Instance(), nullptr);
    EXPECT_FALSE(LoadScene::Instance()->isCloseBySelf);
    LoadScene* first = LoadScene::Instance();

    EventCenter::SendEvent(Vantrel::CEvent(EGameEvent::eGameEvent_IntoRoom));
    EXPECT_EQ(loading()->mNextState, GameStateType::GS_Room);
    EXPECT_EQ(loading()->mFrontScenes, EScenesType::EST_Play);
    EXPECT_EQ(RunUntilLoaded(), GameStateType::GS_Room);
    // The first screen went with the restart: it reports nothing any more.
    EXPECT_NE(LoadScene::Instance(), first);
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_IntoRoom), 0u);
}

}  // namespace
