#pragma once
// The advanced guide's controller: its tips window opens and closes on these events.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class AdvancedGuideCtrl : public Vantrel::Singleton<AdvancedGuideCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl
