/*
 * Loads the hero, hero-choice, purchase, skin, player-head and NPC tables into the dictionaries of
 * ConfigTables. Each constructor opens its file, maps columns to setters and lets ReadRows pass
 * every finished record to a callback that files it under an integer. The purchase and skin tables
 * take a detour: their rows are read as PricedRow, which holds two raw texts until the row is
 * complete, and BuildConsume then joins them into the record's Consume dictionary. The hero table
 * is the one whose key comes from a column, since its row attribute is a name. Nothing here
 * empties a dictionary before adding to it.
 */
#include "config/HeroTables.h"

#include <utility>

#include "config/ConfigTables.h"
#include "core/GameMethod.h"
#include "engine/Text.h"

using namespace Vantrel::ConfigXml;

namespace {

// Price columns are remembered as texts while the row is read and turned into the price
// dictionary at its end: the i-th consume type maps to the i-th price.
template <typename Record>
struct PricedRow : Record {
    // Neither text means anything without the other, and the two columns may come in either order,
    // so both wait here until the row is complete. They belong to the derived row only and never
    // become part of the stored record.
    std::string consumeTypes;
    std::string prices;
};

// A template because the purchase and skin rows are different PricedRow types. It has the shape of
// a column setter, so it can stand in a ColumnMap beside the S::Set entries.
template <typename Row>
void SetConsumeType(Row& row, std::string_view t) {
    // Copied into an owned string, since a string_view would depend on the buffer behind t until
    // the end of the row.
    row.consumeTypes = std::string(t);
}
// Counterpart of SetConsumeType for the price column. It replaces the text and does not append, so
// the last value set is the one that counts.
template <typename Row>
void SetPrice(Row& row, std::string_view t) {
    row.prices = std::string(t);
}

// Pairs the two lists by position. Types "2,1" with prices "50,100" give byType the pairs 2 to 50
// and 1 to 100; the loop then adds 2 first and 1 second, so the result follows the written order
// and not the numeric one.
ConfigDict<std::int32_t, std::int32_t> BuildConsume(const std::string& types, const std::string& prices) {
    // Validates as the table format says (a missing price, a text that is no number or a
    // type listed twice fails the row), then keeps the types in their written order.
    auto byType = GameDefine::GameMethod::ResolveToIntDict(types, prices, ',');
    ConfigDict<std::int32_t, std::int32_t> consume;
    // Splits the same text at the same comma that was used for byType, so the types met here are
    // the ones it was built from. A different separator in either place would break that match.
    for (std::string_view piece : engine::text::SplitView(types, ',')) {
        std::int32_t type = GameDefine::GameMethod::ToInt(piece);
        // The price is looked up by type and not by position, as the prices have already been
        // matched to their types.
        consume.Add(type, byType.at(type));
    }
    return consume;
}

// A setter of its own because the numbers must become HeroType values, which S::Set with IntList
// does not do. It appends to heroKind, so a second call for the same row would extend the list and
// not replace it.
void AppendHeroKinds(HeroConfigInfo& r, std::string_view t) {
    // The cast does not check the range: 1 and 3 become AttackHero and SpellHero, while a number
    // such as 9 is kept as a value with no enumerator.
    for (std::int32_t v : IntList(t)) r.heroKind.push_back(static_cast<HeroType>(v));
}

}  // namespace

