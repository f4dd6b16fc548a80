// A whole battle, end to end: the client booted as the executable boots it (the project's
// resources: the battle scene, its buildings, the models and effects), on a stepped clock,
// against the scripted game server's battle script on 127.0.0.1. The player's actions are
// the requests the HUD would send; the server's scripted answers drive the
// battle world, which must mirror them entity by entity, and the client must come back to
// the room with nothing of the battle left.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "battle/BattleingData.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityFSM.h"
#include "battle/EntityManager.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "battle/SmoothFollow.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "core/GameState/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "game/QelVantrel.h"
#include "hud/DeathCtrl.h"
#include "hud/ScoreCtrl.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetworkManager.h"
#include "shell/LoadScene.h"
#include "shell/LoginCtrl.h"
#include "testkit/BattleClientFixture.h"
#include "testkit/EventRecorder.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"

namespace {

using Vantrel::FSM::FsmState;
using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameEntity::PlayerManager;
using Vantrel::GameState::GameStateType;

class BattleSessionTest : public testkit::BattleClientFixture {
protected:
    // Waits for the server to have handled `n` more of a request.
    bool ServerGot(const std::string& request, int before) {
        return WaitFor([&] { return server->LogCount(request) > before; });
    }
    void Request(const std::function<void()>& send, const std::string& request) {
        const int before = server->LogCount(request);
        send();
        ASSERT_TRUE(ServerGot(request, before)) << request;
    }

    static int StateOf(std::uint64_t id) {
        auto e = Entity(id);
        return e ? e->StateValue() : -2;
    }
    static engine::Vector3 ModelPos(std::uint64_t id) {
        auto e = Entity(id);
        return e && e->realObject ? e->realObject->transform()->position() : engine::Vector3(-1, -1, -1);
    }

    // From the login to the battle's first objects, checked on the way: at the hero choice the
    // battle, its map and its players are known; the loading screen comes and goes.
    void PlayToBattle() {
        ASSERT_NO_FATAL_FAILURE(LogInToHeroSelection());
        EXPECT_EQ(Vantrel::Model::GameUserModel::Instance().GameBattleID, 9001u);
        EXPECT_EQ(Vantrel::Model::GameUserModel::Instance().GameMapID, 1001u);
        EXPECT_EQ(PlayerManager::Instance->AccountDic.Count(), 3u);
        EXPECT_FALSE(QelVantrel::Instance->IsQuickBattle);

        Ctrl().EmsgToss_AskSelectHero(10002);
        ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Loading); })) << "no loading";
        EXPECT_NE(LoadScene::Instance(), nullptr);
        ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Play); })) << "no battle";
        // The battle-state notice that answers the load completion closes the loading screen.
        ASSERT_TRUE(WaitFor([] { return EntityManager::AllEntitys.ContainsKey(kWolf) && !LoadScene::Instance(); }));
        // The battle's opening notices end with the soldiers' marching orders.
        ASSERT_TRUE(WaitFor([] { return StateOf(kSoldierB) == static_cast<int>(FsmState::FSM_STATE_RUN); }));
        EXPECT_EQ(Entity(kLocalHero)->HpMax, 600);
    }
};

