/*
 * Holds one dictionary per config table in a single shared object, so that the table readers and
 * the accessors of ConfigReader work on the same data. A dictionary carries no separate loaded
 * flag: holding no entry is itself the signal that makes the loading property read the table. The
 * tutorial task store and the loading-tip bag are kept elsewhere.
 */
#pragma once
// The dictionaries behind ConfigReader. Only the table readers write here; everyone else
// reads through ConfigReader.
#include <cstdint>

#include "config/AccountTables.h"
#include "config/ConfigDict.h"
#include "config/HeroTables.h"
#include "config/ItemTables.h"
#include "config/LoadingTipData.h"
#include "config/MessageTables.h"
#include "config/SkillTables.h"
#include "config/GuideTables.h"

// Since emptiness is the only load marker, even one entry stops further reads. For example, if a
// read fails after two rows were added, those two stay and later accesses serve just them until
// the dictionary is emptied. Key and record types must match the references that ConfigReader
// returns, some keyed by unsigned and some by signed ids.
struct ConfigTables {
    ConfigDict<std::uint32_t, SkillPassiveConfigInfo> skillPassiveInfoDic;
    ConfigDict<std::int32_t, SkillMoveConfig> skillMoveInfoDic;
    // Looked up by id through GetSkillFlyConfig, despite the differing name.
    ConfigDict<std::int32_t, SkillFlyConfig> skillBeatFlyInfoDict;
    ConfigDict<std::int32_t, SkillCameraConfig> skillCameraInfoDict;
    ConfigDict<std::int32_t, SkillSummonConfig> skillSummonInfoDic;
    ConfigDict<std::uint32_t, SkillLeadingonfig> skillLeadingInfoDic;
    ConfigDict<std::uint32_t, SkillAreaConfig> skillAreaInfoDic;
    ConfigDict<std::int32_t, SkillManagerConfig> skillManagerInfoDic;
    ConfigDict<std::uint32_t, SkillAccountConfig> skillAccountInfoDic;
    ConfigDict<std::uint32_t, SkillEmitConfig> skillEmitXmlInfoDic;
    ConfigDict<std::int32_t, MsgConfigInfo> msgXmlInfoDic;
    ConfigDict<std::int32_t, MsgSettingConfigInfo> msgSettingXmlInfoDic;
    ConfigDict<std::uint32_t, BuffConfigInfo> buffXmlInfoDict;
    ConfigDict<std::uint32_t, SkillConfigInfo> skillXmlInfoDict;
    ConfigDict<std::int32_t, HeroConfigInfo> heroXmlInfoDict;
    ConfigDict<std::int32_t, NpcConfigInfo> npcXmlInfoDict;
    ConfigDict<std::int32_t, HeroSelectConfigInfo> heroSelectXmlInfoDict;
    ConfigDict<std::int32_t, HeroBuyConfigInfo> heroBuyXmlInfoDict;
    ConfigDict<std::int32_t, HeroSkinConfigInfo> heroSkinXmlInfoDict;
    ConfigDict<std::int32_t, VipLevelConfigInfo> vipLevelXmlInfoDict;
    ConfigDict<std::int32_t, HeadSelectConfigInfo> headSelectXmlInfoDict;
    ConfigDict<std::uint32_t, RuneConfigInfo> runeXmlInfoDict;
    ConfigDict<std::uint32_t, DailyBonusConfigInfo> dailyBonusXmlInfoDic;
    ConfigDict<std::uint32_t, STaskConfig> dailyTaskXmlInfoDic;
    // Has the same type as dailyTaskXmlInfoDic, so the compiler won't notice if the two are
    // swapped. Being separate, they can both use the same id.
    ConfigDict<std::uint32_t, STaskConfig> infiniteTaskXmlInfoDic;
    // GetOtherItemInfo doesn't trigger a load, so it finds nothing until the table has been read
    // another way, such as through the OtherItemXmlInfoDic property.
    ConfigDict<std::uint32_t, OtherItemConfigInfo> otherItemXmlInfoDic;
    ConfigDict<std::int32_t, ItemConfigInfo> itemXmlInfoDict;
    ConfigDict<std::int32_t, CombineConfigInfo> combineXmlInfoDict;
    ConfigDict<std::int32_t, ShopConfigInfo> shopXmlInfoDict;
    ConfigDict<std::int32_t, LevelConfigInfo> levelXmlInfoDict;
    ConfigDict<std::int32_t, MapObjConfigInfo> mapObjXmlInfoDict;
    ConfigDict<std::int32_t, CameraRemotionConfigInfo> cameraXmlInfoDict;
    ConfigDict<std::int32_t, LoadingTipData> loadingTipXmlInfoDic;
    // From here to guideTitleInfoXmlInfoDict, ConfigReader offers no lookup by id; callers receive
    // the whole dictionary.
    ConfigDict<std::int32_t, GuideMgrInfo> guideTaskMgrInfoDict;
    ConfigDict<std::int32_t, GuideButtonClickInfo> guideButtonClickXmlDict;
    ConfigDict<std::int32_t, CameraMoveInfo> guideCameraMoveXmlInfoDict;
    ConfigDict<std::int32_t, GuidePathInfo> guidePathInfoDict;
    ConfigDict<std::int32_t, AdvancedGuideInfo> advancedGuideInfoDict;
    ConfigDict<std::int32_t, GuideKillHeroInfo> guideKillHeroXmlInfoDict;
    ConfigDict<std::int32_t, GuideTaskInfo> guideTaskXmlInfoDict;
    ConfigDict<std::int32_t, PopTipskInfo> guidePopTipTaskXmlDict;
    ConfigDict<std::int32_t, GuideTitleInfo> guideTitleInfoXmlInfoDict;
    ConfigDict<std::int32_t, IGuideManagerData> iGuideManagerDatalXmlInfoDict;
    // Shares its record type with iGuideManagerDatalXmlInfoDict but has its own lookup,
    // GetITriggerGuideManagerInfo, so an id must be sought in the right one.
    ConfigDict<std::int32_t, IGuideManagerData> iTriggerGuideManagerDatalXmlInfoDict;
    ConfigDict<std::int32_t, IGuideData> iGuideDatalXmlInfoDict;
    ConfigDict<std::int32_t, GuideHelpData> guideHelpXmlInfoDict;

    // Created empty on first use; lives until the process ends.
    static ConfigTables& Get();
    // Empties every dictionary (tests and benchmarks only).
    void Clear();
};
