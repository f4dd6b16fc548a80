// The shipped battle content: every battle scene of the map table loads with its camera
// points and map buildings, and every model and effect the tables name loads with what the
// battle world reads of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/BattleComponents.h"
#include "battle/EntityManager.h"
#include <algorithm>
#include "battle/EffectScript.h"
#include "battle/GameMapObjs.h"
#include "battle/SmoothFollow.h"
#include "config/ConfigReader.h"
#include "config/MapLoadConfig.h"
#include "game/GameComponents.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

namespace {

// Works on the project's own resources directory, so a failure here points to a content file or a
// table row as readily as to code.
class BattleContentTest : public testkit::EngineFixture {
protected:
    // The order matters: the resource root is set after the base set-up, so nothing done there can
    // replace it, and the game's components are registered before any scene or prefab that uses
    // them is loaded.
    void SetUp() override {
        EngineFixture::SetUp();
        const char* dir = std::getenv("VANTREL_SOURCE_DIR");
        engine::Resources::SetRoot(std::string(dir ? dir : ".") + "/resources");
        Vantrel::RegisterGameComponents();
        // ConfigReader is reached through static calls, so its tables can outlast a test; clearing
        // them here and in TearDown keeps rows read from another root from being mixed in.
        ConfigReader::ClearAllTablesForTesting();
    }
    void TearDown() override {
        ConfigReader::ClearAllTablesForTesting();
        EngineFixture::TearDown();
    }
    // Lives as long as the fixture, so the check at the end of the scene test covers the loading
    // of all five scenes.
    testkit::LogCapture log_;
};

TEST_F(BattleContentTest, EveryBattleSceneLoadsWithCameraPointsAndMapBuildings) {
    for (const char* scene : {"pvp_001", "pvp_002", "pvp_003", "pvp_guide_1", "pvp_guide_2"}) {
        ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow(std::string("Scenes/") + scene)) << scene;
        EXPECT_TRUE(engine::GameObject::Find("CameraPosA")) << scene;
        EXPECT_TRUE(engine::GameObject::Find("CameraPosB")) << scene;
        ASSERT_TRUE(engine::Camera::main()) << scene;
        EXPECT_TRUE(engine::Camera::main()->GetComponent<SmoothFollow>()) << scene;
        auto* objs = engine::Runtime::Get().FindObjectOfType<GameMapObjs>();
        ASSERT_TRUE(objs) << scene;
        // Without this an empty container would pass, as the loop below would check nothing.
        EXPECT_GT(objs->transform()->childCount(), 0) << scene;
        for (engine::Transform* child : objs->transform()->children()) {
            // A building's object is named by its row id in the map object table. A name that does
            // not begin with a number makes stoi throw, which fails the test.
            const int id = std::stoi(child->gameObject()->name());
            EXPECT_TRUE(ConfigReader::MapObjXmlInfoDict().Find(id)) << scene << " " << id;
            EXPECT_TRUE(child->Find("hitpoint") && child->Find("point") && child->Find("buffpoint"));
        }
    }
    // Catches an asset that a scene refers to but that is missing, even where the scene itself
    // still loads.
    EXPECT_FALSE(log_.Contains("Cannot load"));
}

TEST_F(BattleContentTest, EveryNamedModelAndEffectLoads) {
    for (auto [id, row] : ConfigReader::NpcXmlInfoDict())
        EXPECT_TRUE(engine::Resources::Load<engine::PrefabAsset>("Monsters/" + row.NpcName)) << row.NpcName;
    for (auto [id, row] : ConfigReader::HeroXmlInfoDict())
        EXPECT_TRUE(engine::Resources::Load<engine::PrefabAsset>("Monsters/" + row.HeroName)) << row.HeroName;
    // True only if the prefab loads, has a root and carries the script on that root; one on a
    // child does not count.
    auto effect = [](const std::string& path) {
        auto prefab = engine::Resources::Load<engine::PrefabAsset>(path);
        return prefab && prefab->root && prefab->root->GetComponent<Vantrel::Effect::EffectScript>();
    };
    // In this table and the two below, "0" stands for no effect, so such rows are skipped and not
    // looked up as a file of that name.
    for (auto [id, row] : ConfigReader::SkillEmitXmlInfoDic())
        if (row.effect != "0") {
            EXPECT_TRUE(effect("effect/skill/release/" + row.effect)) << row.effect;
        }
    for (auto [id, row] : ConfigReader::SkillAccountInfoDic())
        if (row.effect != "0") {
            EXPECT_TRUE(effect("effect/skill/hit/" + row.effect)) << row.effect;
        }
    for (auto [id, row] : ConfigReader::BuffXmlInfoDict())
        if (row.EffectRes != "0") {
            EXPECT_TRUE(effect("effect/skill/buff/" + row.EffectRes)) << row.EffectRes;
        }
    // These come from a fixed list and not from a table, so a new one has to be added here by
    // hand.
    for (const char* other : {"shengji", "fuhuo", "soul_01", "soul_02", "soul_01_delete", "soul_02_delete"})
        EXPECT_TRUE(effect(std::string("effect/other/") + other)) << other;
}

}  // namespace

namespace {

// Every base of every map is one of the home-base ids the battle world recognises, so
// the fall of a base is staged.
TEST_F(BattleContentTest, EveryMapBaseIsAKnownHomeBase) {
    // Counts the bases found, so that the test cannot pass by skipping every row.
    int bases = 0;
    for (auto [id, row] : ConfigReader::MapObjXmlInfoDict()) {
        // A map object's type id is the key of its NPC row. The check after it has to stop the
        // test, because the row is read right away.
        const NpcConfigInfo* npc = ConfigReader::GetNpcInfo(static_cast<int>(row.eObjectTypeID));
        ASSERT_TRUE(npc) << "map object " << id;
        if (npc->ENPCCateChild != static_cast<int>(Vantrel::GameEntity::ENPCCateChild::eNPCChild_BUILD_Base)) continue;
        ++bases;
        const auto& ids = Vantrel::GameEntity::EntityManager::HOME_BASE_ID;
        EXPECT_NE(std::find(ids.begin(), ids.end(), npc->NpcId), ids.end()) << "base NPC " << npc->NpcId;
    }
    EXPECT_GT(bases, 0);
}

}  // namespace
