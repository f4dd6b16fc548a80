/*
 * Broadcasts entering and leaving the market; HeroTimeLimitWindow also hides on the exit event.
 */
#include "lobby/market/MarketCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void MarketCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_MarketEnter); }

void MarketCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_MarketExit); }

}  // namespace Vantrel::Ctrl
