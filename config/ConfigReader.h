#pragma once
// The lookup hub of the config tables. Every dictionary is loaded on its first use: its
// property reads the table when the dictionary holds no entry (so a table that is missing
// or has no rows is tried again on every access, and one that failed part-way is kept as
// it is). Init loads the start-up tables in a fixed order. Lookups return the shared,
// read-only record or null. Errors of a read (malformed XML, a text that does not
// convert, a duplicate key) reach the caller of the property, lookup or Init.
#include <cstdint>

#include "config/AccountTables.h"
#include "config/ConfigDict.h"
#include "config/HeroTables.h"
#include "config/ItemTables.h"
#include "config/LoadingTipData.h"
#include "config/MessageTables.h"
#include "config/SkillTables.h"
#include "config/CTaskBase.h"
#include "config/GuideTables.h"

class ConfigReader {
public:
    // Loads the 32 start-up tables, in order.
    static void Init();

    // --- dictionaries, loaded on first use ---
    static const ConfigDict<std::uint32_t, SkillPassiveConfigInfo>& SkillPassiveInfoDic();
    static const ConfigDict<std::int32_t, SkillMoveConfig>& SkillMoveInfoDic();
    static const ConfigDict<std::int32_t, SkillFlyConfig>& SkillBeatFlyInfoDict();
    static const ConfigDict<std::int32_t, SkillCameraConfig>& SkillCameraInfoDict();
    static const ConfigDict<std::int32_t, SkillSummonConfig>& SkillSummonInfoDic();
    static const ConfigDict<std::uint32_t, SkillLeadingonfig>& SkillLeadingInfoDic();
    static const ConfigDict<std::uint32_t, SkillAreaConfig>& SkillAreaInfoDic();
    static const ConfigDict<std::int32_t, SkillManagerConfig>& SkillManagerInfoDic();
    static const ConfigDict<std::uint32_t, SkillAccountConfig>& SkillAccountInfoDic();
    static const ConfigDict<std::uint32_t, SkillEmitConfig>& SkillEmitXmlInfoDic();
    static const ConfigDict<std::int32_t, MsgConfigInfo>& MsgXmlInfoDic();
    static const ConfigDict<std::int32_t, MsgSettingConfigInfo>& MsgSettingXmlInfoDic();
    static const ConfigDict<std::uint32_t, BuffConfigInfo>& BuffXmlInfoDict();
    static const ConfigDict<std::uint32_t, SkillConfigInfo>& SkillXmlInfoDict();
    static const ConfigDict<std::int32_t, HeroConfigInfo>& HeroXmlInfoDict();
    static const ConfigDict<std::int32_t, NpcConfigInfo>& NpcXmlInfoDict();
    static const ConfigDict<std::int32_t, HeroSelectConfigInfo>& HeroSelectXmlInfoDict();
    static const ConfigDict<std::int32_t, HeroBuyConfigInfo>& HeroBuyXmlInfoDict();
    static const ConfigDict<std::int32_t, HeroSkinConfigInfo>& HeroSkinXmlInfoDict();
    static const ConfigDict<std::int32_t, VipLevelConfigInfo>& VipLevelXmlInfoDict();
    static const ConfigDict<std::int32_t, HeadSelectConfigInfo>& HeadSelectXmlInfoDict();
    static const ConfigDict<std::uint32_t, RuneConfigInfo>& RuneXmlInfoDict();
    static const ConfigDict<std::uint32_t, DailyBonusConfigInfo>& DailyBonusXmlInfoDic();
    static const ConfigDict<std::uint32_t, STaskConfig>& DailyTaskXmlInfoDic();
    static const ConfigDict<std::uint32_t, STaskConfig>& InfiniteTaskXmlInfoDic();
    static const ConfigDict<std::uint32_t, OtherItemConfigInfo>& OtherItemXmlInfoDic();
    static const ConfigDict<std::int32_t, ItemConfigInfo>& ItemXmlInfoDict();
    static const ConfigDict<std::int32_t, CombineConfigInfo>& CombineXmlInfoDict();
    static const ConfigDict<std::int32_t, ShopConfigInfo>& ShopXmlInfoDict();
    static const ConfigDict<std::int32_t, LevelConfigInfo>& LevelXmlInfoDict();
    static const ConfigDict<std::int32_t, MapObjConfigInfo>& MapObjXmlInfoDict();
    static const ConfigDict<std::int32_t, CameraRemotionConfigInfo>& CameraXmlInfoDict();
    static const ConfigDict<std::int32_t, LoadingTipData>& LoadingTipXmlInfoDic();
    static const ConfigDict<std::int32_t, GuideMgrInfo>& GuideTaskMgrInfoDict();
    static const ConfigDict<std::int32_t, GuideButtonClickInfo>& GuideButtonClickXmlDict();
    static const ConfigDict<std::int32_t, CameraMoveInfo>& GuideCameraMoveXmlInfoDict();
    static const ConfigDict<std::int32_t, GuidePathInfo>& GuidePathInfoDict();
    static const ConfigDict<std::int32_t, AdvancedGuideInfo>& AdvancedGuideInfoDict();
    static const ConfigDict<std::int32_t, GuideKillHeroInfo>& GuideKillHeroXmlInfoDict();
    static const ConfigDict<std::int32_t, GuideTaskInfo>& GuideTaskXmlInfoDict();
    static const ConfigDict<std::int32_t, PopTipskInfo>& GuidePopTipTaskXmlDict();
    static const ConfigDict<std::int32_t, GuideTitleInfo>& GuideTitleInfoXmlInfoDict();
    static const ConfigDict<std::int32_t, IGuideManagerData>& IGuideManagerDatalXmlInfoDict();
    static const ConfigDict<std::int32_t, IGuideManagerData>& ITriggerGuideManagerDatalXmlInfoDict();
    static const ConfigDict<std::int32_t, IGuideData>& IGuideDatalXmlInfoDict();
    static const ConfigDict<std::int32_t, GuideHelpData>& GuideHelpXmlInfoDict();

