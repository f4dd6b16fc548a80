// The shipped tables in resources/Config: every one reads without an error or a log line,
// and every id a row refers to has its row in the table it names.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "config/MapLoadConfig.h"
#include "config/RandomNameData.h"
#include "config/ReadPreLoadConfig.h"
#include "config/ReadReleaseResourceConfig.h"
#include "core/GameMethod.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "testkit/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace configtest {
namespace {

using GameDefine::GameMethod;
using Vantrel::GuideDate::GuideTaskType;

// Reads the configuration tables under resources/Config once for the whole suite and checks that
// their rows fit together. Set-up points the resource root at the source tree, empties
// ConfigReader, runs its Init, calls the accessors that load on demand and fills four separate
// readers, while a log capture collects what is logged. The tests then only read this shared
// state, so they do not depend on each other's order. Tear-down frees the readers, empties the
// tables and puts the earlier resource root back for other suites in the process.
class ShippedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* source = std::getenv("VANTREL_SOURCE_DIR");
        // Stored before the root changes, so that tear-down can restore it even when the assertion
        // on the next line ends set-up early.
        previousRoot_ = new std::string(engine::Resources::Root());
        // Without the environment variable the root becomes "./resources", and the run then has to
        // start in the source directory.
        ASSERT_TRUE(engine::Resources::SetRoot(std::string(source ? source : ".") + "/resources"));
        // Drops tables that an earlier suite in this process may have loaded, so that the checks
        // are about the files under the new root.
        ConfigReader::ClearAllTablesForTesting();
        // The capture has to exist before Init, since it is there to collect the lines that
        // loading writes.
        testkit::LogCapture log;
        ConfigReader::Init();
        // The tables loaded on first use.
        ConfigReader::ItemXmlInfoDict();
        // The results of these calls are dropped: they are made for the loading alone, while the
        // log is still captured. The tests later read the same tables through the accessors that
        // begin with a small letter.
        ConfigReader::CombineXmlInfoDict();
        ConfigReader::ShopXmlInfoDict();
        ConfigReader::LevelXmlInfoDict();
        ConfigReader::MapObjXmlInfoDict();
        ConfigReader::CameraXmlInfoDict();
        ConfigReader::LoadingTipXmlInfoDic();
        ConfigReader::GuideTaskXmlInfoDict();
        ConfigReader::GuidePopTipTaskXmlDict();
        ConfigReader::GuideTitleInfoXmlInfoDict();
        ConfigReader::IGuideManagerDatalXmlInfoDict();
        ConfigReader::IGuideDatalXmlInfoDict();
        ConfigReader::GuideHelpXmlInfoDict();
        // The id 1 does not matter in these eight calls, because the result is dropped. The
        // tutorial test later reads the rows from the dictionaries of CTaskBase.
        ConfigReader::GetFlashTaskInfo(1);
        ConfigReader::GetRewardTaskInfo(1);
        ConfigReader::GetVoiceTaskInfo(1);
        ConfigReader::GetAbsorbTaskInfo(1);
        ConfigReader::GetObjShowTaskInfo(1);
        ConfigReader::GetKillTaskInfo(1);
        ConfigReader::GetObstructTaskInfo(1);
        ConfigReader::GetTimeCtrlTaskInfo(1);
        // GoogleTest makes a new fixture object for each test, so readers that are to be loaded
        // once must hang on static members. They are filled before the log is copied, so their
        // lines count as well.
        maps_ = new Vantrel::MapLoadConfig();
        maps_->ReadConfig("Config/MapLoadCfg");
        names_ = new RandomNameData();
        names_->LoadNames("Config/RandomName");
        preload_ = new ReadPreLoadConfig();
        preload_->Init();
        release_ = new ReadReleaseResourceConfig();
        release_->Init();
        // Has to stay last: it copies the text of each line, without its level, out of a capture
        // that ends with this function.
        for (const auto& [level, line] : log.Lines()) startupLines_.push_back(line);
    }

    // Also works after a set-up that stopped early, as deleting a null pointer does nothing.
    static void TearDownTestSuite() {
        delete maps_;
        delete names_;
        delete preload_;
        delete release_;
        ConfigReader::ClearAllTablesForTesting();
        // The string is still read here, so previousRoot_ is deleted only after the root is back.
        engine::Resources::SetRoot(*previousRoot_);
        delete previousRoot_;
    }

    // A reward id of the daily bonus, the tasks and the mails.
    static bool RewardExists(int id) {
        // These two ids have no table behind them in this check and pass without a lookup.
        if (id == 1 || id == 2) return true;
        // The range of an id picks the one table it is looked up in: 120003 must be a rune, 110001
        // a skin. The ranges leave gaps, so 110000, which lies between two of them, falls through
        // to false, as does anything from 140000 up.
        if (id >= 100001 && id <= 109999) return ConfigReader::heroBuyXmlInfoDict().Contains(id);
        if (id >= 110001 && id <= 119999) return ConfigReader::heroSkinXmlInfoDict().Contains(id);
        if (id >= 120001 && id <= 129999) return ConfigReader::runeXmlInfoDict().Contains(id);
        // This table has unsigned keys. The range check before it leaves only positive ids, so the
        // cast keeps the value.
        if (id >= 130001 && id <= 139999) return ConfigReader::otherItemXmlInfoDic().Contains(static_cast<unsigned>(id));
        return false;
    }
    // Turns ids kept as text into numbers, one for each entry and in the same order.
    static std::vector<int> Ints(const std::vector<std::string>& texts) {
        std::vector<int> out;
        for (const auto& t : texts) out.push_back(GameMethod::ToInt(t));
        return out;
    }

    // These pointers own their objects from SetUpTestSuite to TearDownTestSuite and are null
    // before that.
    static inline std::string* previousRoot_ = nullptr;
    static inline Vantrel::MapLoadConfig* maps_ = nullptr;
    static inline RandomNameData* names_ = nullptr;
    static inline ReadPreLoadConfig* preload_ = nullptr;
    static inline ReadReleaseResourceConfig* release_ = nullptr;
    // Filled at the end of set-up and read by the first test, which wants it empty.
    static inline std::vector<std::string> startupLines_;
};