// The row attribute un32ID holds a name in this table, so it goes to HeroName as text, and the
// number used for lookups is taken from the szNOStr column.
ReadHeroConfig::ReadHeroConfig(std::string_view xmlFilePath) {
    // Passes MissingFileLine::None, where the other readers in this file pass Logged.
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "herocfg", MissingFileLine::None);
    if (!root) return;
    using R = HeroConfigInfo;
    using S = Columns<R>;
    // Most base and growth values are floats even where the column name starts with n32.
    // XuetiaoHeight goes through IntAsFloat here, though the NPC table reads its column of the
    // same name with Float. The script rate stays text.
    static const ColumnMap<R> columns = {
        {"szNOStr", S::Set<&R::HeroNum, Int>},
        {"eMagicCate", S::Set<&R::HeroMgicCate, Int>},
        {"XuetiaoHeight", S::Set<&R::HeroXueTiaoHeight, IntAsFloat>},
        {"n32AttackDist", S::Set<&R::HeroAtkDis, Float>},
        {"n32BaseExp", S::Set<&R::HeroBaseExp, Float>},
        {"n32BasePhyAttPower", S::Set<&R::HeroPhyAtt, Float>},
        {"n32BaseMagAttPower", S::Set<&R::HeroMagAtt, Float>},
        {"n32BasePhyDef", S::Set<&R::HeroPhyDef, Float>},
        {"n32BaseMagDef", S::Set<&R::HeroMagDef, Float>},
        {"n32BaseMoveSpeed", S::Set<&R::HeroMoveSpeed, Float>},
        {"n32BaseMoveSpeedScaling", S::Set<&R::n32BaseMoveSpeedScaling, Float>},
        {"n32BaseAttackCD", S::Set<&R::HeorBaseAtkCd, Float>},
        {"n32BaseMaxHP", S::Set<&R::HeroMaxHp, Float>},
        {"n32BaseMaxMP", S::Set<&R::HeroMaxMp, Float>},
        {"n32BaseHPRecover", S::Set<&R::HeroHpRecover, Float>},
        {"n32BaseMPRecover", S::Set<&R::HeroMpRecover, Float>},
        {"n32BaseReliveTime", S::Set<&R::HeroRelieveTime, Float>},
        {"n32ExpGrowth", S::Set<&R::HeroExpGrowth, Float>},
        {"n32PhyAttGrowth", S::Set<&R::HeroPhyAttGrowth, Float>},
        {"n32MagAttGrowth", S::Set<&R::HeroMagAttGrowth, Float>},
        {"n32PhyDefGrowth", S::Set<&R::HeroPhyDefGrowth, Float>},
        {"n32MagDefGrowth", S::Set<&R::HeroMagDefGrowth, Float>},
        {"n32AttackCDGrowth", S::Set<&R::HeroAtkCdGrowth, Float>},
        {"n32HPRecoverGrowth", S::Set<&R::HeroHpRecoverGrowth, Float>},
        {"n32MPRecoverGrowth", S::Set<&R::HeroMpRecoverGrowth, Float>},
        {"n32ReliveGrowth", S::Set<&R::HeroReliveGrowth, Float>},
        {"n32CPRecover", S::Set<&R::HeroCpRecover, Float>},
        {"n32CollideRadious", S::Set<&R::HeroCollideRadious, Float>},
        {"n32LockRadious", S::Set<&R::n32LockRadious, Float>},
        {"un32WalkSound", S::Set<&R::un32WalkSound, Text>},
        {"un32DeathSould", S::Set<&R::HeroDeathSould, Text>},
        {"un32Script1", S::Set<&R::HeroScript1, Text>},
        {"n32Script1Rate", S::Set<&R::HeroScript1Rate, Text>},
        {"un32SkillType1", S::Set<&R::HeroSkillType1, Int>},
        {"un32SkillType2", S::Set<&R::HeroSkillType2, Int>},
        {"un32SkillType3", S::Set<&R::HeroSkillType3, Int>},
        {"un32SkillType4", S::Set<&R::HeroSkillType4, Int>},
        {"un32SkillType5", S::Set<&R::HeroSkillType5, Int>},
        {"un32SkillType6", S::Set<&R::HeroSkillType6, Int>},
        {"un32SkillTypeP", S::Set<&R::HeroSkillTypeP, Int>},
        {"n32RandomAttack", S::Set<&R::n32RandomAttack, StrList>},
        {"un32PreItem", S::Set<&R::HeroPreEquip, IntList>},
        {"un32MidItem", S::Set<&R::HeroMidEquip, IntList>},
        {"un32ProItem", S::Set<&R::HeroLatEquip, IntList>},
        {"HeroKind", AppendHeroKinds},
    };
    auto& dict = ConfigTables::Get().heroXmlInfoDict;
    // HeroNum is set by a column, so it is final only once all columns are in; the key is
    // therefore taken in the last callback. A row that never sets szNOStr is filed under the
    // initial 0.
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.HeroName = std::string(key); },
        [&](R&& r) { dict.Add(r.HeroNum, std::move(r)); });
}