void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(BattleSessionTest, TheClientMirrorsTheBattleAndReturnsToTheRoomWithNothingLeft) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());

    // --- the registry: the scene's buildings, then the appearing objects, in order
    std::vector<std::uint64_t> order;
    for (auto [id, e] : EntityManager::AllEntitys) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kLocalHero, kAllyHero, kEnemyHero,
                                                 kSoldierA, kSoldierB, kWolf}));
    struct Want {
        std::uint64_t id;
        EntityCampType camp;
        EntityType type;
    } wants[] = {{1, EntityCampType::CampTypeA, EntityType::Building},   {2, EntityCampType::CampTypeB, EntityType::Building},
                 {kLocalHero, EntityCampType::CampTypeA, EntityType::Player}, {kAllyHero, EntityCampType::CampTypeA, EntityType::Player},
                 {kEnemyHero, EntityCampType::CampTypeB, EntityType::Player}, {kSoldierA, EntityCampType::CampTypeA, EntityType::Soldier},
                 {kSoldierB, EntityCampType::CampTypeB, EntityType::Soldier}, {kWolf, EntityCampType::CampTypeKind, EntityType::Monster}};
    for (const Want& w : wants) {
        ASSERT_TRUE(Entity(w.id)) << w.id;
        EXPECT_EQ(Entity(w.id)->EntityCamp, w.camp) << w.id;
        EXPECT_EQ(Entity(w.id)->entityType, w.type) << w.id;
    }
    auto* players = PlayerManager::Instance;
    ASSERT_TRUE(players->LocalPlayer);
    EXPECT_EQ(players->LocalPlayer->GameObjGUID, kLocalHero);
    SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->target.get(), Entity(kLocalHero)->realObject->transform());
    // The scoreboard rows of the hero list.
    EXPECT_EQ(BattleingData::AllBlueHeroBattle.Count(), 2u);
    EXPECT_EQ(BattleingData::AllRedHeroBattle.Count(), 1u);
    EXPECT_EQ(BattleingData::AllBlueHeroBattle.Find(kLocalHero)->GetId(0), 1001);
    EXPECT_FLOAT_EQ(Entity(kLocalHero)->AtkDis, 2);

    // --- the soldiers march: projected along their directions at 3.25 units per second
    const float marchBegan = Entity(kSoldierA)->GOSSI()->fBeginTime;
    ASSERT_NO_FATAL_FAILURE(RunFor(2.0));
    const float marched = engine::Time::realtimeSinceStartup() - marchBegan;
    const float s = 3.25f * marched / std::sqrt(2.0f);
    EXPECT_EQ(StateOf(kSoldierA), static_cast<int>(FsmState::FSM_STATE_RUN));
    ExpectNear(ModelPos(kSoldierA), {30 + s, 60, 30 + s}, 0.1f, "soldier A");
    ExpectNear(ModelPos(kSoldierB), {70 - s, 60, 70 - s}, 0.1f, "soldier B");

    // --- the local hero runs east, then stops
    Request([] { Ctrl().EmsgToss_AskMoveDir({1, 0, 0}); }, "GCToSS.MoveDir");
    ASSERT_TRUE(WaitFor([] { return StateOf(kLocalHero) == static_cast<int>(FsmState::FSM_STATE_RUN); }));
    const float runBegan = Entity(kLocalHero)->GOSSI()->fBeginTime;
    ASSERT_NO_FATAL_FAILURE(RunFor(1.0));
    const float ran = engine::Time::realtimeSinceStartup() - runBegan;
    ExpectNear(ModelPos(kLocalHero), {20 + 3.5f * ran, 60, 20}, 0.1f, "running hero");
    Request([] { Ctrl().EmsgToss_AskStopMove(); }, "GCToSS.StopMove");
    ASSERT_TRUE(WaitFor([] { return StateOf(kLocalHero) == static_cast<int>(FsmState::FSM_STATE_FREE); }));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.5));
    ExpectNear(ModelPos(kLocalHero), {23.5f, 60, 20}, 0.15f, "stopped hero");

    // --- a fireball: stages, the projectile the frame after its notice, the slowing buff
    Request([] { Ctrl().EmsgToss_AskUseSkill(100201); }, "GCToSS.UseSkill");
    ASSERT_TRUE(WaitFor([] { return Vantrel::Skill::BuffManager::Instance().IsHaveBuff(21); }));
    EXPECT_EQ(Entity(kLocalHero)->EntitySkillID, 100201);
    EXPECT_FLOAT_EQ(Entity(kEnemyHero)->Hp, 650);
    EXPECT_FLOAT_EQ(Entity(kLocalHero)->Mp, 260);
    // Whether the projectile's end notice comes before the projectile is made (then it flies
    // out its own two seconds) or after depends on how the frames arrive; either way it is
    // gone two seconds on. The buff's two seconds run out on the same clock.
    ASSERT_NO_FATAL_FAILURE(RunFor(2.2));
    EXPECT_FALSE(Vantrel::Effect::EffectManager::m_EffectMap.ContainsKey(11));
    EXPECT_LE(Vantrel::Skill::BuffManager::Instance().buffDict.Find(21)->get()->buffTime, 0.0f);

    // --- a kill: the enemy dies, the scoreboard, CP and the local hero's level follow
    Request([] { Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("kill"); }, "GCToSS.GMCmd");
    ASSERT_TRUE(WaitFor([] { return Entity(kLocalHero)->Level == 2; }));
    EXPECT_EQ(StateOf(kEnemyHero), static_cast<int>(FsmState::FSM_STATE_DEAD));
    EXPECT_FALSE(Vantrel::Skill::BuffManager::Instance().IsHaveBuff(21));  // removed with its target's death
    const HeroBattleInfo& me = *BattleingData::AllBlueHeroBattle.Find(kLocalHero);
    EXPECT_EQ(me.Kills, 1);
    EXPECT_EQ(me.Cp, 300);
    EXPECT_EQ(me.Level, 2);
    EXPECT_EQ(BattleingData::AllBlueHeroBattle.Find(kAllyHero)->Assist, 1);
    EXPECT_EQ(BattleingData::AllRedHeroBattle.Find(kEnemyHero)->Deaths, 1);
    ASSERT_TRUE(Vantrel::MsgInfoManager::Instance().data);
    EXPECT_EQ(Vantrel::MsgInfoManager::Instance().data->NameKill, "Ranger");
    EXPECT_EQ(Vantrel::MsgInfoManager::Instance().data->NameDeath, "Mira");
    Request([] { Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("revive"); }, "GCToSS.GMCmd");
    ASSERT_TRUE(WaitFor([] { return StateOf(kEnemyHero) == static_cast<int>(FsmState::FSM_STATE_FREE); }));

    // --- the local hero dies and buys its rebirth
    testkit::EventRecorder death;
    death.Listen(EGameEvent::eGameEvent_NotifyDeathEnter);
    death.Listen(EGameEvent::eGameEvent_NotifyDeathExit);
    Request([] { Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("die"); }, "GCToSS.GMCmd");
    ASSERT_TRUE(WaitFor([&] { return death.Count("eGameEvent_NotifyDeathEnter") == 1; }));
    EXPECT_EQ(StateOf(kLocalHero), static_cast<int>(FsmState::FSM_STATE_DEAD));
    Request([] { Ctrl().Resurrection(); }, "GCToSS.BuReborn");
    ASSERT_TRUE(WaitFor([] { return StateOf(kLocalHero) == static_cast<int>(FsmState::FSM_STATE_FREE); }));
    EXPECT_EQ(death.Count("eGameEvent_NotifyDeathExit"), 1);

    // --- out of sight and back: a hero is hidden and kept, a soldier deleted; a hero shown
    // again 7 units from its last free position is put back there
    Request([] { Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("fog"); }, "GCToSS.GMCmd");
    ASSERT_TRUE(WaitFor([] { return !Entity(kSoldierB); }));
    EXPECT_FALSE(Entity(kEnemyHero)->realObject->activeSelf());
    Request([] { Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("sight"); }, "GCToSS.GMCmd");
    ASSERT_TRUE(WaitFor([] { return Entity(kEnemyHero)->realObject->activeSelf(); }));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.1));
    ExpectNear(ModelPos(kEnemyHero), {80, 60, 80}, 0.01f, "snapped back");

    // --- the enemy base falls
    const engine::Ref<engine::GameObject> heroModel = Entity(kLocalHero)->realObject;
    const engine::Ref<engine::GameObject> soldierModel = Entity(kSoldierA)->realObject;
    const engine::Ref<engine::GameObject> towerModel = Entity(3)->realObject;
    Request([] { Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("win"); }, "GCToSS.GMCmd");
    ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Over); }));
    // The personal result is the last of the battle's closing notices.
    ASSERT_TRUE(WaitFor([] { return Vantrel::Ctrl::ScoreCtrl::Instance().mGotGole == 120; }));
    for (auto [id, e] : EntityManager::AllEntitys)
        EXPECT_TRUE(e->entityType == EntityType::Building || e->entityType == EntityType::Player) << id;
    EXPECT_EQ(EntityManager::AllEntitys.Count(), 13u);
    EXPECT_EQ(BattleingData::AllBlueHeroBattle.Count() + BattleingData::AllRedHeroBattle.Count(), 0u);
    EXPECT_EQ(Vantrel::Ctrl::ScoreCtrl::Instance().mListMentDate.size(), 3u);
    EXPECT_EQ(players->LocalPlayer->StateSituation, GameDefine::SITUATION::WIN);

    // --- the score screen after 6 s, the room after 18 s
    testkit::EventRecorder score;
    score.Listen(EGameEvent::eGameEvent_ScoreEnter);
    score.Listen(EGameEvent::eGameEvent_ScoreExit);
    ASSERT_NO_FATAL_FAILURE(RunFor(6.5, 0.1));
    EXPECT_EQ(score.Names(), std::vector<std::string>{"eGameEvent_ScoreEnter"});
    const int reEnter = server->LogCount("GCToCS.AskReEnterRoom");
    ASSERT_NO_FATAL_FAILURE(RunFor(12.0, 0.1));
    EXPECT_EQ(score.Names(), (std::vector<std::string>{"eGameEvent_ScoreEnter", "eGameEvent_ScoreExit"}));
    ASSERT_TRUE(ServerGot("GCToCS.AskReEnterRoom", reEnter));
    ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Room); })) << "not back in the room";

    // --- nothing of the battle is left
    EXPECT_EQ(EntityManager::AllEntitys.Count(), 0u);
    EXPECT_EQ(Vantrel::Effect::EffectManager::m_EffectMap.Count(), 0u);
    EXPECT_EQ(SceneSoundManager::Instance().sceneSound.Count(), 0u);
    EXPECT_EQ(engine::GameObject::Find("GameMapObjs"), nullptr);
    EXPECT_FALSE(heroModel);
    EXPECT_FALSE(soldierModel);
    EXPECT_FALSE(towerModel);
    for (EGameEvent id : {EGameEvent::eGameEvent_GameOver, EGameEvent::eGameEvent_IntoLobby,
                          EGameEvent::eGameEvent_LocalPlayerRange, EGameEvent::eGameEvent_Loading,
                          EGameEvent::eGameEvent_AddMiniMap, EGameEvent::eGameEvent_NotifyBuildingDes})
    {
        // The minimap's clock hears the loading and the end of every battle, for the whole run.
        const bool clock = id == EGameEvent::eGameEvent_Loading || id == EGameEvent::eGameEvent_GameOver;
        EXPECT_EQ(EventCenter::ListenerCount(id), clock ? 1u : 0u) << Vantrel::EnumName(id);
    }
    EXPECT_EQ(Vantrel::Skill::BuffManager::Instance().buffDict.Count(), 0u) << "buffs";
    EXPECT_FALSE(players->LocalPlayer) << "local hero";
    EXPECT_EQ(players->AccountDic.Count(), 0u) << "accounts";
}