// Covers both halves of a load gone wrong: a reader that complains in the log, and one that says
// nothing but ends up with no rows.
TEST_F(ShippedTables, ReadWithoutALogLineAndNoneIsEmpty) {
    // The level was dropped when the lines were copied, so a mere notice fails this just as an
    // error does. The matcher prints the lines it finds.
    EXPECT_THAT(startupLines_, ::testing::IsEmpty());
    // The name in each pair is only a label for the failure message; the size is what is tested. A
    // new table is not covered until it gets a pair here.
    const std::vector<std::pair<const char*, std::size_t>> sizes = {
        {"SkillCfg_passitive", ConfigReader::skillPassiveInfoDic().size()},
        {"SkillCfg_move", ConfigReader::skillMoveInfoDic().size()},
        {"SkillCfg_fly", ConfigReader::skillBeatFlyInfoDict().size()},
        {"SkillCfg_Camera", ConfigReader::skillCameraInfoDict().size()},
        {"SkillCfg_summon", ConfigReader::skillSummonInfoDic().size()},
        {"SkillCfg_leading", ConfigReader::skillLeadingInfoDic().size()},
        {"SkillCfg_area", ConfigReader::skillAreaInfoDic().size()},
        {"SkillCfg_manager", ConfigReader::skillManagerInfoDic().size()},
        {"SkillCfg_account", ConfigReader::skillAccountInfoDic().size()},
        {"SkillCfg_emit", ConfigReader::skillEmitXmlInfoDic().size()},
        {"MsgCfg", ConfigReader::msgXmlInfoDic().size()},
        {"MsgSettingCfg", ConfigReader::msgSettingXmlInfoDic().size()},
        {"SkillCfg_buff", ConfigReader::buffXmlInfoDict().size()},
        {"SkillCfg", ConfigReader::skillXmlInfoDict().size()},
        {"HeroCfg", ConfigReader::heroXmlInfoDict().size()},
        {"NPCCfg", ConfigReader::npcXmlInfoDict().size()},
        {"HeroChooseCfg", ConfigReader::heroSelectXmlInfoDict().size()},
        {"HeroBuyCfg", ConfigReader::heroBuyXmlInfoDict().size()},
        {"SkinCfg", ConfigReader::heroSkinXmlInfoDict().size()},
        {"VIPIntegralCfg", ConfigReader::vipLevelXmlInfoDict().size()},
        {"HeadSelect", ConfigReader::headSelectXmlInfoDict().size()},
        {"RuneCfg", ConfigReader::runeXmlInfoDict().size()},
        {"dailybonus", ConfigReader::dailyBonusXmlInfoDic().size()},
        {"DailyQuest", ConfigReader::dailyTaskXmlInfoDic().size()},
        {"AchievementTask", ConfigReader::infiniteTaskXmlInfoDic().size()},
        {"OtherItemCfg", ConfigReader::otherItemXmlInfoDic().size()},
        {"ItemCfg", ConfigReader::itemXmlInfoDict().size()},
        {"CombineCfg", ConfigReader::combineXmlInfoDict().size()},
        {"ShopCfg", ConfigReader::shopXmlInfoDict().size()},
        {"UserAccountCfg", ConfigReader::levelXmlInfoDict().size()},
        {"MapObjCfg", ConfigReader::mapObjXmlInfoDict().size()},
        {"CameraRemotion", ConfigReader::cameraXmlInfoDict().size()},
        {"LoadingTips", ConfigReader::loadingTipXmlInfoDic().size()},
        {"taskmanager", ConfigReader::guideTaskMgrInfoDict().size()},
        {"ClickButton", ConfigReader::guideButtonClickXmlDict().size()},
        {"Vidicon", ConfigReader::guideCameraMoveXmlInfoDict().size()},
        {"path", ConfigReader::guidePathInfoDict().size()},
        {"LowerGuide", ConfigReader::advancedGuideInfoDict().size()},
        {"killhero", ConfigReader::guideKillHeroXmlInfoDict().size()},
        {"GuideTask", ConfigReader::guideTaskXmlInfoDict().size()},
        {"PopWindow", ConfigReader::guidePopTipTaskXmlDict().size()},
        {"Title", ConfigReader::guideTitleInfoXmlInfoDict().size()},
        {"UiTaskmanager (lines)", ConfigReader::iGuideManagerDatalXmlInfoDict().size()},
        {"UiTaskmanager (triggers)", ConfigReader::iTriggerGuideManagerDatalXmlInfoDict().size()},
        {"UiTaskEvent", ConfigReader::iGuideDatalXmlInfoDict().size()},
        {"HelpTips", ConfigReader::guideHelpXmlInfoDict().size()},
        {"MapLoadCfg", maps_->mMapList.size()},
        {"RandomName", names_->randomNameList1.size() * names_->randomNameList2.size() * names_->randomNameList3.size()},
        {"PreLoad", preload_->roleFile.size() * preload_->sceneFile.size() * preload_->uiTips.size()},
        {"ReleaseResource", release_->mResList.size()},
    };
    // RandomName and PreLoad give the product of three sizes, so one empty list is enough to fail
    // them: 40 * 0 * 30 is 0. The message then names the file, not the list.
    for (const auto& [name, size] : sizes) EXPECT_GT(size, 0u) << name;
    // The word filter is plain text split at commas, not a table of rows, so it is checked by
    // itself. An empty word must not come out of the split, because an empty string is found in
    // every text.
    auto filter = engine::Resources::LoadText("Config/filter");
    ASSERT_TRUE(filter.has_value());
    for (const std::string& word : engine::text::Split(*filter, ',')) EXPECT_FALSE(word.empty());
}

