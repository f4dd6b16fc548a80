#pragma once
// Records and readers of the buff, battle item, item recipe, in-battle shop, other lobby
// goods and rune tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TableReader.h"

class BuffConfigInfo {
public:
    std::uint32_t BuffID = 0;
    std::string BuffName;
    std::string IconRes;
    std::string EffectRes;
    std::int32_t effectID = 0;
    float TotalTime = 0;
    std::string sound;
    std::int32_t eFlyEffectID = 0;
};

class ItemConfigInfo {
public:
    std::int32_t GoodsId = 0;
    std::string sNameID;
    std::string sNameCh;
    std::int32_t un8TypeID = 0;
    std::optional<std::vector<std::int32_t>> attributeKeyList;
    std::optional<std::vector<float>> attributeValList;
    std::int32_t un8UseTimes = 0;
    std::int32_t bDestroyAfterUsed = 0;
    std::int32_t un32SkillID = 0;
    std::int32_t bUsedAfterBuyed = 0;
    std::string sIcon;
    std::int32_t bUniqueID = 0;
    std::int32_t un8OverlapTimes = 0;
    std::int32_t un8CPCostType = 0;
    std::int32_t n32CPCost = 0;
    std::int32_t un8FunctionType = 0;
    std::int32_t un32UniqueTypeID = 0;
    std::string sDescribe;
    std::string un32UseSoundID;
    float un32CdTime = 0;
};

// Keyed by the item that results; the key is not stored in the record.
class CombineConfigInfo {
public:
    std::int32_t un32ChildID1 = 0;
    std::int32_t un32ChildID2 = 0;
};

// An absent page column leaves that page without a list; "0" gives an empty page.
class ShopConfigInfo {
public:
    std::optional<std::vector<std::int32_t>> un32ItemIDPage1;
    std::optional<std::vector<std::int32_t>> un8CostTypePage1;
    std::optional<std::vector<std::int32_t>> n32CPCostPage1;
    std::optional<std::vector<std::int32_t>> un32ItemIDPage2;
    std::optional<std::vector<std::int32_t>> un8CostTypePage2;
    std::optional<std::vector<std::int32_t>> n32CPCostPage2;
    std::optional<std::vector<std::int32_t>> un32ItemIDPage3;
    std::optional<std::vector<std::int32_t>> un8CostTypePage3;
    std::optional<std::vector<std::int32_t>> n32CPCostPage3;
    std::optional<std::vector<std::int32_t>> un32ItemIDPage4;
    std::optional<std::vector<std::int32_t>> un8CostTypePage4;
    std::optional<std::vector<std::int32_t>> n32CPCostPage4;
    std::optional<std::vector<std::int32_t>> un32ItemIDPage5;
    std::optional<std::vector<std::int32_t>> un8CostTypePage5;
    std::optional<std::vector<std::int32_t>> n32CPCostPage5;
};

// Keyed by the item id; the key is not stored in the record.
class OtherItemConfigInfo {
public:
    std::string sName;
    std::uint32_t effectid = 0;
    std::uint32_t effectvalue = 0;
    std::uint32_t consumetype = 0;
    std::uint32_t priceseries = 0;
    bool isShowInShop = false;
    std::int32_t time = 0;
    std::string icon;
};

class RuneConfigInfo {
public:
    std::uint32_t runeid = 0;
    std::string RuneName;
    std::int16_t level = 0;
    std::uint32_t effectID = 0;
    double effectVal = 0;
    double effectPer = 0;
    std::int64_t consumeGold = 0;  // no column sets it
    std::int32_t bIsCanRandomComposed = 0;
    std::string Description;     // oriDescription with its number filled in
    std::string oriDescription;  // as written in the table
    std::string Icon;
};

class ReadBuffConfig : public XmlTableReader {
public:
    explicit ReadBuffConfig(std::string_view xmlFilePath);
};

class ReadItemConfig : public XmlTableReader {
public:
    explicit ReadItemConfig(std::string_view xmlFilePath);
};

class ReadCombineConfig : public XmlTableReader {
public:
    explicit ReadCombineConfig(std::string_view xmlFilePath);
};

class ReadShopConfig : public XmlTableReader {
public:
    explicit ReadShopConfig(std::string_view xmlFilePath);
};

class ReadOtherItemConfig : public XmlTableReader {
public:
    explicit ReadOtherItemConfig(std::string_view xmlFilePath);
};

// "Config/RuneCfg". Unlike the other readers, a later row with an id already read
// replaces the earlier one, and each description gets its number filled in.
class RuneConfig : public XmlTableReader {
public:
    explicit RuneConfig(std::string_view xmlFilePath);

    // cfg.oriDescription with its first placeholder (the three characters from the first
    // "{") replaced by a number: per / 10 when the text holds "{1}"; otherwise val / 10
    // for effect ids 23 and 24, val / 1000 for 13 and 14, val itself for the others;
    // rounded to two decimals, halves to even, written without trailing zeros. A text
    // without such a placeholder is an IndexError.
    static std::string ModifyDes(double val, double per, const RuneConfigInfo& cfg);
};
