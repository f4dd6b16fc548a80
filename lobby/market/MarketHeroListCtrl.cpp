/*
 * Announces the opening and closing of the hero page on the event bus and sends a hero purchase to
 * the server, with the count fixed at one.
 */
#include "lobby/market/MarketHeroListCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void MarketHeroListCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_MarketHeroListEnter); }

void MarketHeroListCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_MarketHeroListExit); }

void MarketHeroListCtrl::MarketHeroAskBuyGoods(int goodsId, GameDefine::ConsumeType tp) {
    CGLCtrl_GameLogic::Instance().EMsgToGSToCSFromGC_AskBuyGoods(goodsId, static_cast<int>(tp), 1);
}

}  // namespace Vantrel::Ctrl
