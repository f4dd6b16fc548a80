/*
 * Fills and serves four item views of the shop: the grid of goods, the recipe tree, the bag and
 * the list of what an item builds into. One index links a cell, its button and its entry in
 * ItemsInUserInterface, so the three must keep the same order. A click marks the cell, clears the
 * marks in the other views, shows the description and hands the item to UIShop along with the view
 * it came from. A double click on goods, a recipe part or a product buys it, while dragging a bag
 * cell asks the server to move its item. AddButtonListener has to run first, as it finds the heads
 * and cells that the other methods use.
 */
#include "hud/ShopItemViews.h"
#include "hud/HudWidgets.h"

#include <algorithm>

#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "config/HeroTables.h"
#include "config/ItemTables.h"
#include "core/UICommonMethod.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/ButtonOnPress.h"
#include "ui/UICenterTurnPage.h"

using Vantrel::View::UICenterTurnPage;
using Vantrel::View::UIObjDragEvent;

namespace {

using Vantrel::Hud::ChildOf;
// Takes a null object and returns null, so lookups can be nested without a test at each level. The
// using line above keeps the Transform form reachable beside this overload.
engine::GameObject* ChildOf(engine::GameObject* go, const char* path) { return go ? ChildOf(go->transform(), path) : nullptr; }
using Vantrel::Hud::SetShown;
void SetCollider(engine::GameObject* go, bool on) {
    if (auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr) box->setEnabled(on);
}
void SetIcon(engine::GameObject* icon, const std::string& sprite) {
    if (!icon) return;
    if (auto* s = icon->GetComponent<engine::ui::Sprite>()) s->setSpriteName(sprite);
    // Shown as well as set, because a cell that was empty before had its icon hidden.
    SetShown(icon, true);
}
void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* l = go ? go->GetComponent<engine::ui::Label>() : nullptr) l->setText(text);
}
using Vantrel::Hud::LocalHero;
int SlotItem(const Vantrel::GameEntity::Iselfplayer& hero, int slot) {
    const std::int32_t* id = hero.UserGameItems.Find(slot);
    // A slot without an entry gives -1 here and 0 in SlotCount, so a missing slot reads as empty
    // in Holds.
    return id ? *id : -1;
}
int SlotCount(const Vantrel::GameEntity::Iselfplayer& hero, int slot) {
    const std::int32_t* n = hero.UserGameItemsCount.Find(slot);
    return n ? *n : 0;
}
bool Holds(const Vantrel::GameEntity::Iselfplayer& hero, int slot) {
    // Both are needed: a slot may still name an item while its count is 0, and an item without a
    // table row has no icon or text to show.
    return SlotCount(hero, slot) != 0 && Vantrel::Hud::ItemRow(SlotItem(hero, slot)) != nullptr;
}
}  // namespace

// ---------------------------------------------------------------- the shared base

int ShopItemBase::GetShopItem(int ie) const {
    // Cells are made in whole groups of six, so an index may lie past the last item. Such a cell
    // reads as 0, no item.
    if (ie < 0 || ie >= static_cast<int>(ItemsInUserInterface.size())) return 0;
    return ItemsInUserInterface[static_cast<std::size_t>(ie)];
}

bool ShopItemBase::HasItemRow(int id) { return id != 0 && Vantrel::Hud::ItemRow(id) != nullptr; }

void ShopItemBase::SelectSelfCloseOtherSelect(ShopItemBase* type, int index) {
    // Marks one cell and clears the others. When `type` is another view, or the index is -1, no
    // cell matches and the whole view is cleared.
    for (int i = 0; i < static_cast<int>(ButtonUis.size()); ++i) SetSelectSpriteVisiable(i, type == this && i == index);
}

void ShopItemBase::GobalSelectSelfCloseOtherSelect(ShopItemBase* type, int index) {
    UIShop* shop = UIShop::Instance.get();
    if (!shop) return;
    // Passed to each view the shop has, including the one clicked: that one sets its mark, and the
    // others clear theirs, since `type` is not them.
    for (ShopSelectType t : {ShopSelectType::TypeAfter, ShopSelectType::TypeBuy, ShopSelectType::TypeCompose,
                             ShopSelectType::TypeUser})
        if (ShopItemBase* v = shop->View(t)) v->SelectSelfCloseOtherSelect(type, index);
}

