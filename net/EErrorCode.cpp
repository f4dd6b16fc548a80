#include "net/EErrorCode.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Wuxo::Zorv::GameData {

namespace {

struct Entry {
    std::int32_t value;
    std::string_view name;
};

constexpr std::array<Entry, kEErrorCodeCount> kEntries{{
#define VANTREL_EERRORCODE_ENTRY(name, value) {value, #name},
    VANTREL_EERRORCODE_LIST(VANTREL_EERRORCODE_ENTRY)
#undef VANTREL_EERRORCODE_ENTRY
}};

static_assert(std::is_sorted(kEntries.begin(), kEntries.end(),
                             [](const Entry& a, const Entry& b) { return a.value < b.value; }),
              "the list is kept in value order so names are found by binary search");

}  // namespace

std::string_view EnumName(EErrorCode code) {
    const auto v = static_cast<std::int32_t>(code);
    auto it = std::lower_bound(kEntries.begin(), kEntries.end(), v,
                               [](const Entry& e, std::int32_t x) { return e.value < x; });
    if (it == kEntries.end() || it->value != v) return {};
    return it->name;
}

std::string ToString(EErrorCode code) {
    std::string_view name = EnumName(code);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(code));
}

bool TryParse(std::string_view name, EErrorCode& code) {
    for (const Entry& e : kEntries) {
        if (e.name == name) {
            code = static_cast<EErrorCode>(e.value);
            return true;
        }
    }
    return false;
}

}  // namespace Wuxo::Zorv::GameData
