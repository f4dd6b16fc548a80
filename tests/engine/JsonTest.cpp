/*
 * Checks that JSON nested deeper than a given bound is refused, both by the parser itself and by
 * the packet decoder that takes JSON from a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"
#include "engine/net/SocketIoPacket.h"

TEST(ParseJson, RefusesNestingBeyondTheBoundAndCountsOnlyRealBrackets) {
    const struct {
        std::string text;
        int maxDepth;
        bool parsed;
    } cases[] = {
        {"[[1]]", 2, true},
        {"[[[1]]]", 2, false},
        {R"({"a":{"b":[]}})", 3, true},
        {R"({"a":{"b":[]}})", 2, false},
        {R"(["[[[[[[", "{{{{"])", 1, true},      // brackets inside strings do not nest
        {R"(["a\"[[[[", 1])", 1, true},           // nor after an escaped quote
        {"[1,", 4, false},                         // not JSON at all
        {"7", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused text comes back as a discarded value. Two objects around an array count as
        // depth 3, so a bound of 2 refuses them.
        EXPECT_EQ(!engine::ParseJson(c.text, c.maxDepth).is_discarded(), c.parsed);
    }
}

TEST(ParseJson, ADeeplyNestedPacketIsRefusedBeforeAnythingWalksIt) {
    // Code that recursed once per level could run out of stack on this.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_TRUE(engine::ParseJson(deep).is_discarded());
    EXPECT_FALSE(engine::DecodeSocketIoPacket("2[\"S\"," + deep + "]").has_value());
}
