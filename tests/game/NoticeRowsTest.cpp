// The rows of a list that still hold once it is applied: the last row of each key, in the
// order the keys first appear, for short lists and for lists past the scan's reach.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/handlers/NoticeRows.h"

namespace {

using KeyedRow = std::pair<int, int>;  // key, value

std::vector<KeyedRow> Applied(const std::vector<KeyedRow>& rows) {
    std::vector<KeyedRow> applied;
    Vantrel::Network::ForLastRowPerKey(
        rows, [](const KeyedRow& r) { return r.first; }, [&](const KeyedRow& r) { applied.push_back(r); });
    return applied;
}

TEST(NoticeRowsTest, EachKeyAppliesItsLastRowInTheOrderOfItsFirst) {
    struct Case {
        const char* name;
        std::vector<KeyedRow> rows;
        std::vector<KeyedRow> applied;
    };
    std::vector<Case> cases = {
        {"empty", {}, {}},
        {"one row", {{5, 1}}, {{5, 1}}},
        {"one key again", {{5, 1}, {5, 2}}, {{5, 2}}},
        {"keys interleaved", {{1, 1}, {2, 1}, {1, 2}, {3, 1}, {2, 2}}, {{1, 2}, {2, 2}, {3, 1}}},
    };
    // Past the scan: 40 keys three times over, and 16 distinct keys then one of them again.
    Case many{"many keys", {}, {}};
    for (int round = 0; round < 3; ++round)
        for (int k = 0; k < 40; ++k) many.rows.emplace_back(k, round);
    for (int k = 0; k < 40; ++k) many.applied.emplace_back(k, 2);
    cases.push_back(many);
    Case edge{"seventeen rows", {}, {}};
    for (int k = 0; k < 16; ++k) edge.rows.emplace_back(k, 0);
    edge.rows.emplace_back(0, 1);
    edge.applied = edge.rows;
    edge.applied.pop_back();
    edge.applied[0].second = 1;
    cases.push_back(edge);
    for (const Case& c : cases) EXPECT_EQ(Applied(c.rows), c.applied) << c.name;
    // A long list leaves nothing behind for the next short one.
    EXPECT_EQ(Applied({{7, 1}, {7, 3}}), (std::vector<KeyedRow>{{7, 3}})) << "after a long list";
}

}  // namespace
