/*
 * Pins down how GameMethod turns separated text into lists, vectors, colours and dictionaries, and
 * tests its weighted picks, clock text and word filter. Malformed numbers make a call throw, while
 * a wrong number of vector parts is logged first and then either tolerated or raised as an index
 * error. The filter reads the static list GameMethod::split, so each filter case assigns it before
 * calling GetSplitStr.
 */
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/GameMethod.h"
#include "testkit/LogCapture.h"

using GameDefine::GameMethod;

TEST(GameMethodParse, IntFloatAndStringLists) {
    // A lone "0" stands for an empty int list, yet within a longer list 0 is an ordinary value.
    // Float lists have no such rule.
    EXPECT_TRUE(GameMethod::ResolveToIntList("0", ',').empty());
    EXPECT_EQ(GameMethod::ResolveToIntList("0,1", ','), (std::vector<int>{0, 1}));
    EXPECT_EQ(GameMethod::ResolveToIntList(" 12 ;-3", ';'), (std::vector<int>{12, -3}));
    EXPECT_EQ(GameMethod::ResolveToFloatList("0", ','), (std::vector<float>{0.0f}));
    EXPECT_EQ(GameMethod::ResolveToFloatList("1.5,2e1", ','), (std::vector<float>{1.5f, 20.0f}));
    // String lists keep empty pieces, so two separators give three pieces and empty text gives one
    // empty string.
    EXPECT_EQ(GameMethod::ResolveToStrList("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(GameMethod::ResolveToStrList("", ','), (std::vector<std::string>{""}));
}

TEST(GameMethodParse, MalformedPiecesFailTheWholeCall) {
    // Empty text throws here, unlike in a string list. 2147483648 is one above the largest int;
    // the smallest int, tested last, still parses.
    const char* badInts[] = {"", "1,", ",5", "1,x", "2147483648", "1.5", "0x10", "1 2"};
    for (const char* text : badInts) EXPECT_THROW(GameMethod::ResolveToIntList(text, ','), FormatError) << text;
    // Words such as nan and inf are refused although the C library's float parsing would take
    // them; 1e400 is beyond the float range.
    const char* badFloats[] = {"", "1,,2", "nan", "inf", "1,5f", "1e400"};
    for (const char* text : badFloats) EXPECT_THROW(GameMethod::ResolveToFloatList(text, ','), FormatError) << text;
    EXPECT_EQ(GameMethod::ResolveToIntList("-2147483648", ','), (std::vector<int>{INT32_MIN}));
}

TEST(GameMethodParse, VectorsLogAWrongCountAndUseOrFailOnTheParts) {
    testkit::LogCapture log;
    // A surplus part is logged and dropped; with too few parts the same message is logged before
    // the missing third part throws.
    EXPECT_EQ(GameMethod::ResolveToVector3("1,2,3,4", ','), engine::Vector3(1, 2, 3));
    EXPECT_TRUE(log.Contains("Vector3 Convert Error: 1,2,3,4"));
    log.Clear();
    EXPECT_THROW(GameMethod::ResolveToVector3("1,2", ','), IndexError);
    EXPECT_TRUE(log.Contains("Vector3 Convert Error: 1,2"));
    // Server coordinates are hundredths: 150 becomes 1.5 and -250 becomes -2.5.
    EXPECT_EQ(GameMethod::ResolveToVector3AsServer("150,0,-250", ','), engine::Vector3(1.5f, 0, -2.5f));
    engine::Color c = GameMethod::ResolveToColor("255,128,0");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // Channels are divided by 255, so 128 gives about 0.50196; alpha is not in the text and
    // becomes 1.
    EXPECT_NEAR(c.g, 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    log.Clear();
    EXPECT_EQ(GameMethod::ResolveToVector2("3,4,5"), engine::Vector2(3, 4));
    EXPECT_TRUE(log.Contains("Vector3 Convert Error: 3,4,5"));
}

TEST(GameMethodParse, IntDictPairsKeysWithValues) {
    // Pairing goes by position and the keys set the count: the surplus value 30 is ignored, while
    // a key without a value throws. A repeated key throws instead of overwriting.
    auto d = GameMethod::ResolveToIntDict("1,2", "10,20,30", ',');
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d.at(1), 10);
    EXPECT_EQ(d.at(2), 20);
    EXPECT_THROW(GameMethod::ResolveToIntDict("1,1", "5,6", ','), DuplicateKeyError);
    EXPECT_THROW(GameMethod::ResolveToIntDict("1,2,3", "5,6", ','), IndexError);
}

TEST(GameMethodParse, WeightedPickAndPickWithoutReplacement) {
    // Index 1 covers rolls up to 0.3 and index 0 the rest, so 0.29 gives 1 and 0.31 gives 0.
    EXPECT_EQ(GameMethod::RandProbablityIndex({0.7f, 0.3f}, 0.29), 1);
    EXPECT_EQ(GameMethod::RandProbablityIndex({0.7f, 0.3f}, 0.31), 0);
    EXPECT_EQ(GameMethod::RandProbablityIndex({}, 0.5), 0);
    // The weights add up to 0.4 only; a roll beyond the sum falls back to index 0.
    EXPECT_EQ(GameMethod::RandProbablityIndex({0.2f, 0.2f}, 0.9), 0);
    EXPECT_EQ(GameMethod::RandProbablityIndex({0.5f, 0.5f}, 0.1), 1);  // equal weights: higher index first
    std::vector<int> one{5};
    // Picked values are removed from the caller's list, and slots left over once it is empty are
    // filled with 0.
    EXPECT_EQ(GameMethod::GetRandIntArrayFromList(&one, 3), (std::vector<int>{5, 0, 0}));
    EXPECT_TRUE(one.empty());
    std::vector<int> many{1, 2, 3, 4};
    auto picked = GameMethod::GetRandIntArrayFromList(&many, 4);
    // The order of the picks is random, so sorting comes before the comparison.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 3, 4}));
}

TEST(GameMethodParse, BattleClockTextCountsAllMinutes) {
    // Hours are folded into minutes, 1 * 60 + 2 = 62, and 600 seconds carry over into 10 minutes.
    EXPECT_EQ(GameMethod::GetCurrSystemTime(1, 2, 5), "62:05");
    EXPECT_EQ(GameMethod::GetCurrSystemTime(0, 0, 7), "00:07");
    EXPECT_EQ(GameMethod::GetCurrSystemTime(0, 0, 0), "00:00");
    EXPECT_EQ(GameMethod::GetCurrSystemTime(0, 0, 600), "10:00");
}

TEST(GameMethodFilter, BannedWordsAreStarredIgnoringCase) {
    GameMethod::split = {"bad"};
    EXPECT_EQ(GameMethod::GetSplitStr("Bad BAD bAd"), "*** *** ***");
    EXPECT_EQ(GameMethod::GetSplitStr("ba d"), "ba d");
    GameMethod::split = {"ab", "b"};
    EXPECT_EQ(GameMethod::GetSplitStr("abb"), "***");
    // An empty word must match nothing, and a word made of stars must not disturb the result.
    GameMethod::split = {"坏蛋", "", "**"};
    EXPECT_EQ(GameMethod::GetSplitStr("你是坏蛋!"), "你是**!");  // one star per text unit
    GameMethod::split.clear();
    EXPECT_EQ(GameMethod::GetSplitStr("anything"), "anything");
}

TEST(GameMethodFilter, LetterCaseIsIgnoredInEveryScript) {
    // Stars are counted in UTF-16 units, not UTF-8 bytes: the five Cyrillic letters take ten bytes
    // but give five stars.
    struct Case {
        const char* word;
        const char* text;
        const char* filtered;
    } cases[] = {
        {"été", "ÉTÉ, Été", "***, ***"},
        {"дурак", "ДУРАК и ДуРаК", "***** и *****"},
        {"ｂａｄ", "ＢＡＤ", "***"},  // fullwidth letters
        {"ÉTÉ", "été", "***"},
        // A letter outside the basic plane takes two text units, so two stars.
        {"\U00010428", "x\U00010400", "x**"},
        // Simple mappings only: the sharp s has no one-letter upper case, so it meets only itself.
        {"ß", "SS ß", "SS *"},
        {"дурак", "дурок", "дурок"},
    };
    for (const Case& c : cases) {
        GameMethod::split = {c.word};
        EXPECT_EQ(GameMethod::GetSplitStr(c.text), c.filtered) << c.word << " in " << c.text;
    }
}
