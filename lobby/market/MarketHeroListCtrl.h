#pragma once
// The market's hero page: opens and closes it, remembers the goods the purchase window
// shows (and the permanent goods of the same hero) and asks to buy a hero.
#include "core/Singleton.h"
#include "lobby/market/ConsumeType.h"

namespace Vantrel::Ctrl {

class MarketHeroListCtrl : public Vantrel::Singleton<MarketHeroListCtrl> {
public:
    void Enter();
    void Exit();

    void SetSelectGoods(int goodId) { mGoodsSelect = goodId; }
    int GetGoodsSelect() const { return mGoodsSelect; }
    void SetRootGoods(int goodId) { mRootGood = goodId; }
    int GetRootGoods() const { return mRootGood; }

    // One of the goods, paid in the currency.
    void MarketHeroAskBuyGoods(int goodsId, GameDefine::ConsumeType tp);

    int mGoodsSelect = 0;
    int mRootGood = 0;
};

}  // namespace Vantrel::Ctrl
