/*
 * Makes, fills and lays out the hero cards, leaving the choice of goods and the look of a card to
 * the subclass through ListFor and FillCard. InitWidget makes the first cards, OnEnable adds those
 * still missing, and a tab going on runs ShowList, which binds goods to cards by position. A card
 * flagged by MarkCardStale waits for Redraw to fill it. A tap finds its card by root object and
 * hands both goods ids to MarketHeroListCtrl before the purchase window opens.
 */
#include "lobby/market/HeroCardPage.h"

#include "config/ConfigReader.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/MarketHeroInfoCtrl.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace W = Widgets;

// The dictionary is keyed by goods id, so the permanent and the time-limited goods of one hero are
// looked up separately.
bool HeroCardPage::Owned(int goodsId) {
    return Model::GameUserModel::Instance().OwnedHeroInfoDict.ContainsKey(goodsId);
}

// Goes from the goods to its hero, then searches for that hero's row with Time -1. If goods 7
// unlocks hero 3 and goods 5 is the permanent row of hero 3, both 7 and 5 give 5.
int HeroCardPage::GetGoodsId(int goodsId) {
    const HeroBuyConfigInfo* row = ConfigReader::GetHeroBuyInfo(goodsId);
    if (!row) return 0;
    for (const auto& [id, other] : ConfigReader::HeroBuyXmlInfoDict())
        if (other.Time == -1 && other.UnlockHeroID == row->UnlockHeroID) return other.GoodsId;
    return 0;
}

void HeroCardPage::InitWidget() {
    for (std::size_t i = 0; i < std::size(kKindTabs); ++i) {
        mKindToggles[i] = ChildComponent<engine::ui::Toggle>(kKindTabs[i].path);
        if (engine::ui::Toggle* t = mKindToggles[i].get()) {
            const HeroType kind = kKindTabs[i].kind;
            t->onChange.Add([this, kind](engine::ui::Toggle* tg) {
                // Acts on the tab going on; without the check, a tab going off could show its kind
                // as well.
                if (tg->value()) ShowList(kind);
            });
        }
    }
    mScroll = ChildComponent<engine::ui::ScrollView>("HeroScrollView");
    if (engine::GameObject* sv = Child("HeroScrollView")) W::SetShown(sv, true);
    mGrid = ChildComponent<engine::ui::Grid>("HeroScrollView/OptionItems");
    mArrowLeft = Child("Arrow/Left");
    mArrowRight = Child("Arrow/Right");
    if (mScroll) mScroll->onDragFinished.Add([this](engine::ui::ScrollView*) { UpdateArrows(); });
    mCardList.clear();
    MakeMissingCards();
}

void HeroCardPage::RealseWidget() { mCardList.clear(); }

void HeroCardPage::MakeMissingCards() {
    if (!mGrid) return;
    const std::vector<int> all = ListFor(HeroType::AllHero);
    const bool hadNone = mCardList.empty();
    // Starts at the number of cards already made: with 8 cards and 10 goods it makes two, named 9
    // and 10, and a repeat with the same goods makes none.
    for (std::size_t i = mCardList.size(); i < all.size(); ++i) {
        engine::GameObject* go =
            LoadUiResource::AddChildObject(mGrid->transform(), GameDefine::GameConstDefine::LoadGameMarketHeroTag);
        if (!go) return;
        go->setName(std::to_string(mCardList.size() + 1));
        HeroCard card;
        card.mRoot = go;
        card.mSpriteIcon =
            W::Find(go, "Portrait") ? W::Find(go, "Portrait")->GetComponent<engine::ui::Sprite>() : nullptr;
        card.mGold_Common = W::Find(go, "Cost/Gold1");
        card.mDiamond_Common = W::Find(go, "Cost/Crystal1");
        card.mGold_DisCount = W::Find(go, "Cost/Gold2");
        card.mDiamond_DisCount = W::Find(go, "Cost/Crystal2");
        if (engine::GameObject* name = W::Find(go, "NamePlate/Name"))
            card.mName = name->GetComponent<engine::ui::Label>();
        card.mGoldLine = W::Find(go, "Cost/Gold/Line");
        card.mCrystalLine = W::Find(go, "Cost/Crystal/Line");
        card.IsOwn = W::Find(go, "IsOwn");
        card.mGoodsId = all[i];
        for (const char* tag : {"Discount", "Hot", "New"}) card.TagList.emplace_back(W::Find(go, tag));
        // The handler gets the tapped object and looks its card up, since a reference into
        // mCardList would not survive the vector growing.
        W::OnClick(go, [this](engine::GameObject* tapped) { OnCardClick(tapped); });
        OnCardMade(card);
        mCardList.push_back(std::move(card));
    }
    // The first card goes to the guide when the list grows from empty, so later additions do not
    // register it again.
    if (hadNone && !mCardList.empty()) Ctrl::UIGuideCtrl::Instance().AddUiGuideEventBtn(mCardList.front().mRoot.get());
}

