// Feeds arbitrary bytes as the text of a config table to one of the table readers (the
// first byte picks the reader, the rest is the file). A reader may raise the table errors
// to its caller; anything else, a crash or a sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigAssets.h"
#include "config/ConfigReader.h"
#include "config/LoadingTipData.h"
#include "config/MapLoadConfig.h"
#include "config/RandomNameData.h"
#include "config/ReadPreLoadConfig.h"
#include "config/ReadReleaseResourceConfig.h"
#include "core/Errors.h"
#include "engine/Log.h"

namespace {

// The text of the current run. The source installed in LLVMFuzzerInitialize hands out a copy of
// it, so it has to be filled before a reader starts.
std::string g_text;

// Builds the list once, on the first run, and then shares it. An input picks its reader by
// position, so inserting, removing or reordering entries changes which reader a saved input
// reaches.
const std::vector<std::function<void()>>& Readers() {
    using C = ConfigReader;
    static const std::vector<std::function<void()>> readers = {
        [] { C::SkillPassiveInfoDic(); },
        [] { C::SkillMoveInfoDic(); },
        [] { C::SkillBeatFlyInfoDict(); },
        [] { C::SkillCameraInfoDict(); },
        [] { C::SkillSummonInfoDic(); },
        [] { C::SkillLeadingInfoDic(); },
        [] { C::SkillAreaInfoDic(); },
        [] { C::SkillManagerInfoDic(); },
        [] { C::SkillAccountInfoDic(); },
        [] { C::SkillEmitXmlInfoDic(); },
        [] { C::MsgXmlInfoDic(); },
        [] { C::MsgSettingXmlInfoDic(); },
        [] { C::BuffXmlInfoDict(); },
        [] { C::SkillXmlInfoDict(); },
        [] { C::HeroXmlInfoDict(); },
        [] { C::NpcXmlInfoDict(); },
        [] { C::HeroSelectXmlInfoDict(); },
        [] { C::HeroBuyXmlInfoDict(); },
        [] { C::HeroSkinXmlInfoDict(); },
        [] { C::VipLevelXmlInfoDict(); },
        [] { C::HeadSelectXmlInfoDict(); },
        [] { C::RuneXmlInfoDict(); },
        [] { C::DailyBonusXmlInfoDic(); },
        [] { C::DailyTaskXmlInfoDic(); },
        [] { C::InfiniteTaskXmlInfoDic(); },
        [] { C::OtherItemXmlInfoDic(); },
        [] { C::ItemXmlInfoDict(); },
        [] { C::CombineXmlInfoDict(); },
        [] { C::ShopXmlInfoDict(); },
        [] { C::LevelXmlInfoDict(); },
        [] { C::MapObjXmlInfoDict(); },
        [] { C::CameraXmlInfoDict(); },
        [] { LoadingTipData::GetIdList(); },
        [] { C::GuideTaskMgrInfoDict(); },
        [] { C::GuideButtonClickXmlDict(); },
        [] { C::GuideCameraMoveXmlInfoDict(); },
        [] { C::GuidePathInfoDict(); },
        [] { C::AdvancedGuideInfoDict(); },
        [] { C::GuideKillHeroXmlInfoDict(); },
        [] { C::GuideTaskXmlInfoDict(); },
        [] { C::GuidePopTipTaskXmlDict(); },
        [] { C::GuideTitleInfoXmlInfoDict(); },
        [] {
            // Both lookups run on the same text, and id 1 need not be present in it.
            C::GetIGuideManagerInfo(1);
            C::GetITriggerGuideManagerInfo(1);
        },
        [] { C::IGuideDatalXmlInfoDict(); },
        [] { C::GuideHelpXmlInfoDict(); },
        [] { C::GetFlashTaskInfo(1); },
        [] { C::GetRewardTaskInfo(1); },
        [] { C::GetVoiceTaskInfo(1); },
        [] { C::GetAbsorbTaskInfo(1); },
        [] { C::GetObjShowTaskInfo(1); },
        [] { C::GetKillTaskInfo(1); },
        [] { C::GetObstructTaskInfo(1); },
        [] { C::GetTimeCtrlTaskInfo(1); },
        [] {
            // A local object instead of the shared instance, so the rows read here end with the
            // run.
            Vantrel::MapLoadConfig maps;
            maps.ReadConfig("Config/MapLoadCfg");
            maps.GetMapList(Vantrel::EBattleMatchType::EBMT_None);
        },
        [] {
            RandomNameData names;
            names.LoadNames("Config/RandomName");
            names.GetRandName();
        },
        [] {
            ReadPreLoadConfig preload;
            preload.Init();
            preload.PreLoad();
        },
        [] {
            ReadReleaseResourceConfig release;
            release.Init();
        },
    };
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    // The source ignores the path and the flag: a reader that opens several files gets the same
    // text for each, and no real config file is touched.
    ConfigAssets::SetSourceForTesting(
        [](std::string_view, bool) -> std::optional<std::string> { return g_text; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to pick a reader with.
    if (size == 0) return 0;
    const auto& readers = Readers();
    // The remainder keeps any byte value inside the list. With the 57 entries above, byte 3 and
    // byte 60 both pick index 3, SkillCameraInfoDict.
    const auto& read = readers[data[0] % readers.size()];
    // An input of one byte is valid and gives the reader an empty text.
    g_text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    // Only the three table errors are caught, as expected answers to malformed text. Any other
    // exception leaves this function and ends the run as a finding.
    try {
        read();
    } catch (const FormatError&) {
    } catch (const IndexError&) {
    } catch (const DuplicateKeyError&) {
    }
    // Reached after a normal return and after a caught table error alike, so that tables read from
    // this input do not answer for the next one.
    ConfigReader::ClearAllTablesForTesting();
    return 0;
}
