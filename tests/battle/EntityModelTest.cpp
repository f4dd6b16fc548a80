// The entity records and their managers: camps, model creation, the registry, hiding,
// deletion, home bases, accounts and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BattleFixture.h"
#include "battle/Entity.h"
#include "core/GameMethod.h"
#include "engine/Animation.h"

namespace battletest {
namespace {

using GameDefine::GameMethod;

// The camp check compares C++ remainders, which keep the sign of the dividend. -1 % 2 is -1 while
// 1 % 2 is 1, so camps -1 and 1 are on different sides although both numbers are odd. -2 % 2 is 0,
// which puts -2 with 0 and 2.
TEST(EntityCampTest, SidesFollowTheRemainderModuloTwoWithItsSign) {
    struct Case {
        int a, b;
        bool same;
    };
    const Case cases[] = {{-1, 1, false}, {0, 2, true}, {-2, 0, true}, {-2, 2, true}, {1, 3, true},
                          {1, 2, false}, {-1, -1, true}, {5, 6, false}, {-1, 3, false}};
    for (const Case& c : cases) {
        // The cast lets the table hold plain numbers, so a pair such as 5 and 6 can be tried
        // without a named enumerator.
        Ientity e(1, static_cast<EntityCampType>(c.a));
        EXPECT_EQ(e.IsSameCamp(static_cast<EntityCampType>(c.b)), c.same) << c.a << " vs " << c.b;
    }
}

// The seats deliberately contradict the camps given to the constructors. a and b have different
// camps but odd seats 1 and 3, so they count as allies; a and c share a camp but sit on 1 and 2,
// so they do not. Between two players the seat decides.
TEST(EntityCampTest, SeatsCompareByParityAndServerCampsBecomeSides) {
    Iplayer a(1, EntityCampType::CampTypeA), b(2, EntityCampType::CampTypeB), c(3, EntityCampType::CampTypeA);
    a.GameUserSeat = 1;
    b.GameUserSeat = 3;
    c.GameUserSeat = 2;
    EXPECT_TRUE(a.IsSameCamp(b));
    EXPECT_FALSE(a.IsSameCamp(c));
    // -1 and 0 map to camps of their own, while the positive numbers fold into two sides: 3
    // becomes A and 4 becomes B.
    EXPECT_EQ(GameMethod::GetEntityCamp(-1), EntityCampType::CampTypeBad);
    EXPECT_EQ(GameMethod::GetEntityCamp(0), EntityCampType::CampTypeKind);
    EXPECT_EQ(GameMethod::GetEntityCamp(3), EntityCampType::CampTypeA);
    EXPECT_EQ(GameMethod::GetEntityCamp(4), EntityCampType::CampTypeB);
}

TEST(EntityCampTest, EnemyRuleAndNpcKinds) {
    Ientity self(1, EntityCampType::CampTypeA);
    struct Case {
        EntityCampType camp;
        bool enemy;
    };
    // Seen from camp A, CampTypeKind is neutral and CampTypeBad is hostile, so "not my camp" is
    // not enough to make an enemy.
    for (const Case& c : {Case{EntityCampType::CampTypeBad, true}, Case{EntityCampType::CampTypeKind, false},
                          Case{EntityCampType::CampTypeA, false}, Case{EntityCampType::CampTypeB, true}}) {
        Ientity other(2, c.camp);
        EXPECT_EQ(GameMethod::IsEnemyCamp(self, other), c.enemy) << static_cast<int>(c.camp);
    }
    struct Kind {
        EntityType type;
        bool npc;
    };
    // AltarSoldier answers false even though such a unit is created through the NPC manager, as
    // the model creation test shows. The one record is reused with its type overwritten, so the
    // answer has to come from the current entityType.
    for (const Kind& k : {Kind{EntityType::Monster, true}, Kind{EntityType::Soldier, true},
                          Kind{EntityType::Building, true}, Kind{EntityType::Player, false},
                          Kind{EntityType::AltarSoldier, false}}) {
        self.entityType = k.type;
        EXPECT_EQ(self.IfNPC(), k.npc) << static_cast<int>(k.type);
    }
}

class EntityManagerTest : public BattleFixture {};

// The two instance pointers are separate. EntityManager::Instance must end up at the NPC manager
// once both exist, or code that goes through it would reach the player manager instead.
TEST_F(EntityManagerTest, ConstructingBothManagersLeavesTheNpcManagerShared) {
    EXPECT_EQ(EntityManager::Instance, npcs_.get());
    EXPECT_EQ(PlayerManager::Instance, players_.get());
}

TEST_F(EntityManagerTest, ModelCreationTakesTypesRadiusAndPlacementFromTheTables) {
    // The plate manager has to exist before the first spawn, because the life plate is expected as
    // soon as the model has been created.
    AddPlateManager();
    struct Case {
        int typeId;
        EntityCampType camp;
        EntityType type;
        bool plate;
    };
    // The table row alone does not settle the type. The same kMonster row gives an AltarSoldier
    // for camp A but a Monster for the Kind and Bad camps. The shop is a Building like the tower,
    // yet it gets no life plate.
    const Case cases[] = {
        {kMonster, EntityCampType::CampTypeA, EntityType::AltarSoldier, true},
        {kMonster, EntityCampType::CampTypeKind, EntityType::Monster, true},
        {kMonster, EntityCampType::CampTypeBad, EntityType::Monster, true},
        {kSoldier, EntityCampType::CampTypeB, EntityType::Soldier, true},
        {kTower, EntityCampType::CampTypeA, EntityType::Building, true},
        {kShop, EntityCampType::CampTypeKind, EntityType::Building, false},
    };
    // Raised before each use, so the guids run from 101 to 106. They must differ, since the
    // registry keeps the first record under a repeated guid.
    std::uint64_t guid = 100;
    for (const Case& c : cases) {
        auto e = SpawnNpc(++guid, c.typeId, c.camp, {3, 60, 4}, {0, 0, 1});
        // A fatal check, because ModelPos and the component checks below need a model to look at.
        ASSERT_TRUE(e->realObject) << c.typeId;
        EXPECT_EQ(e->entityType, c.type) << c.typeId;
        EXPECT_EQ(static_cast<bool>(e->XueTiao), c.plate) << c.typeId;
        EXPECT_FLOAT_EQ(e->ColliderRadius, 0.5f);
        // The resource path doubles as the pool key: the deletion test asks the pool for
        // "Monsters/Soldier" under the same form.
        EXPECT_EQ(e->resPath, "Monsters/" + e->ModelName);
        EXPECT_TRUE(engine::Vector3::ApproxEqual(ModelPos(*e), {3, 60, 4}));
        ASSERT_TRUE(e->RealEntity);
        // Record and component point at each other. Both directions must hold, since game code may
        // start from either the model or the record.
        EXPECT_EQ(e->RealEntity->SyncEntity, e);
        EXPECT_EQ(e->RealEntity->Type, c.type);
        EXPECT_EQ(e->RealEntity->FSMStateName, "FSM_STATE_FREE");
        EXPECT_TRUE(e->RealEntity->objAttackPoint && e->RealEntity->objBuffPoint && e->RealEntity->objPoint);
    }
}

TEST_F(EntityManagerTest, MissingRowsOrModelsBuildNothing) {
    // HandleCreateEntity yields a bare record; its type id is filled in afterwards and the model
    // is a separate step. That lets this test give the record an id that has no table row.
    auto noRow = npcs_->HandleCreateEntity(1, EntityCampType::CampTypeA);
    noRow->ObjTypeID = 29999;
    EXPECT_EQ(npcs_->CreateEntityModel(noRow, 1, {1, 0, 0}, {}), nullptr);
    EXPECT_FALSE(noRow->realObject);
    EXPECT_EQ(npcs_->CreateEntityModel(nullptr, 1, {1, 0, 0}, {}), nullptr);

    // The order matters. ClearCache drops a prefab that may already be loaded, and Rescan makes
    // the index notice the deleted file; with either left out, the soldier's model could still be
    // found.
    engine::Resources::ClearCache();
    std::filesystem::remove(std::filesystem::path(resources_.str()) / "Monsters/Soldier.prefab");
    engine::Resources::Rescan();
    // kSoldier does have a table row, so here the failure comes from the model and not from the
    // lookup. Unlike the row case, the test expects a log line for it.
    auto noModel = npcs_->HandleCreateEntity(2, EntityCampType::CampTypeA);
    noModel->ObjTypeID = kSoldier;
    EXPECT_EQ(npcs_->CreateEntityModel(noModel, 2, {1, 0, 0}, {}), nullptr);
    EXPECT_TRUE(log_.Contains("entity realObject is null"));
}

// The first record wins in the shared registry and in the player manager's account table alike;
// the later one is logged and dropped, not swapped in.
TEST_F(EntityManagerTest, ARepeatedGuidKeepsTheFirstRecord) {
    auto first = npcs_->HandleCreateEntity(5, EntityCampType::CampTypeA);
    auto second = npcs_->HandleCreateEntity(5, EntityCampType::CampTypeB);
    npcs_->AddEntity(5, first);
    npcs_->AddEntity(5, second);
    EXPECT_EQ(EntityManager::Find(5), first);
    EXPECT_TRUE(log_.Contains("Has the same Guid: 5"));

    auto a = players_->HandleCreateEntity(7, EntityCampType::CampTypeNull);
    players_->AddAccount(7, a);
    players_->AddAccount(7, players_->HandleCreateEntity(7, EntityCampType::CampTypeNull));
    EXPECT_EQ(*players_->AccountDic.Find(7), a);
    // Exactly one line: the first AddAccount is silent and the second one complains. Guid 7 keeps
    // this count apart from the message about guid 5 above.
    EXPECT_EQ(log_.Count("Has the same Guid: 7"), 1);
}

// A new entry fills the slot left by a removed one instead of going to the end. After 1, 2, 3, 4
// lose 2, the added 9 takes its place and the walk gives 1, 9, 3, 4. Code that picks the first
// match in the registry depends on this order.
TEST_F(EntityManagerTest, TheRegistryWalksInInsertionOrderReusingFreedSlots) {
    for (std::uint64_t id : {1, 2, 3, 4}) npcs_->AddEntity(id, npcs_->HandleCreateEntity(id, EntityCampType::CampTypeA));
    EntityManager::HandleDelectEntity(2);
    npcs_->AddEntity(9, npcs_->HandleCreateEntity(9, EntityCampType::CampTypeA));
    std::vector<std::uint64_t> order;
    for (auto [id, e] : EntityManager::AllEntitys) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{1, 9, 3, 4}));
}

