#pragma once
// The client clock used by request time stamps and the battle clock, the type-id blocks
// of heroes and NPCs, and the character check of a nickname.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace Vantrel {

class CTools {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using UtcClock = std::function<TimePoint()>;

    // 1970-01-01 00:00:00.
    static constexpr TimePoint s_BaseTime{};

    // Milliseconds of the client's UTC clock since s_BaseTime, truncated toward zero.
    static std::int64_t GetClientUTCMillisec();
    // Replaces the clock that GetClientUTCMillisec reads (the system clock by default; an
    // empty function restores it). Tests set a fixed or stepped time with it.
    static void SetUtcClock(UtcClock clock);
    // The client's wall clock now: the clock set above, or the system clock.
    static TimePoint Now();

    // Hero type ids are 10001 to 19999, NPC type ids 20001 to 29999.
    static constexpr bool IfTypeHero(std::int64_t eOT) { return eOT >= 10001 && eOT <= 19999; }
    static constexpr bool IfTypeNPC(std::int64_t eOT) { return eOT >= 20001 && eOT <= 29999; }
    template <typename E>
        requires std::is_enum_v<E>
    static constexpr bool IfTypeHero(E eOT) {
        return IfTypeHero(static_cast<std::int64_t>(eOT));
    }
    template <typename E>
        requires std::is_enum_v<E>
    static constexpr bool IfTypeNPC(E eOT) {
        return IfTypeNPC(static_cast<std::int64_t>(eOT));
    }

    // True when every UTF-16 unit of the text is an ASCII letter or digit or a CJK
    // ideograph (U+4E00 to U+9FBB); the empty text passes.
    static bool CheckName(std::string_view text);
};

}  // namespace Vantrel
