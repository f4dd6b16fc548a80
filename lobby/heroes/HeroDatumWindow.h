#pragma once
// The hero data browser: a card for every hero the hero-buy table lists for it, filtered
// by hero kind, showing which heroes the account owns and how long a hero owned for a
// limited time stays; a card opens the market's hero detail.
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"
#include "config/HeroTables.h"
#include "ui/GameUserModel.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

class HeroDatumWindow : public BaseWindow {
public:
    // One card.
    struct HeroDataPhoto {
        engine::Ref<engine::GameObject> mRoot;
        int mGoodsID = 0;
        engine::Ref<engine::ui::Label> mHeroNick;
        engine::Ref<engine::ui::Sprite> mHeroIcon;
        engine::Ref<engine::GameObject> mOwn;
        engine::Ref<engine::ui::Label> mLastTime;
        engine::Ref<engine::ui::Sprite> mGray;
        std::optional<Model::CommodityInfos> mDityInfo;
        long long mShownSeconds = -1;  // the remaining time the label shows
    };

    HeroDatumWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

    // The goods ids the browser lists for the kind, in the hero-buy table's order.
    static std::vector<int> HeroList(HeroType kind);
    // "1Day2Time3Minute", or below a minute "0Time0Minute45Second".
    static std::string RemainingText(long long seconds);

    std::vector<HeroDataPhoto> HeroDataList;
    bool isOpen = false;

private:
    void ShowKind(HeroType kind);
    void ShowHero(HeroDataPhoto& card, int goodsId);
    void RefreshTime(HeroDataPhoto& card);
    void FlipMenu();
    void OnOwnedHeroChange(int goodsId);

    engine::Ref<engine::GameObject> mOpenHeroKind, mGrid, mScroll;
};

}  // namespace Vantrel::View
