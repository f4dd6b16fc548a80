/*
 * Shows a bag of six slots three at a time, slots 0 to 2 on the first page and 3 to 5 on the
 * second; during a drag the other page appears as drop targets. Taps and drops only send requests,
 * and the slots are redrawn from the hero's tables when eGameEvent_UpdateUserGameItems runs
 * UpdatePackBySever. The strip slides between two positions, and showState holds the one it is
 * heading for. updateTag switches the timed refresh of the cost marks on and off.
 */
#include "hud/EquipmentWindow.h"

#include "battle/Iselfplayer.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "config/ItemTables.h"
#include "config/SkillTables.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "core/UICommonMethod.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UICamera.h"
#include "hud/AdjustUI.h"
#include "hud/CdCountDown.h"
#include "hud/HudReport.h"
#include "hud/HudWidgets.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

namespace {
using Vantrel::Hud::SetShown;
using Vantrel::Hud::ComponentAt;
using Vantrel::Hud::LocalHero;
int SlotItem(const GameEntity::Iselfplayer& hero, int slot) {
    const std::int32_t* id = hero.UserGameItems.Find(slot);
    return id ? *id : -1;
}
int SlotCount(const GameEntity::Iselfplayer& hero, int slot) {
    const std::int32_t* n = hero.UserGameItemsCount.Find(slot);
    return n ? *n : 0;
}
float SlotCoolDown(const GameEntity::Iselfplayer& hero, int slot) {
    const float* t = hero.UserGameItemsCoolDown.Find(slot);
    return t ? *t : 0;
}
// The item row of the slot when the slot holds an item, else none.
const ItemConfigInfo* Held(const GameEntity::Iselfplayer& hero, int slot) {
    // The count decides: a slot with count 0 is empty even if an item id is still stored for it.
    // An id without a row also gives null.
    return SlotCount(hero, slot) != 0 ? ConfigReader::ItemXmlInfoDict().Find(SlotItem(hero, slot)) : nullptr;
}
}  // namespace

EquipmentWindow::EquipmentWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::LoadEquipmentUI;
    mResident = false;
}

void EquipmentWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &EquipmentWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &EquipmentWindow::Hide));
}

void EquipmentWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &EquipmentWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &EquipmentWindow::Hide));
}

void EquipmentWindow::InitWidget() {
    engine::Transform* pack = mRoot->Find("Panel/Adjust/Package");
    mBoxList.clear();
    mBtnItems.clear();
    mBackPackage = Child("Panel/Adjust/Package/BackPackage");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* box = Child("Panel/Adjust/Package/BackPackage/ItemPack" + std::to_string(i + 1));
        mSpriteBackPack[i] = box ? ComponentAt<engine::ui::Sprite>(box->transform(), "icon") : nullptr;
        // Boxes 0 to 2 are the back-pack boxes and 3 to 5 the item buttons, an order that
        // ItemMoveEnd turns into slot numbers. A missing box is still added as null to hold its
        // place.
        mBoxList.emplace_back(box);
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* item = Child("Panel/Adjust/Package/Item" + std::to_string(i + 1));
        engine::Transform* t = item ? item->transform() : nullptr;
        auto* button = item ? item->GetComponent<ButtonOnPress>() : nullptr;
        mBtnItems.emplace_back(button);
        mItemDic[i] = ComponentAt<engine::ui::Sprite>(t, "icon");
        mItemSelect[i] = ComponentAt<engine::ui::Sprite>(t, "SpriteSelect");
        engine::Transform* cost = t ? t->Find("Cost") : nullptr;
        mItemCost[i] = cost ? cost->gameObject() : nullptr;
        mItemCountDic[i] = ComponentAt<engine::ui::Label>(t, "LabelCount");
        mItemCdDic[i] = item ? item->GetComponent<CdCountDown>() : nullptr;
        mBoxList.emplace_back(item);
        // The listener is taken off and the flag cleared, because SetDragItems attaches it again
        // once a slide has ended; a component that kept it would then be called twice per event.
        if (auto* drag = item ? item->GetComponent<UIObjDragEvent>() : nullptr)
            drag->ObjDragEvent = drag->ObjDragEvent - UIObjDragEvent::Listener(this, &EquipmentWindow::OnItemDragEvent);
        dragAttached_[i] = false;
        if (button) button->AddListener(i, ButtonOnPress::HandleOnPress(this, &EquipmentWindow::OnSelectItemToUse));
    }
    mBtnPage = Child("Panel/Adjust/Package/pack");
    for (int i = 0; i < 2; ++i)
        mSpritePage[i] = mBtnPage ? ComponentAt<engine::ui::Sprite>(mBtnPage->transform(), "Fg" + std::to_string(i + 1)) : nullptr;
    mPanel = Child("Panel");
    mAdjust = Child("Panel/Adjust");
    if (auto* adjust = mAdjust ? mAdjust->GetComponent<AdjustUI>() : nullptr) adjust->ForceUpdate();
    mObjPack = pack ? pack->gameObject() : nullptr;
    mShowBtn = Child("Panel/Adjust/ShowButton");
    mBg = Child("Panel/Adjust/ShowButton/BG2");
    if (auto* b = mBtnPage ? mBtnPage->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(ButtonOnPress::HandleOnPress(this, &EquipmentWindow::OnSelectpage));
    if (auto* b = mShowBtn ? mShowBtn->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(ButtonOnPress::HandleOnPress(this, &EquipmentWindow::OnShowEquipBlank));
    ShowBackPackage(false);
}

void EquipmentWindow::RealseWidget() {
    mBoxList.clear();
    mBtnItems.clear();
    mTweenBlank = nullptr;
    mObjMove = nullptr;
    mIsMove = false;
}

void EquipmentWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_UpdateUserGameItems, Callback<>(this, &EquipmentWindow::UpdatePackBySever));
}

void EquipmentWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_UpdateUserGameItems,
                                Callback<>(this, &EquipmentWindow::UpdatePackBySever));
}

void EquipmentWindow::OnEnable() {
    SetShown(mSpritePage[0].get(), true);
    SetShown(mSpritePage[1].get(), false);
    mPageIndex = PackPage::Page1;
    // ShowBlank reckons both ends of the slide from this position, so it has to be read before
    // UpdatePack, which can already start a slide.
    if (mPanel) mOrginalPos = mPanel->transform()->localPosition();
    updateTag = true;
    UpdatePack(PackPage::Page1);
    // The strip starts closed even if UpdatePack has just opened it; the next refresh with an item
    // in the bag brings it out.
    ShowBlank(BlankShowState::CloseState);
}

void EquipmentWindow::UpdatePack(PackPage page) {
    if (!GameEntity::PlayerManager::Instance) return;
    auto hero = LocalHero();
    if (hero) {
        bool any = false;
        // Looks at all counts, not just those of the page, so an item on the other page also opens
        // the strip. A strip closed by hand comes out again at the next refresh while anything is
        // held.
        for (auto [slot, n] : hero->UserGameItemsCount) any = any || n != 0;
        if (any && showState == BlankShowState::CloseState) {
            timeStart = engine::Time::time();
            updateTag = true;
            ShowBlank(BlankShowState::OpenState);
        } else if (!any && showState == BlankShowState::OpenState) {
            updateTag = false;
            ShowBlank(BlankShowState::CloseState);
        }
    }
    // The page picks the slots and the remainder picks the widget: slot 4 on the second page is
    // drawn by widget 1.
    const int first = page == PackPage::Page2 ? 3 : 0;
    for (int slot = first; slot < first + 3; ++slot) {
        const int i = slot % 3;
        engine::ui::Label* count = mItemCountDic[i].get();
        if (count) {
            SetShown(count, false);
            count->setText("");
        }
        // The old count and countdown are cleared before the slot is read, since the widgets may
        // still show an earlier item or the other page.
        if (CdCountDown* cd = mItemCdDic[i].get()) cd->EndCdCountDown();
        const ItemConfigInfo* row = hero ? Held(*hero, slot) : nullptr;
        if (row) {
            const int n = SlotCount(*hero, slot);
            if (count && row->un8OverlapTimes > 1 && n > 1) {
                count->setText(std::to_string(n));
                SetShown(count, true);
            }
            const float left = SlotCoolDown(*hero, slot);
            if (CdCountDown* cd = mItemCdDic[i].get(); cd && left > 0 && row->un32CdTime > 0) {
                cd->SetCdShow(true);
                cd->StartCdCountDown(row->un32CdTime, left);
            }
            if (engine::ui::Sprite* icon = mItemDic[i].get()) {
                icon->setSpriteName(row->sIcon);
                SetShown(icon, true);
            }
        } else {
            SetShown(mItemDic[i].get(), false);
        }
        if (i < static_cast<int>(mBtnItems.size()) && mBtnItems[static_cast<std::size_t>(i)])
            if (auto* drag = mBtnItems[static_cast<std::size_t>(i)]->gameObject()->GetComponent<UIObjDragEvent>())
                drag->setEnabled(row != nullptr);
        ShowSelect(i, row != nullptr);
    }
    if (Hud::Reporting() && hero) {
        std::string shown;
        for (int slot = first; slot < first + 3; ++slot) {
            const ItemConfigInfo* row = Held(*hero, slot);
            if (!shown.empty()) shown += ", ";
            shown += row ? row->sNameCh + (SlotCount(*hero, slot) > 1 ? " x" + std::to_string(SlotCount(*hero, slot)) : "")
                         : std::string("-");
        }
        Hud::Report(page == PackPage::Page2 ? "bag 4-6" : "bag 1-3", shown);
    }
}

