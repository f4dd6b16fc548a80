/*
 * Builds the rune cards from the offers in MarketRuneListModel joined with the rune table, and
 * rebuilds them when a level is chosen. InitWidget finds the widgets and loads every level;
 * OnLevelChoice destroys the old cards, loads the chosen level and lays the grid out again. Object
 * names carry data: a card is named by its goods id and a drop-down entry by its level. The
 * residency flag changes during the page's life, so that tab changes keep the cards and the
 * market's closing drops them.
 */
#include "lobby/market/MarketRuneListWindow.h"

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/MarketRuneInfoCtrl.h"
#include "lobby/market/MarketRuneListModel.h"

namespace Vantrel::View {

namespace W = Widgets;
using GameDefine::GameConstDefine;

MarketRuneListWindow::MarketRuneListWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadGameMarketRuneListUI;
    // Turned on in InitWidget once the widgets exist, and off again in OnMarketExit when the page
    // is hidden.
    mResident = false;
}

void MarketRuneListWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketRuneListEnter, Callback<>(this, &MarketRuneListWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketRuneListExit, Callback<>(this, &MarketRuneListWindow::Hide));
    // Listened to from Init on, not only while shown, because a page hidden behind another tab
    // must also go when the market closes.
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketExit, Callback<>(this, &MarketRuneListWindow::OnMarketExit));
}

void MarketRuneListWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketRuneListEnter,
                                Callback<>(this, &MarketRuneListWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketRuneListExit,
                                Callback<>(this, &MarketRuneListWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketExit,
                                Callback<>(this, &MarketRuneListWindow::OnMarketExit));
    mCards.clear();
}

void MarketRuneListWindow::InitWidget() {
    mPopupList = Child("SelectKind/PopupList");
    mPopupLabel = Child("SelectKind/PopupList/Label");
    mRuneLevel = Child("SelectKind/RuneLevel");
    if (engine::GameObject* sv = Child("RuneScrollView")) W::SetShown(sv, true);
    mScroll = ChildComponent<engine::ui::ScrollView>("RuneScrollView");
    mGrid = ChildComponent<engine::ui::Grid>("RuneScrollView/OptionItems");
    W::OnButton(mPopupList.get(), GuiBase::HandleOnPress(this, &MarketRuneListWindow::OnPopupList));
    // Kept while another market tab is on; the market's closing destroys it.
    mResident = true;
    for (int i = 0; i < GameConstDefine::MaxRuneLevel; ++i) {
        engine::GameObject* entry = Child("SelectKind/RuneLevel/Level" + std::to_string(i));
        if (!entry) continue;
        // The bare number is the name OnLevelChoice parses. The path with the Level prefix no
        // longer finds the entry after this.
        entry->setName(std::to_string(i));
        W::OnClick(entry, [this](engine::GameObject* go) { OnLevelChoice(go); });
    }
    // Level 0 loads every offer. This comes after mGrid is found, since LoadOneRune adds nothing
    // without a grid.
    LoadRunes(0);
}

void MarketRuneListWindow::RealseWidget() { mCards.clear(); }

void MarketRuneListWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MarketRuneListWindow::Hide));
}

void MarketRuneListWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &MarketRuneListWindow::Hide));
}

void MarketRuneListWindow::OnMarketExit() {
    // A shown page closes through ParentClose. A hidden one gives up its residency and is handed
    // to DelayDestory.
    if (IsVisible()) {
        ParentClose();
    } else {
        mResident = false;
        DelayDestory();
    }
}

// Only opens the drop-down; choosing a level hides it again.
void MarketRuneListWindow::OnPopupList(int, bool) { W::SetShown(mRuneLevel.get(), true); }

void MarketRuneListWindow::LoadRunes(int level) {
    // Drops the references, not the card objects. A caller that reloads must destroy the old cards
    // first, as OnLevelChoice does, or they stay in the grid beside the new ones.
    mCards.clear();
    const auto& runes = ConfigReader::RuneXmlInfoDict();
    for (const auto& [id, offer] : Model::MarketRuneListModel::Instance().GetRuneCfgListDict()) {
        // Offers are keyed by int and the rune table by an unsigned id, hence the cast.
        const RuneConfigInfo* cfg = runes.Find(static_cast<std::uint32_t>(id));
        if (!cfg) {
            // An offer the rune table does not know: the other offers still show.
            Debugger::LogError("null cfg with runeid " + std::to_string(id));
            continue;
        }
        if (level == 0 || cfg->level == level) LoadOneRune(id, *cfg);
    }
}

void MarketRuneListWindow::LoadOneRune(int goodsId, const RuneConfigInfo& cfg) {
    if (!mGrid) return;
    engine::GameObject* card =
        LoadUiResource::AddChildObject(mGrid->transform(), GameConstDefine::LoadGameMarketRuneTag);
    if (!card) return;
    W::OnClick(card, [](engine::GameObject* go) { Ctrl::MarketRuneInfoCtrl::Instance().Enter(go); });
    // The purchase dialog receives this object on a tap and knows the goods by its name.
    card->setName(std::to_string(goodsId));
    W::SetSprite(W::Find(card, "Icon"), cfg.Icon);
    W::SetText(card, "NameLabel", cfg.RuneName);
    if (const GameDefine::RuneGoodsInfo* offer = Model::MarketRuneListModel::Instance().GetGoodsIno(goodsId)) {
        // One price is shown and gold goes first: gold 500 with diamond 50 shows 500 gold, while
        // gold -1 with diamond 50 shows 50 diamonds. A price of 0 counts as a price; with both at
        // -1 neither is switched on.
        if (offer->RLGoldPrice >= 0) {
            W::SetShown(card, "Cost/Gold", true);
            W::SetText(card, "Cost/Gold/LabelMoney", std::to_string(offer->RLGoldPrice));
        } else if (offer->RLDiamondPrice >= 0) {
            W::SetShown(card, "Cost/Crystal", true);
            W::SetText(card, "Cost/Crystal/LabelMoney", std::to_string(offer->RLDiamondPrice));
        }
    }
    mCards.emplace_back(card);
}

void MarketRuneListWindow::OnLevelChoice(engine::GameObject* entry) {
    if (!entry) return;
    // A name that is not a number counts as level 0 and shows all runes. The entry named 3 gives
    // the label Grade3 and loads the runes of level 3.
    const int level = engine::text::ParseInt32(entry->name()).value_or(0);
    W::SetText(mPopupLabel.get(), level == 0 ? std::string("All") : "Grade" + entry->name());
    // Destroyed at once and before the reload, so that the layout below arranges the new cards
    // alone. A reference whose object is already gone is skipped.
    for (auto& card : mCards)
        if (engine::GameObject* go = card.get()) engine::DestroyImmediate(go);
    mCards.clear();
    LoadRunes(level);
    W::Relayout(mGrid.get(), mScroll.get());
    W::SetShown(mRuneLevel.get(), false);
}

}  // namespace Vantrel::View
