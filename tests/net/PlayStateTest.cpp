// The battle state: the map's buildings from the scene, the HUD or the spectator layout,
// the tutorial of tutorial maps, the map's camera type and shop, and the end-of-battle
// staging around the fallen base.
#include <gtest/gtest.h>

#include "hud/PlayerPersonData.h"
#include "hud/UIViewer.h"
#include "hud/UIViewerPersonInfo.h"

#include "BattleNoticeFixture.h"
#include "battle/BattleUtil.h"
#include "battle/BaseDaBomb.h"
#include "battle/Entity.h"
#include "battle/SmoothFollow.h"
#include "core/GameState/GameStateManager.h"
#include "game/GameState/PlayState.h"
#include "game/QelVantrel.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "hud/GamePlayCtrl.h"
#include "tutorial/guide/GamePlayGuideModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/GameUserModel.h"

using namespace nettest;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameState::GameStateManager;
using Vantrel::GameState::GameStateType;
using Vantrel::GameState::PlayState;

namespace {

// Runs the play state against a one-off scene written as a resource. A test either calls
// QelVantrel::PlayStart or the state's Enter and Exit directly, or lets the state machine make the
// change, then reads the result from singletons and static lists that outlive the test.
class PlayStateTest : public BattleNoticeFixture {
protected:
    void SetUp() override {
        BattleNoticeFixture::SetUp();
        // Picks the map whose map-object rows apply, so it is set before anything turns scene
        // children into buildings.
        Vantrel::Model::GameUserModel::Instance().GameMapID = 1001;
        // Children: two named 3 (the second wins), one that is no number, one the map-object
        // table does not list for this map, and the enemy base.
        WriteResource("Scenes/pvp_test.scene",
                      "<Scene><Object name=\"Main Camera\" tag=\"MainCamera\"><Component type=\"Camera\"/>"
                      "<Component type=\"SmoothFollow\"/></Object>"
                      "<Object name=\"MapObjs\"><Component type=\"GameMapObjs\"/>"
                      "<Object name=\"3\" position=\"1,60,1\"/><Object name=\"3\" position=\"2,60,2\"/>"
                      "<Object name=\"tree\"/><Object name=\"99\"/><Object name=\"2\" position=\"140,60,140\"/>"
                      "</Object></Scene>");
        engine::SceneManager::LoadScene("pvp_test");
    }
    // The guide type and the map id live in singletons, so they go back to 0 here or the next test
    // would start with them.
    void TearDown() override {
        Vantrel::Model::UIGuideModel::Instance().GuideType = 0;
        Vantrel::Model::GameUserModel::Instance().GameMapID = 0;
        BattleNoticeFixture::TearDown();
    }
    static PlayState& play() { return *GameStateManager::Instance().getState<PlayState>(GameStateType::GS_Play); }
};

TEST_F(PlayStateTest, TheScenesMapObjectsBecomeBuildings) {
    engine::GameObject* firstThree = engine::GameObject::Find("MapObjs")->transform()->children()[0]->gameObject();
    // The reference turns false once its object is destroyed, which is how the test later sees
    // that the first child named 3 is gone. It has to be taken before PlayStart.
    engine::Ref<engine::GameObject> first = firstThree;
    QelVantrel::PlayStart();
    std::vector<std::uint64_t> ids;
    for (auto [id, e] : EntityManager::AllEntitys) ids.push_back(id);
    // Scene order is 3, 3, tree, 99, 2. The two 3s share one key, tree and 99 add nothing, so 3
    // and 2 remain.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{3, 2}));
    EXPECT_FALSE(first);  // replaced, with its object
    auto tower = Entity(3);
    // An x of 2 belongs to the second child named 3; the first stood at 1.
    EXPECT_EQ(tower->realObject->transform()->position().x, 2);
    EXPECT_EQ(tower->MapObgId, 3);
    EXPECT_EQ(tower->NpcGUIDType, 22001);
    EXPECT_EQ(tower->entityType, EntityType::Building);
    EXPECT_FLOAT_EQ(tower->HpMax, 1);
    ASSERT_TRUE(tower->RealEntity);
    // Comes from the child named tree: its name fails to parse as a number, and the children after
    // it are still handled.
    EXPECT_TRUE(log.Contains("Input string was not in a correct format."));
    ASSERT_EQ(EntityManager::homeBaseList.size(), 1u);
    EXPECT_EQ(EntityManager::homeBaseList[0], Entity(2));
    // Run again on the same scene: the buildings stay as they are.
    QelVantrel::PlayStart();
    // Compares the entity itself, not just its id, so a rebuilt building under the same key would
    // fail here.
    EXPECT_EQ(Entity(3), tower);
    EXPECT_TRUE(tower->realObject);
    EXPECT_EQ(EntityManager::AllEntitys.Count(), 2u);
}

TEST_F(PlayStateTest, EnteringOpensTheHudStartsTheTutorialAndReadsTheMapRow) {
    events.Listen(EGameEvent::eGameEvent_GamePlayEnter);
    events.Listen(EGameEvent::eGameEvent_PlayGuideEnter);
    events.Listen(EGameEvent::eGameEvent_PlayTaskModelFinish);
    events.Listen(EGameEvent::eGameEvent_AdvancedGuideEnter);
    SpawnBattle();  // the seats: the local account plays
    auto& guide = Vantrel::Model::UIGuideModel::Instance();
    struct Case {
        int guideType;
        std::vector<std::string> events;
        int guideTypeAfter;
    } cases[] = {
        {1, {"eGameEvent_GamePlayEnter", "eGameEvent_PlayGuideEnter", "eGameEvent_PlayTaskModelFinish"}, 1},
        {2, {"eGameEvent_GamePlayEnter", "eGameEvent_AdvancedGuideEnter"}, 3},
        {3, {"eGameEvent_GamePlayEnter"}, 3},
    };
    for (const Case& c : cases) {
        guide.GuideType = c.guideType;
        events.Clear();
        // The server's log keeps growing over the cases, so each one counts its request from here.
        const int asked = server->LogCount("GCToSS.LoadComplete");
        play().Enter();
        // Checked before any network step: the entry raises these events itself, in this order.
        EXPECT_EQ(events.Names(), c.events) << c.guideType;
        EXPECT_EQ(guide.GuideType, c.guideTypeAfter);
        EXPECT_TRUE(StepUntil([&] { return server->LogCount("GCToSS.LoadComplete") == asked + 1; }));
        play().Exit();
    }
    EXPECT_EQ(Vantrel::Model::GamePlayGuideModel::Instance().NowTaskId, 90004);
    // The scene "pvp_test" has no map-load row: the camera type and the shop stay.
    EXPECT_TRUE(log.Contains("can not find levelName in MapLoadCfg.xml!"));
    // This scene does have a map-load row, and it must be loaded before Enter, which looks the row
    // up by the level.
    engine::SceneManager::LoadScene("pvp_001");
    play().Enter();
    EXPECT_EQ(Vantrel::GameEntity::MapCameraType(), 0);
    EXPECT_EQ(Vantrel::Ctrl::GamePlayCtrl::Instance().ShopID, 1);
    play().Exit();
    // A spectator gets the spectator layout instead of the HUD.
    Vantrel::GameEntity::PlayerManager::Instance->LocalAccount->ObType = GameDefine::ObPlayerOrPlayer::PlayerObType;
    events.Clear();
    log.Clear();
    play().Enter();
    EXPECT_EQ(events.Count("eGameEvent_GamePlayEnter"), 0);
    EXPECT_TRUE(UIViewer::Instance) << "the spectator layout";
    EXPECT_TRUE(UIViewerPersonInfo::Instance) << "with its hero heads";
    play().Exit();
}

TEST_F(PlayStateTest, TheFallenBaseEndsTheBattleWithBuildingsAndHeroesLeft) {
    SpawnBattle();
    auto& machine = GameStateManager::Instance();
    // With no current state, the change below has nothing to leave and only enters the play state.
    machine.currentState = nullptr;
    machine.ChangeGameStateTo(GameStateType::GS_Play);  // its entry sets the buildings up
    // The event carries the id of the fallen building, here 2, the enemy base. The state has
    // already changed when Broadcast returns; no frame is stepped.
    EventCenter::Broadcast<std::uint64_t>(EGameEvent::eGameEvent_GameOver, 2);
    EXPECT_EQ(machine.GetCurState()->GetStateType(), GameStateType::GS_Over);
    std::vector<std::uint64_t> ids;
    for (auto [id, e] : EntityManager::AllEntitys) ids.push_back(id);
    // The heroes come first because SpawnBattle adds them before the play state's entry adds the
    // buildings.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{kLocalHero, kAllyHero, kEnemyHero, 3, 2}));
    for (auto [id, e] : EntityManager::AllEntitys) {
        if (e->RealEntity) {
            EXPECT_FALSE(e->RealEntity->enabled()) << id;
            EXPECT_FALSE(e->RealEntity->SyncEntity) << id;
        }
    }
    ASSERT_TRUE(BaseDaBomb::Instance);
    EXPECT_EQ(BaseDaBomb::Instance->Entity, Entity(2));
    EXPECT_TRUE(BaseDaBomb::Instance->isBombBase);
    // The bomb component sits on the main camera's own object, so the follow script there must be
    // off and without a target, or it would compete for the camera.
    EXPECT_EQ(engine::Camera::main()->gameObject(), BaseDaBomb::Instance->gameObject());
    SmoothFollow* follow = engine::Camera::main()->gameObject()->GetComponent<SmoothFollow>();
    EXPECT_FALSE(follow->enabled());
    EXPECT_FALSE(follow->target);
    EXPECT_NE(engine::GameObject::Find("morvelin(Clone)"), nullptr);
    // Leaving the play state took its listener off, so a second game-over notice would not reach
    // it.
    EXPECT_EQ(EventCenter::ListenerCount(EGameEvent::eGameEvent_GameOver), 0u);
    machine.GetCurState()->Exit();
    // Assigned directly, so the play state becomes current without its entry running again.
    machine.currentState = machine.getState(GameStateType::GS_Play);
}

}  // namespace
