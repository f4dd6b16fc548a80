// The goods, bag, page and item stores as the server's notices fill them: which entry of a
// goods wins, the lists the hero pages take, bag counts of every size, slot keys and pages,
// and other-items counts beyond the int range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AccountStores.h"
#include "GSToGC.pb.h"
#include "config/ConfigReader.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneEquipModel.h"
#include "testkit/EngineFixture.h"
#include "testkit/EventRecorder.h"
#include "testkit/LogCapture.h"

#include <google/protobuf/text_format.h>

using Vantrel::Model::GoodsModel;
using Vantrel::Model::MarketHeroListModel;
using Vantrel::Model::MarketRuneListModel;
using Vantrel::Model::RuneEquipModel;

namespace {

// Largest int, 2147483647. Prices, counts and slot keys that would pass it are expected to stop
// here instead of wrapping to a negative number.
constexpr int kMax32 = std::numeric_limits<int>::max();

// Builds a goods entry from protobuf text format. EXPECT is used because an ASSERT macro can't
// return from a function that yields a value, so after a parse error the test runs on with
// whatever was read and the text is printed.
GSToGC::GoodsCfgInfo Entry(const std::string& text) {
    GSToGC::GoodsCfgInfo e;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &e)) << text;
    return e;
}

// The stores are singletons reached through Instance(), so what one test puts in them would still
// be there for the next. SetUp empties both the config tables and the account stores before each
// test.
class MarketModelsTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("VANTREL_SOURCE_DIR");
        // Without the environment variable the root is a relative path, so the tests then have to
        // run from the directory that holds resources.
        engine::Resources::SetRoot(src ? std::string(src) + "/resources" : std::string("resources"));
        ConfigReader::ClearAllTablesForTesting();
        lobbytest::ClearAccountStores();
    }
    void TearDown() override {
        ConfigReader::ClearAllTablesForTesting();
        EngineFixture::TearDown();
    }
    // Notes the broadcasts a test has subscribed to. Listen has to come before the calls under
    // test, and its template arguments are the event's parameter types.
    testkit::EventRecorder rec;
};

TEST_F(MarketModelsTest, AHeroGoodsKeepsOneRecordWhosePricesAreItsDiscountsWhereItHasThem) {
    auto& m = MarketHeroListModel::Instance();
    m.HeroListInfo(Entry("goodid: 100002 consume { consumetype: 1 price: 3000 } consume { consumetype: 2 price: 50 }"));
    // Discount gold 2000 replaces the common 3000. Type 7 sets neither price, so diamonds keep the
    // common entry's 50.
    m.HeroListInfo(Entry("goodid: 100002 consume { consumetype: 1 price: 2000 } consume { consumetype: 7 price: 1 } cfg_type: CfgType_Discount"));
    ASSERT_EQ(m.HeroListDict.Count(), 1u);
    const auto& info = *m.HeroListDict.Find(100002);
    EXPECT_EQ(info.ConfigType, GSToGC::GoodsCfgInfo::CfgType_Discount);
    ASSERT_TRUE(info.CommonConsume.has_value());
    // The discount doesn't overwrite the common list: each list keeps its own two entries, and
    // only the two prices are merged from them.
    EXPECT_EQ(info.CommonConsume->size(), 2u);
    EXPECT_EQ(info.DisCountConsume.size(), 2u);
    EXPECT_EQ(info.RLGoldPrice, 2000);
    EXPECT_EQ(info.RLDiamondPrice, 50);
    // A hot entry changes the tag only.
    m.HeroListInfo(Entry("goodid: 100002 consume { consumetype: 1 price: 1 } cfg_type: CfgType_hot"));
    EXPECT_EQ(m.HeroListDict.Find(100002)->ConfigType, GSToGC::GoodsCfgInfo::CfgType_hot);
    EXPECT_EQ(m.HeroListDict.Find(100002)->RLGoldPrice, 2000);
    // A discount before any common entry: no common list, both prices from the discount.
    m.HeroListInfo(Entry("goodid: 100003 consume { consumetype: 2 price: 90 } cfg_type: CfgType_Discount"));
    EXPECT_FALSE(m.HeroListDict.Find(100003)->CommonConsume.has_value());
    // A hero goods with no gold price reads 0, while the rune store below uses -1 for the same
    // case.
    EXPECT_EQ(m.HeroListDict.Find(100003)->RLGoldPrice, 0);
    EXPECT_EQ(m.HeroListDict.Find(100003)->RLDiamondPrice, 90);
}

