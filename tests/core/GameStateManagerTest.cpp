/*
 * Drives the state machine with fake states that write each enter and exit to one shared log, so
 * the tests can check the order of calls as well as the outcome. A switch happens at once through
 * ChangeGameStateTo, or at the next Update through the value the current state returns, where
 * GS_Continue asks for none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameState/GameStateManager.h"

using namespace Vantrel::GameState;

namespace {

std::vector<std::string> g_log;

class FakeState : public IGameState {
public:
    FakeState(GameStateType t, GameStateManager* m) : type(t), machine(m) {}
    GameStateType GetStateType() override { return type; }
    void Enter() override {
        g_log.push_back("enter " + std::string(GameStateTypeName(type)));
        // Drops an old request; otherwise a state entered again would switch away at its next
        // Update.
        stateTo = GameStateType::GS_Continue;
        if (onEnter) onEnter();
    }
    GameStateType Update(float) override { return stateTo; }
    void Exit() override {
        // Asks the machine during the exit, to record which state it still holds as current.
        g_log.push_back("exit " + std::string(GameStateTypeName(type)) + " current " +
                        GameStateTypeName(machine->GetCurState()->GetStateType()));
    }
    GameStateType type;
    GameStateManager* machine;
    GameStateType stateTo = GameStateType::GS_Continue;
    std::function<void()> onEnter;
};

class GameStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        for (int t = 1; t <= 8; ++t) {
            auto type = static_cast<GameStateType>(t);
            auto s = std::make_unique<FakeState>(type, &m);
            // The machine owns the fakes; these plain pointers, indexed by enum value, are valid
            // as long as m. Slot 0 stays null.
            fakes[t] = s.get();
            m.gameStates[type] = std::move(s);
        }
    }
    GameStateManager m;
    FakeState* fakes[9] = {};
};

TEST_F(GameStateManagerTest, IgnoredSwitchesCallNeitherExitNorEnter) {
    m.Update(0.1f);  // no current state: nothing
    EXPECT_TRUE(g_log.empty());
    m.EnterDefaultState();
    g_log.clear();
    m.ChangeGameStateTo(GameStateType::GS_Continue);
    // Login is the default state, so this asks for the state already current.
    m.ChangeGameStateTo(GameStateType::GS_Login);
    EXPECT_TRUE(g_log.empty());
    fakes[1]->stateTo = GameStateType::GS_Login;  // a state asking for itself stays
    m.Update(0.1f);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(GameStateManagerTest, ImmediateSwitchesExitTheOldStateWhileItIsStillCurrent) {
    m.EnterDefaultState();
    m.ChangeGameStateTo(GameStateType::GS_Lobby);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter GS_Login", "exit GS_Login current GS_Login", "enter GS_Lobby"}));
    EXPECT_EQ(m.GetCurState(), fakes[3]);
}

TEST_F(GameStateManagerTest, DeferredRequestsSwitchAtTheNextStep) {
    m.EnterDefaultState();
    fakes[1]->stateTo = GameStateType::GS_User;
    EXPECT_EQ(m.GetCurState(), fakes[1]);
    m.Update(0.1f);
    EXPECT_EQ(m.GetCurState(), fakes[2]);
}

// Loading is the exception to the rule that a request for the current state is ignored: it exits
// and enters again.
TEST_F(GameStateManagerTest, LoadingMayEnterItselfAgain) {
    m.ChangeGameStateTo(GameStateType::GS_Loading);
    g_log.clear();
    m.ChangeGameStateTo(GameStateType::GS_Loading);
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit GS_Loading current GS_Loading", "enter GS_Loading"}));
}

}  // namespace
