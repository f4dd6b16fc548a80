/*
 * Moves runes from the bag list into three work slots, asks the server to combine them and plays
 * the result. slot2RuneGoDict (slot name to rune) and runeOnTempSlotDic (rune id to copies placed)
 * describe the same slots and must change together. OnCombine sends the ids but leaves the slots
 * filled. The answer comes as a bag notice: OnBagUpdate marks the window dirty, Redraw calls
 * StartResult, and Update then steps the animation by the clock until the state is stepNone again.
 * Rune, slot and combine clicks are ignored in the other states.
 */
#include "lobby/runes/RuneCombineWindow.h"

#include <vector>

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/SafeMath.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/MarketRuneListModel.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/EPurchaseType.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace W = Widgets;
using GameDefine::GameConstDefine;

namespace {
constexpr int kHighestLevelMsg = 10042;
using BagCb = Callback<std::uint32_t, int, std::int64_t>;
}  // namespace

RuneCombineWindow::RuneCombineWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadRuneCombineWindowRes;
    mResident = false;
}

// These listeners stay from Init to Realse, because the window must hear the enter event while it
// is hidden.
void RuneCombineWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneCombineWindowEnter, Callback<>(this, &RuneCombineWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneCombineWindowExit, Callback<>(this, &RuneCombineWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &RuneCombineWindow::OnHomePageExit));
}

// Each removal names the same event, object and method as its AddListener in Init; the two lists
// must be kept alike.
void RuneCombineWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneCombineWindowEnter,
                                Callback<>(this, &RuneCombineWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneCombineWindowExit,
                                Callback<>(this, &RuneCombineWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HomePageExit,
                                Callback<>(this, &RuneCombineWindow::OnHomePageExit));
}

void RuneCombineWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneBagUpdate, BagCb(this, &RuneCombineWindow::OnBagUpdate));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &RuneCombineWindow::Hide));
}

void RuneCombineWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneBagUpdate, BagCb(this, &RuneCombineWindow::OnBagUpdate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &RuneCombineWindow::Hide));
}

// With 3 in the bag and 2 copies in the work slots this gives 1; a rune without an entry counts as
// 0 copies. Placing a rune does not change the model's count, so the copies have to be taken off
// here.
int RuneCombineWindow::ShownCount(std::uint32_t runeid) const {
    const int* copies = runeOnTempSlotDic.Find(runeid);
    return engine::SatSub(Model::MarketRuneListModel::Instance().BagCount(runeid), copies ? *copies : 0);
}

void RuneCombineWindow::InitWidget() {
    // Cleared before the bag is listed, because the list's counts come from ShownCount, which
    // reads runeOnTempSlotDic.
    slot2RuneGoDict.Clear();
    runeOnTempSlotDic.Clear();
    m_RuneComposeState = RuneComposeState::stepNone;
    for (int i = 0; i < GameConstDefine::MaxCombineSlotNum; ++i) {
        engine::GameObject* slot = Child("CombineSlot/Slot" + std::to_string(i + 1));
        m_Slot_SpriteArray[i] = slot ? slot->GetComponent<engine::ui::Sprite>() : nullptr;
        if (!slot) continue;
        // The name becomes the slot's key in slot2RuneGoDict, counted from 0: the child Slot1 is
        // renamed "0". OnSlotClick reads it back from the clicked object, so another name would
        // make the click miss its rune.
        slot->setName(std::to_string(i));
        W::SetSprite(slot, "");
        W::OnClick(slot, [this](engine::GameObject* go) { OnSlotClick(go); });
    }
    W::OnButton(Child("CloseBtn"), GuiBase::HandleOnPress([this](int, bool) { Hide(); }));
    m_CombineBtn = Child("CombineBtn");
    W::OnButton(m_CombineBtn.get(), GuiBase::HandleOnPress(this, &RuneCombineWindow::OnCombine));
    m_EffectParent = Child("Background/Texture5");
    m_CostGO = Child("Cost");
    m_CostLabel = Child("Cost/CostLabel");
    mBag.Bind(
        mRoot.gameObject(), {"All", "Grade"}, [this](std::uint32_t id) { return ShownCount(id); },
        [this](engine::GameObject* item) { OnRuneItemClick(item); });
    // Has to follow the lookups of the button and the cost objects, which it switches off.
    IsCanCombine(false);
    // A bag entry the rune table lacks is left out; the entries after it are still listed.
    mBag.ListBag();
}

