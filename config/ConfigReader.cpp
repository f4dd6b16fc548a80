/*
 * Gives the rest of the program read access to the config tables, loading each from its resource
 * on first need. The general tables live in one process-wide ConfigTables object, while the
 * battle-tutorial tables live in the static stores of CTaskBase. A loading getter tests whether
 * its dictionary is empty, runs a reader whose constructor fills it, and returns the shared
 * dictionary; the getters by id then search it and return a pointer, or null for an unknown id.
 * Those pointers refer to the stored records and stay good until the tables are cleared. Init runs
 * part of the loading ahead of time, which GetOtherItemInfo relies on because it searches without
 * loading.
 */
#include "config/ConfigReader.h"

#include <string>

#include "config/ConfigTables.h"
#include "core/Debugger.h"
#include "core/GameMethod.h"

using GameDefine::GameMethod;
using namespace Vantrel;

// The object is made on the first call and never deleted, so destructors of other static objects
// can still look rows up while the process exits. The readers and the getters must both go through
// this one instance, otherwise a getter would test one dictionary while the reader fills another.
ConfigTables& ConfigTables::Get() {
    static ConfigTables* tables = new ConfigTables();  // kept to the end of the process
    return *tables;
}

// Destroys the records themselves, so a pointer obtained earlier from a Get...Info call dangles
// afterwards, as does an iterator. The dictionaries stay in place, which keeps references to them
// valid, and being empty again they are read anew by the next loading getter. A dictionary added
// to ConfigTables needs its own line here, or its old rows would survive the reset and block a
// fresh read.
void ConfigTables::Clear() {
    skillPassiveInfoDic.Clear();
    skillMoveInfoDic.Clear();
    skillBeatFlyInfoDict.Clear();
    skillCameraInfoDict.Clear();
    skillSummonInfoDic.Clear();
    skillLeadingInfoDic.Clear();
    skillAreaInfoDic.Clear();
    skillManagerInfoDic.Clear();
    skillAccountInfoDic.Clear();
    skillEmitXmlInfoDic.Clear();
    msgXmlInfoDic.Clear();
    msgSettingXmlInfoDic.Clear();
    buffXmlInfoDict.Clear();
    skillXmlInfoDict.Clear();
    heroXmlInfoDict.Clear();
    npcXmlInfoDict.Clear();
    heroSelectXmlInfoDict.Clear();
    heroBuyXmlInfoDict.Clear();
    heroSkinXmlInfoDict.Clear();
    vipLevelXmlInfoDict.Clear();
    headSelectXmlInfoDict.Clear();
    runeXmlInfoDict.Clear();
    dailyBonusXmlInfoDic.Clear();
    dailyTaskXmlInfoDic.Clear();
    infiniteTaskXmlInfoDic.Clear();
    otherItemXmlInfoDic.Clear();
    itemXmlInfoDict.Clear();
    combineXmlInfoDict.Clear();
    shopXmlInfoDict.Clear();
    levelXmlInfoDict.Clear();
    mapObjXmlInfoDict.Clear();
    cameraXmlInfoDict.Clear();
    loadingTipXmlInfoDic.Clear();
    guideTaskMgrInfoDict.Clear();
    guideButtonClickXmlDict.Clear();
    guideCameraMoveXmlInfoDict.Clear();
    guidePathInfoDict.Clear();
    advancedGuideInfoDict.Clear();
    guideKillHeroXmlInfoDict.Clear();
    guideTaskXmlInfoDict.Clear();
    guidePopTipTaskXmlDict.Clear();
    guideTitleInfoXmlInfoDict.Clear();
    iGuideManagerDatalXmlInfoDict.Clear();
    iTriggerGuideManagerDatalXmlInfoDict.Clear();
    iGuideDatalXmlInfoDict.Clear();
    guideHelpXmlInfoDict.Clear();
}

// The tutorial stores are statics of CTaskBase and not members of ConfigTables, so
// ConfigTables::Clear does not reach them and they are emptied one by one. Missing one would let a
// test see the rows of the table text fed to the test before it.
void ConfigReader::ClearAllTablesForTesting() {
    ConfigTables::Get().Clear();
    GuideDate::CTaskBase::absorbTaskDic().Clear();
    GuideDate::CTaskBase::killTaskDic().Clear();
    GuideDate::CTaskBase::timeCtrlTaskDic().Clear();
    GuideDate::CTaskBase::objShowTaskDic().Clear();
    GuideDate::CTaskBase::flashTaskDic().Clear();
    GuideDate::CTaskBase::rewardTaskDic().Clear();
    GuideDate::CTaskBase::obstructTaskDic().Clear();
    GuideDate::CTaskBase::voiceTaskDic().Clear();
    // This list is a static of the row type, separate from loadingTipXmlInfoDic, so clearing the
    // dictionary leaves it untouched. The two are reset together to keep ids from outliving their
    // rows.
    LoadingTipData::IdList.clear();
}

