/*
 * Checks how the account model stores owned heroes, new goods, money, level and the account
 * record, and which events those changes announce. The tests feed data through GameUserCtrl or
 * straight into GameUserModel, then read the model's fields and the event names an EventRecorder
 * noted in order. Both are singletons, so the fixture clears the model before each test, and a
 * recorder must listen before the call it is to hear. The fixture also writes a hero table with a
 * single row, which decides whether a newly bought hero is known.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "GSToGC.pb.h"
#include "config/ConfigReader.h"
#include "testkit/EngineFixture.h"
#include "testkit/EventRecorder.h"
#include "ui/GameUserCtrl.h"
#include "ui/GameUserModel.h"

using Vantrel::Ctrl::GameUserCtrl;
using Vantrel::Model::CommodityInfos;
using Vantrel::Model::GameUserModel;

namespace {

class GameUserModelTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Tables read by an earlier test are dropped, so that the next lookup reads the file
        // written below. The base SetUp runs first because the file goes into its resource root.
        ConfigReader::ClearAllTablesForTesting();
        // The only row is goods id 100001 with a Time of 90061 seconds. The goods test relies on
        // both: 100001 is found with that limit, and 100009 is not found.
        WriteResource("Config/HeroBuyCfg.xml",
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<HeroBuyCfg>\n"
                      "  <info un32ID=\"100001\"><Name>Ayla</Name><HeroKind>1</HeroKind><un8ConsumeType>1</un8ConsumeType>"
                      "<n32Price>100</n32Price><UnlockHeroID>10001</UnlockHeroID><Time>90061</Time>"
                      "<DefaultSkin>0</DefaultSkin><DefaultIcon>a</DefaultIcon><OnSaleSkins>0</OnSaleSkins>"
                      "<bIsShowInShop>1</bIsShowInShop><bIsShowInHeroInfo>1</bIsShowInHeroInfo></info>\n"
                      "</HeroBuyCfg>\n");
        // The singleton still holds what the last test recorded.
        model.Clear();
    }
    void TearDown() override {
        ConfigReader::ClearAllTablesForTesting();
        EngineFixture::TearDown();
    }
    // Bound before SetUp runs, and still valid there because Clear empties the same object instead
    // of replacing it.
    GameUserModel& model = GameUserModel::Instance();
};

TEST_F(GameUserModelTest, RecordingAHeroTwiceReplacesItAndAnnouncesItOnce) {
    testkit::EventRecorder rec;
    rec.Listen<int>(EGameEvent::eGameEvent_CsGetNewHero);
    rec.Listen<int>(EGameEvent::eGameEvent_RefreshGoodHero);
    rec.Listen<int>(EGameEvent::eGameEvent_RefreshTimeLimitHero);
    CommodityInfos a;
    a.goodsId = 100002;
    // A negative limit means the hero does not expire.
    a.Expired_time = -1;
    GameUserCtrl::Instance().DeltGetHeroInfoData(a);
    // Same goods id with one field changed, so the check on If_free below can only pass if the
    // second record replaced the first.
    a.If_free = true;
    GameUserCtrl::Instance().DeltGetHeroInfoData(a);
    // The first record gives three events and the second only the two refreshes, five in all.
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{
                               "eGameEvent_CsGetNewHero(100002)", "eGameEvent_RefreshGoodHero(100002)",
                               "eGameEvent_RefreshTimeLimitHero(100002)", "eGameEvent_RefreshGoodHero(100002)",
                               "eGameEvent_RefreshTimeLimitHero(100002)"}));
    ASSERT_EQ(model.OwnedHeroInfoDict.Count(), 1u);
    EXPECT_TRUE(model.OwnedHeroInfoDict.Find(100002)->If_free);
}

TEST_F(GameUserModelTest, TimeLimitBecomesASpanAndAnExpiryMoment) {
    // A limit of 0 or below means no expiry: the span stays zero and LastTime stays empty.
    struct Case {
        std::int64_t seconds;
        bool expires;
    } cases[] = {{90061, true} /* 1 d 1 h 1 min 1 s */, {1, true}, {0, false}, {-1, false}};
    // The cases share one goods id, so each record overwrites the one before. The 0 after the 1
    // thus also shows that no old expiry moment is left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        CommodityInfos info;
        info.goodsId = 100003;
        info.Expired_time = c.seconds;
        // The model reads the clock itself, so its moment is only known to lie between these two
        // readings plus the limit.
        auto before = std::chrono::system_clock::now();
        model.DeltGetHeroInfoData(info);
        auto after = std::chrono::system_clock::now();
        const CommodityInfos& got = *model.OwnedHeroInfoDict.Find(100003);
        if (!c.expires) {
            EXPECT_EQ(got.gametTime.count(), 0);
            EXPECT_FALSE(got.LastTime.has_value());
            continue;
        }
        EXPECT_EQ(got.gametTime, std::chrono::seconds(c.seconds));
        ASSERT_TRUE(got.LastTime.has_value());
        EXPECT_GE(*got.LastTime, before + std::chrono::seconds(c.seconds));
        EXPECT_LE(*got.LastTime, after + std::chrono::seconds(c.seconds));
    }
    // A limit past the clock's range (as a server may send it) expires at the clock's end.
    CommodityInfos forever;
    forever.goodsId = 100003;
    // Adding this many seconds to the present would overflow the clock. The span keeps the full
    // number, while the moment is held at the largest one the clock can express.
    forever.Expired_time = std::numeric_limits<std::int64_t>::max();
    model.DeltGetHeroInfoData(forever);
    const CommodityInfos& got = *model.OwnedHeroInfoDict.Find(100003);
    EXPECT_EQ(got.gametTime.count(), std::numeric_limits<std::int64_t>::max());
    // An empty LastTime would fail here too, as an empty optional never equals a time point.
    EXPECT_EQ(got.LastTime, std::chrono::system_clock::time_point::max());
}

