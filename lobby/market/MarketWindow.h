#pragma once
// The market's menu: four exclusive tabs (recommendations, heroes, runes, time-limited
// heroes), each opening and closing its page. It always opens on the hero page.
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Toggle;
}

namespace Vantrel::View {

class MarketWindow : public BaseWindow {
public:
    MarketWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override {}

    // Each runs on every change of its tab: on opens the page, off closes it.
    void OnHeroChange();
    void OnRuneChange();
    void OnTimeLimitHeroChange();

    engine::Ref<engine::ui::Toggle> mRecommend, mHero, mRune, mTimeLimitHero;

private:
    int heroToken_ = 0, runeToken_ = 0, timeToken_ = 0;
};

}  // namespace Vantrel::View
