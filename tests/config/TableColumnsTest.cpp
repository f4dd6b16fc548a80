// Column conversions and row-end steps that differ between tables.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "core/Errors.h"
#include "tests/config/TableFixture.h"

namespace configtest {
namespace {

using ::testing::ElementsAre;

// These tests write raw column text and check the converted fields, chiefly where two tables treat
// similar columns differently. They cover keys, lists, prices, flags, units, rune descriptions,
// colours and vectors, along with the exception each kind of bad text raises. Reads are lazy and
// rows are stored one by one, so a failing read throws on the first request and leaves the earlier
// rows in place. For that reason the tests request the failing table first and look up the
// survivors afterwards, and clear the tables before reusing a path that already holds rows.
TEST_F(TableFixture, HeroRowsAreKeyedByTheirNumberAndCollectTheirKinds) {
    Write("Config/HeroCfg", Table("herocfg", R"(
        <hero un32ID="Warrior"><szNOStr>10001</szNOStr><un32PreItem>0</un32PreItem>
          <un32MidItem>1001,1002</un32MidItem><HeroKind>1,2</HeroKind><HeroKind>3</HeroKind>
          <XuetiaoHeight>3</XuetiaoHeight><n32RandomAttack>a,,b</n32RandomAttack></hero>
        <hero un32ID="Nameless"/>)"));
    Write("Config/HeroBuyCfg", Table("HeroBuyCfg", R"(
        <g un32ID="100001"><HeroKind>1,2</HeroKind><HeroKind>3</HeroKind>
          <un8ConsumeType>1</un8ConsumeType><n32Price>100</n32Price></g>)"));
    const HeroConfigInfo* hero = ConfigReader::GetHeroInfo(10001);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->HeroName, "Warrior");
    // A list column of 0 means no items, and the absent late-item column gives the same empty
    // list, since these fields are not optional.
    EXPECT_TRUE(hero->HeroPreEquip.empty());
    EXPECT_THAT(hero->HeroMidEquip, ElementsAre(1001, 1002));
    EXPECT_TRUE(hero->HeroLatEquip.empty());
    // Repeated HeroKind elements accumulate here: 1,2 and then 3 give three kinds in written
    // order.
    EXPECT_THAT(hero->heroKind, ElementsAre(HeroType::AttackHero, HeroType::AssistHero, HeroType::SpellHero));
    EXPECT_EQ(hero->HeroXueTiaoHeight, 3.0f);
    // Splitting keeps empty parts, so a,,b has three entries and later positions do not shift.
    EXPECT_THAT(*hero->n32RandomAttack, ElementsAre("a", "", "b"));
    // A hero without szNOStr is not skipped but stored under key 0.
    ASSERT_NE(ConfigReader::GetHeroInfo(0), nullptr);
    EXPECT_EQ(ConfigReader::GetHeroInfo(0)->HeroName, "Nameless");
    // The same two HeroKind elements in the purchase table leave only the last one, because there
    // a later element replaces the earlier.
    EXPECT_THAT(*ConfigReader::GetHeroBuyInfo(100001)->HeroKind, ElementsAre(3));
}

TEST_F(TableFixture, HeroRowErrors) {
    // The height field is a float, but its column accepts whole numbers only, so 2.5 fails where 3
    // was read above. Two heroes without a number collide on key 0. An item list that is present
    // but has no text is a format error, unlike 0 or an absent column.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"<h un32ID=\"A\"><szNOStr>1</szNOStr><XuetiaoHeight>2.5</XuetiaoHeight></h>",
         [] { EXPECT_THROW(ConfigReader::HeroXmlInfoDict(), FormatError); }},
        {"<h un32ID=\"A\"/><h un32ID=\"B\"/>", [] { EXPECT_THROW(ConfigReader::HeroXmlInfoDict(), DuplicateKeyError); }},
        {"<h un32ID=\"A\"><szNOStr>1</szNOStr><un32ProItem></un32ProItem></h>",
         [] { EXPECT_THROW(ConfigReader::HeroXmlInfoDict(), FormatError); }},
    };
    for (const auto& [rows, check] : cases) {
        // A failed read can leave rows behind, as the first hero of the duplicate case does, and a
        // filled dictionary would not be read again for the next case.
        ConfigReader::ClearAllTablesForTesting();
        Write("Config/HeroCfg", Table("herocfg", rows));
        check();
    }
}

// One set of price columns and its outcome. The pairs are type and price in the order the record
// must enumerate them, and they are compared only when the outcome is Ok.
struct PriceCase {
    const char* columns;
    std::vector<std::pair<int, int>> consume;  // empty: the read fails
    enum { Ok, Format, Index, Duplicate } fails;
};

TEST_F(TableFixture, PricesPairTheIthTypeWithTheIthPriceInWrittenOrder) {
    // The type list sets the length: 2,1 against 20,100,5 gives {2, 20} and {1, 100}, and the
    // surplus 5 is ignored. A type with no matching price is an index error, a column missing
    // altogether is a format error, and a repeated type is a duplicate key.
    const std::vector<PriceCase> cases = {
        {"<un8ConsumeType>1,2</un8ConsumeType><n32Price>100,20</n32Price>", {{1, 100}, {2, 20}}, PriceCase::Ok},
        {"<un8ConsumeType>2,1</un8ConsumeType><n32Price>20,100,5</n32Price>", {{2, 20}, {1, 100}}, PriceCase::Ok},
        {"<un8ConsumeType>1</un8ConsumeType>", {}, PriceCase::Format},
        {"<n32Price>100</n32Price>", {}, PriceCase::Format},
        {"<un8ConsumeType>1,2</un8ConsumeType><n32Price>100</n32Price>", {}, PriceCase::Index},
        {"<un8ConsumeType>1,1</un8ConsumeType><n32Price>5,6</n32Price>", {}, PriceCase::Duplicate},
    };
    for (const PriceCase& c : cases) {
        // Hero purchases and skins must follow the same pairing rules, so every case runs through
        // both tables.
        for (bool skin : {false, true}) {
            ConfigReader::ClearAllTablesForTesting();
            std::string row = std::string("<g un32ID=\"110001\">") + c.columns + "</g>";
            if (skin) {
                Write("Config/SkinCfg", Table("SkinCfg", row));
            } else {
                Write("Config/HeroBuyCfg", Table("HeroBuyCfg", row));
            }
            // The read is wrapped in a lambda so that it happens inside EXPECT_THROW. It returns a
            // pointer into the stored record, which remains valid while the table stays loaded.
            auto read = [&] {
                if (skin) return &ConfigReader::HeroSkinXmlInfoDict().Find(110001)->Consume;
                return &ConfigReader::HeroBuyXmlInfoDict().Find(110001)->Consume;
            };
            switch (c.fails) {
                // Inside the switch, continue moves on to the next table of the inner loop, while
                // break leaves only the switch and goes on to the comparison.
                case PriceCase::Format: EXPECT_THROW(read(), FormatError) << c.columns; continue;
                case PriceCase::Index: EXPECT_THROW(read(), IndexError) << c.columns; continue;
                case PriceCase::Duplicate: EXPECT_THROW(read(), DuplicateKeyError) << c.columns; continue;
                case PriceCase::Ok: break;
            }
            std::vector<std::pair<int, int>> got;
            // Copying into a vector makes the order part of the comparison: for types 2,1 a map
            // sorted by type would yield 1 first and fail.
            for (const auto& [type, price] : *read()) got.emplace_back(type, price);
            EXPECT_EQ(got, c.consume) << c.columns;
        }
    }
}

TEST_F(TableFixture, FlagColumnsOfOneAndOfNotZero) {
    // The value 2 separates the two kinds of flag: it is false where the column must equal 1 and
    // true where anything but zero counts. NPC locking is of the first kind.
    Write("Config/NPCCfg", Table("NPCCfg", R"(<n un32ID="1"><n32IsLocked>2</n32IsLocked></n>
                                              <n un32ID="2"><n32IsLocked>1</n32IsLocked></n>)"));
    Write("Config/HeroBuyCfg", Table("HeroBuyCfg", R"(<g un32ID="1"><bIsShowInShop>2</bIsShowInShop>
        <un8ConsumeType>1</un8ConsumeType><n32Price>1</n32Price></g>)"));
    // This column has the same name as the one in the hero purchase table but the stricter rule: 2
    // shows a hero in the shop and does not show an item.
    Write("Config/OtherItemCfg", Table("OtherItemCfg", R"(<o ID="130001"><bIsShowInShop>2</bIsShowInShop></o>
                                                          <o ID="130002"><bIsShowInShop>1</bIsShowInShop></o>)"));
    Write("Config/SkillCfg_account", Table("SkillCfg_account", R"(<a un32ID="1"><bIsHarmful>2</bIsHarmful></a>
                                                                  <a un32ID="2"><bIsHarmful>1</bIsHarmful></a>)"));
    Write("Config/SkillCfg_passitive",
          Table("SkillCfg_passitive", R"(<p un32ID="1"><bIsShowColdDown>2</bIsShowColdDown></p>)"));
    EXPECT_FALSE(ConfigReader::GetNpcInfo(1)->CanLock);
    EXPECT_TRUE(ConfigReader::GetNpcInfo(2)->CanLock);
    EXPECT_TRUE(ConfigReader::GetHeroBuyInfo(1)->IsShowShop);
    // Item lookups do not load their table, so it has to be read explicitly before the two checks
    // below.
    ConfigReader::OtherItemXmlInfoDic();
    EXPECT_FALSE(ConfigReader::GetOtherItemInfo(130001)->isShowInShop);
    EXPECT_TRUE(ConfigReader::GetOtherItemInfo(130002)->isShowInShop);
    EXPECT_FALSE(ConfigReader::GetSkillAccountCfg(1)->isDmgEffect);
    EXPECT_TRUE(ConfigReader::GetSkillAccountCfg(2)->isDmgEffect);
    EXPECT_TRUE(ConfigReader::GetSkillPassiveConfig(1)->isShowCoolTime);
}

TEST_F(TableFixture, ScaledNumbersFollowEachTablesUnit) {
    // Distances are written in hundredths and times in thousandths: 650 becomes 6.5 and 250
    // becomes 0.25.
    Write("Config/SkillCfg_manager", Table("SkillCfg_manager", R"(<s un32ID="1"><n32ReleaseDistance>650</n32ReleaseDistance>
        <n32PrepareTime>250</n32PrepareTime></s>)"));
    // The release distance of this table accepts a fraction, so 650.5 gives 6.505. The column of
    // the same name in the manager table does not, as the end of this test shows.
    Write("Config/SkillCfg", Table("SkillCfg", R"(<s un32ID="1"><n32ReleaseDistance>650</n32ReleaseDistance></s>
        <s un32ID="2"><n32ReleaseDistance>650.5</n32ReleaseDistance><eLifeTime>1500</eLifeTime></s>)"));
    Write("Config/SkillCfg_emit", Table("SkillCfg_emit", R"(<s un32ID="1"><eLifeTime>1500</eLifeTime>
        <FlySpeed>1250</FlySpeed></s>)"));
    Write("Config/SkillCfg_area", Table("SkillCfg_area", R"(<s un32ID="1"><eLifeTime>1500</eLifeTime></s>)"));
    Write("Config/SkillCfg_fly", Table("SkillCfg_fly", R"(<s un32ID="1"><n32StayTime>250.5</n32StayTime></s>)"));
    Write("Config/SkillCfg_buff", Table("SkillCfg_buff", R"(<b un32ID="1"><eEffect0LastTick>3500</eEffect0LastTick></b>)"));
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillManagerCfg(1)->range, 6.5f);
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillManagerCfg(1)->yTime, 0.25f);
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillInfo(1)->Range, 6.5f);
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillInfo(2)->Range, 6.505f);
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillInfo(2)->LifeTime, 1.5f);
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillEmitCfg(1)->lifeTime, 1.5f);
    // Speed is divided by 100 while the lifetime in the same row is divided by 1000, so 1250 gives
    // 12.5 and 1500 gives 1.5.
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillEmitCfg(1)->flySpeed, 12.5f);
    // The area table keeps eLifeTime as written, 1500, although the skill and emit tables turn the
    // same text into 1.5. Code that compares lifetimes across these tables must allow for the
    // different unit.
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillAreaConfig(1)->lifeTime, 1500.0f);
    EXPECT_FLOAT_EQ(ConfigReader::GetSkillFlyConfig(1)->stayTime, 0.2505f);
    EXPECT_FLOAT_EQ(ConfigReader::GetBuffInfo(1)->TotalTime, 3.5f);

