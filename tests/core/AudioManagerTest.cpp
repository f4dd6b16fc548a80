/*
 * Drives the audio manager through its play, stop and switch calls and reads the results from the
 * sources it keeps as components of one application object. Effects, long voices, kill
 * announcements, hero lines, loops and the gold chime have their own sources. Step and StepFor
 * move the engine's time on, which lets a clip come to its end. Kill announcements also depend on
 * OnUpdate to pass from the waiting list to their source.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "game/GameComponents.h"
#include "game/QelVantrel.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "testkit/EngineFixture.h"
#include "ui/GameUserModel.h"

using Vantrel::AudioManager;

namespace {

// Builds a clip in memory, without a resource file. The name matters because the loops compare it,
// and the length in seconds decides when a stepped source stops playing.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length = 1.0f) {
    return std::make_shared<engine::AudioClip>(name, length);
}

class AudioManagerTest : public testkit::EngineFixture {
protected:
    // The application object is in place before a test first calls audio(), since the manager's
    // sources end up on it.
    void SetUp() override {
        EngineFixture::SetUp();
        Vantrel::RegisterGameComponents();
        // The application object carries the sources.
        app_ = engine::GameObject::Create("QelVantrel");
        app_->AddComponent<QelVantrel>();
    }
    void TearDown() override {
        // The model is a singleton that outlives the test, so a map id set by one test could
        // otherwise reach the next.
        Vantrel::Model::GameUserModel::Instance().GameMapID = 0;
        EngineFixture::TearDown();
    }
    static AudioManager& audio() { return AudioManager::Instance(); }
    engine::GameObject* app_ = nullptr;
};

// Ten effect and ten long-voice sources make 20 of the 25; the rest serve single purposes such as
// the music loop. Hero lines have no source until a unit speaks, so the first line of unit 7
// brings the count to 26.
TEST_F(AudioManagerTest, TwentyFiveSourcesLiveOnTheApplicationObject) {
    AudioManager& a = audio();
    EXPECT_EQ(app_->GetComponents<engine::AudioSource>().size(), 25u);
    EXPECT_EQ(a.EffectAudioSourceQueue.size(), 10u);
    EXPECT_EQ(a.LongVoiceAudioSourceQueue.size(), 10u);
    ASSERT_TRUE(a.LoopAudioSource && a.HeroMoveAudio);
    EXPECT_TRUE(a.LoopAudioSource->loop);
    EXPECT_FALSE(a.LoopAudioSource->playOnAwake);
    EXPECT_TRUE(a.HeroMoveAudio->loop);
    a.PlayHeroLinesAudio(7, Clip("line"));
    EXPECT_EQ(app_->GetComponents<engine::AudioSource>().size(), 26u);
}

// Sources are handed out in rotation even if they are still playing. With ten of them, call 11
// gets the source of call 1 and call 12 that of call 2, which leaves fx2 to fx11.
TEST_F(AudioManagerTest, TwelveEffectsInOneFrameLeaveTheLastTenPlaying) {
    std::vector<engine::AudioSource*> used;
    for (int i = 0; i < 12; ++i) used.push_back(audio().PlayEffectAudio(Clip("fx" + std::to_string(i))));
    EXPECT_EQ(used[10], used[0]);  // the eleventh cuts the first off
    EXPECT_EQ(used[11], used[1]);
    int playing = 0;
    for (const auto& s : audio().EffectAudioSourceQueue) {
        if (s->isPlaying()) ++playing;
        EXPECT_NE(s->clip()->name(), "fx0");
        EXPECT_NE(s->clip()->name(), "fx1");
    }
    EXPECT_EQ(playing, 10);
    EXPECT_EQ(used[11]->clip()->name(), "fx11");
    EXPECT_EQ(audio().PlayEffectAudio(nullptr), nullptr);

    // Long voices have a pool of their own, so ten busy effects don't block one.
    auto* voice = audio().PlayLongVoiceAudio(Clip("voice"));
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->isPlaying());
}

TEST_F(AudioManagerTest, KillAnnouncementsPlayOneAfterAnotherInOrder) {
    audio().PlayGameKillAudio(Clip("first", 1.0f));
    audio().PlayGameKillAudio(Clip("second", 1.0f));
    audio().PlayGameKillAudio(Clip("third", 1.0f));
    std::vector<std::string> heard;
    // Twenty frames of 0.25 seconds are 5 seconds, enough for three clips of 1 second. A name is
    // noted only when it changes, so a clip heard over several frames counts once.
    for (int frame = 0; frame < 20; ++frame) {
        audio().OnUpdate();
        auto clip = audio().GameKillAudioSource->clip();
        if (clip && (heard.empty() || heard.back() != clip->name())) heard.push_back(clip->name());
        if (heard.size() == 1) {
            EXPECT_TRUE(audio().GameKillAudioSource->isPlaying());
        }
        Step(0.25);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(audio().GameKillClipList.empty());
}

// The two loops differ after a stop. The music name stays in effect, so a second clip named lobby,
// though a new object, starts nothing. StopHeroAudio clears the clip, so the same walk starts
// again.
TEST_F(AudioManagerTest, MusicAndMovementLoopsStartOnlyForANewClipName) {
    audio().PlayBgAudio(Clip("lobby"));
    EXPECT_TRUE(audio().LoopAudioSource->isPlaying());
    audio().StopBgAudio();
    audio().PlayBgAudio(Clip("lobby"));  // same name: a stopped source stays stopped
    EXPECT_FALSE(audio().LoopAudioSource->isPlaying());
    audio().PlayBgAudio(Clip("battle"));
    EXPECT_TRUE(audio().LoopAudioSource->isPlaying());

    audio().PlayHeroAudio(Clip("walk"));
    EXPECT_TRUE(audio().HeroMoveAudio->isPlaying());
    audio().StopHeroAudio();
    EXPECT_FALSE(audio().HeroMoveAudio->isPlaying());
    EXPECT_EQ(audio().HeroMoveAudio->clip(), nullptr);
    audio().PlayHeroAudio(Clip("walk"));
    EXPECT_TRUE(audio().HeroMoveAudio->isPlaying());
}

TEST_F(AudioManagerTest, AVoiceLineWhileTheHerosLineIsPlayingIsDropped) {
    audio().PlayHeroLinesAudio(42, Clip("hello", 2.0f));
    audio().PlayHeroLinesAudio(42, Clip("again", 2.0f));
    engine::AudioSource* line = audio().HeroLinesAudioDict.Find(42)->get();
    EXPECT_EQ(line->clip()->name(), "hello");
    audio().PlayHeroLinesAudio(43, Clip("other", 2.0f));
    EXPECT_EQ(audio().HeroLinesAudioDict.Find(43)->get()->clip()->name(), "other");
    // Lets the 2 seconds of hello run out; the same source then accepts the next line.
    StepFor(2.0, 0.25);
    audio().PlayHeroLinesAudio(42, Clip("again", 2.0f));
    EXPECT_EQ(line->clip()->name(), "again");
}

// The voice-line sources are let go between battles, except one still speaking; a unit of
// the next battle with the same id gets a source of its own again.
TEST_F(AudioManagerTest, VoiceLineSourcesAreLetGoOnceTheirLineIsOver) {
    for (std::uint64_t id : {1, 2}) audio().PlayHeroLinesAudio(id, Clip("short", 1.0f));
    audio().PlayHeroLinesAudio(3, Clip("long", 10.0f));
    StepFor(2.0, 0.25);
    audio().ReleaseHeroLinesAudio();
    EXPECT_EQ(audio().HeroLinesAudioDict.Keys(), std::vector<std::uint64_t>{3});
    // A frame passes before the components are counted: 25 fixed sources and the one of unit 3
    // make 26.
    Step();
    EXPECT_EQ(app_->GetComponents<engine::AudioSource>().size(), 26u);
    EXPECT_TRUE(audio().HeroLinesAudioDict.Find(3)->get()->isPlaying());
    audio().PlayHeroLinesAudio(1, Clip("again", 1.0f));
    EXPECT_TRUE(audio().HeroLinesAudioDict.Find(1)->get()->isPlaying());
    EXPECT_EQ(app_->GetComponents<engine::AudioSource>().size(), 27u);
}

TEST_F(AudioManagerTest, TheEffectsSwitchClearsTheClipsItTurnsBackOn) {
    audio().PlayEffectAudio(Clip("fx"));
    audio().PlayLongVoiceAudio(Clip("voice"));
    audio().PlayHeroLinesAudio(1, Clip("line"));
    audio().PlayGameKillAudio(Clip("kill"));
    // Moves the kill clip from the waiting list to its source; without it the null check on that
    // source below would prove nothing.
    audio().OnUpdate();
    audio().EnableSound(false);
    EXPECT_FALSE(audio().soundEnabled());
    // While muted, the call still returns a source, not null, but the source doesn't play.
    EXPECT_EQ(audio().PlayEffectAudio(Clip("muted"))->isPlaying(), false);
    audio().EnableSound(true);
    EXPECT_TRUE(audio().soundEnabled());
    for (const auto& s : audio().EffectAudioSourceQueue) EXPECT_EQ(s->clip(), nullptr);
    for (const auto& s : audio().LongVoiceAudioSourceQueue) EXPECT_EQ(s->clip(), nullptr);
    EXPECT_EQ(audio().HeroLinesAudioDict.Find(1)->get()->clip(), nullptr);
    EXPECT_EQ(audio().GameKillAudioSource->clip(), nullptr);
    EXPECT_TRUE(audio().voiceEnabled());  // the music is the other switch
}

// Turning the music on looks up the map id in the user model: 1002 loads the clip written here,
// while 0 keeps the current clip and starts it again.
TEST_F(AudioManagerTest, TheMusicSwitchPlaysTheMapsMusicWhenTurnedOn) {
    WriteResource(std::string(GameDefine::AudioDefine::GetMapBgAudio(1002)) + ".audio", "<AudioClip length='60'/>");
    audio().EnableVoice(false);
    EXPECT_FALSE(audio().LoopAudioSource->enabled());
    Vantrel::Model::GameUserModel::Instance().GameMapID = 1002;
    audio().EnableVoice(true);
    ASSERT_NE(audio().LoopAudioSource->clip(), nullptr);
    EXPECT_EQ(audio().LoopAudioSource->clip()->name(), "mus_fb_PVP002_lp_intermediatebattlefield");
    EXPECT_TRUE(audio().LoopAudioSource->isPlaying());

    // In the lobby no map music exists: the current clip starts again.
    audio().EnableVoice(false);
    Vantrel::Model::GameUserModel::Instance().GameMapID = 0;
    audio().EnableVoice(true);
    EXPECT_EQ(audio().LoopAudioSource->clip()->name(), "mus_fb_PVP002_lp_intermediatebattlefield");
    EXPECT_TRUE(audio().LoopAudioSource->isPlaying());
}

// The chime lasts 1 second. At 0.5 the second call changes nothing, so the time reads 0.5; another
// 0.75 takes the clock to 1.25, past the end, and the third call starts it from 0.
TEST_F(AudioManagerTest, TheGoldChimeLoadsOnceAndDoesNotRestartWhilePlaying) {
    const std::string chime = GameDefine::AudioDefine::PATH_GETMONEY;
    WriteResource(chime + ".audio", "<AudioClip length='1'/>");
    audio().GetMoneyAudio();
    ASSERT_NE(audio().GetMoney, nullptr);
    EXPECT_TRUE(audio().HeroGetMoneySource->isPlaying());
    Step(0.5);
    audio().GetMoneyAudio();
    EXPECT_NEAR(audio().HeroGetMoneySource->time(), 0.5f, 1e-3);
    Step(0.75);
    audio().GetMoneyAudio();
    EXPECT_NEAR(audio().HeroGetMoneySource->time(), 0.0f, 1e-3);

    engine::AudioSource* s = audio().PlayEffectAudio(Clip("fx"));
    audio().ChangeAudioVolume(s, 0.25f);
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
}

}  // namespace
