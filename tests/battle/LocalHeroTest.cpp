// The local hero: lock upkeep and auto-lock on every fifth frame, skill slots and upgrades,
// soul decisions, items, HUD events; deaths and rebirths of entities.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleingData.h"
#include "battle/BeatFlyMotion.h"
#include "battle/Entity.h"
#include "battle/SmoothFollow.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "testkit/EventRecorder.h"

namespace battletest {
namespace {

using GameDefine::SkillType;
using engine::Vector3;


class LocalHeroTest : public BattleFixture {
protected:
    // The base set-up comes first because it prepares the resources this one writes to. The skill
    // table must be written before the hero is spawned, as the hero fills its skill slots from it.
    void SetUp() override {
        BattleFixture::SetUp();
        std::string rows;
        // Hero A's first skill 100101 upgrades to 100102 at level 6 and 100103 at level 11.
        rows += Row(100101, {{"n32UpgradeLevel", "1"}}) + Row(100102, {{"n32UpgradeLevel", "6"}}) +
                Row(100103, {{"n32UpgradeLevel", "11"}});
        for (int id : {100111, 100121, 100131}) rows += Row(id, {{"n32UpgradeLevel", "1"}});
        WriteResource("Config/SkillCfg_manager.xml", "<SkillCfg_manager>" + rows + "</SkillCfg_manager>");
        hero_ = std::static_pointer_cast<Iselfplayer>(SpawnHero(1, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {0, 60, 0}));
    }
    // Steps until the next frame whose number is a multiple of five has run.
    void ToFifthFrame() {
        // Steps at least once, so a call made on frame 10 runs on to frame 15 and a fresh lock
        // check is certain to have happened.
        do Step(); while (engine::Time::frameCount() % 5 != 0);
    }
    std::shared_ptr<Iselfplayer> hero_;
};

TEST_F(LocalHeroTest, TheLockIsKeptAtTwentyUnitsAndDroppedBeyond) {
    auto enemy = SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {20, 60, 0});
    testkit::EventRecorder events;
    events.Listen<std::shared_ptr<Ientity>>(EGameEvent::eGameEvent_LockTarget);
    // Goes through the setter so that the event is sent; the first of the two events counted at
    // the end comes from here.
    hero_->SetSyncLockTarget(enemy);
    ToFifthFrame();
    EXPECT_EQ(hero_->LockTarget(), enemy);
    enemy->realObject->transform()->setPosition({20.01f, 60, 0});
    // The server positions move along with the model. Otherwise the unit's own movement could pull
    // it back towards 20 units before the next check.
    enemy->GOSSI()->sServerBeginPos = enemy->GOSSI()->sServerSyncPos = {20.01f, 60, 0};
    // With automatic locking off, the empty target shows the upkeep alone and cannot be mixed up
    // with a new choice.
    hero_->AutoLockTarget = false;
    ToFifthFrame();
    EXPECT_EQ(hero_->LockTarget(), nullptr);
    EXPECT_EQ(events.Names().size(), 2u);
}

// The four units placed first each fail one condition: a monster, an ally, a dead soldier, and one
// at exactly 20 units. The limit for taking a new target is therefore strict, whereas an existing
// lock is still kept at 20.
TEST_F(LocalHeroTest, AutoLockTakesTheNearestLivingLockableNonMonsterEnemyUnderTwenty) {
    auto monster = SpawnNpc(2, kMonster, EntityCampType::CampTypeBad, {3, 60, 0});
    auto ally = SpawnNpc(3, kSoldier, EntityCampType::CampTypeA, {4, 60, 0});
    auto dead = SpawnNpc(4, kSoldier, EntityCampType::CampTypeB, {5, 60, 0});
    dead->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    auto atTwenty = SpawnNpc(5, kSoldier, EntityCampType::CampTypeB, {20, 60, 0});
    ToFifthFrame();
    EXPECT_EQ(hero_->LockTarget(), nullptr);
    // The unit at 12 is registered before the one at 8, so taking the first match instead of the
    // nearest would be noticed.
    auto near = SpawnNpc(6, kSoldier, EntityCampType::CampTypeB, {0, 60, 12});
    auto nearer = SpawnNpc(7, kSoldier, EntityCampType::CampTypeB, {0, 60, 8});
    ToFifthFrame();
    EXPECT_EQ(hero_->LockTarget(), nearer);

    // A dead local hero keeps nothing up.
    hero_->SetSyncLockTarget(nullptr);
    hero_->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    ToFifthFrame();
    EXPECT_EQ(hero_->LockTarget(), nullptr);
}

TEST_F(LocalHeroTest, SkillsUpgradeByLevelAndSkillInfoFindsTheirSlots) {
    EXPECT_EQ(hero_->GetSkillIdBySkillType(SkillType::SKILL_TYPE1), 100101);
    struct Case {
        int level;
        int id;
    };
    testkit::EventRecorder events;
    events.Listen<int>(EGameEvent::eGameEvent_LocalPlayerLevelChange);
    events.Listen(EGameEvent::eGameEvent_SkillDescribleUpdate);
    // The levels sit on both sides of each threshold: 5 still gives the first skill and 6 the
    // second, 10 still the second and 11 the third.
    for (const Case& c : {Case{1, 100101}, Case{5, 100101}, Case{6, 100102}, Case{10, 100102}, Case{11, 100103}}) {
        hero_->SetLevel(c.level);
        EXPECT_EQ(hero_->GetSkillIdBySkillType(SkillType::SKILL_TYPE1), c.id) << c.level;
    }
    EXPECT_EQ(events.Count("eGameEvent_LocalPlayerLevelChange(1)"), 1);
    EXPECT_EQ(events.Count("eGameEvent_SkillDescribleUpdate"), 4);  // not for level 1

    testkit::EventRecorder cd;
    cd.Listen<SkillType, float, float>(EGameEvent::eGameEvent_LocalPlayerSkillCD);
    hero_->OnSkillInfoChange(100121, 2, 8, 0);
    hero_->OnSkillInfoChange(555, 2, 8, 0);  // no slot holds it
    // The event starts with the slot's skill type and then gives the call's two times in reverse
    // order, 8 before 2.
    EXPECT_EQ(cd.Names(), (std::vector<std::string>{"eGameEvent_LocalPlayerSkillCD(2, 8, 2)"}));
}

TEST_F(LocalHeroTest, AbsorbingAsksOrOpensTheSoulChoiceByLevelAndSouls) {
    WriteResource("Config/NPCCfg.xml",
                  "<NPCCfg>" + NpcXml(NpcRow{kMonster, "Wolf", 1, 3}) +
                      NpcXml([] { NpcRow r{20010, "Bear", 1, 4}; r.canControl = 1; r.skill3 = 301; r.skill4 = 302; r.headPhoto = 55; return r; }()) +
                      NpcXml([] { NpcRow r{20011, "Boar", 1, 4}; r.canControl = 1; return r; }()) +
                      NpcXml([] { NpcRow r{20012, "Crab", 1, 4}; r.canControl = 1; return r; }()) + "</NPCCfg>");
    // Tables may already have been loaded while the hero was spawned in SetUp, so they are dropped
    // to make the new NPC file count.
    ConfigReader::ClearAllTablesForTesting();
    struct Case {
        int level, soul0, soul1, target;
        bool choice;
    };
    // The choice opens when the souls in hand fill the slots the level allows: one soul at level 2
    // does not open it, one at level 4 does, and two at level 8 do. It also stays closed for a
    // target whose soul is already held, and at level 4 with no soul at all.
    const Case cases[] = {
        {2, 20010, 0, 20011, false}, {4, 20010, 0, 20011, true}, {8, 20010, 20011, 20012, true},
        {8, 20010, 20011, 20011, false}, {4, 0, 0, 20011, false},
    };
    std::uint64_t guid = 100;
    for (const Case& c : cases) {
        auto target = SpawnNpc(++guid, c.target, EntityCampType::CampTypeBad, {2, 60, 0});
        // Level and lock target are written directly, not through their setters, so no upgrade or
        // lock event gets in the way. IsAbsobing is reset because an earlier case may have left it
        // set.
        hero_->Level = c.level;
        hero_->AbsorbMonsterType = std::array<std::int32_t, 2>{c.soul0, c.soul1};
        hero_->IsAbsobing = false;
        hero_->SyncLockTarget = target;
        testkit::EventRecorder choice;
        choice.Listen(EGameEvent::eGameEvent_SoleSoldierEnter);
        hero_->SendAbsortMonster();
        EXPECT_EQ(choice.Names().size() == 1, c.choice) << c.level << " " << c.target;
    }

    testkit::EventRecorder result;
    result.Listen<int, std::string, bool>(EGameEvent::eGameEvent_AbsorbResult);
    hero_->AbsorbMonsterType = std::array<std::int32_t, 2>{0, 0};
    hero_->SetAbsorbMonster(20010, 1);
    hero_->SetAbsorbMonster(20010, 1);  // unchanged: nothing
    // Slot index 1 belongs to SKILL_TYPEABSORB2, and its skill is the row's skill4, 302.
    EXPECT_EQ(hero_->GetSkillIdBySkillType(SkillType::SKILL_TYPEABSORB2), 302);
    hero_->SetAbsorbMonster(0, 1);
    hero_->SetAbsorbMonster(5, 7);  // no such slot
    // Gaining a soul reports its head photo, 55, with false; losing it reports an empty photo with
    // true. The repeated call and the call for slot 7 add no event.
    EXPECT_EQ(result.Names(), (std::vector<std::string>{"eGameEvent_AbsorbResult(1, 55, 0)", "eGameEvent_AbsorbResult(1, , 1)"}));
    EXPECT_EQ(hero_->AbsorbSlot(1), 0);
}

TEST_F(LocalHeroTest, ItemCooldownsCountDownToZeroAndTheGameOverCleanEmptiesTheTables) {
    hero_->AddUserGameItems(2, 1001, 1, 0.25f);
    hero_->AddUserGameItems(7, 1002, 3, 5);
    // Half a second passes in all. The cooldown of 0.25 stops at zero instead of going to -0.25,
    // while 5 falls to 4.5; the second check allows a tolerance because 0.1 has no exact binary
    // form.
    for (int i = 0; i < 5; ++i) Step(0.1);
    EXPECT_FLOAT_EQ(*hero_->UserGameItemsCoolDown.Find(2), 0);
    EXPECT_NEAR(*hero_->UserGameItemsCoolDown.Find(7), 4.5f, 1e-4f);
    HeroBattleInfo row;
    row.campType = EntityCampType::CampTypeB;
    BattleingData::Instance().SetDic(hero_->GameObjGUID, row);
    // Makes sure the row for camp B really landed in the red table, so that finding it empty after
    // the clean means something.
    ASSERT_TRUE(BattleingData::AllRedHeroBattle.ContainsKey(hero_->GameObjGUID));
    hero_->CleanWhenGameOver();
    EXPECT_TRUE(hero_->UserGameItems.empty() && hero_->UserGameItemsCount.empty() && hero_->SkillIdDic.empty());
    EXPECT_EQ(hero_->AbsorbSlot(0), 0);
    // The scoreboard of the battle goes with it.
    EXPECT_TRUE(BattleingData::AllRedHeroBattle.empty());
}

// Starts without a local hero; tests that need one as listener or as the one who dies spawn it
// themselves.
class DeathTest : public BattleFixture {};

TEST_F(DeathTest, TowersAreDeletedAndAnnouncedBasesAreNeither) {
    auto tower = SpawnNpc(10, kTower, EntityCampType::CampTypeB, {0, 60, 0});
    auto base = SpawnNpc(11, kBase, EntityCampType::CampTypeB, {9, 60, 0});
    EntityManager::AddHomeBase(base);
    testkit::EventRecorder events;
    events.Listen<std::shared_ptr<Ientity>>(EGameEvent::eGameEvent_NotifyBuildingDes);
    // Entering Dead deletes the tower within the call, so no frame has to pass before the registry
    // is checked. The local pointer keeps the record alive for the second attempt below.
    tower->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    base->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    EXPECT_FALSE(EntityManager::AllEntitys.ContainsKey(10));
    EXPECT_TRUE(EntityManager::AllEntitys.ContainsKey(11));
    EXPECT_EQ(events.Names().size(), 1u);  // the tower only: a base plays its death instead
    // A second deletion of a tower already gone is logged, the event still goes out.
    tower->OnEnterDead();
    EXPECT_TRUE(log_.Contains("OnEnterDead HandleDelectEntity:10failed"));
    EXPECT_EQ(events.Names().size(), 2u);
}

TEST_F(DeathTest, DeathSoundsPlayWithinThirtyUnitsOfTheLocalHero) {
    WriteResource("Audio/sounddead/tower_death.audio", "<AudioClip length=\"3\"/>");
    SpawnHero(1, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {0, 60, 0});
    // Counts the effect sources that are playing this clip at the moment, so other sounds and
    // finished sources do not disturb the result.
    auto playing = [] {
        int n = 0;
        for (auto& s : Vantrel::AudioManager::Instance().EffectAudioSourceQueue)
            n += s && s->clip() && s->clip()->name() == "tower_death" && s->isPlaying();
        return n;
    };
    auto near = SpawnNpc(10, kTower, EntityCampType::CampTypeB, {30, 60, 0});
    auto far = SpawnNpc(11, kTower, EntityCampType::CampTypeB, {30.5f, 60, 0});
    // The far tower dies first, so the zero is its own result. At 30.5 units it is silent, and at
    // exactly 30 the near one is heard.
    far->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    EXPECT_EQ(playing(), 0);
    near->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    EXPECT_EQ(playing(), 1);
}

TEST_F(DeathTest, ASoldiersPlateStaysHiddenAfterRebirthAndAHerosComesBack) {
    AddPlateManager();
    auto soldier = SpawnNpc(10, kSoldier, EntityCampType::CampTypeB);
    auto hero = SpawnHero(11, 501, kHeroB, EntityCampType::CampTypeB);
    // The explicit type gives both elements the same pointer type, which the braced list needs.
    for (auto e : {std::shared_ptr<Ientity>(soldier), std::shared_ptr<Ientity>(hero)}) {
        e->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
        EXPECT_FALSE(e->XueTiao->mNeedUpdate);
        e->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
    }
    // Dying stops both plates from updating, but the return to Free restarts the hero's alone. A
    // soldier's plate stays off even though its record goes on.
    EXPECT_FALSE(soldier->XueTiao->mNeedUpdate);
    EXPECT_TRUE(hero->XueTiao->mNeedUpdate);
}

TEST_F(DeathTest, TheScreenTurnsFullyGreyOneAndAHalfSecondsAfterTheLocalHeroDies) {
    // The tagged camera and its components must exist before the hero dies, because death looks
    // for the grey filter and switches it on. The filter starts disabled so that the change can be
    // seen.
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<SmoothFollow>();
    auto* gray = cam->AddComponent<CameraGray>();
    gray->setEnabled(false);
    auto hero = SpawnHero(1, kLocalAccount, kHeroA, EntityCampType::CampTypeA);
    hero->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    EXPECT_TRUE(gray->enabled());
    // 0.75 of 1.5 seconds gives a factor of 0.5. The next 1.5 seconds bring the total to 2.25,
    // past the end, and the factor must stop at 1.
    StepFor(0.75, 0.25);
    EXPECT_NEAR(gray->texFactor, 0.5f, 1e-4f);
    StepFor(1.5, 0.25);
    EXPECT_FLOAT_EQ(gray->texFactor, 1.0f);
    testkit::EventRecorder reborn;
    reborn.Listen(EGameEvent::eGameEvent_Reborn);
    hero->OnFSMStateChange(FSM::EntityReliveFSM::Instance());
    EXPECT_FALSE(gray->enabled());
    EXPECT_EQ(reborn.Names().size(), 1u);
}

TEST_F(DeathTest, AKnockUpRisesHangsAndLandsAndOnlyItsOwnBuffDropsIt) {
    auto soldier = SpawnNpc(10, kSoldier, EntityCampType::CampTypeB, {0, 60, 0});
    // The 5 is the id of the buff that causes the knock-up, and the 100 becomes the hang time that
    // is checked through mStayTime.
    soldier->OnBeatFly(5, "0", 10, -20, 10, 0, 100, 1);
    auto* motion = soldier->realObject->GetComponent<BeatFlyMotion>();
    ASSERT_TRUE(motion);
    StepFrames(10, 0.1);
    EXPECT_GT(ModelPos(*soldier).y, 60.0f);
    // Buff 6 did not lift this soldier, so its end must leave the hang time alone.
    soldier->BeatFlyFallDown(6);
    EXPECT_FLOAT_EQ(motion->mStayTime, 100);
    soldier->BeatFlyFallDown(5);
    // Four seconds are far short of the 100 of hang time, so the landing can come only from the
    // matching call. The soldier must end at its starting height of 60, with the motion switched
    // off.
    StepFrames(40, 0.1);
    EXPECT_FALSE(motion->mEnable);
    EXPECT_FLOAT_EQ(ModelPos(*soldier).y, 60.0f);
}

}  // namespace
}  // namespace battletest
