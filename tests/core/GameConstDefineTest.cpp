/*
 * Checks two lookups: which goods ids count as heroes or runes, and which music text belongs to a
 * map id. The tests only compare returned values, so they need no fixture.
 */
#include "core/GameConstDefine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/AudioDefine.h"

namespace {

using GameDefine::AudioDefine;
using GameDefine::GameConstDefine;

TEST(GameConstDefineTest, GoodsIdRangesOfHeroesAndRunes) {
    struct Case {
        std::int64_t id;
        bool hero, rune;
    };
    // Both ends of each range are exclusive: 100000 and 110000 are no heroes, 120000 and 130000 no
    // runes.
    const Case cases[] = {{100000, false, false}, {100001, true, false},      {109999, true, false},
                          {110000, false, false}, {120000, false, false},     {120001, false, true},
                          {129999, false, true},  {130000, false, false},     {1, false, false},
                          {-100001, false, false}, {4294967295LL, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameConstDefine::IfHeroBuyCfg(c.id), c.hero) << c.id;
        EXPECT_EQ(GameConstDefine::IfRuneBuyCfg(c.id), c.rune) << c.id;
    }
}

TEST(GameConstDefineTest, MapMusicByMapId) {
    // The std::string on one side makes this compare text, not pointers.
    EXPECT_EQ(std::string(AudioDefine::GetMapBgAudio(1002)), AudioDefine::GetMapBgAudio(1000));
    EXPECT_NE(std::string(AudioDefine::GetMapBgAudio(1001)), AudioDefine::GetMapBgAudio(1003));
    EXPECT_EQ(std::string(AudioDefine::GetMapBgAudio(999)), "");
    EXPECT_EQ(std::string(AudioDefine::GetMapBgAudio(1004)), "");
}

}  // namespace
