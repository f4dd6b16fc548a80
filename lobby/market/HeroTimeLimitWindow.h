#pragma once
// The market's page of time-limited heroes: every time-limited row of the hero-purchase
// table of the chosen kind, with the row's gold and diamond prices and an owned mark. A
// card also tells how long the offer lasts, or, once the account holds it, how long it has
// left, counting down by the second.
#include <chrono>
#include <optional>

#include "config/GuideTaskType.h"
#include "lobby/market/HeroCardPage.h"

namespace Vantrel::View {

class HeroTimeLimitWindow : public HeroCardPage {
public:
    HeroTimeLimitWindow();

    void Init() override;
    void Realse() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void InitWidget() override;
    void RealseWidget() override;
    void Update(float deltaTime) override;

    // Shows the goods on the card: hero and owned mark from `goodsId`, prices and time from
    // the goods the card lists.
    void FillCard(HeroCard& card, int goodsId) override;
    // The account's ownership of a goods changed: every card of its hero follows.
    void OnRefreshTimeLimitHero(int goodsId);
    void OnSdkLogOff();
    void OnGuideStepFinish(GuideDate::GuideTaskType type, int id);

    // "2d 03:04:05", or "03:04:05" below a day; negative spans read as zero.
    static std::string FormatSpan(std::int64_t seconds);

protected:
    std::vector<int> ListFor(HeroType kind) const override;
    void OnCardMade(HeroCard& card) override;

private:
    // The time label of each card, in card order, and what it counts down to.
    struct TimeLeft {
        engine::Ref<engine::GameObject> label;
        std::optional<std::chrono::system_clock::time_point> expiry;
        std::int64_t shown = -1;
    };
    TimeLeft* TimeOf(const HeroCard& card);
    std::vector<TimeLeft> mTimes;
};

}  // namespace Vantrel::View
