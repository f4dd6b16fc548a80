/*
 * Loads the account tables from XML into the dictionaries of ConfigTables, which is where the
 * results are read from, not the reader object. Each constructor does the whole job: it opens its
 * document, returns with nothing added when there is no root, then gives ReadRows a column map and
 * two callbacks. One callback takes the text of the row's key, the other moves the finished record
 * into the dictionary. Where a row needs a value that the stored record has no field for, a local
 * Row type derived from the record carries it.
 */
#include "config/AccountTables.h"

#include <utility>

#include "config/ConfigTables.h"

using namespace Vantrel::ConfigXml;

ReadLevelConfig::ReadLevelConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "WildMonsterCfg", MissingFileLine::None);
    if (!root) return;
    using R = LevelConfigInfo;
    using S = Columns<R>;
    // Built once, on the first construction, and reused by later ones, so its entries must not
    // depend on the arguments or locals of one call.
    static const ColumnMap<R> columns = {
        {"LevelUpExp", S::Set<&R::LevelUpExp, Float>},
    };
    auto& dict = ConfigTables::Get().levelXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "UserLevel", columns, [](R& r, std::string_view key) { r.UserLevel = Int(key); },
        [&](R&& r) { dict.Add(r.UserLevel, std::move(r)); });
}

ReadVipLevelConfig::ReadVipLevelConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "VIPIntegralCfg", MissingFileLine::None);
    if (!root) return;
    using R = VipLevelConfigInfo;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"VIPIntegral", S::Set<&R::VipIntegral, Int>},
        {"M20001", S::Set<&R::VipHero, Text>},
        {"M20002", S::Set<&R::VipRune, Text>},
        {"M21001", S::Set<&R::VipPrivilege1, Text>},
        {"M21002", S::Set<&R::VipPrivilege2, Text>},
        {"M21003", S::Set<&R::VipPrivilege3, Text>},
        {"M21004", S::Set<&R::VipPrivilege4, Text>},
        {"M21005", S::Set<&R::VipPrivilege5, Text>},
        {"M21006", S::Set<&R::VipPrivilege6, Text>},
        {"M21007", S::Set<&R::VipPrivilege7, Text>},
        {"M21008", S::Set<&R::VipPrivilege8, Text>},
        {"M21009", S::Set<&R::VipPrivilege9, Text>},
        {"M21010", S::Set<&R::VipPrivilege10, Text>},
    };
    auto& dict = ConfigTables::Get().vipLevelXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "VIPLv", columns, [](R& r, std::string_view key) { r.VipUserLevel = Int(key); },
        [&](R&& r) { dict.Add(r.VipUserLevel, std::move(r)); });
}

ReadDailyBonusConfig::ReadDailyBonusConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "DailyBonus", MissingFileLine::Logged);
    if (!root) return;
    using R = DailyBonusConfigInfo;
    struct Row : R {
        std::uint32_t day = 0;
    };
    using S = Columns<Row>;
    static const ColumnMap<Row> columns = {
        {"n32Type", S::Set<&R::n32Type, TextArray>},
        {"n32ItemID", S::Set<&R::n32ItemID, TextArray>},
        {"n32ItemNum", S::Set<&R::n32ItemNum, TextArray>},
    };
    auto& dict = ConfigTables::Get().dailyBonusXmlInfoDic;
    // The cast hands over only the record part of the row; the day serves as the key and is then
    // dropped with the Row.
    ReadRows<Row>(
        root, xmlFilePath, "n32Days", columns, [](Row& r, std::string_view key) { r.day = UInt(key); },
        [&](Row&& r) { dict.Add(r.day, std::move(static_cast<R&>(r))); });
}

namespace {
// No range check: a number without an enumerator, such as 9 for TASK_TYPE, is kept as that bare
// value.
TASK_TIME_TYPE ToTimeType(std::string_view t) { return static_cast<TASK_TIME_TYPE>(UInt(t)); }
TASK_TYPE ToTaskType(std::string_view t) { return static_cast<TASK_TYPE>(UInt(t)); }
}  // namespace

ReadTaskConfig::ReadTaskConfig(std::string_view xmlFilePath, TASK_TIME_TYPE type) {
    ConfigTables& tables = ConfigTables::Get();
    const char* rootName = nullptr;
    ConfigDict<std::uint32_t, STaskConfig>* dict = nullptr;
    switch (type) {
        case TASK_TIME_TYPE::TTT_Daily: rootName = "DailyQuest"; dict = &tables.dailyTaskXmlInfoDic; break;
        case TASK_TIME_TYPE::TTT_Infinite: rootName = "AchievementTask"; dict = &tables.infiniteTaskXmlInfoDic; break;
    }
    // A type outside the two cases leaves both pointers null, so this return must come before
    // rootName is used.
    if (!dict) return;
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, rootName, MissingFileLine::Logged);
    if (!root) return;
    using R = STaskConfig;
    // The id is converted after the row's columns.
    struct Row : R {
        std::string idText;
    };
    using S = Columns<Row>;
    // The "type" column sets taskTimeType from the row alone. The constructor's argument picks the
    // dictionary and is not compared with it.
    static const ColumnMap<Row> columns = {
        {"NextID", S::Set<&R::nextTaskID, UInt>},
        {"grade", S::Set<&R::taskLevel, UInt>},
        {"describe", S::Set<&R::taskDesc, Text>},
        {"type", S::Set<&R::taskTimeType, ToTimeType>},
        {"task", S::Set<&R::taskType, ToTaskType>},
        {"amount", S::Set<&R::taskMaxCount, UInt>},
        {"params", S::Set<&R::taskParams, TextArray>},
        {"award", S::Set<&R::n32ItemID, TextArray>},
        {"number", S::Set<&R::n32ItemNum, TextArray>},
    };
    ReadRows<Row>(
        root, xmlFilePath, "id", columns, [](Row& r, std::string_view key) { r.idText = std::string(key); },
        [&](Row&& r) {
            // Must precede the move, so that the stored record carries the same id as its key.
            r.taskID = UInt(r.idText);
            dict->Add(r.taskID, std::move(static_cast<R&>(r)));
        });
}
