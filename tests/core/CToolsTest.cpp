/*
 * Table-driven checks of static helpers: a character filter for names, range tests on type ids,
 * and a millisecond clock whose time source can be swapped. That source is shared by the whole
 * process, so the test that replaces it puts the system clock back before it ends.
 */
#include "core/CTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

using Vantrel::CTools;
using namespace std::chrono;

TEST(CToolsTest, CheckNameAcceptsLettersDigitsAndIdeographsOnly) {
    // The escapes are UTF-8 bytes. E4 B8 80, for example, carries the bits 4, 38 and 00 in hex,
    // which join to U+4E00. The empty string passes.
    const std::pair<std::string, bool> cases[] = {
        {"abcXYZ09", true},
        {"", true},
        {"\xE5\xBC\xA0\xE4\xB8\x89", true},          // two CJK ideographs
        {"\xE4\xB8\x80\xE9\xBE\xBB", true},          // U+4E00 and U+9FBB, the ends of the block
        {"abc\xE9\xBE\xBC", false},                  // U+9FBC, just past it
        {"\xE3\x90\x80", false},                     // U+3400, an ideograph outside the block
        {"a b", false},
        {"a_b", false},
        {"\xC3\xA9", false},                         // e with acute
        {"ab\xF0\x9F\x98\x80", false},               // an emoji (two surrogate units)
        {"ab\xFF", false},                           // broken UTF-8
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(CTools::CheckName(text), ok) << text;
}

TEST(CToolsTest, TypeIdBlocksOfHeroesAndNpcs) {
    struct Case {
        std::int64_t id;
        bool hero, npc;
    };
    // Both ranges leave out their round ends: 10001 to 19999 is a hero, 20001 to 29999 an NPC, and
    // 20000 is neither. -10001 would pass a test that looked at magnitude alone.
    const Case cases[] = {{10000, false, false}, {10001, true, false}, {19999, true, false}, {20000, false, false},
                          {20001, false, true},  {29999, false, true}, {30000, false, false}, {-10001, false, false},
                          {0, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CTools::IfTypeHero(c.id), c.hero) << c.id;
        EXPECT_EQ(CTools::IfTypeNPC(c.id), c.npc) << c.id;
    }
    enum class Kind : std::uint32_t { Hero = 10001, Npc = 20001 };
    EXPECT_TRUE(CTools::IfTypeHero(Kind::Hero));
    EXPECT_TRUE(CTools::IfTypeNPC(Kind::Npc));
    EXPECT_FALSE(CTools::IfTypeHero(std::uint32_t{4294967295u}));
}

TEST(CToolsTest, ClientClockCountsMillisecondsSince1970) {
    struct Case {
        CTools::TimePoint at;
        std::int64_t ms;
    };
    const CTools::TimePoint epoch{};
    const Case cases[] = {
        {epoch + milliseconds(1500), 1500},
        {epoch + nanoseconds(999'999), 0},  // truncated
        {epoch + microseconds(2'999'999), 2999},
        {epoch + seconds(1704067200) + milliseconds(123), 1704067200123},  // 2024-01-01 00:00:00.123
        {epoch - milliseconds(1500), -1500},
    };
    for (const Case& c : cases) {
        // The lambda refers to an entry of the local table, so the last one must be replaced
        // before the table goes away.
        CTools::SetUtcClock([&] { return c.at; });
        EXPECT_EQ(CTools::GetClientUTCMillisec(), c.ms);
    }

    CTools::SetUtcClock({});  // back to the system clock
    // Readings on both sides of the call bound the result without a guess at how long the call
    // takes.
    const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t now = CTools::GetClientUTCMillisec();
    const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

}  // namespace
