// The battle scoreboard: rows are made only by the hero lists, updates need a row and a
// registered entity, rows keep their place, names come from the camp asked for.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleingData.h"
#include "battle/EntityManager.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"

using GameDefine::BattleDataType;
using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::EntityManager;
using Vantrel::GameEntity::Ientity;

namespace {

// The scoreboard tables and the entity registry are static state that outlives a test, so both are
// emptied before and after the test body; a leftover row or entity would change the orders, counts
// and null results checked here. Rows come from AddInitPlayer and entities from Register, so a
// test can meet either condition for an update without the other.
class BattleingDataTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();  // hero-select rows 10001 (head 1) and 10002 (head 2)
        board().ClearAllBattleData();
        EntityManager::AllEntitys.Clear();
    }
    void TearDown() override {
        board().ClearAllBattleData();
        EntityManager::AllEntitys.Clear();
        GameUiFixture::TearDown();
    }
    static BattleingData& board() { return BattleingData::Instance(); }
    // Adds only the registry entry that AddPlayer asks for, never a scoreboard row. The entity is
    // given camp A whatever its id.
    static void Register(std::uint64_t id) {
        EntityManager::AllEntitys.Set(id, std::make_shared<Ientity>(id, EntityCampType::CampTypeA));
    }
    // Collects ids in the table's own iteration order, so comparing with a list checks place as
    // well as membership: {11, 12} does not match a table that yields 12 first.
    static std::vector<std::uint64_t> Order(const BattleingData::Table& t) {
        std::vector<std::uint64_t> ids;
        for (auto [id, row] : t) ids.push_back(id);
        return ids;
    }
};

TEST_F(BattleingDataTest, HeroListRowsAreCreatedPerCampAndRefreshedInPlace) {
    // The five numbers are kills, deaths, assists, level and last hits, in that order; the
    // distinct values 1 to 5 would expose any two that were swapped.
    board().AddInitPlayer(11, "Ann", 1, 2, 3, 4, 5, EntityCampType::CampTypeA, 10001);
    board().AddInitPlayer(12, "Bob", 0, 0, 0, 1, 0, EntityCampType::CampTypeA, 10002);
    board().AddInitPlayer(21, "Cid", 0, 0, 0, 1, 0, EntityCampType::CampTypeB, 10002);
    board().AddInitPlayer(31, "Dee", 0, 0, 0, 1, 0, EntityCampType::CampTypeC, 10001);  // no table
    EXPECT_EQ(Order(BattleingData::AllBlueHeroBattle), (std::vector<std::uint64_t>{11, 12}));
    EXPECT_EQ(Order(BattleingData::AllRedHeroBattle), (std::vector<std::uint64_t>{21}));
    EXPECT_EQ(board().GetCamp(31), nullptr);
    // This reference is read again after the refresh further down, which works only because the
    // refresh writes into the existing row instead of replacing it.
    const HeroBattleInfo& ann = *BattleingData::AllBlueHeroBattle.Find(11);
    EXPECT_EQ(ann.HeadIcon, 1);
    EXPECT_EQ(ann.Kills, 1);
    EXPECT_EQ(ann.Deaths, 2);
    EXPECT_EQ(ann.Assist, 3);
    EXPECT_EQ(ann.Level, 4);
    EXPECT_EQ(ann.LastHit, 5);

    // A refresh resets the listed values but keeps CP, items and the row's place.
    Register(11);
    // Cp takes the second argument as its value, while Goods takes the last two as slot and item
    // id; the arguments a kind does not use are passed as 0.
    board().AddPlayer(11, 7, BattleDataType::Cp, 0, 0);
    board().AddPlayer(11, 0, BattleDataType::Goods, 3, 1001);
    board().AddInitPlayer(11, "Ann2", 9, 9, 9, 9, 0, EntityCampType::CampTypeA, 10002);
    EXPECT_EQ(Order(BattleingData::AllBlueHeroBattle), (std::vector<std::uint64_t>{11, 12}));
    EXPECT_EQ(ann.HeroName, "Ann2");
    EXPECT_EQ(ann.HeadIcon, 2);
    // The refresh passes 0 over the earlier 5, so a listed value is overwritten, neither added to
    // nor kept at its highest.
    EXPECT_EQ(ann.LastHit, 0);
    EXPECT_EQ(ann.Cp, 7);
    EXPECT_EQ(ann.GetId(3), 1001);
}

TEST_F(BattleingDataTest, AHeroIdWithoutSelectRowIsDroppedWithItsLine) {
    // The capture must exist before the call, since the line is logged while AddInitPlayer runs.
    testkit::LogCapture log;
    board().AddInitPlayer(11, "Ann", 0, 0, 0, 1, 0, EntityCampType::CampTypeA, 19999);
    EXPECT_EQ(board().GetCamp(11), nullptr);
    EXPECT_TRUE(log.Contains("HeroSeletCfg not Find heroId"));
}

