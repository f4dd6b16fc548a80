#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Dictionary.h"

TEST(Dictionary, WalksInInsertionOrderReusingTheLastFreedSlotFirst) {
    Vantrel::Dictionary<int, std::string> d;
    for (int k : {10, 20, 30, 40}) d.Add(k, std::to_string(k));
    d.Remove(20);
    d.Remove(40);
    d.Add(50, "50");  // takes 40's slot (freed last)
    d.Add(60, "60");  // then 20's
    d.Add(70, "70");
    EXPECT_EQ(d.Keys(), (std::vector<int>{10, 60, 30, 50, 70}));
    d.Set(30, "thirty");  // replacing keeps the place
    EXPECT_EQ(d.Keys(), (std::vector<int>{10, 60, 30, 50, 70}));
    EXPECT_EQ(*d.Find(30), "thirty");
    EXPECT_THROW(d.Add(10, "again"), DuplicateKeyError);
    EXPECT_EQ(d.Count(), 5u);
    std::vector<int> backwards;
    auto keys = d.Keys();
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) backwards.push_back(*it);
    EXPECT_EQ(backwards, (std::vector<int>{70, 50, 30, 60, 10}));
    d.Clear();
    d.Add(1, "1");
    EXPECT_EQ(d.Keys(), (std::vector<int>{1}));
}