ReadSelectHeroConfig::ReadSelectHeroConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "herochoose", MissingFileLine::Logged);
    if (!root) return;
    using R = HeroSelectConfigInfo;
    using S = Columns<R>;
    // A choice row has one cost type and one cost, so it needs no PricedRow. Watch the crossed
    // names: bac_des fills HeroSelectBuyDes, while buy_des fills HeroSelectDesSkill. pic_icon is a
    // number, unlike the text in pic_thumb.
    static const ColumnMap<R> columns = {
        {"name_ID", S::Set<&R::HeroSelectName, Text>},
        {"name_ch", S::Set<&R::HeroSelectNameCh, Text>},
        {"pic_thumb", S::Set<&R::HeroSelectThumb, Text>},
        {"un8costtype", S::Set<&R::HeroSelectCostType, Int>},
        {"n32cost", S::Set<&R::HeroSelectCost, Float>},
        {"hero_des", S::Set<&R::HeroSelectDes, Text>},
        {"hero_des2", S::Set<&R::HeroSelectDes2, Text>},
        {"bac_des", S::Set<&R::HeroSelectBuyDes, Text>},
        {"pic_icon", S::Set<&R::HeroSelectHead, Int>},
        {"sound_select", S::Set<&R::HeroSelectSound, Text>},
        {"skill_icon1", S::Set<&R::HeroSelectSkill1, Text>},
        {"skill_icon2", S::Set<&R::HeroSelectSkill2, Text>},
        {"newsguidehero", S::Set<&R::IsGuideHero, Int>},
        {"hero_desPassitive", S::Set<&R::HeroPassDes, Text>},
        {"skill_iconPassitive", S::Set<&R::HeroSkillPass, Text>},
        {"buy_des", S::Set<&R::HeroSelectDesSkill, Text>},
    };
    auto& dict = ConfigTables::Get().heroSelectXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "number", columns, [](R& r, std::string_view key) { r.HeroSelectNum = Int(key); },
        [&](R&& r) { dict.Add(r.HeroSelectNum, std::move(r)); });
}

ReadHeroBuyConfig::ReadHeroBuyConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "HeroBuyCfg", MissingFileLine::Logged);
    if (!root) return;
    using R = HeroBuyConfigInfo;
    using Row = PricedRow<R>;
    using S = Columns<Row>;
    // The setters work on Row, yet the members are named through R: a pointer to a member of the
    // base class also applies to the derived row. HeroKind stays a list of raw integers here and
    // is not turned into HeroType.
    static const ColumnMap<Row> columns = {
        {"Name", S::Set<&R::Name, Text>},
        {"HeroKind", S::Set<&R::HeroKind, IntList>},
        {"un8ConsumeType", SetConsumeType<Row>},
        {"n32Price", SetPrice<Row>},
        {"UnlockHeroID", S::Set<&R::UnlockHeroID, Int>},
        {"Time", S::Set<&R::Time, Int>},
        {"DefaultSkin", S::Set<&R::DefaultSkin, Int>},
        {"DefaultIcon", S::Set<&R::DefaultIcon, Text>},
        {"OnSaleSkins", S::Set<&R::OnSaleSkins, StrList>},
        {"bIsShowInShop", S::Set<&R::IsShowShop, FlagNotZero>},
        {"bIsShowInHeroInfo", S::Set<&R::bIsShowInHeroInfo, FlagNotZero>},
    };
    auto& dict = ConfigTables::Get().heroBuyXmlInfoDict;
    ReadRows<Row>(
        root, xmlFilePath, "un32ID", columns, [](Row& r, std::string_view key) { r.GoodsId = Int(key); },
        [&](Row&& r) {
            // Must come before Add, which moves the record away together with its Consume. It also
            // has to wait until this callback, when both texts have been read.
            r.Consume = BuildConsume(r.consumeTypes, r.prices);
            // The cast selects the record part of the row, so the dictionary receives an R and the
            // two helper texts are dropped with the row.
            dict.Add(r.GoodsId, std::move(static_cast<R&>(r)));
        });
}

