/*
 * Checks the tables that turn enumerators into text and back. A value with an entry prints as its
 * enumerator's exact spelling, and any other value prints as its number. The event table is also
 * walked row by row, to show that its ids and names are unique and that parsing a name returns the
 * id of its row.
 */
#include "core/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "core/EGameEvent.h"
#include "core/GameLog.h"

namespace {

using E = EGameEvent;

TEST(EnumNamesTest, GameEventsPrintTheirEnumeratorNamesOrTheirNumber) {
    // The last four values sit just outside the id blocks: 0 and 293 on either side of 1 to 292,
    // -1013 and -5016 one below the lowest id of theirs.
    const std::pair<E, const char*> cases[] = {
        {E::eGameEvent_ErrorStr, "eGameEvent_ErrorStr"},
        {E::eGameEvent_ReconnectToBatttle, "eGameEvent_ReconnectToBatttle"},
        {E::eGameEent_ScenseChange, "eGameEent_ScenseChange"},
        {E::eGameEvent_NotifyOneTaskRewards, "eGameEvent_NotifyOneTaskRewards"},
        {E::eGameEent_UIGuideInputNickNameEnd, "eGameEent_UIGuideInputNickNameEnd"},
        {E::eGameEvent_SecondaryGuideTipToShopCpEnd, "eGameEvent_SecondaryGuideTipToShopCpEnd"},
        {E::eGameEvent_UIGuideSelectHeroCommitStart, "eGameEvent_UIGuideSelectHeroCommitStart"},
        {static_cast<E>(0), "0"},
        {static_cast<E>(293), "293"},
        {static_cast<E>(-1013), "-1013"},
        {static_cast<E>(-5016), "-5016"},
    };
    for (const auto& [value, name] : cases) EXPECT_EQ(Vantrel::EnumName(value), name);

    EXPECT_EQ(static_cast<int>(E::eGameEvent_ShowLogicMessage), 283);
    EXPECT_EQ(static_cast<int>(E::eGameEent_UIGuideInputNickNameStart), -8000);
    EXPECT_EQ(static_cast<int>(E::eGameEvent_SecondaryGuideTipToBuyStart), -5008);
}

TEST(EnumNamesTest, TheGameEventTableHoldsEveryIdOnce) {
    const Vantrel::EnumNameTable& table = VantrelEnumNames(E{});
    ASSERT_EQ(table.Size(), static_cast<std::size_t>(kEGameEventCount));
    EXPECT_EQ(kEGameEventCount, 334);
    // Sets drop repeats, so 334 values and 334 names from 334 rows prove that neither column holds
    // a duplicate.
    std::set<std::int64_t> values;
    std::set<std::string> names;
    int oddPrefix = 0, tripleT = 0;
    for (const auto& row : table.Rows()) {
        values.insert(row.value);
        names.insert(row.name);
        const std::string name = row.name;
        // Searching backwards from position 0 can match only at the front, which makes this a
        // prefix test; the result adds 0 or 1.
        oddPrefix += name.rfind("eGameEent_", 0) == 0;
        tripleT += name.find("Batttle") != std::string::npos;
        std::int64_t back = 0;
        EXPECT_TRUE(table.TryParse(name, &back));
        EXPECT_EQ(back, row.value);
    }
    EXPECT_EQ(values.size(), 334u);
    EXPECT_EQ(names.size(), 334u);
    EXPECT_EQ(oddPrefix, 9);
    EXPECT_EQ(tripleT, 2);
    // Ids 1 to 292 without a gap, then the three tutorial blocks.
    for (int v = 1; v <= 292; ++v) EXPECT_NE(table.Find(v), nullptr) << v;
    // These blocks hold 13, 16 and 13 ids. With the 292 before them that makes 334, the whole
    // table, so no id lies elsewhere.
    for (auto [first, last] : {std::pair{-1012, -1000}, std::pair{-5015, -5000}, std::pair{-8012, -8000}})
        for (int v = first; v <= last; ++v) EXPECT_NE(table.Find(v), nullptr) << v;
    EXPECT_FALSE(table.TryParse("eGameEvent_Nothing", nullptr));
}

TEST(EnumNamesTest, NestedEnumerationsHaveTablesToo) {
    using T = Vantrel::GameLog::UIEventType;
    EXPECT_EQ(Vantrel::EnumName(T::UIEventType_Charge), "UIEventType_Charge");
    EXPECT_EQ(Vantrel::EnumName(T::UIEventType_None), "UIEventType_None");
    // 1 is an id in the event table but has no name here: each enumeration is looked up in its own
    // table.
    EXPECT_EQ(Vantrel::EnumName(static_cast<T>(1)), "1");
}

}  // namespace
