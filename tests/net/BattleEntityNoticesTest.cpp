// The battle's phase, the seats, appearing and disappearing objects and their state
// messages, through real frames from the scripted server.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "BattleNoticeFixture.h"
#include "GSToGC.pb.h"
#include "battle/CGameObjectSyncInfo.h"
#include "battle/EffectManager.h"
#include "battle/Entity.h"
#include "battle/EntityFSM.h"
#include "core/CEvent.h"
#include "core/Dictionary.h"
#include "core/GameState/GameStateManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/GameUserModel.h"

using namespace nettest;
using Vantrel::FSM::FsmState;
using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::EntityType;
using Vantrel::GameEntity::PlayerManager;
using Vantrel::GameState::GameStateType;

namespace {

// The states are kept as plain integers so that they compare directly with what StateOf gives.
constexpr int kFree = static_cast<int>(FsmState::FSM_STATE_FREE);
constexpr int kRun = static_cast<int>(FsmState::FSM_STATE_RUN);
constexpr int kDead = static_cast<int>(FsmState::FSM_STATE_DEAD);
constexpr int kRelive = static_cast<int>(FsmState::FSM_STATE_RELIVE);
constexpr int kForceMove = static_cast<int>(FsmState::FSM_STATE_FORCEMOVE);

// Each axis is checked on its own, so a failure names the axis as well as the label. The tolerance
// is absolute: for coordinates of a few dozen units it absorbs float rounding, but near 21 million
// neighbouring floats are 2 apart, so there it demands the exact value.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

class BattleEntityNoticesTest : public BattleNoticeFixture {};

// Wire positions are integer hundredths of a unit and carry no height: 12345 becomes 123.45 and y
// is set to 60. Wire angles are ten-thousandths of a radian.
TEST_F(BattleEntityNoticesTest, PositionsAndDirectionsFromTheWire) {
    CGLCtrl_GameLogic& ctrl = CGLCtrl_GameLogic::Instance();
    struct PosCase {
        int x, z;
        // The last case takes both ends of the int range, where a conversion that scaled in
        // integers could overflow. The minimum is written as a subtraction because 2147483648 does
        // not fit an int, so negating that literal would not give an int.
        engine::Vector3 want;
    } positions[] = {{12345, -250, {123.45f, 60, -2.5f}}, {0, 0, {0, 60, 0}}, {2147483647, -2147483647 - 1, {21474836.f, 60, -21474836.f}}};
    for (const PosCase& c : positions) {
        GSToGC::Pos p;
        p.set_x(c.x);
        p.set_z(c.z);
        ExpectNear(ctrl.ConvertPosToVector3(&p), c.want, "position");
    }
    // An absent position gives a plain zero vector, so its y is 0 and not the 60 of a converted
    // one.
    ExpectNear(ctrl.ConvertPosToVector3(nullptr), {0, 0, 0}, "absent position");
    struct DirCase {
        int angle;
        // The angle turns from +x towards +z. 15708 is 1.5708 radians, a little over a quarter
        // turn, so its cosine is about -0.000004 and not zero; hence the tolerance on x and z,
        // while y must be exactly 0.
        engine::Vector3 want;
    } dirs[] = {{0, {1, 0, 0}}, {15708, {0, 0, 1}}, {31416, {-1, 0, 0}}, {-15708, {0, 0, -1}}};
    for (const DirCase& c : dirs) {
        GSToGC::Dir d;
        d.set_angle(c.angle);
        const engine::Vector3 v = CGLCtrl_GameLogic::ConvertDirToVector3(&d);
        EXPECT_NEAR(v.x, c.want.x, 1e-4) << c.angle;
        EXPECT_EQ(v.y, 0.0f);
        EXPECT_NEAR(v.z, c.want.z, 1e-4) << c.angle;
    }
    // The sine and cosine are taken in double and narrowed, to the last bit: at these angles
    // single precision would give another sine.
    for (int angle : {1624, 1715, 1974}) {
        GSToGC::Dir d;
        d.set_angle(angle);
        // The order of the roundings matters: the division is done in float and its result is then
        // widened. Dividing by a double 10000.0 would give a slightly different angle, and the
        // exact comparisons below could fail.
        const double a = static_cast<float>(angle) / 10000.0f;
        const engine::Vector3 v = CGLCtrl_GameLogic::ConvertDirToVector3(&d);
        EXPECT_EQ(v.x, static_cast<float>(std::cos(a))) << angle;
        EXPECT_EQ(v.z, static_cast<float>(std::sin(a))) << angle;
    }
    // Unlike an absent position, an absent direction has no default value and throws.
    EXPECT_THROW(CGLCtrl_GameLogic::ConvertDirToVector3(nullptr), std::exception);
}

// Sends the same opening battle twice, first in the loading state and then in play, and checks
// accounts, entities, models and map events. A second appear for objects already known follows.
TEST_F(BattleEntityNoticesTest, SeatsThenAppearingObjectsAreCreatedRegisteredAndFree) {
    events.Listen(EGameEvent::eGameEvent_SeatPosUpdate);
    events.Listen(EGameEvent::eGameEvent_InitMiniMap);
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Ientity>>(EGameEvent::eGameEvent_AddMiniMap);
    events.Listen<int>(EGameEvent::eGameEvent_LocalPlayerPassiveSkills);
    // An appear while loading is not even read.
    SetState(GameStateType::GS_Loading);
    SpawnBattle();
    EXPECT_EQ(EntityManager::AllEntitys.Count(), 0u);
    // The seat update did come through while loading, so the empty entity table above shows
    // appears being dropped and not a silent connection.
    EXPECT_EQ(events.Count("eGameEvent_SeatPosUpdate"), 1);
    SetState(GameStateType::GS_Play);
    SpawnBattle();

    PlayerManager& players = *PlayerManager::Instance;
    ASSERT_EQ(players.AccountDic.Count(), 3u);
    ASSERT_TRUE(players.LocalAccount);
    EXPECT_EQ(players.LocalAccount->GameUserSeat, 1u);
    EXPECT_EQ(players.AccountDic.Find(1003)->get()->GameUserNick, "Mira");
    // The order of the table is checked too, not just its contents: with nothing removed yet, the
    // objects stand in the order in which they were added.
    std::vector<std::uint64_t> order;
    for (auto [id, e] : EntityManager::AllEntitys) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{kLocalHero, kAllyHero, kEnemyHero, kSoldierA, kSoldierB, kWolf}));
    struct Want {
        std::uint64_t id;
        EntityCampType camp;
        EntityType type;
        engine::Vector3 pos;
    } wants[] = {
        {kLocalHero, EntityCampType::CampTypeA, EntityType::Player, {20, 60, 20}},
        {kAllyHero, EntityCampType::CampTypeA, EntityType::Player, {20, 60, 26}},
        {kEnemyHero, EntityCampType::CampTypeB, EntityType::Player, {80, 60, 80}},
        {kSoldierA, EntityCampType::CampTypeA, EntityType::Soldier, {30, 60, 30}},
        {kSoldierB, EntityCampType::CampTypeB, EntityType::Soldier, {70, 60, 70}},
        {kWolf, EntityCampType::CampTypeKind, EntityType::Monster, {50, 60, 20}},
    };
    for (const Want& w : wants) {
        auto e = Entity(w.id);
        ASSERT_TRUE(e) << w.id;
        EXPECT_EQ(e->EntityCamp, w.camp) << w.id;
        EXPECT_EQ(e->entityType, w.type) << w.id;
        EXPECT_EQ(StateOf(w.id), kFree) << w.id;
        // The model and the movement record must agree on the spawn point, because the record goes
        // on to place the model in later frames.
        ExpectNear(ModelPos(w.id), w.pos, "model");
        ExpectNear(e->GOSSI()->sServerBeginPos, w.pos, "sync");
    }
    ASSERT_TRUE(players.LocalPlayer);
    EXPECT_EQ(players.LocalPlayer->GameObjGUID, kLocalHero);
    EXPECT_EQ(events.Count("eGameEvent_InitMiniMap"), 1);
    EXPECT_EQ(events.Count("eGameEvent_LocalPlayerPassiveSkills(10002)"), 1);
    int shownOnMap = 0;
    // The recorded name has the event's argument appended, here a shared pointer whose text cannot
    // be known beforehand, so only the start is compared. Calling rfind with position 0 looks at
    // the start of the string alone. Six matches mean one for each spawned object.
    for (const std::string& n : events.Names()) shownOnMap += n.rfind("eGameEvent_AddMiniMap", 0) == 0 ? 1 : 0;
    EXPECT_EQ(shownOnMap, 6);

    // Again: a hero is shown again without touching its state (its movement record, not the
    // message, then places it); an NPC is left alone.
    auto hero = Entity(kEnemyHero);
    // The hero is put into the run state first, so that a reset to free by the second appear would
    // show.
    hero->OnFSMStateChange(Vantrel::FSM::EntityRunFSM::Instance());
    events.Clear();
    // Both entries carry positions that differ from the spawn points. Had the soldier's been
    // applied, its model would stand at {1, 60, 1} instead of {30, 60, 30}.
    Send(R"(GOAppear {
      info { masterguid: 1003 objguid: 5003 camp: 2 pos { x: 7500 z: 7500 } dir { angle: 0 } obj_type: ObjType_Hero obj_type_id: 10003 }
      info { objguid: 6001 camp: 1 pos { x: 100 z: 100 } dir { angle: 0 } obj_type: ObjType_NPC obj_type_id: 20001 } })");
    EXPECT_EQ(StateOf(kEnemyHero), kRun);
    // One event for two entries: the hero goes back on the map, the soldier raises nothing, and
    // neither the map's start nor the passive skills are announced again. The assertion also
    // guards the index below.
    ASSERT_EQ(events.Names().size(), 1u);
    EXPECT_EQ(events.Names()[0].rfind("eGameEvent_AddMiniMap", 0), 0u);
    ExpectNear(ModelPos(kSoldierA), {30, 60, 30}, "NPC left alone");
    EXPECT_EQ(EntityManager::AllEntitys.Count(), 6u);
}

