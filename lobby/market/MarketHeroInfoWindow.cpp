/*
 * Shows one hero's details and sells the goods selected in MarketHeroListCtrl for gold or
 * diamonds. OnEnable finds the hero through the goods' table row, and SetShow then decides which
 * buy buttons appear and with what price. The tab handlers fill their texts from mHeroInfo while
 * their tab is on. A press on a buy button runs Buy, which compares money with the server's offer,
 * takes the press guard and sends the request. A RefreshGoodHero notice brings the buttons in line
 * with the new ownership.
 */
#include "lobby/market/MarketHeroInfoWindow.h"

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/MarketHeroInfoCtrl.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "lobby/market/MarketHeroListModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/GameUserModel.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace W = Widgets;
using GameDefine::ConsumeType;

namespace {

constexpr int kLackGold = GameDefine::GameConstDefine::LackGoldErrorCode;

bool Owned(int goodsId) { return Model::GameUserModel::Instance().OwnedHeroInfoDict.ContainsKey(goodsId); }

}  // namespace

MarketHeroInfoWindow::MarketHeroInfoWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameMarketHeroInfoUI;
    mResident = false;
}

// These listeners open and close the window and are removed in Realse; the ownership notice is
// handled separately in OnAddListener and OnRemoveListener.
void MarketHeroInfoWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketHeroInfoEnter, Callback<>(this, &MarketHeroInfoWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketHeroInfoExit, Callback<>(this, &MarketHeroInfoWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MarketHeroInfoWindow::Hide));
}

void MarketHeroInfoWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketHeroInfoEnter,
                                Callback<>(this, &MarketHeroInfoWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketHeroInfoExit,
                                Callback<>(this, &MarketHeroInfoWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MarketHeroInfoWindow::Hide));
}

void MarketHeroInfoWindow::InitWidget() {
    mSkills = ChildComponent<engine::ui::Toggle>("CheckBoxButton/Skills");
    mStory = ChildComponent<engine::ui::Toggle>("CheckBoxButton/Story");
    mTutorial = ChildComponent<engine::ui::Toggle>("CheckBoxButton/Tutorial");
    mSkins = ChildComponent<engine::ui::Toggle>("CheckBoxButton/Skins");
    mCloseBtn = Child("CloseBtn");
    mGoldBtn = Child("Interface/BuyBtn/Gold");
    mCrystalBtn = Child("Interface/BuyBtn/Crystal");
    // Lets the guide use the gold button as a step; it has to be looked up first, as the guide
    // gets the object itself.
    Ctrl::UIGuideCtrl::Instance().AddUiGuideEventBtn(mGoldBtn.get());
    if (mSkills) mSkills->onChange.Add([this](engine::ui::Toggle*) { OnSkillsChange(); });
    if (mStory) mStory->onChange.Add([this](engine::ui::Toggle*) { OnStoryChange(); });
    if (mTutorial) mTutorial->onChange.Add([this](engine::ui::Toggle*) { OnTutorialChange(); });
    W::OnButton(mGoldBtn.get(), GuiBase::HandleOnPress(this, &MarketHeroInfoWindow::OnGoldBuy));
    W::OnButton(mCrystalBtn.get(), GuiBase::HandleOnPress(this, &MarketHeroInfoWindow::OnCrystalBuy));
    W::OnButton(mCloseBtn.get(), GuiBase::HandleOnPress(this, &MarketHeroInfoWindow::OnClose));
}

void MarketHeroInfoWindow::RealseWidget() {
    // The pointer refers to a row handed out by ConfigReader, so it is dropped and not deleted.
    mHeroInfo = nullptr;
}

void MarketHeroInfoWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RefreshGoodHero,
                             Callback<int>(this, &MarketHeroInfoWindow::OnRefreshGoodHero));
}

void MarketHeroInfoWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RefreshGoodHero,
                                Callback<int>(this, &MarketHeroInfoWindow::OnRefreshGoodHero));
}