    // --- the same dictionaries as they are now, never loading ---
    static const ConfigDict<std::uint32_t, SkillPassiveConfigInfo>& skillPassiveInfoDic();
    static const ConfigDict<std::int32_t, SkillMoveConfig>& skillMoveInfoDic();
    static const ConfigDict<std::int32_t, SkillFlyConfig>& skillBeatFlyInfoDict();
    static const ConfigDict<std::int32_t, SkillCameraConfig>& skillCameraInfoDict();
    static const ConfigDict<std::int32_t, SkillSummonConfig>& skillSummonInfoDic();
    static const ConfigDict<std::uint32_t, SkillLeadingonfig>& skillLeadingInfoDic();
    static const ConfigDict<std::uint32_t, SkillAreaConfig>& skillAreaInfoDic();
    static const ConfigDict<std::int32_t, SkillManagerConfig>& skillManagerInfoDic();
    static const ConfigDict<std::uint32_t, SkillAccountConfig>& skillAccountInfoDic();
    static const ConfigDict<std::uint32_t, SkillEmitConfig>& skillEmitXmlInfoDic();
    static const ConfigDict<std::int32_t, MsgConfigInfo>& msgXmlInfoDic();
    static const ConfigDict<std::int32_t, MsgSettingConfigInfo>& msgSettingXmlInfoDic();
    static const ConfigDict<std::uint32_t, BuffConfigInfo>& buffXmlInfoDict();
    static const ConfigDict<std::uint32_t, SkillConfigInfo>& skillXmlInfoDict();
    static const ConfigDict<std::int32_t, HeroConfigInfo>& heroXmlInfoDict();
    static const ConfigDict<std::int32_t, NpcConfigInfo>& npcXmlInfoDict();
    static const ConfigDict<std::int32_t, HeroSelectConfigInfo>& heroSelectXmlInfoDict();
    static const ConfigDict<std::int32_t, HeroBuyConfigInfo>& heroBuyXmlInfoDict();
    static const ConfigDict<std::int32_t, HeroSkinConfigInfo>& heroSkinXmlInfoDict();
    static const ConfigDict<std::int32_t, VipLevelConfigInfo>& vipLevelXmlInfoDict();
    static const ConfigDict<std::int32_t, HeadSelectConfigInfo>& headSelectXmlInfoDict();
    static const ConfigDict<std::uint32_t, RuneConfigInfo>& runeXmlInfoDict();
    static const ConfigDict<std::uint32_t, DailyBonusConfigInfo>& dailyBonusXmlInfoDic();
    static const ConfigDict<std::uint32_t, STaskConfig>& dailyTaskXmlInfoDic();
    static const ConfigDict<std::uint32_t, STaskConfig>& infiniteTaskXmlInfoDic();
    static const ConfigDict<std::uint32_t, OtherItemConfigInfo>& otherItemXmlInfoDic();
    static const ConfigDict<std::int32_t, ItemConfigInfo>& itemXmlInfoDict();
    static const ConfigDict<std::int32_t, CombineConfigInfo>& combineXmlInfoDict();
    static const ConfigDict<std::int32_t, ShopConfigInfo>& shopXmlInfoDict();
    static const ConfigDict<std::int32_t, LevelConfigInfo>& levelXmlInfoDict();
    static const ConfigDict<std::int32_t, MapObjConfigInfo>& mapObjXmlInfoDict();
    static const ConfigDict<std::int32_t, CameraRemotionConfigInfo>& cameraXmlInfoDict();
    static const ConfigDict<std::int32_t, LoadingTipData>& loadingTipXmlInfoDic();
    static const ConfigDict<std::int32_t, GuideMgrInfo>& guideTaskMgrInfoDict();
    static const ConfigDict<std::int32_t, GuideButtonClickInfo>& guideButtonClickXmlDict();
    static const ConfigDict<std::int32_t, CameraMoveInfo>& guideCameraMoveXmlInfoDict();
    static const ConfigDict<std::int32_t, GuidePathInfo>& guidePathInfoDict();
    static const ConfigDict<std::int32_t, AdvancedGuideInfo>& advancedGuideInfoDict();
    static const ConfigDict<std::int32_t, GuideKillHeroInfo>& guideKillHeroXmlInfoDict();
    static const ConfigDict<std::int32_t, GuideTaskInfo>& guideTaskXmlInfoDict();
    static const ConfigDict<std::int32_t, PopTipskInfo>& guidePopTipTaskXmlDict();
    static const ConfigDict<std::int32_t, GuideTitleInfo>& guideTitleInfoXmlInfoDict();
    static const ConfigDict<std::int32_t, IGuideManagerData>& iGuideManagerDatalXmlInfoDict();
    static const ConfigDict<std::int32_t, IGuideManagerData>& iTriggerGuideManagerDatalXmlInfoDict();
    static const ConfigDict<std::int32_t, IGuideData>& iGuideDatalXmlInfoDict();
    static const ConfigDict<std::int32_t, GuideHelpData>& guideHelpXmlInfoDict();

