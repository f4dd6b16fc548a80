#include "core/EnumNames.h"

#include <algorithm>

namespace Vantrel {

EnumNameTable::EnumNameTable(const EnumNameRow* rows, std::size_t count) : sorted_(rows, rows + count) {
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const EnumNameRow& a, const EnumNameRow& b) { return a.value < b.value; });
}

const char* EnumNameTable::Find(std::int64_t value) const {
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), value,
                               [](const EnumNameRow& row, std::int64_t v) { return row.value < v; });
    if (it == sorted_.end() || it->value != value) return nullptr;
    return it->name;
}

std::string EnumNameTable::Format(std::int64_t value) const {
    if (const char* name = Find(value)) return name;
    return std::to_string(value);
}

bool EnumNameTable::TryParse(const std::string& name, std::int64_t* value) const {
    for (const EnumNameRow& row : sorted_) {
        if (name == row.name) {
            if (value) *value = row.value;
            return true;
        }
    }
    return false;
}

}  // namespace Vantrel