// Seat notices long and short: an entry that empties a seat takes the last account on it in
// the account table's order (after removals, new accounts take freed places), as a walk of the
// table from its end finds it, but without that walk for each entry.
TEST_F(BattleEntityNoticesTest, SeatNoticesEmptyTheLastAccountOnASeatWithoutAWalkEach) {
    PlayerManager& players = *PlayerManager::Instance;
    // The seed is fixed, so a failing round comes out the same on the next run.
    std::mt19937 draw(11);
    for (int round = 0; round < 30; ++round) {
        players.AccountDic.Clear();
        // The local account is held apart from the table, so clearing the table alone would carry
        // it over from the round before.
        players.LocalAccount.reset();
        // The same entries applied to a plain table, as the removal is specified.
        Vantrel::Dictionary<std::uint64_t, std::uint32_t> want;
        GSToGC::BattleSeatPosInfo notice;
        for (int i = 0; i < 60; ++i) {
            const std::uint32_t pos = 1 + draw() % 4;
            // About a third of the entries empty a seat. The others draw from twelve accounts for
            // four seats, so accounts often share a seat, which is when it matters which one is
            // last. Twelve also stays below the room's limit of sixteen, so no entry is refused
            // here.
            const std::uint64_t guid = draw() % 3 == 0 ? 0 : 2000 + draw() % 12;
            auto* entry = notice.add_posinfo();
            entry->set_pos(static_cast<int>(pos));
            entry->set_guid(guid);
            if (guid != 0) {
                want.Set(guid, pos);
                continue;
            }
            // The iterator steps back before it is read, since end() itself holds no entry. If
            // 2003 and then 2007 sit on seat 2, emptying seat 2 removes 2007 and leaves 2003. The
            // break is needed because one entry removes at most one account and the iterator must
            // not be used after the removal.
            for (auto it = want.end(); it != want.begin();) {
                --it;
                if (it.value() == pos) {
                    want.Remove(it.key());
                    break;
                }
            }
        }
        // The notice is handled when the next frame runs, so Frame must come before the table is
        // read.
        DispatchInNextFrame(9, notice);
        Frame();
        std::vector<std::pair<std::uint64_t, std::uint32_t>> got, expected;
        for (auto [id, player] : players.AccountDic) got.emplace_back(id, player->GameUserSeat);
        for (auto [id, seat] : want) expected.emplace_back(id, seat);
        // The pairs are compared in table order, so a right set of accounts in a wrong order fails
        // as well.
        ASSERT_EQ(got, expected) << "round " << round;
    }
    // A hundred thousand entries: fifty thousand new accounts on seats 1 to 4, then as many
    // entries emptying seats 5 to 8, which nobody holds, and at last seat 4 emptied once.
    players.AccountDic.Clear();
    GSToGC::BattleSeatPosInfo flood;
    for (int i = 0; i < 100000; ++i) {
        auto* entry = flood.add_posinfo();
        // The emptying entries name seats that were never filled, so each search would have to go
        // through every account before giving up.
        entry->set_pos(i < 50000 ? 1 + i % 4 : 5 + i % 4);
        entry->set_guid(i < 50000 ? 100000 + static_cast<std::uint64_t>(i) : 0);
    }
    // The guid is left unset and reads as 0, which makes this an emptying entry.
    flood.add_posinfo()->set_pos(4);
    const auto start = std::chrono::steady_clock::now();
    DispatchInNextFrame(9, flood);
    Frame();
    // Seconds; a walk of the accounts for each emptying entry took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    // A room seats sixteen accounts at most: the rest of the new ones are refused in one line.
    constexpr std::size_t kMost = PlayerManager::kMostRoomAccounts;
    // Sixteen of the 50000 new accounts are seated, 100000 to 100015, so 49984 are refused, and
    // they share a single log line however many they are.
    EXPECT_EQ(log.Count("seat notice: " + std::to_string(50000 - kMost) + " entries would seat more than 16 accounts; refused"), 1);
    // The seated accounts with i = 3, 7, 11 and 15 are on seat 4. The final entry removes the last
    // of them, 100015, which leaves fifteen.
    EXPECT_EQ(players.AccountDic.Count(), kMost - 1);
    EXPECT_EQ(players.AccountDic.Find(100000 + kMost - 1), nullptr);  // the last on seat 4
}

