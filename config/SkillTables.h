/*
 * Declares plain value records, one type per skill table, and the reader classes whose
 * constructors fill them. A record carries its own id, which is also its key in the ConfigTables
 * dictionary. Numeric fields start at zero and flags at false, until a column of the row sets
 * them. Units are not uniform between records, because some readers divide by 100 or 1000 and
 * others store the table's number.
 */
#pragma once
// Records and readers of the skill tables: the skill manager and general skill tables and
// one table per skill-model stage the scene server announces by id. The records only say
// what the client shows (animation, effect, sound, speed, duration).
#include <cstdint>
#include <string>
#include <string_view>

#include "config/TableReader.h"

class SkillManagerConfig {
public:
    std::int32_t id = 0;
    std::string name;
    // Kept as the table's integer rather than a bool, like isAbsorb below.
    std::int32_t isNormalAttack = 0;
    // The y fields come from the Prepare columns of the table, the r fields from the Release
    // columns.
    std::string yAnimation;
    std::string ySound;
    std::string yEffect;
    std::string rAnimation;
    std::string rSound;
    std::string rEffect;
    std::int32_t useWay = 0;
    std::int32_t targetType = 0;
    std::string skillIcon;
    std::string info;
    // Same number as in the table, unlike yTime, which is divided by 1000.
    std::int32_t coolDown = 0;
    // Table value divided by 100.
    float range = 0;
    std::string absorbRes;
    std::int32_t isAbsorb = 0;
    std::int32_t n32UpgradeLevel = 0;
    float yTime = 0;
    float mpUse = 0;
    float hpUse = 0;
    float cpUse = 0;
};

class SkillConfigInfo {
public:
    std::uint32_t SkillID = 0;
    std::string absorbRes;
    std::int32_t IsAbsorbSkill = 0;
    std::int32_t IsNormalSkill = 0;
    std::string SkillName;
    // Undivided, so it is 1000 times the scale of SkillManagerConfig::yTime for the same table
    // text.
    std::int32_t PrepareTime = 0;
    // Read as a float without scaling, so a fractional cooldown survives.
    float CdTime = 0;
    float Range = 0;
    std::string AttackEffect;
    std::string WoundEffect;
    std::int32_t SkillType = 0;
    float FlySpeed = 0;
    std::int32_t AEffectTime = 0;
    std::int32_t WEffectTime = 0;
    std::int32_t ProjectNum = 0;
    std::int32_t RangeParam1 = 0;
    std::int32_t RangeParam2 = 0;
    // Table value divided by 1000, unlike the two effect times above.
    float LifeTime = 0;
    std::int32_t SkillLockTarget = 0;
    std::string iconName;
    std::string hitSound;
    std::string flySound;
    std::int32_t MpCost = 0;
};

class SkillEmitConfig {
public:
    std::uint32_t id = 0;
    std::int32_t emitType = 0;
    // Table value divided by 100; lifeTime below is divided by 1000.
    float flySpeed = 0;
    std::string name;
    std::string effect;
    std::string sound;
    float lifeTime = 0;
    std::int32_t isPenetrate = 0;
};

class SkillAreaConfig {
public:
    std::uint32_t id = 0;
    std::int32_t aoeType = 0;
    std::string effect;
    std::string sound;
    float lifeTime = 0;  // as written in the table, not divided
};

class SkillAccountConfig {
public:
    std::uint32_t id = 0;
    std::string name;
    std::string effect;
    std::string sound;
    // Table value divided by 1000, so it is not on the scale of SkillAreaConfig::lifeTime.
    float lifeTime = 0;
    // True only when the table says exactly 1.
    bool isDmgEffect = false;
    std::int32_t cameraId = 0;
    std::int32_t cameraTarget = 0;
};

class SkillLeadingonfig {
public:
    std::uint32_t id = 0;
    std::string name;
    // Table value divided by 1000.
    float time = 0;
    std::string action;
    std::string sound;
    std::string effect;
};

class SkillSummonConfig {
public:
    std::int32_t id = 0;
    std::string name;
    std::string effect;
    std::string sound;
};

class SkillMoveConfig {
public:
    std::int32_t id = 0;
    std::string effectStart;
    std::string effectEnd;
    // Table value divided by 100, whereas the speeds in SkillFlyConfig are stored as written.
    float speed = 0;
    std::string action;
};

class SkillFlyConfig {
public:
    std::int32_t id = 0;
    float raiseSpeed = 0;
    float fallSpeed = 0;
    float raiseAccSpeed = 0;
    float fallAccSpeed = 0;
    // Table value divided by 1000 with its fraction kept: 250 gives 0.25.
    float stayTime = 0;
    std::string moveAction;
    std::int32_t bIsCanBeRecover = 0;
};

class SkillCameraConfig {
public:
    std::int32_t id = 0;
    float mPeriod = 0;
    float mOffPeriod = 0;
    std::int32_t mShakeOrient = 0;
    // The only field of this record that is scaled, by 1000.
    float mShakeTime = 0;
    float mMaxWave = 0;
    float mMinWave = 0;
};

class SkillPassiveConfigInfo {
public:
    std::uint32_t id = 0;
    std::string name;
    std::string icon;
    std::string action;
    std::string effect;
    std::string sound;
    std::string startEffect;
    std::string info;
    std::int32_t coolTime = 0;
    // True for any non-zero table value, a wider test than the one for
    // SkillAccountConfig::isDmgEffect.
    bool isShowCoolTime = false;
    std::int32_t Mp = 0;
};

class ReadSkillManager : public XmlTableReader {
public:
    // Constructing the reader loads the table, so the constructor is explicit: a path passed by
    // mistake cannot turn into a reader and start a load.
    explicit ReadSkillManager(std::string_view xmlFilePath);
};

class ReadSkillConfig : public XmlTableReader {
public:
    // Fills skillXmlInfoDict, a different dictionary from the one ReadSkillManager fills, so one
    // id can have a record in both.
    explicit ReadSkillConfig(std::string_view xmlFilePath);
};

class ReadSkillEmitConfig : public XmlTableReader {
public:
    explicit ReadSkillEmitConfig(std::string_view xmlFilePath);
};

class ReadSkillAreaConfig : public XmlTableReader {
public:
    explicit ReadSkillAreaConfig(std::string_view xmlFilePath);
};

class ReadSkillAccountConfig : public XmlTableReader {
public:
    explicit ReadSkillAccountConfig(std::string_view xmlFilePath);
};

class ReadSkillLeadingConfig : public XmlTableReader {
public:
    explicit ReadSkillLeadingConfig(std::string_view xmlFilePath);
};

class ReadSkillSummonConfig : public XmlTableReader {
public:
    explicit ReadSkillSummonConfig(std::string_view xmlFilePath);
};

class ReadSkillMoveConfig : public XmlTableReader {
public:
    explicit ReadSkillMoveConfig(std::string_view xmlFilePath);
};

class ReadSkillFlyConfig : public XmlTableReader {
public:
    // This reader and ReadSkillCameraConfig log a missing file; the other skill readers pass over
    // it in silence.
    explicit ReadSkillFlyConfig(std::string_view xmlFilePath);
};

class ReadSkillCameraConfig : public XmlTableReader {
public:
    explicit ReadSkillCameraConfig(std::string_view xmlFilePath);
};

class ReadSkillPassiveConfig : public XmlTableReader {
public:
    // After construction the records are reached through ConfigTables, since the reader offers no
    // lookup of its own here.
    explicit ReadSkillPassiveConfig(std::string_view xmlFilePath);
};