TEST_F(EntityManagerTest, DeletionPoolsModelsButDestroysBuildingsAndKeepsBuildingsOnDestroyAll) {
    AddPlateManager();
    auto soldier = SpawnNpc(11, kSoldier, EntityCampType::CampTypeB);
    auto tower = SpawnNpc(12, kTower, EntityCampType::CampTypeB);
    auto monster = SpawnNpc(13, kMonster, EntityCampType::CampTypeKind);
    // The record lets go of its model on deletion, so tower->realObject alone cannot tell a
    // destroyed model from a pooled one. This separate reference turns false only when the object
    // itself is gone.
    engine::Ref<engine::GameObject> towerModel(tower->realObject.get());
    ASSERT_TRUE(towerModel);

    // The return value is a status: 1 for a guid that is not registered, 0 for a completed
    // deletion.
    EXPECT_EQ(EntityManager::HandleDelectEntity(999), 1);
    EXPECT_EQ(EntityManager::HandleDelectEntity(12), 0);
    // Destruction takes effect when the frame ends, so one frame has to pass before the reference
    // is checked.
    Step();
    EXPECT_FALSE(tower->realObject);
    EXPECT_FALSE(towerModel);  // destroyed, not given to the pool

    auto tower2 = SpawnNpc(14, kTower, EntityCampType::CampTypeA);
    // Soldier and monster leave the registry and their models go to the pool, but the second tower
    // keeps its record. Buildings have to be deleted one by one.
    EntityManager::DestoryAllEntity();
    EXPECT_FALSE(EntityManager::AllEntitys.ContainsKey(11));
    EXPECT_FALSE(EntityManager::AllEntitys.ContainsKey(13));
    EXPECT_TRUE(EntityManager::AllEntitys.ContainsKey(14));
    auto& pool = Vantrel::GameObjectPool::Instance();
    EXPECT_EQ(pool.IdleCount("Monsters/Soldier"), 1u);
    EXPECT_EQ(pool.IdleCount("Monsters/Wolf"), 1u);
    EXPECT_FALSE(soldier->XueTiao);
    // A lower bound, since the check is about the soldier's plate having come back and not about
    // how many plates of this kind are idle.
    EXPECT_GE(pool.IdleCount("Guis/Play/SoldierLifePlateGreen"), 1u);
}

