/*
 * Moves one rune and, if chosen, one card between their lists and two slots on screen, and turns
 * the server's notices into the result. The window reads the counts in MarketRuneListModel and
 * GoodsModel but does not change them, so a slotted copy is still counted there and the list
 * labels subtract it. SendRefresh sends the request; OnBagUpdate and OnCardUpdate take the notices
 * and mark parts for Redraw. m_SuccessTime is the shared state: -1 means idle, and from 0 up an
 * effect is playing, during which list clicks and the refresh button are ignored until Update ends
 * it with the popup.
 */
#include "lobby/runes/RuneRefreshWindow.h"

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SafeMath.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/runes/GoodsModel.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/EMessageType.h"
#include "ui/EPurchaseType.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace W = Widgets;
using GameDefine::GameConstDefine;

namespace {
// Message ids for the two refusals in OnCardItemClick: no rune in the slot, and a card whose
// effect value is below the rune's level.
constexpr int kNoRune = 10037;
constexpr int kCardTooWeak = 10038;
using BagCb = Callback<std::uint32_t, int, std::int64_t>;

// Both ends of the range count as cards. OnCardUpdate uses this to ignore notices about other
// items.
bool IsCard(std::uint32_t id) {
    return id >= static_cast<std::uint32_t>(RuneRefreshWindow::RuneWashCfgBegin) &&
           id <= static_cast<std::uint32_t>(RuneRefreshWindow::RuneWashCfgEnd);
}
}  // namespace

// Levels 1 to 6 have a price, for example 30 gold for level 3; any other level gives 0. The
// confirmation text and the later gold check both read this table, so they agree for the same
// rune.
int RuneRefreshWindow::GetGoldConsume(int level) {
    switch (level) {
        case 1:
            return 3;
        case 2:
            return 10;
        case 3:
            return 30;
        case 4:
            return 70;
        case 5:
            return 200;
        case 6:
            return 480;
        default:
            return 0;
    }
}

RuneRefreshWindow::RuneRefreshWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadRuneRefreshWindowRes;
    mResident = false;
}

// These listeners stay from Init to Realse, apart from the pair in OnAddListener, because the
// enter event has to reach the window while it is hidden. Realse must name the same events and
// methods, or a listener stays behind.
void RuneRefreshWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneRefeshWindowEnter, Callback<>(this, &RuneRefreshWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneRefeshWindowExit, Callback<>(this, &RuneRefreshWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &RuneRefreshWindow::OnHomePageExit));
}

void RuneRefreshWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneRefeshWindowEnter,
                                Callback<>(this, &RuneRefreshWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneRefeshWindowExit,
                                Callback<>(this, &RuneRefreshWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HomePageExit,
                                Callback<>(this, &RuneRefreshWindow::OnHomePageExit));
}

void RuneRefreshWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneBagUpdate, BagCb(this, &RuneRefreshWindow::OnBagUpdate));
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneRefreshCardUpdate,
                             BagCb(this, &RuneRefreshWindow::OnCardUpdate));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &RuneRefreshWindow::Hide));
}

void RuneRefreshWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneBagUpdate, BagCb(this, &RuneRefreshWindow::OnBagUpdate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneRefreshCardUpdate,
                                BagCb(this, &RuneRefreshWindow::OnCardUpdate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &RuneRefreshWindow::Hide));
}

// The model still counts the slotted copy, so that rune shows one less: 3 in the bag with one
// slotted gives 2. Once m_RuneSlotInfo is reset the full count comes back.
int RuneRefreshWindow::ShownCount(std::uint32_t runeid) const {
    const int bag = Model::MarketRuneListModel::Instance().BagCount(runeid);
    return m_RuneSlotInfo && m_RuneSlotInfo->runeID == runeid ? engine::SatSub(bag, 1) : bag;
}

// The count as the model has it, including a copy in the card slot; a card without an entry counts
// 0.
int RuneRefreshWindow::CardCount(std::uint32_t itemId) const {
    const Model::RuneBaptze* r = Model::GoodsModel::Instance().m_RuneBaptze.Find(engine::SatNarrow<int>(itemId));
    return r ? r->mNum : 0;
}

