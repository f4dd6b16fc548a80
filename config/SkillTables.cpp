/*
 * Loads the skill tables, one reader class per XML table, with all the work done in the
 * constructor. Each reader opens its document and checks for a root, maps column names to record
 * fields with a converter each, and lets ReadRows hand finished records to a dictionary in
 * ConfigTables. The records therefore live in the shared tables, not in the reader. The converter
 * chosen for a column fixes its unit, and the same column name can be converted differently in two
 * tables.
 */
#include "config/SkillTables.h"

#include <utility>

#include "config/ConfigTables.h"

using namespace Vantrel::ConfigXml;

ReadSkillManager::ReadSkillManager(std::string_view xmlFilePath) {
    // The expected root element name is passed along with the path, and a missing file is not
    // logged for this table.
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_manager", MissingFileLine::None);
    // An empty node means there is nothing to read; the dictionary is then left as it was.
    if (!root) return;
    using R = SkillManagerConfig;
    using S = Columns<R>;
    // The map is static, so it is built once, by the first construction that gets this far, and
    // shared by later ones. Distances are divided by 100 and preparation time by 1000: 500 becomes
    // range 5 and 2000 becomes yTime 2. The cooldown keeps the number in the table.
    static const ColumnMap<R> columns = {
        {"szName", S::Set<&R::name, Text>},
        {"bIfNormalAttack", S::Set<&R::isNormalAttack, Int>},
        {"n32PrepareAction", S::Set<&R::yAnimation, Text>},
        {"n32PrepareSound", S::Set<&R::ySound, Text>},
        {"n32PrepareEffect", S::Set<&R::yEffect, Text>},
        {"n32ReleaseAction", S::Set<&R::rAnimation, Text>},
        {"n32ReleaseSound", S::Set<&R::rSound, Text>},
        {"n32ReleaseEffect", S::Set<&R::rEffect, Text>},
        {"eUseWay", S::Set<&R::useWay, Int>},
        {"eTargetType", S::Set<&R::targetType, Int>},
        {"SkillIcon", S::Set<&R::skillIcon, Text>},
        {"info", S::Set<&R::info, Text>},
        {"n32CoolDown", S::Set<&R::coolDown, Int>},
        {"n32ReleaseDistance", S::Set<&R::range, IntOver100>},
        {"eSummonEffect", S::Set<&R::absorbRes, Text>},
        {"bIsConsumeSkill", S::Set<&R::isAbsorb, Int>},
        {"n32UpgradeLevel", S::Set<&R::n32UpgradeLevel, Int>},
        {"n32PrepareTime", S::Set<&R::yTime, IntOver1000>},
        {"n32UseMP", S::Set<&R::mpUse, Float>},
        {"n32UseHP", S::Set<&R::hpUse, Float>},
        {"n32UseCP", S::Set<&R::cpUse, Float>},
    };
    auto& dict = ConfigTables::Get().skillManagerInfoDic;
    // The first lambda stores the row key in the record and the second files the record under that
    // id, so the key has to be set before the record is added. Reading r.id beside std::move(r)
    // works in either evaluation order, because moving a record copies its integer id and leaves
    // the source value unchanged.
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = Int(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Shares several columns with the skill manager table but converts some differently, so values
// from the two records cannot be swapped without a check.
ReadSkillConfig::ReadSkillConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg", MissingFileLine::None);
    if (!root) return;
    using R = SkillConfigInfo;
    using S = Columns<R>;
    // n32PrepareTime stays undivided here, so 2000 is stored as 2000 where the skill manager
    // record holds 2. The distance is parsed as a float before the division, so 250 gives 2.5.
    // eLifeTime is divided by 1000, while AEffectTime and WEffectTime keep the table's number.
    static const ColumnMap<R> columns = {
        {"eSummonEffect", S::Set<&R::absorbRes, Text>},
        {"bIsConsumeSkill", S::Set<&R::IsAbsorbSkill, Int>},
        {"bIfNormal", S::Set<&R::IsNormalSkill, Int>},
        {"szName", S::Set<&R::SkillName, Text>},
        {"n32PrepareTime", S::Set<&R::PrepareTime, Int>},
        {"n32CoolDown", S::Set<&R::CdTime, Float>},
        {"n32ReleaseDistance", S::Set<&R::Range, FloatOver100>},
        {"attackEffect", S::Set<&R::AttackEffect, Text>},
        {"woundEffect", S::Set<&R::WoundEffect, Text>},
        {"SkillType", S::Set<&R::SkillType, Int>},
        {"FlySpeed", S::Set<&R::FlySpeed, IntOver100>},
        {"AEffectTime", S::Set<&R::AEffectTime, Int>},
        {"WEffectTime", S::Set<&R::WEffectTime, Int>},
        {"n32ProjectileNum", S::Set<&R::ProjectNum, Int>},
        {"n32RangePar1", S::Set<&R::RangeParam1, Int>},
        {"NreRangePar2", S::Set<&R::RangeParam2, Int>},
        {"eLifeTime", S::Set<&R::LifeTime, IntOver1000>},
        {"eReleaseWay", S::Set<&R::SkillLockTarget, Int>},
        {"buffIcon", S::Set<&R::iconName, Text>},
        {"HitSound", S::Set<&R::hitSound, Text>},
        {"FlySound", S::Set<&R::flySound, Text>},
        {"n32UseMP", S::Set<&R::MpCost, Int>},
    };
    auto& dict = ConfigTables::Get().skillXmlInfoDict;
    // The key is parsed as unsigned, matching SkillID, whereas the skill manager table uses signed
    // ids.
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.SkillID = UInt(key); },
        [&](R&& r) { dict.Add(r.SkillID, std::move(r)); });
}

