// The common table shape and its failures, shown on the message table (int key "id"),
// plus the missing-file lines of every reader and the load-on-first-use rule.
#include <functional>
#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "config/MapLoadConfig.h"
#include "config/RandomNameData.h"
#include "core/Errors.h"
#include "tests/config/TableFixture.h"

namespace configtest {
namespace {

// How the read of a case should end. The test's switch spells out one error class for each failing
// value, because EXPECT_THROW needs the type in the source and can't take it from the case.
enum class Fails { No, Format, Duplicate };

// One message table and what must be left of it. The rows go inside a MsgCfg root, and keptIds
// lists the ids still in the table afterwards, also when the read ended in an error.
struct ShapeCase {
    const char* name;
    const char* rows;
    Fails fails;
    std::vector<int> keptIds;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase. Failure output then shows the case name, not the struct's bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// Collects the ids through the lower-case accessor, which hands out the table as it stands.
// MsgXmlInfoDic() can start a read and so change what is being checked.
std::vector<int> MsgIds() {
    std::vector<int> ids;
    for (const auto& [id, msg] : ConfigReader::msgXmlInfoDic()) ids.push_back(id);
    return ids;
}

// TestWithParam can't be used here: it would bring in a second ::testing::Test base beside the one
// TableFixture already has.
class TableShapeTest : public TableFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TableShapeTest, ReadsRowsOrStopsWithTheErrorKeepingEarlierRows) {
    const ShapeCase& c = GetParam();
    Write("Config/MsgCfg", Table("MsgCfg", c.rows));
    switch (c.fails) {
        case Fails::No: EXPECT_NO_THROW(ConfigReader::MsgXmlInfoDic()); break;
        case Fails::Format: EXPECT_THROW(ConfigReader::MsgXmlInfoDic(), FormatError); break;
        case Fails::Duplicate: EXPECT_THROW(ConfigReader::MsgXmlInfoDic(), DuplicateKeyError); break;
    }
    EXPECT_EQ(MsgIds(), c.keptIds);
    EXPECT_EQ(log_.Lines().size(), 0u) << "a table error is raised, not logged";
}

// Rows are stored one at a time, so the ids left after an error show where reading stopped. In
// KeyNotANumber, id 1 is stored, "12a" raises the error and id 3 is not reached, leaving {1}. A
// row with a bad column is dropped whole: EmptyNumber keeps 1 but not 2. 2147483648 is one more
// than a 32-bit int can hold. The lambda makes test names of the case names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableShapeTest,
    ::testing::Values(
        ShapeCase{"RowWithoutKeySkipped", "<m><type>x</type></m><m id=\"2\"><type>1</type></m>", Fails::No, {2}},
        ShapeCase{"RowNameNotExamined", "<anything id=\"5\"/><other id=\"6\"/>", Fails::No, {5, 6}},
        ShapeCase{"KeyBetweenSpaces", "<m id=\" 12 \"/>", Fails::No, {12}},
        ShapeCase{"KeyNotANumber", "<m id=\"1\"/><m id=\"12a\"/><m id=\"3\"/>", Fails::Format, {1}},
        ShapeCase{"CommentBetweenRows", "<m id=\"1\"/><!-- note --><m id=\"2\"/>", Fails::Format, {1}},
        ShapeCase{"TextBetweenRows", "<m id=\"1\"/>stray<m id=\"2\"/>", Fails::Format, {1}},
        ShapeCase{"CommentBetweenColumns", "<m id=\"1\"/><m id=\"2\"><type>1</type><!-- c --></m>", Fails::Format,
                  {1}},
        ShapeCase{"TextBetweenColumns", "<m id=\"1\"><type>1</type>x<effect>2</effect></m>", Fails::Format, {}},
        ShapeCase{"EmptyNumber", "<m id=\"1\"/><m id=\"2\"><type></type></m><m id=\"3\"/>", Fails::Format, {1}},
        ShapeCase{"NumberOutOfRange", "<m id=\"1\"><effect>2147483648</effect></m>", Fails::Format, {}},
        ShapeCase{"NumberWithFraction", "<m id=\"1\"><type>1.5</type></m>", Fails::Format, {}},
        ShapeCase{"UnlistedColumnIgnored", "<m id=\"1\"><Type>abc</Type><extra>x</extra></m>", Fails::No, {1}},
        ShapeCase{"DuplicateKey", "<m id=\"1\"/><m id=\"2\"/><m id=\"1\"/><m id=\"3\"/>", Fails::Duplicate,
                  {1, 2}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// In row 1 the second content replaces "first", and its text on both sides of the comment is
// joined to "ab". " 2 " is read as 2, Type differs in case from type so 9 is ignored, and the
// absent effect stays 0. Row 2 shows that CDATA arrives as plain text, angle brackets included.
TEST_F(TableFixture, ColumnsTakeTheirTextContentAndTheLaterOfTwoWins) {
    Write("Config/MsgCfg", Table("MsgCfg",
                                 "<m id=\"1\"><content>first</content><type> 2 </type><content>a<!--c-->b</content>"
                                 "<Type>9</Type></m><m id=\"2\"><content><![CDATA[<b>x</b>]]></content></m>"));
    const MsgConfigInfo* msg = ConfigReader::GetMsgInfo(1);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->content, "ab");
    EXPECT_EQ(msg->msgType, 2);
    EXPECT_EQ(msg->effect, 0);
    EXPECT_EQ(ConfigReader::GetMsgInfo(2)->content, "<b>x</b>");
}

// Unlike a bad row, a document that isn't well formed leaves no rows at all: the first text holds
// a complete row with id 1 before the missing end tag, and the table still comes out empty.
TEST_F(TableFixture, MalformedDocumentsAreFormatErrorsThatReadNothing) {
    for (const char* text : {"<MsgCfg><m id=\"1\"/>", "", "<MsgCfg/><MsgCfg/>", "<MsgCfg/>tail",
                             "\xff\xfe<"}) {
        // Gives each text a fresh table, so that no result depends on the text before it.
        ConfigReader::ClearAllTablesForTesting();
        Write("Config/MsgCfg", text);
        EXPECT_THROW(ConfigReader::MsgXmlInfoDic(), FormatError) << text;
        EXPECT_TRUE(ConfigReader::msgXmlInfoDic().empty());
    }
}

TEST_F(TableFixture, ErrorsNameTheTableRowAndColumn) {
    Write("Config/MsgCfg", Table("MsgCfg", "<m id=\"7\"><effect>seven</effect></m>"));
    try {
        ConfigReader::MsgXmlInfoDic();
        // FAIL() returns from the test, so a read that raises nothing can't pass by skipping the
        // catch block.
        FAIL() << "no error";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Config/MsgCfg: row id=\"7\", column <effect>"), std::string::npos)
            << e.what();
    }
}

// A root with another name is no error, in contrast to a malformed document. As the table is still
// empty, the next access reads the file again and finds the right root.
TEST_F(TableFixture, WrongRootReadsNothingSilentlyAndIsTriedAgain) {
    Write("Config/MsgCfg", Table("Messages", "<m id=\"1\"/>"));
    EXPECT_TRUE(ConfigReader::MsgXmlInfoDic().empty());
    EXPECT_TRUE(log_.Lines().empty());
    Write("Config/MsgCfg", Table("MsgCfg", "<m id=\"1\"/>"));
    EXPECT_EQ(ConfigReader::MsgXmlInfoDic().size(), 1u);
}

// An empty table isn't remembered as loaded. The first lookup reads a valid file without rows, and
// the second sees the new row although the tables weren't cleared in between.
TEST_F(TableFixture, TablesWithoutRowsAreReadAgainOnEveryAccess) {
    Write("Config/NPCCfg", Table("NPCCfg", ""));
    EXPECT_EQ(ConfigReader::GetNpcInfo(20001), nullptr);
    Write("Config/NPCCfg", Table("NPCCfg", "<n un32ID=\"20001\"/>"));
    EXPECT_NE(ConfigReader::GetNpcInfo(20001), nullptr);
}

// Two accesses without the file give two lines. The third finds it and adds none, so the total
// stays at 2.
TEST_F(TableFixture, MissingFileIsLoggedOnEveryAccessUntilItAppears) {
    EXPECT_TRUE(ConfigReader::NpcXmlInfoDict().empty());
    EXPECT_TRUE(ConfigReader::NpcXmlInfoDict().empty());
    EXPECT_EQ(log_.Count(" error infos: Did not find the specified xml file:Config/NPCCfg"), 2);
    Write("Config/NPCCfg", Table("NPCCfg", "<n un32ID=\"20001\"/>"));
    EXPECT_EQ(ConfigReader::NpcXmlInfoDict().size(), 1u);
    EXPECT_EQ(log_.Lines().size(), 2u);
}

// The duplicate is raised after the first row was stored, so the table holds one row and counts as
// loaded. The second file is therefore ignored: the size stays 1 and id 2 is not found. Clearing
// the tables, as the fixture does around each test, makes a new read possible.
TEST_F(TableFixture, TableThatFailedPartWayIsNeverReadAgain) {
    Write("Config/MsgCfg", Table("MsgCfg", "<m id=\"1\"/><m id=\"1\"/>"));
    EXPECT_THROW(ConfigReader::MsgXmlInfoDic(), DuplicateKeyError);
    Write("Config/MsgCfg", Table("MsgCfg", "<m id=\"1\"/><m id=\"2\"/>"));
    EXPECT_EQ(ConfigReader::MsgXmlInfoDic().size(), 1u);
    EXPECT_EQ(ConfigReader::GetMsgInfo(2), nullptr);
}

// Init reads the tables in a fixed order and lets an error through, which ends the run at the
// failing table. Absent files of earlier tables don't stop it.
TEST_F(TableFixture, ErrorInsideInitLeavesLaterTablesForTheirFirstUse) {
    // The message table comes 11th; the skill table (14th) is not reached.
    Write("Config/MsgCfg", Table("MsgCfg", "<m id=\"x\"/>"));
    Write("Config/SkillCfg", Table("SkillCfg", "<s un32ID=\"1\"/>"));
    Write("Config/SkillCfg_emit", Table("SkillCfg_emit", "<s un32ID=\"1\"/>"));
    EXPECT_THROW(ConfigReader::Init(), FormatError);
    // The lower-case accessors show what Init left behind; the upper-case ones would load the
    // tables themselves and hide the difference.
    EXPECT_EQ(ConfigReader::skillEmitXmlInfoDic().size(), 1u);
    EXPECT_TRUE(ConfigReader::skillXmlInfoDict().empty());
    // The table Init didn't reach isn't marked as failed, so its first lookup loads it.
    EXPECT_NE(ConfigReader::GetSkillInfo(1), nullptr);
}

// One reader and its reaction to an absent file. The call in touch has to be one that loads the
// table, and line is the expected text without the path, which the test appends.
struct MissingCase {
    const char* path;
    std::function<void()> touch;
    const char* line;  // nullptr: the reader writes nothing
};

const char* const kLine = " error infos: Did not find the specified xml file:";

// No table is written here, so each reader looks for its file in the fixture's empty Config
// directory. For readers that log, the path is part of the compared text and must match exactly.
TEST_F(TableFixture, EveryReaderWritesItsOwnMissingFileLine) {
    const std::vector<MissingCase> cases = {
        {"Config/SkillCfg_passitive", [] { ConfigReader::SkillPassiveInfoDic(); }, nullptr},
        {"Config/SkillCfg_move", [] { ConfigReader::SkillMoveInfoDic(); }, nullptr},
        {"Config/SkillCfg_fly", [] { ConfigReader::SkillBeatFlyInfoDict(); }, kLine},
        {"Config/SkillCfg_Camera", [] { ConfigReader::SkillCameraInfoDict(); }, kLine},
        {"Config/SkillCfg_summon", [] { ConfigReader::SkillSummonInfoDic(); }, nullptr},
        {"Config/SkillCfg_leading", [] { ConfigReader::SkillLeadingInfoDic(); }, nullptr},
        {"Config/SkillCfg_area", [] { ConfigReader::SkillAreaInfoDic(); }, nullptr},
        {"Config/SkillCfg_manager", [] { ConfigReader::SkillManagerInfoDic(); }, nullptr},
        {"Config/SkillCfg_account", [] { ConfigReader::SkillAccountInfoDic(); }, nullptr},
        {"Config/SkillCfg_emit", [] { ConfigReader::SkillEmitXmlInfoDic(); }, nullptr},
        {"Config/MsgCfg", [] { ConfigReader::MsgXmlInfoDic(); }, nullptr},
        {"Config/MsgSettingCfg", [] { ConfigReader::MsgSettingXmlInfoDic(); }, nullptr},
        {"Config/SkillCfg_buff", [] { ConfigReader::BuffXmlInfoDict(); }, nullptr},
        {"Config/SkillCfg", [] { ConfigReader::SkillXmlInfoDict(); }, nullptr},
        {"Config/HeroCfg", [] { ConfigReader::HeroXmlInfoDict(); }, nullptr},
        {"Config/NPCCfg", [] { ConfigReader::NpcXmlInfoDict(); }, kLine},
        {"Config/HeroChooseCfg", [] { ConfigReader::HeroSelectXmlInfoDict(); }, kLine},
        {"Config/HeroBuyCfg", [] { ConfigReader::HeroBuyXmlInfoDict(); }, kLine},
        {"Config/SkinCfg", [] { ConfigReader::HeroSkinXmlInfoDict(); }, kLine},
        {"Config/VIPIntegralCfg", [] { ConfigReader::VipLevelXmlInfoDict(); }, nullptr},
        {"Config/HeadSelect", [] { ConfigReader::HeadSelectXmlInfoDict(); }, kLine},
        {"Config/RuneCfg", [] { ConfigReader::RuneXmlInfoDict(); }, nullptr},
        {"Config/dailybonus", [] { ConfigReader::DailyBonusXmlInfoDic(); }, kLine},
        {"Config/DailyQuest", [] { ConfigReader::DailyTaskXmlInfoDic(); }, kLine},
        {"Config/AchievementTask", [] { ConfigReader::InfiniteTaskXmlInfoDic(); }, kLine},
        {"Config/OtherItemCfg", [] { ConfigReader::OtherItemXmlInfoDic(); }, kLine},
        {"Config/ItemCfg", [] { ConfigReader::ItemXmlInfoDict(); }, nullptr},
        {"Config/CombineCfg", [] { ConfigReader::CombineXmlInfoDict(); }, nullptr},
        {"Config/ShopCfg", [] { ConfigReader::ShopXmlInfoDict(); }, kLine},
        {"Config/UserAccountCfg", [] { ConfigReader::LevelXmlInfoDict(); }, nullptr},
        {"Config/MapObjCfg", [] { ConfigReader::MapObjXmlInfoDict(); }, kLine},
        {"Config/CameraRemotion", [] { ConfigReader::CameraXmlInfoDict(); }, kLine},
        {"Config/LoadingTips", [] { ConfigReader::LoadingTipXmlInfoDic(); }, kLine},
        {"Config/taskmanager", [] { ConfigReader::GuideTaskMgrInfoDict(); }, kLine},
        {"Config/ClickButton", [] { ConfigReader::GuideButtonClickXmlDict(); }, kLine},
        {"Config/Vidicon", [] { ConfigReader::GuideCameraMoveXmlInfoDict(); }, kLine},
        {"Config/path", [] { ConfigReader::GuidePathInfoDict(); }, kLine},
        {"Config/LowerGuide", [] { ConfigReader::AdvancedGuideInfoDict(); }, kLine},
        {"Config/killhero", [] { ConfigReader::GuideKillHeroXmlInfoDict(); }, kLine},
        {"Config/GuideTask", [] { ConfigReader::GuideTaskXmlInfoDict(); }, kLine},
        {"Config/PopWindow", [] { ConfigReader::GuidePopTipTaskXmlDict(); }, kLine},
        {"Config/Title", [] { ConfigReader::GuideTitleInfoXmlInfoDict(); }, kLine},
        {"Config/UiTaskmanager", [] { ConfigReader::ITriggerGuideManagerDatalXmlInfoDict(); }, kLine},
        {"Config/UiTaskEvent", [] { ConfigReader::IGuideDatalXmlInfoDict(); }, kLine},
        {"Config/HelpTips", [] { ConfigReader::GuideHelpXmlInfoDict(); }, kLine},
        {"Config/Animine", [] { ConfigReader::GetFlashTaskInfo(1); }, kLine},
        {"Config/Award", [] { ConfigReader::GetRewardTaskInfo(1); }, kLine},
        {"Config/Audio", [] { ConfigReader::GetVoiceTaskInfo(1); }, kLine},
        {"Config/absorb", [] { ConfigReader::GetAbsorbTaskInfo(1); }, kLine},
        {"Config/gameobjctshow", [] { ConfigReader::GetObjShowTaskInfo(1); }, kLine},
        {"Config/killnpc", [] { ConfigReader::GetKillTaskInfo(1); }, kLine},
        {"Config/obstruct", [] { ConfigReader::GetObstructTaskInfo(1); }, kLine},
        {"Config/timectel", [] { ConfigReader::GetTimeCtrlTaskInfo(1); }, kLine},
        {"Config/MapLoadCfg", [] { Vantrel::MapLoadConfig().ReadConfig("Config/MapLoadCfg"); }, kLine},
    };
    for (const MissingCase& c : cases) {
        log_.Clear();
        c.touch();
        std::vector<std::string> errors;
        for (const auto& [level, text] : log_.Lines()) {
            // Task getters also report the id they did not find.
            if (text.find("the tutorial's ") == std::string::npos) errors.push_back(text);
        }
        if (c.line) {
            // Stops the test before errors[0] is read if nothing was logged.
            ASSERT_EQ(errors.size(), 1u) << c.path;
            EXPECT_EQ(errors[0], std::string(c.line) + c.path);
        } else {
            // errors.front() is evaluated only when the check fails, that is, when there is an
            // element to show.
            EXPECT_TRUE(errors.empty()) << c.path << ": " << errors.front();
        }
    }
    // The nickname parts name no path in their line.
    log_.Clear();
    RandomNameData names;
    names.LoadNames("Config/RandomName");
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].second, kLine);
}

}  // namespace
}  // namespace configtest