void RuneRefreshWindow::InitWidget() {
    m_RuneSlotInfo.reset();
    m_RefreshCardSlotInfo.reset();
    // LoadOneCard reuses the items it finds here, so entries of an earlier layout must go before
    // the cards are loaded.
    refreshCardListID2GoDict.Clear();
    m_SuccessTime = -1;
    for (int i = 0; i < GameConstDefine::MaxRefreshSlotNum; ++i) {
        engine::GameObject* slot = Child("CombineSlot/Slot" + std::to_string(i + 1));
        m_Slot_SpriteArray[i] = slot ? slot->GetComponent<engine::ui::Sprite>() : nullptr;
        if (!slot) continue;
        // Paths count from 1 and the array from 0: Slot1 is index 0 and is renamed "0". A missing
        // slot leaves a null entry, which the users of the array check for.
        slot->setName(std::to_string(i));
        W::SetSprite(slot, "");
    }
    if (auto* card = m_Slot_SpriteArray[GameConstDefine::RefreshRuneCardIndex].get())
        W::OnClick(card->gameObject(), [this](engine::GameObject*) { OnCardSlotClick(); });
    if (auto* rune = m_Slot_SpriteArray[GameConstDefine::RefreshRuneSlotIndex].get())
        W::OnClick(rune->gameObject(), [this](engine::GameObject*) { OnRuneSlotClick(); });
    W::OnButton(Child("CloseBtn"), GuiBase::HandleOnPress([this](int, bool) { Hide(); }));
    m_WashBtn = Child("CombineBtn");
    W::OnButton(m_WashBtn.get(), GuiBase::HandleOnPress(this, &RuneRefreshWindow::OnRefresh));
    // Disabled until OnRuneItemClick fills the rune slot; emptying that slot disables it again.
    W::SetButtonEnabled(m_WashBtn.get(), false);
    m_BackGroundGO = Child("Background");
    m_RefreshScroll = ChildComponent<engine::ui::ScrollView>("ScrollPackage/List");
    m_RefreshGrid = ChildComponent<engine::ui::Grid>("ScrollPackage/List/Grid");
    // The list gets its counts through ShownCount, so a slotted copy stays subtracted when the
    // list asks for them.
    mBag.Bind(
        mRoot.gameObject(), {"All", "Grade"}, [this](std::uint32_t id) { return ShownCount(id); },
        [this](engine::GameObject* item) { OnRuneItemClick(item); });
    mBag.ListBag();
    // The dictionary can hold other ids and used-up entries, so both the range and the count are
    // checked. The grid is laid out once after the loop.
    for (const auto& [id, card] : Model::GoodsModel::Instance().m_RuneBaptze)
        if (id >= RuneWashCfgBegin && id <= RuneWashCfgEnd && card.mNum > 0)
            LoadOneCard(static_cast<std::uint32_t>(id), card.mNum);
    RelayoutCards();
}

void RuneRefreshWindow::RealseWidget() {
    mBag.Release();
    refreshCardListID2GoDict.Clear();
    m_RuneSlotInfo.reset();
    m_RefreshCardSlotInfo.reset();
    m_EffectGO.reset();
    for (auto& s : m_Slot_SpriteArray) s.reset();
}

// Destroys the running effect and returns to idle; otherwise m_SuccessTime would keep blocking
// clicks at the next opening.
void RuneRefreshWindow::OnDisable() {
    if (engine::GameObject* fx = m_EffectGO.get()) engine::DestroyImmediate(fx);
    m_EffectGO.reset();
    // A result whose effect was still playing opens no popup.
    m_SuccessTime = -1;
}

// Makes sure the card has an item showing this count: a known item gets a new label, an unknown
// one is created. Returns false when the config, the grid or the new object is missing. New items
// are not laid out here, so the caller does that.
bool RuneRefreshWindow::LoadOneCard(std::uint32_t itemId, int count) {
    if (RefreshCardInfo* known = refreshCardListID2GoDict.Find(itemId)) {
        W::SetShown(known->go.get(), true);
        W::SetText(known->go.get(), "NumLabel", std::to_string(count));
        return true;
    }
    const OtherItemConfigInfo* cfg = ConfigReader::GetOtherItemInfo(itemId);
    if (!cfg || !m_RefreshGrid) return false;
    engine::GameObject* item =
        LoadUiResource::AddChildObject(m_RefreshGrid->transform(), GameConstDefine::LoadRuneRefreshCardRes);
    if (!item) return false;
    // OnCardItemClick parses the card id back out of this name.
    item->setName(std::to_string(itemId));
    W::SetSprite(W::Find(item, "Icon"), cfg->icon);
    W::SetText(item, "NumLabel", std::to_string(count));
    W::SetText(item, "LevelLabel", std::to_string(cfg->effectvalue));
    W::OnClick(item, [this](engine::GameObject* go) { OnCardItemClick(go); });
    refreshCardListID2GoDict.Set(itemId, RefreshCardInfo{item, cfg});
    return true;
}