// The accessors with a small first letter hand out the dictionary as it stands and never start a
// read, so before the first load they show an empty table. The loading getters further down differ
// from them in name only by the capital letter: skillPassiveInfoDic() looks, SkillPassiveInfoDic()
// loads if needed. Choosing the wrong one compiles without complaint, since both return the same
// const reference type.
const ConfigDict<std::uint32_t, SkillPassiveConfigInfo>& ConfigReader::skillPassiveInfoDic() { return ConfigTables::Get().skillPassiveInfoDic; }
const ConfigDict<std::int32_t, SkillMoveConfig>& ConfigReader::skillMoveInfoDic() { return ConfigTables::Get().skillMoveInfoDic; }
const ConfigDict<std::int32_t, SkillFlyConfig>& ConfigReader::skillBeatFlyInfoDict() { return ConfigTables::Get().skillBeatFlyInfoDict; }
const ConfigDict<std::int32_t, SkillCameraConfig>& ConfigReader::skillCameraInfoDict() { return ConfigTables::Get().skillCameraInfoDict; }
const ConfigDict<std::int32_t, SkillSummonConfig>& ConfigReader::skillSummonInfoDic() { return ConfigTables::Get().skillSummonInfoDic; }
const ConfigDict<std::uint32_t, SkillLeadingonfig>& ConfigReader::skillLeadingInfoDic() { return ConfigTables::Get().skillLeadingInfoDic; }
const ConfigDict<std::uint32_t, SkillAreaConfig>& ConfigReader::skillAreaInfoDic() { return ConfigTables::Get().skillAreaInfoDic; }
const ConfigDict<std::int32_t, SkillManagerConfig>& ConfigReader::skillManagerInfoDic() { return ConfigTables::Get().skillManagerInfoDic; }
const ConfigDict<std::uint32_t, SkillAccountConfig>& ConfigReader::skillAccountInfoDic() { return ConfigTables::Get().skillAccountInfoDic; }
const ConfigDict<std::uint32_t, SkillEmitConfig>& ConfigReader::skillEmitXmlInfoDic() { return ConfigTables::Get().skillEmitXmlInfoDic; }
const ConfigDict<std::int32_t, MsgConfigInfo>& ConfigReader::msgXmlInfoDic() { return ConfigTables::Get().msgXmlInfoDic; }
const ConfigDict<std::int32_t, MsgSettingConfigInfo>& ConfigReader::msgSettingXmlInfoDic() { return ConfigTables::Get().msgSettingXmlInfoDic; }
const ConfigDict<std::uint32_t, BuffConfigInfo>& ConfigReader::buffXmlInfoDict() { return ConfigTables::Get().buffXmlInfoDict; }
const ConfigDict<std::uint32_t, SkillConfigInfo>& ConfigReader::skillXmlInfoDict() { return ConfigTables::Get().skillXmlInfoDict; }
const ConfigDict<std::int32_t, HeroConfigInfo>& ConfigReader::heroXmlInfoDict() { return ConfigTables::Get().heroXmlInfoDict; }
const ConfigDict<std::int32_t, NpcConfigInfo>& ConfigReader::npcXmlInfoDict() { return ConfigTables::Get().npcXmlInfoDict; }
const ConfigDict<std::int32_t, HeroSelectConfigInfo>& ConfigReader::heroSelectXmlInfoDict() { return ConfigTables::Get().heroSelectXmlInfoDict; }
const ConfigDict<std::int32_t, HeroBuyConfigInfo>& ConfigReader::heroBuyXmlInfoDict() { return ConfigTables::Get().heroBuyXmlInfoDict; }
const ConfigDict<std::int32_t, HeroSkinConfigInfo>& ConfigReader::heroSkinXmlInfoDict() { return ConfigTables::Get().heroSkinXmlInfoDict; }
const ConfigDict<std::int32_t, VipLevelConfigInfo>& ConfigReader::vipLevelXmlInfoDict() { return ConfigTables::Get().vipLevelXmlInfoDict; }
const ConfigDict<std::int32_t, HeadSelectConfigInfo>& ConfigReader::headSelectXmlInfoDict() { return ConfigTables::Get().headSelectXmlInfoDict; }
const ConfigDict<std::uint32_t, RuneConfigInfo>& ConfigReader::runeXmlInfoDict() { return ConfigTables::Get().runeXmlInfoDict; }
const ConfigDict<std::uint32_t, DailyBonusConfigInfo>& ConfigReader::dailyBonusXmlInfoDic() { return ConfigTables::Get().dailyBonusXmlInfoDic; }
const ConfigDict<std::uint32_t, STaskConfig>& ConfigReader::dailyTaskXmlInfoDic() { return ConfigTables::Get().dailyTaskXmlInfoDic; }
const ConfigDict<std::uint32_t, STaskConfig>& ConfigReader::infiniteTaskXmlInfoDic() { return ConfigTables::Get().infiniteTaskXmlInfoDic; }
const ConfigDict<std::uint32_t, OtherItemConfigInfo>& ConfigReader::otherItemXmlInfoDic() { return ConfigTables::Get().otherItemXmlInfoDic; }
const ConfigDict<std::int32_t, ItemConfigInfo>& ConfigReader::itemXmlInfoDict() { return ConfigTables::Get().itemXmlInfoDict; }
const ConfigDict<std::int32_t, CombineConfigInfo>& ConfigReader::combineXmlInfoDict() { return ConfigTables::Get().combineXmlInfoDict; }
const ConfigDict<std::int32_t, ShopConfigInfo>& ConfigReader::shopXmlInfoDict() { return ConfigTables::Get().shopXmlInfoDict; }
const ConfigDict<std::int32_t, LevelConfigInfo>& ConfigReader::levelXmlInfoDict() { return ConfigTables::Get().levelXmlInfoDict; }
const ConfigDict<std::int32_t, MapObjConfigInfo>& ConfigReader::mapObjXmlInfoDict() { return ConfigTables::Get().mapObjXmlInfoDict; }
const ConfigDict<std::int32_t, CameraRemotionConfigInfo>& ConfigReader::cameraXmlInfoDict() { return ConfigTables::Get().cameraXmlInfoDict; }
const ConfigDict<std::int32_t, LoadingTipData>& ConfigReader::loadingTipXmlInfoDic() { return ConfigTables::Get().loadingTipXmlInfoDic; }
const ConfigDict<std::int32_t, GuideMgrInfo>& ConfigReader::guideTaskMgrInfoDict() { return ConfigTables::Get().guideTaskMgrInfoDict; }
const ConfigDict<std::int32_t, GuideButtonClickInfo>& ConfigReader::guideButtonClickXmlDict() { return ConfigTables::Get().guideButtonClickXmlDict; }
const ConfigDict<std::int32_t, CameraMoveInfo>& ConfigReader::guideCameraMoveXmlInfoDict() { return ConfigTables::Get().guideCameraMoveXmlInfoDict; }
const ConfigDict<std::int32_t, GuidePathInfo>& ConfigReader::guidePathInfoDict() { return ConfigTables::Get().guidePathInfoDict; }
const ConfigDict<std::int32_t, AdvancedGuideInfo>& ConfigReader::advancedGuideInfoDict() { return ConfigTables::Get().advancedGuideInfoDict; }
const ConfigDict<std::int32_t, GuideKillHeroInfo>& ConfigReader::guideKillHeroXmlInfoDict() { return ConfigTables::Get().guideKillHeroXmlInfoDict; }
const ConfigDict<std::int32_t, GuideTaskInfo>& ConfigReader::guideTaskXmlInfoDict() { return ConfigTables::Get().guideTaskXmlInfoDict; }
const ConfigDict<std::int32_t, PopTipskInfo>& ConfigReader::guidePopTipTaskXmlDict() { return ConfigTables::Get().guidePopTipTaskXmlDict; }
const ConfigDict<std::int32_t, GuideTitleInfo>& ConfigReader::guideTitleInfoXmlInfoDict() { return ConfigTables::Get().guideTitleInfoXmlInfoDict; }
// Unlike IGuideManagerDatalXmlInfoDict(), this view and the trigger one below do not call
// ReadGuideLinesIfNone, so both can be empty although the file has rows for them.
const ConfigDict<std::int32_t, IGuideManagerData>& ConfigReader::iGuideManagerDatalXmlInfoDict() { return ConfigTables::Get().iGuideManagerDatalXmlInfoDict; }
const ConfigDict<std::int32_t, IGuideManagerData>& ConfigReader::iTriggerGuideManagerDatalXmlInfoDict() { return ConfigTables::Get().iTriggerGuideManagerDatalXmlInfoDict; }
const ConfigDict<std::int32_t, IGuideData>& ConfigReader::iGuideDatalXmlInfoDict() { return ConfigTables::Get().iGuideDatalXmlInfoDict; }
const ConfigDict<std::int32_t, GuideHelpData>& ConfigReader::guideHelpXmlInfoDict() { return ConfigTables::Get().guideHelpXmlInfoDict; }

