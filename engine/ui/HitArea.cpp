/*
 * Keeps hit areas in one shared registry, built on first use; each area holds its own slot, which
 * Unregister uses to remove it.
 */
#include "engine/ui/HitArea.h"

#include "engine/OrderedRegistry.h"

namespace engine::ui {

namespace {
OrderedRegistry<HitArea>& HitAreas() {
    static OrderedRegistry<HitArea> areas;
    return areas;
}
}  // namespace

const std::vector<HitArea*>& HitArea::All() { return HitAreas().All(); }

void HitArea::Register(HitArea* a) { HitAreas().Add(a, a->hitAreaSlot_); }

void HitArea::Unregister(HitArea* a) { HitAreas().Remove(a->hitAreaSlot_); }

}  // namespace engine::ui
