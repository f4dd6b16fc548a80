#pragma once
// The rune purchase dialog: opened for a rune card, and the purchase of a count of runes.
#include "core/Singleton.h"
#include "lobby/market/ConsumeType.h"

namespace engine {
class GameObject;
}

namespace Vantrel::Ctrl {

class MarketRuneInfoCtrl : public Vantrel::Singleton<MarketRuneInfoCtrl> {
public:
    // The card's object, named by its goods id, goes with the event.
    void Enter(engine::GameObject* card);
    void Exit();
    void BuyRune(int runeid, GameDefine::ConsumeType type, int num);
};

}  // namespace Vantrel::Ctrl