    ConfigReader::ClearAllTablesForTesting();
    Write("Config/SkillCfg_manager",
          Table("SkillCfg_manager", R"(<s un32ID="1"/><s un32ID="2"><n32ReleaseDistance>650.5</n32ReleaseDistance></s>)"));
    // The fraction in row 2 makes the first request throw, even though it asks for row 1. Row 1
    // was stored before the failure, so the same call succeeds on the next line.
    EXPECT_THROW(ConfigReader::GetSkillManagerCfg(1), FormatError);
    EXPECT_NE(ConfigReader::GetSkillManagerCfg(1), nullptr);
}

// Input and expected text for one description. The effect id selects the divisor for val, and a
// non-zero per is used in place of val.
struct RuneCase {
    const char* description;
    unsigned effectId;
    double val;
    double per;
    const char* expected;
};

TEST(RuneDescription, FillsTheFirstPlaceholderWithTheScaledRoundedNumber) {
    // Effects 13 and 14 divide the value by 1000 and effect 23 by 10, while effect 5 leaves it
    // alone. A percentage is divided by 10 and wins over the value: 1500 with 55 prints 5.5. The
    // first placeholder is filled whatever its number, so a lone {1} is replaced, but a {1} after
    // {0} stays. Results have at most two decimals without trailing zeros: 0.125 is an exact tie
    // and goes to the even 0.12, while 1.005 is stored slightly below its written value and prints
    // 1.
    const std::vector<RuneCase> cases = {
        {"+{0} gold", 13, 1500, 0, "+1.5 gold"},
        {"+{0} gold", 23, 125, 0, "+12.5 gold"},
        {"+{0} gold", 5, 7, 0, "+7 gold"},
        {"+{0} gold", 14, 2000, 0, "+2 gold"},
        {"{0} and {1}%", 13, 1500, 55, "5.5 and {1}%"},
        {"attack +{1}%", 5, 7, 55, "attack +5.5%"},
        {"{0}", 5, 0.125, 0, "0.12"},
        {"{0}", 5, 0.135, 0, "0.14"},
        {"{0}", 5, 1.005, 0, "1"},
        {"{0}", 5, -0.125, 0, "-0.12"},
        {"攻击+{0}点", 5, 12, 0, "攻击+12点"},
    };
    for (const RuneCase& c : cases) {
        RuneConfigInfo cfg;
        cfg.oriDescription = c.description;
        cfg.effectID = c.effectId;
        EXPECT_EQ(RuneConfig::ModifyDes(c.val, c.per, cfg), c.expected) << c.description << " " << c.val;
    }
    // A description needs a complete placeholder; an opening brace that is never closed fails in
    // the same way as text without any brace.
    for (const char* bad : {"no placeholder", "ends {0", "ends {", ""}) {
        RuneConfigInfo cfg;
        cfg.oriDescription = bad;
        EXPECT_THROW(RuneConfig::ModifyDes(1, 1, cfg), IndexError) << bad;
    }
}

