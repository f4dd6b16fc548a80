// The wiring fills the hooks that the lower layers own: the machine's states, the updater's
// channel set-up, the window root of each state.
#include <gtest/gtest.h>

#include "core/GameState/GameStateManager.h"
#include "core/ResourceUpdateManager.h"
#include "core/VantrelUI.h"
#include "engine/GameObject.h"
#include "game/GameComponents.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

using namespace Vantrel::GameState;

namespace {

class GameWiringTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vantrel::RegisterGameComponents();
    }
};

// Uses a machine of its own instead of the shared Instance, so a state entered by another test
// cannot show up here and the current state starts out null.
TEST_F(GameWiringTest, TheMachineCreatesOneStateObjectPerType) {
    GameStateManager real;
    // The cast walks the values 1 to 8, and asking each object for its own type catches a creator
    // that returns the wrong class for a value.
    for (int t = 1; t <= 8; ++t) {
        auto type = static_cast<GameStateType>(t);
        ASSERT_NE(real.getState(type), nullptr);
        EXPECT_EQ(real.getState(type)->GetStateType(), type);
    }
    // GS_Continue has no object behind it, so callers of getState have to expect null.
    EXPECT_EQ(real.getState(GameStateType::GS_Continue), nullptr);
    EXPECT_EQ(real.GetCurState(), nullptr);
    real.EnterDefaultState();
    EXPECT_EQ(real.GetCurState()->GetStateType(), GameStateType::GS_Login);
}

TEST_F(GameWiringTest, TheUpdaterSetsTheChannelUpForNoneWhenItWakes) {
    // The capture has to exist before the component is added, because adding it is what produces
    // the line.
    testkit::LogCapture log;
    engine::GameObject::Create("Launch")->AddComponent<Vantrel::Resource::ResourceUpdateManager>();
    EXPECT_TRUE(log.Contains("CreateSdkPrefab ePlatform_None"));
}

TEST_F(GameWiringTest, OnlyTheLoginBattleAndBattleEndStatesHaveAWindowRoot) {
    // The loop calls through this hook, so an unfilled one has to end the test here.
    ASSERT_NE(VantrelUI::windowRootOfState, nullptr);
    for (GameStateType t : {GameStateType::GS_User, GameStateType::GS_Lobby, GameStateType::GS_Room,
                            GameStateType::GS_Hero, GameStateType::GS_Loading})
        EXPECT_EQ(VantrelUI::windowRootOfState(t), nullptr);
}

}  // namespace
