#pragma once
// The battle scoreboard: one row per hero of the battle in progress, one table per camp,
// and the eight attribute numbers of the local hero's attribute panel. The battle notices
// fill it, the battle HUD reads it, the end of a battle empties it. It sends and broadcasts
// nothing.
//
// Rows are created only by AddInitPlayer (the hero lists); AddPlayer updates a row that
// exists and whose hero is still registered as an entity, and drops anything else silently.
#include <cstdint>
#include <string>

#include "battle/HeroBattleInfo.h"
#include "core/Dictionary.h"

namespace GameDefine {

// The value an AddPlayer call writes.
enum class BattleDataType {
    HeadIcon = 0,
    NickName = 1,
    Level = 2,
    Kills = 3,
    Deaths = 4,
    Assist = 5,
    LastHit = 6,
    Goods = 7,
    Cp = 8,
};

}  // namespace GameDefine

class BattleingData {
public:
    using Table = Vantrel::Dictionary<std::uint64_t, HeroBattleInfo>;
    using EntityCampType = Vantrel::GameEntity::EntityCampType;

    static BattleingData& Instance();

    // The line of a hero id without a hero-select row.
    static constexpr const char* kUnknownHeroLine = "HeroSeletCfg not Find heroId";

    // Creates or refreshes the row of a hero of camp A or B; the hero id must have a
    // hero-select row (its head icon). A refreshed row keeps its CP, items and place.
    // False when the row is dropped for a hero id without that row: logged with two lines,
    // or with none when `quiet` (a list tells the rest of its unknown heroes in one line).
    bool AddInitPlayer(std::uint64_t sGUID, const std::string& name, std::int32_t kills, std::int32_t death,
                       std::int32_t Assist, std::int32_t level, std::int32_t lastHit, EntityCampType type,
                       std::int32_t heroid, bool quiet = false);
    // Updates one value (`temp`) or, for Goods, one item slot (`index`, `goodsID`). False when
    // an item is refused for a slot the bag does not have: logged, or not when `quiet` (a list
    // tells the rest of its refused items in one line).
    bool AddPlayer(std::uint64_t sGUID, std::int32_t temp, GameDefine::BattleDataType type, std::int32_t index,
                   std::int32_t goodsID, bool quiet = false);
    // The line of an item refused for its slot.
    static std::string RefusedSlotLine(std::int32_t index);
    // The table that holds the hero (camp A's searched first), or null.
    Table* GetCamp(std::uint64_t sGUID);
    // Camp A's or camp B's table; null for any other camp.
    Table* GetCamp(EntityCampType type);
    // Stores the row under the id in the table of the row's camp; another camp stores nothing.
    void SetDic(std::uint64_t sGUID, const HeroBattleInfo& info);
    // The name of the row `icon`: camp A's table for CampTypeA, camp B's for every other
    // camp; null when not found.
    const std::string* GetGUIDName(std::uint64_t icon, EntityCampType camp) const;
    void ClearAllGoods();
    void ClearAllBattleData();

    // The rows of camp A and of camp B, in the order they were first added.
    static inline Table AllBlueHeroBattle;
    static inline Table AllRedHeroBattle;

    // The local hero's attribute sheet, overwritten as a whole by each attribute notice.
    std::int32_t PlayerSpeed = 0;
    std::int32_t AttackInterval = 0;
    std::int32_t AttackRange = 0;
    std::int32_t ResurgenceTime = 0;
    std::int32_t PhysicAttack = 0;
    std::int32_t SpellsAttack = 0;
    std::int32_t PhysicDef = 0;
    std::int32_t SpellsDef = 0;
};