void ShopItemBase::Select(ShopSelectType type, int index) {
    // Emptied first, so that the map holds a single entry and a choice in one view replaces that
    // of another.
    SelectIndex.clear();
    SelectIndex[type] = index;
}

void ShopItemBase::WireCell(DbClickBotton* button, int index) {
    if (!button) return;
    // The index given here comes back as the argument of the click methods, which use it to look
    // up the item.
    button->AddListener(index, DbClickBotton::HandleOnClick(this, &ShopItemBase::OnButtonClickFunc));
    button->AddListenerDb(index, DbClickBotton::HandleOnDbClick(this, &ShopItemBase::OnButtolDbClickFunc));
}

void ShopItemBase::AutoCreateItems(int count, engine::Transform* head, const std::string& path) {
    // The old cells are destroyed at once rather than at the end of the frame, so they no longer
    // hang under the head when the new ones are added and the grid is laid out.
    for (std::size_t i = ButtonUis.size(); i-- > 0;)
        if (DbClickBotton* b = ButtonUis[i].get()) engine::DestroyImmediate(b->gameObject());
    ButtonUis.clear();
    if (!head) return;
    // Rounded up to a multiple of six: 1 to 6 items make 6 cells, 7 make 12, and none make none.
    // The surplus cells stay without an item and are blanked by the view that shows them.
    const int cells = count <= 0 ? 0 : (count + 5) / 6 * 6;
    auto prefab = cells > 0 ? engine::Resources::Load<engine::PrefabAsset>(path) : nullptr;
    for (int i = 0; prefab && prefab->root && i < cells; ++i) {
        engine::GameObject* cell = engine::Instantiate(prefab->root.get(), head, false);
        // Named from 1, while the index wired below counts from 0.
        cell->setName(prefab->root->name() + std::to_string(i + 1));
        cell->transform()->setLocalScale({1, 1, 1});
        auto* button = cell->GetComponent<DbClickBotton>();
        WireCell(button, i);
        // Added even if the cell has no button, so that positions in ButtonUis keep matching the
        // items; users of the list test for null.
        ButtonUis.emplace_back(button);
    }
    if (auto* grid = head->gameObject()->GetComponent<engine::ui::Grid>()) {
        grid->setEnabled(true);
        grid->Reposition();
    }
}

// ---------------------------------------------------------------- the shop grid

void BuyPackageItem::AddButtonListener(engine::Transform* head) {
    // Here `head` is the parent of the cells, and its own parent carries the scroll view. The
    // position and clipping noted below are the resting state that ToggleSelectItem puts back, so
    // this must run before the grid is scrolled.
    buyPackageHead = head ? head->gameObject() : nullptr;
    engine::Transform* parent = head ? head->parent() : nullptr;
    if (parent) {
        ScView = parent->gameObject()->GetComponent<engine::ui::ScrollView>();
        orignalPos = parent->localPosition();
        if (auto* panel = parent->gameObject()->GetComponent<engine::ui::Panel>()) {
            orignalRangle = panel->baseClipRegion();
            orginalOffset = panel->clipOffset();
        }
        turnPage = parent->gameObject()->GetComponentInChildren<UICenterTurnPage>();
        if (UICenterTurnPage* page = turnPage.get()) page->nextPageThreshold = 50;
    }
    if (UIShop* shop = UIShop::Instance.get()) {
        arrowUpDown[0] = ChildOf(shop->transform(), "SelectBG/InfoPageCtrl/Btn1");
        arrowUpDown[1] = ChildOf(shop->transform(), "SelectBG/InfoPageCtrl/Btn2");
    }
    // The list starts at its top, where nothing lies above.
    ShowArrows(false, true);
    // The arrows are decided as a drag of the grid starts, from where the content lies then.
    if (engine::ui::ScrollView* view = ScView.get()) view->onDragStarted.Add([this](engine::ui::ScrollView*) { OnDragFinished(); });
}

void BuyPackageItem::ShowArrows(bool up, bool down) {
    SetShown(arrowUpDown[0].get(), up);
    SetShown(arrowUpDown[1].get(), down);
}