ReadHeroSkinConfig::ReadHeroSkinConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkinCfg", MissingFileLine::Logged);
    if (!root) return;
    using R = HeroSkinConfigInfo;
    using Row = PricedRow<R>;
    using S = Columns<Row>;
    // Prices are collected as in the purchase table. ResourcesID is kept as text in spite of its
    // name, so it must not be compared as a number.
    static const ColumnMap<Row> columns = {
        {"SkinName", S::Set<&R::SkinName, Text>},
        {"un8ConsumeType", SetConsumeType<Row>},
        {"n32Price", SetPrice<Row>},
        {"Time", S::Set<&R::Time, Int>},
        {"Description", S::Set<&R::Description, Text>},
        {"Icon", S::Set<&R::Icon, Text>},
        {"ResourcesID", S::Set<&R::ResourcesID, Text>},
        {"Skill1Effect", S::Set<&R::Skill1Effect, Text>},
        {"Skill2Effect", S::Set<&R::Skill2Effect, Text>},
    };
    auto& dict = ConfigTables::Get().heroSkinXmlInfoDict;
    ReadRows<Row>(
        root, xmlFilePath, "un32ID", columns, [](Row& r, std::string_view key) { r.GoodsId = Int(key); },
        [&](Row&& r) {
            // A skin's prices are joined by the same rules as a hero's, so a mismatch between the
            // two lists fails the row before anything is stored.
            r.Consume = BuildConsume(r.consumeTypes, r.prices);
            dict.Add(r.GoodsId, std::move(static_cast<R&>(r)));
        });
}

ReadHeroHeadConfig::ReadHeroHeadConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "HeadSelect", MissingFileLine::Logged);
    if (!root) return;
    using R = HeadSelectConfigInfo;
    using S = Columns<R>;
    // Atlas_Num is stored as text, whereas the level and the condition are numbers. Head_Type is a
    // list, so one head can belong to several types.
    static const ColumnMap<R> columns = {
        {"Head_Name", S::Set<&R::HeroHeadName, Text>},
        {"Account_Level", S::Set<&R::HeroUsedLevel, Int>},
        {"Used_Condition", S::Set<&R::HeroUsedCondition, Int>},
        {"Atlas", S::Set<&R::HeroHeadAtlas, Text>},
        {"Atlas_Num", S::Set<&R::HeroHeadAtlas_Num, Text>},
        {"Head_Type", S::Set<&R::HeroHeadType, IntList>},
    };
    auto& dict = ConfigTables::Get().headSelectXmlInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "HeadID", columns, [](R& r, std::string_view key) { r.HeroHeadID = Int(key); },
        [&](R&& r) { dict.Add(r.HeroHeadID, std::move(r)); });
}

