// The battle end's timers against the scripted server: the score screen after 6 s, the
// request to re-enter the room after 18 s, the first tutorial battle after 6 s without a
// score screen; and the notices that carry the client on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogicFixture.h"
#include "battle/BuffManager.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "core/CEvent.h"
#include "core/GameState/GameStateManager.h"
#include "game/GameState/LoadingState.h"
#include "game/GameState/OverState.h"
#include "testkit/EventRecorder.h"
#include "tutorial/guide/UIGuideCtrl.h"

using namespace Vantrel::GameState;

namespace {

class OverStateTest : public nettest::GameLogicFixture {
protected:
    void SetUp() override {
        GameLogicFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartServer(nettest::kQuietGate));
        ASSERT_NO_FATAL_FAILURE(ConnectGate());
        rec.Listen(EGameEvent::eGameEvent_ScoreEnter);
        rec.Listen(EGameEvent::eGameEvent_ScoreExit);
    }
    void TearDown() override {
        Vantrel::Model::UIGuideModel::Instance().GuideType = 0;
        GameLogicFixture::TearDown();
    }
    static OverState& over() { return *GameStateManager::Instance().getState<OverState>(GameStateType::GS_Over); }
    int ReEnterRequests() const { return server->LogCount("GCToCS.AskReEnterRoom"); }

    testkit::EventRecorder rec;
};

TEST_F(OverStateTest, TimersByTutorialType) {
    struct Case {
        int guideType;
        std::vector<float> frames;
        // What has happened after each frame: score screen opened, closed, requests sent.
        std::vector<std::string> after;
    };
    const Case cases[] = {
        // 6.0 s is not past 6; the score screen opens on the first frame after it and closes,
        // with the request, on the first frame after 18 s; later frames do nothing more.
        {3, {6.0f, 0.5f, 11.5f, 0.5f, 5.0f}, {"0 0 0", "1 0 0", "1 0 0", "1 1 1", "1 1 1"}},
        // One frame carrying the clock past 18 s skips the score screen.
        {3, {19.0f}, {"0 1 1"}},
        // The first tutorial battle shows no score screen and asks after 6 s.
        {1, {6.0f, 0.5f, 20.0f}, {"0 0 0", "0 0 1", "0 0 1"}},
    };
    for (const Case& c : cases) {
        Vantrel::Model::UIGuideModel::Instance().GuideType = c.guideType;
        rec.Clear();
        const int before = ReEnterRequests();
        over().Enter();
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            over().Update(c.frames[i]);
            // The request needs the network step to leave; the server must have it then.
            const int expectRequests = c.after[i].back() - '0';
            if (expectRequests) {
                ASSERT_TRUE(StepUntil([&] { return ReEnterRequests() == before + expectRequests; }));
            }
            const std::string got = std::to_string(rec.Count("eGameEvent_ScoreEnter")) + " " +
                                    std::to_string(rec.Count("eGameEvent_ScoreExit")) + " " +
                                    std::to_string(ReEnterRequests() - before);
            EXPECT_EQ(got, c.after[i]) << "guide type " << c.guideType << " frame " << i;
        }
        over().Exit();
        if (c.guideType == 1) {
            EXPECT_EQ(Vantrel::Model::UIGuideModel::Instance().GuideType, 3);
        }
    }
}

TEST_F(OverStateTest, LeavingDropsTheBuffsAndTheLocalHeroOfTheBattle) {
    auto& buffs = Vantrel::Skill::BuffManager::Instance();
    auto hero = std::make_shared<Vantrel::GameEntity::Iselfplayer>(1, Vantrel::GameEntity::EntityCampType::CampTypeA);
    Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer = hero;
    buffs.AddBuff(77, 1001, 2.0f, hero);  // its removal never came
    ASSERT_TRUE(buffs.IsHaveBuff(77));
    over().Enter();
    over().Exit();
    EXPECT_FALSE(buffs.IsHaveBuff(77));
    EXPECT_FALSE(Vantrel::GameEntity::PlayerManager::Instance->LocalPlayer);
    EXPECT_EQ(hero.use_count(), 1);
}

TEST_F(OverStateTest, RoomLobbyAndLoadingNoticesPresetTheLoadFromTheBattleSet) {
    auto* loading = GameStateManager::Instance().getState<LoadingState>(GameStateType::GS_Loading);
    struct Case {
        EGameEvent id;
        GameStateType next;
    } cases[] = {{EGameEvent::eGameEvent_IntoRoom, GameStateType::GS_Room},
                 {EGameEvent::eGameEvent_IntoLobby, GameStateType::GS_Lobby},
                 {EGameEvent::eGameEvent_Loading, GameStateType::GS_Hero}};
    for (const Case& c : cases) {
        over().Enter();
        loading->mFrontScenes = EScenesType::EST_None;
        Vantrel::CEvent evt(c.id);
        evt.AddParam("NextState", GameStateType::GS_Hero);
        EventCenter::SendEvent(evt);
        EXPECT_EQ(over().Update(0), GameStateType::GS_Loading);
        EXPECT_EQ(loading->mNextState, c.next);
        EXPECT_EQ(loading->mFrontScenes, EScenesType::EST_Play);
        over().Exit();
        EXPECT_EQ(EventCenter::ListenerCount(c.id), 0u);
    }
    loading->mNextState = GameStateType::GS_Continue;
}

}  // namespace
