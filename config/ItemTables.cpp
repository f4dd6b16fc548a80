/*
 * Fills six shared config dictionaries from XML tables, with one reader constructor per table. A
 * constructor opens its document, stops if no root comes back, then gives ReadRows a column map, a
 * key setter and a store step that puts the finished record into ConfigTables. Loading is complete
 * when the constructor returns, and the results are looked up in ConfigTables, not in the reader.
 * Runes take one more step: their store callback builds the display text through ModifyDes before
 * the record is stored.
 */
#include "config/ItemTables.h"

#include <cmath>
#include <utility>

#include "config/ConfigTables.h"
#include "core/Errors.h"
#include "engine/Text.h"

using namespace Vantrel::ConfigXml;

ReadBuffConfig::ReadBuffConfig(std::string_view xmlFilePath) {
    // The node is only a handle into xmlDoc, so the document has to stay loaded while ReadRows
    // walks it.
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_buff", MissingFileLine::None);
    // An empty node tests false; the constructor then returns normally and leaves the dictionary
    // as it was.
    if (!root) return;
    using R = BuffConfigInfo;
    using S = Columns<R>;
    // Built on the first call that gets this far and shared by later ones, so its entries must not
    // depend on the path or on a particular reader.
    static const ColumnMap<R> columns = {
        {"szName", S::Set<&R::BuffName, Text>},
        {"szEffectIcon", S::Set<&R::IconRes, Text>},
        {"szEffection", S::Set<&R::EffectRes, Text>},
        {"n32EffectID", S::Set<&R::effectID, Int>},
        {"eEffect0LastTick", S::Set<&R::TotalTime, IntOver1000>},
        {"szEffectSound", S::Set<&R::sound, Text>},
        {"eFlyEffectID", S::Set<&R::eFlyEffectID, Int>},
    };
    auto& dict = ConfigTables::Get().buffXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.BuffID = UInt(key); },
        [&](R&& r) { dict.Add(r.BuffID, std::move(r)); });
}

ReadItemConfig::ReadItemConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "ItemCfg", MissingFileLine::None);
    if (!root) return;
    using R = ItemConfigInfo;
    using S = Columns<R>;
    // The column prefixes do not decide the parser: un32UseSoundID is kept as text and un32CdTime
    // is read as a float, as the record declares them. The two attribute lists are parsed
    // independently, and their lengths are not compared here.
    static const ColumnMap<R> columns = {
        {"sNameID", S::Set<&R::sNameID, Text>},
        {"sNameCh", S::Set<&R::sNameCh, Text>},
        {"un8TypeID", S::Set<&R::un8TypeID, Int>},
        {"attributeKeyList", S::Set<&R::attributeKeyList, IntList>},
        {"attributeValList", S::Set<&R::attributeValList, FloatList>},
        {"un8UseTimes", S::Set<&R::un8UseTimes, Int>},
        {"bDestroyAfterUsed", S::Set<&R::bDestroyAfterUsed, Int>},
        {"un32SkillID", S::Set<&R::un32SkillID, Int>},
        {"bUsedAfterBuyed", S::Set<&R::bUsedAfterBuyed, Int>},
        {"sIcon", S::Set<&R::sIcon, Text>},
        {"bUniqueID", S::Set<&R::bUniqueID, Int>},
        {"un8OverlapTimes", S::Set<&R::un8OverlapTimes, Int>},
        {"un8CPCostType", S::Set<&R::un8CPCostType, Int>},
        {"n32CPCost", S::Set<&R::n32CPCost, Int>},
        {"un8FunctionType", S::Set<&R::un8FunctionType, Int>},
        {"un32UniqueTypeID", S::Set<&R::un32UniqueTypeID, Int>},
        {"sDescribe", S::Set<&R::sDescribe, Text>},
        {"un32UseSoundID", S::Set<&R::un32UseSoundID, Text>},
        {"un32CdTime", S::Set<&R::un32CdTime, Float>},
    };
    auto& dict = ConfigTables::Get().itemXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "un32GoodsID", columns, [](R& r, std::string_view key) { r.GoodsId = Int(key); },
        [&](R&& r) { dict.Add(r.GoodsId, std::move(r)); });
}