TEST_F(BattleingDataTest, UpdatesNeedARowAndARegisteredEntity) {
    board().AddInitPlayer(11, "Ann", 0, 0, 0, 1, 0, EntityCampType::CampTypeA, 10001);
    // Pairs an update type with the field it should write, so one loop covers the six plain number
    // types. Goods is tested apart because it writes an item slot and not an int field.
    struct Case {
        BattleDataType type;
        int HeroBattleInfo::*field;
    };
    const Case cases[] = {
        {BattleDataType::Level, &HeroBattleInfo::Level},     {BattleDataType::Kills, &HeroBattleInfo::Kills},
        {BattleDataType::Deaths, &HeroBattleInfo::Deaths},   {BattleDataType::Assist, &HeroBattleInfo::Assist},
        {BattleDataType::LastHit, &HeroBattleInfo::LastHit}, {BattleDataType::Cp, &HeroBattleInfo::Cp},
    };
    HeroBattleInfo& row = *BattleingData::AllBlueHeroBattle.Find(11);
    for (const Case& c : cases) {
        // Level starts at 1 and the other fields at 0, so the check compares with the value read
        // just before and not with a fixed zero.
        const int before = row.*c.field;
        board().AddPlayer(11, 42, c.type, 0, 0);  // the entity is not registered yet
        EXPECT_EQ(row.*c.field, before) << static_cast<int>(c.type);
    }
    Register(11);
    Register(99);  // registered, but without a row: dropped
    board().AddPlayer(99, 42, BattleDataType::Kills, 0, 0);
    EXPECT_EQ(board().GetCamp(99), nullptr);
    for (const Case& c : cases) {
        board().AddPlayer(11, 42, c.type, 0, 0);
        // An update sets the field and does not add to it: Level goes from 1 to 42, not to 43.
        EXPECT_EQ(row.*c.field, 42) << static_cast<int>(c.type);
    }
    // Goods write one slot and ignore the value; a slot written again keeps its place.
    board().AddPlayer(11, 5, BattleDataType::Goods, 3, 1001);
    board().AddPlayer(11, 5, BattleDataType::Goods, 1, 1500);
    board().AddPlayer(11, 5, BattleDataType::Goods, 3, 2002);
    EXPECT_EQ(row.GetId(3), 2002);
    EXPECT_EQ(row.GetId(1), 1500);
    // Slot 0 was never written, and GetId answers 0 for such a slot.
    EXPECT_EQ(row.GetId(0), 0);
    std::vector<int> slots;
    for (auto [slot, id] : row.GoodsItemsInfo) slots.push_back(slot);
    // Slot 3 was written first, then 1, then 3 again; insertion order gives 3, 1, where sorting by
    // number would give 1, 3.
    EXPECT_EQ(slots, (std::vector<int>{3, 1}));
}

// An item slot names one of the bag's six; any other number is refused with one line and
// adds no slot, so that a row never grows by what a server names.
TEST_F(BattleingDataTest, ItemSlotsOffTheBagAreRefused) {
    board().AddInitPlayer(11, "Ann", 0, 0, 0, 1, 0, EntityCampType::CampTypeA, 10001);
    Register(11);
    // Slots count from zero, so 5 is the last of the six and must be accepted.
    board().AddPlayer(11, 0, BattleDataType::Goods, 5, 1001);
    const HeroBattleInfo& row = *BattleingData::AllBlueHeroBattle.Find(11);
    // -1 and 6 lie just outside the two ends of the range; the others are far off, up to both
    // limits of int.
    for (int slot : {-1, 6, 99999999, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // A new capture for each slot keeps the expected count at exactly one line per refused
        // update.
        testkit::LogCapture log;
        board().AddPlayer(11, 0, BattleDataType::Goods, slot, 1002);
        EXPECT_EQ(log.Count("scoreboard: item slot " + std::to_string(slot) + " is not in the bag; ignored"), 1);
        // The one entry is slot 5 from above; a refused slot must not leave even an empty entry
        // behind.
        EXPECT_EQ(row.GoodsItemsInfo.Count(), 1u) << slot;
    }
    EXPECT_EQ(row.GetId(5), 1001);
}

TEST_F(BattleingDataTest, NamesComeFromTheCampAskedForAndClearingEndsUpdates) {
    board().AddInitPlayer(11, "Ann", 0, 0, 0, 1, 0, EntityCampType::CampTypeA, 10001);
    board().AddInitPlayer(21, "Cid", 0, 0, 0, 1, 0, EntityCampType::CampTypeB, 10002);
    ASSERT_NE(board().GetGUIDName(11, EntityCampType::CampTypeA), nullptr);
    EXPECT_EQ(*board().GetGUIDName(11, EntityCampType::CampTypeA), "Ann");
    // Id 21 does have a row, but in camp B; the lookup does not fall back to the other table.
    EXPECT_EQ(board().GetGUIDName(21, EntityCampType::CampTypeA), nullptr);
    // Every camp but A searches camp B.
    for (EntityCampType camp : {EntityCampType::CampTypeB, EntityCampType::CampTypeKind, EntityCampType::CampTypeC}) {
        ASSERT_NE(board().GetGUIDName(21, camp), nullptr);
        EXPECT_EQ(board().GetGUIDName(11, camp), nullptr);
    }
    Register(11);
    board().AddPlayer(11, 0, BattleDataType::Goods, 2, 7);
    board().ClearAllGoods();
    // Find is dereferenced here, so the row itself has to survive ClearAllGoods; only its items
    // go.
    EXPECT_EQ(BattleingData::AllBlueHeroBattle.Find(11)->GetId(2), 0);
    board().ClearAllBattleData();
    // Entity 11 is still registered at this point, so it is the missing row alone that makes the
    // update fail, and the update does not create one.
    board().AddPlayer(11, 3, BattleDataType::Kills, 0, 0);
    EXPECT_EQ(board().GetCamp(11), nullptr);
    EXPECT_EQ(BattleingData::AllBlueHeroBattle.Count() + BattleingData::AllRedHeroBattle.Count(), 0u);
}

}  // namespace
