// The states before a battle: friend requests in the lobby and the room, the lobby music,
// and the controllers that open the room and hero-selection windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "game/GameComponents.h"
#include "core/GameState/GameStateManager.h"
#include "engine/Audio.h"
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/social/InviteCtrl.h"
#include "testkit/EngineFixture.h"
#include "testkit/EventRecorder.h"

using Vantrel::AudioManager;
using Vantrel::Ctrl::HeroCtrl;
using Vantrel::Ctrl::InviteCtrl;
using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;

namespace {

class FrontStatesTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vantrel::RegisterGameComponents();
        // The state machine outlives a test in one process: each test enters its states afresh.
        GameStateManager::Instance().currentState = nullptr;
        WriteResource("Audio/EnvironAudio/mus_fb_login_lp.audio", "<AudioClip length='60'/>");
        InviteCtrl::Instance().InvatiDic.Clear();
    }
    void TearDown() override {
        if (auto* s = GameStateManager::Instance().GetCurState()) s->Exit();
        GameStateManager::Instance().currentState = nullptr;
        InviteCtrl::Instance().InvatiDic.Clear();
        EngineFixture::TearDown();
    }
    static void Enter(GameStateType t) { GameStateManager::Instance().ChangeGameStateTo(t); }
    static void Invite(std::uint64_t id, const std::string& name) {
        EventCenter::Broadcast<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteCreate, id, name);
    }
    static engine::AudioSource* Music() { return AudioManager::Instance().LoopAudioSource.get(); }
};

TEST_F(FrontStatesTest, FriendRequestsOpenTheTipOrSwitchItInTheLobbyAndTheRoomOnly) {
    testkit::EventRecorder rec;
    rec.Listen<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteEnter);
    rec.Listen<std::uint64_t, std::string>(EGameEvent::eGameEvent_InviteChange);
    Enter(GameStateType::GS_Lobby);
    Invite(7, "Ann");
    Invite(8, "Bob");  // a second request switches the open tip
    Invite(7, "Ann");  // one already queued brings the tip back to it
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"eGameEvent_InviteEnter(7, Ann)", "eGameEvent_InviteChange(8, Bob)",
                                                     "eGameEvent_InviteEnter(7, Ann)"}));
    rec.Clear();
    Enter(GameStateType::GS_Room);
    Invite(9, "Cid");
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEvent_InviteChange(9, Cid)"});
    rec.Clear();
    Enter(GameStateType::GS_Hero);  // hero selection drops requests
    Invite(10, "Dan");
    EXPECT_TRUE(rec.Names().empty());
    EXPECT_EQ(InviteCtrl::Instance().InvatiDic.Keys(), (std::vector<std::uint64_t>{7, 8, 9}));
}

TEST_F(FrontStatesTest, EveryFrontStatePlaysTheLobbyMusicAndTheLobbyRestartsItWhenStopped) {
    Enter(GameStateType::GS_Login);
    ASSERT_NE(Music(), nullptr);
    ASSERT_NE(Music()->clip(), nullptr);
    EXPECT_EQ(Music()->clip()->name(), "mus_fb_login_lp");
    EXPECT_TRUE(Music()->isPlaying());
    // The same clip stopped: registration leaves it stopped, the lobby starts it again.
    Music()->Stop();
    Enter(GameStateType::GS_User);
    EXPECT_FALSE(Music()->isPlaying());
    Enter(GameStateType::GS_Lobby);
    EXPECT_TRUE(Music()->isPlaying());
    // Another clip set by a battle map: the room and hero selection bring the lobby's back.
    AudioManager::Instance().PlayBgAudio(std::make_shared<engine::AudioClip>("battle", 10.0f));
    Enter(GameStateType::GS_Room);
    EXPECT_EQ(Music()->clip()->name(), "mus_fb_login_lp");
    AudioManager::Instance().PlayBgAudio(std::make_shared<engine::AudioClip>("battle", 10.0f));
    Enter(GameStateType::GS_Hero);
    EXPECT_EQ(Music()->clip()->name(), "mus_fb_login_lp");
}

TEST_F(FrontStatesTest, RoomAndHeroSelectionOpenThroughTheirControllers) {
    testkit::EventRecorder rec;
    for (EGameEvent id : {EGameEvent::eGameEvent_RoomEnter, EGameEvent::eGameEvent_RoomExit,
                          EGameEvent::eGameEvent_HeroEnter, EGameEvent::eGameEvent_HeroExit})
        rec.Listen(id);
    HeroCtrl::Instance().SetSelectState(HeroCtrl::HeroSelectState::InitSelect);
    Enter(GameStateType::GS_Lobby);
    Enter(GameStateType::GS_Room);
    Enter(GameStateType::GS_Hero);
    EXPECT_EQ(HeroCtrl::Instance().selectState, HeroCtrl::HeroSelectState::EnterSelect);
    Enter(GameStateType::GS_Lobby);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"eGameEvent_RoomEnter", "eGameEvent_RoomExit",
                                                     "eGameEvent_HeroEnter", "eGameEvent_HeroExit"}));
}

}  // namespace