void RuneRefreshWindow::RemoveCard(std::uint32_t itemId) {
    RefreshCardInfo* c = refreshCardListID2GoDict.Find(itemId);
    if (!c) return;
    if (engine::GameObject* go = c->go.get()) {
        // Taken off the grid before it is destroyed; callers lay out the remaining cards, at once
        // or through kCardsPart.
        go->transform()->SetParent(nullptr, false);
        engine::DestroyImmediate(go);
    }
    refreshCardListID2GoDict.Remove(itemId);
}

void RuneRefreshWindow::RelayoutCards() { W::Relayout(m_RefreshGrid.get(), m_RefreshScroll.get()); }

// Works from the model's count, not from the label: 3 in the bag shows "2", and 1 removes the
// item. The caller does the layout.
void RuneRefreshWindow::TakeRune(std::uint32_t runeid) {
    const int bag = Model::MarketRuneListModel::Instance().BagCount(runeid);
    if (bag <= 1)
        mBag.RemoveItem(runeid);
    else
        W::SetText(mBag.Item(runeid), "NumLabel", std::to_string(bag - 1));
}

// Since the count comes from the model, a second click on the card already slotted does not
// subtract twice: with 3 cards the label stays at "2".
void RuneRefreshWindow::TakeCard(std::uint32_t itemId) {
    const int count = CardCount(itemId);
    if (count <= 1) {
        RemoveCard(itemId);
        RelayoutCards();
    } else if (RefreshCardInfo* c = refreshCardListID2GoDict.Find(itemId)) {
        W::SetText(c->go.get(), "NumLabel", std::to_string(count - 1));
    }
}

// Does nothing when no card is slotted. The label returns to the model's full count, because the
// slotted copy was never taken out of it.
void RuneRefreshWindow::ClearFreshSlot() {
    if (!m_RefreshCardSlotInfo) return;
    const std::uint32_t card = m_RefreshCardSlotInfo->runeID;
    engine::ui::Sprite* slot = m_Slot_SpriteArray[GameConstDefine::RefreshRuneCardIndex].get();
    if (slot) slot->setSpriteName("");
    const int count = CardCount(card);
    if (count > 0) {
        LoadOneCard(card, count);
        // With a count of 1 TakeCard had removed the list item, so LoadOneCard has just created a
        // new one that needs a place. With more, the item had stayed and only its label changed.
        if (count == 1) RelayoutCards();
    }
    if (slot) W::SetShown(slot->gameObject(), false);
    m_RefreshCardSlotInfo.reset();
}

// Handles three cases: another rune is slotted and is swapped, the slot is empty and is filled, or
// the same rune is clicked again and no further copy is taken. An item name that isn't a number
// becomes id 0, and a rune without config is ignored.
void RuneRefreshWindow::OnRuneItemClick(engine::GameObject* item) {
    if (m_SuccessTime >= 0 || !item) return;
    const std::uint32_t runeid = engine::text::ParseUInt32(item->name()).value_or(0);
    const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(runeid);
    engine::ui::Sprite* slot = m_Slot_SpriteArray[GameConstDefine::RefreshRuneSlotIndex].get();
    if (!cfg || !slot) return;
    if (m_RuneSlotInfo && m_RuneSlotInfo->runeID != runeid) {
        const std::uint32_t back = m_RuneSlotInfo->runeID;
        // Reset before the list is touched, so that ShownCount no longer subtracts a copy of the
        // rune going back.
        m_RuneSlotInfo.reset();
        const int bag = Model::MarketRuneListModel::Instance().BagCount(back);
        if (mBag.ShowsRune(back) && bag > 0) {
            mBag.LoadOneRune(back, bag);
            if (bag == 1) mBag.Relayout();
        }
        TakeRune(runeid);
    } else if (!m_RuneSlotInfo) {
        W::SetShown(slot->gameObject(), true);
        TakeRune(runeid);
        W::SetButtonEnabled(m_WashBtn.get(), true);
    }
    slot->setSpriteName(cfg->Icon);
    m_RuneSlotInfo = SlotInfo{item, slot, runeid};
    // The slotted card was checked against the previous rune's level, so it goes back and has to
    // be picked again. This also happens when the same rune is clicked.
    ClearFreshSlot();
    mBag.Relayout();
}

