/*
 * Fills the cards of the hero page and draws their tags and prices from the offers in
 * MarketHeroListModel. ListFor supplies the goods ids and FillCard runs DeltCardInfo, which takes
 * the hero data from the purchase table, then sets the owned mark, the tag and the prices in that
 * order. RefreshCardPrice also writes the effective gold and diamond prices back into the model.
 * Opening and closing arrive as events, and so do ownership changes, which mark a card stale.
 */
#include "lobby/market/MarketHeroListWindow.h"

#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/ConsumeType.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "lobby/market/MarketHeroListModel.h"

namespace Vantrel::View {

namespace W = Widgets;
using GameDefine::ConsumeType;

namespace {
using GuideCb = Callback<GuideDate::GuideTaskType, int>;
}

MarketHeroListWindow::MarketHeroListWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameMarketHeroListUI;
    mResident = true;
}

// These listeners last from Init to Realse, so the enter event can reach the window while it is
// hidden. The page also hides when the whole market or the lobby closes.
void MarketHeroListWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketHeroListEnter, Callback<>(this, &MarketHeroListWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketHeroListExit, Callback<>(this, &MarketHeroListWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketExit, Callback<>(this, &MarketHeroListWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MarketHeroListWindow::Hide));
}

void MarketHeroListWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketHeroListEnter,
                                Callback<>(this, &MarketHeroListWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketHeroListExit,
                                Callback<>(this, &MarketHeroListWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketExit, Callback<>(this, &MarketHeroListWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MarketHeroListWindow::Hide));
}

// OnRemoveListener takes off the same three event and method pairs; a listener added here needs
// its removal there.
void MarketHeroListWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RefreshGoodHero,
                             Callback<int>(this, &MarketHeroListWindow::OnRefreshGoodHero));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &MarketHeroListWindow::OnSdkLogOff));
    EventCenter::AddListener(EGameEvent::eGameEvent_PlayChildTaskFinish,
                             GuideCb(this, &MarketHeroListWindow::OnGuideStepFinish));
}

void MarketHeroListWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RefreshGoodHero,
                                Callback<int>(this, &MarketHeroListWindow::OnRefreshGoodHero));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &MarketHeroListWindow::OnSdkLogOff));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PlayChildTaskFinish,
                                GuideCb(this, &MarketHeroListWindow::OnGuideStepFinish));
}

std::vector<int> MarketHeroListWindow::ListFor(HeroType kind) const {
    return Model::MarketHeroListModel::Instance().GetHeroList(kind);
}

void MarketHeroListWindow::DeltCardInfo(HeroCard& card, int goodsId) {
    const HeroBuyConfigInfo* row = ConfigReader::GetHeroBuyInfo(goodsId);
    // A goods without a table row leaves the card as it was.
    if (!row) return;
    card.mHeroId = row->UnlockHeroID;
    if (card.mSpriteIcon) card.mSpriteIcon->setSpriteName(row->DefaultIcon);
    if (card.mName) card.mName->setText(row->Name);
    // Set before the prices, because RefreshCardPrice reads this mark to decide whether to show
    // them.
    W::SetShown(card.IsOwn.get(), Owned(goodsId) || Owned(card.mGoodsId));
    // Tag and prices are looked up by the card's own mGoodsId, not by the goodsId argument, so the
    // card must already carry its id here.
    if (row->Time == -1) {
        ReFreshCardTag(card);
        RefreshCardPrice(card);
    }
}

void MarketHeroListWindow::ReFreshCardTag(HeroCard& card) {
    const Model::MarketGoodsInfo* info = Model::MarketHeroListModel::Instance().HeroListDict.Find(card.mGoodsId);
    if (!info) return;
    // Index into TagList, whose order is discount, hot, new. A hot goods gives 1, so tag 1 shows
    // and tags 0 and 2 hide; a common goods stays at -1, which matches no index and hides them
    // all.
    int shown = -1;
    switch (info->ConfigType) {
        case GSToGC::GoodsCfgInfo::CfgType_Discount:
            shown = 0;
            break;
        case GSToGC::GoodsCfgInfo::CfgType_hot:
            shown = 1;
            break;
        case GSToGC::GoodsCfgInfo::CfgType_New:
            shown = 2;
            break;
        default:
            break;
    }
    for (std::size_t i = 0; i < card.TagList.size(); ++i)
        W::SetShown(card.TagList[i].get(), static_cast<int>(i) == shown);
}

