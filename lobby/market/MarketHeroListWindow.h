#pragma once
// The market's hero page: the server's permanent hero offers of the chosen kind, each card
// with portrait, name, its plain or discounted prices, an owned mark and a discount, hot or
// new tag.
#include "config/GuideTaskType.h"
#include "lobby/market/HeroCardPage.h"

namespace Vantrel::View {

class MarketHeroListWindow : public HeroCardPage {
public:
    MarketHeroListWindow();

    void Init() override;
    void Realse() override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    // Shows the goods on the card: hero, owned mark, then tag and prices of a permanent goods.
    void DeltCardInfo(HeroCard& card, int goodsId);
    void ReFreshCardTag(HeroCard& card);
    // Plain and discount prices of the card's goods; they also become the prices the
    // purchase window checks the account's money against.
    void RefreshCardPrice(HeroCard& card);
    // The account's ownership of a goods changed.
    void OnRefreshGoodHero(int goodsId);
    void OnSdkLogOff();
    void OnGuideStepFinish(GuideDate::GuideTaskType type, int id);

protected:
    std::vector<int> ListFor(HeroType kind) const override;
    void FillCard(HeroCard& card, int goodsId) override { DeltCardInfo(card, goodsId); }
};

}  // namespace Vantrel::View