    // --- lookups by id; null for an absent id ---
    static const SkillPassiveConfigInfo* GetSkillPassiveConfig(std::uint32_t id);
    static const SkillMoveConfig* GetSkillMoveConfig(std::int32_t id);  // logs "has no SkillMoveConfig:" + id on a miss
    static const SkillFlyConfig* GetSkillFlyConfig(std::int32_t id);  // logs "has no SkillFlyConfig:" + id on a miss
    static const SkillCameraConfig* GetSkillCameraConfig(std::int32_t id);  // logs "has no SkillCameraConfig:" + id on a miss
    static const SkillSummonConfig* GetSkillSummonConfig(std::int32_t id);
    static const SkillLeadingonfig* GetSkillLeadingConfig(std::uint32_t id);
    static const SkillAreaConfig* GetSkillAreaConfig(std::uint32_t id);
    static const SkillManagerConfig* GetSkillManagerCfg(std::int32_t id);
    static const SkillAccountConfig* GetSkillAccountCfg(std::uint32_t id);
    static const SkillEmitConfig* GetSkillEmitCfg(std::uint32_t id);
    static const MsgConfigInfo* GetMsgInfo(std::int32_t id);
    // The message's text; empty for an unknown id.
    static std::string MsgText(std::int32_t id);
    static const MsgSettingConfigInfo* GetMsgSettingInfo(std::int32_t id);
    static const BuffConfigInfo* GetBuffInfo(std::uint32_t id);
    static const SkillConfigInfo* GetSkillInfo(std::uint32_t id);
    static const HeroConfigInfo* GetHeroInfo(std::int32_t id);  // logs "Has no Hero Key: " + id on a miss
    static const NpcConfigInfo* GetNpcInfo(std::int32_t id);
    static const HeroSelectConfigInfo* GetHeroSelectInfo(std::int32_t id);  // logs "Has no Hero Select Key: " + id on a miss
    static const HeroBuyConfigInfo* GetHeroBuyInfo(std::int32_t id);  // logs "Has no HeroBuy Key: " + id on a miss
    static const HeroSkinConfigInfo* GetHeroSkinInfo(std::int32_t id);  // logs "Has no HeroSkin Key: " + id on a miss
    static const VipLevelConfigInfo* GetVipLevelInfo(std::int32_t id);  // logs "Has no Level Key: " + id on a miss
    static const RuneConfigInfo* GetRuneFromID(std::uint32_t id);
    static const DailyBonusConfigInfo* GetDailyBonusInfo(std::uint32_t id);
    static const STaskConfig* GetDailyTaskInfo(std::uint32_t id);
    static const STaskConfig* GetInfiniteTaskInfo(std::uint32_t id);
    static const OtherItemConfigInfo* GetOtherItemInfo(std::uint32_t id);  // never loads the table
    static const LevelConfigInfo* GetLevelInfo(std::int32_t id);  // logs "Has no Level Key: " + id on a miss
    static const CameraRemotionConfigInfo* GetCameraInfo(std::int32_t id);  // logs "Has no CameraRemotion Key: " + id on a miss
    static const LoadingTipData* GetLoadingTipInfo(std::int32_t id);
    static const IGuideManagerData* GetIGuideManagerInfo(std::int32_t id);
    static const IGuideManagerData* GetITriggerGuideManagerInfo(std::int32_t id);
    static const IGuideData* GetIGuideInfo(std::int32_t id);
    static const GuideHelpData* GetGuideHelpInfo(std::int32_t id);