// Example: plain gold 1000 and discount gold 800. The discount gold widget shows, with 1000 in
// LabelMoney1 and 800 in LabelMoney2, and RLGoldPrice ends at 800. Without a discount the plain
// widget shows 1000 and RLGoldPrice is 1000.
void MarketHeroListWindow::RefreshCardPrice(HeroCard& card) {
    Model::MarketGoodsInfo* info = Model::MarketHeroListModel::Instance().HeroListDict.Find(card.mGoodsId);
    if (!info) return;
    // An owned hero shows no price at all, and the prices in the model stay untouched.
    if (card.IsOwn && card.IsOwn->activeSelf()) {
        for (auto* go : {card.mGold_Common.get(), card.mDiamond_Common.get(), card.mGold_DisCount.get(),
                         card.mDiamond_DisCount.get()})
            W::SetShown(go, false);
        return;
    }
    auto holds = [](const std::vector<Model::MarketGoodsInfo::Consume>& list, ConsumeType t) {
        for (const auto& c : list)
            if (c.consumetype() == static_cast<int>(t)) return true;
        return false;
    };
    // Each currency is judged by itself: gold can be discounted while diamond keeps its plain
    // price. The plain and the discount widget of one currency are never switched on together.
    const bool goldOff = holds(info->DisCountConsume, ConsumeType::TypeGold);
    const bool diamondOff = holds(info->DisCountConsume, ConsumeType::TypeDiamond);
    W::SetShown(card.mGold_DisCount.get(), goldOff);
    W::SetShown(card.mGold_Common.get(), !goldOff);
    W::SetShown(card.mDiamond_DisCount.get(), diamondOff);
    W::SetShown(card.mDiamond_Common.get(), !diamondOff);
    if (info->CommonConsume) {
        for (const auto& c : *info->CommonConsume) {
            if (c.consumetype() == static_cast<int>(ConsumeType::TypeGold)) {
                // The plain price goes to whichever widget is on, so a discounted card shows it
                // beside the reduced one.
                W::SetText(goldOff ? card.mGold_DisCount.get() : card.mGold_Common.get(), "LabelMoney1",
                           std::to_string(c.price()));
                info->RLGoldPrice = c.price();
            } else if (c.consumetype() == static_cast<int>(ConsumeType::TypeDiamond)) {
                W::SetText(diamondOff ? card.mDiamond_DisCount.get() : card.mDiamond_Common.get(), "LabelMoney1",
                           std::to_string(c.price()));
                info->RLDiamondPrice = c.price();
            } else {
                // An entry in another currency skips the placing of the gold widget below.
                continue;
            }
            if (engine::GameObject* gold = card.mGold_Common.get()) gold->transform()->setLocalPosition({12, 21, 0});
        }
    }
    // Must run after the plain prices: both loops write the same two model fields, and the
    // discount has to be the value that remains.
    for (const auto& c : info->DisCountConsume) {
        if (c.consumetype() == static_cast<int>(ConsumeType::TypeGold)) {
            W::SetText(card.mGold_DisCount.get(), "LabelMoney2", std::to_string(c.price()));
            info->RLGoldPrice = c.price();
        } else if (c.consumetype() == static_cast<int>(ConsumeType::TypeDiamond)) {
            W::SetText(card.mDiamond_DisCount.get(), "LabelMoney2", std::to_string(c.price()));
            info->RLDiamondPrice = c.price();
        }
    }
}

void MarketHeroListWindow::OnRefreshGoodHero(int goodsId) {
    for (HeroCard& card : mCardList) {
        if (card.mGoodsId != goodsId) continue;
        // Only the first card with this goods id is marked.
        MarkCardStale(card);
        return;
    }
}

// Goes through the controller, so a log-off closes the page by the same exit event as a tab
// change.
void MarketHeroListWindow::OnSdkLogOff() { Ctrl::MarketHeroListCtrl::Instance().Exit(); }

// Neither argument is looked at: any finished child task of the guide lays the grid out again.
void MarketHeroListWindow::OnGuideStepFinish(GuideDate::GuideTaskType, int) { FreshGridPosition(); }

}  // namespace Vantrel::View
