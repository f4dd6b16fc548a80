/*
 * Shows the equipped runes, the bag list and the summed rune effects, and turns clicks into equip
 * and unload requests. A click on a rune or slot does not change the slots: they follow
 * RuneEquipModel's events, which reach RefeshEquipRuneInfo and UnloadRune. Those record the last
 * notice for each slot, and Redraw applies it through ShowRuneInSlot or EmptySlot. Both keep
 * effectDict in step with the slots through UpdateStatus, and ShowStatusText prints it. InitWidget
 * instead draws what the model already holds.
 */
#include "lobby/runes/RuneEquipWindow.h"

#include <cmath>

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/runes/RuneCombineCtrl.h"
#include "lobby/runes/RuneEquipModel.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace W = Widgets;
using GameDefine::GameConstDefine;

namespace {
constexpr int kAllFull = 10034;
constexpr int kLocked = 10035;
constexpr int kNotYet = 10043;
using BagCb = Callback<std::uint32_t, int, std::int64_t>;
using SlotCb = Callback<std::uint32_t, int, int>;
using UnloadCb = Callback<int, int>;

// Resets the reference as well as destroying the object, so a second call on the same slot does
// nothing.
void DestroyNow(engine::Ref<engine::GameObject>& ref) {
    if (engine::GameObject* go = ref.get()) engine::DestroyImmediate(go);
    ref.reset();
}
}  // namespace

RuneEquipWindow::RuneEquipWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadRuneEquipWindowRes;
    mResident = false;
}

// Kept from Init to Realse, so the enter event reaches the window while it is hidden.
void RuneEquipWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneEquipWindowEnter, Callback<>(this, &RuneEquipWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneEquipWindowExit, Callback<>(this, &RuneEquipWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_HomePageExit, Callback<>(this, &RuneEquipWindow::OnHomePageExit));
}

void RuneEquipWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneEquipWindowEnter, Callback<>(this, &RuneEquipWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneEquipWindowExit, Callback<>(this, &RuneEquipWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_HomePageExit,
                                Callback<>(this, &RuneEquipWindow::OnHomePageExit));
}

// These handlers touch the widgets and per-slot state. OnRemoveListener must drop the same pairs
// of event and method.
void RuneEquipWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneQuipUpdate,
                             SlotCb(this, &RuneEquipWindow::RefeshEquipRuneInfo));
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneQuipUnload, UnloadCb(this, &RuneEquipWindow::UnloadRune));
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneBagUpdate, BagCb(this, &RuneEquipWindow::RefeshRuneBagInfo));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &RuneEquipWindow::Hide));
}

void RuneEquipWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneQuipUpdate,
                                SlotCb(this, &RuneEquipWindow::RefeshEquipRuneInfo));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneQuipUnload, UnloadCb(this, &RuneEquipWindow::UnloadRune));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RuneBagUpdate, BagCb(this, &RuneEquipWindow::RefeshRuneBagInfo));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &RuneEquipWindow::Hide));
}

void RuneEquipWindow::InitWidget() {
    // Read once for each opening: the locks drawn below and the message chosen in OnRuneItemClick
    // both rest on this value.
    mUserLevel = Model::GameUserModel::Instance().UserLevel;
    W::OnButton(Child("CloseBtn"), GuiBase::HandleOnPress([this](int, bool) { Hide(); }));
    W::OnButton(Child("PagesList/Grid/RunePages"), GuiBase::HandleOnPress([](int, bool) {}));
    W::OnButton(Child("PagesList/AddButton"),
                GuiBase::HandleOnPress([](int, bool) { MsgInfoManager::Instance().ShowMsg(kNotYet); }));
    W::OnButton(Child("CombineBtn"),
                GuiBase::HandleOnPress([](int, bool) { Ctrl::RuneCombineCtrl::Instance().Enter(); }));
    W::OnButton(Child("WashBtn"), GuiBase::HandleOnPress([](int, bool) {
                    EventCenter::Broadcast(EGameEvent::eGameEvent_RuneRefeshWindowEnter);
                }));
    m_StatusLabel = Child("InfoWindow/Staus");
    W::SetText(m_StatusLabel.get(), "");
    mBag.Bind(mRoot.gameObject(), {"All", "Grade"}, nullptr,
              [this](engine::GameObject* item) { OnRuneItemClick(item); });

    // Whole division: if MaxUnlockOfOneLevel were 3, level 7 would give 2 and open slots 0 and 1.
    const int unlocked = mUserLevel / GameConstDefine::MaxUnlockOfOneLevel;
    for (int i = 0; i < kSlots; ++i) {
        SlotInfo& slot = m_Slot_Sprite_Array[i];
        // Starts every slot as locked and empty, with no effects; only the unlocked ones get
        // ifCanEquip below.
        slot = SlotInfo{};
        const std::string path = "EquipBlank/Slot" + std::to_string(i + 1);
        engine::GameObject* slotGo = Child(path);
        engine::GameObject* icon = Child(path + "/Icon");
        slot.lockGO = Child(path + "/Lock");
        if (icon) {
            slot.sprite = icon->GetComponent<engine::ui::Sprite>();
            icon->setName(std::to_string(i + 1));
            W::SetSprite(icon, "");
        }
        if (i < unlocked) {
            W::SetShown(slot.lockGO.get(), false);
            slot.ifCanEquip = true;
        }
        if (slotGo) {
            slotGo->setName(std::to_string(i));
            // The index is captured, so the click does not depend on the object's name.
            W::OnClick(slotGo, [this, i](engine::GameObject*) { OnSlotClick(i); });
        }
    }
    m_CurPageNum = 0;
    ifFirstLoad = true;
    mBag.ListBag();
    // Fills effectDict, so the status text has to be written after it.
    DrawEquippedRunes();
    ShowStatusText();
}