void RuneRefreshWindow::OnCardItemClick(engine::GameObject* item) {
    if (m_SuccessTime >= 0 || !item) return;
    if (!m_RuneSlotInfo) {
        MsgInfoManager::Instance().ShowMsg(kNoRune);
        return;
    }
    const std::uint32_t card = engine::text::ParseUInt32(item->name()).value_or(0);
    const RefreshCardInfo* info = refreshCardListID2GoDict.Find(card);
    if (!info || !info->cfg) return;
    // Equal is enough: effect value 3 serves runes up to level 3 and is refused for level 4.
    if (static_cast<std::int64_t>(info->cfg->effectvalue) < RuneLevel(m_RuneSlotInfo->runeID)) {
        MsgInfoManager::Instance().ShowMsg(kCardTooWeak);
        return;
    }
    // Copied first, because TakeCard may remove the dictionary entry that info points to when this
    // was the last card.
    const std::string icon = info->cfg->icon;
    TakeCard(card);
    // Another card was slotted and returns to the list with its model count. If it was the last of
    // its kind, its item is created anew and the grid laid out again.
    if (m_RefreshCardSlotInfo && m_RefreshCardSlotInfo->runeID != card) {
        const std::uint32_t back = m_RefreshCardSlotInfo->runeID;
        const int count = CardCount(back);
        if (count > 0) {
            LoadOneCard(back, count);
            if (count == 1) RelayoutCards();
        }
    }
    engine::ui::Sprite* slot = m_Slot_SpriteArray[GameConstDefine::RefreshRuneCardIndex].get();
    if (slot) {
        W::SetShown(slot->gameObject(), true);
        slot->setSpriteName(icon);
    }
    m_RefreshCardSlotInfo = SlotInfo{item, slot, card};
}

void RuneRefreshWindow::OnCardSlotClick() {
    if (!m_RefreshCardSlotInfo) return;
    AudioManager::Instance().PlatUnloadRuneAudio();
    ClearFreshSlot();
}

// The slot is empty while the effect plays, so the first check also covers that time. The card
// leaves with the rune, since a card is accepted only while a rune is slotted.
void RuneRefreshWindow::OnRuneSlotClick() {
    if (!m_RuneSlotInfo) return;
    const std::uint32_t runeid = m_RuneSlotInfo->runeID;
    engine::ui::Sprite* slot = m_Slot_SpriteArray[GameConstDefine::RefreshRuneSlotIndex].get();
    if (slot) slot->setSpriteName("");
    AudioManager::Instance().PlatUnloadRuneAudio();
    m_RuneSlotInfo.reset();
    const int bag = Model::MarketRuneListModel::Instance().BagCount(runeid);
    if (bag > 0) {
        mBag.LoadOneRune(runeid, bag);
        if (bag == 1) mBag.Relayout();
    }
    if (slot) W::SetShown(slot->gameObject(), false);
    ClearFreshSlot();
    W::SetButtonEnabled(m_WashBtn.get(), false);
}

// A cardId of 0 asks for a refresh without a card, the one paid in gold. Slots and counts stay as
// they are here; the notices change them.
void RuneRefreshWindow::SendRefresh(std::uint32_t cardId) {
    if (!m_RuneSlotInfo) return;
    // Until the server answers, a second refresh would spend another card or more gold on
    // the same rune.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskRecoinRune)) return;
    CGLCtrl_GameLogic::Instance().AskRefresh(m_RuneSlotInfo->runeID, cardId);
}

// A slotted card skips the confirmation. Otherwise the price is put in the question and
// windowsCallBack carries on with the answer.
void RuneRefreshWindow::OnRefresh(int, bool) {
    if (m_SuccessTime >= 0 || !m_RuneSlotInfo) return;
    if (m_RefreshCardSlotInfo) {
        SendRefresh(m_RefreshCardSlotInfo->runeID);
        return;
    }
    const int cost = GetGoldConsume(RuneLevel(m_RuneSlotInfo->runeID));
    const std::string text = std::string(GameConstDefine::showWashMsg) + std::to_string(cost) + " gold";
    EventCenter::Broadcast<EMessageType, std::string, Callback<bool>>(
        EGameEvent::eGameEvent_ShowLogicMessage, EMessageType::EMT_SureToWash, text,
        Callback<bool>(this, &RuneRefreshWindow::windowsCallBack));
}