TEST_F(TableFixture, LaterRuneRowReplacesTheEarlierAndKeepsItsPlace) {
    Write("Config/RuneCfg", Table("RuneCfg", R"(
        <r un32ID="120001"><RuneName>Old</RuneName><Description>+{0}</Description><n32EffectVal>1</n32EffectVal></r>
        <r un32ID="120002"><RuneName>Other</RuneName><Description>+{0}</Description></r>
        <r un32ID="120001"><RuneName>New</RuneName><un8EffectID>13</un8EffectID><n32EffectVal>1500</n32EffectVal>
          <Description>+{0} gold</Description><un8Level>3</un8Level></r>
        <r un32ID="120003"><RuneName>Broken</RuneName><Description>no number</Description></r>
        <r un32ID="120004"><RuneName>Unread</RuneName><Description>{0}</Description></r>)"));
    // Row 120003 has no placeholder, so building its description throws and ends the read. That
    // row is not stored, and 120004 after it is never reached.
    EXPECT_THROW(ConfigReader::RuneXmlInfoDict(), IndexError);
    const RuneConfigInfo* rune = ConfigReader::GetRuneFromID(120001);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->RuneName, "New");
    EXPECT_EQ(rune->Description, "+1.5 gold");
    // The template is kept beside the finished text, so a description can be built again with
    // other numbers.
    EXPECT_EQ(rune->oriDescription, "+{0} gold");
    EXPECT_EQ(rune->level, 3);
    EXPECT_EQ(rune->consumeGold, 0);
    std::vector<unsigned> ids;
    for (const auto& [id, r] : ConfigReader::runeXmlInfoDict()) ids.push_back(id);
    // The replaced rune keeps its first position ahead of 120002 instead of moving to the end.
    EXPECT_THAT(ids, ElementsAre(120001u, 120002u));
}

