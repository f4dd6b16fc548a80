#pragma once
// The market's hero offers, by hero goods id, as the goods-config notice gives them.
#include <cstdint>
#include <vector>

#include "GSToGC.pb.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::Model {

class MarketGoodsInfo {
public:
    int mGoodsId = 0;
    int mCfgType = 0;  // 0 common, 1 discount, 2 hot, 3 new
    std::vector<std::pair<int, int>> mCommonPrices;    // (consume type, price)
    std::vector<std::pair<int, int>> mDiscountPrices;  // (consume type, price)
    int mGoldPrice = -1;
    int mDiamondPrice = -1;
};

class MarketHeroListModel : public Vantrel::Singleton<MarketHeroListModel> {
public:
    // Creates or updates the offer of the entry's goods id.
    void HeroListInfo(const GSToGC::GoodsCfgInfo& cfgInfo);
    void Clear();

    Dictionary<int, MarketGoodsInfo> HeroListDict;
};

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

class MarketHeroListCtrl : public Vantrel::Singleton<MarketHeroListCtrl> {
public:
    // The hero goods id whose detail the market shows next.
    int mGoodsSelect = 0;
};

}  // namespace Vantrel::Ctrl