// Reuse must rebind the old component to the new record and camp. Adding another component or
// shadow each time would pile them up on a model that goes through the pool repeatedly.
TEST_F(EntityManagerTest, APooledModelKeepsItsComponentAndGetsNoSecondShadow) {
    auto first = SpawnNpc(21, kSoldier, EntityCampType::CampTypeA);
    // Raw pointers are kept just to compare identities later, because the first record gives up
    // its model when it is deleted.
    Entity* component = first->RealEntity.get();
    engine::GameObject* model = first->realObject.get();
    EntityManager::HandleDelectEntity(21);
    auto second = SpawnNpc(22, kSoldier, EntityCampType::CampTypeB);
    ASSERT_EQ(second->realObject.get(), model);
    EXPECT_EQ(second->RealEntity.get(), component);
    EXPECT_EQ(component->SyncEntity, second);
    EXPECT_EQ(component->CampType, EntityCampType::CampTypeB);
    // Instantiated copies carry the "(Clone)" suffix, so this name finds shadows that were
    // attached at run time. Direct children alone are counted.
    int shadows = 0;
    for (engine::Transform* c : model->transform()->children()) shadows += c->gameObject()->name() == "shadow(Clone)";
    EXPECT_EQ(shadows, 1);
    EXPECT_EQ(model->GetComponents<Entity>().size(), 1u);
}

