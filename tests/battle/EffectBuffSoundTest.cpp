// Effects (kinds, ids, lives, the pool, the sound one frame later), buffs (timing, stop
// buffs, silence) and positional sound.
#include <gtest/gtest.h>

#include <limits>

#include "BattleFixture.h"
#include "GSToGC.pb.h"
#include "battle/Entity.h"
#include "battle/FlyEffect.h"
#include "battle/tzDragRibbon.h"
#include "core/AudioManager.h"
#include "core/GameMethod.h"
#include "core/EventCenter.h"
#include "engine/Audio.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetCodec.h"
#include "testkit/AllocationCounter.h"
#include "testkit/EventRecorder.h"

namespace battletest {
namespace {

using Vantrel::Effect::EffectManager;
using Vantrel::Effect::IEffect;
using Vantrel::Skill::BuffManager;
using engine::Vector3;


// Builds the text of a prefab whose EffectScript carries the given life in seconds. A life of 0
// leaves the skill row's time in force. With lowPart the prefab gets a child tagged loweffect, the
// part that low quality switches off.
std::string Effect(float life, bool lowPart = false) {
    return "<Object name=\"fx\"><Component type=\"EffectScript\" lifeTime=\"" + std::to_string(life) + "\"/>" +
           (lowPart ? "<Object name=\"detail\" tag=\"loweffect\"/>" : "") + "</Object>";
}

// Sets up a small world for effects, buffs and scene sounds: skill and buff rows, the prefabs and
// the clip they name, and a local hero with guid 1. The hero owns the hit effects and is the point
// from which distances are measured.
class EffectTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // WEffectTime is in milliseconds. Rows 1 and 2 differ around the 1.5 s limit for far
        // effects, and only row 1 has a sound, as "0" stands for none. Row 3 gives 0.5 s against
        // its prefab's 2 s, and row 4 uses the prefab with the low quality part.
        WriteResource("Config/SkillCfg_account.xml",
                      "<SkillCfg_account>" + Row(1, {{"woundEffect", "spark"}, {"HitSound", "hit"}, {"WEffectTime", "1400"}}) +
                          Row(2, {{"woundEffect", "spark"}, {"HitSound", "0"}, {"WEffectTime", "1500"}}) +
                          Row(3, {{"woundEffect", "long"}, {"HitSound", "0"}, {"WEffectTime", "500"}}) +
                          Row(4, {{"woundEffect", "spark0"}, {"HitSound", "0"}, {"WEffectTime", "500"}}) +
                          "</SkillCfg_account>");
        // Type 1017 names the silence effect; type 16 has no effect to show and serves as the stop
        // buff.
        WriteResource("Config/SkillCfg_buff.xml",
                      "<SkillCfg_buff>" + Row(1017, {{"szEffection", "silence"}, {"n32EffectID", "0"}, {"eEffect0LastTick", "3000"}, {"szEffectSound", "0"}, {"eFlyEffectID", "0"}}) +
                          Row(16, {{"szEffection", "0"}, {"n32EffectID", "16"}, {"eEffect0LastTick", "2000"}, {"szEffectSound", "0"}, {"eFlyEffectID", "0"}}) +
                          "</SkillCfg_buff>");
        WriteResource("effect/skill/hit/spark.prefab", Effect(0));
        WriteResource("effect/skill/hit/long.prefab", Effect(2));
        WriteResource("effect/skill/hit/spark0.prefab", Effect(0, true));
        WriteResource("effect/skill/buff/silence.prefab", Effect(0));
        WriteResource("effect/other/shengji.prefab", Effect(0));
        WriteResource("sound/hit.audio", "<AudioClip length=\"2\"/>");
        hero_ = SpawnHero(1, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {0, 60, 0});
        // Local ids count down from this static counter, so without the reset the first effect of
        // a test would not get id -1.
        EffectManager::localIndex = 0;
    }
    // Runs one frame in the order the effect manager needs: effects are updated first, then the
    // engine steps by dt, and ended effects are removed last.
    void Frame(double dt = 0.1) {
        EffectManager::Instance().UpdateSelf();
        Step(dt);
        EffectManager::Instance().HandleDelete();
    }
    std::shared_ptr<Iplayer> hero_;
};

