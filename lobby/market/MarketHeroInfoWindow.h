#pragma once
// The hero purchase window: one hero goods in detail (portrait, skills, story, how to play)
// with a gold and a diamond button carrying the prices. A press checks the account's money
// and asks the server to buy; the new-goods notice then hides the buttons, and the window
// stays open on the hero just bought.
#include <string>

#include "engine/Object.h"
#include "lobby/market/ConsumeType.h"
#include "ui/BaseWindow.h"

class HeroSelectConfigInfo;

namespace engine::ui {
class Toggle;
}

namespace Vantrel::View {

class MarketHeroInfoWindow : public BaseWindow {
public:
    // Where the gold button stands when it is the only price of a goods.
    static constexpr float kSingleGoldX = -190, kSingleGoldY = 29;

    MarketHeroInfoWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override {}

    // The buy buttons for a goods: shown with their prices when `enabled`, else hidden.
    void SetShow(int goodsId, bool enabled);
    void OnSkillsChange();
    void OnStoryChange();
    void OnTutorialChange();
    void OnGoldBuy(int ie, bool pressed);
    void OnCrystalBuy(int ie, bool pressed);
    void OnClose(int ie, bool pressed);
    // The account's ownership of a goods changed.
    void OnRefreshGoodHero(int goodsId);

    const HeroSelectConfigInfo* mHeroInfo = nullptr;

private:
    void Buy(GameDefine::ConsumeType type);
    engine::Ref<engine::ui::Toggle> mSkills, mStory, mTutorial, mSkins;
    engine::Ref<engine::GameObject> mGoldBtn, mCrystalBtn, mCloseBtn;
};

}  // namespace Vantrel::View