void BuyPackageItem::OnDragFinished() {
    // Content that must move up to fit was pulled down past its top: nothing lies above it,
    // only the down arrow shows. Content out of place the other way was pushed past its end:
    // only the up arrow. Content in place may move either way: both.
    engine::ui::ScrollView* view = ScView.get();
    if (!view) return;
    const engine::Vector3 offset = view->ConstrainOffset();
    // Offsets up to half a unit count as in place. An offset of y = 30 shows just the down arrow,
    // y = -30 just the up arrow, and y = 0.3 shows both.
    if (offset.magnitude() > 0.5f)
        ShowArrows(offset.y <= 0, offset.y > 0);
    else
        ShowArrows(true, true);
}

std::vector<int> BuyPackageItem::SortItemByPrice(const std::vector<int>& list) {
    // Works on a copy, since ToggleSelectItem also keeps the list in the order it was given.
    std::vector<int> out = list;
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each round carries the dearest item left to the end, so the next one stops a place
        // earlier. Prices 300, 100, 200 become 100, 200, 300 in the first round.
        for (std::size_t j = 0; j + 1 < n - i; ++j) {
            const ItemConfigInfo* a = Vantrel::Hud::ItemRow(out[j]);
            const ItemConfigInfo* b = Vantrel::Hud::ItemRow(out[j + 1]);
            // Strictly less, so items of equal price keep their order. An item without a row is
            // never swapped and stays in its place, and other items do not pass it.
            if (a && b && b->n32CPCost < a->n32CPCost) std::swap(out[j], out[j + 1]);
        }
    }
    return out;
}

void BuyPackageItem::ToggleSelectItem(const std::vector<int>& items) {
    ShowArrows(false, true);
    if (engine::ui::ScrollView* view = ScView.get()) {
        // A new list must start from the top, whatever the last one was scrolled to. The view is
        // switched off while its position and clipping are put back to the values noted in
        // AddButtonListener, then on again.
        view->ResetPosition();
        view->setEnabled(false);
        engine::Transform* t = view->transform();
        t->setLocalPosition(orignalPos);
        if (auto* panel = t->gameObject()->GetComponent<engine::ui::Panel>()) {
            panel->setBaseClipRegion(orignalRangle);
            panel->setClipOffset(orginalOffset);
        }
        view->setEnabled(true);
    }
    ItemBuyList = items;
    // This order fixes the cell indices, so the cells, the badges and the clicks all go by the
    // sorted list.
    ItemsInUserInterface = SortItemByPrice(items);
    if (UIShop* shop = UIShop::Instance.get(); shop && shop->itemDestribe && !items.empty())
        shop->itemDestribe->ShowItemDestribe(items.front());
    AutoCreateItems(static_cast<int>(ItemsInUserInterface.size()), buyPackageHead ? buyPackageHead->transform() : nullptr,
                    "Guis/Play/SelectPanel");
    // The order matters here: the cells exist by now, this fills them, and the click below then
    // marks the first one.
    OnShowItemInUserInterface();
    // Selects the cheapest item as if it had been clicked, which also replaces the description
    // shown above. With an empty list the click returns without effect.
    OnButtonClickFunc(0);
    if (UICenterTurnPage* page = turnPage.get()) page->Reset();
}

const char* BuyPackageItem::RecommendBadge(int i, int item) {
    auto hero = LocalHero();
    // The recommendations come from the table row of the local hero; without a hero or a row there
    // is no badge.
    const HeroConfigInfo* row = hero ? ConfigReader::HeroXmlInfoDict().Find(hero->NpcGUIDType) : nullptr;
    if (!row) return nullptr;
    auto in = [item](const std::vector<std::int32_t>& v) { return std::find(v.begin(), v.end(), item) != v.end(); };
    // The number of cells a list takes up, in groups of six: 4 items give 6 and 7 give 12. An
    // empty list takes none.
    auto block = [](std::size_t x) { return x == 0 ? 0 : static_cast<int>(x / 6 * 6 + 6); };
    const std::size_t p = row->HeroPreEquip.size(), m = row->HeroMidEquip.size(), l = row->HeroLatEquip.size();
    // An item may stand in several lists, so its cell index decides as well. With 4 early and 7
    // mid items, cells 0 to 5 may say "Early" and cells up to 6 + 12 - 1 = 17 "Medium": an item in
    // both lists shows "Medium" in cell 8. The texts returned are the names of the badge children
    // in the cell.
    if (in(row->HeroPreEquip) && i < static_cast<int>(p / 6 * 6 + 6)) return "Early";
    if (in(row->HeroMidEquip) && i < block(p) + static_cast<int>(m / 6 * 6 + 6)) return "Medium";
    if (in(row->HeroLatEquip) && i < block(p) + block(m) + static_cast<int>(l / 6 * 6 + 6)) return "Later";
    return nullptr;
}