void HeroCardPage::Redraw(unsigned parts) {
    if (!(parts & kStaleCardsPart)) return;
    for (HeroCard& card : mCardList) {
        if (!card.stale) continue;
        card.stale = false;
        // Passes the permanent goods; a page that needs the listed goods takes it from
        // mGoodsIdChild.
        FillCard(card, card.mGoodsId);
    }
}

void HeroCardPage::OnEnable() {
    // Cards are made once and reused by every kind; offers that arrived after the layout
    // was made get their cards now.
    MakeMissingCards();
    engine::ui::Toggle* all = mKindToggles[0].get();
    // A tab that is already on would not change when set again, so the list is then shown
    // directly.
    if (all && !all->value())
        all->setValue(true);  // its handler shows the list
    else
        ShowList(HeroType::AllHero);
}

void HeroCardPage::ShowList(HeroType kind) {
    const std::vector<int> list = ListFor(kind);
    if (list.empty()) return;
    int filled = 0;
    for (std::size_t j = 0; j < mCardList.size(); ++j) {
        HeroCard& card = mCardList[j];
        if (!card.mRoot) continue;
        if (j < list.size()) {
            W::SetShown(card.mRoot.get(), true);
            // Both ids are set before FillCard, which may read them from the card, as
            // HeroTimeLimitWindow does for prices and time.
            card.mGoodsId = GetGoodsId(list[j]);
            card.mGoodsIdChild = list[j];
            FillCard(card, list[j]);
            ++filled;
        } else {
            W::SetShown(card.mRoot.get(), false);
        }
    }
    W::SetShown(mArrowLeft.get(), false);
    // Four filled cards bring up the right hint, three do not; the left one stays off because the
    // list starts at its beginning.
    W::SetShown(mArrowRight.get(), filled > 3);
    GameDefine::GameMethod::ScrollViewTweenPosition(mScroll.get(), kSlideIn);
    FreshGridPosition();
}

void HeroCardPage::FreshGridPosition() {
    if (mScroll) mScroll->restrictWithinPanel = true;
    W::Relayout(mGrid.get(), mScroll.get());
}

void HeroCardPage::UpdateArrows() {
    engine::ui::ScrollView* sv = mScroll.get();
    engine::ui::Panel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return;
    const engine::Bounds b = sv->bounds();
    // The offset is how far the content would have to move to sit within the panel, so it tells
    // whether the list was dragged past an end.
    const engine::Vector3 c = panel->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y});
    // An offset of x = 40 leaves only the left hint, x = -40 only the right one; up to 0.5 in
    // length counts as no offset and shows both.
    if (c.magnitude() > 0.5f) {
        const bool right = c.x > 0;
        W::SetShown(mArrowLeft.get(), right);
        W::SetShown(mArrowRight.get(), !right);
    } else {
        W::SetShown(mArrowLeft.get(), true);
        W::SetShown(mArrowRight.get(), true);
    }
}

void HeroCardPage::OnCardClick(engine::GameObject* go) {
    for (const HeroCard& card : mCardList) {
        if (card.mRoot.get() != go) continue;
        auto& ctrl = Ctrl::MarketHeroListCtrl::Instance();
        // Both ids must be set before Enter, because MarketHeroInfoWindow reads them from
        // MarketHeroListCtrl as it opens.
        ctrl.SetSelectGoods(card.mGoodsIdChild);
        ctrl.SetRootGoods(card.mGoodsId);
        Ctrl::MarketHeroInfoCtrl::Instance().Enter();
        return;
    }
}

}  // namespace Vantrel::View