void EquipmentWindow::ShowSelect(int index, bool show) {
    engine::ui::Sprite* select = mItemSelect[index].get();
    if (!select) return;
    auto hero = LocalHero();
    const ItemConfigInfo* row = hero ? Held(*hero, SlotOf(index)) : nullptr;
    SetShown(select, show && row && row->un8UseTimes != 0);
}

void EquipmentWindow::UpdatePackBySever() {
    UpdatePack(mPageIndex);
    // Set after UpdatePack, which clears the tag when the bag has become empty. It also ends the
    // pause that a drag began in SetItemEnableByIndex.
    updateTag = true;
    for (int i = 0; i < 3; ++i) ShowItemCost(i);
}

// Shows the mark when any of Hp, Mp and Cp is below the skill's cost: Mp 80 against a cost of 100
// shows it, exactly 100 does not. A cooling item gets no mark. While the countdown's object is
// inactive the mark is left as it was.
void EquipmentWindow::ShowItemCost(int index) {
    auto hero = LocalHero();
    CdCountDown* cd = mItemCdDic[index].get();
    engine::GameObject* mark = mItemCost[index].get();
    if (!hero || !cd || !cd->gameObject()->activeInHierarchy()) return;
    bool shown = false;
    engine::ui::Sprite* cover = cd->cover();
    const bool cooling = cover && cover->gameObject()->activeInHierarchy();
    const ItemConfigInfo* row = Held(*hero, SlotOf(index));
    if (!cooling && row && row->un8UseTimes != 0) {
        // A usable item whose skill has no row is taken as free to use.
        if (const SkillManagerConfig* skill = ConfigReader::GetSkillManagerCfg(row->un32SkillID))
            shown = hero->Hp < skill->hpUse || hero->Mp < skill->mpUse || hero->Cp < skill->cpUse;
    }
    SetShown(mark, shown);
}

void EquipmentWindow::Update(float) {
    if (engine::Time::time() - timeStart < updateTime) return;
    if (updateTag)
        for (int i = 0; i < 3; ++i) ShowItemCost(i);
    timeStart = engine::Time::time();
}

void EquipmentWindow::OnSelectItemToUse(int ie, bool) {
    auto hero = LocalHero();
    if (!hero) return;
    const int slot = SlotOf(ie);
    const int count = SlotCount(*hero, slot);
    // The message is for a held item that is cooling; an empty slot gets no answer at all. Below,
    // PressGuard::Take stands last in the test, so a press on an empty slot does not use up the
    // guard.
    if (SlotCoolDown(*hero, slot) > 0 && count != 0) {
        MsgInfoManager::Instance().ShowMsg(kMsgCoolingDown);
        return;
    }
    // The cool-down shows only with the server's item notice: until then one use per press.
    if (count != 0 && ConfigReader::ItemXmlInfoDict().Find(SlotItem(*hero, slot)) &&
        PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_AskUseGoods))
        CGLCtrl_GameLogic::Instance().EmsgToss_AskUseGoods(slot);
}

void EquipmentWindow::OnSelectpage(int, bool) {
    mPageIndex = mPageIndex == PackPage::Page1 ? PackPage::Page2 : PackPage::Page1;
    SetShown(mSpritePage[0].get(), mPageIndex == PackPage::Page1);
    SetShown(mSpritePage[1].get(), mPageIndex == PackPage::Page2);
    UpdatePack(mPageIndex);
    if (updateTag)
        for (int i = 0; i < 3; ++i) ShowItemCost(i);
}