// A failed shadow lookup may be remembered between spawns, but not beyond a change of the
// resources. The units stay alive throughout, so no model returns from the pool wearing a shadow
// from an earlier step.
TEST_F(EntityManagerTest, AMissingShadowIsLookedForAgainOnceTheResourcesChange) {
    auto shadows = [](const std::shared_ptr<Ientity>& e) {
        int n = 0;
        for (engine::Transform* c : e->realObject->transform()->children()) n += c->gameObject()->name() == "shadow(Clone)";
        return n;
    };
    // The file goes first and the index is rebuilt afterwards; otherwise the index would still
    // list the shadow.
    std::filesystem::remove(resources_.path() / "effect/shadow/shadow.prefab");
    engine::Resources::Rescan();
    EXPECT_EQ(shadows(SpawnNpc(41, kSoldier, EntityCampType::CampTypeA)), 0);
    // The second spawn covers the case where the miss is already known: it must also end without a
    // shadow.
    EXPECT_EQ(shadows(SpawnNpc(42, kSoldier, EntityCampType::CampTypeA)), 0);

    // An overlay brings the shadow: the next unit wears it.
    testkit::TempDir overlay;
    overlay.Write("effect/shadow/shadow.prefab", "<Object name=\"shadow\"/>");
    engine::Resources::AddOverlay(overlay.str());
    EXPECT_EQ(shadows(SpawnNpc(43, kSoldier, EntityCampType::CampTypeA)), 1);
    // Dropping the overlay removes the source, and clearing the cache removes the prefab already
    // loaded from it. The next unit is bare again, so a successful lookup is not kept for good
    // either.
    engine::Resources::ClearOverlays();
    engine::Resources::ClearCache();
    EXPECT_EQ(shadows(SpawnNpc(44, kSoldier, EntityCampType::CampTypeA)), 0);

    // So does the file written into the root and the root indexed again.
    WriteResource("effect/shadow/shadow.prefab", "<Object name=\"shadow\"/>");
    EXPECT_EQ(shadows(SpawnNpc(45, kSoldier, EntityCampType::CampTypeA)), 1);
}