TEST_F(EffectTest, HitEffectsTakeLocalIdsAndNameTheirInstancesAfterThem) {
    auto target = SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {5, 60, 0});
    auto& fx = EffectManager::Instance();
    auto a = fx.CreateBeAttackEffect(1, 2, 2);
    auto b = fx.CreateBeAttackEffect(1, 2, 2);
    ASSERT_TRUE(a && b);
    // Locally made effects take negative ids, counting down from the 0 set in SetUp, and two
    // identical calls still give two effects.
    EXPECT_EQ(a->projectID, -1);
    EXPECT_EQ(b->projectID, -2);
    EXPECT_EQ(a->obj->name(), "spark_-1");
    // The instance hangs under the target's hitpoint and not under the attacker, so it follows the
    // one that was hit.
    EXPECT_EQ(a->obj->transform()->parent(), target->realObject->transform()->Find("hitpoint"));
    EXPECT_TRUE(fx.IsValid(-1) && fx.IsValid(-2));
}

TEST_F(EffectTest, ShortHitEffectsFarFromTheLocalHeroAreNotMade) {
    // The hero stands at x 0 and the soldier at x 41 on the same height, which makes the distance
    // 41 units.
    SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {41, 60, 0});
    auto& fx = EffectManager::Instance();
    // Both conditions count together: at the same 41 units the 1.4 s effect is refused and the 1.5
    // s one is made.
    EXPECT_EQ(fx.CreateBeAttackEffect(1, 2, 1), nullptr);  // 1.4 s, 41 units
    EXPECT_NE(fx.CreateBeAttackEffect(1, 2, 2), nullptr);  // 1.5 s
    EXPECT_EQ(fx.CreateBeAttackEffect(99, 2, 2), nullptr);  // no owner
}

TEST_F(EffectTest, TheAssetsLifeWinsOverTheRowsAndDeadEffectsGoBackToThePool) {
    SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {5, 60, 0});
    auto& fx = EffectManager::Instance();
    auto rowLife = fx.CreateBeAttackEffect(1, 2, 2);    // asset 0 -> row 1.5
    auto assetLife = fx.CreateBeAttackEffect(1, 2, 3);  // asset 2 over row 0.5
    EXPECT_FLOAT_EQ(rowLife->lifeTime, 1.5f);
    EXPECT_FLOAT_EQ(assetLife->lifeTime, 2.0f);
    // Sixteen frames of 0.1 s make 1.6 s, past the row's 1.5 s but short of the asset's 2 s.
    for (int i = 0; i < 16; ++i) Frame(0.1);
    // The test's own pointer keeps the ended record alive, so its id can still be read after the
    // manager has dropped it.
    EXPECT_FALSE(fx.IsValid(rowLife->projectID));
    EXPECT_TRUE(fx.IsValid(assetLife->projectID));
    EXPECT_EQ(Vantrel::GameObjectPool::Instance().IdleCount("effect/skill/hit/spark"), 1u);
    // Six more frames bring the total to 2.2 s, which ends the 2 s effect too.
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_FALSE(fx.IsValid(assetLife->projectID));

    fx.CreateTimeBasedEffect("effect/other/shengji", 10, hero_);
    // The effect still has nearly all its 10 s left; destroying everything empties the map and
    // returns the instance to the pool at once, without waiting for HandleDelete.
    fx.DestroyAllEffect();
    EXPECT_EQ(EffectManager::m_EffectMap.Count(), 0u);
    EXPECT_EQ(Vantrel::GameObjectPool::Instance().IdleCount("effect/other/shengji"), 1u);
}

