#pragma once
// One loading-screen tip, and the bag of tip ids the loading screen draws from: every tip
// is shown once, in random order, before any is shown again.
#include <cstdint>
#include <string>
#include <vector>

class LoadingTipData {
public:
    std::int32_t Num = 0;
    std::string Tip;

    // Tip ids not yet shown. The loading screen takes ids out of it one at a time.
    static inline std::vector<std::int32_t> IdList;

    // Appends a tip id; the tip reader calls it for every row, in file order.
    static void AddIdList(std::int32_t id);
    // The bag itself. When it is empty it is filled again: by reading the tip table when
    // that has no row yet (its reader fills the bag), otherwise from the table's keys in
    // table order.
    static std::vector<std::int32_t>& GetIdList();
};