void RuneCombineWindow::RealseWidget() {
    mBag.Release();
    slot2RuneGoDict.Clear();
    runeOnTempSlotDic.Clear();
    for (auto& s : m_Slot_SpriteArray) s.reset();
}

void RuneCombineWindow::OnDisable() {
    // A running animation ends without its popup.
    m_RuneComposeState = RuneComposeState::stepNone;
}

void RuneCombineWindow::ShowSlot(int index, bool on) {
    if (engine::ui::Sprite* s = m_Slot_SpriteArray[index].get()) W::SetShown(s->gameObject(), on);
}

// Switches the button and the cost together. The cost is that of the first filled work slot, so
// true is meant for three runes of one level; level 2 shows CombineCost[2], which is 20. A level
// outside the table leaves the label's text as it was.
void RuneCombineWindow::IsCanCombine(bool flag) {
    W::SetButtonEnabled(m_CombineBtn.get(), flag);
    W::SetShown(m_CostGO.get(), flag);
    if (!flag) return;
    const SlotInfo* first = nullptr;
    for (int i = 0; i < kWorkSlots && !first; ++i) first = slot2RuneGoDict.Find(std::to_string(i));
    const int level = first ? RuneLevel(first->runeID) : 0;
    if (level >= 0 && level < static_cast<int>(CombineCost.size()))
        W::SetText(m_CostLabel.get(), std::to_string(CombineCost[level]));
}

// Taking a rune out breaks a full set, so a negative delta also turns the combine button off. An
// entry that reaches zero is removed, not stored as 0, since OnBagUpdate tells by ContainsKey
// whether a rune is in the slots: 2 copies less 1 stores 1, and less 1 again drops the key.
int RuneCombineWindow::updateRuneOnTempSlotDic(std::uint32_t runeid, int delta) {
    if (delta < 0) IsCanCombine(false);
    const int* stored = runeOnTempSlotDic.Find(runeid);
    const int now = stored ? engine::SatAdd(*stored, delta) : delta;
    if (now == 0)
        runeOnTempSlotDic.Remove(runeid);
    else
        runeOnTempSlotDic.Set(runeid, now);
    return now;
}

// Places one copy in the lowest free work slot, then tests whether the slots hold a set that can
// combine. With all three slots filled the loop places nothing.
void RuneCombineWindow::OnRuneItemClick(engine::GameObject* item) {
    if (m_RuneComposeState != RuneComposeState::stepNone || !item) return;
    const std::uint32_t runeid = engine::text::ParseUInt32(item->name()).value_or(0);
    const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(runeid);
    if (!cfg) return;
    for (int i = 0; i < kWorkSlots; ++i) {
        const std::string name = std::to_string(i);
        if (slot2RuneGoDict.ContainsKey(name)) continue;
        engine::ui::Sprite* sprite = m_Slot_SpriteArray[i].get();
        if (!sprite) break;
        W::SetShown(sprite->gameObject(), true);
        sprite->setSpriteName(cfg->Icon);
        SlotInfo slot;
        slot.runeInfo = item;
        slot.sprite = sprite;
        slot.runeID = runeid;
        slot2RuneGoDict.Set(name, slot);
        const int copies = updateRuneOnTempSlotDic(runeid, 1);
        const int bag = Model::MarketRuneListModel::Instance().BagCount(runeid);
        W::SetText(item, "NumLabel", std::to_string(engine::SatSub(bag, copies)));
        // The last copy has left the list: with 2 in the bag the first click shows 1 and the
        // second removes the item, so a rune cannot be placed more often than the bag holds it.
        if (copies >= bag) {
            mBag.RemoveItem(runeid);
            mBag.Relayout();
        }
        break;
    }
    // Keys come only from the loop above, so a count of three means "0", "1" and "2" are all
    // present and the Find calls below cannot give null.
    if (slot2RuneGoDict.Count() != static_cast<std::size_t>(kWorkSlots)) return;
    int level = -1;
    for (int i = 0; i < kWorkSlots; ++i) {
        const int l = RuneLevel(slot2RuneGoDict.Find(std::to_string(i))->runeID);
        if (level >= 0 && l != level) return;  // runes of different levels do not combine
        level = l;
    }
    // Three runes of level 5 still light the button, and OnCombine then answers with a message; a
    // set above that level leaves it off.
    if (level <= kHighestCombinable) {
        m_tryToCombineRuneLevel = level;
        IsCanCombine(true);
    }
}

