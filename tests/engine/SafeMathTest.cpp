/*
 * Checks the saturating integer, float-to-integer and clock arithmetic, where a result that does
 * not fit stops at the nearer limit instead of wrapping or being undefined. Sums, differences and
 * products are compared with a reference worked out in long double for pairs of edge values, in
 * several widths and both signednesses. Fixed cases then pin the exact boundaries, where being off
 * by one would show. The tests share no state, so each can run alone.
 */
#include "engine/SafeMath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using engine::SatAdd;
using engine::SatCast;
using engine::SatMul;
using engine::SatNarrow;
using engine::SatSub;

// For integer types this is the lowest value. For floating types numeric_limits::min() is the
// smallest positive normal number, so use it with integers.
template <class T>
constexpr T Min = std::numeric_limits<T>::min();
template <class T>
constexpr T Max = std::numeric_limits<T>::max();

// Every result that fits is the plain operator's; the others stop at the limit on the side
// the exact result lies.
template <class T>
void CheckArithmetic() {
    // Small numbers next to both ends. In an unsigned type -1 becomes the maximum and -10 the
    // maximum less 9. In 16 bits Max / 10 is 3276, which times 10 is 32760 and still fits, while
    // Max / 2 times 7 does not.
    const T values[] = {0, 1, static_cast<T>(-1), 2, 7, 10, static_cast<T>(-10), Max<T> / 2, Max<T> / 10, Max<T>,
                        Min<T>, static_cast<T>(Min<T> / 2), static_cast<T>(Max<T> - 1), static_cast<T>(Min<T> + 1)};
    for (T a : values) {
        for (T b : values) {
            // The range of long double holds the result of any pair here, so the reference does
            // not overflow before it is compared with the limits.
            const long double sum = static_cast<long double>(a) + b;
            const long double diff = static_cast<long double>(a) - b;
            const long double prod = static_cast<long double>(a) * b;
            // In 16 bits 32767 + 1 is 32768, above the maximum, so 32767 is expected. In an
            // unsigned type 0 - 1 is -1, so 0 is expected.
            auto expect = [](long double exact) {
                if (exact > static_cast<long double>(Max<T>)) return Max<T>;
                if (exact < static_cast<long double>(Min<T>)) return Min<T>;
                return static_cast<T>(exact);
            };
            EXPECT_EQ(SatAdd(a, b), expect(sum)) << +a << " + " << +b;
            EXPECT_EQ(SatSub(a, b), expect(diff)) << +a << " - " << +b;
            EXPECT_EQ(SatMul(a, b), expect(prod)) << +a << " * " << +b;
        }
    }
}

TEST(SafeMathTest, SumsDifferencesAndProductsStopAtTheLimits) {
    CheckArithmetic<std::int32_t>();
    CheckArithmetic<std::int16_t>();
    CheckArithmetic<std::uint32_t>();
    CheckArithmetic<std::int64_t>();
    CheckArithmetic<std::uint64_t>();
    // The cases the client meets: a server time against the client clock, and scaling.
    using I = std::int64_t;
    EXPECT_EQ(SatSub<I>(1700000000000, Min<I>), Max<I>);
    // The exact result lies four below the minimum.
    EXPECT_EQ(SatSub<I>(-5, Max<I>), Min<I>);
    EXPECT_EQ(SatSub<I>(1700000000000, 1699999990000), 10000);
    EXPECT_EQ(SatAdd<I>(Max<I>, 1), Max<I>);
    EXPECT_EQ(SatAdd<I>(Min<I>, -1), Min<I>);
    // The two ends cancel to -1, which fits, so extreme operands alone must not trigger the limit.
    EXPECT_EQ(SatAdd<I>(Min<I>, Max<I>), -1);
    // The minimum has no positive counterpart in two's complement, so its negation stops at the
    // maximum. The negated maximum on the next line does fit, one above the minimum.
    EXPECT_EQ(SatMul<I>(Min<I>, -1), Max<I>);
    EXPECT_EQ(SatMul<I>(Max<I>, -1), Min<I> + 1);
    // The factor is 9223372036854776, and a thousand times that passes the maximum by 193.
    EXPECT_EQ(SatMul<I>(Max<I> / 1000 + 1, 1000), Max<I>);
    EXPECT_EQ(SatMul<I>(-(Max<I> / 1000 + 1), 1000), Min<I>);
    EXPECT_EQ(SatMul<I>(123456789, 1000), 123456789000);
}