void BuyPackageItem::EmptyCell(int i) {
    DbClickBotton* button = ButtonUis[static_cast<std::size_t>(i)].get();
    if (!button) return;
    engine::GameObject* cell = button->gameObject();
    // The cell's own object stays active so that it keeps its place in the grid; its other sprites
    // and its labels are hidden, and the cell's own sprite is made transparent below. The argument
    // true includes children that are already hidden.
    for (auto* s : cell->GetComponentsInChildren<engine::ui::Sprite>(true)) SetShown(s->gameObject(), s->gameObject() == cell);
    for (auto* l : cell->GetComponentsInChildren<engine::ui::Label>(true)) SetShown(l->gameObject(), false);
    if (auto* own = cell->GetComponent<engine::ui::Sprite>()) own->setAlpha(0);
    // Refilling does not wire the handlers again; AutoCreateItems does, on the new cells it builds
    // for each list.
    button->Handler = {};
    button->DbHandler = {};
    SetCollider(cell, false);
}

void BuyPackageItem::OnShowItemInUserInterface() {
    const bool badges = UIShop::isRecommendEquip;
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    // Badges are for someone who plays; an account that watches gets none, whatever
    // isRecommendEquip says.
    const bool player = players && players->LocalAccount &&
                        players->LocalAccount->ObType == GameDefine::ObPlayerOrPlayer::PlayerType;
    for (int i = 0; i < static_cast<int>(ButtonUis.size()); ++i) {
        DbClickBotton* button = ButtonUis[static_cast<std::size_t>(i)].get();
        if (!button) continue;
        engine::GameObject* cell = button->gameObject();
        const int id = GetShopItem(i);
        // The range test tells a surplus cell from an item, as GetShopItem gives 0 for both an
        // index past the end and an entry of 0.
        const ItemConfigInfo* row = i < static_cast<int>(ItemsInUserInterface.size()) ? Vantrel::Hud::ItemRow(id) : nullptr;
        if (!row) {
            EmptyCell(i);
            SetSelectSpriteVisiable(i, false);
            continue;
        }
        SetCollider(cell, true);
        SetShown(cell, true);
        SetText(ChildOf(cell, "Price/Label"), std::to_string(row->n32CPCost));
        SetIcon(ChildOf(cell, "Item/icon"), row->sIcon);
        engine::GameObject* recommend = ChildOf(cell, "Recommend");
        const char* badge = badges && player ? RecommendBadge(i, id) : nullptr;
        SetShown(recommend, badge != nullptr);
        // At most one of the three is shown. `badge` is tested first, since a string_view must not
        // be built from null.
        for (const char* name : {"Early", "Medium", "Later"})
            SetShown(ChildOf(recommend, name), badge && std::string_view(badge) == name);
    }
}

void BuyPackageItem::SetSelectSpriteVisiable(int index, bool visiable) {
    if (index < 0 || index >= static_cast<int>(ButtonUis.size())) return;
    if (DbClickBotton* b = ButtonUis[static_cast<std::size_t>(index)].get())
        SetShown(ChildOf(b->gameObject(), "Item/SpriteSelect"), visiable);
}

void BuyPackageItem::OnButtonClickFunc(int ie) {
    // Also turns away the surplus cells behind the last item.
    if (ie < 0 || ie >= static_cast<int>(ItemsInUserInterface.size())) return;
    UIShop* shop = UIShop::Instance.get();
    if (!shop) return;
    // Copied before the calls below, so the same item goes to the description and to the shop even
    // if the list is refilled meanwhile.
    const int item = ItemsInUserInterface[static_cast<std::size_t>(ie)];
    GobalSelectSelfCloseOtherSelect(this, ie);
    if (shop->itemDestribe) shop->itemDestribe->ShowItemDestribe(item);
    shop->ToggleSelectPageItem(this, item);
    Select(ShopSelectType::TypeBuy, ie);
}

