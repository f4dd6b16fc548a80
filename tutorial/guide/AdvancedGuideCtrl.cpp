/*
 * Turns each call into one broadcast without arguments; it keeps no state here.
 */
#include "tutorial/guide/AdvancedGuideCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void AdvancedGuideCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_AdvancedGuideEnter); }

void AdvancedGuideCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_AdvancedGuideExit); }

}  // namespace Vantrel::Ctrl