// Follows the references out of heroes, npcs, items, recipes, shops, hits and buffs. Most checks
// are EXPECTs, so that one run reports many broken references together with the id of the row that
// holds them.
TEST_F(ShippedTables, HeroesAndNpcsReferToSkillsItemsAndShops) {
    const auto& manager = ConfigReader::skillManagerInfoDic();
    const auto& general = ConfigReader::skillXmlInfoDict();
    const auto& items = ConfigReader::itemXmlInfoDict();
    // A skill id of 0 means no skill and passes. Any other id needs a row in both skill tables,
    // one keyed by int and the other by unsigned; a row in just one of them fails.
    auto skill = [&](int id) { return id == 0 || (manager.Contains(id) && general.Contains(static_cast<unsigned>(id))); };
    for (const auto& [id, hero] : ConfigReader::heroXmlInfoDict()) {
        for (int s : {hero.HeroSkillType1, hero.HeroSkillType2, hero.HeroSkillType3, hero.HeroSkillType4,
                      hero.HeroSkillType5, hero.HeroSkillType6}) {
            EXPECT_TRUE(skill(s)) << "hero " << id << " skill " << s;
        }
        // The lambda above accepts 0, so the first slot needs this extra check: a hero may leave
        // other slots empty, but not this one.
        EXPECT_NE(hero.HeroSkillType1, 0) << id;
        // Looked up directly, without the exception for 0, so each hero must name a passive skill
        // that has a row.
        EXPECT_TRUE(ConfigReader::skillPassiveInfoDic().Contains(hero.HeroSkillTypeP)) << id;
        // An empty list passes, but an entry of 0 gets no exception and would need an item row of
        // its own.
        for (const auto* list : {&hero.HeroPreEquip, &hero.HeroMidEquip, &hero.HeroLatEquip}) {
            for (int item : *list) EXPECT_TRUE(items.Contains(item)) << "hero " << id << " item " << item;
        }
        // Together with the loop after this one, which looks the other way, this makes the hero
        // table and the choice table hold exactly the same ids.
        EXPECT_TRUE(ConfigReader::heroSelectXmlInfoDict().Contains(id)) << id;
        // The preload list needs an entry for each hero: asked for the effects of an id it does
        // not have, it logs a line and warms nothing.
        EXPECT_TRUE(preload_->roleFile.Contains(id)) << id;
    }
    for (const auto& [id, choice] : ConfigReader::heroSelectXmlInfoDict()) {
        EXPECT_TRUE(ConfigReader::heroXmlInfoDict().Contains(id)) << id;
    }
    for (const auto& [id, npc] : ConfigReader::npcXmlInfoDict()) {
        for (int s : {npc.NpcSkillType1, npc.NpcSkillType2, npc.NpcSkillType3, npc.NpcSkillType4, npc.NpcSkillType5}) {
            EXPECT_TRUE(skill(s)) << "npc " << id << " skill " << s;
        }
        // A shop id of 0 marks an npc that sells nothing.
        EXPECT_TRUE(npc.un32ShopID == 0 || ConfigReader::shopXmlInfoDict().Contains(npc.un32ShopID)) << id;
    }
    for (const auto& [id, item] : items) {
        EXPECT_TRUE(skill(item.un32SkillID)) << "item " << id;
        // Keys and values are two lists matched by position, so they must be equally long. An item
        // without a key list is passed over.
        if (item.attributeKeyList) {
            EXPECT_EQ(item.attributeKeyList->size(), item.attributeValList->size()) << id;
        }
    }
    // The key of a recipe is the item it makes, so it must be an item itself. A child of 0 is an
    // unused place in the recipe.
    for (const auto& [id, recipe] : ConfigReader::combineXmlInfoDict()) {
        EXPECT_TRUE(items.Contains(id));
        for (int child : {recipe.un32ChildID1, recipe.un32ChildID2}) EXPECT_TRUE(child == 0 || items.Contains(child)) << id;
    }
    for (const auto& [id, shop] : ConfigReader::shopXmlInfoDict()) {
        // Each page is three optional lists: item ids, cost types and costs, in that order, which
        // is what the indexes 0, 1 and 2 below rely on. Pointers are stored, so no list is copied.
        const std::vector<const std::optional<std::vector<int>>*> pages[] = {
            {&shop.un32ItemIDPage1, &shop.un8CostTypePage1, &shop.n32CPCostPage1},
            {&shop.un32ItemIDPage2, &shop.un8CostTypePage2, &shop.n32CPCostPage2},
            {&shop.un32ItemIDPage3, &shop.un8CostTypePage3, &shop.n32CPCostPage3},
            {&shop.un32ItemIDPage4, &shop.un8CostTypePage4, &shop.n32CPCostPage4},
            {&shop.un32ItemIDPage5, &shop.un8CostTypePage5, &shop.n32CPCostPage5}};
        for (const auto& page : pages) {
            // An ASSERT, because the next line dereferences the optional. It ends the whole test,
            // so later shops are not looked at in that run.
            ASSERT_TRUE(page[0]->has_value()) << "shop " << id;
            for (int item : **page[0]) EXPECT_TRUE(items.Contains(item)) << "shop " << id << " item " << item;
            // The lists are matched by position: the item at index 2 has its cost type and its
            // cost at index 2. A page of three items therefore needs three of each.
            EXPECT_EQ((*page[0])->size(), (*page[1])->size());
            EXPECT_EQ((*page[0])->size(), (*page[2])->size());
        }
    }
    // For the camera of a hit, as for the fly effect of a buff below, 0 means none and any other
    // id needs its row.
    for (const auto& [id, hit] : ConfigReader::skillAccountInfoDic()) {
        EXPECT_TRUE(hit.cameraId == 0 || ConfigReader::skillCameraInfoDict().Contains(hit.cameraId)) << id;
    }
    for (const auto& [id, buff] : ConfigReader::buffXmlInfoDict()) {
        EXPECT_TRUE(buff.eFlyEffectID == 0 || ConfigReader::skillBeatFlyInfoDict().Contains(buff.eFlyEffectID)) << id;
    }
}