TEST_F(EffectTest, AnEffectDestroyedByIdIsReleasedOnceAndItsIdMayBeTakenAgain) {
    SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {5, 60, 0});
    auto& fx = EffectManager::Instance();
    auto first = fx.CreateNormalEffect("effect/skill/hit/spark", nullptr);
    // The dead effect is seen by UpdateSelf, then destroyed by id before HandleDelete runs. A
    // deletion that went by the id alone would then hit whichever effect holds that id by that
    // time.
    first->isDead = true;
    fx.UpdateSelf();
    fx.DestroyEffect(first->projectID);
    // Built by hand because it must take over the first effect's id, which CreateNormalEffect
    // would not give it. Path and id are set before Create.
    auto second = std::make_shared<Vantrel::Effect::NormalEffect>();
    second->resPath = "effect/skill/hit/spark";
    second->projectID = first->projectID;
    second->Create();
    fx.AddEffect(second->projectID, second);
    fx.HandleDelete();
    // The late deletion must leave the newcomer both registered and active.
    EXPECT_EQ(fx.GetEffect(first->projectID), second);
    EXPECT_TRUE(second->obj && second->obj->activeSelf());

    // The id is still in use here, so adding another effect under it is reported in the log.
    fx.AddEffect(second->projectID, fx.CreateNormalEffect("effect/skill/hit/spark", nullptr));
    EXPECT_TRUE(log_.Contains("has already exsited in EffectManager::AddEffect"));
    fx.DestroyEffect(12345);  // unknown: nothing
}

TEST_F(EffectTest, AnEndedEffectsRecordIsReusedAndStartsAsANewOne) {
    SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {5, 60, 0});
    auto& fx = EffectManager::Instance();
    auto first = fx.CreateBeAttackEffect(1, 2, 3);  // "long", 2 s
    ASSERT_TRUE(first);
    // A raw pointer remembers the address without owning the record; a second shared_ptr would
    // keep it from being reused.
    const IEffect* record = first.get();
    // Leaves time, a dead flag and a voice source on the record, so that anything not reset on
    // reuse shows up in the second effect.
    first->currentTime = 1.5f;
    first->isDead = true;
    first->mAudioSource = engine::GameObject::Create("voice")->AddComponent<engine::AudioSource>();
    // Destroying ends the effect, but the record becomes free for reuse only when the last
    // shared_ptr to it is gone, hence the reset that follows.
    fx.DestroyEffect(first);
    first.reset();  // the last owner lets go
    auto second = fx.CreateBeAttackEffect(1, 2, 2);  // "spark", 1.5 s
    ASSERT_TRUE(second);
    EXPECT_EQ(second.get(), record);
    // Only the record is reused, not the id: the counter moves on from -1 to -2.
    EXPECT_EQ(second->projectID, -2);
    EXPECT_EQ(second->resPath, "effect/skill/hit/spark");
    EXPECT_EQ(second->templateName, "spark");
    EXPECT_EQ(second->obj->name(), "spark_-2");
    EXPECT_EQ(second->currentTime, 0);
    EXPECT_FALSE(second->isDead || second->released() || second->mAudioSource);
    EXPECT_FLOAT_EQ(second->lifeTime, 1.5f);
    EXPECT_EQ(fx.GetEffect(-2), second);
}