TEST_F(BattleSessionTest, ABattleIsEnteredAgainAfterTheGateConnectionIsMadeAgain) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    const std::size_t objects = EntityManager::AllEntitys.Count();
    testkit::EventRecorder rec;
    rec.Listen(EGameEvent::eGameEvent_ReconnectToBatttle);
    // The gate hangs up: the client clears its battle objects, connects again, sends the
    // reconnect request, is told the battle goes on, asks to enter it and is sent it again.
    const int reconnects = server->LogCount("GCToCS.ReconnectToGame");
    std::string error;
    ASSERT_TRUE(server->Inject("gate", "close", error)) << error;
    ASSERT_TRUE(WaitFor([] { return !EntityManager::AllEntitys.ContainsKey(kLocalHero); }));
    ASSERT_TRUE(ServerGot("GCToCS.ReconnectToGame", reconnects));
    ASSERT_TRUE(WaitFor([] { return EntityManager::AllEntitys.ContainsKey(kWolf); }));
    EXPECT_EQ(rec.Count("eGameEvent_ReconnectToBatttle"), 1);
    EXPECT_TRUE(log.Contains("battle play but send loadcomplete!"));
    EXPECT_TRUE(InState(GameStateType::GS_Play));
    EXPECT_EQ(EntityManager::AllEntitys.Count(), objects);
    EXPECT_EQ(PlayerManager::Instance->LocalPlayer->GameObjGUID, kLocalHero);
    EXPECT_TRUE(WaitFor([] { return StateOf(kSoldierA) == static_cast<int>(FsmState::FSM_STATE_RUN); }));
    // The battle goes on.
    Request([] { Ctrl().EmsgToss_AskMoveDir({1, 0, 0}); }, "GCToSS.MoveDir");
    ASSERT_TRUE(WaitFor([] { return StateOf(kLocalHero) == static_cast<int>(FsmState::FSM_STATE_RUN); }));
}