TEST_F(GameUserModelTest, NewGoodsOnlyAddKnownHeroes) {
    testkit::EventRecorder rec;
    rec.Listen<int>(EGameEvent::eGameEvent_CsGetNewHero);
    GameUserCtrl::Instance().GameUserGetNewCommodity(120001);  // a rune
    EXPECT_TRUE(rec.Names().empty());
    // The id is remembered even when the goods are no hero and nothing is announced.
    EXPECT_EQ(model.NewCommodityId, 120001);
    GameUserCtrl::Instance().GameUserGetNewCommodity(100009);  // a hero id the table lacks
    EXPECT_TRUE(rec.Names().empty());
    GameUserCtrl::Instance().GameUserGetNewCommodity(100001);
    // The recorder has listened since the start, so this single entry also covers the two calls
    // before it.
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEvent_CsGetNewHero(100001)"});
    EXPECT_EQ(model.NewCommodityId, 100001);
    EXPECT_EQ(model.NewCommodityType, Vantrel::Model::MarketGoodsType::GoodsTypeHero);
    // The call passes only an id; the limit comes from the Time of the table row and becomes a
    // span as in the test above.
    EXPECT_EQ(model.OwnedHeroInfoDict.Find(100001)->Expired_time, 90061);
    EXPECT_EQ(model.OwnedHeroInfoDict.Find(100001)->gametTime, std::chrono::seconds(90061));
}

TEST_F(GameUserModelTest, MoneyAndLevelAlwaysAnnounce) {
    testkit::EventRecorder rec;
    rec.Listen(EGameEvent::eGameEent_ChangeMoney);
    rec.Listen(EGameEvent::eGameEvent_ChangeUserLevel);
    GameUserCtrl::Instance().GameUserCurGold(500);
    // The same amount again: the setter does not compare with the old value, so this announces a
    // second time. Two gold calls and one diamond call give three money events, followed by the
    // one for the level.
    GameUserCtrl::Instance().GameUserCurGold(500);
    GameUserCtrl::Instance().GameUserCurDiamond(7);
    model.SetGameUserLv(3);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"eGameEent_ChangeMoney", "eGameEent_ChangeMoney",
                                                     "eGameEent_ChangeMoney", "eGameEvent_ChangeUserLevel"}));
    EXPECT_EQ(model.mGameUserGold, 500u);
    EXPECT_EQ(model.mGameUserDmd, 7u);
    EXPECT_EQ(model.UserLevel, 3);
}

