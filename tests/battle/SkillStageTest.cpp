// Skill stages on entities and flying effects.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Entity.h"
#include "battle/FlyEffect.h"
#include "engine/Animation.h"
#include "core/VantrelUI.h"
#include "engine/ui/UICamera.h"
#include "hud/ProgressBarInterface.h"

namespace battletest {
namespace {

using engine::Vector3;


// Drives entities through the casting and release states, and a missile through its flight, using
// small prefabs and skill tables written as resources by the fixture. Stage hands an entity its
// skill data and then switches its state; the tests read the outcome from the entity's animation,
// effect and sound members and from the static state of ProgressBarInterface. The missile test
// goes through EffectManager instead and has to run its update and delete passes itself.
class SkillStageTest : public BattleFixture {
protected:
    // The local hero's channel bar is a layout under the UI camera.
    void SetUp() override {
        BattleFixture::SetUp();
        // The camera is made a child of the VantrelUI object, so the bar's layout has a place to
        // hang when a cast loads it.
        engine::GameObject* root = engine::GameObject::Create("VantrelUI");
        root->AddComponent<VantrelUI>();
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->transform()->SetParent(root->transform(), false);
        cam->AddComponent<engine::ui::UICamera>();
        WriteResource("Guis/Play/OccupyProcessbar.prefab",
                      "<Object name=\"Bar\"><Component type=\"ProgressBarInterface\"/><Object name=\"Postion\">"
                      "<Object name=\"Foreground\"><Component type=\"Sprite\" spriteType=\"Filled\"/></Object>"
                      "<Object name=\"load_flash\"/></Object></Object>");
    }
    void WriteModels() override {
        BattleFixture::WriteModels();
        // Every clip the model names needs its own resource. Each plays once for a second, so
        // IsPlaying is checked right after the state change.
        for (const char* clip : {"free", "walk", "attack1", "attack2", "cast", "blast"})
            WriteResource(std::string("Anim/") + clip + ".anim", "<AnimationClip length=\"1\" wrapMode=\"Once\"/>");
        WriteResource("Monsters/Warrior.prefab",
                      "<Object name=\"Warrior\"><Component type=\"Animation\" clips=\"Anim/free|Anim/walk|Anim/attack1|"
                      "Anim/attack2|Anim/cast|Anim/blast\"/><Object name=\"hitpoint\"/><Object name=\"buffpoint\"/>"
                      "<Object name=\"point\"/></Object>");
        WriteResource("effect/skill/release/glow.prefab", "<Object name=\"glow\"/>");
        WriteResource("sound/chant.audio", "<AudioClip length=\"2\"/>");
        WriteResource("effect/skill/release/bolt.prefab",
                      "<Object name=\"bolt\"><Component type=\"EffectScript\" lifeTime=\"0\"/></Object>");
        // Rows 300 and 303 differ only in the sound, where "0" stands for none. 250101 names the
        // same release action as 302, so a difference in behaviour cannot come from that field.
        WriteResource("Config/SkillCfg_manager.xml",
                      "<SkillCfg_manager>" +
                          Row(300, {{"n32PrepareAction", "cast"}, {"n32PrepareEffect", "glow"}, {"n32PrepareSound", "chant"}, {"n32PrepareTime", "1500"}}) +
                          Row(303, {{"n32PrepareAction", "cast"}, {"n32PrepareEffect", "glow"}, {"n32PrepareSound", "0"}, {"n32PrepareTime", "1500"}}) +
                          Row(301, {{"bIfNormalAttack", "1"}}) + Row(302, {{"n32ReleaseAction", "blast"}, {"n32ReleaseSound", "0"}}) +
                          Row(250101, {{"n32ReleaseAction", "blast"}}) + "</SkillCfg_manager>");
        // FlySpeed is in hundredths: 1000 makes 10 units per second, or 1 unit in a frame of 0.1
        // s.
        WriteResource("Config/SkillCfg_emit.xml",
                      "<SkillCfg_emit>" + Row(9, {{"EmitType", "4"}, {"FlySpeed", "1000"}, {"attackEffect", "bolt"}, {"FlySound", "0"}, {"eLifeTime", "0"}}) +
                          "</SkillCfg_emit>");
    }
    // The data must go in before the state change, because entering the state acts on it at once:
    // the tests look at singEffect with no frame in between.
    void Stage(Ientity& e, int skill, FSM::EntityFSM* state, Vector3 dir = {0, 0, 1}) {
        e.EntityFSMChangeDataOnPrepareSkill(ModelPos(e), dir, skill, nullptr, 0);
        e.OnFSMStateChange(state);
    }
};

TEST_F(SkillStageTest, ASecondCastReplacesTheCastingEffectAndTheLocalHeroShowsItsBar) {
    auto hero = SpawnHero(1, kLocalAccount, kHeroA, EntityCampType::CampTypeA);
    Stage(*hero, 300, FSM::EntitySingFSM::Instance());
    // This reference follows the first effect object and turns false when that object is
    // destroyed, even though the hero's singEffect already points to the next one.
    engine::Ref<engine::GameObject> first = hero->singEffect;
    ASSERT_TRUE(first);
    EXPECT_TRUE(ProgressBarInterface::shown());
    // n32PrepareTime is in milliseconds, so 1500 gives 1.5 s.
    EXPECT_FLOAT_EQ(ProgressBarInterface::time, 1.5f);
    EXPECT_TRUE(hero->RealEntity->GetAnimation()->IsPlaying("cast"));
    Stage(*hero, 300, FSM::EntitySingFSM::Instance());
    // The replaced effect is looked at only after a frame, which gives its destruction time to
    // take effect.
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(hero->singEffect);
    // Releasing a skill ends the cast, so both its effect and the bar must go.
    Stage(*hero, 302, FSM::EntityReleaseSkillFSM::Instance());
    Step();
    EXPECT_FALSE(hero->singEffect);
    EXPECT_FALSE(ProgressBarInterface::shown());

    // Without its casting sound a cast keeps its animation and effect, and shows no bar.
    Stage(*hero, 303, FSM::EntitySingFSM::Instance());
    EXPECT_TRUE(hero->RealEntity->GetAnimation()->IsPlaying("cast"));
    EXPECT_TRUE(hero->singEffect);
    // singSound must be empty too, so nothing is left over from the earlier casts with skill 300.
    EXPECT_FALSE(hero->singSound);
    EXPECT_FALSE(ProgressBarInterface::shown());
}

TEST_F(SkillStageTest, ReturningToBaseOnlyShowsTheBarAndNormalAttacksDrawAClip) {
    auto hero = SpawnHero(1, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {}, {1, 0, 0});
    // The bar's state is static and could still be shown from an earlier test, so it is cleared
    // before the check below.
    ProgressBarInterface::hideProgressBar();
    Stage(*hero, 250101, FSM::EntityReleaseSkillFSM::Instance(), {0, 0, -1});
    EXPECT_TRUE(ProgressBarInterface::shown());
    EXPECT_FALSE(hero->RealEntity->GetAnimation()->IsPlaying("blast"));
    // Stage passed -z as the direction, yet the hero keeps its spawn facing: this skill neither
    // turns it nor plays its release clip.
    EXPECT_TRUE(Vector3::ApproxEqual(hero->realObject->transform()->forward(), {1, 0, 0}));

    Stage(*hero, 301, FSM::EntityReleaseSkillFSM::Instance(), {0, 0, -1});
    auto* anim = hero->RealEntity->GetAnimation();
    // Either attack clip may be drawn, so the test accepts both.
    EXPECT_TRUE(anim->IsPlaying("attack1") || anim->IsPlaying("attack2"));
    // Unlike the skill above, a normal attack turns the hero to the direction passed in.
    EXPECT_TRUE(Vector3::ApproxEqual(hero->realObject->transform()->forward(), {0, 0, -1}));
}

TEST_F(SkillStageTest, AHomingMissileWhoseTargetLeavesFliesToTheMessagesPointAndDiesThere) {
    auto owner = SpawnNpc(1, kSoldier, EntityCampType::CampTypeA, {0, 60, 0});
    auto target = SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {0, 60, 30});
    auto& fx = Vantrel::Effect::EffectManager::Instance();
    auto missile = fx.CreateFlyEffect(1, 2, 9, 77, {5, 60, 0}, {1, 0, 0}, false);
    ASSERT_TRUE(missile);
    EXPECT_EQ(missile->projectID, 77);
    // No entity has guid 99, and without an owner no effect is made.
    EXPECT_EQ(fx.CreateFlyEffect(99, 2, 9, 78, {}, {1, 0, 0}, false), nullptr);
    // The target is removed before the missile's first update, so the flight has to end at {5, 60,
    // 0} and not 30 units away along z.
    EntityManager::HandleDelectEntity(2);
    int frames = 0;
    // The cap of 100 frames turns a missile that never dies into a failed check instead of an
    // endless loop. HandleDelete runs last in each round, so the next IsValid sees its result.
    while (fx.IsValid(77) && frames < 100) {
        fx.UpdateSelf();
        Step(0.1);
        fx.HandleDelete();
        ++frames;
    }
    EXPECT_FALSE(fx.IsValid(77));
    EXPECT_GE(frames, 5);  // about 5.2 units at 1 unit per frame
    // Flying on to the target's old place would take about 30 frames, so the upper bound also
    // shows which point was chosen.
    EXPECT_LE(frames, 7);
}

}  // namespace
}  // namespace battletest
