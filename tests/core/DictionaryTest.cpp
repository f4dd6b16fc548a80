/*
 * Fixes the walk order of the dictionary, which follows its storage slots, and checks it by hand,
 * against a plain model, and together with its heap use. Removing an entry frees its slot, and the
 * slot freed last is filled first, so a key added after removals can turn up in the middle of a
 * walk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "testkit/AllocationCounter.h"

TEST(Dictionary, WalksInInsertionOrderReusingTheLastFreedSlotFirst) {
    Vantrel::Dictionary<int, std::string> d;
    for (int k : {10, 20, 30, 40}) d.Add(k, std::to_string(k));
    d.Remove(20);
    d.Remove(40);
    d.Add(50, "50");  // takes 40's slot (freed last)
    d.Add(60, "60");  // then 20's
    d.Add(70, "70");
    // The slots began as 10, 20, 30, 40. Slot 1 was freed, then slot 3, so 50 went into 3 and 60
    // into 1; 70 found no free slot and went to the end.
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

TEST(Dictionary, ManyAddsAndRemovesKeepTheWalkOrderOfAReferenceOfSlotsAndAFreeList) {
    // The order rule, kept the plain way: slots in order, the last freed taken first.
    struct Reference {
        std::vector<std::pair<bool, long long>> slots;
        std::vector<std::size_t> freed;
        void Add(long long k) {
            if (freed.empty()) {
                slots.emplace_back(true, k);
            } else {
                slots[freed.back()] = {true, k};
                freed.pop_back();
            }
        }
        void Remove(long long k) {
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i].first && slots[i].second == k) {
                    // The slot is only marked unused. Erasing it would shift the later ones and
                    // make the indices in freed wrong.
                    slots[i].first = false;
                    freed.push_back(i);
                }
        }
        std::vector<long long> Keys() const {
            std::vector<long long> out;
            for (const auto& [used, k] : slots)
                if (used) out.push_back(k);
            return out;
        }
    } reference;
    Vantrel::Dictionary<long long, long long> d;
    unsigned seed = 7;
    // The fixed seed makes a failing run repeatable, and unsigned overflow simply wraps. The
    // caller shifts off the low bits, which repeat after a short period in this kind of generator.
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int step = 0; step < 4000; ++step) {
        // Keys that share their low bits, as aligned pointers and strided ids do.
        const long long k = static_cast<long long>((next() >> 8) % 97) * 64 - 2048;
        // Each step toggles one key. Only 97 are possible, -2048 to 4096 in steps of 64, so 4000
        // steps mix many removals with the adds.
        if (d.ContainsKey(k)) {
            EXPECT_TRUE(d.Remove(k));
            reference.Remove(k);
        } else {
            d.Add(k, k * 3);
            reference.Add(k);
        }
        if (step % 500 == 0 || step == 3999) {
            ASSERT_EQ(d.Keys(), reference.Keys()) << step;
            for (long long key : reference.Keys()) ASSERT_EQ(*d.Find(key), key * 3) << step;
        }
    }
    EXPECT_FALSE(d.Remove(123456));
    EXPECT_EQ(d.Count(), reference.Keys().size());
}

TEST(Dictionary, AddingToAWarmDictionaryAllocatesNothing) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    Vantrel::Dictionary<std::int64_t, std::shared_ptr<int>> d;
    auto value = std::make_shared<int>(1);
    // Filling to 300 entries and emptying again leaves the storage grown. The counted part below
    // never holds more than 300 at once, so it needs no new memory, and copying the shared_ptr
    // only raises its use count.
    for (std::int64_t k = 0; k < 300; ++k) d.Add(-k, value);
    for (std::int64_t k = 0; k < 300; ++k) d.Remove(-k);
    testkit::AllocationCounter counter;
    for (std::int64_t k = 300; k < 600; ++k) d.Add(-k, value);
    for (std::int64_t k = 300; k < 450; ++k) d.Remove(-k);
    for (std::int64_t k = 600; k < 750; ++k) d.Set(-k, value);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(d.Count(), 300u);
}
