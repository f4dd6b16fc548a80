/*
 * Stores the hero offers from the goods-config entries and picks goods ids for display. Incoming
 * price lists are kept by kind and also condensed into one gold and one diamond price. The list
 * queries check goods against the hero-purchase table, where a Time of -1 marks a permanent goods.
 */
#include "lobby/market/MarketHeroListModel.h"

#include <algorithm>

#include "config/ConfigReader.h"
#include "lobby/market/ConsumeType.h"

namespace Vantrel::Model {

namespace {

// Only gold and diamond entries count. A currency missing from the list keeps the price it had, so
// the last entry received for a currency wins.
void TakePrices(MarketGoodsInfo& info, const std::vector<MarketGoodsInfo::Consume>& prices) {
    for (const auto& c : prices) {
        if (c.consumetype() == static_cast<int>(GameDefine::ConsumeType::TypeGold))
            info.RLGoldPrice = c.price();
        else if (c.consumetype() == static_cast<int>(GameDefine::ConsumeType::TypeDiamond))
            info.RLDiamondPrice = c.price();
    }
}

// A row without kinds passes only for AllHero.
bool OfKind(const HeroBuyConfigInfo& row, HeroType type) {
    if (type == HeroType::AllHero) return true;
    if (!row.HeroKind) return false;
    const auto& kinds = *row.HeroKind;
    return std::find(kinds.begin(), kinds.end(), static_cast<std::int32_t>(type)) != kinds.end();
}

}  // namespace

void MarketHeroListModel::HeroListInfo(const GSToGC::GoodsCfgInfo& cfgInfo) {
    MarketGoodsInfo& info = HeroListDict[cfgInfo.goodid()];
    std::vector<MarketGoodsInfo::Consume> prices(cfgInfo.consume().begin(), cfgInfo.consume().end());
    // Hot and new entries match neither branch: they change the tag and leave the prices alone.
    if (cfgInfo.cfg_type() == GSToGC::GoodsCfgInfo::CfgType_Common) {
        info.CommonConsume = std::move(prices);
        TakePrices(info, *info.CommonConsume);
    } else if (cfgInfo.cfg_type() == GSToGC::GoodsCfgInfo::CfgType_Discount) {
        info.DisCountConsume = std::move(prices);
        TakePrices(info, info.DisCountConsume);
    }
    info.mGoodsId = cfgInfo.goodid();
    info.ConfigType = cfgInfo.cfg_type();
}

std::vector<int> MarketHeroListModel::GetHeroList(HeroType type) const {
    std::vector<int> out;
    const auto& table = ConfigReader::HeroBuyXmlInfoDict();
    for (const auto& [id, info] : HeroListDict) {
        // An offer whose id the table lacks is left out.
        const HeroBuyConfigInfo* row = table.Find(id);
        if (row && row->Time == -1 && OfKind(*row, type)) out.push_back(id);
    }
    return out;
}

std::vector<int> MarketHeroListModel::GetHeroListTime(HeroType type) const {
    std::vector<int> out;
    for (const auto& [id, row] : ConfigReader::HeroBuyXmlInfoDict())
        if (row.Time != -1 && OfKind(row, type)) out.push_back(id);
    return out;
}

void MarketHeroListModel::Clear() {
    for (auto [id, info] : HeroListDict) {
        info.DisCountConsume.clear();
        if (info.CommonConsume) info.CommonConsume->clear();
    }
    HeroListDict.Clear();
}

}  // namespace Vantrel::Model
