// The tutorial tables: their special columns, the two dictionaries of the lobby guide's
// lines, and the task store.
#include "config/ConfigReader.h"
#include "core/Errors.h"
#include "tests/config/TableFixture.h"

namespace configtest {
namespace {

using ::testing::ElementsAre;
using Vantrel::GuideDate::GuideTaskType;

// Each test writes small XML tables, asks ConfigReader for a record and compares its converted
// fields. Asking for a dictionary or a record reads the table on first use, and the rows then stay
// in shared static state until ClearAllTablesForTesting, so a test that rewrites a table it has
// already read must clear first. The cases fix which column keys a row, how lists and vectors
// split, what an absent column leaves behind and which rows survive a failed read.
TEST_F(TableFixture, GuideColumnsConvertAsTheirTablesSay) {
    Write("Config/Vidicon", Table("Vidicon", R"(<v id="1"><begin>100,250,-50</begin><goon>2</goon></v>)"));
    // The attribute decides whether a row counts, but the TaskId column supplies the key: the
    // first row is stored under 7, not 5. The second row has TaskID only as a child element, so it
    // is skipped and the dictionary holds one record.
    Write("Config/GuideTask", Table("Trigger", R"(<t TaskID="5"><TaskId>7</TaskId><BtnName>Battle</BtnName>
        <triggertype>2</triggertype></t><t><TaskID>9</TaskID></t>)"));
    Write("Config/LowerGuide", Table("LowerGuide", R"(<g Taskid="1001"><Event>9</Event><EventValue1>0</EventValue1>
        <CDTime>30000</CDTime></g><g><Taskid>1002</Taskid></g>)"));
    Write("Config/taskmanager", Table("taskmanager", R"(<m id="1"><childtype>17,9</childtype><childid>1,2</childid>
        <endtype>3</endtype><moduleend>2</moduleend></m><m id="2"><moduleend>1</moduleend></m>)"));
    Write("Config/HelpTips", Table("HelpTips", R"(<h id="1"><tippath>a;b</tippath><tipevent>76</tipevent></h>)"));
    Write("Config/UiTaskEvent", Table("UiTaskEvent", R"(<e id="1"><textpos>1;2;3</textpos><content>p1;p2</content>
        <isshield>2</isshield></e>)"));

    // Camera positions are written in hundredths, so 100,250,-50 becomes (1, 2.5, -0.5).
    EXPECT_EQ(ConfigReader::GuideCameraMoveXmlInfoDict().Find(1)->mStartPos, engine::Vector3(1, 2.5f, -0.5f));

    const auto& clicks = ConfigReader::GuideTaskXmlInfoDict();
    EXPECT_EQ(clicks.size(), 1u);
    ASSERT_NE(clicks.Find(7), nullptr);
    EXPECT_EQ(clicks.Find(7)->TaskId, 7);
    EXPECT_EQ(clicks.Find(7)->mBtnTriggerType, ButtonTriggerType::mTypeDrag);

    const auto& tips = ConfigReader::AdvancedGuideInfoDict();
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips.Find(1001)->Event, GuideEventType::mBuildBreak);
    // A list column holding 0 is present but empty, which differs from an absent column, as
    // ChildTaskId of row 2 shows below.
    EXPECT_TRUE(tips.Find(1001)->EventValue1->empty());
    EXPECT_EQ(tips.Find(1001)->EventValue0, engine::Vector3());

    const GuideMgrInfo* row = ConfigReader::GuideTaskMgrInfoDict().Find(1);
    EXPECT_THAT(*row->ChildTaskType, ElementsAre(17, 9));
    EXPECT_EQ(row->TaskEndType, TaskCheckType::AnyMeetCheck);
    // The flag is true for 1 and false for 2, so it is not a test for non-zero.
    EXPECT_FALSE(row->moduleend);
    EXPECT_TRUE(ConfigReader::GuideTaskMgrInfoDict().Find(2)->moduleend);
    EXPECT_FALSE(ConfigReader::GuideTaskMgrInfoDict().Find(2)->ChildTaskId.has_value());

    EXPECT_THAT(*ConfigReader::GetGuideHelpInfo(1)->helpObjPathList, ElementsAre("a", "b"));
    const IGuideData* step = ConfigReader::GetIGuideInfo(1);
    EXPECT_EQ(step->TextPos, engine::Vector3(1, 2, 3));
    EXPECT_THAT(step->TextContent, ElementsAre("p1", "p2"));
    EXPECT_FALSE(step->IsMask);
}

TEST_F(TableFixture, LobbyGuideLinesFillTwoDictionariesFromOneReadOnly) {
    // Rows with istrigger 1 go to the trigger dictionary; rows with 2 or no istrigger go to the
    // line dictionary. Id 1 can therefore appear once in each without a duplicate key error.
    Write("Config/UiTaskmanager", Table("UiTaskmanager", R"(<l id="1"><sontaskid>10;11</sontaskid><NextID>-1</NextID></l>
        <l id="1"><istrigger>1</istrigger><trigger>-5000</trigger></l><l id="2"><istrigger>2</istrigger></l>)"));
    EXPECT_THAT(ConfigReader::GetIGuideManagerInfo(1)->SonTaskList, ElementsAre(10, 11));
    EXPECT_THAT(ConfigReader::GetIGuideManagerInfo(1)->NextTaskId, ElementsAre(-1));
    EXPECT_EQ(ConfigReader::GetITriggerGuideManagerInfo(1)->TriggerInterface, -5000);
    EXPECT_NE(ConfigReader::GetIGuideManagerInfo(2), nullptr);
    EXPECT_TRUE(ConfigReader::GetIGuideManagerInfo(2)->NextTaskId.empty());

    // A file of line rows only: asking for the empty trigger dictionary reads nothing again.
    ConfigReader::ClearAllTablesForTesting();
    Write("Config/UiTaskmanager", Table("UiTaskmanager", R"(<l id="1"/><l id="2"/>)"));
    EXPECT_EQ(ConfigReader::IGuideManagerDatalXmlInfoDict().size(), 2u);
    // A second read that added the rows again would meet ids 1 and 2 in the line dictionary, so
    // the absence of an exception and the unchanged size below both show that nothing was reread.
    EXPECT_NO_THROW(ConfigReader::ITriggerGuideManagerDatalXmlInfoDict());
    EXPECT_EQ(ConfigReader::GetITriggerGuideManagerInfo(1), nullptr);
    EXPECT_EQ(ConfigReader::IGuideManagerDatalXmlInfoDict().size(), 2u);

    ConfigReader::ClearAllTablesForTesting();
    Write("Config/UiTaskmanager", Table("UiTaskmanager", R"(<l id="1"/><l id="1"/>)"));
    // The duplicate sits among the line rows, yet the trigger lookup raises it, because either
    // lookup starts the read that fills both dictionaries.
    EXPECT_THROW(ConfigReader::GetITriggerGuideManagerInfo(1), DuplicateKeyError);
}

TEST_F(TableFixture, TaskStoreRowsCarryTheirStepType) {
    // A single number is appended to the reasons, so 3 and 3 give {3, 3}, while a comma list
    // replaces what was collected: 3 and then 1,2 give {1, 2}.
    Write("Config/killnpc", Table("killnpc", R"(<k id="1"><deadreason>3</deadreason><deadreason>3</deadreason>
        <deadnpcid>20001</deadnpcid></k><k id="2"><deadreason>3</deadreason><deadreason>1,2</deadreason></k>)"));
    Write("Config/Award", Table("Award", R"(<a id="1"><pos>0</pos></a><a id="2"><pos>x</pos></a>
        <a id="3"><pos>1;2;3;4</pos><quantity>50</quantity></a><a id="4"><pos>1;2</pos></a>)"));
    Write("Config/obstruct", Table("obstruct", R"(<o id="1"><targetpoint>3;0;4</targetpoint><centerpoint>0;0;0</centerpoint></o>
        <o id="2"><centerpoint>6;0;8</centerpoint></o>)"));
    Write("Config/Audio", Table("Audio", R"(<a id="1"><Audio>Audio/Guide/welcome</Audio></a>)"));

    const auto* kill = ConfigReader::GetKillTaskInfo(1);
    EXPECT_EQ(kill->TaskType, GuideTaskType::KillTask);
    EXPECT_EQ(kill->DeadId, 20001);
    EXPECT_THAT(kill->KillReason, ElementsAre(3, 3));
    EXPECT_THAT(ConfigReader::GetKillTaskInfo(2)->KillReason, ElementsAre(1, 2));

    // The first lookup reads the whole table and fails on row 4, whose position has two parts.
    // Rows 1 to 3 are already stored, so later lookups find them without a new read and row 4 is
    // null. This line must stay ahead of the other reward lookups.
    EXPECT_THROW(ConfigReader::GetRewardTaskInfo(1), FormatError);
    EXPECT_EQ(ConfigReader::GetRewardTaskInfo(1)->EffectPos, engine::Vector3());
    EXPECT_EQ(ConfigReader::GetRewardTaskInfo(2)->EffectPos, engine::Vector3());
    EXPECT_EQ(ConfigReader::GetRewardTaskInfo(3)->EffectPos, engine::Vector3(1, 2, 3));
    EXPECT_EQ(ConfigReader::GetRewardTaskInfo(3)->RewardResult, 50.0f);
    EXPECT_EQ(ConfigReader::GetRewardTaskInfo(3)->TaskType, GuideTaskType::RewardTipTask);
    EXPECT_EQ(ConfigReader::GetRewardTaskInfo(4), nullptr);

    // The distance runs from centre to target: (3, 0, 4) from the origin gives 5. Row 2 has no
    // target, which counts as the origin, so (6, 0, 8) gives 10.
    EXPECT_FLOAT_EQ(ConfigReader::GetObstructTaskInfo(1)->ObsDisance, 5.0f);
    EXPECT_EQ(ConfigReader::GetObstructTaskInfo(2)->ObsCenter, engine::Vector3(6, 0, 8));
    EXPECT_FLOAT_EQ(ConfigReader::GetObstructTaskInfo(2)->ObsDisance, 10.0f);
    EXPECT_EQ(ConfigReader::GetVoiceTaskInfo(1)->VoicePath, "Audio/Guide/welcome");
    EXPECT_EQ(ConfigReader::GetVoiceTaskInfo(1)->TaskType, GuideTaskType::VoiceTask);
}

}  // namespace
}  // namespace configtest