void EquipmentWindow::OnShowEquipBlank(int, bool) {
    // Goes by the state the strip is heading for, so a press during a slide turns it back.
    ShowBlank(showState == BlankShowState::CloseState ? BlankShowState::OpenState : BlankShowState::CloseState);
}

void EquipmentWindow::ShowBlank(BlankShowState state) {
    showState = state;
    engine::GameObject* panel = mPanel.get();
    if (!panel) return;
    engine::Vector3 goal = mOrginalPos;
    if (state == BlankShowState::OpenState) {
        // The pack must be visible before it slides out; on the way in it stays visible until
        // FinishMoveBlank hides it.
        SetShown(mObjPack.get(), true);
        SetShown(mBg.get(), true);
    } else {
        const float scale = mAdjust ? mAdjust->transform()->localScale().x : 1.0f;
        // The offset follows the scale of mAdjust: an offset of 100 at scale 0.8 puts the closed
        // position 80 lower.
        goal.y -= mYOffset * scale;
        SetShown(mBg.get(), false);
    }
    engine::ui::TweenPosition* tween = engine::ui::TweenPosition::Begin(panel, 0.2f, goal);
    if (!tween) return;
    tween->method = engine::ui::TweenMethod::Linear;
    tween->style = engine::ui::TweenStyle::Once;
    // If Begin hands back the tween already in use, its old handler is removed first, or
    // FinishMoveBlank would be called twice at the end. The token counts only for that tween.
    if (mTweenBlank.get() == tween && slideToken_ != 0) tween->onFinished.Remove(slideToken_);
    mTweenBlank = tween;
    slideToken_ = tween->onFinished.Add([this](engine::ui::Tween*) { FinishMoveBlank(); });
    if (Hud::Reporting()) Hud::Report("bag strip", state == BlankShowState::OpenState ? "out" : "in");
}

void EquipmentWindow::FinishMoveBlank() {
    // Reads the present goal, so a slide that was turned back to open leaves the pack visible.
    if (showState == BlankShowState::CloseState) SetShown(mObjPack.get(), false);
    // Must come before SetDragItems, which clears mTweenBlank and with it the way to the handler.
    if (engine::ui::TweenPosition* tween = mTweenBlank.get(); tween && slideToken_ != 0) tween->onFinished.Remove(slideToken_);
    slideToken_ = 0;
    SetDragItems();
}

void EquipmentWindow::SetDragItems() {
    mTweenBlank = nullptr;
    for (int i = 0; i < 3 && i < static_cast<int>(mBtnItems.size()); ++i) {
        ButtonOnPress* b = mBtnItems[static_cast<std::size_t>(i)].get();
        auto* drag = b ? b->gameObject()->GetComponent<UIObjDragEvent>() : nullptr;
        // This runs after each finished slide, so the flag keeps the listener from piling up.
        if (!drag || dragAttached_[i]) continue;
        drag->ObjDragEvent = drag->ObjDragEvent + UIObjDragEvent::Listener(this, &EquipmentWindow::OnItemDragEvent);
        dragAttached_[i] = true;
    }
}

void EquipmentWindow::ShowBackPackage(bool show) {
    if (!GameEntity::PlayerManager::Instance) return;
    SetShown(mBackPackage.get(), show);
    auto hero = LocalHero();
    for (int i = 0; i < 3; ++i) {
        engine::ui::Sprite* icon = mSpriteBackPack[i].get();
        if (!icon) continue;
        // The back pack shows the page that is not open: box 1 is slot 4 while the first page is
        // up and slot 1 while the second is.
        const int slot = mPageIndex == PackPage::Page1 ? i + 3 : i;
        const ItemConfigInfo* row = show && hero ? Held(*hero, slot) : nullptr;
        if (row) icon->setSpriteName(row->sIcon);
        SetShown(icon, row != nullptr);
    }
}

void EquipmentWindow::SetItemEnableByIndex(int index, bool enable) {
    SetShown(mItemDic[index].get(), enable);
    SetShown(mItemCountDic[index].get(), enable);
    SetShown(mItemCost[index].get(), enable);
    if (CdCountDown* cd = mItemCdDic[index].get()) cd->SetCdShow(enable);
    // Stops the timed cost pass, which could show the mark again on the item being dragged.
    // UpdatePackBySever turns it on again.
    if (!enable) updateTag = false;
}