ReadNpcConfig::ReadNpcConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "NPCCfg", MissingFileLine::Logged);
    if (!root) return;
    using R = NpcConfigInfo;
    using S = Columns<R>;
    // Many names match the hero table but not their types: szNOStr is the NPC's name as text here,
    // not its number. bIfCanControl keeps its integer, while n32IsLocked is reduced to a bool and
    // stored as CanLock.
    static const ColumnMap<R> columns = {
        {"szNOStr", S::Set<&R::NpcName, Text>},
        {"eNpcType", S::Set<&R::NpcType, Int>},
        {"eNpcChildType", S::Set<&R::ENPCCateChild, Int>},
        {"XuetiaoHeight", S::Set<&R::NpcXueTiaoHeight, Float>},
        {"eRace", S::Set<&R::NpcRace, Int>},
        {"eAttendantCate", S::Set<&R::NpcAttendantCate, Int>},
        {"eMagicCate", S::Set<&R::NpcMagicCate, Int>},
        {"n32AttackDist", S::Set<&R::NpcAtkDis, Float>},
        {"eAICate", S::Set<&R::NpcAiCate, Int>},
        {"un32AITarID", S::Set<&R::NpcAiTarId, Int>},
        {"n32PursueDist", S::Set<&R::NpcPursueDis, Float>},
        {"n32GuardDist", S::Set<&R::NpcGuardDis, Float>},
        {"eAttackMode", S::Set<&R::NpcAtkMode, Int>},
        {"n32AttackPower", S::Set<&R::NpcAtkPower, Float>},
        {"n32MagAttackPower", S::Set<&R::NpcMagAtkPower, Float>},
        {"n32DefenseAbility", S::Set<&R::NpcDef, Float>},
        {"n32MagDefenseAbility", S::Set<&R::NpcMagDef, Float>},
        {"n32MoveSpeed", S::Set<&R::NpcMoveSpeed, Float>},
        {"n32BaseMoveSpeedScaling", S::Set<&R::n32BaseMoveSpeedScaling, Float>},
        {"n32AttackCD", S::Set<&R::NpcAtkCd, Float>},
        {"n32MaxHP", S::Set<&R::NpcMaxHp, Float>},
        {"n32MaxMP", S::Set<&R::NpcMaxMp, Float>},
        {"n32GotExp", S::Set<&R::NpcGotExp, Float>},
        {"n32ConsumeCP", S::Set<&R::NpcConsumeCp, Float>},
        {"n32KillCP", S::Set<&R::NpcKillCp, Float>},
        {"bIfCanControl", S::Set<&R::NpcCanControl, Int>},
        {"n32HPRecover", S::Set<&R::NpcHpRecover, Float>},
        {"n32MPRecover", S::Set<&R::NpcMpRecover, Float>},
        {"n32CollideRadius", S::Set<&R::NpcCollideRadius, Float>},
        {"un32WalkSound", S::Set<&R::NpcWalkSound, Text>},
        {"un32DeathSould", S::Set<&R::NpcDeathSould, Text>},
        {"un32SkillType1", S::Set<&R::NpcSkillType1, Int>},
        {"un32SkillType2", S::Set<&R::NpcSkillType2, Int>},
        {"un32SkillType3", S::Set<&R::NpcSkillType3, Int>},
        {"un32SkillType4", S::Set<&R::NpcSkillType4, Int>},
        {"un32SkillType5", S::Set<&R::NpcSkillType5, Int>},
        {"HeadPhoto", S::Set<&R::HeadPhoto, Int>},
        {"eCamp", S::Set<&R::NpcCamp, Int>},
        {"un32ShopID", S::Set<&R::un32ShopID, Int>},
        {"BuildsDeathEffID", S::Set<&R::NpcJianTaDeath, Text>},
        {"n32LockRadius", S::Set<&R::n32LockRadius, Float>},
        {"n32Script1Rate", S::Set<&R::n32Script1Rate, Text>},
        {"un32Script1", S::Set<&R::un32Script1, Text>},
        {"n32AttackSpeed", S::Set<&R::NpcAttackSpeed, Int>},
        {"n32IsLocked", S::Set<&R::CanLock, FlagIsOne>},
    };
    auto& dict = ConfigTables::Get().npcXmlInfoDict;
    // Unlike in the hero table, the un32ID attribute is the number that serves as the key, so no
    // column can change where the row is filed.
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.NpcId = Int(key); },
        [&](R&& r) { dict.Add(r.NpcId, std::move(r)); });
}
