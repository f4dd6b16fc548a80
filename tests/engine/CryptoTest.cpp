#include "engine/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64, EncodesAndDecodesStandardVectors) {
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},  // both non-alphanumeric characters of the alphabet
        {"[\"A0\",\"\xe5\x90\x8d\"]", "WyJBMCIsIuWQjSJd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Base64Encode(c.bytes), c.text) << c.text;
        const auto back = engine::Base64Decode(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteValueAndLongInput) {
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    std::string big;
    for (int i = 0; i < 5000; ++i) big += all;  // over a megabyte: more than one encoder slice
    for (const std::string* bytes : {&all, &big}) {
        const auto back = engine::Base64Decode(engine::Base64Encode(*bytes));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, *bytes);
    }
}

TEST(Base64, RejectsTextThatIsNotStrictBase64) {
    const char* bad[] = {
        "Zg",         // not whole groups
        "Zg=",        // short group
        "Zm9vY",      // five characters
        "Zm 9v",      // white space inside
        "Zm9v\n",     // trailing new line
        " Zm9v",      // leading space
        "Zm9v====",   // a group of padding only
        "Z===",       // three pad characters
        "Zg==Zm9v",   // padding in the middle
        "Z=g=",       // padding before data
        "Zm9-",       // URL-safe alphabet
        "Zm9_",
        "Zm9*",
        "=Zm9",
        "====",
        "Zh==",       // bits after the last byte must be zero ("Zg==")
        "Zm9=",       // ("Zm8=")
    };
    for (const char* text : bad) EXPECT_FALSE(engine::Base64Decode(text).has_value()) << "'" << text << "'";
    EXPECT_FALSE(engine::Base64Decode(std::string("Zm\0v", 4)).has_value());
}

}  // namespace
