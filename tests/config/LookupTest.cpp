// Lookups by id: the record or null, the miss lines, and which lookups load their table.
#include <functional>
#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "tests/config/TableFixture.h"

namespace configtest {
namespace {

// These tests write tables with a few rows and look ids up through ConfigReader, checking the
// returned pointer together with the lines the log captured. One table-driven test runs the same
// hit and miss through many lookups, and each case names its file, root element, key attribute and
// expected miss line. The others cover lookups whose rows need more columns, a lookup that does
// not load its own table, and the stability of record addresses and order. Tables load on first
// request, so a table has to be written before the first lookup that loads it.
struct MissCase {
    const char* path;
    const char* root;
    const char* keyAttr;
    std::function<bool(int id)> found;  // looks the id up; true when a record came back
    const char* missLine;               // nullptr: a silent miss
    // Child elements the row needs before it can be read at all. The rune case uses it because
    // building a rune's description throws when the text has no placeholder.
    const char* columns = "";
};

TEST_F(TableFixture, LookupsFindTheirRowAndLogTheirMissLine) {
    using C = ConfigReader;
    // File name, root element and key attribute are independent of each other: HeroChooseCfg has
    // the root herochoose and the key number, and UserAccountCfg has the root WildMonsterCfg. Each
    // lambda returns a record pointer, which std::function converts to bool, so null means not
    // found. No path occurs twice, so the loop needs no clearing between cases.
    const std::vector<MissCase> cases = {
        {"Config/SkillCfg_passitive", "SkillCfg_passitive", "un32ID", [](int id) { return C::GetSkillPassiveConfig(id); }, nullptr},
        {"Config/SkillCfg_move", "SkillCfg_move", "un32ID", [](int id) { return C::GetSkillMoveConfig(id); }, "has no SkillMoveConfig:"},
        {"Config/SkillCfg_fly", "SkillCfg_fly", "un32ID", [](int id) { return C::GetSkillFlyConfig(id); }, "has no SkillFlyConfig:"},
        {"Config/SkillCfg_Camera", "SkillCfg_Camera", "un32ID", [](int id) { return C::GetSkillCameraConfig(id); }, "has no SkillCameraConfig:"},
        {"Config/SkillCfg_summon", "SkillCfg_summon", "un32ID", [](int id) { return C::GetSkillSummonConfig(id); }, nullptr},
        {"Config/SkillCfg_leading", "SkillCfg_leading", "un32ID", [](int id) { return C::GetSkillLeadingConfig(id); }, nullptr},
        {"Config/SkillCfg_area", "SkillCfg_area", "un32ID", [](int id) { return C::GetSkillAreaConfig(id); }, nullptr},
        {"Config/SkillCfg_manager", "SkillCfg_manager", "un32ID", [](int id) { return C::GetSkillManagerCfg(id); }, nullptr},
        {"Config/SkillCfg_account", "SkillCfg_account", "un32ID", [](int id) { return C::GetSkillAccountCfg(id); }, nullptr},
        {"Config/SkillCfg_emit", "SkillCfg_emit", "un32ID", [](int id) { return C::GetSkillEmitCfg(id); }, nullptr},
        {"Config/MsgCfg", "MsgCfg", "id", [](int id) { return C::GetMsgInfo(id); }, nullptr},
        {"Config/MsgSettingCfg", "MsgSettingConfig", "id", [](int id) { return C::GetMsgSettingInfo(id); }, nullptr},
        {"Config/SkillCfg_buff", "SkillCfg_buff", "un32ID", [](int id) { return C::GetBuffInfo(id); }, nullptr},
        {"Config/SkillCfg", "SkillCfg", "un32ID", [](int id) { return C::GetSkillInfo(id); }, nullptr},
        {"Config/NPCCfg", "NPCCfg", "un32ID", [](int id) { return C::GetNpcInfo(id); }, nullptr},
        {"Config/HeroChooseCfg", "herochoose", "number", [](int id) { return C::GetHeroSelectInfo(id); }, "Has no Hero Select Key: "},
        {"Config/VIPIntegralCfg", "VIPIntegralCfg", "VIPLv", [](int id) { return C::GetVipLevelInfo(id); }, "Has no Level Key: "},
        {"Config/RuneCfg", "RuneCfg", "un32ID", [](int id) { return C::GetRuneFromID(id); }, nullptr,
         "<Description>{0}</Description>"},
        {"Config/dailybonus", "DailyBonus", "n32Days", [](int id) { return C::GetDailyBonusInfo(id); }, nullptr},
        {"Config/DailyQuest", "DailyQuest", "id", [](int id) { return C::GetDailyTaskInfo(id); }, nullptr},
        {"Config/AchievementTask", "AchievementTask", "id", [](int id) { return C::GetInfiniteTaskInfo(id); }, nullptr},
        {"Config/UserAccountCfg", "WildMonsterCfg", "UserLevel", [](int id) { return C::GetLevelInfo(id); }, "Has no Level Key: "},
        {"Config/CameraRemotion", "CameraRemotion", "un32MapID", [](int id) { return C::GetCameraInfo(id); }, "Has no CameraRemotion Key: "},
        {"Config/LoadingTips", "LoadingTips", "Num", [](int id) { return C::GetLoadingTipInfo(id); }, nullptr},
        {"Config/UiTaskEvent", "UiTaskEvent", "id", [](int id) { return C::GetIGuideInfo(id); }, nullptr},
        {"Config/HelpTips", "HelpTips", "id", [](int id) { return C::GetGuideHelpInfo(id); }, nullptr},
        {"Config/Animine", "Animine", "id", [](int id) { return C::GetFlashTaskInfo(id); }, "the tutorial's animation table has no task id "},
        {"Config/Award", "Award", "id", [](int id) { return C::GetRewardTaskInfo(id); }, "the tutorial's reward table has no task id "},
        {"Config/Audio", "Audio", "id", [](int id) { return C::GetVoiceTaskInfo(id); }, "the tutorial's voice prompt table has no task id "},
        {"Config/absorb", "absorb", "id", [](int id) { return C::GetAbsorbTaskInfo(id); }, "the tutorial's absorb table has no task id "},
        {"Config/gameobjctshow", "gameobjctshow", "id", [](int id) { return C::GetObjShowTaskInfo(id); }, "the tutorial's show-object table has no task id "},
        {"Config/killnpc", "killnpc", "id", [](int id) { return C::GetKillTaskInfo(id); }, "the tutorial's kill table has no task id "},
        {"Config/obstruct", "obstruct", "id", [](int id) { return C::GetObstructTaskInfo(id); }, "the tutorial's blocked-area table has no task id "},
        {"Config/timectel", "timectel", "id", [](int id) { return C::GetTimeCtrlTaskInfo(id); }, "the tutorial's time-control table has no task id "},
    };
    for (const MissCase& c : cases) {
        // For the first case this builds a single row, <r un32ID="5"></r>, so id 5 is a hit and id
        // 6 a miss.
        Write(c.path, Table(c.root, std::string("<r ") + c.keyAttr + "=\"5\">" + c.columns + "</r>"));
        // Several tables share a miss line, such as "Has no Level Key: ", so lines left from an
        // earlier case would spoil the counts below.
        log_.Clear();
        EXPECT_TRUE(c.found(5)) << c.path;
        EXPECT_FALSE(c.found(6)) << c.path;
        // The repeated miss shows that the line is logged on every failed lookup and not just the
        // first, hence the expected count of 2.
        EXPECT_FALSE(c.found(6)) << c.path;
        if (c.missLine) {
            // The id follows the prefix directly, giving for example "Has no Level Key: 6".
            EXPECT_EQ(log_.Count(std::string(c.missLine) + "6"), 2) << c.path;
        } else {
            // The whole log must be empty, so a line written while loading the table or finding id
            // 5 would fail the case too.
            EXPECT_TRUE(log_.Lines().empty()) << c.path;
        }
    }
}

TEST_F(TableFixture, HeroLookupsLogTheirMissLines) {
    // The hero's key comes from szNOStr, not from the attribute, which is why heroes do not fit
    // the one-row pattern of the case list.
    Write("Config/HeroCfg", Table("herocfg", "<h un32ID=\"A\"><szNOStr>10001</szNOStr></h>"));
    // Hero and skin prices need both the type and the price column; without them the read would
    // throw before the miss could be tested.
    Write("Config/HeroBuyCfg", Table("HeroBuyCfg", "<g un32ID=\"100001\"><un8ConsumeType>1</un8ConsumeType><n32Price>1</n32Price></g>"));
    Write("Config/SkinCfg", Table("SkinCfg", "<g un32ID=\"110001\"><un8ConsumeType>1</un8ConsumeType><n32Price>1</n32Price></g>"));
    EXPECT_NE(ConfigReader::GetHeroInfo(10001), nullptr);
    // A negative id is an ordinary miss and appears in the line with its sign.
    EXPECT_EQ(ConfigReader::GetHeroInfo(-3), nullptr);
    EXPECT_EQ(ConfigReader::GetHeroBuyInfo(100002), nullptr);
    EXPECT_EQ(ConfigReader::GetHeroSkinInfo(110002), nullptr);
    EXPECT_EQ(log_.Count("Has no Hero Key: -3"), 1);
    EXPECT_EQ(log_.Count("Has no HeroBuy Key: 100002"), 1);
    EXPECT_EQ(log_.Count("Has no HeroSkin Key: 110002"), 1);
}

TEST_F(TableFixture, OtherItemLookupNeverLoadsWhileRuneLookupDoes) {
    Write("Config/OtherItemCfg", Table("OtherItemCfg", "<o ID=\"130001\"><Name>Card</Name></o>"));
    Write("Config/RuneCfg", Table("RuneCfg", "<r un32ID=\"120001\"><Description>{0}</Description></r>"));
    // The file is already written, yet the lookup returns null because it searches what is loaded
    // and does not start a read.
    EXPECT_EQ(ConfigReader::GetOtherItemInfo(130001), nullptr);
    // The accessor with the lower-case first letter shows the dictionary as it stands. The one
    // with the capital, called below, reads the table first, so swapping the two would hide what
    // is being tested.
    EXPECT_TRUE(ConfigReader::otherItemXmlInfoDic().empty());
    EXPECT_NE(ConfigReader::GetRuneFromID(120001), nullptr);
    ConfigReader::OtherItemXmlInfoDic();
    EXPECT_EQ(ConfigReader::GetOtherItemInfo(130001)->sName, "Card");
    // This test writes no table for manager tasks, and the lookup answers null instead of
    // throwing.
    EXPECT_EQ(ConfigReader::GetManagerTaskInfo(1), nullptr);
}

TEST_F(TableFixture, RecordsStayAtTheirAddressAndEnumerateInFileOrder) {
    std::string rows;
    // The ids are deliberately unsorted: a container ordered by key would enumerate 1, 3, 5, 7, 9
    // and fail the comparison below.
    for (int id : {9, 3, 7, 1, 5}) rows += "<m id=\"" + std::to_string(id) + "\"/>";
    Write("Config/MsgCfg", Table("MsgCfg", rows));
    const MsgConfigInfo* first = ConfigReader::GetMsgInfo(9);
    std::vector<int> order;
    for (const auto& [id, msg] : ConfigReader::MsgXmlInfoDic()) order.push_back(msg.id);
    EXPECT_EQ(order, (std::vector<int>{9, 3, 7, 1, 5}));
    // This compares addresses, not contents. Callers may keep a record pointer across later
    // lookups and enumeration, so a lookup must not hand out a fresh copy or move the record.
    EXPECT_EQ(ConfigReader::GetMsgInfo(9), first);
}

}  // namespace
}  // namespace configtest