// Follows what can be bought or given away to the table that describes it. Rewards go through
// RewardExists, as one list may mix heroes, skins, runes and other items.
TEST_F(ShippedTables, GoodsAndRewardsReferToHeroesSkinsRunesAndItems) {
    for (const auto& [id, goods] : ConfigReader::heroBuyXmlInfoDict()) {
        EXPECT_TRUE(ConfigReader::heroXmlInfoDict().Contains(goods.UnlockHeroID)) << id;
        EXPECT_TRUE(goods.DefaultSkin == 0 || ConfigReader::heroSkinXmlInfoDict().Contains(goods.DefaultSkin)) << id;
        // The skins on sale are kept as text, so they are converted first. An entry of 0 stands
        // for no skin.
        for (int skin : Ints(*goods.OnSaleSkins)) {
            EXPECT_TRUE(skin == 0 || ConfigReader::heroSkinXmlInfoDict().Contains(skin)) << id;
        }
        EXPECT_EQ(goods.Consume.size(), 2u) << "gold and diamond prices of " << id;
    }
    // A description must not contain an opening brace, so a text with a placeholder such as {0}
    // left in it fails.
    for (const auto& [id, rune] : ConfigReader::runeXmlInfoDict()) {
        EXPECT_EQ(rune.Description.find('{'), std::string::npos) << id;
    }
    for (const auto& [day, bonus] : ConfigReader::dailyBonusXmlInfoDic()) {
        // Ids, numbers and types are three lists matched by position. The test stops at the first
        // day on which their lengths differ.
        ASSERT_EQ(bonus.n32ItemID->size(), bonus.n32ItemNum->size()) << day;
        ASSERT_EQ(bonus.n32ItemID->size(), bonus.n32Type->size()) << day;
        for (int reward : Ints(*bonus.n32ItemID)) EXPECT_TRUE(RewardExists(reward)) << "day " << day << " " << reward;
    }
    // Both task tables have the same row type and go through one loop. The pointer keeps the table
    // at hand, so a following task is looked up in the table of the task that names it: a daily
    // task cannot lead to an achievement. A nextTaskID of 0 ends the chain.
    for (const auto* tasks : {&ConfigReader::dailyTaskXmlInfoDic(), &ConfigReader::infiniteTaskXmlInfoDic()}) {
        for (const auto& [id, task] : *tasks) {
            EXPECT_TRUE(task.nextTaskID == 0 || tasks->Contains(task.nextTaskID)) << id;
            ASSERT_EQ(task.n32ItemID->size(), task.n32ItemNum->size()) << id;
            for (int reward : Ints(*task.n32ItemID)) EXPECT_TRUE(RewardExists(reward)) << "task " << id;
        }
    }
    for (const auto& [level, vip] : ConfigReader::vipLevelXmlInfoDict()) {
        for (const std::string* pairs : {&vip.VipHero, &vip.VipRune}) {
            // The text is a flat list of pairs whose first value is a reward id; the second is not
            // checked here. "100001,1,120002,3" therefore looks up 100001 and 120002.
            std::vector<int> values = GameMethod::ResolveToIntList(*pairs, ',');
            // The loop ends at an id of 0, so a text of "0" means nothing is given. A last value
            // without a partner is not looked at: with three values, i = 2 fails 3 < 3.
            for (std::size_t i = 0; i + 1 < values.size() && values[i] != 0; i += 2) {
                EXPECT_TRUE(RewardExists(values[i])) << "vip " << level << " " << values[i];
            }
        }
    }
    // These six ids must be there whether or not a row of another table mentions them.
    for (unsigned card = 130005; card <= 130010; ++card) EXPECT_TRUE(ConfigReader::otherItemXmlInfoDic().Contains(card));
}