// Pending notices, effect sums and flash times all belong to the widgets being released. Sums left
// in effectDict would be counted twice, because DrawEquippedRunes adds every drawn rune again at
// the next opening.
void RuneEquipWindow::RealseWidget() {
    for (SlotNotice& notice : mSlotNotice) notice = SlotNotice{};
    effectDict.Clear();
    mBag.Release();
    for (SlotInfo& slot : m_Slot_Sprite_Array) ClearSlotEffects(slot);
    addFlashMap.Clear();
    ifFirstLoad = true;
}

void RuneEquipWindow::ClearSlotEffects(SlotInfo& slot) {
    DestroyNow(slot.resGO1);
    DestroyNow(slot.resGO2);
}

// Draws the model's runes without the flash that ShowRuneInSlot gives a newly equipped one: only
// the lasting light is added, and addFlashMap stays untouched.
void RuneEquipWindow::DrawEquippedRunes() {
    for (const auto& [key, runeid] : Model::RuneEquipModel::Instance().runePgae2SlotInfoMap) {
        // The remainder of the key over kSlots is the position in a page; a negative key gives a
        // negative remainder or 0, and the range check drops the negative ones.
        const int pos = key - (key / kSlots) * kSlots;
        if (pos < 0 || pos >= kSlots) continue;
        const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(runeid);
        SlotInfo& slot = m_Slot_Sprite_Array[pos];
        if (!cfg || !slot.sprite) continue;
        W::SetShown(slot.sprite->gameObject(), true);
        slot.sprite->setSpriteName(cfg->Icon);
        slot.runeid = runeid;
        DestroyNow(slot.resGO2);
        slot.resGO2 = LoadUiResource::AddChildObject(slot.sprite->transform(), GameConstDefine::RuneSlotEquipLight);
        // Adds the rune's share to the sums; the caller writes the text once, after the loop.
        UpdateStatus(runeid, true);
    }
}

void RuneEquipWindow::Update(float) {
    // The scroll position is reset on the first update after opening, when InitWidget has already
    // listed the bag.
    if (ifFirstLoad) {
        ifFirstLoad = false;
        if (mBag.mScroll) mBag.mScroll->ResetPosition();
    }
    if (addFlashMap.empty()) return;
    const float now = engine::Time::time();
    // Walks the positions and not the map, because entries are removed from the map inside the
    // loop.
    for (int pos = 0; pos < kSlots; ++pos) {
        const float* started = addFlashMap.Find(pos);
        if (!started || now - *started < kFlashSeconds) continue;
        SlotInfo& slot = m_Slot_Sprite_Array[pos];
        // The flash has run for kFlashSeconds: it goes, and the lasting light takes its place.
        // Dropping the map entry afterwards keeps this from repeating each frame.
        DestroyNow(slot.resGO1);
        if (slot.sprite) {
            DestroyNow(slot.resGO2);
            slot.resGO2 = LoadUiResource::AddChildObject(slot.sprite->transform(), GameConstDefine::RuneSlotEquipLight);
        }
        addFlashMap.Remove(pos);
    }
}

