#include "lobby/market/MarketHeroListModel.h"

namespace Vantrel::Model {

namespace {
constexpr int kTypeGold = 1;
constexpr int kTypeDiamond = 2;
}  // namespace

void MarketHeroListModel::HeroListInfo(const GSToGC::GoodsCfgInfo& cfgInfo) {
    MarketGoodsInfo& info = HeroListDict[cfgInfo.goodid()];
    info.mGoodsId = cfgInfo.goodid();
    info.mCfgType = cfgInfo.cfg_type();
    std::vector<std::pair<int, int>> prices;
    for (const auto& c : cfgInfo.consume()) {
        prices.emplace_back(c.consumetype(), c.price());
        if (c.consumetype() == kTypeGold) info.mGoldPrice = c.price();
        if (c.consumetype() == kTypeDiamond) info.mDiamondPrice = c.price();
    }
    if (cfgInfo.cfg_type() == GSToGC::GoodsCfgInfo::CfgType_Common) info.mCommonPrices = std::move(prices);
    else if (cfgInfo.cfg_type() == GSToGC::GoodsCfgInfo::CfgType_Discount) info.mDiscountPrices = std::move(prices);
}

void MarketHeroListModel::Clear() {
    for (auto [id, info] : HeroListDict) {
        info.mCommonPrices.clear();
        info.mDiscountPrices.clear();
    }
    HeroListDict.Clear();
}

}  // namespace Vantrel::Model