    // --- tutorial task store: the table is read when its store is empty; a miss logs ---
    static const Vantrel::GuideDate::CFlashTask* GetFlashTaskInfo(std::int32_t taskId);
    static const Vantrel::GuideDate::CRewardTask* GetRewardTaskInfo(std::int32_t taskId);
    static const Vantrel::GuideDate::CVoiceTask* GetVoiceTaskInfo(std::int32_t taskId);
    static const Vantrel::GuideDate::CAbsorbTask* GetAbsorbTaskInfo(std::int32_t taskId);
    static const Vantrel::GuideDate::CGameObjectShowTask* GetObjShowTaskInfo(std::int32_t taskId);
    static const Vantrel::GuideDate::CKillTask* GetKillTaskInfo(std::int32_t taskId);
    static const Vantrel::GuideDate::CObstructTask* GetObstructTaskInfo(std::int32_t taskId);
    static const Vantrel::GuideDate::CTimeCtrlTask* GetTimeCtrlTaskInfo(std::int32_t taskId);
    // No table backs the scene guide's step lookup: always null.
    static const Vantrel::GuideDate::CTaskBase* GetManagerTaskInfo(std::int32_t taskId);

    // Empties every dictionary, the task store and the loading-tip bag, so that a test or
    // a benchmark can read the tables again. Never called by the game.
    static void ClearAllTablesForTesting();
};