// A hero that disappears stays registered with its model switched off, so a later appear can show
// the same entity again. A soldier is dropped from the table altogether.
TEST_F(BattleEntityNoticesTest, DisappearingHeroesAreHiddenAndOtherObjectsDeleted) {
    SpawnBattle();
    events.Listen<std::uint64_t>(EGameEvent::eGameEvent_RemoveMiniMap);
    // The third id belongs to no object. It must raise no map event, which the exact list of two
    // names below confirms.
    Send("DisappearInfo { guid: 5003 guid: 6002 guid: 424242 }");
    ASSERT_TRUE(Entity(kEnemyHero));
    EXPECT_FALSE(Entity(kEnemyHero)->realObject->activeSelf());
    EXPECT_FALSE(Entity(kSoldierB));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"eGameEvent_RemoveMiniMap(5003)", "eGameEvent_RemoveMiniMap(6002)"}));
    Send(R"(GOAppear { info { masterguid: 1003 objguid: 5003 camp: 2 pos { x: 7000 z: 7000 } dir { angle: 0 } obj_type: ObjType_Hero obj_type_id: 10003 } })");
    EXPECT_TRUE(Entity(kEnemyHero)->realObject->activeSelf());
}

TEST_F(BattleEntityNoticesTest, StateMessagesRecordTheServerMovementAndSwitchTheState) {
    SpawnBattle();
    auto soldier = Entity(kSoldierA);
    auto* sync = soldier->GOSSI();
    // The two times in the sync record are compared with this value to within float rounding, so
    // the engine clock has to read the same here and when the message is handled.
    const float arrival = engine::Time::realtimeSinceStartup();

    // Speeds come in hundredths like positions: 325 is 3.25 units.
    Send("RunningState { objguid: 6001 pos { x: 3100 z: 3000 } dir { angle: 0 } movespeed: 325 }");
    EXPECT_EQ(StateOf(kSoldierA), kRun);
    EXPECT_FLOAT_EQ(soldier->EntityFSMMoveSpeed, 3.25f);
    EXPECT_FLOAT_EQ(sync->fServerSpeed, 3.25f);
    ExpectNear(sync->sServerBeginPos, {31, 60, 30}, "run begin");
    ExpectNear(sync->sServerDir, {1, 0, 0}, "run direction");
    EXPECT_FLOAT_EQ(sync->fBeginTime, arrival);
    EXPECT_FLOAT_EQ(sync->fLastSyncSecond, arrival);

    // A free message leaves both speeds as they were.
    Send("FreeState { objguid: 6001 pos { x: 3200 z: 3000 } dir { angle: 15708 } }");
    EXPECT_EQ(StateOf(kSoldierA), kFree);
    EXPECT_FLOAT_EQ(soldier->EntityFSMMoveSpeed, 3.25f);
    EXPECT_FLOAT_EQ(sync->fServerSpeed, 3.25f);
    ExpectNear(soldier->EntityFSMPosition, {32, 60, 30}, "free position");

    // Without a direction the free and run messages are ignored.
    Send("RunningState { objguid: 6001 pos { x: 9000 z: 9000 } movespeed: 500 }");
    // This one has a direction but no position, and it is ignored as well.
    Send("FreeState { objguid: 6001 dir { angle: 0 } }");
    EXPECT_EQ(StateOf(kSoldierA), kFree);
    // Had the run message been applied, the record would begin at {90, 60, 90}.
    ExpectNear(sync->sServerBeginPos, {32, 60, 30}, "ignored");

    // A relive keeps the last speed and copies it into the sync record.
    Send("DeadState { objguid: 6001 pos { x: 3200 z: 3000 } dir { angle: 0 } spot: true }");
    EXPECT_EQ(StateOf(kSoldierA), kDead);
    EXPECT_TRUE(soldier->deadSpot);
    // The record's speed is wiped first, so the 3.25 found after the relive can only have been
    // copied from the entity's own speed.
    sync->fServerSpeed = 0;
    Send("NotifyGameObjectReliveState { guid: 6001 pos { x: 3000 z: 3000 } dir { angle: 0 } }");
    EXPECT_EQ(StateOf(kSoldierA), kRelive);
    EXPECT_FLOAT_EQ(sync->fServerSpeed, 3.25f);
    EXPECT_FLOAT_EQ(soldier->EntityFSMMoveSpeed, 3.25f);
}