// Starts from the maps, which need their scene, mini map, shop and camera bounds, and then goes
// through the placed objects, which need their map and their npc row.
TEST_F(ShippedTables, MapsHaveTheirSceneShopCameraBoundsAndBuildings) {
    // Maps required by number; 1004 is not among them. GetMapInfo answers null for an id it does
    // not have.
    for (unsigned id : {1000u, 1001u, 1002u, 1003u, 1005u}) EXPECT_NE(maps_->GetMapInfo(id), nullptr) << id;
    EXPECT_FALSE(maps_->GetMapList(Vantrel::EBattleMatchType::EBMT_Train).empty());
    for (const auto& [id, map] : maps_->mMapList) {
        EXPECT_FALSE(map.mLoadScene.empty()) << id;
        EXPECT_FALSE(map.mMiniMap.empty()) << id;
        EXPECT_TRUE(ConfigReader::shopXmlInfoDict().Contains(map.mShopID)) << id;
        // Camera rows share their id with the map, but are keyed by int while the maps use
        // unsigned, hence the cast.
        EXPECT_TRUE(ConfigReader::cameraXmlInfoDict().Contains(static_cast<int>(id))) << id;
        // Compares addresses, not contents. The lookup by scene returns the first map with that
        // name, so if two maps shared a scene the second would get the address of the first and
        // fail here.
        EXPECT_EQ(maps_->GetMapInfo(map.mLoadScene), &map) << "scene names are unique";
    }
    // Holds the pairs of map and object number seen so far. emplace reports false for a pair
    // already in the set, so a second row for object 7 of map 1002 fails, while object 7 of map
    // 1003 is fine.
    std::set<std::pair<int, int>> placed;
    for (const auto& [id, obj] : ConfigReader::mapObjXmlInfoDict()) {
        EXPECT_NE(maps_->GetMapInfo(static_cast<unsigned>(obj.un32MapID)), nullptr) << id;
        EXPECT_TRUE(ConfigReader::npcXmlInfoDict().Contains(obj.eObjectTypeID)) << id;
        EXPECT_TRUE(placed.emplace(obj.un32MapID, obj.un32ObjIdx).second) << "one object per scene number, row " << id;
    }
}