TEST_F(GameUserModelTest, AccountRecordFillsTheScalarsAndLogOutClearsThemAll) {
    GSToGC::UserBaseInfo rec;
    rec.set_guid(77);
    rec.set_name("acc");
    rec.set_nickname("Nick");
    rec.set_headid(4);
    rec.set_sex(2);
    rec.set_curscore(11);
    rec.set_curdiamoand(22);
    rec.set_curgold(33);
    rec.set_mapid(1005);
    rec.set_ifreconnect(true);
    rec.set_battleid(99);
    rec.set_level(8);
    rec.set_vip_level(2);
    rec.set_vip_score(150);
    rec.set_cur_exp(40);
    // A value that is neither 0 nor the record's 1005, so the check below can tell an untouched
    // field from an overwritten or a cleared one.
    model.GameMapID = 1;
    model.SetGameBaseInfo(rec);
    EXPECT_EQ(model.GameUserGUID, 77u);
    // The local player is recognised by the guid of the record, so this holds only until Clear
    // resets it.
    EXPECT_TRUE(model.IsLocalPlayer(77));
    EXPECT_FALSE(model.IsLocalPlayer(78));
    EXPECT_EQ(model.mGameUserName, "acc");
    EXPECT_EQ(model.GameUserNick, "Nick");
    EXPECT_EQ(model.GameUserHead, 4);
    EXPECT_EQ(model.GameUserSex, 2);
    EXPECT_EQ(model.GameScore, 11u);
    EXPECT_EQ(model.mGameUserDmd, 22u);
    EXPECT_EQ(model.mGameUserGold, 33u);
    EXPECT_EQ(model.GameMapID, 1u);  // the record's map id is not taken
    EXPECT_TRUE(model.IsReconnect);
    EXPECT_EQ(model.GameBattleID, 99u);
    EXPECT_EQ(model.UserLevel, 8);
    EXPECT_EQ(model.GameUserVipLevel, 2);
    EXPECT_EQ(model.GameUserVipIntegral, 150);
    EXPECT_EQ(model.GameUserExp, 40);

    // These fields are not filled by the record above, so they are given values here; otherwise
    // Clear would have nothing to erase in them.
    model.CanChooseHeroList = {10001, 10002};
    CommodityInfos hero;
    hero.goodsId = 100001;
    model.DeltGetHeroInfoData(hero);
    model.GameRoomID = 5;
    model.STCTimeDiff = 1200;
    model.Clear();
    EXPECT_TRUE(model.CanChooseHeroList.empty());
    EXPECT_EQ(model.OwnedHeroInfoDict.Count(), 0u);
    // Nothing of the account is left for the next one (whose record may come only after
    // its registration).
    EXPECT_EQ(model.GameUserNick, "");
    EXPECT_EQ(model.mGameUserName, "");
    EXPECT_EQ(model.GameUserGUID, 0u);
    // The old guid must no longer count as the local player once the account is gone.
    EXPECT_FALSE(model.IsLocalPlayer(77));
    EXPECT_EQ(model.mGameUserGold, 0u);
    EXPECT_EQ(model.mGameUserDmd, 0u);
    EXPECT_EQ(model.UserLevel, 0);
    EXPECT_EQ(model.GameUserVipLevel, 0);
    EXPECT_FALSE(model.IsReconnect);
    EXPECT_EQ(model.GameBattleID, 0u);
    EXPECT_EQ(model.GameRoomID, 0u);
    // It was 1 until Clear, as the record had left it alone.
    EXPECT_EQ(model.GameMapID, 0u);
    EXPECT_EQ(model.STCTimeDiff, 0);
}

}  // namespace
