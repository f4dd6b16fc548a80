/*
 * Checks audio sources against a stepped clock: a source gets a clip of a stated length, is
 * started, and frames are stepped until it should or should not have run out. The tests read the
 * playing flag, the position and the volume rather than any sound. Interface sounds take another
 * path, through an installed player to a source that is found by its object's name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/UISound.h"
#include "testkit/EngineFixture.h"

using namespace engine;

namespace {

class AudioTest : public testkit::EngineFixture {
protected:
    // Switches playOnAwake off before the clip is set, so a source made here plays only once a
    // test calls Play.
    AudioSource* NewSource(float length, bool loop = false) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        s->setClip(std::make_shared<AudioClip>("clip", length));
        return s;
    }
};

TEST_F(AudioTest, AClipPlaysForItsLengthOnTheSteppedClock) {
    struct Case {
        const char* what;
        bool loop;
        float pitch;
        double playFor;
        bool playing;
    } cases[] = {
        {"half way", false, 1, 1.0, true},
        {"just before the end", false, 1, 1.75, true},
        {"ran out", false, 1, 2.0, false},
        {"double pitch runs out in half the time", false, 2, 1.0, false},
        {"a loop goes on", true, 1, 7.0, true},
    };
    for (const Case& c : cases) {
        // Playing time is clip length over pitch: 2 s at pitch 2 ends after 1 s, while the loop is
        // still running after 7 s.
        AudioSource* s = NewSource(2.0f, c.loop);
        s->setPitch(c.pitch);
        s->Play();
        EXPECT_TRUE(s->isPlaying()) << c.what;
        StepFor(c.playFor, 0.25);
        EXPECT_EQ(s->isPlaying(), c.playing) << c.what;
    }
    AudioSource* looping = NewSource(2.0f, true);
    looping->Play();
    StepFor(5.0, 0.5);
    // A loop wraps its position: 5 s into a 2 s clip is two full rounds and 1 s of the third.
    EXPECT_NEAR(looping->time(), 1.0f, 1e-3);
}

TEST_F(AudioTest, PauseHoldsThePositionAndStopOrANewClipEndsPlayback) {
    AudioSource* s = NewSource(3.0f);
    s->Play();
    StepFor(1.0, 0.25);
    s->Pause();
    StepFor(5.0, 0.5);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0f, 1e-3);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // The 5 s spent paused do not count: 1 s before the pause plus 1.75 s is 2.75 of 3, and the
    // next quarter second ends the clip.
    StepFor(1.75, 0.25);
    EXPECT_TRUE(s->isPlaying());
    StepFor(0.25, 0.25);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->setClip(std::make_shared<AudioClip>("other", 3.0f));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
    AudioSource* s = NewSource(3.0f);
    s->Play();
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    // Play on a disabled source is dropped, not remembered, so enabling it later starts nothing.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->setEnabled(true);
    EXPECT_FALSE(s->isPlaying());  // not marked to play on awake
    s->gameObject()->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());

    auto* awake = GameObject::Create("Awake")->AddComponent<AudioSource>();
    awake->setClip(std::make_shared<AudioClip>("clip", 1.0f));
    awake->setEnabled(false);
    awake->setEnabled(true);
    EXPECT_TRUE(awake->isPlaying());

    awake->setVolume(2);
    EXPECT_EQ(awake->volume(), 1);
    awake->mute = true;
    EXPECT_EQ(awake->effectiveVolume(), 0);
    awake->mute = false;
    AudioListener::volume = 0.5f;
    EXPECT_FLOAT_EQ(awake->effectiveVolume(), 0.5f);
    AudioListener::volume = 1;
}

}  // namespace

namespace {

TEST_F(AudioTest, UiSoundsPlayAsOneShotsOnAPersistentSource) {
    engine::InstallUiSoundPlayer();
    engine::ui::PlaySound(std::make_shared<AudioClip>("click", 0.5f));
    engine::ui::PlaySound(std::make_shared<AudioClip>("click", 0.5f));
    engine::ui::PlaySound(nullptr);
    GameObject* host = GameObject::Find("UI Sound");
    ASSERT_NE(host, nullptr);
    AudioSource* s = host->GetComponent<AudioSource>();
    EXPECT_EQ(s->playingOneShots(), 2);
    EXPECT_FALSE(s->isPlaying());  // one-shots leave the source's own clip alone
    StepFor(0.5, 0.25);
    EXPECT_EQ(s->playingOneShots(), 0);
    // The installed player outlives the test body, so it is taken out again here.
    engine::ui::SetSoundPlayer(nullptr);
}

}  // namespace
