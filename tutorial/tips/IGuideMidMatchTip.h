#pragma once
// The tutorial's mid-match tip. Only the step the local hero runs on every fifth frame.
#include "core/Singleton.h"

namespace Vantrel::GuideDate {

class IGuideMidMatchTip : public Vantrel::Singleton<IGuideMidMatchTip> {
public:
    // Whether the tip layout is shown.
    bool tipShown = false;
    // Removes the tip once the battle clock has reached 5 seconds.
    void OnUpdate();
};

}  // namespace Vantrel::GuideDate