// Pattern of the loading getters that follow. The first call finds no rows and reads the table;
// later calls cost one emptiness test and return the same object. The test knows nothing but
// emptiness: a single row is enough for the table to count as loaded, and a table that yields no
// rows is tried again at the next call.
const ConfigDict<std::uint32_t, SkillPassiveConfigInfo>& ConfigReader::SkillPassiveInfoDic() {
    // The reference matters. ConfigDict can be copied, so a plain auto would compile, but the
    // reader would then fill the shared dictionary while the local copy stayed empty, and the
    // function would return a reference to a local that is gone.
    auto& dict = ConfigTables::Get().skillPassiveInfoDic;
    if (dict.empty()) {
        // All the work happens in the constructor; r is never used again and is destroyed at the
        // closing brace, before the dictionary is returned. The path is an asset name and has to
        // match it letter for letter, so its spelling cannot be changed here alone.
        ReadSkillPassiveConfig r("Config/SkillCfg_passitive");
    }
    return dict;
}

const ConfigDict<std::int32_t, SkillMoveConfig>& ConfigReader::SkillMoveInfoDic() {
    auto& dict = ConfigTables::Get().skillMoveInfoDic;
    if (dict.empty()) {
        ReadSkillMoveConfig r("Config/SkillCfg_move");
    }
    return dict;
}

const ConfigDict<std::int32_t, SkillFlyConfig>& ConfigReader::SkillBeatFlyInfoDict() {
    auto& dict = ConfigTables::Get().skillBeatFlyInfoDict;
    if (dict.empty()) {
        ReadSkillFlyConfig r("Config/SkillCfg_fly");
    }
    return dict;
}

const ConfigDict<std::int32_t, SkillCameraConfig>& ConfigReader::SkillCameraInfoDict() {
    auto& dict = ConfigTables::Get().skillCameraInfoDict;
    if (dict.empty()) {
        ReadSkillCameraConfig r("Config/SkillCfg_Camera");
    }
    return dict;
}

const ConfigDict<std::int32_t, SkillSummonConfig>& ConfigReader::SkillSummonInfoDic() {
    auto& dict = ConfigTables::Get().skillSummonInfoDic;
    if (dict.empty()) {
        ReadSkillSummonConfig r("Config/SkillCfg_summon");
    }
    return dict;
}

// Keys differ in signedness from table to table: this one, like the passive, area, account and
// emit tables, uses unsigned ids, while move, fly, camera, summon and manager use signed ones. A
// new getter has to take the key type of its dictionary, or ids are converted silently on the way
// to the lookup.
const ConfigDict<std::uint32_t, SkillLeadingonfig>& ConfigReader::SkillLeadingInfoDic() {
    auto& dict = ConfigTables::Get().skillLeadingInfoDic;
    if (dict.empty()) {
        ReadSkillLeadingConfig r("Config/SkillCfg_leading");
    }
    return dict;
}

const ConfigDict<std::uint32_t, SkillAreaConfig>& ConfigReader::SkillAreaInfoDic() {
    auto& dict = ConfigTables::Get().skillAreaInfoDic;
    if (dict.empty()) {
        ReadSkillAreaConfig r("Config/SkillCfg_area");
    }
    return dict;
}

const ConfigDict<std::int32_t, SkillManagerConfig>& ConfigReader::SkillManagerInfoDic() {
    auto& dict = ConfigTables::Get().skillManagerInfoDic;
    if (dict.empty()) {
        ReadSkillManager r("Config/SkillCfg_manager");
    }
    return dict;
}

const ConfigDict<std::uint32_t, SkillAccountConfig>& ConfigReader::SkillAccountInfoDic() {
    auto& dict = ConfigTables::Get().skillAccountInfoDic;
    if (dict.empty()) {
        ReadSkillAccountConfig r("Config/SkillCfg_account");
    }
    return dict;
}

