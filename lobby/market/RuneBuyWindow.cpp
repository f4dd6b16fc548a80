/*
 * Sells one rune at a time: a card's goods id opens the dialog, the player picks a currency and a
 * count, and a purchase request goes out if the balance covers the total. OnEnter stores the id
 * before Show, because OnEnable looks up both the rune's configuration and its market offer by it.
 * Currency and count changes both end in CalculateConsume, which leaves the total in m_Consume,
 * and OnBuy compares that stored total with the balance. Closing resets the id, count and total
 * but keeps the currency for the next opening.
 */
#include "lobby/market/RuneBuyWindow.h"

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SafeMath.h"
#include "engine/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/MarketRuneInfoCtrl.h"
#include "lobby/market/MarketRuneListModel.h"
#include "ui/GameUserModel.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace W = Widgets;
using GameDefine::ConsumeType;
using GameDefine::GameConstDefine;

namespace {
}

RuneBuyWindow::RuneBuyWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadRuneBuyUI;
    mResident = false;
}

// These listeners last from Init to Realse, since the enter event has to arrive while the dialog
// is closed. The lobby exit listener is handled apart, in OnAddListener and OnRemoveListener.
void RuneBuyWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneBuyWindowEnter,
                             Callback<engine::GameObject*>(this, &RuneBuyWindow::OnEnter));
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneBuyWindowExit, Callback<>(this, &RuneBuyWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &RuneBuyWindow::OnHomePageExit));
}

void RuneBuyWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneBuyWindowEnter,
                                Callback<engine::GameObject*>(this, &RuneBuyWindow::OnEnter));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneBuyWindowExit, Callback<>(this, &RuneBuyWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &RuneBuyWindow::OnHomePageExit));
}

// A null card, or a name that does not parse as a number, gives id 0, which OnEnable takes as no
// rune: the dialog still shows, but nothing is filled in.
void RuneBuyWindow::OnEnter(engine::GameObject* card) {
    m_RuneID = card ? engine::text::ParseUInt32(card->name()).value_or(0) : 0;
    Show();
}

void RuneBuyWindow::InitWidget() {
    mGold = ChildComponent<engine::ui::Toggle>("ChooseType/Gold");
    mCrystal = ChildComponent<engine::ui::Toggle>("ChooseType/Crystal");
    W::SetText(Child("SelectNum/NumLabel"), "1");
    W::OnButton(Child("SelectNum/MinusButton"), GuiBase::HandleOnPress(this, &RuneBuyWindow::OnMinus));
    W::OnButton(Child("SelectNum/AddButton"), GuiBase::HandleOnPress(this, &RuneBuyWindow::OnAdd));
    W::OnButton(Child("BuyBtn"), GuiBase::HandleOnPress(this, &RuneBuyWindow::OnBuy));
    W::OnButton(Child("CloseBtn"), GuiBase::HandleOnPress(this, &RuneBuyWindow::OnClose));
    // Both toggles report to the same handler, which tells them apart by pointer. A toggle absent
    // from the layout is skipped here and checked again in OnEnable.
    for (engine::ui::Toggle* t : {mGold.get(), mCrystal.get()})
        if (t) t->onChange.Add([this](engine::ui::Toggle* changed) { OnCurrencyChange(changed); });
}

void RuneBuyWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &RuneBuyWindow::Hide));
}

void RuneBuyWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &RuneBuyWindow::Hide));
}

void RuneBuyWindow::OnEnable() {
    m_CurNum = 1;
    m_Consume = 0;
    if (m_RuneID == 0) return;
    if (const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(m_RuneID)) {
        W::SetSprite(Child("Icon"), cfg->Icon);
        W::SetText(Child("StatusLabel"), cfg->Description);
        // A first value from the configuration; CalculateConsume replaces it with the market price
        // when the rune has an offer.
        W::SetText(Child("TotalLabel"), std::to_string(cfg->consumeGold));
        W::SetText(Child("Icon/NameLabel"), cfg->RuneName);
    }
    const GameDefine::RuneGoodsInfo* offer =
        Model::MarketRuneListModel::Instance().GetGoodsIno(engine::SatNarrow<int>(m_RuneID));
    // A price of zero or less means the rune is not sold for that currency, and a rune without an
    // offer has neither, so both toggles are hidden.
    const bool gold = offer && offer->RLGoldPrice > 0;
    const bool diamond = offer && offer->RLDiamondPrice > 0;
    if (mCrystal) W::SetShown(mCrystal->gameObject(), diamond);
    if (mGold) W::SetShown(mGold->gameObject(), gold);
    // Only a currency the rune is sold for is chosen: the last one used when it is offered,
    // else the one that is. The toggle's change report sets the total.
    const bool useDiamond = diamond && (m_BuyType == BuyType::buyDiamond || !gold);
    // With only a diamond price of 50 and gold remembered, useDiamond is true because gold is not
    // offered. With both prices and gold remembered it is false, and the gold toggle is taken.
    // With no price at all the pointer is null and no currency is applied.
    engine::ui::Toggle* on = useDiamond ? mCrystal.get() : gold ? mGold.get() : nullptr;
    // A toggle that is already on would have no change to report, so the branch below calls the
    // handler directly to get the total for the new rune.
    if (on && !on->value())
        on->setValue(true);
    else if (on)
        OnCurrencyChange(on);
    UpdateStatus();
}