// The goods is read anew each time the window opens, so it must have been selected before the
// enter event.
void MarketHeroInfoWindow::OnEnable() {
    const int goods = Ctrl::MarketHeroListCtrl::Instance().GetGoodsSelect();
    // Reset first, so that a goods without a table row leaves no hero from an earlier opening; the
    // tab handlers then write nothing.
    mHeroInfo = nullptr;
    if (const HeroBuyConfigInfo* row = ConfigReader::GetHeroBuyInfo(goods))
        mHeroInfo = ConfigReader::GetHeroSelectInfo(row->UnlockHeroID);
    if (mHeroInfo) W::SetSprite(Child("Interface/Info/Portrait/Pic"), mHeroInfo->HeroSelectThumb);
    SetShow(goods, !Owned(goods));
    // The content of the tab the layout has on.
    if (mSkills && mSkills->value()) OnSkillsChange();
    if (mStory && mStory->value()) OnStoryChange();
    if (mTutorial && mTutorial->value()) OnTutorialChange();
}

void MarketHeroInfoWindow::OnSkillsChange() {
    // The change handler can also run as the tab goes off, hence the check of its value.
    if (!mSkills || !mSkills->value() || !mHeroInfo) return;
    const HeroSelectConfigInfo& h = *mHeroInfo;
    // Icons and texts are paired by index with the layout's slots: index 0 goes to
    // "Interface/Skills/Skill1" and index 2, HeroSkillPass with HeroPassDes, to "Skill3".
    const std::string* icons[] = {&h.HeroSelectSkill1, &h.HeroSelectSkill2, &h.HeroSkillPass};
    const std::string* texts[] = {&h.HeroSelectDes, &h.HeroSelectDes2, &h.HeroPassDes};
    for (int i = 0; i < 3; ++i) {
        const std::string skill = "Interface/Skills/Skill" + std::to_string(i + 1);
        W::SetSprite(Child(skill + "/Icon"), *icons[i]);
        W::SetText(Child(skill + "/Instruction"), *texts[i]);
    }
    // The hero's name is written in this handler alone, so it is set together with the skills and
    // not by the other tabs.
    W::SetText(Child("Interface/Info/Name"), h.HeroSelectNameCh);
}

void MarketHeroInfoWindow::OnStoryChange() {
    if (mStory && mStory->value() && mHeroInfo)
        W::SetText(Child("Interface/Story/Label"), mHeroInfo->HeroSelectDesSkill);
}

void MarketHeroInfoWindow::OnTutorialChange() {
    if (mTutorial && mTutorial->value() && mHeroInfo)
        W::SetText(Child("Interface/Tutorial/Label"), mHeroInfo->HeroSelectBuyDes);
}