TEST_F(EffectTest, AWarmFrameOfHitNoticesMakingNewEffectsAllocatesNothing) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    // Spawns guids 2 to 5 at x 2 to 5, near enough to the hero for hit effects; the messages below
    // spread over these four by 2 + i % 4, five hits for each.
    for (std::uint64_t guid = 2; guid < 6; ++guid)
        SpawnNpc(guid, kSoldier, EntityCampType::CampTypeB, {static_cast<float>(guid), 60, 0});
    // Twenty hits a frame as the server sends them: each makes a 1.5 s effect on the next frame.
    std::vector<std::string> hits;
    // The messages are encoded ahead of time so that building them is not counted among the
    // allocations of a frame.
    for (int i = 0; i < 20; ++i) {
        GSToGC::HitTar hit;
        hit.set_guid(1);
        hit.set_effectid(2);
        hit.set_targuid(static_cast<std::uint64_t>(2 + i % 4));
        hits.push_back(Vantrel::Network::NetCodec::Encode(hit));
    }
    CGLCtrl_GameLogic& ctrl = CGLCtrl_GameLogic::Instance();
    // Feeds the encoded hits through the same network entry point a server message takes, then
    // runs one frame.
    auto frame = [&] {
        for (const std::string& body : hits)
            ctrl.HandleNetMsg({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()},
                              GSToGC::eMsgToGCFromGS_NotifySkillModelHitTarget);
        Frame(0.1);
    };
    // Past the first effects' whole life: their instances and records are back for reuse.
    for (int i = 0; i < 20; ++i) frame();
    // The twenty warm-up frames last 2 s, longer than the 1.5 s life, so by now as many effects
    // end in a frame as begin.
    const std::int64_t firstId = EffectManager::localIndex;
    const std::size_t live = EffectManager::m_EffectMap.Count();
    std::size_t allocations = 0;
    for (int i = 0; i < 10; ++i) {
        // The counter is made inside the loop so that it covers the frame alone and not the checks
        // or set-up around it.
        testkit::AllocationCounter counter;
        frame();
        allocations += counter.Count();
    }
    // The index counts down, so the earlier value minus the later one is the number made: 10
    // frames of 20 hits give 200.
    EXPECT_EQ(firstId - EffectManager::localIndex, 200);  // every hit made its effect
    EXPECT_EQ(EffectManager::m_EffectMap.Count(), live);  // and as many ended
    EXPECT_EQ(allocations, 0u);
}

TEST_F(EffectTest, AHitSoundStartsOneFrameAfterItsEffect) {
    SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {5, 60, 0});
    auto fxHit = EffectManager::Instance().CreateBeAttackEffect(1, 2, 2);  // no sound
    auto withSound = EffectManager::Instance().CreateBeAttackEffect(1, 2, 1);
    ASSERT_TRUE(withSound);
    // Creating the effect only schedules its sound; the source is filled in by the next step, so
    // code reading it in the same frame has to accept null.
    EXPECT_FALSE(withSound->mAudioSource);
    Step();
    ASSERT_TRUE(withSound->mAudioSource);
    EXPECT_TRUE(withSound->mAudioSource->isPlaying());
    // Row 2 has no sound, so its source stays empty even after the step that started the other
    // one.
    EXPECT_FALSE(fxHit->mAudioSource);
}

TEST_F(EffectTest, LowQualityHidesLowEffectPartsOfEffectsMadeAfterwards) {
    SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {5, 60, 0});
    auto& fx = EffectManager::Instance();
    // The local hero's model creation read the missing switch as off.
    EXPECT_EQ(fx.mLodLevel, Vantrel::Effect::EffectLodLevel::Low);
    GameDefine::GameMethod::SetEffect(true);
    // Row 4 is used because its prefab has the detail part that the quality switch acts on.
    auto high = fx.CreateBeAttackEffect(1, 2, 4);
    GameDefine::GameMethod::SetEffect(false);
    auto low = fx.CreateBeAttackEffect(1, 2, 4);
    // This effect was made while the switch was on and keeps its detail part; turning quality down
    // does not reach effects that already exist.
    EXPECT_TRUE(high->obj->transform()->Find("detail")->gameObject()->activeSelf());
    EXPECT_FALSE(low->obj->transform()->Find("detail")->gameObject()->activeSelf());
    GameDefine::GameMethod::SetEffect(true);
}

