/*
 * Checks the client's config tables one by one and returns every trouble as a list instead of
 * stopping at the first. CheckTables walks two lists: Tables() pairs a path with a function that
 * reads the table and counts its rows, while kTextTables names lists of which only the text is
 * examined. In both, a table yields at most one problem, and presence is tested before content. A
 * std::exception from a read becomes a reason on the spot, so the tables after it are still
 * checked. The required flag is carried into the problem and changes nothing in the check itself.
 */
#include "config/TableCheck.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

#include "config/ConfigAssets.h"
#include "config/ConfigReader.h"
#include "config/MapLoadConfig.h"
#include "config/RandomNameData.h"
#include "config/TableReader.h"

namespace Vantrel::ConfigCheck {

namespace {

using Rows = std::function<std::size_t()>;

// The path serves the presence test and the report, whereas rows finds its data on its own.
// Nothing ties the two together, so an entry must name the table its function really reads.
struct Table {
    const char* path;
    Rows rows;             // reads the table as the game does; the rows it then holds
    bool required = true;
    // Handed to LoadTableText in the presence test only; rows is not told of it, so it has to
    // match the way the table's own reader loads.
    bool builtInOnly = false;
};

// Builds the rows function for a store that is filled by constructing a Reader. The store comes as
// a function pointer and is asked for when the lambda runs, so building the list reads nothing.
// The path is captured as a bare pointer and must outlive the function, as the string literals in
// Tables() do.
template <typename Reader, typename Store>
Rows TaskStore(Store& (*store)(), const char* path) {
    return [store, path] {
        // A store that already has rows is counted as it is. Otherwise the reader's constructor
        // does the whole read, so the object can go at once, and an error it throws passes through
        // to CheckTables.
        if (store().empty()) {
            Reader r(path);
        }
        return store().size();
    };
}

std::vector<Table> Tables() {
    using C = ConfigReader;
    using T = GuideDate::CTaskBase;
    // Fields left out keep their defaults, so a plain pair is a required table. The count for
    // Config/UiTaskmanager is the sum of two dictionaries: 0 and 3 rows make 3, which passes.
    return {
        // The lookup hub, in the order of its start-up read, then its tables of first use.
        {"Config/SkillCfg_passitive", [] { return C::SkillPassiveInfoDic().size(); }},
        {"Config/SkillCfg_move", [] { return C::SkillMoveInfoDic().size(); }},
        {"Config/SkillCfg_fly", [] { return C::SkillBeatFlyInfoDict().size(); }},
        {"Config/SkillCfg_Camera", [] { return C::SkillCameraInfoDict().size(); }},
        {"Config/SkillCfg_summon", [] { return C::SkillSummonInfoDic().size(); }},
        {"Config/SkillCfg_leading", [] { return C::SkillLeadingInfoDic().size(); }},
        {"Config/SkillCfg_area", [] { return C::SkillAreaInfoDic().size(); }},
        {"Config/SkillCfg_manager", [] { return C::SkillManagerInfoDic().size(); }},
        {"Config/SkillCfg_account", [] { return C::SkillAccountInfoDic().size(); }},
        {"Config/SkillCfg_emit", [] { return C::SkillEmitXmlInfoDic().size(); }},
        {"Config/MsgCfg", [] { return C::MsgXmlInfoDic().size(); }},
        {"Config/MsgSettingCfg", [] { return C::MsgSettingXmlInfoDic().size(); }},
        {"Config/SkillCfg_buff", [] { return C::BuffXmlInfoDict().size(); }},
        {"Config/SkillCfg", [] { return C::SkillXmlInfoDict().size(); }},
        {"Config/HeroCfg", [] { return C::HeroXmlInfoDict().size(); }},
        {"Config/NPCCfg", [] { return C::NpcXmlInfoDict().size(); }},
        {"Config/HeroChooseCfg", [] { return C::HeroSelectXmlInfoDict().size(); }},
        {"Config/HeroBuyCfg", [] { return C::HeroBuyXmlInfoDict().size(); }},
        {"Config/SkinCfg", [] { return C::HeroSkinXmlInfoDict().size(); }},
        {"Config/VIPIntegralCfg", [] { return C::VipLevelXmlInfoDict().size(); }},
        {"Config/HeadSelect", [] { return C::HeadSelectXmlInfoDict().size(); }},
        {"Config/RuneCfg", [] { return C::RuneXmlInfoDict().size(); }},
        {"Config/dailybonus", [] { return C::DailyBonusXmlInfoDic().size(); }},
        {"Config/DailyQuest", [] { return C::DailyTaskXmlInfoDic().size(); }},
        {"Config/AchievementTask", [] { return C::InfiniteTaskXmlInfoDic().size(); }},
        {"Config/OtherItemCfg", [] { return C::OtherItemXmlInfoDic().size(); }},
        {"Config/taskmanager", [] { return C::GuideTaskMgrInfoDict().size(); }},
        {"Config/ClickButton", [] { return C::GuideButtonClickXmlDict().size(); }},
        {"Config/Vidicon", [] { return C::GuideCameraMoveXmlInfoDict().size(); }},
        {"Config/path", [] { return C::GuidePathInfoDict().size(); }},
        {"Config/LowerGuide", [] { return C::AdvancedGuideInfoDict().size(); }},
        {"Config/killhero", [] { return C::GuideKillHeroXmlInfoDict().size(); }},
        {"Config/ItemCfg", [] { return C::ItemXmlInfoDict().size(); }},
        {"Config/CombineCfg", [] { return C::CombineXmlInfoDict().size(); }},
        {"Config/ShopCfg", [] { return C::ShopXmlInfoDict().size(); }},
        {"Config/UserAccountCfg", [] { return C::LevelXmlInfoDict().size(); }},
        {"Config/MapObjCfg", [] { return C::MapObjXmlInfoDict().size(); }},
        {"Config/CameraRemotion", [] { return C::CameraXmlInfoDict().size(); }},
        {"Config/LoadingTips", [] { return C::LoadingTipXmlInfoDic().size(); }, false, true},
        {"Config/GuideTask", [] { return C::GuideTaskXmlInfoDict().size(); }},
        {"Config/PopWindow", [] { return C::GuidePopTipTaskXmlDict().size(); }},
        {"Config/Title", [] { return C::GuideTitleInfoXmlInfoDict().size(); }},
        {"Config/UiTaskmanager",
         [] { return C::IGuideManagerDatalXmlInfoDict().size() + C::ITriggerGuideManagerDatalXmlInfoDict().size(); }},
        {"Config/UiTaskEvent", [] { return C::IGuideDatalXmlInfoDict().size(); }},
        {"Config/HelpTips", [] { return C::GuideHelpXmlInfoDict().size(); }, true, true},
        // The tutorial's task stores.
        {"Config/Animine", TaskStore<ReadGuideFlashTaskConfig>(&T::flashTaskDic, "Config/Animine")},
        {"Config/Award", TaskStore<ReadGuideRewardTaskConfig>(&T::rewardTaskDic, "Config/Award")},
        {"Config/Audio", TaskStore<ReadGuideVoiceTaskConfig>(&T::voiceTaskDic, "Config/Audio")},
        {"Config/absorb", TaskStore<ReadGuideAbsorbTaskConfig>(&T::absorbTaskDic, "Config/absorb")},
        {"Config/gameobjctshow",
         TaskStore<ReadGuideObjShowTaskConfig>(&T::objShowTaskDic, "Config/gameobjctshow")},
        {"Config/killnpc", TaskStore<ReadGuideKillNpcTaskConfig>(&T::killTaskDic, "Config/killnpc")},
        {"Config/obstruct",
         TaskStore<ReadGuideObstructTaskConfig>(&T::obstructTaskDic, "Config/obstruct")},
        {"Config/timectel",
         TaskStore<ReadGuideTimeCtrlTaskConfig>(&T::timeCtrlTaskDic, "Config/timectel")},
        // The tables with readers of their own.
        {"Config/MapLoadCfg", [] { return MapLoadConfig::Instance().mMapList.size(); }},
        {"Config/RandomName",
         [] {
             // The three name lists count as one table: sizes 4, 0 and 2 give 6 rows, and only
             // three empty lists give 0.
             const RandomNameData& n = RandomNameData::Instance();
             return n.randomNameList1.size() + n.randomNameList2.size() + n.randomNameList3.size();
         },
         false, true},
    };
}

// A list whose reader runs at start-up with side effects (the preload list warms the pool):
// only its text is checked here, for the root element its reader selects.
struct TextTable {
    const char* path;
    const char* root;  // none: a plain text list
    bool required;
};
// Config/filter has no root to compare, so the only problem it can give is being missing.
constexpr TextTable kTextTables[] = {
    {"Config/filter", nullptr, true},
    {"Config/PreLoad", "PreloadEffect", false},
    {"Config/ReleaseResource", "ResourceList", false},
};

// A reader's error names its table first; the line about it does already.
std::string WithoutPath(std::string_view what, std::string_view path) {
    // The separator is compared as well as the path, because one table's path can begin another's:
    // with the path Config/SkillCfg, a message starting "Config/SkillCfg_buff: " stays whole,
    // since "_b" follows the path. The size test also keeps a message that has nothing after the
    // separator.
    if (what.size() > path.size() + 2 && what.substr(0, path.size()) == path && what.substr(path.size(), 2) == ": ")
        what.remove_prefix(path.size() + 2);
    // Copied, since the view points into the message of an exception that ends with the caller's
    // handler.
    return std::string(what);
}

std::optional<std::string> TextProblem(const TextTable& t, const std::string& text) {
    if (!t.root) return std::nullopt;
    try {
        pugi::xml_document doc;
        ConfigXml::Parse(doc, text, t.path);
        // Parse has already made sure of exactly one root, so this compares that element's name,
        // case included.
        if (std::string_view(doc.document_element().name()) != t.root)
            return std::string("does not read: its root element is <") + doc.document_element().name() + ">, not <" +
                   t.root + ">";
    } catch (const std::exception& e) {
        return "does not read: " + WithoutPath(e.what(), t.path);
    }
    return std::nullopt;
}

}  // namespace

std::vector<TableProblem> CheckTables() {
    std::vector<TableProblem> problems;
    for (const Table& t : Tables()) {
        // Tested apart from the read because a missing file raises no error in ConfigXml::Open: it
        // gives a null node, and the table would be reported as empty rather than missing. The
        // text loaded here is dropped; rows does its own reading.
        if (!ConfigAssets::LoadTableText(t.path, t.builtInOnly)) {
            problems.push_back({t.path, "is missing", t.required});
            continue;
        }
        try {
            // Zero also covers a root of another name, for which Open returns a null node without
            // an error; hence the two causes in one reason.
            if (t.rows() == 0) problems.push_back({t.path, "holds no row (or its root element is not the table's)", t.required});
        } catch (const std::exception& e) {
            problems.push_back({t.path, "does not read: " + WithoutPath(e.what(), t.path), t.required});
        }
    }
    for (const TextTable& t : kTextTables) {
        std::optional<std::string> text = ConfigAssets::LoadTableText(t.path);
        if (!text) {
            problems.push_back({t.path, "is missing", t.required});
        } else if (std::optional<std::string> why = TextProblem(t, *text)) {
            problems.push_back({t.path, *why, t.required});
        }
    }
    // Problems stand in the order of the two lists; an empty result means that no table failed its
    // check.
    return problems;
}

// Joins path and reason with a space, so each reason has to read on from the table's name. The
// required flag does not show in the text.
std::string Describe(const TableProblem& problem) { return "table " + problem.path + " " + problem.reason; }

}  // namespace Vantrel::ConfigCheck