ReadCombineConfig::ReadCombineConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "CombineCfg", MissingFileLine::None);
    if (!root) return;
    using R = CombineConfigInfo;
    // CombineConfigInfo has no field for its key, so this local type carries the id from the key
    // setter to the store step.
    struct Row : R {
        std::int32_t itemId = 0;
    };
    using S = Columns<Row>;
    static const ColumnMap<Row> columns = {
        {"un32ChildID1", S::Set<&R::un32ChildID1, Int>},
        {"un32ChildID2", S::Set<&R::un32ChildID2, Int>},
    };
    auto& dict = ConfigTables::Get().combineXmlInfoDict;
    // The cast drops itemId, so only the recipe is stored: a row with item 5 and children 3 and 4
    // becomes entry 5 holding {3, 4}.
    ReadRows<Row>(
        root, xmlFilePath, "un32ItemID", columns, [](Row& r, std::string_view key) { r.itemId = Int(key); },
        [&](Row&& r) { dict.Add(r.itemId, static_cast<const R&>(r)); });
}

ReadShopConfig::ReadShopConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "ShopCfg", MissingFileLine::Logged);
    if (!root) return;
    using R = ShopConfigInfo;
    // Carries the shop id beside the record in the same way; pointers to members of the base work
    // on Row too, so the map below can name R's fields directly.
    struct Row : R {
        std::int32_t shopId = 0;
    };
    using S = Columns<Row>;
    static const ColumnMap<Row> columns = {
        {"un32ItemIDPage1", S::Set<&R::un32ItemIDPage1, IntList>},
        {"un8CostTypePage1", S::Set<&R::un8CostTypePage1, IntList>},
        {"n32CPCostPage1", S::Set<&R::n32CPCostPage1, IntList>},
        {"un32ItemIDPage2", S::Set<&R::un32ItemIDPage2, IntList>},
        {"un8CostTypePage2", S::Set<&R::un8CostTypePage2, IntList>},
        {"n32CPCostPage2", S::Set<&R::n32CPCostPage2, IntList>},
        {"un32ItemIDPage3", S::Set<&R::un32ItemIDPage3, IntList>},
        {"un8CostTypePage3", S::Set<&R::un8CostTypePage3, IntList>},
        {"n32CPCostPage3", S::Set<&R::n32CPCostPage3, IntList>},
        {"un32ItemIDPage4", S::Set<&R::un32ItemIDPage4, IntList>},
        {"un8CostTypePage4", S::Set<&R::un8CostTypePage4, IntList>},
        {"n32CPCostPage4", S::Set<&R::n32CPCostPage4, IntList>},
        {"un32ItemIDPage5", S::Set<&R::un32ItemIDPage5, IntList>},
        {"un8CostTypePage5", S::Set<&R::un8CostTypePage5, IntList>},
        {"n32CPCostPage5", S::Set<&R::n32CPCostPage5, IntList>},
    };
    auto& dict = ConfigTables::Get().shopXmlInfoDict;
    // The base part is moved rather than copied because it owns up to fifteen vectors; r is not
    // used again.
    ReadRows<Row>(
        root, xmlFilePath, "n32ShopID", columns, [](Row& r, std::string_view key) { r.shopId = Int(key); },
        [&](Row&& r) { dict.Add(r.shopId, std::move(static_cast<R&>(r))); });
}

namespace {
// Stricter than a non-zero test: "1" gives true, while "0" and "2" both give false.
bool IsOne(std::string_view t) { return UInt(t) == 1; }
}  // namespace

