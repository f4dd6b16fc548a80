#pragma once
// Steps shared by the handlers of notices that carry lists of rows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Network {

// The key of a row that names a kind and an id (a list type and an account, say).
struct PairHash {
    std::size_t operator()(const std::pair<int, std::uint64_t>& k) const noexcept {
        return std::hash<std::uint64_t>{}(k.second) * 31u + static_cast<std::size_t>(k.first);
    }
};

// Calls `fn` with the rows of a list that still hold once the list is applied in order: for
// each key the last row naming it, in the order the keys first appear. Rows that name one
// object (or one attribute) again only repeat what the last of them says, so a list that does
// so again and again costs one update for each object, not one for each row. An ordinary
// list of a few rows allocates nothing once the storage has grown; the handlers run one at a
// time, so the storage is shared.
template <class Rows, class KeyOf, class Fn>
void ForLastRowPerKey(const Rows& rows, KeyOf keyOf, Fn&& fn) {
    using Row = std::remove_cvref_t<decltype(*rows.begin())>;
    using Key = std::remove_cvref_t<decltype(keyOf(*rows.begin()))>;
    using Hash = std::conditional_t<std::is_same_v<Key, std::pair<int, std::uint64_t>>, PairHash, std::hash<Key>>;
    constexpr std::size_t kScan = 16;  // up to this many keys a scan beats a look-up
    if (static_cast<std::size_t>(rows.size()) <= kScan) {
        // A short list (the usual notice names one or two): its keys on the stack, scanned,
        // and the shared storage left as it is.
        std::array<std::pair<Key, const Row*>, kScan> few{};
        std::size_t count = 0;
        for (const Row& row : rows) {
            const Key key = keyOf(row);
            std::size_t i = 0;
            while (i < count && !(few[i].first == key)) ++i;
            if (i < count)
                few[i].second = &row;
            else
                few[count++] = {key, &row};
        }
        for (std::size_t i = 0; i < count; ++i) fn(*few[i].second);
        return;
    }
    thread_local std::vector<std::pair<Key, const Row*>> last;
    thread_local std::unordered_map<Key, std::size_t, Hash> index;
    last.clear();
    index.clear();
    for (const Row& row : rows) {
        const Key key = keyOf(row);
        std::size_t i = last.size();
        if (index.empty()) {
            for (std::size_t k = 0; k < last.size(); ++k)
                if (last[k].first == key) {
                    i = k;
                    break;
                }
        } else if (const auto it = index.find(key); it != index.end()) {
            i = it->second;
        }
        if (i < last.size()) {
            last[i].second = &row;
            continue;
        }
        last.emplace_back(key, &row);
        if (!index.empty()) index.emplace(key, i);
        else if (last.size() > kScan)
            for (std::size_t k = 0; k < last.size(); ++k) index.emplace(last[k].first, k);
    }
    for (const auto& [key, row] : last) fn(*row);
    last.clear();
    index.clear();
}

}  // namespace Vantrel::Network