// The result slot has this click handler too, but its name "3" is never a key in slot2RuneGoDict,
// so clicking it does nothing.
void RuneCombineWindow::OnSlotClick(engine::GameObject* slotGo) {
    if (m_RuneComposeState != RuneComposeState::stepNone || !slotGo) return;
    const std::string name = slotGo->name();
    const SlotInfo* slot = slot2RuneGoDict.Find(name);
    if (!slot) return;
    // Copied out because slot points into the dictionary entry that is removed further down.
    const std::uint32_t runeid = slot->runeID;
    W::SetSprite(slotGo, "");
    const int copies = updateRuneOnTempSlotDic(runeid, -1);
    // With 3 in the bag and 2 copies placed the item shows 1; taking one out leaves 1 copy and
    // shows 2. LoadOneRune also brings back an item that was removed when its last copy was
    // placed.
    if (mBag.ShowsRune(runeid)) {
        mBag.LoadOneRune(runeid, engine::SatSub(Model::MarketRuneListModel::Instance().BagCount(runeid), copies));
        mBag.Relayout();
    }
    slot2RuneGoDict.Remove(name);
    W::SetShown(slotGo, false);
    AudioManager::Instance().PlatUnloadRuneAudio();
}

// Checks in order that the window is idle, three runes are placed, the level has a cost, the gold
// is enough and no rune is of the highest level; the last two failures tell the player why. The
// slots stay filled after sending, which lets OnBagUpdate tell a notice about a spent rune from
// the result.
void RuneCombineWindow::OnCombine(int, bool) {
    if (m_RuneComposeState != RuneComposeState::stepNone) return;
    if (slot2RuneGoDict.Count() != static_cast<std::size_t>(kWorkSlots) || m_tryToCombineRuneLevel < 1 ||
        m_tryToCombineRuneLevel > static_cast<int>(GameConstDefine::CombineCost.size()))
        return;
    // Level 2 reads entry 1; the range check above keeps the index inside the table.
    const auto cost = static_cast<std::uint64_t>(GameConstDefine::CombineCost[m_tryToCombineRuneLevel - 1]);
    if (Model::GameUserModel::Instance().mGameUserGold < cost) {
        MsgInfoManager::Instance().ShowMsg(GameConstDefine::LackGoldErrorCode);
        return;
    }
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < kWorkSlots; ++i) {
        const SlotInfo* slot = slot2RuneGoDict.Find(std::to_string(i));
        if (!slot) continue;
        if (RuneLevel(slot->runeID) == kHighestCombinable) {
            MsgInfoManager::Instance().ShowMsg(kHighestLevelMsg);
            return;
        }
        ids.push_back(slot->runeID);
    }
    // Until the server answers, a second press would combine (and pay for) another three.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_ComposeRunes)) return;
    // The refusals above return before the guard is taken, so a press that sends nothing does not
    // hold it.
    CGLCtrl_GameLogic::Instance().AskCombine(ids);
}

// The child gets a fixed name so that RemoveEffect can find it later without a stored pointer.
void RuneCombineWindow::AddEffect(const char* path, const char* name) {
    if (!m_EffectParent) return;
    if (engine::GameObject* fx = LoadUiResource::AddChildObject(m_EffectParent->transform(), path)) fx->setName(name);
}

void RuneCombineWindow::RemoveEffect(const char* name) {
    if (m_EffectParent) LoadUiResource::ClearOneChild(m_EffectParent->transform(), name);
}

// Notices about the spent runes come here too and are skipped while their ids are in the work
// slots. Several other notices before the next frame leave only the last id.
void RuneCombineWindow::OnBagUpdate(std::uint32_t runeid, int, std::int64_t) {
    if (runeOnTempSlotDic.ContainsKey(runeid)) return;
    m_CombinedID = runeid;
    // The combine effect starts on the next frame, once for the last rune however many
    // bag notices arrive.
    MarkDirty(kResultPart);
}

