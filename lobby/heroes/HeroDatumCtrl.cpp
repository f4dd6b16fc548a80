/*
 * Turns Enter and Exit into broadcasts, to which the hero data window listens.
 */
#include "lobby/heroes/HeroDatumCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void HeroDatumCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_HeroDatumEnter); }

void HeroDatumCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_HeroDatumExit); }

}  // namespace Vantrel::Ctrl
