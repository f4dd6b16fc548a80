#pragma once
// The tutorial's warnings that a building is under attack. Only the step the local hero
// runs on every fifth frame.
#include <functional>
#include <vector>

#include "core/Singleton.h"

namespace Vantrel::GuideDate {

class BuildingAtkWarningManager : public Vantrel::Singleton<BuildingAtkWarningManager> {
public:
    // The active warnings' steps, in registration order.
    std::vector<std::function<void()>> warnings;

    // Runs each active warning's step, from the last registered to the first.
    void OnUpdate() {
        for (auto it = warnings.rbegin(); it != warnings.rend(); ++it)
            if (*it) (*it)();
    }
};

}  // namespace Vantrel::GuideDate
