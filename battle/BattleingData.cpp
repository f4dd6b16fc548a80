/*
 * Keeps the scoreboard rows of both camps in two tables keyed by hero GUID. AddInitPlayer picks
 * the table by camp and creates or refreshes a row, while AddPlayer finds the table by GUID and
 * changes one value of a row that is already there. The tables are static members, so they are
 * shared by the whole program and last until they are cleared.
 */
#include "battle/BattleingData.h"

#include <string>

#include "battle/EntityManager.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"

using Vantrel::GameEntity::EntityCampType;

int HeroBattleInfo::GetId(int index) const {
    // An empty slot reads as 0, the same as a slot that holds the id 0.
    const std::int32_t* id = GoodsItemsInfo.Find(index);
    return id ? *id : 0;
}

BattleingData& BattleingData::Instance() {
    // Never deleted, so the attribute numbers stay readable while other statics are being
    // destroyed at exit.
    static BattleingData* instance = new BattleingData();
    return *instance;
}

bool BattleingData::AddInitPlayer(std::uint64_t sGUID, const std::string& name, std::int32_t kills,
                                  std::int32_t death, std::int32_t Assist, std::int32_t level, std::int32_t lastHit,
                                  EntityCampType type, std::int32_t heroid, bool quiet) {
    Table* table = GetCamp(type);
    // A camp without a table is no error: false is kept for an unknown hero id.
    if (!table) return true;
    // The quiet path searches the table directly, because GetHeroSelectInfo writes a log line of
    // its own when the row is missing.
    const HeroSelectConfigInfo* select =
        quiet ? ConfigReader::HeroSelectXmlInfoDict().Find(heroid) : ConfigReader::GetHeroSelectInfo(heroid);
    if (!select) {
        if (!quiet) Debugger::LogError(kUnknownHeroLine);
        return false;
    }
    // An existing row is refreshed in place: its CP, items and place in the order stay.
    HeroBattleInfo* row = table->Find(sGUID);
    // A new hero is filled in here and stored by SetDic at the end. A known one is edited through
    // the pointer into the table, so fields not assigned below, such as Cp, survive.
    HeroBattleInfo fresh;
    if (!row) row = &fresh;
    row->SGUID = sGUID;
    row->HeroName = name;
    row->Level = level;
    row->Kills = kills;
    row->Deaths = death;
    row->Assist = Assist;
    row->campType = type;
    row->HeadIcon = select->HeroSelectHead;
    row->LastHit = lastHit;
    if (row == &fresh) SetDic(sGUID, fresh);
    return true;
}

std::string BattleingData::RefusedSlotLine(std::int32_t index) {
    return "scoreboard: item slot " + std::to_string(index) + " is not in the bag; ignored";
}

bool BattleingData::AddPlayer(std::uint64_t sGUID, std::int32_t temp, GameDefine::BattleDataType type,
                              std::int32_t index, std::int32_t goodsID, bool quiet) {
    Table* table = GetCamp(sGUID);
    if (!table) return true;
    if (!Vantrel::GameEntity::EntityManager::AllEntitys.ContainsKey(sGUID)) return true;
    // Find cannot return null here, since GetCamp has just found this GUID in the same table.
    HeroBattleInfo& row = *table->Find(sGUID);
    using T = GameDefine::BattleDataType;
    switch (type) {
        case T::Level: row.Level = temp; break;
        case T::Kills: row.Kills = temp; break;
        case T::Deaths: row.Deaths = temp; break;
        case T::Assist: row.Assist = temp; break;
        case T::LastHit: row.LastHit = temp; break;
        case T::Cp: row.Cp = temp; break;
        case T::Goods:
            // A slot the bag does not have would grow the row by whatever number it names.
            if (!HeroBattleInfo::IsGoodsSlot(index)) {
                if (!quiet) Debugger::LogError(RefusedSlotLine(index));
                return false;
            }
            row.AddGoodItem(index, goodsID);
            break;
        // HeadIcon and NickName end up here and change nothing; AddInitPlayer sets the icon and
        // the name.
        default: break;
    }
    return true;
}

BattleingData::Table* BattleingData::GetCamp(std::uint64_t sGUID) {
    if (AllBlueHeroBattle.ContainsKey(sGUID)) return &AllBlueHeroBattle;
    if (AllRedHeroBattle.ContainsKey(sGUID)) return &AllRedHeroBattle;
    return nullptr;
}

BattleingData::Table* BattleingData::GetCamp(EntityCampType type) {
    if (type == EntityCampType::CampTypeA) return &AllBlueHeroBattle;
    if (type == EntityCampType::CampTypeB) return &AllRedHeroBattle;
    return nullptr;
}

void BattleingData::SetDic(std::uint64_t sGUID, const HeroBattleInfo& info) {
    if (Table* table = GetCamp(info.campType)) table->Set(sGUID, info);
}

const std::string* BattleingData::GetGUIDName(std::uint64_t icon, EntityCampType camp) const {
    const Table& table = camp == EntityCampType::CampTypeA ? AllBlueHeroBattle : AllRedHeroBattle;
    const HeroBattleInfo* row = table.Find(icon);
    // The pointer leads into the row, so copy the name if it must outlive ClearAllBattleData.
    return row ? &row->HeroName : nullptr;
}

void BattleingData::ClearAllGoods() {
    for (auto [id, row] : AllRedHeroBattle) row.ClearGoods();
    for (auto [id, row] : AllBlueHeroBattle) row.ClearGoods();
}

void BattleingData::ClearAllBattleData() {
    // Drops whole rows, not just their items. The attribute numbers are left as they are.
    AllBlueHeroBattle.Clear();
    AllRedHeroBattle.Clear();
}