// Checks two directions: each message row needs its display setting, and each id in a fixed list
// needs a message with a text.
TEST_F(ShippedTables, EveryShownMessageHasATextAndADisplaySetting) {
    // The effect of a message is the key of its row in the settings table, not a value used by
    // itself.
    for (const auto& [id, msg] : ConfigReader::msgXmlInfoDic()) {
        EXPECT_TRUE(ConfigReader::msgSettingXmlInfoDic().Contains(msg.effect)) << id;
    }
    // Ids the client shows or reads, and every refusal code of the servers' generic reply.
    std::vector<int> ids = {10,    10000, 10001, 10002, 10003, 10004, 10005, 10006, 10008, 10009, 10010, 10011,
                            10012, 10013, 10014, 10015, 10016, 10019, 10020, 10021, 10022, 10023, 10024, 10025,
                            10026, 10027, 10029, 10030, 10031, 10032, 10033, 10034, 10035, 10037, 10038, 10039,
                            10041, 10042, 10043, 10044, 20001, 20002, 40029, 40036, 40037, 40038, 40039, 40040,
                            40041, 40042, 40043, 40044, 40045, 40046, 40047, 40049, 40050, 40051, -1, -2, -16,
                            -65492, -65476, -130956, -130861, -130846, -130825, -130775, -130774, -130771, -130755};
    // Both ends are included, which adds ten ids.
    for (int id = 21001; id <= 21010; ++id) ids.push_back(id);
    // Offsets are written instead of full ids: 10 stands for -131062 and 316 for -130756. The
    // series has gaps, so its members are listed one by one.
    for (int offset : {0, 10, 12, 17, 36, 37, 38, 40, 42, 51, 52, 59, 66, 74, 93, 95, 128, 129, 135, 136, 137, 138,
                       156, 163, 169, 170, 171, 200, 201, 202, 209, 240, 249, 250, 251, 252, 255, 256, 257, 258, 259,
                       260, 282, 284, 300, 305, 316}) {
        ids.push_back(-131072 + offset);
    }
    // This block has no gaps: thirty ids from -196608 up to -196579.
    for (int offset = 0; offset <= 29; ++offset) ids.push_back(-196608 + offset);
    for (int id : ids) {
        const MsgConfigInfo* msg = ConfigReader::msgXmlInfoDic().Find(id);
        // Stops at the first id without a row, as the next line reads through the pointer. Ids
        // after it are not reported until that row exists.
        ASSERT_NE(msg, nullptr) << id;
        EXPECT_FALSE(msg->content.empty()) << id;
    }
}

