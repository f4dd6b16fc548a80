/*
 * Fills the shared hero cards with time-limited goods and runs a countdown on those the account
 * holds. mTimes runs parallel to mCardList: OnCardMade adds one entry per card, and TimeOf finds a
 * card's entry by its position. FillCard draws the card and sets or clears its expiry, and Update
 * rewrites a label when its whole seconds change. An ownership notice points the hero's cards at
 * the changed goods and marks them stale, so they are filled again on the next frame.
 */
#include "lobby/market/HeroTimeLimitWindow.h"

#include <cstdio>

#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/HeroTimeLimitCtrl.h"
#include "lobby/market/MarketHeroListModel.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace W = Widgets;

namespace {
using GuideCb = Callback<GuideDate::GuideTaskType, int>;
}

HeroTimeLimitWindow::HeroTimeLimitWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameHeroTimeLimitUI;
    mResident = true;
}

// These four listeners open and close the page, so they are added apart from those of
// OnAddListener; leaving the market or the lobby closes it too.
void HeroTimeLimitWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroTimeLimitEnter, Callback<>(this, &HeroTimeLimitWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_HeroTimeLimitExit, Callback<>(this, &HeroTimeLimitWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketExit, Callback<>(this, &HeroTimeLimitWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &HeroTimeLimitWindow::Hide));
}

// Every pair of event and method added in Init is removed here; a listener added there needs its
// counterpart here.
void HeroTimeLimitWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroTimeLimitEnter,
                                Callback<>(this, &HeroTimeLimitWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HeroTimeLimitExit, Callback<>(this, &HeroTimeLimitWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketExit, Callback<>(this, &HeroTimeLimitWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &HeroTimeLimitWindow::Hide));
}

void HeroTimeLimitWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RefreshTimeLimitHero,
                             Callback<int>(this, &HeroTimeLimitWindow::OnRefreshTimeLimitHero));
    EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &HeroTimeLimitWindow::OnSdkLogOff));
    EventCenter::AddListener(EGameEvent::eGameEvent_PlayChildTaskFinish,
                             GuideCb(this, &HeroTimeLimitWindow::OnGuideStepFinish));
}

void HeroTimeLimitWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RefreshTimeLimitHero,
                                Callback<int>(this, &HeroTimeLimitWindow::OnRefreshTimeLimitHero));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &HeroTimeLimitWindow::OnSdkLogOff));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PlayChildTaskFinish,
                                GuideCb(this, &HeroTimeLimitWindow::OnGuideStepFinish));
}

void HeroTimeLimitWindow::InitWidget() {
    // Must come before the base call, which makes the cards and adds their time entries through
    // OnCardMade; clearing afterwards would throw those entries away.
    mTimes.clear();
    HeroCardPage::InitWidget();
}

void HeroTimeLimitWindow::RealseWidget() {
    HeroCardPage::RealseWidget();
    mTimes.clear();
}

std::vector<int> HeroTimeLimitWindow::ListFor(HeroType kind) const {
    return Model::MarketHeroListModel::Instance().GetHeroListTime(kind);
}

// An entry is added even when the layout has no "TimeLeft" object, because skipping one would
// shift the times of all later cards.
void HeroTimeLimitWindow::OnCardMade(HeroCard& card) {
    TimeLeft t;
    t.label = W::Find(card.mRoot.get(), "TimeLeft");
    mTimes.push_back(std::move(t));
}

// Compares addresses, so the card must be a reference to the element in mCardList; a copy would
// not be found there.
HeroTimeLimitWindow::TimeLeft* HeroTimeLimitWindow::TimeOf(const HeroCard& card) {
    for (std::size_t i = 0; i < mCardList.size() && i < mTimes.size(); ++i)
        if (&mCardList[i] == &card) return &mTimes[i];
    // A card being made is not in the list yet: it owns the last time label.
    return mTimes.size() == mCardList.size() + 1 ? &mTimes.back() : nullptr;
}