TEST_F(BattleSessionTest, NoticesNamingUnknownObjectsOrFarOutsideTheMapLeaveTheBattleGoingOn) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    const std::size_t objects = EntityManager::AllEntitys.Count();
    std::string error;
    for (const char* action : {
             "send RunningState { objguid: 424242 pos { x: 1 z: 1 } dir { angle: 0 } movespeed: 100 }",
             "send HPChange { guid: 424242 hp: 1 }",
             "send DeadState { objguid: 424242 pos { x: 1 z: 1 } dir { angle: 0 } }",
             "send BuffEffect { guid: 1 effectid: 1001 uniqueid: 99 targuid: 424242 time: 100 state: 0 }",
             "send FreeState { objguid: 6001 pos { x: 1 z: 1 } }",
             "send RunningState { objguid: 6001 pos { x: 2147483647 z: -2147483648 } dir { angle: 2147483647 } movespeed: 2147483647 }",
             "send NotifySkillModelStartForceMove { guid: 6002 effectid: 6001 dir { angle: 0 } pod { x: -2147483648 z: 0 } speed: -2147483648 }",
             "send DeadState { objguid: 7001 pos { x: 1 z: 1 } }"})
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    // The battle goes on: the answer to a move comes after every injected notice.
    Request([] { Ctrl().EmsgToss_AskMoveDir({1, 0, 0}); }, "GCToSS.MoveDir");
    ASSERT_TRUE(WaitFor([] { return StateOf(kLocalHero) == static_cast<int>(FsmState::FSM_STATE_RUN); }));
    EXPECT_TRUE(log.Contains("Handle Error msgid: 18"));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.0));
    EXPECT_EQ(EntityManager::AllEntitys.Count(), objects);
    EXPECT_EQ(StateOf(kWolf), static_cast<int>(FsmState::FSM_STATE_FREE));
    EXPECT_FALSE(Vantrel::Skill::BuffManager::Instance().IsHaveBuff(99));
    const engine::Vector3 far = ModelPos(kSoldierA);
    EXPECT_TRUE(std::isfinite(far.x) && std::isfinite(far.z));
}

