// The lists read outside the hub (map-load table, nickname parts, preload and release
// lists), the system-notice store and the loading-tip bag.
#include <algorithm>
#include <any>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "config/ColorKey.h"
#include "config/LoadingTipData.h"
#include "config/MapLoadConfig.h"
#include "config/RandomNameData.h"
#include "config/ReadPreLoadConfig.h"
#include "config/ReadReleaseResourceConfig.h"
#include "config/SystemNoticeData.h"
#include "core/Errors.h"
#include "core/GameMethod.h"
#include "tests/config/TableFixture.h"

namespace configtest {
namespace {

using ::testing::ElementsAre;
using Vantrel::EBattleMatchType;
using Vantrel::MapInfo;
using Vantrel::MapLoadConfig;

// Tests small readers and stores on data that each test makes itself. With the table fixture, a
// test writes XML to the path a reader uses and then loads it, so each Write has to come before
// the read it is meant for. Hooks stand in for the object pool and the loaded textures and record
// what they are asked to do, in order. The notice tests use no files: they compare a store filled
// one by one, or by a whole list, with the expected order.
std::vector<std::uint32_t> Ids(const std::vector<const MapInfo*>& maps) {
    std::vector<std::uint32_t> ids;
    // Keeps the order of the maps, which the tests compare too. The pointers must not be null.
    for (const MapInfo* m : maps) ids.push_back(m->mId);
    return ids;
}

// The rows are written as 1003, 1001, 1002, so that an answer in file order can be told from one
// sorted by id.
TEST_F(TableFixture, MapLoadTableAnswersByIdSceneAndBattleKind) {
    Write("Config/MapLoadCfg", Table("MapLoadCfg", R"(
        <m MapID="1003"><LoadScene>pvp_high</LoadScene><IsNormal>1</IsNormal><IsRank>1</IsRank><ShopID>2</ShopID></m>
        <m MapID="1001"><LoadScene>pvp_easy</LoadScene><IsAI>2</IsAI><IsNormal>1</IsNormal><PlayerNum>6</PlayerNum></m>
        <m MapID="1002"><LoadScene>pvp_easy</LoadScene><IsAI>0</IsAI><IsTrain>1</IsTrain></m>
        <m><LoadScene>ignored</LoadScene></m>)"));
    MapLoadConfig maps;
    maps.ReadConfig("Config/MapLoadCfg");
    EXPECT_EQ(maps.GetMapInfo(1001u)->mPlayerNum, 6);
    EXPECT_EQ(maps.GetMapInfo(999u), nullptr);
    // Maps 1001 and 1002 share this scene; the one that comes first in the file is the answer.
    EXPECT_EQ(maps.GetMapInfo("pvp_easy")->mId, 1001u);
    // A row without a MapID is passed over without an error, so its scene cannot be found.
    EXPECT_EQ(maps.GetMapInfo("ignored"), nullptr);
    // EBMT_None does not filter: it returns the whole table.
    EXPECT_THAT(Ids(maps.GetMapList(EBattleMatchType::EBMT_None)), ElementsAre(1003u, 1001u, 1002u));
    // A flag of 2 counts as set. Map 1002 has its flag written as 0 and is left out, just like
    // 1003, which has none.
    EXPECT_THAT(Ids(maps.GetMapList(EBattleMatchType::EBMT_Ai)), ElementsAre(1001u));
    EXPECT_THAT(Ids(maps.GetMapList(EBattleMatchType::EBMT_Normal)), ElementsAre(1003u, 1001u));
    EXPECT_THAT(Ids(maps.GetMapList(EBattleMatchType::EBMT_Rank)), ElementsAre(1003u));
    EXPECT_THAT(Ids(maps.GetMapList(EBattleMatchType::EBMT_Train)), ElementsAre(1002u));
    EXPECT_TRUE(maps.GetMapList(EBattleMatchType::EBMT_Dungeon).empty());
    // A kind given as the bare number 6 also gets an empty list, not the whole table.
    EXPECT_TRUE(maps.GetMapList(static_cast<EBattleMatchType>(6)).empty());
}

TEST_F(TableFixture, MapLoadErrorsKeepTheRowsBefore) {
    // Row 1 has no fields and is still accepted. Row 2 has a word where a number belongs and
    // throws, so row 3 is never reached.
    Write("Config/MapLoadCfg", Table("MapLoadCfg", R"(<m MapID="1"/><m MapID="2"><PlayerNum>six</PlayerNum></m><m MapID="3"/>)"));
    MapLoadConfig maps;
    EXPECT_THROW(maps.ReadConfig("Config/MapLoadCfg"), FormatError);
    // A failed read does not undo what it has already stored: whoever catches the error holds the
    // rows before the bad one.
    EXPECT_NE(maps.GetMapInfo(1u), nullptr);
    EXPECT_EQ(maps.GetMapInfo(3u), nullptr);

    Write("Config/MapLoadCfg", Table("MapLoadCfg", R"(<m MapID="1"/><m MapID="1"/>)"));
    // A new object, so that the single row counted below can only come from this file.
    MapLoadConfig twice;
    EXPECT_THROW(twice.ReadConfig("Config/MapLoadCfg"), DuplicateKeyError);
    EXPECT_EQ(twice.mMapList.size(), 1u);
}

TEST_F(TableFixture, NicknamesJoinOnePartOfEachList) {
    // A row may give only some of the parts. These three rows fill the first list with two names
    // and the third with two, and leave the second empty.
    Write("Config/RandomName", Table("RandomName", R"(<n Name1="Swift" Name3="Fox"/><n Name1="Iron"/><n Name3="Owl"/>)"));
    RandomNameData names;
    names.LoadNames("Config/RandomName");
    EXPECT_THAT(names.randomNameList1, ElementsAre("Swift", "Iron"));
    EXPECT_TRUE(names.randomNameList2.empty());
    std::set<std::string> seen;
    // The names are drawn at random, so no single one can be expected. What can be checked is that
    // each is one of the 2 * 2 possible joins, with the empty middle list adding nothing, and that
    // 64 draws give more than one.
    for (int i = 0; i < 64; ++i) seen.insert(names.GetRandName());
    std::set<std::string> possible = {"SwiftFox", "SwiftOwl", "IronFox", "IronOwl"};
    // std::includes needs both ranges sorted, which sets provide.
    EXPECT_TRUE(std::includes(possible.begin(), possible.end(), seen.begin(), seen.end()));
    EXPECT_GT(seen.size(), 1u);

    // A comment between the rows counts as a malformed row here. "A" was read before it and stays
    // in the list.
    Write("Config/RandomName", Table("RandomName", R"(<n Name1="A"/><!-- more later --><n Name1="B"/>)"));
    RandomNameData commented;
    EXPECT_THROW(commented.LoadNames("Config/RandomName"), FormatError);
    EXPECT_THAT(commented.randomNameList1, ElementsAre("A"));
    // With all three lists empty the result is an empty string, not an error.
    EXPECT_EQ(RandomNameData().GetRandName(), "");
}

// A pool that records what the warm-up does; an instance is a number.
struct RecordingPool {
    // One text for each hook call, in the order of the calls, so that a test can check the
    // sequence as well.
    std::vector<std::string> calls;
    // Numbers the instances from 1 across all paths. Clearing calls does not reset it.
    int next = 0;
    // The numbers of the instances handed back as tips.
    std::vector<int> idleTips;

    // The lambdas hold a pointer to this pool, so it must stay where it is for as long as a hook
    // may be called. Their order is fixed by PoolHooks: get, name, effect, tip.
    ReadPreLoadConfig::PoolHooks Hooks() {
        return {
            [this](const std::string& path) {
                calls.push_back("get " + path);
                return std::any(++next);
            },
            [this](const std::any& go, const std::string& name) {
                // any_cast throws if the reader passes anything but the kind of value that the get
                // hook returned.
                calls.push_back("name " + std::to_string(std::any_cast<int>(go)) + " " + name);
            },
            [this](const std::string& path, const std::any&) { calls.push_back("effect " + path); },
            [this](const std::string& name, const std::any& go) {
                calls.push_back("tip " + name);
                idleTips.push_back(std::any_cast<int>(go));
            },
        };
    }
};

TEST_F(TableFixture, PreloadWarmsScenesTipsAndHeroes) {
    // The list holds special cases: a hero without effects, a comment inside the scene, the same
    // tip twice and a second scene block.
    Write("Config/PreLoad", Table("PreloadEffect", R"(
        <Roles><Hero id="10001"><p>effect/a</p><p>effect/b</p></Hero><Hero id="10002"/></Roles>
        <Scene><p>effect/s</p><!--effect/c--></Scene>
        <UITips><t>Guis/Tip</t><t>Guis/Tip</t></UITips>
        <Scene><p>effect/not-read</p></Scene>)"));
    ReadPreLoadConfig preload;
    RecordingPool pool;
    preload.SetPool(pool.Hooks());
    preload.Init();
    // The text of a comment inside the scene is taken as a path like any other entry. Only the
    // first scene block is read.
    EXPECT_THAT(preload.sceneFile, ElementsAre("effect/s", "effect/c"));
    EXPECT_THAT(*preload.roleFile.Find(10001), ElementsAre("effect/a", "effect/b"));

    preload.PreLoad();
    // Each scene effect is fetched and handed over at once. The tips are all fetched and named
    // first and handed back afterwards, so both instances of the same tip exist side by side;
    // returning the first early could let a pool give it out again. No hero effects appear here.
    EXPECT_THAT(pool.calls, ElementsAre("get effect/s", "effect effect/s", "get effect/c", "effect effect/c",
                                        "get Guis/Tip", "name 3 Guis/Tip", "get Guis/Tip", "name 4 Guis/Tip",
                                        "tip Guis/Tip", "tip Guis/Tip"));
    // The scene effects took the numbers 1 and 2, so the two tips are the separate instances 3 and
    // 4.
    EXPECT_THAT(pool.idleTips, ElementsAre(3, 4));

    preload.PreLoad();
    // One call comes from the first pass and two from the second: repeating PreLoad without Clear
    // adds to what is already listed.
    EXPECT_EQ(std::count(pool.calls.begin(), pool.calls.end(), "effect effect/s"), 3);
    preload.Clear();
    EXPECT_TRUE(preload.allFiles.empty());

    pool.calls.clear();
    // Hero effects are warmed only on request, one hero at a time. After Clear nothing from the
    // scene comes along.
    preload.AddPreLoadRoleEffect(10001);
    EXPECT_THAT(pool.calls, ElementsAre("get effect/a", "effect effect/a", "get effect/b", "effect effect/b"));
    pool.calls.clear();
    // An unknown hero is no error for the caller: one line is logged and the pool is not touched.
    preload.AddPreLoadRoleEffect(10009);
    EXPECT_TRUE(pool.calls.empty());
    EXPECT_EQ(log_.Count("PreLoadRoleEffect hero is not exist id = 10009"), 1);
}

TEST_F(TableFixture, PreloadListFailures) {
    ReadPreLoadConfig missing;
    // A missing preload list is accepted in silence, with neither an exception nor a log line.
    missing.Init();
    EXPECT_TRUE(log_.Lines().empty());

    // The blocks are optional: without roles or a scene, the tips are still warmed.
    Write("Config/PreLoad", Table("PreloadEffect", "<UITips><t>Guis/Tip</t></UITips>"));
    ReadPreLoadConfig tipsOnly;
    RecordingPool pool;
    tipsOnly.SetPool(pool.Hooks());
    tipsOnly.Init();
    tipsOnly.PreLoad();
    EXPECT_THAT(pool.calls, ElementsAre("get Guis/Tip", "name 1 Guis/Tip", "tip Guis/Tip"));

    // In order: a comment among the heroes, a hero without an id, an id that is not a number, and
    // the same id twice. A comment is fine inside a scene, but not here. The kind of exception is
    // left open.
    for (const char* roles : {"<Roles><H id=\"1\"/><!--x--></Roles>", "<Roles><H/></Roles>",
                              "<Roles><H id=\"one\"/></Roles>", "<Roles><H id=\"1\"/><H id=\"1\"/></Roles>"}) {
        Write("Config/PreLoad", Table("PreloadEffect", roles));
        ReadPreLoadConfig broken;
        EXPECT_ANY_THROW(broken.Init()) << roles;
    }
}

TEST_F(TableFixture, ForcedReleaseUnloadsOnlyTexturesOfTextureGroups) {
    Write("Config/ReleaseResource", Table("ResourceList", R"(<g type="texture"><r name="LoginBg"/><r name="Map1"/></g>
        <g type="audio"><r name="Theme"/></g>)"));
    ReadReleaseResourceConfig release;
    std::vector<std::string> unloaded;
    // The source is asked for the textures that are loaded, each with a function that unloads it.
    // That function copies the name pointer, because the loop variable is gone by the time it
    // runs.
    release.SetTextureSource([&] {
        std::vector<ReadReleaseResourceConfig::LoadedTexture> loaded;
        for (const char* name : {"Map1", "Theme", "Hud", "LoginBg"}) {
            loaded.push_back({name, [&unloaded, name] { unloaded.emplace_back(name); }});
        }
        return loaded;
    });
    release.Init();
    release.ForceReleaseResource();
    // The order is that of the loaded textures, not of the file, which lists LoginBg first. Theme
    // is listed, but in an audio group, and Hud is not listed at all, so both stay loaded.
    EXPECT_THAT(unloaded, ElementsAre("Map1", "LoginBg"));

    // In order: a resource without a name, a group without a type, two groups of the same type,
    // and a comment inside a group.
    for (const char* groups : {"<g type=\"texture\"><r/></g>", "<g><r name=\"a\"/></g>",
                               "<g type=\"texture\"/><g type=\"texture\"/>", "<g type=\"t\"><!--x--></g>"}) {
        Write("Config/ReleaseResource", Table("ResourceList", groups));
        ReadReleaseResourceConfig broken;
        EXPECT_ANY_THROW(broken.Init()) << groups;
    }
}

// The notices in the order they are added, and the list they must give from front to back. A child
// order of 0 marks the newest notice of its priority.
struct NoticeCase {
    std::vector<std::pair<std::string, int>> arrivals;  // title, priority
    std::vector<std::pair<std::string, int>> stored;    // title, child order
};

TEST(SystemNoticeStore, NewerNoticesOfAPriorityComeFirst) {
    // In the fourth case X, Y and Z arrive with the priorities 5, 3 and 5, so the places belong to
    // 5, 3 and 5. The newest of priority 5 takes the first of its places: Z comes to the front
    // with 0, and X moves to the last place with 1.
    const std::vector<NoticeCase> cases = {
        {{{"A", 1}, {"B", 2}, {"C", 3}}, {{"A", 0}, {"B", 0}, {"C", 0}}},
        {{{"C", 3}, {"B", 2}, {"A", 1}}, {{"C", 0}, {"B", 0}, {"A", 0}}},
        {{{"A", 1}, {"B", 1}, {"C", 1}}, {{"C", 0}, {"B", 1}, {"A", 2}}},
        {{{"X", 5}, {"Y", 3}, {"Z", 5}}, {{"Z", 0}, {"Y", 0}, {"X", 1}}},
        {{{"A", 2}, {"B", 1}, {"C", 2}, {"D", 1}}, {{"C", 0}, {"D", 0}, {"A", 1}, {"B", 1}}},
        // A priority no other has goes to the end, behind the older notices of a lower one too.
        {{{"B", 1}, {"C", 1}, {"X", 5}}, {{"C", 0}, {"B", 1}, {"X", 0}}},
        {{{"B", 1}, {"C", 1}, {"X", 5}, {"Y", 1}}, {{"Y", 0}, {"C", 1}, {"X", 0}, {"B", 2}}},
    };
    for (const NoticeCase& c : cases) {
        SystemNoticeData store;
        for (const auto& [title, sort] : c.arrivals) {
            store.SetSystemNotList(title, GameDefine::NoticeIdentify::NoticIdentifyNotify,
                                   GameDefine::NoticeState::NoticeNew, sort, title + " text");
        }
        std::vector<std::pair<std::string, int>> got;
        for (const auto& n : store.systemNotList) got.emplace_back(n.mNoticeTitle, n.mNoticChildSort);
        EXPECT_EQ(got, c.stored);
        store.Clear();
        // Clearing a store that is already empty must do no harm.
        store.Clear();
        EXPECT_TRUE(store.systemNotList.empty());

        // One list at once stores the same.
        std::vector<SystemNoticeData::SystemNoticeType> arrivals;
        for (const auto& [title, sort] : c.arrivals)
            arrivals.emplace_back().SetSystemNotice(title, GameDefine::NoticeIdentify::NoticIdentifyNotify,
                                                    GameDefine::NoticeState::NoticeNew, sort, title + " text");
        // Uses the store that has just been cleared, so this also shows that Clear leaves nothing
        // behind that would shift the new places.
        store.AddSystemNotices(arrivals);
        got.clear();
        for (const auto& n : store.systemNotList) got.emplace_back(n.mNoticeTitle, n.mNoticChildSort);
        EXPECT_EQ(got, c.stored);
    }
}

// Priorities keep the places of their arrival and fill them newest first, whichever way the
// notices come in: one by one, in one list, or one list after notices already held.
TEST(SystemNoticeStore, AListAtOnceStoresWhatAddingOneByOneStores) {
    // The fixed seed makes a failing round repeatable. The C++ standard fixes the output of
    // mt19937 but not that of the distributions, which is why the draws below use a remainder.
    std::mt19937 draw(7);
    for (int round = 0; round < 200; ++round) {
        const int count = 1 + static_cast<int>(draw() % 40);
        const int priorities = 1 + static_cast<int>(draw() % 6);
        // Runs from 0 to count, both included: with 0 the whole input comes as one list, and with
        // count the list added at the end is empty.
        const int heldCount = static_cast<int>(draw() % (count + 1));
        std::vector<SystemNoticeData::SystemNoticeType> arrivals(static_cast<std::size_t>(count));
        // The title is the number of the arrival, so the stored order can be read from the titles.
        // Priorities start at -1: with 6 of them they run from -1 to 4, so negative values and 0
        // are covered.
        for (int i = 0; i < count; ++i)
            arrivals[static_cast<std::size_t>(i)].SetSystemNotice(
                std::to_string(i), GameDefine::NoticeIdentify::NoticIdentifyNull, GameDefine::NoticeState::NoticNull,
                static_cast<int>(draw() % static_cast<unsigned>(priorities)) - 1, "text");
        SystemNoticeData oneByOne, atOnce;
        for (const auto& n : arrivals)
            oneByOne.SetSystemNotList(n.mNoticeTitle, n.mNoticeIdentify, n.mNoticeState, n.mNoticeSort,
                                      n.mNoticeContent);
        for (int i = 0; i < heldCount; ++i) {
            const auto& n = arrivals[static_cast<std::size_t>(i)];
            atOnce.SetSystemNotList(n.mNoticeTitle, n.mNoticeIdentify, n.mNoticeState, n.mNoticeSort,
                                    n.mNoticeContent);
        }
        atOnce.AddSystemNotices({arrivals.begin() + heldCount, arrivals.end()});
        // And what it means: places by arrival, newest first in each priority.
        std::vector<std::pair<std::string, int>> expected;
        // The arrivals of each priority, oldest first.
        std::map<int, std::vector<int>> members;
        for (int i = 0; i < count; ++i) members[arrivals[static_cast<std::size_t>(i)].mNoticeSort].push_back(i);
        // How many places of each priority are filled so far; a priority not seen yet starts at 0.
        std::map<int, int> taken;
        for (int i = 0; i < count; ++i) {
            const int sort = arrivals[static_cast<std::size_t>(i)].mNoticeSort;
            const std::vector<int>& m = members[sort];
            const int k = taken[sort]++;
            // The k-th place of a priority gets its k-th newest notice, counted from the end of m.
            // For arrivals 0 to 3 with the priorities 2, 1, 2, 1, the places get 2, 3, 0, 1 with
            // the child orders 0, 0, 1, 1. k stays below m.size(), because each arrival takes one
            // place.
            expected.emplace_back(std::to_string(m[m.size() - 1 - static_cast<std::size_t>(k)]), k);
        }
        // Both stores are compared with the model, not just with each other, so a mistake they
        // share would show as well.
        for (const SystemNoticeData* store : {&oneByOne, &atOnce}) {
            std::vector<std::pair<std::string, int>> got;
            for (const auto& n : store->systemNotList) got.emplace_back(n.mNoticeTitle, n.mNoticChildSort);
            ASSERT_EQ(got, expected) << "round " << round << (store == &atOnce ? " at once" : " one by one");
        }
    }
}

// A list of a hundred thousand notices, all of one priority or of a few, is stored at once.
TEST(SystemNoticeStore, ALongListIsStoredInOnePass) {
    // With 1 all notices share a priority, with 3 they take turns, and with 100000 each has its
    // own, so both long groups and a great many groups are timed.
    for (const unsigned priorities : {1u, 3u, 100000u}) {
        SystemNoticeData store;
        std::vector<SystemNoticeData::SystemNoticeType> arrivals(100000);
        for (std::size_t i = 0; i < arrivals.size(); ++i)
            arrivals[i].SetSystemNotice("T", GameDefine::NoticeIdentify::NoticIdentifyNull,
                                        GameDefine::NoticeState::NoticNull,
                                        static_cast<int>(i % priorities), "text");
        // The list is built before the clock starts, so only the storing is timed. A steady clock
        // is not moved by changes of the system time.
        const auto start = std::chrono::steady_clock::now();
        store.AddSystemNotices(std::move(arrivals));
        const auto spent = std::chrono::steady_clock::now() - start;
        // One pass takes milliseconds; a walk of the list per notice took minutes.
        EXPECT_LT(spent, std::chrono::seconds(10)) << priorities << " priorities";
        ASSERT_EQ(store.systemNotList.size(), 100000u);
        EXPECT_EQ(store.systemNotList.front().mNoticChildSort, 0);
        // The last place holds the oldest notice of its priority. With three priorities, index
        // 99999 has priority 0, which it shares with 33334 notices, so its child order is 33333.
        EXPECT_EQ(store.systemNotList.back().mNoticChildSort, priorities == 1u ? 99999 : priorities == 3u ? 33333 : 0);
    }
}

TEST_F(TableFixture, TipBagHandsOutEveryTipOnceBeforeRefilling) {
    Write("Config/LoadingTips", Table("LoadingTips", R"(<t Num="1"/><t Num="2"/><t Num="3"/>)"));
    // Three draws that give three different ids leave no room for a repeat. The second round shows
    // that the bag fills up again once it is empty.
    for (int round = 0; round < 2; ++round) {
        std::set<int> shown;
        for (int screen = 0; screen < 3; ++screen) {
            // The draw gets the address of the shared list, because a drawn id has to leave the
            // bag itself and not a copy of it.
            shown.insert(GameDefine::GameMethod::GetRandIntArrayFromList(&LoadingTipData::GetIdList(), 1)[0]);
        }
        EXPECT_EQ(shown, (std::set<int>{1, 2, 3})) << "round " << round;
    }
    // GetIdList must return the stored list by reference, or the draws above would not use it up.
    EXPECT_EQ(&LoadingTipData::GetIdList(), &LoadingTipData::IdList);
}

TEST_F(TableFixture, TipBagStaysEmptyWhileTheTableIsMissing) {
    EXPECT_TRUE(LoadingTipData::GetIdList().empty());
    EXPECT_TRUE(LoadingTipData::GetIdList().empty());
    // A failed load is not remembered: each call tries again and logs the missing file once more,
    // hence two lines for two calls.
    EXPECT_EQ(log_.Count(" error infos: 没有找到指定的xml文件：Config/LoadingTips"), 2);
}

TEST(SmallData, ColorKeyDefaultsToWhiteAtTheEnd) {
    ColorKey key;
    EXPECT_EQ(key.color, engine::Color(1, 1, 1, 1));
    // Exact comparison works here because 1 and 0.25 have exact float values.
    EXPECT_EQ(key.time, 1.0f);
    ColorKey red(engine::Color::red(), 0.25f);
    EXPECT_EQ(red.color, engine::Color::red());
    EXPECT_EQ(red.time, 0.25f);
}

}  // namespace
}  // namespace configtest