// A base takes the position and the spot flag from a dead message but does not switch to the dead
// state. The second half shows how far a message gets when a direction is missing.
TEST_F(BattleEntityNoticesTest, AFallenBaseKeepsItsStateAndAMissingDirectionIsLoggedPerMessage) {
    SpawnBattle();
    // A base of the map, registered as the battle start registers buildings.
    auto base = EntityManager::Instance->HandleCreateEntity(2, EntityCampType::CampTypeB);
    // The entity is made by hand and not by an appear, so its category, type and starting state
    // are set here. Without the base category it would not stand for the case under test: the
    // soldier in the test above does go to dead on the same message.
    base->NPCCateChild = Vantrel::GameEntity::ENPCCateChild::eNPCChild_BUILD_Base;
    base->entityType = EntityType::Building;
    EntityManager::Instance->AddEntity(2, base);
    base->OnFSMStateChange(Vantrel::FSM::EntityFreeFSM::Instance());
    Send("DeadState { objguid: 2 pos { x: 100 z: 200 } dir { angle: 0 } spot: true }");
    EXPECT_EQ(StateOf(2), kFree);
    EXPECT_TRUE(base->deadSpot);
    ExpectNear(base->EntityFSMPosition, {1, 60, 2}, "base position");

    // No direction: the handler stops, the dispatch logs the id, the next message is handled.
    Send("DeadState { objguid: 6001 pos { x: 100 z: 200 } }");
    EXPECT_TRUE(log.Contains("Handle Error msgid: 18"));
    // The failure comes before the switch of state, so the soldier is still free.
    EXPECT_EQ(StateOf(kSoldierA), kFree);
    // The entries are handled in order and the second has no direction. What was done before it is
    // not undone, so 6101 exists; 6103 is complete but is never reached, because the failure ends
    // the whole message.
    Send(R"(GOAppear {
      info { objguid: 6101 camp: 1 pos { x: 100 z: 100 } dir { angle: 0 } obj_type: ObjType_NPC obj_type_id: 20001 }
      info { objguid: 6102 camp: 1 pos { x: 100 z: 100 } obj_type: ObjType_NPC obj_type_id: 20001 }
      info { objguid: 6103 camp: 1 pos { x: 100 z: 100 } dir { angle: 0 } obj_type: ObjType_NPC obj_type_id: 20001 } })");
    EXPECT_TRUE(log.Contains("Handle Error msgid: 12"));
    EXPECT_TRUE(Entity(6101));
    EXPECT_FALSE(Entity(6102));
    EXPECT_FALSE(Entity(6103));
    Send("RunningState { objguid: 6001 pos { x: 3100 z: 3000 } dir { angle: 0 } movespeed: 325 }");
    EXPECT_EQ(StateOf(kSoldierA), kRun);
}