int EquipmentWindow::GetIndexOfItem(const engine::GameObject* obj) const {
    for (int i = 0; obj && i < static_cast<int>(mBtnItems.size()); ++i)
        if (mBtnItems[static_cast<std::size_t>(i)] && mBtnItems[static_cast<std::size_t>(i)]->gameObject() == obj) return i;
    return -1;
}

// Returns the index in mBoxList of the box under the finger, or -1. The ray may hit something
// inside a box, so the walk climbs through the parents until one of them is in the list.
int EquipmentWindow::CheckInBackPackage() const {
    engine::ui::UICamera::Hit hit;
    const engine::ui::TouchInfo* touch = engine::ui::UICamera::currentTouch();
    const engine::Vector2 at = touch ? touch->pos : engine::ui::UICamera::lastTouchPosition();
    if (!engine::ui::UICamera::Raycast(at, hit)) return -1;
    for (engine::Transform* t = hit.object ? hit.object->transform() : nullptr; t; t = t->parent())
        for (int i = 0; i < static_cast<int>(mBoxList.size()); ++i)
            if (mBoxList[static_cast<std::size_t>(i)].get() == t->gameObject()) return i;
    return -1;
}

void EquipmentWindow::OnItemDragEvent(engine::GameObject* obj, UIObjDragEvent::DragState state, engine::Vector2 pos) {
    switch (state) {
        case UIObjDragEvent::DragState::LongPressStart: ItemStartMove(obj); break;
        case UIObjDragEvent::DragState::DragMove: ItemMove(pos); break;
        case UIObjDragEvent::DragState::DragEnd: ItemMoveEnd(obj); break;
        case UIObjDragEvent::DragState::InvalideDrag:
            SetShown(mObjMove.get(), false);
            // A drag that was broken off left its item hidden, so the slots are redrawn from the
            // hero's tables.
            if (mIsMove) UpdatePackBySever();
            ShowBackPackage(false);
            mIsMove = false;
            break;
    }
}

void EquipmentWindow::ItemStartMove(engine::GameObject* obj) {
    // Only one item moves at a time: a long press on another button while mIsMove is set does not
    // replace the first.
    if (!mIsMove) {
        const int index = GetIndexOfItem(obj);
        if (index >= 0) {
            mIsMove = true;
            SetItemEnableByIndex(index, false);
            engine::Transform* move = obj->transform()->Find("SpriteMove");
            mObjMove = move ? move->gameObject() : nullptr;
            if (auto* s = mObjMove ? mObjMove->GetComponent<engine::ui::Sprite>() : nullptr; s && mItemDic[index])
                s->setSpriteName(mItemDic[index]->spriteName());
            SetShown(mObjMove.get(), true);
        }
    }
    ShowBackPackage(true);
}

void EquipmentWindow::ItemMove(engine::Vector2 pos) {
    if (mIsMove && mObjMove) mObjMove->transform()->setPosition(UICommon::UICommonMethod::GetWorldPos(pos));
}

void EquipmentWindow::ItemMoveEnd(engine::GameObject* obj) {
    if (!mIsMove) return;
    const int button = GetIndexOfItem(obj);
    // The moving sprite is a child of its button, so it has to be hidden before
    // CheckInBackPackage: a hit on it would climb to that button's own box. Its local position is
    // zeroed for the next drag.
    if (engine::GameObject* move = mObjMove.get()) {
        SetShown(move, false);
        move->transform()->setLocalPosition({});
    }
    const int target = CheckInBackPackage();
    if (target < 0) {
        if (button >= 0) SetItemEnableByIndex(button, true);
    } else if (button >= 0) {
        int from = 0, to = 0;
        // Turns button and box into slot numbers. On the first page, button 0 dropped on back-pack
        // box 1 moves slot 0 to 4, and dropped on button 2, which is box 5, moves 0 to 2. On the
        // second page the box index already is the slot, so button 2 on box 3 moves 5 to 3.
        if (mPageIndex == PackPage::Page1) {
            from = button;
            to = target < 3 ? target + 3 : target - 3;
        } else {
            from = button + 3;
            to = target;
        }
        // Only a request: the dragged item stays hidden until the slots are redrawn, as when
        // eGameEvent_UpdateUserGameItems comes.
        CGLCtrl_GameLogic::Instance().EmsgToss_AskMoveGoods(from, to);
    }
    ShowBackPackage(false);
    mIsMove = false;
    mObjMove = nullptr;
}

}  // namespace Vantrel::View
