#pragma once
// The market's hero offers, by hero goods id, as the goods-config notice gives them, and the
// lists of goods ids that the hero page and the time-limited page show for a hero kind.
#include <optional>
#include <vector>

#include "GSToGC.pb.h"
#include "config/HeroTables.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::Model {

// What the client knows of one hero goods. A price of 0 means: not sold for that currency.
class MarketGoodsInfo {
public:
    using Consume = GSToGC::GoodsCfgInfo::Consume;

    int mGoodsId = 0;
    // The kind of the last entry received for the goods; the cards show its tag.
    GSToGC::GoodsCfgInfo::CfgType ConfigType = GSToGC::GoodsCfgInfo::CfgType_Common;
    std::vector<Consume> DisCountConsume;
    // Absent until a common entry arrives.
    std::optional<std::vector<Consume>> CommonConsume;
    int RLGoldPrice = 0;
    int RLDiamondPrice = 0;
};

class MarketHeroListModel : public Vantrel::Singleton<MarketHeroListModel> {
public:
    // One hero entry of the goods-config notice: its common or discount prices replace the
    // goods' earlier ones of that kind; any entry sets the goods' tag.
    void HeroListInfo(const GSToGC::GoodsCfgInfo& cfgInfo);
    // Permanent offers the server made, in the order they first arrived, of the kind (all
    // kinds for AllHero).
    std::vector<int> GetHeroList(HeroType type) const;
    // Every time-limited row of the hero-purchase table of the kind, in table order, offered
    // by the server or not.
    std::vector<int> GetHeroListTime(HeroType type) const;
    void Clear();

    Dictionary<int, MarketGoodsInfo> HeroListDict;
};

}  // namespace Vantrel::Model