TEST_F(BattleSessionTest, ADeathTimerSentAtTheEarliestTimeThereIsLeavesTheBattleGoingOn) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    auto& death = Vantrel::Ctrl::DeathCtrl::Instance();
    death.mRecoveryNums = 0;
    // The notice as a broken server sends it: the rest of the record unset.
    std::string error;
    ASSERT_TRUE(server->Inject("gate", "sendraw 53 18 80 80 80 80 80 80 80 80 80 01", error)) << error;
    // The time it took to arrive is the longest there is.
    ASSERT_TRUE(WaitFor([&] { return death.mbeforeTime > 9.2e15f; }));
    EXPECT_TRUE(std::isfinite(death.mbeforeTime));
    // An ordinary death timer after it is applied as it comes.
    ASSERT_TRUE(server->Inject("gate", "send RebornTimes { masterguid: 5001 sendtimes: ${now} gold: 150 remain_times: 4000 reborn_time: 2 }", error))
        << error;
    ASSERT_TRUE(WaitFor([&] { return death.mRecoveryNums == 2; }));
    EXPECT_FLOAT_EQ(death.mLastTime, 4.0f);
    EXPECT_LT(death.mbeforeTime, 60.0f);
    // The battle goes on.
    ASSERT_NO_FATAL_FAILURE(RunFor(1.0));
    Request([] { Ctrl().EmsgToss_AskMoveDir({1, 0, 0}); }, "GCToSS.MoveDir");
    ASSERT_TRUE(WaitFor([] { return StateOf(kLocalHero) == static_cast<int>(FsmState::FSM_STATE_RUN); }));
    EXPECT_TRUE(Vantrel::Network::NetworkManager::Instance().IsConnected());
}

}  // namespace