void RuneCombineWindow::Redraw(unsigned parts) {
    if (parts & kResultPart) StartResult();
}

// Can also run in the middle of an animation, when another result arrives. Either effect may exist
// then, so both are removed before the state goes back to step0.
void RuneCombineWindow::StartResult() {
    RemoveEffect(effectName1);
    RemoveEffect(effectName2);
    AddEffect(GameConstDefine::RuneCombineFlash, effectName1);
    m_ComposeTime = engine::Time::time();
    m_RuneComposeState = RuneComposeState::step0;
    IsCanCombine(false);
}

// Advances at most one step a frame. The work slots empty 0.5 s after the result and its icon
// appears at 1 s; the clock restarts there, and the popup follows 1 s later, about 2 s in all.
void RuneCombineWindow::Update(float) {
    if (m_RuneComposeState == RuneComposeState::stepNone) return;
    const float now = engine::Time::time();
    // The state's value is the index: step0 is 1 and waits 0.5 s, step2 is 3 and waits 1 s. The
    // remainder keeps step3, which is 4, inside the four entries.
    const float wait = ComposeStateWaitTime[static_cast<std::size_t>(m_RuneComposeState) % ComposeStateWaitTime.size()];
    switch (m_RuneComposeState) {
        case RuneComposeState::step0: {
            if (now - m_ComposeTime < wait) return;
            m_RuneComposeState = RuneComposeState::step1;
            for (const auto& [name, slot] : slot2RuneGoDict) {
                if (slot.sprite) slot.sprite->setSpriteName("");
                AudioManager::Instance().PlatUnloadRuneAudio();
            }
            // Both are cleared together. From here ShownCount gives the full bag count again, and
            // a notice about one of these runes would count as a new result.
            slot2RuneGoDict.Clear();
            runeOnTempSlotDic.Clear();
            break;
        }
        case RuneComposeState::step1: {
            // Still measured from the result.
            if (now - m_ComposeTime < wait) return;
            RemoveEffect(effectName1);
            m_RuneComposeState = RuneComposeState::step2;
            if (engine::ui::Sprite* result = m_Slot_SpriteArray[kResultSlot].get()) {
                W::SetShown(result->gameObject(), true);
                // A rune the table lacks leaves the slot with an empty icon; the animation still
                // runs to its end.
                const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(m_CombinedID);
                result->setSpriteName(cfg ? cfg->Icon : std::string());
            }
            // Restarted so that the wait in step2 counts from the moment the icon appears.
            m_ComposeTime = now;
            AddEffect(GameConstDefine::RuneDisappearFlash, effectName2);
            break;
        }
        case RuneComposeState::step2: {
            if (now - m_ComposeTime < wait) return;
            RemoveEffect(effectName2);
            m_RuneComposeState = RuneComposeState::step3;
            if (engine::ui::Sprite* result = m_Slot_SpriteArray[kResultSlot].get()) result->setSpriteName("");
            m_ComposeTime = now;
            // The new rune's item is loaded only now, as its icon leaves the result slot. The
            // count comes from the model, since the notice's own number was not kept.
            const int bag = Model::MarketRuneListModel::Instance().BagCount(m_CombinedID);
            if (mBag.ShowsRune(m_CombinedID) && bag > 0) {
                mBag.LoadOneRune(m_CombinedID, bag);
                mBag.Relayout();
            }
            const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(m_CombinedID);
            // Set before the broadcasts, so a listener that calls back into this window finds it
            // idle. The popup's enter event goes out before the event that carries the rune's name
            // and icon.
            m_RuneComposeState = RuneComposeState::stepNone;
            EventCenter::Broadcast(EGameEvent::eGameEvent_PurchaseSuccessWindowEnter);
            EventCenter::Broadcast<EPurchaseType, std::string, std::string, int>(
                EGameEvent::eGameEvent_PurchaseRuneSuccessWin, EPurchaseType::EPT_Rune,
                cfg ? cfg->RuneName : std::string(), cfg ? cfg->Icon : std::string(), 1);
            break;
        }
        default:
            m_RuneComposeState = RuneComposeState::stepNone;
            break;
    }
}

}  // namespace Vantrel::View