const ConfigDict<std::uint32_t, SkillEmitConfig>& ConfigReader::SkillEmitXmlInfoDic() {
    auto& dict = ConfigTables::Get().skillEmitXmlInfoDic;
    if (dict.empty()) {
        ReadSkillEmitConfig r("Config/SkillCfg_emit");
    }
    return dict;
}

const ConfigDict<std::int32_t, MsgConfigInfo>& ConfigReader::MsgXmlInfoDic() {
    auto& dict = ConfigTables::Get().msgXmlInfoDic;
    if (dict.empty()) {
        ReadMsgConfig r("Config/MsgCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, MsgSettingConfigInfo>& ConfigReader::MsgSettingXmlInfoDic() {
    auto& dict = ConfigTables::Get().msgSettingXmlInfoDic;
    if (dict.empty()) {
        ReadMsgSettingConfig r("Config/MsgSettingCfg");
    }
    return dict;
}

// Buffs have a dictionary and a reader of their own, yet their file is named as one of the
// SkillCfg group. It is loaded independently of the main skill table, so calling this does not
// bring in SkillXmlInfoDict.
const ConfigDict<std::uint32_t, BuffConfigInfo>& ConfigReader::BuffXmlInfoDict() {
    auto& dict = ConfigTables::Get().buffXmlInfoDict;
    if (dict.empty()) {
        ReadBuffConfig r("Config/SkillCfg_buff");
    }
    return dict;
}

const ConfigDict<std::uint32_t, SkillConfigInfo>& ConfigReader::SkillXmlInfoDict() {
    auto& dict = ConfigTables::Get().skillXmlInfoDict;
    if (dict.empty()) {
        ReadSkillConfig r("Config/SkillCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, HeroConfigInfo>& ConfigReader::HeroXmlInfoDict() {
    auto& dict = ConfigTables::Get().heroXmlInfoDict;
    if (dict.empty()) {
        ReadHeroConfig r("Config/HeroCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, NpcConfigInfo>& ConfigReader::NpcXmlInfoDict() {
    auto& dict = ConfigTables::Get().npcXmlInfoDict;
    if (dict.empty()) {
        ReadNpcConfig r("Config/NPCCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, HeroSelectConfigInfo>& ConfigReader::HeroSelectXmlInfoDict() {
    auto& dict = ConfigTables::Get().heroSelectXmlInfoDict;
    if (dict.empty()) {
        ReadSelectHeroConfig r("Config/HeroChooseCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, HeroBuyConfigInfo>& ConfigReader::HeroBuyXmlInfoDict() {
    auto& dict = ConfigTables::Get().heroBuyXmlInfoDict;
    if (dict.empty()) {
        ReadHeroBuyConfig r("Config/HeroBuyCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, HeroSkinConfigInfo>& ConfigReader::HeroSkinXmlInfoDict() {
    auto& dict = ConfigTables::Get().heroSkinXmlInfoDict;
    if (dict.empty()) {
        ReadHeroSkinConfig r("Config/SkinCfg");
    }
    return dict;
}

// The rows come from the VIPIntegralCfg table and are unrelated to LevelXmlInfoDict, which reads
// UserAccountCfg. Both dictionaries have signed level keys, so the same number, say 3, finds a
// different record type in each.
const ConfigDict<std::int32_t, VipLevelConfigInfo>& ConfigReader::VipLevelXmlInfoDict() {
    auto& dict = ConfigTables::Get().vipLevelXmlInfoDict;
    if (dict.empty()) {
        ReadVipLevelConfig r("Config/VIPIntegralCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, HeadSelectConfigInfo>& ConfigReader::HeadSelectXmlInfoDict() {
    auto& dict = ConfigTables::Get().headSelectXmlInfoDict;
    if (dict.empty()) {
        ReadHeroHeadConfig r("Config/HeadSelect");
    }
    return dict;
}

// The reader class here is RuneConfig, without the Read prefix the other readers carry; the row
// type is RuneConfigInfo. Mixing the two up changes a table load into something else entirely.
const ConfigDict<std::uint32_t, RuneConfigInfo>& ConfigReader::RuneXmlInfoDict() {
    auto& dict = ConfigTables::Get().runeXmlInfoDict;
    if (dict.empty()) {
        RuneConfig r("Config/RuneCfg");
    }
    return dict;
}

const ConfigDict<std::uint32_t, DailyBonusConfigInfo>& ConfigReader::DailyBonusXmlInfoDic() {
    auto& dict = ConfigTables::Get().dailyBonusXmlInfoDic;
    if (dict.empty()) {
        ReadDailyBonusConfig r("Config/dailybonus");
    }
    return dict;
}

// Daily and infinite tasks share the row type STaskConfig and the reader class ReadTaskConfig. The
// path and the time type passed to the constructor are all that sets this load apart from the one
// in InfiniteTaskXmlInfoDic, so the two arguments must be changed as a pair.
const ConfigDict<std::uint32_t, STaskConfig>& ConfigReader::DailyTaskXmlInfoDic() {
    auto& dict = ConfigTables::Get().dailyTaskXmlInfoDic;
    if (dict.empty()) {
        ReadTaskConfig r("Config/DailyQuest", TASK_TIME_TYPE::TTT_Daily);
    }
    return dict;
}

// Kept in a dictionary apart from the daily tasks, so the emptiness test of one says nothing about
// the other, and an id may occur in both files without clashing.
const ConfigDict<std::uint32_t, STaskConfig>& ConfigReader::InfiniteTaskXmlInfoDic() {
    auto& dict = ConfigTables::Get().infiniteTaskXmlInfoDic;
    if (dict.empty()) {
        ReadTaskConfig r("Config/AchievementTask", TASK_TIME_TYPE::TTT_Infinite);
    }
    return dict;
}

const ConfigDict<std::uint32_t, OtherItemConfigInfo>& ConfigReader::OtherItemXmlInfoDic() {
    auto& dict = ConfigTables::Get().otherItemXmlInfoDic;
    if (dict.empty()) {
        ReadOtherItemConfig r("Config/OtherItemCfg");
    }
    return dict;
}

// Not among the tables Init loads, so the file is read at the moment the first caller asks. The
// same goes for the combine, shop, level, map object, camera and loading tip tables below; a
// caller that cannot afford a read at that point should call the getter earlier.
const ConfigDict<std::int32_t, ItemConfigInfo>& ConfigReader::ItemXmlInfoDict() {
    auto& dict = ConfigTables::Get().itemXmlInfoDict;
    if (dict.empty()) {
        ReadItemConfig r("Config/ItemCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, CombineConfigInfo>& ConfigReader::CombineXmlInfoDict() {
    auto& dict = ConfigTables::Get().combineXmlInfoDict;
    if (dict.empty()) {
        ReadCombineConfig r("Config/CombineCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, ShopConfigInfo>& ConfigReader::ShopXmlInfoDict() {
    auto& dict = ConfigTables::Get().shopXmlInfoDict;
    if (dict.empty()) {
        ReadShopConfig r("Config/ShopCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, LevelConfigInfo>& ConfigReader::LevelXmlInfoDict() {
    auto& dict = ConfigTables::Get().levelXmlInfoDict;
    if (dict.empty()) {
        ReadLevelConfig r("Config/UserAccountCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, MapObjConfigInfo>& ConfigReader::MapObjXmlInfoDict() {
    auto& dict = ConfigTables::Get().mapObjXmlInfoDict;
    if (dict.empty()) {
        ReadMapObjConfig r("Config/MapObjCfg");
    }
    return dict;
}

const ConfigDict<std::int32_t, CameraRemotionConfigInfo>& ConfigReader::CameraXmlInfoDict() {
    auto& dict = ConfigTables::Get().cameraXmlInfoDict;
    if (dict.empty()) {
        ReadMoveCameraConfig r("Config/CameraRemotion");
    }
    return dict;
}

// The static LoadingTipData::IdList goes with this dictionary and is reset with it in
// ClearAllTablesForTesting. Calling ConfigTables::Clear alone empties the dictionary but not the
// list, so the next call here would read the table again with the old ids still listed.
const ConfigDict<std::int32_t, LoadingTipData>& ConfigReader::LoadingTipXmlInfoDic() {
    auto& dict = ConfigTables::Get().loadingTipXmlInfoDic;
    if (dict.empty()) {
        ReadLoadingTipConfig r("Config/LoadingTips");
    }
    return dict;
}

// This table and the five guide tables after it, up to the kill-hero one, are part of Init. The
// remaining guide tables wait for their first caller.
const ConfigDict<std::int32_t, GuideMgrInfo>& ConfigReader::GuideTaskMgrInfoDict() {
    auto& dict = ConfigTables::Get().guideTaskMgrInfoDict;
    if (dict.empty()) {
        ReadGuideManagerTaskConfig r("Config/taskmanager");
    }
    return dict;
}

const ConfigDict<std::int32_t, GuideButtonClickInfo>& ConfigReader::GuideButtonClickXmlDict() {
    auto& dict = ConfigTables::Get().guideButtonClickXmlDict;
    if (dict.empty()) {
        ReadGuideClickButtonTaskConfig r("Config/ClickButton");
    }
    return dict;
}

const ConfigDict<std::int32_t, CameraMoveInfo>& ConfigReader::GuideCameraMoveXmlInfoDict() {
    auto& dict = ConfigTables::Get().guideCameraMoveXmlInfoDict;
    if (dict.empty()) {
        ReadGuideCameraTaskConfig r("Config/Vidicon");
    }
    return dict;
}

const ConfigDict<std::int32_t, GuidePathInfo>& ConfigReader::GuidePathInfoDict() {
    auto& dict = ConfigTables::Get().guidePathInfoDict;
    if (dict.empty()) {
        ReadGuidePathTaskConfig r("Config/path");
    }
    return dict;
}

// The file name, LowerGuide, does not resemble the dictionary's name. The link between them exists
// only in this function and in the reader, so a search for the table by its dictionary name will
// not find the asset.
const ConfigDict<std::int32_t, AdvancedGuideInfo>& ConfigReader::AdvancedGuideInfoDict() {
    auto& dict = ConfigTables::Get().advancedGuideInfoDict;
    if (dict.empty()) {
        ReadAdvancedGuideConfig r("Config/LowerGuide");
    }
    return dict;
}

const ConfigDict<std::int32_t, GuideKillHeroInfo>& ConfigReader::GuideKillHeroXmlInfoDict() {
    auto& dict = ConfigTables::Get().guideKillHeroXmlInfoDict;
    if (dict.empty()) {
        ReadGuideKillHeroTaskConfig r("Config/killhero");
    }
    return dict;
}

// Holds GuideTaskInfo rows and is distinct from GuideTaskMgrInfoDict, which reads taskmanager into
// GuideMgrInfo rows. Loading either leaves the other as it was.
const ConfigDict<std::int32_t, GuideTaskInfo>& ConfigReader::GuideTaskXmlInfoDict() {
    auto& dict = ConfigTables::Get().guideTaskXmlInfoDict;
    if (dict.empty()) {
        ReadGuideTaskConfig r("Config/GuideTask");
    }
    return dict;
}

const ConfigDict<std::int32_t, PopTipskInfo>& ConfigReader::GuidePopTipTaskXmlDict() {
    auto& dict = ConfigTables::Get().guidePopTipTaskXmlDict;
    if (dict.empty()) {
        ReadGuidePopTipTaskConfig r("Config/PopWindow");
    }
    return dict;
}

const ConfigDict<std::int32_t, GuideTitleInfo>& ConfigReader::GuideTitleInfoXmlInfoDict() {
    auto& dict = ConfigTables::Get().guideTitleInfoXmlInfoDict;
    if (dict.empty()) {
        ReadGuideTipTaskConfig r("Config/Title");
    }
    return dict;
}

// Read from UiTaskEvent with an emptiness test of its own. The two IGuideManagerData dictionaries
// come from another file and share a single test, which is why their getters stand apart near the
// end.
const ConfigDict<std::int32_t, IGuideData>& ConfigReader::IGuideDatalXmlInfoDict() {
    auto& dict = ConfigTables::Get().iGuideDatalXmlInfoDict;
    if (dict.empty()) {
        ReadIGuideTaskConfig r("Config/UiTaskEvent");
    }
    return dict;
}

const ConfigDict<std::int32_t, GuideHelpData>& ConfigReader::GuideHelpXmlInfoDict() {
    auto& dict = ConfigTables::Get().guideHelpXmlInfoDict;
    if (dict.empty()) {
        ReadGuideHelpConfig r("Config/HelpTips");
    }
    return dict;
}

// A miss is silent here and gives null, so the caller must test the pointer. The returned record
// belongs to the dictionary: callers must not delete it, and must not keep it across a clear.
// Adding further rows does not move it, since each entry has its own allocation.
const SkillPassiveConfigInfo* ConfigReader::GetSkillPassiveConfig(std::uint32_t id) {
    return SkillPassiveInfoDic().Find(id);
}

// A miss is reported together with the id and null is still returned, so the report does not
// replace the caller's own test. The move, fly and camera lookups report through
// GameMethod::DebugError, the later ones that report use Debugger::LogError.
const SkillMoveConfig* ConfigReader::GetSkillMoveConfig(std::int32_t id) {
    const SkillMoveConfig* info = SkillMoveInfoDic().Find(id);
    if (!info) GameMethod::DebugError("has no SkillMoveConfig:" + std::to_string(id));
    return info;
}

const SkillFlyConfig* ConfigReader::GetSkillFlyConfig(std::int32_t id) {
    const SkillFlyConfig* info = SkillBeatFlyInfoDict().Find(id);
    if (!info) GameMethod::DebugError("has no SkillFlyConfig:" + std::to_string(id));
    return info;
}

const SkillCameraConfig* ConfigReader::GetSkillCameraConfig(std::int32_t id) {
    const SkillCameraConfig* info = SkillCameraInfoDict().Find(id);
    if (!info) GameMethod::DebugError("has no SkillCameraConfig:" + std::to_string(id));
    return info;
}

// From here to the emit lookup an unknown id gives null without a report, unlike the three lookups
// above. A caller that needs to see the miss in the log has to write the message itself.
const SkillSummonConfig* ConfigReader::GetSkillSummonConfig(std::int32_t id) {
    return SkillSummonInfoDic().Find(id);
}

const SkillLeadingonfig* ConfigReader::GetSkillLeadingConfig(std::uint32_t id) {
    return SkillLeadingInfoDic().Find(id);
}

const SkillAreaConfig* ConfigReader::GetSkillAreaConfig(std::uint32_t id) {
    return SkillAreaInfoDic().Find(id);
}

const SkillManagerConfig* ConfigReader::GetSkillManagerCfg(std::int32_t id) {
    return SkillManagerInfoDic().Find(id);
}

// The id is unsigned, so a signed -1 passed by a caller arrives as 4294967295 and is looked up as
// that key. It normally ends as a plain miss, not as a range error.
const SkillAccountConfig* ConfigReader::GetSkillAccountCfg(std::uint32_t id) {
    return SkillAccountInfoDic().Find(id);
}

const SkillEmitConfig* ConfigReader::GetSkillEmitCfg(std::uint32_t id) {
    return SkillEmitXmlInfoDic().Find(id);
}

const MsgConfigInfo* ConfigReader::GetMsgInfo(std::int32_t id) {
    return MsgXmlInfoDic().Find(id);
}

// Turns a missing row into an empty string, so the result can be used without a null test. A row
// whose content is empty gives the same answer; a caller that must tell the two apart uses
// GetMsgInfo. The text is returned by value and therefore outlives a clearing of the tables, which
// the pointer from GetMsgInfo does not.
std::string ConfigReader::MsgText(std::int32_t id) {
    const MsgConfigInfo* row = GetMsgInfo(id);
    return row ? row->content : std::string();
}

const MsgSettingConfigInfo* ConfigReader::GetMsgSettingInfo(std::int32_t id) {
    return MsgSettingXmlInfoDic().Find(id);
}

const BuffConfigInfo* ConfigReader::GetBuffInfo(std::uint32_t id) {
    return BuffXmlInfoDict().Find(id);
}

const SkillConfigInfo* ConfigReader::GetSkillInfo(std::uint32_t id) {
    return SkillXmlInfoDict().Find(id);
}

// An unknown hero id writes an error to the log on every call, not just the first. To probe
// whether an id exists, searching HeroXmlInfoDict() with Contains gives the answer without the log
// line.
const HeroConfigInfo* ConfigReader::GetHeroInfo(std::int32_t id) {
    const HeroConfigInfo* info = HeroXmlInfoDict().Find(id);
    if (!info) Debugger::LogError("Has no Hero Key: " + std::to_string(id));
    return info;
}

// Stays silent on a miss, in contrast to the hero lookup above, so a null here leaves no trace in
// the log.
const NpcConfigInfo* ConfigReader::GetNpcInfo(std::int32_t id) {
    return NpcXmlInfoDict().Find(id);
}

const HeroSelectConfigInfo* ConfigReader::GetHeroSelectInfo(std::int32_t id) {
    const HeroSelectConfigInfo* info = HeroSelectXmlInfoDict().Find(id);
    if (!info) Debugger::LogError("Has no Hero Select Key: " + std::to_string(id));
    return info;
}

const HeroBuyConfigInfo* ConfigReader::GetHeroBuyInfo(std::int32_t id) {
    const HeroBuyConfigInfo* info = HeroBuyXmlInfoDict().Find(id);
    if (!info) Debugger::LogError("Has no HeroBuy Key: " + std::to_string(id));
    return info;
}

const HeroSkinConfigInfo* ConfigReader::GetHeroSkinInfo(std::int32_t id) {
    const HeroSkinConfigInfo* info = HeroSkinXmlInfoDict().Find(id);
    if (!info) Debugger::LogError("Has no HeroSkin Key: " + std::to_string(id));
    return info;
}

const VipLevelConfigInfo* ConfigReader::GetVipLevelInfo(std::int32_t id) {
    const VipLevelConfigInfo* info = VipLevelXmlInfoDict().Find(id);
    if (!info) Debugger::LogError("Has no Level Key: " + std::to_string(id));
    return info;
}

const RuneConfigInfo* ConfigReader::GetRuneFromID(std::uint32_t id) {
    return RuneXmlInfoDict().Find(id);
}

const DailyBonusConfigInfo* ConfigReader::GetDailyBonusInfo(std::uint32_t id) {
    return DailyBonusXmlInfoDic().Find(id);
}

// Searches the daily tasks alone. With id 7 present in both files, this returns the daily record
// and GetInfiniteTaskInfo the other; neither falls back to the other's dictionary.
const STaskConfig* ConfigReader::GetDailyTaskInfo(std::uint32_t id) {
    return DailyTaskXmlInfoDic().Find(id);
}

const STaskConfig* ConfigReader::GetInfiniteTaskInfo(std::uint32_t id) {
    return InfiniteTaskXmlInfoDic().Find(id);
}

const LevelConfigInfo* ConfigReader::GetLevelInfo(std::int32_t id) {
    const LevelConfigInfo* info = LevelXmlInfoDict().Find(id);
    if (!info) Debugger::LogError("Has no Level Key: " + std::to_string(id));
    return info;
}

const CameraRemotionConfigInfo* ConfigReader::GetCameraInfo(std::int32_t id) {
    const CameraRemotionConfigInfo* info = CameraXmlInfoDict().Find(id);
    if (!info) Debugger::LogError("Has no CameraRemotion Key: " + std::to_string(id));
    return info;
}

const LoadingTipData* ConfigReader::GetLoadingTipInfo(std::int32_t id) {
    return LoadingTipXmlInfoDic().Find(id);
}

// The dictionary getter used here and in the trigger lookup below may read the shared file, so
// asking for one kind of line can fill both dictionaries at once.
const IGuideManagerData* ConfigReader::GetIGuideManagerInfo(std::int32_t id) {
    return IGuideManagerDatalXmlInfoDict().Find(id);
}

const IGuideManagerData* ConfigReader::GetITriggerGuideManagerInfo(std::int32_t id) {
    return ITriggerGuideManagerDatalXmlInfoDict().Find(id);
}

const IGuideData* ConfigReader::GetIGuideInfo(std::int32_t id) {
    return IGuideDatalXmlInfoDict().Find(id);
}

const GuideHelpData* ConfigReader::GetGuideHelpInfo(std::int32_t id) {
    return GuideHelpXmlInfoDict().Find(id);
}

// Pattern of the eight tutorial lookups. They have no separate getter for the whole dictionary, so
// the load on an empty store sits in the lookup itself. It must come before Find, otherwise the
// first request would miss an id that the table does hold. An id still absent after the load is
// logged and answered with null.
const GuideDate::CFlashTask* ConfigReader::GetFlashTaskInfo(std::int32_t taskId) {
    auto& store = GuideDate::CTaskBase::flashTaskDic();
    if (store.empty()) {
        // The spelling is the asset's name as the comment on CFlashTask also gives it. Correcting
        // it in this place would ask for a different asset and leave the store empty.
        ReadGuideFlashTaskConfig r("Config/Animine");
    }
    const GuideDate::CFlashTask* info = store.Find(taskId);
    if (!info) Debugger::LogError("the tutorial's animation table has no task id " + std::to_string(taskId));
    return info;
}

const GuideDate::CRewardTask* ConfigReader::GetRewardTaskInfo(std::int32_t taskId) {
    auto& store = GuideDate::CTaskBase::rewardTaskDic();
    if (store.empty()) {
        ReadGuideRewardTaskConfig r("Config/Award");
    }
    const GuideDate::CRewardTask* info = store.Find(taskId);
    if (!info) Debugger::LogError("the tutorial's reward table has no task id " + std::to_string(taskId));
    return info;
}

const GuideDate::CVoiceTask* ConfigReader::GetVoiceTaskInfo(std::int32_t taskId) {
    auto& store = GuideDate::CTaskBase::voiceTaskDic();
    if (store.empty()) {
        ReadGuideVoiceTaskConfig r("Config/Audio");
    }
    const GuideDate::CVoiceTask* info = store.Find(taskId);
    if (!info) Debugger::LogError("the tutorial's voice prompt table has no task id " + std::to_string(taskId));
    return info;
}

// An id is searched in this one store only. The eight stores are independent, so step 12 may exist
// as an absorb step and as a voice step, and the caller picks the lookup that fits the kind of
// step it is running.
const GuideDate::CAbsorbTask* ConfigReader::GetAbsorbTaskInfo(std::int32_t taskId) {
    auto& store = GuideDate::CTaskBase::absorbTaskDic();
    if (store.empty()) {
        ReadGuideAbsorbTaskConfig r("Config/absorb");
    }
    const GuideDate::CAbsorbTask* info = store.Find(taskId);
    if (!info) Debugger::LogError("the tutorial's absorb table has no task id " + std::to_string(taskId));
    return info;
}

const GuideDate::CGameObjectShowTask* ConfigReader::GetObjShowTaskInfo(std::int32_t taskId) {
    auto& store = GuideDate::CTaskBase::objShowTaskDic();
    if (store.empty()) {
        ReadGuideObjShowTaskConfig r("Config/gameobjctshow");
    }
    const GuideDate::CGameObjectShowTask* info = store.Find(taskId);
    if (!info) Debugger::LogError("the tutorial's show-object table has no task id " + std::to_string(taskId));
    return info;
}

// The record's KillReason list is part of the stored object, so a reference to it has the same
// lifetime as the returned pointer and ends when the store is cleared.
const GuideDate::CKillTask* ConfigReader::GetKillTaskInfo(std::int32_t taskId) {
    auto& store = GuideDate::CTaskBase::killTaskDic();
    if (store.empty()) {
        ReadGuideKillNpcTaskConfig r("Config/killnpc");
    }
    const GuideDate::CKillTask* info = store.Find(taskId);
    if (!info) Debugger::LogError("the tutorial's kill table has no task id " + std::to_string(taskId));
    return info;
}

// The reader sets the area's centre and radius only after the row has been read, but r is finished
// and destroyed before Find runs, so the record returned here already carries them.
const GuideDate::CObstructTask* ConfigReader::GetObstructTaskInfo(std::int32_t taskId) {
    auto& store = GuideDate::CTaskBase::obstructTaskDic();
    if (store.empty()) {
        ReadGuideObstructTaskConfig r("Config/obstruct");
    }
    const GuideDate::CObstructTask* info = store.Find(taskId);
    if (!info) Debugger::LogError("the tutorial's blocked-area table has no task id " + std::to_string(taskId));
    return info;
}

const GuideDate::CTimeCtrlTask* ConfigReader::GetTimeCtrlTaskInfo(std::int32_t taskId) {
    auto& store = GuideDate::CTaskBase::timeCtrlTaskDic();
    if (store.empty()) {
        ReadGuideTimeCtrlTaskConfig r("Config/timectel");
    }
    const GuideDate::CTimeCtrlTask* info = store.Find(taskId);
    if (!info) Debugger::LogError("the tutorial's time-control table has no task id " + std::to_string(taskId));
    return info;
}

// Calls the getters only for their loading and drops the results. A second call does no work for
// tables that already hold rows. It covers 32 of the 46 dictionaries in ConfigTables and none of
// the eight tutorial stores; the rest load on demand, so leaving a table out costs a later read
// and not a wrong answer, with other items as the exception.
void ConfigReader::Init() {
    SkillPassiveInfoDic();
    SkillMoveInfoDic();
    SkillBeatFlyInfoDict();
    SkillCameraInfoDict();
    SkillSummonInfoDic();
    SkillLeadingInfoDic();
    SkillAreaInfoDic();
    SkillManagerInfoDic();
    SkillAccountInfoDic();
    SkillEmitXmlInfoDic();
    MsgXmlInfoDic();
    MsgSettingXmlInfoDic();
    BuffXmlInfoDict();
    SkillXmlInfoDict();
    HeroXmlInfoDict();
    NpcXmlInfoDict();
    HeroSelectXmlInfoDict();
    HeroBuyXmlInfoDict();
    HeroSkinXmlInfoDict();
    VipLevelXmlInfoDict();
    HeadSelectXmlInfoDict();
    RuneXmlInfoDict();
    DailyBonusXmlInfoDic();
    DailyTaskXmlInfoDic();
    InfiniteTaskXmlInfoDic();
    // This line must stay: GetOtherItemInfo searches the dictionary without loading it, so it
    // depends on this call, or on another call of the same getter, having come first.
    OtherItemXmlInfoDic();
    GuideTaskMgrInfoDict();
    GuideButtonClickXmlDict();
    GuideCameraMoveXmlInfoDict();
    GuidePathInfoDict();
    AdvancedGuideInfoDict();
    GuideKillHeroXmlInfoDict();
}

// The two dictionaries of the lobby guide's lines come from one file. Each is read only
// while neither holds a row, so a file with rows of one kind is not read a second time
// (which would meet its ids again as duplicates).
namespace {
void ReadGuideLinesIfNone() {
    ConfigTables& t = ConfigTables::Get();
    // Both halves are needed. Suppose the file has five manager lines and no trigger lines: after
    // the first read the sizes are 5 and 0, the test fails, and asking for the trigger dictionary
    // rightly returns it empty. With "or" in place of "and", each such call would read the file
    // again. For the same reason the two must be cleared together, as ConfigTables::Clear does;
    // emptying one alone would not bring its rows back.
    if (t.iGuideManagerDatalXmlInfoDict.empty() && t.iTriggerGuideManagerDatalXmlInfoDict.empty()) {
        ReadIGuideTaskManagerConfig r("Config/UiTaskmanager");
    }
}
}  // namespace

// The check runs before the dictionary is fetched, and it covers both kinds of line, so whichever
// of this getter and the next is called first does the reading for the other as well.
const ConfigDict<std::int32_t, IGuideManagerData>& ConfigReader::IGuideManagerDatalXmlInfoDict() {
    ReadGuideLinesIfNone();
    return ConfigTables::Get().iGuideManagerDatalXmlInfoDict;
}

const ConfigDict<std::int32_t, IGuideManagerData>& ConfigReader::ITriggerGuideManagerDatalXmlInfoDict() {
    ReadGuideLinesIfNone();
    return ConfigTables::Get().iTriggerGuideManagerDatalXmlInfoDict;
}

// Goes straight to the dictionary without the load on first use, so it returns null for every id
// until Init or OtherItemXmlInfoDic() has run, and again after the tables are cleared. A null
// therefore means either an unknown id or a table not yet loaded, and nothing is logged in either
// case.
const OtherItemConfigInfo* ConfigReader::GetOtherItemInfo(std::uint32_t id) {
    return ConfigTables::Get().otherItemXmlInfoDic.Find(id);
}

const GuideDate::CTaskBase* ConfigReader::GetManagerTaskInfo(std::int32_t) { return nullptr; }
