#pragma once
// Records and readers of the account tables: experience per account level, VIP levels,
// daily sign-in rewards, daily quests and achievements.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableReader.h"

class LevelConfigInfo {
public:
    std::int32_t UserLevel = 0;
    float LevelUpExp = 0;
};

class VipLevelConfigInfo {
public:
    std::int32_t VipUserLevel = 0;
    std::int32_t VipIntegral = 0;
    std::string VipHero;  // pairs of hero goods id and count; a goods id 0 ends the list
    std::string VipRune;  // pairs of rune id and count; a rune id 0 ends the list
    std::string VipPrivilege1;
    std::string VipPrivilege2;
    std::string VipPrivilege3;
    std::string VipPrivilege4;
    std::string VipPrivilege5;
    std::string VipPrivilege6;
    std::string VipPrivilege7;
    std::string VipPrivilege8;
    std::string VipPrivilege9;
    std::string VipPrivilege10;
};

// Rewards of one day of the month, as parallel arrays; the day is the key and is not
// stored in the record.
class DailyBonusConfigInfo {
public:
    std::optional<std::vector<std::string>> n32Type;
    std::optional<std::vector<std::string>> n32ItemID;
    std::optional<std::vector<std::string>> n32ItemNum;
};

enum class TASK_TIME_TYPE : std::uint32_t { TTT_Infinite = 0, TTT_Daily = 1 };

enum class TASK_TYPE : std::uint32_t {
    TT_None = 0,
    TT_KillPlayer = 1,
    TT_KillXiaobin = 2,
    TT_KillMonster = 3,
    TT_KillBuild = 4,
    TT_GamePlay = 5,
    TT_GameWin = 6,
    TT_GameGetCP = 7,
    TT_GameUseCP = 8,
};

class STaskConfig {
public:
    std::uint32_t taskID = 0;
    std::uint32_t nextTaskID = 0;
    std::uint32_t taskLevel = 0;
    std::string taskDesc;
    TASK_TIME_TYPE taskTimeType = TASK_TIME_TYPE::TTT_Infinite;
    TASK_TYPE taskType = TASK_TYPE::TT_None;
    std::uint32_t taskMaxCount = 0;
    std::optional<std::vector<std::string>> taskParams;
    std::optional<std::vector<std::string>> n32ItemID;
    std::optional<std::vector<std::string>> n32ItemNum;
};

// "Config/UserAccountCfg" (root WildMonsterCfg)
class ReadLevelConfig : public XmlTableReader {
public:
    explicit ReadLevelConfig(std::string_view xmlFilePath);
};

// "Config/VIPIntegralCfg"
class ReadVipLevelConfig : public XmlTableReader {
public:
    explicit ReadVipLevelConfig(std::string_view xmlFilePath);
};

// "Config/dailybonus"
class ReadDailyBonusConfig : public XmlTableReader {
public:
    explicit ReadDailyBonusConfig(std::string_view xmlFilePath);
};

// "Config/DailyQuest" with TTT_Daily (root DailyQuest, the daily dictionary) or
// "Config/AchievementTask" with TTT_Infinite (root AchievementTask, the achievements).
class ReadTaskConfig : public XmlTableReader {
public:
    ReadTaskConfig(std::string_view xmlFilePath, TASK_TIME_TYPE type);
};