void BuyPackageItem::OnButtolDbClickFunc(int ie) {
    if (ie < 0 || ie >= static_cast<int>(ItemsInUserInterface.size())) return;
    if (UIShop* shop = UIShop::Instance.get()) shop->OnUserBuyItem(ItemsInUserInterface[static_cast<std::size_t>(ie)]);
}

// ---------------------------------------------------------------- the recipe tree

void ComposePackageItem::AddButtonListener(engine::Transform* head) {
    for (int i = 0; i < ComposeBtnCount; ++i) {
        engine::GameObject* cell = ChildOf(head, ("Button" + std::to_string(i + 1)).c_str());
        // An entry is added even when the layout lacks the cell, so cells and ButtonUis share one
        // index. "Button1" is index 0, the root of the tree.
        cells.emplace_back(cell);
        auto* button = cell ? cell->GetComponent<DbClickBotton>() : nullptr;
        WireCell(button, i);
        ButtonUis.emplace_back(button);
    }
}

void ComposePackageItem::ToggleSelectItem(ShopItemBase* from, int item) {
    // A click on a part inside the tree leaves the tree as it is, so the other parts stay in view.
    if (from == this) return;
    ItemsInUserInterface.clear();
    if (item != 0) {
        if (const CombineConfigInfo* row = Vantrel::Hud::CombineRow(item)) {
            // The cells are about to carry other items, so a mark left on one would point at the
            // wrong thing.
            for (int i = 0; i < ComposeBtnCount; ++i) SetSelectSpriteVisiable(i, false);
            ItemsInUserInterface.push_back(item);
            // The list is laid out by position: 0 the item, 1 and 2 its parts, 3 and 4 the parts
            // of the first, 5 and 6 those of the second. If 40 is made of 11 and 12, 11 of 1 and
            // 2, and 12 is basic, it reads 40, 11, 12, 1, 2, 0, 0. The zeros hold the places;
            // without them the parts of the second would slide under the first.
            if (row->un32ChildID1 != 0 && row->un32ChildID2 != 0) {
                ItemsInUserInterface.push_back(row->un32ChildID1);
                ItemsInUserInterface.push_back(row->un32ChildID2);
                // A part without a recipe row is a basic item: no parts below it.
                for (int part : {row->un32ChildID1, row->un32ChildID2}) {
                    const CombineConfigInfo* sub = Vantrel::Hud::CombineRow(part);
                    ItemsInUserInterface.push_back(sub ? sub->un32ChildID1 : 0);
                    ItemsInUserInterface.push_back(sub ? sub->un32ChildID2 : 0);
                }
            }
        }
    }
    // Reached for item 0 and for an item without a recipe too: the list is then empty, and this
    // blanks the tree.
    OnShowItemInUserInterface();
}

void ComposePackageItem::OnShowItemInUserInterface() {
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        engine::GameObject* cell = cells[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        const int id = GetShopItem(i);
        // An entry of 0 is a placeholder of the tree, and its cell is shown empty.
        const ItemConfigInfo* row = i < static_cast<int>(ItemsInUserInterface.size()) && id != 0 ? Vantrel::Hud::ItemRow(id) : nullptr;
        engine::GameObject* icon = ChildOf(cell, "icon");
        if (row) {
            SetCollider(cell, true);
            SetIcon(icon, row->sIcon);
        } else {
            SetShown(icon, false);
            SetCollider(cell, false);
            SetSelectSpriteVisiable(i, false);
        }
    }
}

void ComposePackageItem::SetSelectSpriteVisiable(int index, bool visiable) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    SetShown(ChildOf(cells[static_cast<std::size_t>(index)].get(), "SpriteSelect"), visiable);
}