TEST(SafeMathTest, NarrowingHoldsTheValueAtTheTargetsLimits) {
    EXPECT_EQ(SatNarrow<std::int32_t>(std::int64_t{42}), 42);
    EXPECT_EQ(SatNarrow<std::int32_t>(std::int64_t{-42}), -42);
    EXPECT_EQ(SatNarrow<std::int32_t>(Max<std::int64_t>), Max<std::int32_t>);
    EXPECT_EQ(SatNarrow<std::int32_t>(Min<std::int64_t>), Min<std::int32_t>);
    // Seen as a signed number this source would be -1; the comparison has to respect the
    // signedness of both types.
    EXPECT_EQ(SatNarrow<std::int32_t>(Max<std::uint64_t>), Max<std::int32_t>);
    EXPECT_EQ(SatNarrow<std::uint32_t>(std::int32_t{-1}), 0u);
    // Dropping the high bits would give 44 instead.
    EXPECT_EQ(SatNarrow<std::uint8_t>(300), 255);
}

TEST(SafeMathTest, FloatToIntegerIsDefinedForEveryValue) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float v;
        std::int32_t i32;
        std::int64_t i64;
        std::uint32_t u32;
    };
    // Fractions are cut towards zero, so -2.9 gives -2, and 0 in the unsigned type. Values beyond
    // a limit stop at it and NaN gives 0. A plain cast of the out-of-range values and of NaN would
    // be undefined behaviour.
    const Case cases[] = {
        {0.0f, 0, 0, 0},
        {-0.0f, 0, 0, 0},
        {2.9f, 2, 2, 2},
        {-2.9f, -2, -2, 0},
        {-0.5f, 0, 0, 0},
        {123456.75f, 123456, 123456, 123456},
        {2147483520.0f, 2147483520, 2147483520, 2147483520u},  // the largest float below 2^31
        {2147483648.0f, Max<std::int32_t>, 2147483648, 2147483648u},
        {-2147483648.0f, Min<std::int32_t>, -2147483648LL, 0},
        {-2147483904.0f, Min<std::int32_t>, -2147483904LL, 0},
        {4294967296.0f, Max<std::int32_t>, 4294967296LL, Max<std::uint32_t>},
        {9.3e18f, Max<std::int32_t>, Max<std::int64_t>, Max<std::uint32_t>},
        {-9.3e18f, Min<std::int32_t>, Min<std::int64_t>, 0},
        {inf, Max<std::int32_t>, Max<std::int64_t>, Max<std::uint32_t>},
        {-inf, Min<std::int32_t>, Min<std::int64_t>, 0},
        {nan, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SatCast<std::int32_t>(c.v), c.i32) << c.v;
        EXPECT_EQ(SatCast<std::int64_t>(c.v), c.i64) << c.v;
        EXPECT_EQ(SatCast<std::uint32_t>(c.v), c.u32) << c.v;
        // A double holds each float exactly, so the same answers are expected from the wider
        // source.
        EXPECT_EQ(SatCast<std::int32_t>(static_cast<double>(c.v)), c.i32) << c.v;
    }
    EXPECT_EQ(SatCast<std::int32_t>(2147483647.9), Max<std::int32_t>);
    EXPECT_EQ(SatCast<std::int32_t>(-2147483648.9), Min<std::int32_t>);
    // This is 2^63, one above the largest 64-bit integer, which a double cannot represent itself.
    // The test for the upper limit therefore has to include equality with 2^63.
    EXPECT_EQ(SatCast<std::int64_t>(9223372036854775808.0), Max<std::int64_t>);
    EXPECT_EQ(SatCast<std::int64_t>(-9223372036854775808.0), Min<std::int64_t>);
    EXPECT_EQ(SatCast<std::int16_t>(-32769.0f), Min<std::int16_t>);
}

TEST(SafeMathTest, AMomentPlusASpanStopsAtTheClocksEnds) {
    using Clock = std::chrono::system_clock;
    using std::chrono::seconds;
    // Read once, so both sides of each comparison start from the same moment.
    const Clock::time_point now = Clock::now();
    EXPECT_EQ(engine::SatAdd(now, seconds(90061)), now + seconds(90061));
    EXPECT_EQ(engine::SatAdd(now, seconds(-5)), now - seconds(5));
    // So many seconds overflow when turned into the clock's finer ticks, so the limit has to be
    // applied before that conversion.
    EXPECT_EQ(engine::SatAdd(now, seconds(Max<std::int64_t>)), Clock::time_point::max());
    EXPECT_EQ(engine::SatAdd(now, seconds(Min<std::int64_t>)), Clock::time_point::min());
    EXPECT_EQ(engine::SatAdd(Clock::time_point::max(), Clock::duration(1)), Clock::time_point::max());
}

}  // namespace
