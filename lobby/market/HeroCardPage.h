#pragma once
// What the market's two hero pages share: a row of kind tabs over a horizontal list of hero
// cards (layout "Guis/Lobby/HeroTag"), made once and reused by every kind, two scroll hints
// and a tap that opens the purchase window for the card's goods. The pages differ in the
// goods they list and in how a card shows its offer.
#include <string>
#include <vector>

#include "config/HeroTables.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace engine::ui

namespace Vantrel::View {

class HeroCardPage : public BaseWindow {
public:
    // One card of the list.
    struct HeroCard {
        engine::Ref<engine::GameObject> mRoot;
        engine::Ref<engine::ui::Sprite> mSpriteIcon;
        std::vector<engine::Ref<engine::GameObject>> TagList;  // "Discount", "Hot", "New"
        engine::Ref<engine::GameObject> mGold_Common, mDiamond_Common, mGold_DisCount, mDiamond_DisCount;
        engine::Ref<engine::ui::Label> mName;
        engine::Ref<engine::GameObject> mGoldLine, mCrystalLine;
        engine::Ref<engine::GameObject> IsOwn;
        int mHeroId = 0;
        int mGoodsId = 0;       // the permanent goods of the card's hero
        int mGoodsIdChild = 0;  // the goods the card lists
        bool stale = false;     // to be filled again on the next frame
    };

    // The kind tabs, in the order of the layout: path and kind.
    struct KindTab {
        const char* path;
        HeroType kind;
    };
    static constexpr KindTab kKindTabs[] = {{"SelectKind/All", HeroType::AllHero},
                                            {"SelectKind/Spell", HeroType::SpellHero},
                                            {"SelectKind/Damage", HeroType::AttackHero},
                                            {"SelectKind/Support", HeroType::AssistHero},
                                            {"SelectKind/Tank", HeroType::DefendHero}};
    // How far the list starts off to the right before it springs back in.
    static constexpr float kSlideIn = 729;

    void InitWidget() override;
    void RealseWidget() override;
    void OnEnable() override;
    void OnDisable() override {}

    // Shows the cards of the kind; a kind without goods leaves the cards as they are.
    void ShowList(HeroType kind);
    // The grid places its cards again and the list returns to its start.
    void FreshGridPosition();
    // The scroll hints after a drag of the list.
    void UpdateArrows();
    // The permanent goods of the hero that `goodsId` gives (0 when the table has none).
    static int GetGoodsId(int goodsId);
    // A tap on a card: its goods go to the purchase window.
    void OnCardClick(engine::GameObject* go);

    const std::vector<HeroCard>& Cards() const { return mCardList; }

protected:
    // The goods of a kind, in the order the cards show them.
    virtual std::vector<int> ListFor(HeroType kind) const = 0;
    // Shows the goods on the card.
    virtual void FillCard(HeroCard& card, int goodsId) = 0;
    // A card was made from the layout.
    virtual void OnCardMade(HeroCard& /*card*/) {}
    // A notice changed what the card shows: the next frame fills it again from its goods,
    // once, however many notices named it (a list may name one goods many times over).
    void MarkCardStale(HeroCard& card) {
        card.stale = true;
        MarkDirty(kStaleCardsPart);
    }
    void Redraw(unsigned parts) override;
    static constexpr unsigned kStaleCardsPart = 1;
    // Adds a card for every goods of ListFor(AllHero) beyond the cards already made.
    void MakeMissingCards();
    static bool Owned(int goodsId);

    std::vector<HeroCard> mCardList;
    engine::Ref<engine::ui::Toggle> mKindToggles[std::size(kKindTabs)];
    engine::Ref<engine::ui::ScrollView> mScroll;
    engine::Ref<engine::ui::Grid> mGrid;
    engine::Ref<engine::GameObject> mArrowLeft, mArrowRight;
};

}  // namespace Vantrel::View
