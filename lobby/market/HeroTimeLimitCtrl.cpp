/*
 * Turns opening and closing the page into broadcasts, which HeroTimeLimitWindow answers with Show
 * and Hide.
 */
#include "lobby/market/HeroTimeLimitCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void HeroTimeLimitCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_HeroTimeLimitEnter); }

void HeroTimeLimitCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_HeroTimeLimitExit); }

}  // namespace Vantrel::Ctrl