// Time has passed since the question, so the slot and the window's visibility are checked again
// and the price is worked out from the rune now slotted. With a level 3 rune, 29 gold is refused
// and 30 is enough.
void RuneRefreshWindow::windowsCallBack(bool confirmed) {
    if (!confirmed || !m_RuneSlotInfo || !IsVisible()) return;
    const auto cost = static_cast<std::uint64_t>(GetGoldConsume(RuneLevel(m_RuneSlotInfo->runeID)));
    if (Model::GameUserModel::Instance().mGameUserGold < cost) {
        MsgInfoManager::Instance().ShowMsg(GameConstDefine::LackGoldErrorCode);
        return;
    }
    SendRefresh(0);
}

void RuneRefreshWindow::OnBagUpdate(std::uint32_t runeid, int num, std::int64_t) {
    // The slot and the effect follow the last bag notice on the next frame, once however many
    // arrive.
    mBagNotice = {runeid, num};
    MarkDirty(kResultPart);
}

void RuneRefreshWindow::Redraw(unsigned parts) {
    if (parts & kResultPart) ShowResult(mBagNotice.first, mBagNotice.second);
    if (parts & kCardsPart) RelayoutCards();
}

// Any bag notice empties the rune slot. A count of 0 or less ends there; a positive count is taken
// as the gained rune, starts the effect and records the time Update measures from. An effect still
// running is replaced, so one at most is on screen.
void RuneRefreshWindow::ShowResult(std::uint32_t runeid, int num) {
    if (m_RuneSlotInfo) {
        if (auto* slot = m_Slot_SpriteArray[GameConstDefine::RefreshRuneSlotIndex].get()) slot->setSpriteName("");
        AudioManager::Instance().PlatUnloadRuneAudio();
        m_RuneSlotInfo.reset();
        W::SetButtonEnabled(m_WashBtn.get(), false);
    }
    if (num <= 0) return;
    if (engine::GameObject* fx = m_EffectGO.get()) engine::DestroyImmediate(fx);
    if (m_BackGroundGO) {
        m_EffectGO = LoadUiResource::AddChildObject(m_BackGroundGO->transform(), GameConstDefine::RuneFreshFlash);
        if (m_EffectGO) m_EffectGO->setName(effectName);
    }
    m_NewID = runeid;
    m_SuccessTime = engine::Time::time();
}

// Brings the card list in line with the notice and leaves the card slot empty. If the slotted card
// is the one reported, no copy is put back by hand: num already holds its new count, and the code
// below shows it or removes the item.
void RuneRefreshWindow::OnCardUpdate(std::uint32_t itemId, int num, std::int64_t) {
    if (!IsCard(itemId)) return;
    if (m_RefreshCardSlotInfo && m_RefreshCardSlotInfo->runeID != itemId) {
        // Another card changed: the slotted one goes back to its list with its count.
        AudioManager::Instance().PlatUnloadRuneAudio();
        ClearFreshSlot();
    } else if (m_RefreshCardSlotInfo) {
        if (auto* slot = m_Slot_SpriteArray[GameConstDefine::RefreshRuneCardIndex].get()) slot->setSpriteName("");
        AudioManager::Instance().PlatUnloadRuneAudio();
    }
    if (num <= 0)
        RemoveCard(itemId);
    else
        LoadOneCard(itemId, num);
    MarkDirty(kCardsPart);
    m_RefreshCardSlotInfo.reset();
}

// Waits out the effect: started at 10.0 s it is still left alone at 10.5 and ends once 0.8 s have
// passed. Then the list item of the new rune is updated if the bag list shows that rune, and the
// window returns to idle before the popup is announced.
void RuneRefreshWindow::Update(float) {
    if (m_SuccessTime < 0 || engine::Time::time() - m_SuccessTime < kEffectSeconds) return;
    if (engine::GameObject* fx = m_EffectGO.get()) engine::DestroyImmediate(fx);
    m_EffectGO.reset();
    const int bag = Model::MarketRuneListModel::Instance().BagCount(m_NewID);
    if (mBag.ShowsRune(m_NewID) && bag > 0) {
        mBag.LoadOneRune(m_NewID, ShownCount(m_NewID));
        mBag.Relayout();
    }
    m_SuccessTime = -1;
    const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(m_NewID);
    // The popup is opened first and then given its content. A rune without config still opens it,
    // with an empty name and icon.
    EventCenter::Broadcast(EGameEvent::eGameEvent_PurchaseSuccessWindowEnter);
    EventCenter::Broadcast<EPurchaseType, std::string, std::string, int>(
        EGameEvent::eGameEvent_PurchaseRuneSuccessWin, EPurchaseType::EPT_Rune, cfg ? cfg->RuneName : std::string(),
        cfg ? cfg->Icon : std::string(), 1);
}

}  // namespace Vantrel::View
