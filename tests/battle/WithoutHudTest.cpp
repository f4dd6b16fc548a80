// A battle whose HUD and tips are not connected: the battle world runs its own part of
// every path that would show something, and shows nothing.
#include <gtest/gtest.h>

#include <array>

#include "BattleFixture.h"
#include "battle/BuffManager.h"
#include "battle/Entity.h"
#include "battle/SceneSoundManager.h"
#include "battle/VirtualStickUI.h"
#include "core/EventCenter.h"
#include "engine/Collider.h"
#include "engine/Time.h"
#include "testkit/EventRecorder.h"

namespace battletest {
namespace {

constexpr int kAltar = 20006;  // an altar building, model "Tower"
constexpr std::int32_t kReturnToBase = 250101;

class WithoutHudTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Ientity::createXueTiao = {};
        Ientity::shopOpen = {};
        Ientity::showShop = {};
        Entity::openAltarPanel = {};
        Entity::closeAltarPanel = {};
        Vantrel::Skill::BuffManager::refreshBuffRow = {};
        Vantrel::Skill::BuffManager::updateBuffRow = {};
        Iselfplayer::startCastBar = {};
        Iselfplayer::startReturnBar = {};
        Iselfplayer::hideCastBar = {};
        Iselfplayer::tutorialTick = {};
        SceneSoundManager::spectatedHero = {};
        VirtualStickUI::registerGuideButton = {};
    }
    void TearDown() override {
        Vantrel::ConnectBattleHooks();
        BattleFixture::TearDown();
    }
    std::vector<NpcRow> NpcRows() override {
        auto rows = BattleFixture::NpcRows();
        rows.push_back(NpcRow{kAltar, "Tower", 3, 10});
        return rows;
    }
};

TEST_F(WithoutHudTest, TheLocalHeroPlaysWithoutPlatesBarsShopAltarPanelOrBuffRow) {
    AddPlateManager();  // a plate manager alone makes no plate: the hook does
    auto hero = std::static_pointer_cast<Iselfplayer>(
        SpawnHero(1, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {0, 60, 0}));
    auto soldier = SpawnNpc(2, kSoldier, EntityCampType::CampTypeB, {3, 60, 0});
    EXPECT_FALSE(hero->XueTiao);
    EXPECT_FALSE(soldier->XueTiao);
    hero->UpdateHpChange(Ientity::HpUpdateOfCommon, 1);
    hero->SetSyncLockTarget(soldier);
    hero->SetSyncLockTarget(nullptr);

    // The return to base and the end of a cast.
    hero->EntitySkillID = kReturnToBase;
    hero->OnEntityReleaseSkill();
    hero->OnExitSing();

    // A tap on the shop.
    auto shop = SpawnNpc(3, kShop, EntityCampType::CampTypeKind, {2, 60, 0});
    shop->OpenShop(0);

    // Buffs come, count down and go.
    auto& buffs = Vantrel::Skill::BuffManager::Instance();
    ASSERT_TRUE(buffs.AddBuff(7, 1001, 2, hero));
    Step(0.5);
    buffs.Update();
    buffs.RemoveBuff(7);
    EXPECT_FALSE(buffs.IsHaveBuff(7));

    // With souls to offer, the hero steps onto its camp's altar and off it: the battle's part
    // of it (the event) still happens.
    hero->AbsorbMonsterType = std::array<std::int32_t, 2>{20010, 0};
    auto altar = SpawnNpc(4, kAltar, EntityCampType::CampTypeA, {1, 60, 0});
    ASSERT_TRUE(hero->RealEntity && altar->RealEntity);
    auto* collider = altar->RealEntity->gameObject()->AddComponent<engine::SphereCollider>();
    testkit::EventRecorder entered;
    entered.Listen(EGameEvent::eGameEvent_PlayerEnterAltar);
    hero->RealEntity->OnTriggerEnter(collider);
    hero->RealEntity->OnTriggerExit(collider);
    EXPECT_EQ(entered.Names().size(), 1u);

    // The joystick appears; the tips' frames pass; sounds are heard from the hero.
    engine::GameObject::Create("stick")->AddComponent<VirtualStickUI>();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(SceneSoundManager::ViewerPosition(), ModelPos(*hero));
}

TEST_F(WithoutHudTest, WithoutALocalHeroOrSpectatedHeroSoundsAreHeardFromTheOrigin) {
    SpawnHero(1, 901, kHeroB, EntityCampType::CampTypeB, {5, 60, 5});
    EXPECT_EQ(SceneSoundManager::ViewerPosition(), engine::Vector3::zero());
}

}  // namespace
}  // namespace battletest