void ComposePackageItem::OnButtonClickFunc(int ie) {
    if (ie < 0 || ie >= static_cast<int>(ItemsInUserInterface.size())) return;
    UIShop* shop = UIShop::Instance.get();
    if (!shop) return;
    // Taken by value, so the description below still gets the clicked item after the shop has
    // passed the choice on.
    const int item = ItemsInUserInterface[static_cast<std::size_t>(ie)];
    GobalSelectSelfCloseOtherSelect(this, ie);
    shop->ToggleSelectPageItem(this, item);
    if (shop->itemDestribe) shop->itemDestribe->ShowItemDestribe(item);
    Select(ShopSelectType::TypeCompose, ie);
}

void ComposePackageItem::OnButtolDbClickFunc(int ie) {
    if (ie < 0 || ie >= static_cast<int>(ItemsInUserInterface.size())) return;
    if (UIShop* shop = UIShop::Instance.get()) shop->OnUserBuyItem(ItemsInUserInterface[static_cast<std::size_t>(ie)]);
}

// ---------------------------------------------------------------- the bag

void UserPackageItem::AddButtonListener(engine::Transform* head) {
    for (int i = 0; i < UserItemBtnCount; ++i) {
        engine::GameObject* cell = ChildOf(head, ("Item" + std::to_string(i + 1)).c_str());
        cells.emplace_back(cell);
        auto* button = cell ? cell->GetComponent<DbClickBotton>() : nullptr;
        WireCell(button, i);
        ButtonUis.emplace_back(button);
        // Added to the listeners the cell already has rather than put in their place.
        if (auto* drag = cell ? cell->GetComponent<UIObjDragEvent>() : nullptr)
            drag->ObjDragEvent = drag->ObjDragEvent + UIObjDragEvent::Listener(this, &UserPackageItem::OnItemDragEvent);
    }
    // The hero has to be set before the first drawing, which reads the bag through it. It is
    // locked for each use, and a hero that is gone leaves the bag empty.
    localPlayer = LocalHero();
    OnShowItemInUserInterface();
}

int UserPackageItem::GetShopItem(int ie) const {
    auto hero = localPlayer.lock();
    // Reads the hero's bag itself and not the list of the last drawing, so a change in the bag
    // counts at once. An empty slot gives 0.
    return hero && Holds(*hero, ie) ? SlotItem(*hero, ie) : 0;
}

void UserPackageItem::OnShowItemInUserInterface() {
    auto hero = localPlayer.lock();
    // Zeros first, so that the slots without an item read as none; the loop fills in the others.
    ItemsInUserInterface.assign(UserItemBtnCount, 0);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        engine::GameObject* cell = cells[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        engine::GameObject* icon = ChildOf(cell, "icon");
        engine::GameObject* label = ChildOf(cell, "Label");
        auto* drag = cell->GetComponent<UIObjDragEvent>();
        const int id = hero ? SlotItem(*hero, i) : -1;
        const int count = hero ? SlotCount(*hero, i) : 0;
        // A slot with a count of 0 is drawn empty even if it still names an item.
        const ItemConfigInfo* row = count != 0 ? Vantrel::Hud::ItemRow(id) : nullptr;
        if (row) {
            ItemsInUserInterface[static_cast<std::size_t>(i)] = id;
            if (drag) drag->setEnabled(true);
            SetIcon(icon, row->sIcon);
            // The number appears only for an item that stacks and of which there are several: 3 of
            // a stackable item show "3", a single one shows nothing.
            const bool stack = row->un8OverlapTimes > 1 && count > 1;
            SetText(label, stack ? std::to_string(count) : std::string());
            SetShown(label, stack);
        } else {
            SetShown(icon, false);
            SetText(label, "");
            SetShown(label, false);
            // An empty slot cannot be picked up; the drag is enabled again once the slot holds
            // something.
            if (drag) drag->setEnabled(false);
            SetSelectSpriteVisiable(i, false);
        }
    }
}

void UserPackageItem::SetSelectSpriteVisiable(int index, bool visiable) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    SetShown(ChildOf(cells[static_cast<std::size_t>(index)].get(), "SpriteSelect"), visiable);
}

void UserPackageItem::OnButtonClickFunc(int ie) {
    auto hero = LocalHero();
    UIShop* shop = UIShop::Instance.get();
    // Asks the hero's bag and not the drawn cells, so a click on a slot emptied meanwhile does
    // nothing.
    if (!hero || !shop || !Holds(*hero, ie)) return;
    const int item = SlotItem(*hero, ie);
    if (shop->itemDestribe) shop->itemDestribe->ShowItemDestribe(item);
    shop->ToggleSelectPageItem(this, item);
    GobalSelectSelfCloseOtherSelect(this, ie);
    Select(ShopSelectType::TypeUser, ie);
}