// The search only asks whether some unlocked slot is empty; which one it finds is not sent. If
// there is none, the message depends on whether the user's level has already opened all the slots.
void RuneEquipWindow::OnRuneItemClick(engine::GameObject* item) {
    if (!item) return;
    const std::uint32_t runeid = engine::text::ParseUInt32(item->name()).value_or(0);
    for (const SlotInfo& slot : m_Slot_Sprite_Array) {
        if (slot.ifCanEquip && slot.runeid == 0) {
            // The server picks the slot; nothing changes here before its notice, so a second
            // press before it would put another copy into the next free slot.
            if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_EuipRunes))
                CGLCtrl_GameLogic::Instance().AskEquipRune(runeid, 0);
            return;
        }
    }
    MsgInfoManager::Instance().ShowMsg(mUserLevel / GameConstDefine::MaxUnlockOfOneLevel >= kSlots ? kAllFull
                                                                                                   : kLocked);
}

// A locked slot gives a message and an empty one does nothing. An occupied one asks the server to
// unload it, and the rune stays on screen until the unload notice comes back.
void RuneEquipWindow::OnSlotClick(int index) {
    if (index < 0 || index >= kSlots) return;
    SlotInfo& slot = m_Slot_Sprite_Array[index];
    if (slot.lockGO && slot.lockGO->activeSelf()) {
        MsgInfoManager::Instance().ShowMsg(kLocked);
    } else if (slot.runeid != 0 && PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_UnloadRunes)) {
        // The guard is tested last in the condition, so a click on an empty slot never takes it.
        CGLCtrl_GameLogic::Instance().SendUnloadRune(m_CurPageNum, index);
    }
}

// The position is checked before the rune is looked up, so a null cfg covers both a bad position
// and an unknown rune, and mSlotNotice is indexed only within range.
void RuneEquipWindow::RefeshEquipRuneInfo(std::uint32_t runeid, int, int pos) {
    const RuneConfigInfo* cfg = pos >= 0 && pos < kSlots ? ConfigReader::GetRuneFromID(runeid) : nullptr;
    if (!cfg) {
        // The first refused notice is told as it comes; those after it until the next frame
        // (a list of many bad rows) are counted and told in one more line.
        if (mRefusedNotices++ == 0)
            Debugger::LogError("rune page: no slot " + std::to_string(pos) + " or no rune " + std::to_string(runeid));
        MarkDirty(kRefusedPart);
        return;
    }
    // The slot shows its last notice on the next frame: one effect, however many arrive.
    mSlotNotice[pos] = SlotNotice{true, runeid};
    // If a slot is unloaded and filled again before the next frame, only the filling is carried
    // out, as the later notice overwrites the earlier one.
    MarkDirty(kSlotsPart);
}

// Expects a position already checked by RefeshEquipRuneInfo. A missing config or sprite returns
// before anything changes, so the slot's rune and effectDict still agree.
void RuneEquipWindow::ShowRuneInSlot(std::uint32_t runeid, int pos) {
    const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(runeid);
    if (!cfg) return;
    SlotInfo& slot = m_Slot_Sprite_Array[pos];
    if (!slot.sprite) return;
    W::SetShown(slot.sprite->gameObject(), true);
    slot.sprite->setSpriteName(cfg->Icon);
    // A rune replacing another takes the other's effect with it.
    if (slot.runeid != 0) UpdateStatus(slot.runeid, false);
    // Set after the old rune's effect is taken off, which needs the old id.
    slot.runeid = runeid;
    DestroyNow(slot.resGO1);
    DestroyNow(slot.resGO2);
    slot.resGO1 = LoadUiResource::AddChildObject(slot.sprite->transform(), GameConstDefine::RuneSlotAddFlash);
    // Starts the flash's clock; Update reads it to swap the flash for the light. A rune placed
    // during a running flash restarts the time.
    addFlashMap.Set(pos, engine::Time::time());
    UpdateStatus(runeid, true);
}

// Records rune id 0, which Redraw reads as an order to empty the slot.
void RuneEquipWindow::UnloadRune(int page, int pos) {
    Debugger::Log("page " + std::to_string(page) + " pos:" + std::to_string(pos));
    if (pos < 0 || pos >= kSlots) return;
    mSlotNotice[pos] = SlotNotice{true, 0};
    MarkDirty(kSlotsPart);
}

// Carries out what the notices since the last redraw asked for. The status text is rebuilt once
// after all slots are done, however many of them changed.
void RuneEquipWindow::Redraw(unsigned parts) {
    if (parts & kSlotsPart) {
        bool changed = false;
        for (int pos = 0; pos < kSlots; ++pos) {
            SlotNotice& notice = mSlotNotice[pos];
            if (!notice.pending) continue;
            // Cleared before the slot is drawn, so a notice is applied once even if the slot's
            // sprite or rune turns out to be missing.
            notice.pending = false;
            if (notice.runeid != 0) ShowRuneInSlot(notice.runeid, pos);
            else EmptySlot(pos);
            changed = true;
        }
        if (changed) ShowStatusText();
    }
    if (parts & kBagPart) mBag.Relayout();
    if (parts & kRefusedPart) ReportRefusedNotices();
}

