#pragma once
// One scoreboard row: a hero of the battle in progress.
#include <cstdint>
#include <string>

#include "battle/Ientity.h"
#include "core/Dictionary.h"

class HeroBattleInfo {
public:
    // The item slots of a hero's bag, 0 to 5.
    static constexpr int GoodsSlots = 6;
    static bool IsGoodsSlot(int index) { return index >= 0 && index < GoodsSlots; }

    // Sets slot `index` to the item id, adding the slot when new.
    void AddGoodItem(int index, int id) { GoodsItemsInfo.Set(index, id); }
    // The item id in slot `index`; 0 when the slot is absent.
    int GetId(int index) const;
    void ClearGoods() { GoodsItemsInfo.Clear(); }

    std::uint64_t SGUID = 0;  // the hero's entity id
    std::string HeroName;     // the player's nickname
    std::int32_t Level = 0;
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    std::int32_t Assist = 0;
    std::int32_t HeadIcon = 0;  // head icon id of the hero-select table
    std::int32_t LastHit = 0;
    std::int32_t Cp = 0;        // whole units
    Vantrel::GameEntity::EntityCampType campType = Vantrel::GameEntity::EntityCampType::CampTypeNull;
    // Item slot to item id, in the order the slots were first filled.
    Vantrel::Dictionary<std::int32_t, std::int32_t> GoodsItemsInfo;
};
