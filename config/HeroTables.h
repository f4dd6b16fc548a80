/*
 * Holds plain data records that are filled once per table row, and readers that do all their work
 * in the constructor. The records start with zeroed numbers and empty texts, so a column that is
 * absent from a row leaves a defined value behind. Callers use the filled dictionaries and not the
 * reader objects, which add no members. A field must keep a type that fits the converter named for
 * it in the column maps.
 */
#pragma once
// Records and readers of the hero, hero-choice, hero-purchase, skin, player-head and NPC
// tables. Each reader reads its whole file into its ConfigReader dictionary.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigDict.h"
#include "config/TableReader.h"

// The numbers are the ones the HeroKind column uses, cast without a check, so renumbering an
// enumerator would change the meaning of existing rows.
enum class HeroType : std::int32_t { AllHero = 0, AttackHero = 1, AssistHero = 2, SpellHero = 3, DefendHero = 4 };

class HeroConfigInfo {
public:
    std::string HeroName;  // model name (the row's un32ID attribute)
    // The dictionary key of this record.
    std::int32_t HeroNum = 0;
    std::int32_t HeroMgicCate = 0;
    float HeroXueTiaoHeight = 0;
    float HeroAtkDis = 0;
    float HeroBaseExp = 0;
    float HeroPhyAtt = 0;
    float HeroMagAtt = 0;
    float HeroPhyDef = 0;
    float HeroMagDef = 0;
    float HeroMoveSpeed = 0;
    float n32BaseMoveSpeedScaling = 0;
    float HeorBaseAtkCd = 0;
    float HeroMaxHp = 0;
    float HeroMaxMp = 0;
    float HeroHpRecover = 0;
    float HeroMpRecover = 0;
    float HeroRelieveTime = 0;
    float HeroExpGrowth = 0;
    float HeroPhyAttGrowth = 0;
    float HeroMagAttGrowth = 0;
    float HeroPhyDefGrowth = 0;
    float HeroMagDefGrowth = 0;
    float HeroAtkCdGrowth = 0;
    float HeroHpRecoverGrowth = 0;
    float HeroMpRecoverGrowth = 0;
    float HeroReliveGrowth = 0;
    float HeroCpRecover = 0;
    float HeroCollideRadious = 0;
    float n32LockRadious = 0;
    std::string un32WalkSound;
    std::string HeroDeathSould;
    // Script and rate are both kept as unparsed text, unlike the skill types below, which are
    // integers.
    std::string HeroScript1;
    std::string HeroScript1Rate;
    std::int32_t HeroSkillType1 = 0;
    std::int32_t HeroSkillType2 = 0;
    std::int32_t HeroSkillType3 = 0;
    std::int32_t HeroSkillType4 = 0;
    std::int32_t HeroSkillType5 = 0;
    std::int32_t HeroSkillType6 = 0;
    std::int32_t HeroSkillTypeP = 0;
    // Without a value when the row never sets the column, so test it before use. The three
    // equipment lists below are plain vectors and are simply empty in that case.
    std::optional<std::vector<std::string>> n32RandomAttack;
    std::vector<std::int32_t> HeroPreEquip;
    std::vector<std::int32_t> HeroMidEquip;
    std::vector<std::int32_t> HeroLatEquip;
    // Holds converted HeroType values, in the order the column lists them; a hero can have
    // several.
    std::vector<HeroType> heroKind;
};

class HeroSelectConfigInfo {
public:
    std::int32_t HeroSelectNum = 0;
    std::string HeroSelectName;
    std::string HeroSelectNameCh;
    std::string HeroSelectThumb;
    // One currency type with one cost, in contrast to the Consume dictionary of the purchase and
    // skin records.
    std::int32_t HeroSelectCostType = 0;
    float HeroSelectCost = 0;
    std::string HeroSelectDes;
    std::string HeroSelectDes2;
    std::string HeroSelectBuyDes;
    std::int32_t HeroSelectHead = 0;
    std::string HeroSelectSound;
    std::string HeroSelectSkill1;
    std::string HeroSelectSkill2;
    // An integer and not a bool, so the table's number is kept as it is.
    std::int32_t IsGuideHero = 0;
    std::string HeroPassDes;
    std::string HeroSkillPass;
    std::string HeroSelectDesSkill;
};

class HeroBuyConfigInfo {
public:
    std::int32_t GoodsId = 0;
    std::string Name;
    // Raw numbers, not HeroType values, and optional: heroKind in HeroConfigInfo has neither
    // property. Cast before comparing the two.
    std::optional<std::vector<std::int32_t>> HeroKind;
    // Price per currency type, in the order the table lists the types (gold first, then
    // diamonds, as the market reads them).
    ConfigDict<std::int32_t, std::int32_t> Consume;
    std::int32_t UnlockHeroID = 0;
    std::int32_t Time = 0;
    std::int32_t DefaultSkin = 0;
    std::string DefaultIcon;
    std::optional<std::vector<std::string>> OnSaleSkins;
    bool IsShowShop = false;
    bool bIsShowInHeroInfo = false;
};