void RuneBuyWindow::OnDisable() {
    m_Consume = 0;
    m_RuneID = 0;
    m_CurNum = 1;
}

// Switching currency can report twice, once for the toggle going off and once for the one going
// on. Only the one that is on sets m_BuyType; the other report merely recalculates with the type
// held at that moment.
void RuneBuyWindow::OnCurrencyChange(engine::ui::Toggle* changed) {
    if (changed && changed->value()) m_BuyType = changed == mCrystal.get() ? BuyType::buyDiamond : BuyType::buyGold;
    CalculateConsume();
}

void RuneBuyWindow::CalculateConsume() {
    const GameDefine::RuneGoodsInfo* offer =
        Model::MarketRuneListModel::Instance().GetGoodsIno(engine::SatNarrow<int>(m_RuneID));
    if (!offer) return;
    const bool diamond = m_BuyType == BuyType::buyDiamond;
    const int unit = diamond ? offer->RLDiamondPrice : offer->RLGoldPrice;
    // The multiplication saturates, so a huge count cannot wrap round to a small or negative
    // total. A unit price of 120 and a count of 3 give 360.
    m_Consume = engine::SatMul(unit, m_CurNum);
    W::SetText(Child("TotalLabel"), std::to_string(m_Consume) + (diamond ? " diamonds" : " gold"));
}

// Scales both the flat and the percentage effect by the count before formatting, so a flat effect
// of 5 with a count of 3 is described as 15.
void RuneBuyWindow::UpdateStatus() {
    const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(m_RuneID);
    if (!cfg) return;
    W::SetText(Child("StatusLabel"), RuneConfig::ModifyDes(cfg->effectVal * m_CurNum, cfg->effectPer * m_CurNum, *cfg));
}

// Called after m_CurNum has changed, as the label, the total and the effect text are all derived
// from it.
void RuneBuyWindow::CountChanged() {
    W::SetText(Child("SelectNum/NumLabel"), std::to_string(m_CurNum));
    CalculateConsume();
    UpdateStatus();
}

void RuneBuyWindow::OnMinus(int, bool) {
    // One is the lowest count; a further press changes nothing and redraws nothing.
    if (m_CurNum <= 1) return;
    --m_CurNum;
    CountChanged();
}

void RuneBuyWindow::OnAdd(int, bool) {
    m_CurNum = engine::SatAdd(m_CurNum, 1);
    CountChanged();
}

// Checks run from the offer to the balance to the press guard, so a purchase refused for either of
// the first two reasons does not take the guard. The dialog closes whatever the outcome.
void RuneBuyWindow::OnBuy(int, bool) {
    const int total = m_Consume;
    const auto& user = Model::GameUserModel::Instance();
    const bool diamond = m_BuyType == BuyType::buyDiamond;
    const GameDefine::RuneGoodsInfo* offer =
        Model::MarketRuneListModel::Instance().GetGoodsIno(engine::SatNarrow<int>(m_RuneID));
    // The price is read again from the offer, because m_Consume stays 0 when no total could be
    // calculated and would otherwise pass the balance check as free.
    const int unit = !offer ? 0 : diamond ? offer->RLDiamondPrice : offer->RLGoldPrice;
    // The whole balance counts: a balance beyond 2^31 is not read as a small or negative one.
    const std::uint64_t money = diamond ? user.mGameUserDmd : user.mGameUserGold;
    if (unit <= 0) {
        // The test for a negative total must precede the cast: as an unsigned 64-bit value, -1
        // would become an enormous amount.
        engine::Log::Warning("rune " + std::to_string(m_RuneID) + " is not sold for " +
                             (diamond ? "diamonds" : "gold"));
    } else if (total < 0 || money < static_cast<std::uint64_t>(total)) {
        MsgInfoManager::Instance().ShowMsg(diamond ? GameConstDefine::LackDiamondErrorCode : GameConstDefine::LackGoldErrorCode);
    } else if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskBuyGoods)) {
        Ctrl::MarketRuneInfoCtrl::Instance().BuyRune(
            engine::SatNarrow<int>(m_RuneID), diamond ? ConsumeType::TypeDiamond : ConsumeType::TypeGold, m_CurNum);
    }
    Hide();
}

void RuneBuyWindow::OnClose(int, bool) { Hide(); }

}  // namespace Vantrel::View