// The first refusal was logged on arrival, so five in one frame give that line and one saying 4
// more. The reset lets the next frame's first refusal be logged at once again.
void RuneEquipWindow::ReportRefusedNotices() {
    if (mRefusedNotices > 1)
        Debugger::LogError("rune page: " + std::to_string(mRefusedNotices - 1) +
                           " more slot notices with no slot or no rune");
    mRefusedNotices = 0;
}

// Also works on a slot that is already empty: with runeid 0 no effect is taken off.
void RuneEquipWindow::EmptySlot(int pos) {
    SlotInfo& slot = m_Slot_Sprite_Array[pos];
    // While the flash runs, resGO1 is the only effect, since ShowRuneInSlot destroyed the light.
    // The time entry must go too, or Update would later put a light on the empty slot.
    if (addFlashMap.ContainsKey(pos)) {
        DestroyNow(slot.resGO1);
        addFlashMap.Remove(pos);
    } else {
        DestroyNow(slot.resGO2);
    }
    if (slot.sprite) {
        W::SetShown(slot.sprite->gameObject(), false);
        slot.sprite->setSpriteName("");
    }
    if (slot.runeid != 0) UpdateStatus(slot.runeid, false);
    AudioManager::Instance().PlatUnloadRuneAudio();
    // Cleared last because UpdateStatus above needs the id; 0 marks the slot as free for
    // OnRuneItemClick.
    slot.runeid = 0;
}

// Any count but 0 loads or refreshes the rune's item, and 0 removes it. A rune that ShowsRune
// turns down is left out of the list.
void RuneEquipWindow::RefeshRuneBagInfo(std::uint32_t runeid, int num, std::int64_t) {
    if (num != 0) {
        if (!mBag.ShowsRune(runeid)) return;
        // A rune new to the list takes its cell at once, whatever its count.
        const bool isNew = !mBag.Listed(runeid);
        // isNew has to be read before this call, which gives an unlisted rune its item.
        mBag.LoadOneRune(runeid, num);
        // A change from 5 to 4 only rewrites a number, so the cells stay where they are.
        if (isNew || num == 1) MarkDirty(kBagPart);
        return;
    }
    if (!mBag.Listed(runeid)) return;
    mBag.RemoveItem(runeid);
    // Laid out with the next frame, once however many bag notices arrive.
    MarkDirty(kBagPart);
}

// Runes with the same effect key share one entry. Two runes of value 5 give 10 in one line; taking
// one off leaves 5, and taking off the other removes the entry.
void RuneEquipWindow::UpdateStatus(std::uint32_t runeid, bool add) {
    const RuneConfigInfo* cfg = ConfigReader::GetRuneFromID(runeid);
    if (!cfg) return;
    const std::uint32_t key = GetEffectKey(runeid);
    const double sign = add ? 1 : -1;
    if (GameDefine::EffectInfo* info = effectDict.Find(key)) {
        info->per += sign * cfg->effectPer;
        info->val += sign * cfg->effectVal;
        // Adding and subtracting fractions may leave a tiny rest instead of 0, so the sums are
        // compared with SmallData. Both must be near zero, as an entry may still hold a percentage
        // when its value is gone.
        if (!add && std::abs(info->per) < SmallData && std::abs(info->val) < SmallData) {
            effectDict.Remove(key);
            return;
        }
        // The text holds the summed numbers, so it is made anew after each change.
        info->des = RuneConfig::ModifyDes(info->val, info->per, *cfg);
        return;
    }
    // Taking off needs an earlier add under the same key; without one it is logged, and no
    // negative entry is created.
    if (!add) {
        Debugger::LogError("rune page: no effect to take off for rune " + std::to_string(runeid));
        return;
    }
    GameDefine::EffectInfo info;
    info.val = cfg->effectVal;
    info.per = cfg->effectPer;
    info.des = RuneConfig::ModifyDes(info.val, info.per, *cfg);
    effectDict.Set(key, info);
}

// One line for each entry, in the dictionary's order. With no effects the label becomes blank,
// which clears the text of the last rune taken off.
void RuneEquipWindow::ShowStatusText() {
    std::string text;
    for (const auto& [key, info] : effectDict) text += info.des + "\n";
    W::SetText(m_StatusLabel.get(), text);
}

}  // namespace Vantrel::View
