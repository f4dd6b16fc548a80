#include "engine/ui/HitArea.h"

#include <algorithm>

namespace engine::ui {

namespace {
std::vector<HitArea*>& Areas() {
    static std::vector<HitArea*> areas;
    return areas;
}
}  // namespace

const std::vector<HitArea*>& HitArea::All() { return Areas(); }

void HitArea::Register(HitArea* a) {
    auto& v = Areas();
    if (std::find(v.begin(), v.end(), a) == v.end()) v.push_back(a);
}

void HitArea::Unregister(HitArea* a) {
    auto& v = Areas();
    v.erase(std::remove(v.begin(), v.end(), a), v.end());
}

}  // namespace engine::ui