// Works from the general to the special: both buttons follow enabled, then the server's offer
// narrows them to one currency or sets both prices, and a time-limited goods takes its labels from
// the table. Each case returns early, so the order of the checks decides which rule wins.
void MarketHeroInfoWindow::SetShow(int goodsId, bool enabled) {
    W::SetShown(mGoldBtn.get(), enabled);
    W::SetShown(mCrystalBtn.get(), enabled);
    // HeroListDict is looked up by goods id and holds the server's offers; the result is null when
    // there is none for this goods.
    const Model::MarketGoodsInfo* info = Model::MarketHeroListModel::Instance().HeroListDict.Find(goodsId);
    // Without the server's offer there is no price to show: the buttons keep the layout's
    // labels, and a press asks the server, which knows the price.
    if (!enabled || !info) return;
    auto label = [](const engine::Ref<engine::GameObject>& btn, int price) {
        W::SetText(W::Find(btn.get(), "label"), std::to_string(price));
    };
    // With gold 5000 and diamond 0, the diamond button is hidden and the gold one shows 5000. With
    // both prices 0, both buttons are hidden.
    if (info->RLDiamondPrice == 0 || info->RLGoldPrice == 0) {
        // One price: the diamond button alone, or the gold button in its place.
        W::SetShown(mCrystalBtn.get(), info->RLDiamondPrice != 0);
        label(mCrystalBtn, info->RLDiamondPrice);
        W::SetShown(mGoldBtn.get(), info->RLGoldPrice != 0);
        label(mGoldBtn, info->RLGoldPrice);
        if (engine::GameObject* gold = mGoldBtn.get())
            gold->transform()->setLocalPosition({kSingleGoldX, kSingleGoldY, 0});
        return;
    }
    const HeroBuyConfigInfo* row = ConfigReader::GetHeroBuyInfo(goodsId);
    if (!row) return;
    // Time -1 marks a permanent goods, the same mark HeroCardPage::GetGoodsId searches for.
    if (row->Time == -1) {
        // A permanent offer in both currencies: the server's prices.
        label(mGoldBtn, info->RLGoldPrice);
        label(mCrystalBtn, info->RLDiamondPrice);
        return;
    }
    // A time-limited goods: the table's two prices, unless the hero is already held for good.
    const bool rootOwned = Owned(Ctrl::MarketHeroListCtrl::Instance().GetRootGoods());
    if (rootOwned || row->Consume.size() < 2) {
        W::SetShown(mGoldBtn.get(), false);
        W::SetShown(mCrystalBtn.get(), false);
        return;
    }
    // Price order as on the cards: the first entry is gold, the second diamond.
    auto it = row->Consume.begin();
    label(mGoldBtn, it->second);
    ++it;
    label(mCrystalBtn, it->second);
}

void MarketHeroInfoWindow::OnGoldBuy(int, bool) { Buy(ConsumeType::TypeGold); }

void MarketHeroInfoWindow::OnCrystalBuy(int, bool) { Buy(ConsumeType::TypeDiamond); }

void MarketHeroInfoWindow::Buy(ConsumeType type) {
    const int goods = Ctrl::MarketHeroListCtrl::Instance().GetGoodsSelect();
    const bool gold = type == ConsumeType::TypeGold;
    const Model::MarketGoodsInfo* info = Model::MarketHeroListModel::Instance().HeroListDict.Find(goods);
    const auto& user = Model::GameUserModel::Instance();
    // The money check runs only with an offer to compare against and a goods not yet owned;
    // otherwise the request goes out and the server decides.
    if (info && !Owned(goods)) {
        // Money and price compare as unsigned 64-bit numbers.
        const std::uint64_t money = gold ? user.mGameUserGold : user.mGameUserDmd;
        // Widening through the signed type first keeps the sign, so a price of -1 becomes the
        // largest 64-bit value and counts as too dear instead of free.
        const auto price =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(gold ? info->RLGoldPrice : info->RLDiamondPrice));
        // Having exactly the price is enough: 5000 gold buys at 5000, while 4999 shows the message
        // and sends nothing.
        if (money < price) {
            MsgInfoManager::Instance().ShowMsg(gold ? kLackGold : GameDefine::GameConstDefine::LackDiamondErrorCode);
            return;
        }
    }
    // A time-limited goods can be bought again and again: a second press before the server
    // has answered the first would pay twice.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskBuyGoods)) return;
    Ctrl::MarketHeroListCtrl::Instance().MarketHeroAskBuyGoods(goods, type);
}

void MarketHeroInfoWindow::OnClose(int, bool) { Ctrl::MarketHeroInfoCtrl::Instance().Exit(); }

// Runs when a goods changed ownership. It reads the selected goods again, because the notice may
// name a goods other than the one on display.
void MarketHeroInfoWindow::OnRefreshGoodHero(int goodsId) {
    const int shown = Ctrl::MarketHeroListCtrl::Instance().GetGoodsSelect();
    if (goodsId == shown) {
        // The goods on display is now held, so both buttons go, whichever currency paid for it.
        W::SetShown(mGoldBtn.get(), false);
        W::SetShown(mCrystalBtn.get(), false);
    } else {
        // Another goods of the same hero, perhaps its permanent one: the shown goods' buttons
        // follow the new ownership.
        SetShow(shown, !Owned(shown));
    }
}

}  // namespace Vantrel::View