// Checks the battle tutorial first, then the guide lines, and last the help tips and the npcs that
// kill and absorb steps name.
TEST_F(ShippedTables, TutorialRowsReferToTheirStepsAndLines) {
    using T = GuideTaskType;
    // Maps a step type to a question: is there a row with this id? Functions are used because the
    // tables have different row types. Each lookup happens when the function is called, not when
    // this map is built.
    const std::map<T, std::function<bool(int)>> tables = {
        {T::PathTask, [](int id) { return ConfigReader::guidePathInfoDict().Contains(id); }},
        {T::ClickButtonTask, [](int id) { return ConfigReader::guideButtonClickXmlDict().Contains(id); }},
        {T::KillTask, [](int id) { return Vantrel::GuideDate::CTaskBase::killTaskDic().Contains(id); }},
        {T::TimeCtrlTask, [](int id) { return Vantrel::GuideDate::CTaskBase::timeCtrlTaskDic().Contains(id); }},
        {T::AbsorbTask, [](int id) { return Vantrel::GuideDate::CTaskBase::absorbTaskDic().Contains(id); }},
        {T::ObjShowTask, [](int id) { return Vantrel::GuideDate::CTaskBase::objShowTaskDic().Contains(id); }},
        {T::RewardTipTask, [](int id) { return Vantrel::GuideDate::CTaskBase::rewardTaskDic().Contains(id); }},
        {T::TipTask, [](int id) { return ConfigReader::guideTitleInfoXmlInfoDict().Contains(id); }},
        {T::VoiceTask, [](int id) { return Vantrel::GuideDate::CTaskBase::voiceTaskDic().Contains(id); }},
        {T::MoveCameraTask, [](int id) { return ConfigReader::guideCameraMoveXmlInfoDict().Contains(id); }},
        {T::ObjFlashTask, [](int id) { return Vantrel::GuideDate::CTaskBase::flashTaskDic().Contains(id); }},
        {T::ObstructTask, [](int id) { return Vantrel::GuideDate::CTaskBase::obstructTaskDic().Contains(id); }},
        {T::PopTipTask, [](int id) { return ConfigReader::guidePopTipTaskXmlDict().Contains(id); }},
        {T::ForceClickTask, [](int id) { return ConfigReader::guideTaskXmlInfoDict().Contains(id); }},
        {T::KillHeroTask, [](int id) { return ConfigReader::guideKillHeroXmlInfoDict().Contains(id); }},
    };
    const auto& rows = ConfigReader::guideTaskMgrInfoDict();
    ASSERT_TRUE(rows.Contains(90004)) << "the first battle row of the first tutorial map";
    std::set<int> modules;
    for (const auto& [id, row] : rows) {
        // The loop below reads both lists with one index, so unequal lengths have to stop the test
        // before it.
        ASSERT_EQ(row.ChildTaskType->size(), row.ChildTaskId->size()) << id;
        for (std::size_t i = 0; i < row.ChildTaskType->size(); ++i) {
            auto type = static_cast<T>((*row.ChildTaskType)[i]);
            auto table = tables.find(type);
            // A step whose type has no entry in the map above passes without a lookup. A new type
            // of step is therefore checked only once it has been added there.
            if (table != tables.end()) {
                EXPECT_TRUE(table->second((*row.ChildTaskId)[i])) << "row " << id << " step " << i;
            }
        }
        // The step that ends a row must be one of its own steps: a row with the steps 5, 6 and 7
        // may end with 7, but not with 8.
        EXPECT_NE(std::find(row.ChildTaskId->begin(), row.ChildTaskId->end(), row.EndTaskChildId), row.ChildTaskId->end())
            << id;
        EXPECT_TRUE(row.NextTaskId == 0 || rows.Contains(row.NextTaskId)) << id;
        // Only rows marked as the end of a module add their type, so a module without such a row
        // is missing from the set.
        if (row.moduleend) modules.insert(row.mTasktype);
    }
    // Fails for a missing module as well as for an extra one. Two end rows of the same module go
    // unnoticed, as a set keeps a value once.
    EXPECT_EQ(modules, (std::set<int>{1001, 1002, 1003, 1004}));

    const auto& lines = ConfigReader::iGuideManagerDatalXmlInfoDict();
    ASSERT_TRUE(lines.Contains(10001)) << "the first line of a new player";
    // Both kinds of guide line have the same row type. A triggered line also has to continue in
    // the table of ordinary lines, because the check below looks only there.
    for (const auto* dict : {&lines, &ConfigReader::iTriggerGuideManagerDatalXmlInfoDict()}) {
        for (const auto& [id, line] : *dict) {
            for (int step : line.SonTaskList) EXPECT_TRUE(ConfigReader::iGuideDatalXmlInfoDict().Contains(step)) << id;
            // Has to come before the next line, which reads the first entry. An empty list is
            // therefore not a way to end a line; that is what -1 is for.
            ASSERT_FALSE(line.NextTaskId.empty()) << id;
            // Only the first following line is checked; further entries are not looked at.
            EXPECT_TRUE(line.NextTaskId[0] == -1 || lines.Contains(line.NextTaskId[0])) << id;
        }
    }
    // Ten tips and, on the next line, four help texts are required by number, with both ends of
    // each range included.
    for (int tip = 1001; tip <= 1010; ++tip) EXPECT_TRUE(ConfigReader::advancedGuideInfoDict().Contains(tip)) << tip;
    for (int help = 20001; help <= 20004; ++help) EXPECT_TRUE(ConfigReader::guideHelpXmlInfoDict().Contains(help));
    for (const auto& [id, kill] : ConfigReader::guideKillHeroXmlInfoDict()) {
        // One kill step may name several npcs, and each of them needs a row. As with the steps
        // below, 0 gets no exception.
        for (int npc : *kill.mDeadnpcid) EXPECT_TRUE(ConfigReader::npcXmlInfoDict().Contains(npc)) << id;
    }
    for (const auto& [id, kill] : Vantrel::GuideDate::CTaskBase::killTaskDic()) {
        EXPECT_TRUE(ConfigReader::npcXmlInfoDict().Contains(kill.DeadId)) << id;
    }
    for (const auto& [id, absorb] : Vantrel::GuideDate::CTaskBase::absorbTaskDic()) {
        EXPECT_TRUE(ConfigReader::npcXmlInfoDict().Contains(absorb.NpcId)) << id;
    }
}

}  // namespace
}  // namespace configtest
