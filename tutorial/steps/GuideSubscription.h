#pragma once
// A step's bus listener, taken off once: a step cleared twice, or destroyed after its
// clear, removes nothing, and an event the bus no longer lists raises nothing.
#include "core/EventCenter.h"

namespace Vantrel::GuideDate {

template <typename Cb>
void DropListener(bool& subscribed, EGameEvent id, const Cb& cb) {
    if (!subscribed) return;
    subscribed = false;
    if (EventCenter::ListenerCount(id) > 0) EventCenter::RemoveListener(id, cb);
}

}  // namespace Vantrel::GuideDate