// 183845 seconds are 2 days (172800), 3 hours (10800), 4 minutes (240) and 5 seconds, giving "2d
// 03:04:05"; without the two days, 11045 gives "03:04:05".
std::string HeroTimeLimitWindow::FormatSpan(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const std::int64_t days = seconds / 86400;
    const int h = static_cast<int>(seconds / 3600 % 24), m = static_cast<int>(seconds / 60 % 60),
              s = static_cast<int>(seconds % 60);
    char buf[48];
    if (days > 0)
        std::snprintf(buf, sizeof buf, "%lldd %02d:%02d:%02d", static_cast<long long>(days), h, m, s);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

// goodsId and the listed goods may differ: ShowList passes the listed goods, while Redraw passes
// the permanent one. Hero, icon and name are taken from goodsId, prices and time from
// mGoodsIdChild.
void HeroTimeLimitWindow::FillCard(HeroCard& card, int goodsId) {
    if (goodsId == 0) return;  // a hero without a permanent goods: nothing to redraw
    const HeroBuyConfigInfo* row = ConfigReader::GetHeroBuyInfo(goodsId);
    if (!row) return;
    card.mHeroId = row->UnlockHeroID;
    if (card.mSpriteIcon) card.mSpriteIcon->setSpriteName(row->DefaultIcon);
    if (card.mName) card.mName->setText(row->Name);
    auto& owned = Model::GameUserModel::Instance().OwnedHeroInfoDict;
    // Owned: the goods drawn or the hero's permanent goods. A refresh draws the permanent
    // goods, so a time-limited purchase shows its mark from the next list display on.
    const bool isOwn = owned.ContainsKey(goodsId) || owned.ContainsKey(card.mGoodsId);
    W::SetShown(card.IsOwn.get(), isOwn);

    const HeroBuyConfigInfo* offer =
        card.mGoodsIdChild == goodsId ? row : ConfigReader::GetHeroBuyInfo(card.mGoodsIdChild);
    if (!offer) return;
    W::SetShown(card.mGold_DisCount.get(), false);
    W::SetShown(card.mDiamond_DisCount.get(), false);
    if (isOwn) {
        W::SetShown(card.mGold_Common.get(), false);
        W::SetShown(card.mDiamond_Common.get(), false);
    } else if (offer->Consume.size() >= 2) {
        auto it = offer->Consume.begin();
        W::SetText(card.mGold_Common.get(), "LabelMoney1", std::to_string(it->second));
        ++it;
        W::SetText(card.mDiamond_Common.get(), "LabelMoney1", std::to_string(it->second));
        W::SetShown(card.mGold_Common.get(), true);
        W::SetShown(card.mDiamond_Common.get(), true);
    }

    // The time: what is left of a time-limited goods the account holds, else how long the
    // offer lasts; a hero held for good has no time to show.
    TimeLeft* t = TimeOf(card);
    if (!t) return;
    // The card may have shown another goods before; an expiry left over from it would let Update
    // overwrite the new text with the old countdown.
    t->expiry.reset();
    t->shown = -1;
    const Model::CommodityInfos* held = owned.Find(card.mGoodsIdChild);
    // If permanent goods 5 is owned and the card lists goods 7, forGood is true and the time is
    // hidden, even if 7 is held with an expiry.
    const bool forGood = card.mGoodsId != 0 && owned.ContainsKey(card.mGoodsId) && card.mGoodsId != card.mGoodsIdChild;
    if (held && held->LastTime && !forGood) {
        t->expiry = held->LastTime;
        W::SetShown(t->label.get(), true);
        // Writes the remaining time at once instead of leaving the old text until the next frame;
        // shown is -1 here, which no clamped second count equals, so the label is sure to be
        // written.
        Update(0);
    } else if (!held && !forGood && offer->Time > 0) {
        W::SetText(t->label.get(), FormatSpan(offer->Time));
        W::SetShown(t->label.get(), true);
    } else {
        W::SetShown(t->label.get(), false);
    }
}

// The time left is worked out from the system clock on each call and not from the frame time, so
// skipped frames add no drift, but a change of the device clock moves the countdown.
void HeroTimeLimitWindow::Update(float) {
    const auto now = std::chrono::system_clock::now();
    for (TimeLeft& t : mTimes) {
        if (!t.expiry || !t.label) continue;
        // The cast drops the fraction, so 59.9 seconds read as 59. After the expiry the count
        // stays at 0, is written once as "00:00:00" and then skipped.
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(*t.expiry - now).count();
        const std::int64_t secs = left < 0 ? 0 : left;
        // Frames come far more often than seconds pass; this keeps the label from being formatted
        // and set again with the same text.
        if (secs == t.shown) continue;
        t.shown = secs;
        W::SetText(t.label.get(), FormatSpan(secs));
    }
}

void HeroTimeLimitWindow::OnRefreshTimeLimitHero(int goodsId) {
    const HeroBuyConfigInfo* row = ConfigReader::GetHeroBuyInfo(goodsId);
    if (!row) return;
    for (HeroCard& card : mCardList) {
        // Matches by hero and not by goods, so a card listing goods 7 also follows a notice for
        // goods 8 of the same hero. mHeroId is set by FillCard, so a card never filled does not
        // match.
        if (card.mHeroId != row->UnlockHeroID) continue;
        // From here on the card's prices and time, and the goods a tap selects, are those of the
        // notice.
        card.mGoodsIdChild = goodsId;
        MarkCardStale(card);
    }
}

// Closes through the controller, so the page goes down by the same exit event as on any other
// close.
void HeroTimeLimitWindow::OnSdkLogOff() { Ctrl::HeroTimeLimitCtrl::Instance().Exit(); }

void HeroTimeLimitWindow::OnGuideStepFinish(GuideDate::GuideTaskType, int) { FreshGridPosition(); }

}  // namespace Vantrel::View