TEST_F(TableFixture, ListColumnsAbsentStayAbsentAndZeroIsAnEmptyList) {
    Write("Config/ShopCfg", Table("ShopCfg", R"(<s n32ShopID="1"><un32ItemIDPage1>1001,1002</un32ItemIDPage1>
        <un32ItemIDPage3>0</un32ItemIDPage3></s>)"));
    Write("Config/ItemCfg", Table("ItemCfg", R"(<i un32GoodsID="1001"/><i un32GoodsID="1002">
        <attributeKeyList>0</attributeKeyList><attributeValList>0</attributeValList></i>)"));
    const ShopConfigInfo* shop = ConfigReader::ShopXmlInfoDict().Find(1);
    ASSERT_NE(shop, nullptr);
    EXPECT_THAT(*shop->un32ItemIDPage1, ElementsAre(1001, 1002));
    // An absent page has no value, while a page of 0 has a value that is an empty list, so callers
    // must test for presence before they dereference.
    EXPECT_FALSE(shop->un32ItemIDPage2.has_value());
    ASSERT_TRUE(shop->un32ItemIDPage3.has_value());
    EXPECT_TRUE(shop->un32ItemIDPage3->empty());
    const auto& items = ConfigReader::ItemXmlInfoDict();
    EXPECT_FALSE(items.Find(1001)->attributeKeyList.has_value());
    EXPECT_TRUE(items.Find(1002)->attributeKeyList->empty());
    // In a list of floats 0 is an ordinary number and gives one element, whereas the key list
    // beside it reads the same 0 as empty. The two lists of one item can therefore differ in
    // length.
    EXPECT_THAT(*items.Find(1002)->attributeValList, ElementsAre(0.0f));
}

TEST_F(TableFixture, DisplaySettingsConvertColoursAndVectors) {
    Write("Config/MsgSettingCfg", Table("MsgSettingConfig", R"(<s id="1"><color>255,128,0</color>
        <effect_distance>1,2,3</effect_distance><scale_end_in>1.5,1.5,1</scale_end_in><staytime>2</staytime></s>)"));
    const MsgSettingConfigInfo* s = ConfigReader::GetMsgSettingInfo(1);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->color.r, 1.0f);
    // Colour parts are divided by 255, so 128 gives about 0.50196. The text has no fourth part,
    // and alpha becomes 1.
    EXPECT_NEAR(s->color.g, 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(s->color.b, 0.0f);
    EXPECT_FLOAT_EQ(s->color.a, 1.0f);
    // A two-part vector given three numbers keeps the first two and logs the text, as checked
    // below, but the read goes on.
    EXPECT_EQ(s->fontEffect_distance, engine::Vector2(1, 2));
    EXPECT_EQ(s->scale_end_in, engine::Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(s->position_start_in, engine::Vector3());
    EXPECT_EQ(s->stayTime, 2);
    EXPECT_EQ(log_.Count("Vector3 Convert Error: 1,2,3"), 1);

    ConfigReader::ClearAllTablesForTesting();
    Write("Config/MsgSettingCfg", Table("MsgSettingConfig", R"(<s id="1"><color>255,128</color></s>)"));
    // A colour with two parts logs its text as well, but here the read fails with an index error,
    // unlike the surplus number above.
    EXPECT_THROW(ConfigReader::MsgSettingXmlInfoDic(), IndexError);
    EXPECT_EQ(log_.Count("Vector3 Convert Error: 255,128"), 1);
}

TEST_F(TableFixture, MapObjectsAndCameraBounds) {
    Write("Config/MapObjCfg", Table("MapObjCfg", R"(<o un32ID="1"><un32MapID>1001</un32MapID><ReplaceID>0</ReplaceID></o>
        <o un32ID="2"><cBornDir>0,90,0</cBornDir></o>)"));
    EXPECT_EQ(ConfigReader::MapObjXmlInfoDict().Find(1)->cBornDir, engine::Vector3());
    // Directions in this table are taken as written, so 90 stays 90, unlike the guide camera
    // positions, which are divided by 100. Row 1 has no direction and gets the zero vector.
    EXPECT_EQ(ConfigReader::MapObjXmlInfoDict().Find(2)->cBornDir, engine::Vector3(0, 90, 0));
    Write("Config/CameraRemotion", Table("CameraRemotion", R"(<c un32MapID="1001"><LeftEdge>-10,0,0</LeftEdge>
        <MovementSpeed>12</MovementSpeed></c>)"));
    EXPECT_EQ(ConfigReader::GetCameraInfo(1001)->mLeftEdge, engine::Vector3(-10, 0, 0));
    EXPECT_EQ(ConfigReader::GetCameraInfo(1001)->mMovementSpeed, 12);
}

TEST_F(TableFixture, AccountTables) {
    Write("Config/UserAccountCfg", Table("UserAccountCfg", R"(<l UserLevel="1"><LevelUpExp>100</LevelUpExp></l>)"));
    // A root element with another name gives an empty dictionary and no exception. Because it
    // stays empty, the next request reads the file again, so the corrected table below is picked
    // up without clearing.
    EXPECT_TRUE(ConfigReader::LevelXmlInfoDict().empty());
    Write("Config/UserAccountCfg", Table("WildMonsterCfg", R"(<l UserLevel="1"><LevelUpExp>100</LevelUpExp></l>)"));
    EXPECT_FLOAT_EQ(ConfigReader::GetLevelInfo(1)->LevelUpExp, 100.0f);

    Write("Config/dailybonus", Table("DailyBonus", R"(<d n32Days="1"><n32Type>1,2</n32Type><n32ItemID>1,120001</n32ItemID>
        <n32ItemNum>500,1</n32ItemNum></d><d n32Days="2"><n32ItemID></n32ItemID></d>)"));
    const DailyBonusConfigInfo* day = ConfigReader::GetDailyBonusInfo(1);
    ASSERT_NE(day, nullptr);
    // Item ids and counts remain text, so users of the record must convert them to numbers
    // themselves.
    EXPECT_THAT(*day->n32ItemID, ElementsAre("1", "120001"));
    EXPECT_THAT(*day->n32ItemNum, ElementsAre("500", "1"));
    EXPECT_THAT(*ConfigReader::GetDailyBonusInfo(2)->n32ItemID, ElementsAre(""));
    EXPECT_FALSE(ConfigReader::GetDailyBonusInfo(2)->n32Type.has_value());

    Write("Config/AchievementTask", Table("AchievementTask", R"(<t id="7"><type>1</type><task>6</task><amount>3</amount>
        <NextID>8</NextID><award>1</award><number>100</number></t><t id="8"><amount>-1</amount></t>)"));
    // The amount is unsigned, so -1 in the second row is a format error. Task 7 was stored before
    // it and is checked from what that read left.
    EXPECT_THROW(ConfigReader::InfiniteTaskXmlInfoDic(), FormatError);
    const STaskConfig* task = ConfigReader::GetInfiniteTaskInfo(7);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->taskID, 7u);
    EXPECT_EQ(task->taskTimeType, TASK_TIME_TYPE::TTT_Daily);
    EXPECT_EQ(task->taskType, TASK_TYPE::TT_GameWin);
    EXPECT_EQ(task->nextTaskID, 8u);
    // Daily and infinite tasks live in separate dictionaries, so id 7 in one is not visible in the
    // other.
    EXPECT_EQ(ConfigReader::GetDailyTaskInfo(7), nullptr);
}

TEST_F(TableFixture, LoadingTipsJoinTheBagInFileOrder) {
    Write("Config/LoadingTips", Table("LoadingTips", R"(<t Num="3"><Content>c</Content></t><t Num="1"/><t Num="2"/>)"));
    // The lookup must come first, since reading the table is what fills the shared id list checked
    // next.
    EXPECT_EQ(ConfigReader::GetLoadingTipInfo(3)->Tip, "c");
    // Ids are listed in row order and not sorted, and rows without any content are listed too.
    EXPECT_THAT(LoadingTipData::IdList, ElementsAre(3, 1, 2));
}

TEST_F(TableFixture, CopiedMessageRecordLeavesTheSharedOneUnchanged) {
    Write("Config/MsgCfg", Table("MsgCfg", R"(<m id="-130825"><type>2</type><content>sent soldiers</content></m>)"));
    // Lookups hand out a pointer to the one shared record, so text meant for a single use is built
    // on a copy; changing the record itself would alter the message for every later reader. The id
    // also shows that negative keys work.
    MsgConfigInfo copy(*ConfigReader::GetMsgInfo(-130825));
    copy.content = "Undead forces" + copy.content;
    EXPECT_EQ(ConfigReader::GetMsgInfo(-130825)->content, "sent soldiers");
    EXPECT_EQ(copy.msgType, 2);
}

}  // namespace
}  // namespace configtest