int UserPackageItem::GetIndexOfItem(const engine::GameObject* obj) const {
    for (int i = 0; obj && i < static_cast<int>(cells.size()); ++i)
        if (cells[static_cast<std::size_t>(i)].get() == obj) return i;
    // Also the answer for null, which lets callers treat "no cell" and "no object" alike.
    return -1;
}

int UserPackageItem::CheckInBackPackage() const {
    engine::ui::UICamera::Hit hit;
    const engine::ui::TouchInfo* touch = engine::ui::UICamera::currentTouch();
    // At the end of a drag there may be no current touch, so the last known position stands in.
    const engine::Vector2 at = touch ? touch->pos : engine::ui::UICamera::lastTouchPosition();
    if (!engine::ui::UICamera::Raycast(at, hit)) return -1;
    // The ray may meet a child such as an icon, so the search climbs from the hit object until it
    // reaches a bag cell. Anything outside the bag ends at the root with -1.
    for (engine::Transform* t = hit.object ? hit.object->transform() : nullptr; t; t = t->parent())
        if (int i = GetIndexOfItem(t->gameObject()); i >= 0) return i;
    return -1;
}

void UserPackageItem::SetItemEnableByIndex(int index, bool enable) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    engine::GameObject* cell = cells[static_cast<std::size_t>(index)].get();
    // Changes only what is seen; the slot keeps its item, and OnShowItemInUserInterface brings
    // both back.
    SetShown(ChildOf(cell, "icon"), enable);
    SetShown(ChildOf(cell, "Label"), enable);
}

void UserPackageItem::OnItemDragEvent(engine::GameObject* obj, UIObjDragEvent::DragState state, engine::Vector2 pos) {
    switch (state) {
        case UIObjDragEvent::DragState::LongPressStart: ItemStartMove(obj); break;
        case UIObjDragEvent::DragState::DragMove: ItemMove(pos); break;
        case UIObjDragEvent::DragState::DragEnd: ItemMoveEnd(obj); break;
        case UIObjDragEvent::DragState::InvalideDrag:
            // A drag that does not count: the moving sprite goes back to its cell, the bag is
            // redrawn to restore the icon hidden at the start, and the server is sent nothing.
            if (engine::GameObject* move = objMove.get()) {
                SetShown(move, false);
                move->transform()->setLocalPosition({});
            }
            OnShowItemInUserInterface();
            isMove = false;
            break;
    }
}

void UserPackageItem::ItemStartMove(engine::GameObject* obj) {
    // One drag at a time. A second long press would replace objMove and leave the first sprite on
    // the screen.
    if (isMove) return;
    const int index = GetIndexOfItem(obj);
    if (index < 0) return;
    isMove = true;
    // The cell looks empty while its picture travels with the finger as SpriteMove, which takes
    // the icon's sprite below.
    SetItemEnableByIndex(index, false);
    objMove = ChildOf(obj, "SpriteMove");
    if (engine::GameObject* move = objMove.get()) {
        auto* icon = ChildOf(obj, "icon");
        auto* from = icon ? icon->GetComponent<engine::ui::Sprite>() : nullptr;
        if (auto* s = move->GetComponent<engine::ui::Sprite>(); s && from) s->setSpriteName(from->spriteName());
        SetShown(move, true);
    }
}

void UserPackageItem::ItemMove(engine::Vector2 pos) {
    if (!isMove) return;
    if (engine::GameObject* move = objMove.get()) move->transform()->setPosition(UICommon::UICommonMethod::GetWorldPos(pos));
}

