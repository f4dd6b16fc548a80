/*
 * Opens and closes the rune purchase dialog by events and sends rune purchases to the server. The
 * card object travels as the payload of the enter event, so listeners must take an
 * engine::GameObject pointer.
 */
#include "lobby/market/MarketRuneInfoCtrl.h"

#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void MarketRuneInfoCtrl::Enter(engine::GameObject* card) {
    EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_RuneBuyWindowEnter, card);
}

void MarketRuneInfoCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_RuneBuyWindowExit); }

void MarketRuneInfoCtrl::BuyRune(int runeid, GameDefine::ConsumeType type, int num) {
    CGLCtrl_GameLogic::Instance().EMsgToGSToCSFromGC_AskBuyGoods(runeid, static_cast<int>(type), num);
}

}  // namespace Vantrel::Ctrl