// Hiding switches off the model and the plate's updates but leaves the record registered, so the
// entity can be shown again under the same guid. The hero is hidden through the NPC manager, which
// works because the registry is shared.
TEST_F(EntityManagerTest, HidingAndShowingKeepTheRecordAndRespectDeath) {
    AddPlateManager();
    auto hero = SpawnHero(31, 501, kHeroB, EntityCampType::CampTypeB);
    ASSERT_TRUE(hero->XueTiao);
    npcs_->HideEntity(31);
    EXPECT_FALSE(hero->realObject->activeSelf());
    EXPECT_FALSE(hero->XueTiao->mNeedUpdate);
    EXPECT_TRUE(EntityManager::AllEntitys.ContainsKey(31));

    // Showing also moves the model to the given position, so nothing appears for a moment at the
    // place where it was hidden.
    npcs_->ShowEntity(31, {5, 60, 5}, {0, 0, 1});
    EXPECT_TRUE(hero->realObject->activeSelf());
    EXPECT_TRUE(hero->XueTiao->mNeedUpdate);
    EXPECT_TRUE(engine::Vector3::ApproxEqual(ModelPos(*hero), {5, 60, 5}));

    npcs_->HideEntity(31);
    // The hero dies while hidden. Showing it later brings the model back, but the plate must stay
    // off because the entity is dead.
    hero->OnFSMStateChange(FSM::EntityDeadFSM::Instance());
    npcs_->ShowEntity(31, {6, 60, 6}, {0, 0, 1});
    EXPECT_TRUE(hero->realObject->activeSelf());
    EXPECT_FALSE(hero->XueTiao->mNeedUpdate);
}

TEST_F(EntityManagerTest, HomeBasesAreOnlyTheListedIdsAndAreFoundBySide) {
    auto base = SpawnNpc(41, kBase, EntityCampType::CampTypeB);
    auto tower = SpawnNpc(42, kTower, EntityCampType::CampTypeA);
    EntityManager::AddHomeBase(base);
    // The tower's id is not on the list of bases, so this call adds nothing and the list keeps one
    // entry.
    EntityManager::AddHomeBase(tower);
    ASSERT_EQ(EntityManager::homeBaseList.size(), 1u);
    // The lookup goes by side and not by exact camp: the base belongs to camp B and is found for
    // camp D. Camp A gets null, since its tower was refused above.
    EXPECT_EQ(EntityManager::GetHomeBase(EntityCampType::CampTypeD), base);
    EXPECT_EQ(EntityManager::GetHomeBase(EntityCampType::CampTypeA), nullptr);
    EntityManager::ClearHomeBase();
    EXPECT_TRUE(EntityManager::homeBaseList.empty());
}

TEST_F(EntityManagerTest, AccountsAreCleanedAndRemovedBySeatFromTheEnd) {
    // The local account id makes the manager create an Iselfplayer instead of an ordinary player;
    // the cast checks that.
    auto local = players_->HandleCreateEntity(kLocalAccount, EntityCampType::CampTypeNull);
    ASSERT_TRUE(std::dynamic_pointer_cast<Iselfplayer>(local));
    // CleanAccount spares the local record while its GameObjGUID still equals the account id, so
    // the test sets that up by hand.
    local->GameObjGUID = kLocalAccount;
    players_->AddAccount(kLocalAccount, local);
    // Seats 2, 4 and 4: accounts 602 and 603 share a seat, which makes the direction of the search
    // visible.
    for (std::uint64_t id : {601, 602, 603}) {
        auto p = players_->HandleCreateEntity(id, EntityCampType::CampTypeNull);
        p->GameUserSeat = id == 601 ? 2 : 4;
        players_->AddAccount(id, p);
    }
    // The search starts at the end and stops after one hit, so 603 goes and 602 stays although
    // both sit on seat 4.
    players_->RemoveAccountBySeat(4);
    EXPECT_TRUE(players_->AccountDic.ContainsKey(602));
    EXPECT_FALSE(players_->AccountDic.ContainsKey(603));

    players_->CleanAccount();
    EXPECT_EQ(players_->AccountDic.Count(), 1u);
    EXPECT_TRUE(players_->AccountDic.ContainsKey(kLocalAccount));
    // Once its hero appeared the record carries the hero's object id, so it goes too.
    local->GameObjGUID = 77;
    players_->CleanAccount();
    EXPECT_TRUE(players_->AccountDic.empty());
}