TEST_F(EffectTest, SilenceBuffsRaiseTheEventAndRefuseCastingUntilRemoved) {
    testkit::EventRecorder silence;
    // Listening starts before the buff is added, because the first event is raised by AddBuff
    // itself.
    silence.Listen<bool>(EGameEvent::eGameEvent_LocalPlayerSilence);
    auto& buffs = BuffManager::Instance();
    auto buff = buffs.AddBuff(7, 1017, 3.0f, hero_);
    ASSERT_TRUE(buff);
    EXPECT_TRUE(buffs.isSelfHaveBuffType(1017));
    // Adding an id that is already present returns the existing buff and ignores the new time, so
    // 3 s stays and does not become 9.
    EXPECT_EQ(buffs.AddBuff(7, 1017, 9.0f, hero_), buff);
    EXPECT_FLOAT_EQ(buff->buffTime, 3.0f);
    // A buff without an owner is not made, and no event is raised for it.
    EXPECT_EQ(buffs.AddBuff(8, 1017, 1.0f, nullptr), nullptr);
    // Forty steps of 0.1 s make 4 s, one more than the buff's 3 s, so its time runs below zero.
    for (int i = 0; i < 40; ++i) {
        buffs.Update();
        Step(0.1);
    }
    EXPECT_LT(buff->buffTime, 0.0f);  // still registered until the server removes it
    EXPECT_TRUE(buffs.IsHaveBuff(7));
    buffs.RemoveBuff(7);
    buffs.RemoveBuff(99);
    // Exactly two events are expected: running out of time, adding id 7 again and removing the
    // unknown id 99 raise none.
    EXPECT_EQ(silence.Names(), (std::vector<std::string>{"eGameEvent_LocalPlayerSilence(1)",
                                                        "eGameEvent_LocalPlayerSilence(0)"}));
}

TEST_F(EffectTest, StopBuffsAnswerPerEntityAndUnknownTypesHaveDefaults) {
    auto soldier = SpawnNpc(3, kSoldier, EntityCampType::CampTypeB);
    auto& buffs = BuffManager::Instance();
    // Two stop buffs of the same type sit on one soldier under different ids, so removing the
    // first must not free it while the second remains.
    buffs.AddBuff(1, 16, 2, soldier);
    buffs.AddBuff(2, 16, 2, soldier);
    EXPECT_TRUE(buffs.isHaveStopBuff(3));
    // The local hero carries no stop buff; the answer depends on the entity asked about, not on
    // whether such a buff exists somewhere.
    EXPECT_FALSE(buffs.isHaveStopBuff(1));
    buffs.RemoveBuff(1);
    EXPECT_TRUE(buffs.isHaveStopBuff(3));
    buffs.RemoveBuff(2);
    EXPECT_FALSE(buffs.isHaveStopBuff(3));
    // Type 4242 has no row, yet the buff is made; it answers with an empty sprite name and a total
    // time of 1000000 instead of failing.
    auto odd = buffs.AddBuff(5, 4242, 1, soldier);
    EXPECT_EQ(odd->getSpriteName(), "");
    EXPECT_FLOAT_EQ(odd->getTotalTime(), 1000000.0f);
}

TEST_F(EffectTest, SceneSoundsFadeWithDistanceFromTheLocalHero) {
    auto& audio = Vantrel::AudioManager::Instance();
    auto clip = std::make_shared<engine::AudioClip>("c", 100);
    struct Case {
        float x;
        float volume;
    };
    auto& sounds = SceneSoundManager::Instance();
    std::vector<std::pair<engine::AudioSource*, float>> expected;
    // Volume falls in a straight line to zero at 30 units: 15 units give 1 - 15/30 = 0.5. Beyond
    // that it stays at 0, so 45 units do not give -0.5.
    for (const Case& c : {Case{0, 1}, Case{15, 0.5f}, Case{30, 0}, Case{45, 0}}) {
        engine::GameObject* go = engine::GameObject::Create("spot");
        go->transform()->setPosition({c.x, 60, 0});
        engine::AudioSource* source = audio.PlayLongVoiceAudio(clip);
        sounds.addSound(source, go);
        expected.emplace_back(source, c.volume);
    }
    sounds.Update();
    for (auto [source, volume] : expected) EXPECT_NEAR(source->volume(), volume, 1e-4f);

    engine::GameObject* gone = engine::GameObject::Create("gone");
    engine::AudioSource* orphan = audio.PlayLongVoiceAudio(clip);
    sounds.addSound(orphan, gone);
    // DestroyImmediate removes the object at once, so the next Update already meets a sound whose
    // place is gone; it must mute the source and drop the entry.
    engine::DestroyImmediate(gone);
    sounds.Update();
    EXPECT_FLOAT_EQ(orphan->volume(), 0);
    EXPECT_FALSE(sounds.sceneSound.ContainsKey(orphan));
}