TEST_F(BattleEntityNoticesTest, ForcedMovesStopWithinAUnitAndTeleportsPlayTheirEffects) {
    SpawnBattle();
    events.Listen<std::shared_ptr<Vantrel::GameEntity::Iplayer>>(EGameEvent::eGameEvent_HeroBackTown);
    // The start point, 2000 and 2600, is where the ally already stands, {20, 60, 26}. The speed of
    // 1500 becomes 15 units.
    Send("NotifySkillModelStartForceMove { guid: 5002 effectid: 6001 dir { angle: 0 } pod { x: 2000 z: 2600 } speed: 1500 }");
    auto ally = Entity(kAllyHero);
    EXPECT_EQ(StateOf(kAllyHero), kForceMove);
    EXPECT_EQ(ally->EntitySkillModelId, 6001);
    EXPECT_FLOAT_EQ(ally->GOSSI()->fForceMoveSpeed, 15.0f);
    EXPECT_EQ(Vantrel::Effect::EffectManager::m_EffectMap.Count(), 1u);  // the charge's start effect

    struct Case {
        int x;
        float want;
    } stops[] = {{2099, 20.0f}, {2100, 21.0f}};  // 0.99 units away stays, 1.0 snaps
    for (const Case& c : stops) {
        // The model is put back before each stop, so both cases measure their distance from x = 20
        // whatever the frames in between have done.
        ally->realObject->transform()->setPosition({20, 60, 26});
        Send("NotifySkillModelStartForceMoveStop { guid: 5002 effectid: 6001 pos { x: " + std::to_string(c.x) +
             " z: 2600 } }");
        EXPECT_NEAR(ModelPos(kAllyHero).x, c.want, 1e-4) << c.x;
        EXPECT_EQ(StateOf(kAllyHero), kForceMove);  // the stop switches nothing
    }
    // A teleport of an unknown object still plays its effects and tells the HUD, with no hero.
    const std::size_t effects = Vantrel::Effect::EffectManager::m_EffectMap.Count();
    Send("NotifySkillModelStartForceMoveTeleport { guid: 999 effectid: 6001 beginpos { x: 0 z: 0 } begindir { angle: 0 } tarpos { x: 500 z: 0 } }");
    EXPECT_EQ(Vantrel::Effect::EffectManager::m_EffectMap.Count(), effects + 2);
    // The teleport itself places the model (with its per-frame steps off, nothing moves it
    // back before we look).
    ally->RealEntity->setEnabled(false);
    Send("NotifySkillModelStartForceMoveTeleport { guid: 5002 effectid: 0 beginpos { x: 0 z: 0 } begindir { angle: 15708 } tarpos { x: 500 z: 100 } }");
    ExpectNear(ModelPos(kAllyHero), {5, 60, 1}, "teleported");
    ExpectNear(ally->realObject->transform()->forward(), {0, 0, 1}, "facing");
    // A missing hero is recorded as 0. The first teleport, of object 999, therefore gives the (0)
    // entry, and the second of the two events belongs to the ally.
    EXPECT_EQ(events.Count("eGameEvent_HeroBackTown(0)"), 1);
    EXPECT_EQ(events.Names().size(), 2u);
}

