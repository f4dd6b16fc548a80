#pragma once
// Arithmetic on numbers that come from outside the client: a server, a file or a player.
// Such a number may be anything its type holds, so a sum, difference or product of it
// stays at the limit of its type instead of overflowing, and a floating-point value turns
// into an integer the same way for NaN, the infinities and values beyond the range.
// For every result that fits, each function gives exactly what the plain operator or
// static_cast gives.
#include <chrono>
#include <concepts>
#include <limits>
#include <ratio>
#include <type_traits>
#include <utility>

namespace engine {

// a + b, held at the type's minimum or maximum when it does not fit.
template <std::integral T>
constexpr T SatAdd(T a, T b) {
    T r{};
    if (!__builtin_add_overflow(a, b, &r)) return r;
    if constexpr (std::is_signed_v<T>) return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return std::numeric_limits<T>::max();
}

// a - b, held at the type's minimum or maximum when it does not fit.
template <std::integral T>
constexpr T SatSub(T a, T b) {
    T r{};
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    if constexpr (std::is_signed_v<T>) return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return std::numeric_limits<T>::min();
}

// a * b, held at the type's minimum or maximum when it does not fit.
template <std::integral T>
constexpr T SatMul(T a, T b) {
    T r{};
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    if constexpr (std::is_signed_v<T>)
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return std::numeric_limits<T>::max();
}

// The value in a narrower (or differently signed) integer type, held at that type's limits.
template <std::integral To, std::integral From>
constexpr To SatNarrow(From v) {
    if (std::cmp_less(v, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(v, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(v);
}

// The value truncated toward zero, as static_cast does; NaN gives 0, and a value beyond the
// integer's range (the infinities too) gives the nearest limit.
template <std::integral I, std::floating_point F>
constexpr I SatCast(F v) {
    if (v != v) return 0;
    // 2^digits: the first value above the maximum, exact in any floating-point type.
    constexpr F above = static_cast<F>(I{1} << (std::numeric_limits<I>::digits - 1)) * F{2};
    if (v >= above) return std::numeric_limits<I>::max();
    if (v <= static_cast<F>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    return static_cast<I>(v);
}

// A moment plus a span, held at the clock's first or last moment when it does not fit. The
// span's unit is a whole number of the clock's ticks (seconds on a nanosecond clock).
template <class Clock, class Dur, std::signed_integral Rep, class Period>
    requires(sizeof(Rep) <= 8 && sizeof(typename Dur::rep) <= 8)
constexpr std::chrono::time_point<Clock, Dur> SatAdd(std::chrono::time_point<Clock, Dur> t,
                                                     std::chrono::duration<Rep, Period> d) {
    using Ratio = std::ratio_divide<Period, typename Dur::period>;
    static_assert(Ratio::den == 1, "the span must be a whole number of the clock's ticks");
    using Ticks = typename Dur::rep;
    // Exact in 128 bits: both counts are below 2^63 in size, and so is the ratio.
    using Wide = __int128;
    const Wide sum = Wide{t.time_since_epoch().count()} + Wide{d.count()} * Wide{Ratio::num};
    const Wide lo = std::numeric_limits<Ticks>::min(), hi = std::numeric_limits<Ticks>::max();
    const Ticks ticks = static_cast<Ticks>(sum < lo ? lo : sum > hi ? hi : sum);
    return std::chrono::time_point<Clock, Dur>(Dur(ticks));
}

}  // namespace engine