TEST_F(EffectTest, RemovingASceneSoundSilencesWhatItsSourcePlaysNow) {
    auto& audio = Vantrel::AudioManager::Instance();
    auto& sounds = SceneSoundManager::Instance();
    auto clip = std::make_shared<engine::AudioClip>("c", 100);
    engine::GameObject* spot = engine::GameObject::Create("spot");

    // A registered source is silenced and forgotten.
    engine::AudioSource* registered = audio.PlayEffectAudio(clip);
    sounds.addSound(registered, spot);
    // Makes sure the source is audible first, or the zero after removal would prove nothing.
    ASSERT_FLOAT_EQ(registered->volume(), 1);
    sounds.remove(registered);
    EXPECT_FLOAT_EQ(registered->volume(), 0);
    EXPECT_FALSE(sounds.sceneSound.ContainsKey(registered));

    // The pool hands the same source to a sound nobody registered: removing it (an effect
    // released late, with the source it recorded) still silences what it plays now.
    engine::AudioSource* reused = nullptr;
    // Keeps playing clips until the pool hands out the first source again; the limit of 64 ends
    // the loop if that never happens, and the assertion after it then reports the failure.
    for (int i = 0; i < 64 && reused != registered; ++i) reused = audio.PlayEffectAudio(clip);
    ASSERT_EQ(reused, registered) << "the effect pool did not come round to the first source";
    // The reused source is back at full volume for its new sound, so the earlier mute does not
    // carry over.
    ASSERT_FLOAT_EQ(reused->volume(), 1);
    // This source has no entry in sceneSound now, so remove has to act on the source itself and
    // not only on what it finds in the table.
    sounds.remove(reused);
    EXPECT_FLOAT_EQ(reused->volume(), 0);
    EXPECT_FALSE(sounds.sceneSound.ContainsKey(reused));
}

TEST_F(EffectTest, ARibbonFromAPrefabKeepsAtMostItsLargestElementCount) {
    engine::GameObject* go = engine::GameObject::Create("ribbon");
    auto* ribbon = go->AddComponent<tzDragRibbon>();
    // One count below the limit, one exactly at it and one at the int maximum, which has to be cut
    // down.
    const struct {
        int asked, kept;
    } cases[] = {{3, 3}, {tzDragRibbon::kMaxElements, tzDragRibbon::kMaxElements},
                 {std::numeric_limits<int>::max(), tzDragRibbon::kMaxElements}};
    for (const auto& c : cases) {
        ribbon->maxElement = c.asked;
        // ReCreate writes the limited count back to maxElement and sizes the pool from it: two
        // positions per element and one extra pair, so 3 elements give 8. An uncut int maximum
        // would ask for billions of positions.
        ribbon->ReCreate();
        EXPECT_EQ(ribbon->maxElement, c.kept);
        ASSERT_EQ(ribbon->elemPosPool.size(), 2 * static_cast<std::size_t>(c.kept) + 2);
        // The ribbon is given its source transform before the update, since the positions checked
        // below are measured against it.
        ribbon->Link(go->transform());
        ribbon->UpdateRibbon(1.0f);
        // The last pair lies the whole grown length behind the tip: at the source.
        EXPECT_NEAR(ribbon->elemPosPool.back().z, 0.0f, 1e-4f) << c.asked;
    }
    engine::Destroy(go);
}

}  // namespace
}  // namespace battletest
