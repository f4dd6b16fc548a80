/*
 * Broadcasts enter and exit for MarketHeroInfoWindow; the goods must be selected in
 * MarketHeroListCtrl before Enter.
 */
#include "lobby/market/MarketHeroInfoCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void MarketHeroInfoCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_MarketHeroInfoEnter); }

void MarketHeroInfoCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_MarketHeroInfoExit); }

}  // namespace Vantrel::Ctrl
