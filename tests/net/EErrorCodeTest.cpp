/*
 * Checks the error code enum against literal numbers and names, in both directions, and then scans
 * the whole list for duplicates. The total of 82 stands in four checks, so adding or removing a
 * code means changing them all.
 */
#include "net/EErrorCode.h"

#include <gtest/gtest.h>

#include <set>

using Wuxo::Zorv::GameData::EErrorCode;
namespace gd = Wuxo::Zorv::GameData;

TEST(EErrorCode, ValuesAndNames) {
    EXPECT_EQ(gd::kEErrorCodeCount, 82);
    struct Case {
        EErrorCode code;
        int value;
        const char* name;
    };
    // Literal numbers catch a code that has shifted; for example, eEC_NullUser must be -131072 +
    // 17 = -131055.
    const Case cases[] = {
        {EErrorCode::eEC_ConstInvalid, -2, "eEC_ConstInvalid"},
        {EErrorCode::eNormal, 0, "eNormal"},
        {EErrorCode::eEC_InvalidUserName, -65476, "eEC_InvalidUserName"},
        {EErrorCode::eEC_Zorv_Begin, -131072, "eEC_Zorv_Begin"},
        {EErrorCode::eEC_NullUser, -131072 + 17, "eEC_NullUser"},
        {EErrorCode::eEc_CannotSelGoodsWhenDeath, -130813, "eEc_CannotSelGoodsWhenDeath"},
        {EErrorCode::eEC_AccountTheGame, -130756, "eEC_AccountTheGame"},
        {EErrorCode::eEC_ZorvClient_Begin, -196608, "eEC_ZorvClient_Begin"},
        {EErrorCode::eEC_LoadConfigFileFail, -196579, "eEC_LoadConfigFileFail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.code), c.value);
        EXPECT_EQ(Vantrel::EnumName(c.code), c.name);
        std::int64_t parsed = 0;
        // Fatal on failure, since parsed holds a meaningful value only after a successful parse.
        ASSERT_TRUE(VantrelEnumNames(c.code).TryParse(c.name, &parsed));
        EXPECT_EQ(parsed, c.value);
    }
    // A code the client does not know prints as its number.
    EXPECT_EQ(Vantrel::EnumName(static_cast<EErrorCode>(-130000)), "-130000");
    std::int64_t unused = 0;
    EXPECT_FALSE(VantrelEnumNames(EErrorCode::eNormal).TryParse("eEC_NoSuchCode", &unused));
    EXPECT_EQ(VantrelEnumNames(EErrorCode::eNormal).Size(), 82u);

    // Names and values are each unique.
    std::set<int> values;
    std::set<std::string_view> names;
// Runs once per list entry. A set drops repeats, so two names sharing one value would leave values
// at 81 while names stays at 82.
#define VANTREL_COLLECT(name, value) \
    values.insert(value);            \
    names.insert(#name);
    VANTREL_EERRORCODE_LIST(VANTREL_COLLECT)
#undef VANTREL_COLLECT
    EXPECT_EQ(values.size(), 82u);
    EXPECT_EQ(names.size(), 82u);
}