class HeroSkinConfigInfo {
public:
    std::int32_t GoodsId = 0;
    std::string SkinName;
    // Price per consume type in the written order, built by the same helper as for heroes;
    // iterating it follows the table, not the size of the type numbers.
    ConfigDict<std::int32_t, std::int32_t> Consume;
    std::int32_t Time = 0;
    std::string Description;
    std::string Icon;
    std::string ResourcesID;
    std::string Skill1Effect;
    std::string Skill2Effect;
};

class HeadSelectConfigInfo {
public:
    std::string HeroHeadName;
    std::int32_t HeroUsedLevel = 0;
    std::int32_t HeroUsedCondition = 0;
    // The key of the head dictionary, taken from the row attribute and not from a column.
    std::int32_t HeroHeadID = 0;
    std::string HeroHeadAtlas;
    std::string HeroHeadAtlas_Num;
    std::optional<std::vector<std::int32_t>> HeroHeadType;
};

class NpcConfigInfo {
public:
    std::string NpcName;
    // The key of the NPC dictionary. NpcName is only text and plays no part in filing the row.
    std::int32_t NpcId = 0;
    std::int32_t NpcType = 0;
    std::int32_t ENPCCateChild = 0;
    float NpcXueTiaoHeight = 0;
    std::int32_t NpcRace = 0;
    std::int32_t NpcAttendantCate = 0;
    std::int32_t NpcMagicCate = 0;
    float NpcAtkDis = 0;
    std::int32_t NpcAiCate = 0;
    std::int32_t NpcAiTarId = 0;
    float NpcPursueDis = 0;
    float NpcGuardDis = 0;
    std::int32_t NpcAtkMode = 0;
    float NpcAtkPower = 0;
    float NpcMagAtkPower = 0;
    float NpcDef = 0;
    float NpcMagDef = 0;
    float NpcMoveSpeed = 0;
    float n32BaseMoveSpeedScaling = 0;
    float NpcAtkCd = 0;
    float NpcMaxHp = 0;
    float NpcMaxMp = 0;
    float NpcGotExp = 0;
    float NpcConsumeCp = 0;
    float NpcKillCp = 0;
    // Stays a number as the table gives it, while CanLock at the end of the record is already
    // reduced to true or false.
    std::int32_t NpcCanControl = 0;
    float NpcHpRecover = 0;
    float NpcMpRecover = 0;
    float NpcCollideRadius = 0;
    std::string NpcWalkSound;
    std::string NpcDeathSould;
    std::int32_t NpcSkillType1 = 0;
    std::int32_t NpcSkillType2 = 0;
    std::int32_t NpcSkillType3 = 0;
    std::int32_t NpcSkillType4 = 0;
    std::int32_t NpcSkillType5 = 0;
    std::int32_t HeadPhoto = 0;
    std::int32_t NpcCamp = 0;
    std::int32_t un32ShopID = 0;
    // Filled from the column BuildsDeathEffID and kept as text.
    std::string NpcJianTaDeath;
    float n32LockRadius = 0;
    std::string n32Script1Rate;
    std::string un32Script1;
    // An integer, unlike NpcAtkCd and NpcMoveSpeed, which are floats; convert it before dividing
    // if a fraction matters.
    std::int32_t NpcAttackSpeed = 0;
    bool CanLock = false;
};

// "Config/HeroCfg": rows keyed by the column szNOStr, not by their attribute.
class ReadHeroConfig : public XmlTableReader {
public:
    // Reads the whole table before returning. If the file cannot be opened, the object is still
    // constructed and the dictionary is left as it was.
    explicit ReadHeroConfig(std::string_view xmlFilePath);
};

// "Config/HeroChooseCfg"
class ReadSelectHeroConfig : public XmlTableReader {
public:
    explicit ReadSelectHeroConfig(std::string_view xmlFilePath);
};

// "Config/HeroBuyCfg"
class ReadHeroBuyConfig : public XmlTableReader {
public:
    // A row is stored only after its type and price lists have been joined, so an entry in the
    // dictionary has its Consume filled in already.
    explicit ReadHeroBuyConfig(std::string_view xmlFilePath);
};

// "Config/SkinCfg"
class ReadHeroSkinConfig : public XmlTableReader {
public:
    explicit ReadHeroSkinConfig(std::string_view xmlFilePath);
};

// "Config/HeadSelect"
class ReadHeroHeadConfig : public XmlTableReader {
public:
    explicit ReadHeroHeadConfig(std::string_view xmlFilePath);
};

// "Config/NPCCfg"
class ReadNpcConfig : public XmlTableReader {
public:
    explicit ReadNpcConfig(std::string_view xmlFilePath);
};
