/*
 * Reads time through one replaceable clock, shared by the millisecond stamp and Now, and checks
 * the characters of a name.
 */
#include "core/CTools.h"

#include <ratio>
#include <utility>

#include "engine/Text.h"

namespace Vantrel {

namespace {

CTools::UtcClock& ClockSlot() {
    static CTools::UtcClock clock;
    return clock;
}

}  // namespace

std::int64_t CTools::GetClientUTCMillisec() {
    const UtcClock& clock = ClockSlot();
    const TimePoint now = clock ? clock() : std::chrono::system_clock::now();
    // Whole ticks of 100 ns, then milliseconds as a double, truncated: the stamps the
    // servers expect.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    const std::int64_t ticks = std::chrono::duration_cast<Ticks>(now - s_BaseTime).count();
    // 12345 ticks give 1.2345 and so 1 ms; a time before 1970 is cut toward zero too, -12345 ticks
    // giving -1.
    return static_cast<std::int64_t>(static_cast<double>(ticks) * 0.0001);
}

void CTools::SetUtcClock(UtcClock clock) { ClockSlot() = std::move(clock); }

CTools::TimePoint CTools::Now() {
    const UtcClock& clock = ClockSlot();
    return clock ? clock() : std::chrono::system_clock::now();
}

bool CTools::CheckName(std::string_view text) {
    // A character above U+FFFF arrives as two surrogate units, which lie outside the three ranges,
    // so it is refused.
    for (char16_t u : engine::text::ToUtf16(text)) {
        const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        const bool digit = u >= u'0' && u <= u'9';
        const bool ideograph = u >= 0x4E00 && u <= 0x9FBB;
        if (!letter && !digit && !ideograph) return false;
    }
    return true;
}

}  // namespace Vantrel