void UserPackageItem::ItemMoveEnd(engine::GameObject* obj) {
    if (!isMove) return;
    const int from = GetIndexOfItem(obj);
    if (engine::GameObject* move = objMove.get()) {
        // Hidden and put back before the search for the target: were the ray to meet this sprite,
        // climbing its parents would lead to the cell the drag came from.
        SetShown(move, false);
        move->transform()->setLocalPosition({});
    }
    const int to = CheckInBackPackage();
    // Dropped on its own cell or outside the bag: nothing moves, and the redraw brings back the
    // icon that ItemStartMove hid.
    if (from == to || from < 0 || to < 0) {
        OnShowItemInUserInterface();
        SelectSelfCloseOtherSelect(this, -1);
    } else {
        SelectSelfCloseOtherSelect(this, -1);
        // Slots are sent as indices from 0. Nothing is moved locally; the source icon stays hidden
        // until the bag is next redrawn from the hero's data.
        CGLCtrl_GameLogic::Instance().EmsgToss_AskMoveGoods(from, to);
    }
    // The chosen slot may hold something else after the move, so the choice is dropped along with
    // its mark.
    SelectIndex.erase(ShopSelectType::TypeUser);
    isMove = false;
    objMove = nullptr;
}

// ---------------------------------------------------------------- the builds-into list

void AfterPackageItem::AddButtonListener(engine::Transform* head) { afterPackHead = head ? head->gameObject() : nullptr; }

void AfterPackageItem::ToggleSelectItem(ShopItemBase* from, int item) {
    // A click within this list does not rebuild it, so the clicked cell survives its own click.
    if (from == this) return;
    ItemsInUserInterface.clear();
    if (item != 0) {
        // Goes through the whole recipe table and keeps each product that has the item as either
        // part. If 40 is made of 11 and 12, and 41 of 11 and 13, then item 11 gives 40 and 41: two
        // filled cells out of the six created.
        for (const auto& [id, row] : ConfigReader::CombineXmlInfoDict())
            if (row.un32ChildID1 == item || row.un32ChildID2 == item) ItemsInUserInterface.push_back(id);
        AutoCreateItems(static_cast<int>(ItemsInUserInterface.size()), afterPackHead ? afterPackHead->transform() : nullptr,
                        "Guis/Play/Update");
    }
    // For item 0 the old cells are kept but the list is empty, so this call blanks them.
    OnShowItemInUserInterface();
}

void AfterPackageItem::OnShowItemInUserInterface() {
    for (int i = 0; i < static_cast<int>(ButtonUis.size()); ++i) {
        DbClickBotton* button = ButtonUis[static_cast<std::size_t>(i)].get();
        if (!button) continue;
        engine::GameObject* cell = button->gameObject();
        const ItemConfigInfo* row = i < static_cast<int>(ItemsInUserInterface.size()) ? Vantrel::Hud::ItemRow(GetShopItem(i)) : nullptr;
        engine::GameObject* icon = ChildOf(cell, "icon");
        if (row) {
            SetCollider(cell, true);
            SetIcon(icon, row->sIcon);
        } else {
            SetShown(icon, false);
            // The mark is cleared with the icon; otherwise a cell that loses its item would still
            // look chosen.
            SetSelectSpriteVisiable(i, false);
            SetCollider(cell, false);
        }
    }
}

void AfterPackageItem::SetSelectSpriteVisiable(int index, bool visiable) {
    if (index < 0 || index >= static_cast<int>(ButtonUis.size())) return;
    // Reached through the button, since this view keeps no list of cells: they are created anew
    // for each item.
    if (DbClickBotton* b = ButtonUis[static_cast<std::size_t>(index)].get())
        SetShown(ChildOf(b->gameObject(), "SpriteSelect"), visiable);
}

void AfterPackageItem::OnButtonClickFunc(int ie) {
    if (ie < 0 || ie >= static_cast<int>(ItemsInUserInterface.size())) return;
    UIShop* shop = UIShop::Instance.get();
    if (!shop) return;
    const int item = ItemsInUserInterface[static_cast<std::size_t>(ie)];
    GobalSelectSelfCloseOtherSelect(this, ie);
    shop->ToggleSelectPageItem(this, item);
    if (shop->itemDestribe) shop->itemDestribe->ShowItemDestribe(item);
    Select(ShopSelectType::TypeAfter, ie);
}

void AfterPackageItem::OnButtolDbClickFunc(int ie) {
    if (ie < 0 || ie >= static_cast<int>(ItemsInUserInterface.size())) return;
    if (UIShop* shop = UIShop::Instance.get()) shop->OnUserBuyItem(ItemsInUserInterface[static_cast<std::size_t>(ie)]);
}