// Each row puts the client in a state, sends one battle phase and checks the events, the request
// and the warning that follow. The same phase can act differently by client state and reconnect
// flag: phase 3 on a reconnect raises Loading from the room, but in play it sends LoadComplete.
TEST_F(BattleEntityNoticesTest, BattlePhasesDriveHeroSelectionLoadingAndTheEnd) {
    std::vector<Vantrel::CEvent> sent;
    // The callback writes to a local vector by reference, so it is taken off the bus at the end of
    // the test. The loop uses EXPECT and not ASSERT, which would return early and skip that
    // removal.
    Callback<Vantrel::CEvent> record(this, [&](const Vantrel::CEvent& e) { sent.push_back(e); });
    for (EGameEvent id : {EGameEvent::eGameEvent_IntoHero, EGameEvent::eGameEvent_Loading})
        EventCenter::AddListener(id, record);
    events.Listen(EGameEvent::eGameEvent_RoomEnd);
    events.Listen<int>(EGameEvent::eGameEvent_HeroFirstTime);
    events.Listen(EGameEvent::eGameEvent_BatttleFinished);
    events.Listen(EGameEvent::eGameEvent_ReconnectToBatttle);
    auto& user = Vantrel::Model::GameUserModel::Instance();
    struct Case {
        bool reconnect;
        GameStateType state;
        int battleState;
        const char* events;     // bus events, in order
        const char* request;    // request the server must see, or ""
        const char* logLine;    // warning expected, or ""
    } cases[] = {
        {false, GameStateType::GS_Room, 0, "RoomEnd HeroFirstTime", "", ""},
        {false, GameStateType::GS_Hero, 2, "Loading", "", ""},
        {false, GameStateType::GS_Loading, 3, "Loading", "", ""},
        {false, GameStateType::GS_Play, 4, "", "", ""},
        {false, GameStateType::GS_Loading, 4, "", "GCToCS.AskReEnterRoom", ""},
        {true, GameStateType::GS_Lobby, 0, "IntoHero HeroFirstTime", "", ""},
        {true, GameStateType::GS_Room, 3, "Loading", "", "battle play "},
        {true, GameStateType::GS_Play, 3, "", "GCToSS.LoadComplete", "battle play but send loadcomplete!"},
        {true, GameStateType::GS_Loading, 2, "", "", ""},
        {true, GameStateType::GS_Play, 4, "BatttleFinished", "", ""},
    };
    for (const Case& c : cases) {
        SetState(c.state);
        user.IsReconnect = c.reconnect;
        // The records are cleared after SetState, so anything raised or logged on entering the
        // state is not taken for an effect of the notice.
        sent.clear();
        events.Clear();
        log.Clear();
        // The server's log keeps growing from case to case, so the count is taken before sending
        // and the check below looks for exactly one more.
        const int requests = std::string(c.request).empty() ? 0 : server->LogCount(c.request);
        Send("BattleStateChange { state: " + std::to_string(c.battleState) + " statetimeleft: 30 }");
        std::string got;
        for (const Vantrel::CEvent& e : sent) {
            std::string name = Vantrel::EnumName(e.eventId);
            got += (got.empty() ? "" : " ") + name.substr(std::string("eGameEvent_").size());
            if (e.eventId == EGameEvent::eGameEvent_Loading) {
                // Loading has to say where to go once it is done, and in every row that raises it
                // the next state is play.
                EXPECT_EQ(*e.GetParamAs<GameStateType>("NextState"), GameStateType::GS_Play);
            }
        }
        // These names are appended after the CEvent ones, so in a row such as "IntoHero
        // HeroFirstTime" the order between the two kinds comes from this loop; within each kind it
        // is the order of arrival.
        for (const std::string& n : events.Names()) {
            std::string name = n.substr(std::string("eGameEvent_").size());
            // The argument is cut off at the bracket. An event without one, such as RoomEnd, has
            // no bracket, and substr then keeps the whole name.
            got += (got.empty() ? "" : " ") + name.substr(0, name.find('('));
        }
        EXPECT_EQ(got, c.events) << c.battleState << " " << c.reconnect;
        // One phase notice uses up the reconnect flag, whatever the state and phase, so each row
        // sets it again.
        EXPECT_FALSE(user.IsReconnect);
        if (*c.request) {
            // The request travels over the connection, so frames are stepped until the server has
            // logged it.
            EXPECT_TRUE(StepUntil([&] { return server->LogCount(c.request) == requests + 1; })) << c.request;
        }
        if (*c.logLine) {
            EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
        }
    }
    for (EGameEvent id : {EGameEvent::eGameEvent_IntoHero, EGameEvent::eGameEvent_Loading})
        EventCenter::RemoveListener(id, record);
}

// The same notice either asks to enter the battle or, with ifReconnect set, raises the flag that
// the next phase notice reads and announces the reconnect.
TEST_F(BattleEntityNoticesTest, BattleIdentityAsksToEnterOrReconnects) {
    events.Listen(EGameEvent::eGameEvent_ReconnectToBatttle);
    auto& user = Vantrel::Model::GameUserModel::Instance();
    Send("BattleBaseInfo { battleid: 9001 mapid: 1001 ifReconnect: false }");
    EXPECT_TRUE(StepUntil([&] { return server->LogContains("GCToSS.AskEnterBattle {") &&
                                       server->LogContains("battleid: 9001"); }));
    Send("BattleBaseInfo { battleid: 9001 mapid: 1001 ifReconnect: true }");
    EXPECT_TRUE(user.IsReconnect);
    EXPECT_EQ(events.Count("eGameEvent_ReconnectToBatttle"), 1);
    Send("CurBattleChange { battleid: 9001 }");
    // An id of 0 does not clear the stored battle: 9001 must still be there afterwards.
    Send("CurBattleChange { battleid: 0 }");
    EXPECT_EQ(user.GameBattleID, 9001u);
}

}  // namespace