// The hero spawned for the local account becomes LocalPlayer, and a later hero under account 502
// does not replace it. The radius comes from the hero's table row: 0.8 here, against 0.5 for the
// NPCs above.
TEST_F(EntityManagerTest, TheLocalHeroBecomesTheLocalPlayerWithItsTableRadius) {
    auto hero = SpawnHero(51, kLocalAccount, kHeroA, EntityCampType::CampTypeA);
    EXPECT_EQ(players_->LocalPlayer, hero);
    EXPECT_EQ(hero->entityType, EntityType::Player);
    EXPECT_FLOAT_EQ(hero->ColliderRadius, 0.8f);
    EXPECT_EQ(hero->ModelName, "Warrior");
    auto other = SpawnHero(52, 502, kHeroB, EntityCampType::CampTypeB);
    EXPECT_EQ(players_->LocalPlayer, hero);
    EXPECT_FALSE(std::dynamic_pointer_cast<Iselfplayer>(other));
}

TEST_F(EntityManagerTest, TapsLockWithinTwentyUnitsOnly) {
    auto hero = SpawnHero(61, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {0, 60, 0});
    auto near = SpawnNpc(62, kSoldier, EntityCampType::CampTypeB, {20, 60, 0});
    auto far = SpawnNpc(63, kSoldier, EntityCampType::CampTypeB, {20.01f, 60, 0});
    // The far unit is tapped first, while no lock exists, so a null target proves the refusal. At
    // 20.01 units it is just outside; the near one, at exactly 20, is accepted.
    far->OnEntityFingerClick();
    EXPECT_EQ(players_->LocalPlayer->LockTarget(), nullptr);
    near->OnEntityFingerClick();
    EXPECT_EQ(players_->LocalPlayer->LockTarget(), near);
    // A tap on the hero itself neither locks it nor clears the present target.
    hero->OnEntityFingerClick();
    EXPECT_EQ(players_->LocalPlayer->LockTarget(), near);

    // Deleting the lock target clears the lock first.
    EntityManager::HandleDelectEntity(62);
    EXPECT_EQ(players_->LocalPlayer->LockTarget(), nullptr);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// The model's animation is remembered between steps; the memory follows the component: a
// destroyed one gives way to the one added after it, and a copy of the model plays its own.
TEST_F(EntityManagerTest, TheModelAnimationFollowsItsComponentThroughDestructionAndCopies) {
    // Looping clips keep playing however long the test runs, so IsPlaying reflects the calls made
    // and not the clip's length.
    auto clip = [](const char* name) {
        auto c = std::make_shared<engine::AnimationClip>(name, 1.0f);
        c->wrapMode = engine::WrapMode::Loop;
        return c;
    };
    engine::GameObject* model = engine::GameObject::Create("model");
    auto* body = model->AddComponent<Entity>();
    auto* first = model->AddComponent<engine::Animation>();
    first->AddClip(clip("walk"));
    body->PlayerAnimation("walk");
    EXPECT_TRUE(first->IsPlaying("walk"));

    // Removed at once and not at the end of the frame, so the body's remembered animation is
    // already gone when the next one is added.
    engine::DestroyImmediate(first);
    auto* second = model->AddComponent<engine::Animation>();
    second->AddClip(clip("walk"));
    body->PlayerAnimation("walk");
    EXPECT_EQ(body->GetAnimation(), second);
    EXPECT_TRUE(second->IsPlaying("walk"));

    // If the copy took over the remembered animation unchanged, it would drive the original model.
    // It has to find the component on its own object.
    engine::GameObject* copy = engine::Instantiate(model);
    auto* copyAnim = copy->GetComponent<engine::Animation>();
    ASSERT_NE(copyAnim, nullptr);
    // Both animations are stopped first, so whichever plays afterwards was started by the copy's
    // call.
    copyAnim->Stop();
    second->Stop();
    copy->GetComponent<Entity>()->PlayerAnimation("walk");
    EXPECT_TRUE(copyAnim->IsPlaying("walk"));
    EXPECT_FALSE(second->IsPlaying("walk"));

    // A component on its way out (destroyed, still standing until the frame ends) is passed over.
    engine::Destroy(second);
    EXPECT_EQ(body->GetAnimation(), nullptr);
}

}  // namespace
}  // namespace battletest