ReadOtherItemConfig::ReadOtherItemConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "OtherItemCfg", MissingFileLine::Logged);
    if (!root) return;
    using R = OtherItemConfigInfo;
    struct Row : R {
        std::uint32_t itemId = 0;
    };
    using S = Columns<Row>;
    static const ColumnMap<Row> columns = {
        {"Name", S::Set<&R::sName, Text>},
        {"EffectID", S::Set<&R::effectid, UInt>},
        {"EffectValue", S::Set<&R::effectvalue, UInt>},
        {"ConsumeType", S::Set<&R::consumetype, UInt>},
        {"PriceSeries", S::Set<&R::priceseries, UInt>},
        {"bIsShowInShop", S::Set<&R::isShowInShop, IsOne>},
        {"Time", S::Set<&R::time, Int>},
        {"Icon", S::Set<&R::icon, Text>},
    };
    auto& dict = ConfigTables::Get().otherItemXmlInfoDic;
    ReadRows<Row>(
        root, xmlFilePath, "ID", columns, [](Row& r, std::string_view key) { r.itemId = UInt(key); },
        [&](Row&& r) { dict.Add(r.itemId, std::move(static_cast<R&>(r))); });
}

namespace {
// Fills both fields from one column. The store step overwrites Description, while oriDescription
// keeps the template that ModifyDes reads.
void SetRuneDescription(RuneConfigInfo& r, std::string_view t) {
    r.Description = std::string(t);
    r.oriDescription = std::string(t);
}
}  // namespace

RuneConfig::RuneConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "RuneCfg", MissingFileLine::None);
    if (!root) return;
    using R = RuneConfigInfo;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"RuneName", S::Set<&R::RuneName, Text>},
        {"un8Level", S::Set<&R::level, Short>},
        {"un8EffectID", S::Set<&R::effectID, UInt>},
        {"n32EffectVal", S::Set<&R::effectVal, Double>},
        {"fEffectPer", S::Set<&R::effectPer, Double>},
        {"bIsCanRandomComposed", S::Set<&R::bIsCanRandomComposed, Int>},
        {"Description", SetRuneDescription},
        {"Icon", S::Set<&R::Icon, Text>},
    };
    auto& dict = ConfigTables::Get().runeXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.runeid = UInt(key); },
        [&](R&& r) {
            // Done here and not in a column setter because it needs the effect id and both
            // numbers, which come from other columns. A row whose description is empty has no
            // placeholder, so this throws before the rune is stored.
            r.Description = ModifyDes(r.effectVal, r.effectPer, r);
            dict.Set(r.runeid, std::move(r));
        });
}

// Works on a copy of the template and leaves cfg unchanged. For "+{1}% speed" with per 125, the
// brace is at index 1, the text shrinks to "+% speed", 125 / 10 gives 12.5, and the result is
// "+12.5% speed".
std::string RuneConfig::ModifyDes(double val, double per, const RuneConfigInfo& cfg) {
    // Characters are counted as UTF-16 units, so a placeholder next to non-ASCII text
    // takes exactly its three characters.
    std::u16string text = engine::text::ToUtf16(cfg.oriDescription);
    // Must be looked up before the erase below, which may remove the very "{1}" it searches for.
    bool perPlaceholder = text.find(u"{1}") != std::u16string::npos;
    std::size_t at = text.find(u'{');
    // The position test comes first because the subtraction means nothing for npos. The length
    // test needs three units from the brace on: "ab{1" has only two and throws.
    if (at == std::u16string::npos || text.size() - at < 3) {
        throw IndexError("Rune description without a placeholder: " + cfg.oriDescription);
    }
    text.erase(at, 3);

    // The "{1}" test outranks the effect id, so with that marker val is ignored even for effects
    // 23 or 13. For the others, val 125 under effect 23 gives 12.5, and val 1500 under effect 13
    // gives 1.5. Rounding then turns 0.125 into 0.12 and 0.375 into 0.38, since ties go to the
    // even neighbour.
    double number = val;
    if (perPlaceholder) {
        number = per / 10;
    } else if (cfg.effectID == 23 || cfg.effectID == 24) {
        number = val / 10;
    } else if (cfg.effectID == 13 || cfg.effectID == 14) {
        number = val / 1000;
    }
    // Two decimals, halves to even, decided on the scaled binary value (the process keeps
    // the default round-to-nearest mode). Values this large have no decimals to round.
    double rounded = std::fabs(number) < 1e16 ? std::nearbyint(number * 100) / 100 : number;

    // The erase only shifted text behind the placeholder, so its old index still marks the gap.
    text.insert(at, engine::text::ToUtf16(engine::text::FormatDouble(rounded)));
    return engine::text::ToUtf8(text);
}