// Reads the projectile stage, whose records are looked up by their own unsigned id.
ReadSkillEmitConfig::ReadSkillEmitConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_emit", MissingFileLine::None);
    if (!root) return;
    using R = SkillEmitConfig;
    using S = Columns<R>;
    // Speed and lifetime use different divisors: FlySpeed 800 becomes 8 and eLifeTime 3000 becomes
    // 3. bIsPenetrate stays a number, so users of the record must test the integer.
    static const ColumnMap<R> columns = {
        {"EmitType", S::Set<&R::emitType, Int>},
        {"FlySpeed", S::Set<&R::flySpeed, IntOver100>},
        {"szName", S::Set<&R::name, Text>},
        {"attackEffect", S::Set<&R::effect, Text>},
        {"FlySound", S::Set<&R::sound, Text>},
        {"eLifeTime", S::Set<&R::lifeTime, IntOver1000>},
        {"bIsPenetrate", S::Set<&R::isPenetrate, Int>},
    };
    auto& dict = ConfigTables::Get().skillEmitXmlInfoDic;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = UInt(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Reads the area stage, the one table here whose eLifeTime is not scaled.
ReadSkillAreaConfig::ReadSkillAreaConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_area", MissingFileLine::None);
    if (!root) return;
    using R = SkillAreaConfig;
    using S = Columns<R>;
    // IntAsFloat only changes the type: 3000 is stored as 3000.0, while the same text in the emit
    // table would give 3. Code that handles both lifetimes has to allow for this factor of 1000.
    static const ColumnMap<R> columns = {
        {"eAoeType", S::Set<&R::aoeType, Int>},
        {"attackEffect", S::Set<&R::effect, Text>},
        {"FlySound", S::Set<&R::sound, Text>},
        {"eLifeTime", S::Set<&R::lifeTime, IntAsFloat>},
    };
    auto& dict = ConfigTables::Get().skillAreaInfoDic;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = UInt(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Reads the stage shown when a skill takes effect on its target: wound effect, hit sound and
// camera reference.
ReadSkillAccountConfig::ReadSkillAccountConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_account", MissingFileLine::None);
    if (!root) return;
    using R = SkillAccountConfig;
    using S = Columns<R>;
    // WEffectTime is divided by 1000 here, so 2000 becomes a lifeTime of 2, but the general skill
    // table keeps it as 2000. FlagIsOne accepts just the value 1 as true, so a 2 in bIsHarmful
    // reads as false.
    static const ColumnMap<R> columns = {
        {"szName", S::Set<&R::name, Text>},
        {"woundEffect", S::Set<&R::effect, Text>},
        {"HitSound", S::Set<&R::sound, Text>},
        {"WEffectTime", S::Set<&R::lifeTime, IntOver1000>},
        {"bIsHarmful", S::Set<&R::isDmgEffect, FlagIsOne>},
        {"CameraID", S::Set<&R::cameraId, Int>},
        {"CameraTarget", S::Set<&R::cameraTarget, Int>},
    };
    auto& dict = ConfigTables::Get().skillAccountInfoDic;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = UInt(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Reads the leading stage into records of type SkillLeadingonfig; the type name is spelled that
// way wherever it is used.
ReadSkillLeadingConfig::ReadSkillLeadingConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_leading", MissingFileLine::None);
    if (!root) return;
    using R = SkillLeadingonfig;
    using S = Columns<R>;
    // Only the time needs scaling, 4000 becoming 4; the remaining columns are taken as text.
    static const ColumnMap<R> columns = {
        {"szName", S::Set<&R::name, Text>},
        {"eLeadingTime", S::Set<&R::time, IntOver1000>},
        {"eLeadingAction", S::Set<&R::action, Text>},
        {"eLeadingSound", S::Set<&R::sound, Text>},
        {"eLeadingEffect", S::Set<&R::effect, Text>},
    };
    auto& dict = ConfigTables::Get().skillLeadingInfoDic;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = UInt(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Reads the summon stage, which has nothing but text columns and so needs no unit conversion.
ReadSkillSummonConfig::ReadSkillSummonConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_summon", MissingFileLine::None);
    if (!root) return;
    using R = SkillSummonConfig;
    using S = Columns<R>;
    static const ColumnMap<R> columns = {
        {"szName", S::Set<&R::name, Text>},
        {"summonEffect", S::Set<&R::effect, Text>},
        {"summonSound", S::Set<&R::sound, Text>},
    };
    auto& dict = ConfigTables::Get().skillSummonInfoDic;
    // Ids are signed here, as in the move, fly and camera tables, and the key parser must agree
    // with the type of the record's id.
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = Int(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Reads the movement stage, with separate effects for its start and its end.
ReadSkillMoveConfig::ReadSkillMoveConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_move", MissingFileLine::None);
    if (!root) return;
    using R = SkillMoveConfig;
    using S = Columns<R>;
    // The speed is divided by 100, so 600 becomes 6, in line with FlySpeed in the emit table.
    static const ColumnMap<R> columns = {
        {"MoveBeginEffect", S::Set<&R::effectStart, Text>},
        {"MoveEndEffect", S::Set<&R::effectEnd, Text>},
        {"n32Speed", S::Set<&R::speed, IntOver100>},
        {"MoveAction", S::Set<&R::action, Text>},
    };
    auto& dict = ConfigTables::Get().skillMoveInfoDic;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = Int(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Reads the stage that throws a target into the air. Unlike the tables above, a missing file is
// logged.
ReadSkillFlyConfig::ReadSkillFlyConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_fly", MissingFileLine::Logged);
    if (!root) return;
    using R = SkillFlyConfig;
    using S = Columns<R>;
    // Speeds and accelerations are stored as written, without the division by 100 used for the
    // move table. Only the stay time is scaled, and as a float: 1500 becomes 1.5.
    static const ColumnMap<R> columns = {
        {"n32RaiseSpeed", S::Set<&R::raiseSpeed, Float>},
        {"n32FallSpeed", S::Set<&R::fallSpeed, Float>},
        {"n32AccSpeed", S::Set<&R::raiseAccSpeed, Float>},
        {"n32FallAccSpeed", S::Set<&R::fallAccSpeed, Float>},
        {"n32StayTime", S::Set<&R::stayTime, FloatOver1000>},
        {"n32MoveAction", S::Set<&R::moveAction, Text>},
        {"bIsCanBeRecover", S::Set<&R::bIsCanBeRecover, Int>},
    };
    auto& dict = ConfigTables::Get().skillBeatFlyInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = Int(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Reads the camera shake settings; a missing file is logged here too. Account records carry a
// cameraId column of their own that is read separately.
ReadSkillCameraConfig::ReadSkillCameraConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_Camera", MissingFileLine::Logged);
    if (!root) return;
    using R = SkillCameraConfig;
    using S = Columns<R>;
    // Of the time-like columns only mShakeTime is divided by 1000, so 2000 becomes 2; mPeriod and
    // mOffPeriod keep the table's number.
    static const ColumnMap<R> columns = {
        {"mPeriod", S::Set<&R::mPeriod, Float>},
        {"mOffPeriod", S::Set<&R::mOffPeriod, Float>},
        {"mShakeOrient", S::Set<&R::mShakeOrient, Int>},
        {"mShakeTime", S::Set<&R::mShakeTime, IntOver1000>},
        {"mMaxWave", S::Set<&R::mMaxWave, Float>},
        {"mMinWave", S::Set<&R::mMinWave, Float>},
    };
    auto& dict = ConfigTables::Get().skillCameraInfoDict;
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = Int(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}

// Reads the passive skills into a dictionary of their own, apart from the active skills.
ReadSkillPassiveConfig::ReadSkillPassiveConfig(std::string_view xmlFilePath) {
    pugi::xml_node root = Open(xmlDoc, xmlFilePath, "SkillCfg_passitive", MissingFileLine::None);
    if (!root) return;
    using R = SkillPassiveConfigInfo;
    using S = Columns<R>;
    // FlagNotZero treats any value but 0 as true, so a 2 in bIsShowColdDown reads as true, where
    // the account table's flag would give false. The cooldown is stored undivided.
    static const ColumnMap<R> columns = {
        {"szName", S::Set<&R::name, Text>},
        {"SkillIcon", S::Set<&R::icon, Text>},
        {"n32ReleaseAction", S::Set<&R::action, Text>},
        {"ReleaseEffect", S::Set<&R::effect, Text>},
        {"n32ReleaseSound", S::Set<&R::sound, Text>},
        {"StartEffect", S::Set<&R::startEffect, Text>},
        {"info", S::Set<&R::info, Text>},
        {"n32CoolDown", S::Set<&R::coolTime, Int>},
        {"bIsShowColdDown", S::Set<&R::isShowCoolTime, FlagNotZero>},
        {"n32UseMP", S::Set<&R::Mp, Int>},
    };
    auto& dict = ConfigTables::Get().skillPassiveInfoDic;
    // Ends like the other readers: the key goes into the record first, then the record moves into
    // the shared dictionary.
    ReadRows<R>(
        root, xmlFilePath, "un32ID", columns, [](R& r, std::string_view key) { r.id = UInt(key); },
        [&](R&& r) { dict.Add(r.id, std::move(r)); });
}