TEST_F(MarketModelsTest, TheHeroPagesListOfferedPermanentGoodsOrEveryTimeLimitedRowOfAKind) {
    auto& m = MarketHeroListModel::Instance();
    // Offered in this order; 100101 is a time-limited row and stays off the hero page.
    for (int id : {100003, 100101, 100001}) m.HeroListInfo(Entry("goodid: " + std::to_string(id)));
    struct Case {
        HeroType kind;
        // page follows the order of the offers, so 100003 comes before 100001. timed doesn't
        // depend on offers: 100102 and 100103 are expected though neither was offered.
        std::vector<int> page, timed;
    } cases[] = {
        {HeroType::AllHero, {100003, 100001}, {100101, 100102, 100103}},
        {HeroType::AttackHero, {100001}, {100101}},
        {HeroType::AssistHero, {100003}, {100103}},
        {HeroType::SpellHero, {}, {100102}},
        {HeroType::DefendHero, {100003}, {100103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(m.GetHeroList(c.kind), c.page);
        EXPECT_EQ(m.GetHeroListTime(c.kind), c.timed);
    }
    // Clearing forgets the offers only, so the hero page empties while the three time-limited rows
    // are still listed.
    m.Clear();
    EXPECT_TRUE(m.GetHeroList(HeroType::AllHero).empty());
    EXPECT_EQ(m.GetHeroListTime(HeroType::AllHero).size(), 3u);
}

TEST_F(MarketModelsTest, ARuneOfferKeepsItsFirstPricesAndTheBagHoldsOnlyRunesOwned) {
    auto& m = MarketRuneListModel::Instance();
    m.AddRuneCfgListInfo(Entry("goodid: 120001 consume { consumetype: 1 price: 500 }"));
    m.AddRuneCfgListInfo(Entry("goodid: 120001 consume { consumetype: 1 price: 400 }"));
    m.AddRuneCfgListInfo(Entry("goodid: 120004 consume { consumetype: 2 price: 20 }"));
    m.AddRuneCfgListInfo(Entry("goodid: 120005"));
    EXPECT_EQ(m.GetGoodsIno(120001)->RLGoldPrice, 500);
    // -1 marks a currency the rune has no price in. 120005 was offered without any price, so both
    // of its currencies read -1.
    EXPECT_EQ(m.GetGoodsIno(120004)->RLGoldPrice, -1);
    EXPECT_EQ(m.GetGoodsIno(120004)->RLDiamondPrice, 20);
    EXPECT_EQ(m.GetGoodsIno(120005)->RLGoldPrice, -1);
    EXPECT_EQ(m.GetGoodsIno(120005)->RLDiamondPrice, -1);
    // A rune that was never offered gives null, so a caller has to check before reading a price.
    EXPECT_EQ(m.GetGoodsIno(120002), nullptr);

    // Every change is told with what the bag now holds; none owned is no entry.
    rec.Listen<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneBagUpdate);
    testkit::LogCapture log;
    // The rows run in order on one store that isn't reset between them. The first 0 therefore
    // removes the entry left by the 2147483647 row, and the rows after it start from an empty bag.
    struct Case {
        int num;
        int held;  // 0: not in the bag
        const char* told;
    } cases[] = {
        {5, 5, "eGameEvent_RuneBagUpdate(120001, 5, 7)"},
        {kMax32, kMax32, "eGameEvent_RuneBagUpdate(120001, 2147483647, 7)"},
        {0, 0, "eGameEvent_RuneBagUpdate(120001, 0, 7)"},
        {0, 0, "eGameEvent_RuneBagUpdate(120001, 0, 7)"},  // nothing left to remove
        {-5, 0, "eGameEvent_RuneBagUpdate(120001, 0, 7)"},
        {std::numeric_limits<int>::min(), 0, "eGameEvent_RuneBagUpdate(120001, 0, 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        // Drops the previous row's event, so the comparison below proves that this update sent
        // exactly one, even where the bag didn't change.
        rec.Clear();
        // The update goes in through the controller and is checked on the model. The 7 is passed
        // along unchanged as the event's last argument.
        Vantrel::Ctrl::MarketRuneListCtrl::Instance().UpdateRuneBagInfo(120001, c.num, 7);
        EXPECT_EQ(m.BagCount(120001), c.held);
        // A rune with no copies must have no entry at all; a stored entry with count 0 would pass
        // the count check above but fail here.
        EXPECT_EQ(m.GetOneRuneInfo(120001) != nullptr, c.held != 0);
        EXPECT_EQ(rec.Names(), std::vector<std::string>{c.told});
    }
    EXPECT_TRUE(log.Contains("rune bag: count -5 of rune 120001 read as none"));
    m.Clear();
    EXPECT_TRUE(m.GetRuneCfgListDict().empty());
}

TEST_F(MarketModelsTest, SlotNoticesFillThePagesAndOnlyRaiseTheHighestPageUntilLogOut) {
    auto& m = RuneEquipModel::Instance();
    // The arguments are rune, page and slot for an equip, and page and slot for an unload.
    rec.Listen<std::uint32_t, int, int>(EGameEvent::eGameEvent_RuneQuipUpdate);
    rec.Listen<int, int>(EGameEvent::eGameEvent_RuneQuipUnload);
    m.UpdateRuneSlotInfo(120001, 2, 3);
    m.UpdateRuneSlotInfo(120004, 2, 3);  // replaces the rune in that slot
    m.UpdateRuneSlotInfo(120005, 0, 9);
    // An unload is still broadcast when the slot held nothing.
    m.RemoveRune(1, 1);  // an empty slot
    m.RemoveRune(0, 9);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{
                               "eGameEvent_RuneQuipUpdate(120001, 2, 3)", "eGameEvent_RuneQuipUpdate(120004, 2, 3)",
                               "eGameEvent_RuneQuipUpdate(120005, 0, 9)", "eGameEvent_RuneQuipUnload(1, 1)",
                               "eGameEvent_RuneQuipUnload(0, 9)"}));
    // Page 0 was filled after page 2 and didn't lower the number, nor did the removals.
    EXPECT_EQ(m.pagenum, 2);
    ASSERT_EQ(m.runePgae2SlotInfoMap.Count(), 1u);
    // The key is page * 10 + slot, so page 2, slot 3 gives 23. The second rune took over that key,
    // which is why the map holds one entry.
    EXPECT_EQ(*m.runePgae2SlotInfoMap.Find(23), 120004u);
    // Keys of slots at the ends of the int range hold at its limits.
    EXPECT_EQ(RuneEquipModel::getRealPos(1, 9), 19);
    // 2147483647 * 10 + 9 doesn't fit an int, so the key stops at the maximum; the lowest page
    // with slot -1 stops at the minimum.
    EXPECT_EQ(RuneEquipModel::getRealPos(kMax32, 9), kMax32);
    EXPECT_EQ(RuneEquipModel::getRealPos(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
    // Log-out forgets the pages too: the next account is offered its own.
    m.Clear();
    EXPECT_EQ(m.runePgae2SlotInfoMap.Count(), 0u);
    EXPECT_EQ(m.pagenum, 0);
}

TEST_F(MarketModelsTest, OtherItemsStoreTheirCountsAndTellEveryChange) {
    GSToGC::NotifyOtherItemInfo notice;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "item { item_id: 130005 item_num: 2 expired_time: 60 } item { item_id: 130006 item_num: 4294967295 } "
        "item { item_id: 130005 item_num: 0 expired_time: 61 } item { item_id: 4294967295 item_num: 1 }",
        &notice));
    rec.Listen<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneRefreshCardUpdate);
    auto& goods = GoodsModel::Instance();
    // The items are applied in message order: 130005 is stored with 2 and then, by the third item,
    // set to 0.
    goods.AddOrChangeRuneBaptze(notice.item());
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"eGameEvent_RuneRefreshCardUpdate(130005, 2, 60)",
                                                     "eGameEvent_RuneRefreshCardUpdate(130006, 2147483647, 0)",
                                                     "eGameEvent_RuneRefreshCardUpdate(130005, 0, 61)",
                                                     "eGameEvent_RuneRefreshCardUpdate(4294967295, 1, 0)"}));
    EXPECT_EQ(goods.m_RuneBaptze.Find(130006)->mNum, kMax32);
    // An id beyond the int range is stored under the largest int, although the event above carries
    // it whole as 4294967295.
    EXPECT_EQ(goods.m_RuneBaptze.Find(kMax32)->mNum, 1);
    testkit::LogCapture log;
    // The later count of 0 took the card out of the store, so the lookup logs a line and returns
    // null.
    EXPECT_EQ(goods.GetRuneBaptze(130005), nullptr);
    EXPECT_TRUE(log.Contains("not find shopID"));
}

}  // namespace
