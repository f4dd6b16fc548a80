/*
 * Runs the battle shop panel from opening to a buy or sell request, plus a separate item popup.
 * InitShop wires views, buttons and page selector; a page press goes through PackageSelect to
 * OnPageSelect, which fills the grid and hands the page's first item to the other three views.
 * Buying takes the item last described by ItemDestribe, while selling takes the bag slot in
 * ShopItemBase::SelectIndex; both only send a request and leave the bag as it is. OnEnable must
 * have set UIShop::Instance before InitShop builds the page selector, which reads its lists
 * through it.
 */
#include "hud/UIShop.h"

#include "battle/EntityManager.h"
#include "battle/Iselfplayer.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "config/HeroTables.h"
#include "config/ItemTables.h"
#include "core/CEvent.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/PressGuard.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "hud/ShopItemViews.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

namespace {

using Vantrel::GameEntity::Iselfplayer;

using Vantrel::Hud::ChildOf;
template <typename T>
T* ComponentAt(engine::Transform* t, const char* path) {
    engine::GameObject* go = ChildOf(t, path);
    return go ? go->GetComponent<T>() : nullptr;
}
using Vantrel::Hud::SetShown;
using Vantrel::Hud::LocalHero;
// A slot counts as filled only with an entry in both maps, a count other than zero and an id the
// item table knows, so a slot left in the maps with count 0 is empty.
bool SlotHolds(const Iselfplayer& hero, int slot) {
    const std::int32_t* n = hero.UserGameItemsCount.Find(slot);
    const std::int32_t* id = hero.UserGameItems.Find(slot);
    return n && id && *n != 0 && Vantrel::Hud::ItemRow(*id);
}
// True when a part of `item`'s recipe (at any depth) lies in the bag: buying combines it,
// which frees that part's slot.
bool UsesHeldPart(int item, int depth = 0) {
    const CombineConfigInfo* row = Vantrel::Hud::CombineRow(item);
    // No recipe row means there is nothing to combine. The depth limit ends the recursion if the
    // table's recipes loop: the call at depth 9 gives up.
    if (!row || depth > 8) return false;
    for (int part : {row->un32ChildID1, row->un32ChildID2}) {
        if (part == 0) continue;
        // A held part settles it at once; otherwise the part's own recipe is searched. If a sword
        // needs a blade and the blade needs ore, holding just the ore makes this true for the
        // sword.
        if (!ItemDestribe::ContainAsignedItems(part).empty() || UsesHeldPart(part, depth + 1)) return true;
    }
    return false;
}
}  // namespace

// ---------------------------------------------------------------- page buttons

PackageSelect::PackageSelect(engine::Transform* kindSelect, int shopId) {
    // The page lists come from the shop in Instance, which must already have its ShopId. Without a
    // shop there are no lists, and the buttons found are switched off.
    UIShop* shop = UIShop::Instance.get();
    for (int n = 1; n <= PackageBtnCount; ++n) {
        std::optional<std::vector<std::int32_t>> list;
        if (shop) list = n <= 5 ? shop->PageItems(n) : shop->GetHeroRecommendEquip();
        (void)shopId;
        engine::GameObject* button = ChildOf(kindSelect, ("Kind" + std::to_string(n)).c_str());
        if (!button) continue;
        if (list && !list->empty()) {
            if (auto* press = button->GetComponent<ButtonOnPress>())
                press->AddListener(n, ButtonOnPress::HandleOnPress(this, &PackageSelect::KindSelectFunc),
                                   ButtonOnPress::EventType::PressType);
            // Just pages with items are kept, so a position in PageButton is not a page number:
            // with pages 1, 2 and 6 filled, the third entry is Kind6.
            PageButton.emplace_back(button);
        } else if (auto* box = button->GetComponent<engine::BoxCollider>()) {
            box->setEnabled(false);
        }
    }
}

void PackageSelect::KindSelectFunc(int ie, bool pressed) {
    if (!pressed || ie == static_cast<int>(Page)) return;
    PageButtonToggle(ie);
    // PageButtonToggle has to run first, because it stores the new Page that is passed on here.
    if (UIShop* shop = UIShop::Instance.get()) shop->OnPageSelect(Page);
}

void PackageSelect::PageButtonToggle(int index) {
    Page = static_cast<ShopPage>(index);
    for (const auto& ref : PageButton) {
        engine::GameObject* button = ref.get();
        if (!button) continue;
        auto* press = button->GetComponent<ButtonOnPress>();
        // Buttons are matched by the number their ButtonOnPress carries, as the list may skip
        // pages; one without that component is not highlighted.
        SetShown(ChildOf(button->transform(), "SpriteSelect"), press && press->PrIe == index);
    }
    if (UIShop* shop = UIShop::Instance.get()) {
        SetShown(ChildOf(shop->transform(), "SelectBG/InfoPageCtrl/Btn1"), false);
        SetShown(ChildOf(shop->transform(), "SelectBG/InfoPageCtrl/Btn2"), true);
    }
}

// ---------------------------------------------------------------- the description

ItemDestribe::ItemDestribe(engine::Transform* panel) {
    itemIcon = ComponentAt<engine::ui::Sprite>(panel, "Item/Icon");
    itemName = ComponentAt<engine::ui::Label>(panel, "Item/Label");
    itemMoney = ComponentAt<engine::ui::Label>(panel, "Gold/Label");
    itemDes = panel ? panel->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
}

void ItemDestribe::ShowItemDestribe(int itemId) {
    if (engine::ui::Label* des = itemDes.get()) des->setText("");
    const ItemConfigInfo* row = Vantrel::Hud::ItemRow(itemId);
    if (!row) return;
    if (engine::ui::Sprite* icon = itemIcon.get()) icon->setSpriteName(row->sIcon);
    Vantrel::Hud::SetLabel(itemName.get(), row->sNameCh);
    if (engine::ui::Label* des = itemDes.get()) des->setText(row->sDescribe);
    // The buy button orders ItemId, so it changes only once the row is found. ShowMoney comes next
    // because the report reads the price back from its label.
    ItemId = itemId;
    ShowMoney(itemId);
    if (Vantrel::Hud::Reporting())
        Vantrel::Hud::Report("shop item", row->sNameCh + ", " + (itemMoney ? itemMoney->text() : std::string()));
}

void ItemDestribe::ShowMoney(int itemId) {
    const CombineConfigInfo* combine = Vantrel::Hud::CombineRow(itemId);
    const ItemConfigInfo* row = Vantrel::Hud::ItemRow(itemId);
    if (!combine || !row) return;
    if (combine->un32ChildID1 != 0 && combine->un32ChildID2 != 0) {
        float money = static_cast<float>(row->n32CPCost);
        CutComMoney(money, itemId);
        Vantrel::Hud::SetLabel(itemMoney.get(), Vantrel::Hud::ShortDecimal(money));
    } else {
        Vantrel::Hud::SetLabel(itemMoney.get(), std::to_string(row->n32CPCost));
    }
}

std::vector<int> ItemDestribe::ContainAsignedItems(int itemId) {
    std::vector<int> slots;
    auto hero = LocalHero();
    if (!hero) return slots;
    for (auto [slot, id] : hero->UserGameItems) {
        const std::int32_t* n = hero->UserGameItemsCount.Find(slot);
        // Counts slots, not pieces: a stack of three in one slot adds one entry.
        if (id == itemId && n && *n != 0) slots.push_back(slot);
    }
    return slots;
}

float ItemDestribe::GetAsignedItemsMoney(int itemId) {
    const ItemConfigInfo* row = Vantrel::Hud::ItemRow(itemId);
    return row ? static_cast<float>(row->n32CPCost) : 0.0f;
}

// Expects the item's full price in money and lowers it in place. ShowMoney and PurchaseBlocker
// both start from n32CPCost, so the price shown and the price checked agree.
void ItemDestribe::CutComMoney(float& money, int itemId) {
    RecipePath path{};
    CutComMoney(money, itemId, path, 0);
}

// Example: an item costs 1000 and is made from A (300) and B (400), and B from C (150) and D
// (100). With A and C in the bag, A takes off 300; B is not held, so the walk goes on into it,
// where C takes off 150. That leaves 550 to pay, and if D has no recipe the walk ends there.
void ItemDestribe::CutComMoney(float& money, int itemId, RecipePath& path, int depth) {
    // Down the recipe, part by part: a held part is paid already; a part not held may have
    // held parts of its own. The walk ends at basic items; a part that is one of the items
    // it is a part of (a table whose recipes loop) is not followed again.
    for (; depth < kMaxRecipeDepth; ++depth) {
        // The entries below depth are this item's ancestors. Deeper ones may be left over from the
        // first part's branch and are overwritten before they are read.
        for (int i = 0; i < depth; ++i)
            if (path[static_cast<std::size_t>(i)] == itemId) return;
        path[static_cast<std::size_t>(depth)] = itemId;
        const CombineConfigInfo* row = Vantrel::Hud::CombineRow(itemId);
        if (!row || !Vantrel::Hud::ItemRow(itemId) || row->un32ChildID1 == 0 || row->un32ChildID2 == 0) return;
        const int part1 = row->un32ChildID1, part2 = row->un32ChildID2;
        if (!ContainAsignedItems(part1).empty()) money -= GetAsignedItemsMoney(part1);
        else CutComMoney(money, part1, path, depth + 1);
        // Two copies of one part: a single held copy was counted for the first.
        if (part2 == part1 && ContainAsignedItems(part1).size() == 1) return;
        // With two copies of a 300 part in a 700 item, one filled slot leaves 400 through the
        // return above, while two filled slots come here and leave 100.
        if (!ContainAsignedItems(part2).empty()) {
            money -= GetAsignedItemsMoney(part2);
            return;
        }
        itemId = part2;
    }
}

// ---------------------------------------------------------------- the panel

void UIShop::Awake() {
    labelCp = ComponentAt<engine::ui::Label>(transform(), "CPShow/CP/Label");
    gold = ComponentAt<engine::ui::Label>(transform(), "CPShow/Gold/Label");
    teampCp = ComponentAt<engine::ui::Label>(transform(), "CPShow/TeamCP/Label");
}

void UIShop::OnEnable() {
    Instance = this;
    SendOpenShop(true);
    if (Vantrel::Hud::Reporting()) Vantrel::Hud::Report("shop", "open");
}

void UIShop::OnDisable() {
    SendOpenShop(false);
    // InitShop registered the bag view by its address, so the listener must go before the view
    // does; the same object and method are given here to name it. Before InitShop there is no bag
    // view, and nothing is removed.
    if (ShopItemBase* bag = View(ShopSelectType::TypeUser); bag && EventCenter::ListenerCount(EGameEvent::eGameEvent_UpdateUserGameItems) > 0)
        EventCenter::RemoveListener(EGameEvent::eGameEvent_UpdateUserGameItems,
                                    Callback<>(bag, &ShopItemBase::OnShowItemInUserInterface));
    // Another panel may have taken over Instance by now, and its entry must stay.
    if (Instance.get() == this) Instance = nullptr;
    if (Vantrel::Hud::Reporting()) Vantrel::Hud::Report("shop", "closed");
}

void UIShop::SendOpenShop(bool tag) {
    Vantrel::CEvent evt(EGameEvent::eGameEvent_NotifyOpenShop);
    evt.AddParam("Tag", tag);
    EventCenter::SendEvent(evt);
}

void UIShop::InitShop(int shopId) {
    // Set first, because the PackageSelect built below asks PageItems for its lists, and PageItems
    // finds the row by ShopId.
    ShopId = shopId;
    engine::Transform* root = transform();
    auto bag = ShopItemBase::Create<UserPackageItem>(root->Find("Backpackage"));
    auto after = ShopItemBase::Create<AfterPackageItem>(root->Find("PropertyAdvanced/Grid"));
    auto grid = ShopItemBase::Create<BuyPackageItem>(root->Find("PropertySelect/Grid"));
    auto compose = ShopItemBase::Create<ComposePackageItem>(root->Find("PropertyConstruct"));
    // Each view goes to the index of its ShopSelectType, since View casts the type straight to a
    // position in this array.
    ShopItemAll[static_cast<std::size_t>(ShopSelectType::TypeUser)] = bag;
    ShopItemAll[static_cast<std::size_t>(ShopSelectType::TypeAfter)] = after;
    ShopItemAll[static_cast<std::size_t>(ShopSelectType::TypeBuy)] = grid;
    ShopItemAll[static_cast<std::size_t>(ShopSelectType::TypeCompose)] = compose;

    engine::GameObject* cancel = ChildOf(root, "CancelButton");
    engine::GameObject* buy = ChildOf(root, "Backpackage/BuyBtn");
    auto& guide = Vantrel::Ctrl::UIGuideCtrl::Instance();
    guide.AddUiGuideEventBtn(cancel);
    guide.AddUiGuideEventBtn(buy);
    if (auto* b = cancel ? cancel->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(ButtonOnPress::HandleOnPress(this, [this](int, bool) { OnShopClose(); }));
    if (auto* b = buy ? buy->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(ButtonOnPress::HandleOnPress(this, [this](int, bool) { OnBuyButtonClick(); }));
    if (auto* b = ComponentAt<ButtonOnPress>(root, "Backpackage/SellBtn"))
        b->AddListener(static_cast<int>(FuncButtons::SellBtn), ButtonOnPress::HandleOnPress(this, &UIShop::FeatureButtonFunc));

    itemDestribe = std::make_shared<ItemDestribe>(root->Find("PropertyDestribe"));
    Package = std::make_shared<PackageSelect>(root->Find("KindSelect"), shopId);
    EventCenter::AddListener(EGameEvent::eGameEvent_UpdateUserGameItems,
                             Callback<>(bag.get(), &ShopItemBase::OnShowItemInUserInterface));
}

std::optional<std::vector<std::int32_t>> UIShop::PageItems(int page) const {
    if (page == 6) return GetHeroRecommendEquip();
    const ShopConfigInfo* row = ConfigReader::ShopXmlInfoDict().Find(ShopId);
    if (!row) return std::nullopt;
    switch (page) {
        case 1: return row->un32ItemIDPage1;
        case 2: return row->un32ItemIDPage2;
        case 3: return row->un32ItemIDPage3;
        case 4: return row->un32ItemIDPage4;
        case 5: return row->un32ItemIDPage5;
        // A known shop with an unknown page gives an empty list, an unknown shop no list at all;
        // OnPageSelect and PackageSelect treat the two alike.
        default: return std::vector<std::int32_t>{};
    }
}

std::optional<std::vector<std::int32_t>> UIShop::GetHeroRecommendEquip() const {
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    if (players && players->LocalAccount && players->LocalAccount->ObType == GameDefine::ObPlayerOrPlayer::PlayerObType)
        return std::nullopt;
    auto hero = LocalHero();
    const HeroConfigInfo* row = hero ? ConfigReader::HeroXmlInfoDict().Find(hero->NpcGUIDType) : nullptr;
    std::vector<std::int32_t> out;
    if (!row) return out;
    // Each list is filled up with 0 to a multiple of six, so the next one starts on a new row.
    // With 4, 6 and 7 items the result has 6 + 6 + 12 = 24 entries; an empty list adds no row.
    for (const auto* list : {&row->HeroPreEquip, &row->HeroMidEquip, &row->HeroLatEquip}) {
        out.insert(out.end(), list->begin(), list->end());
        while (out.size() % 6 != 0) out.push_back(0);
    }
    return out;
}

void UIShop::OnPageSelect(ShopPage page) {
    if (ShopId == 0) return;
    const auto list = PageItems(static_cast<int>(page));
    if (!list || list->empty()) return;
    isRecommendEquip = page == ShopPage::ShopPage6;
    auto* grid = static_cast<BuyPackageItem*>(View(ShopSelectType::TypeBuy));
    if (!grid) return;
    grid->ToggleSelectItem(std::vector<int>(list->begin(), list->end()));
    // The other views follow the page change by taking its first entry; front() relies on the
    // emptiness test above.
    ToggleSelectPageItem(grid, list->front());
    if (Vantrel::Hud::Reporting()) Vantrel::Hud::Report("shop page", std::to_string(static_cast<int>(page)));
}

void UIShop::ToggleSelectPageItem(ShopItemBase* from, int item) {
    for (ShopSelectType t : {ShopSelectType::TypeCompose, ShopSelectType::TypeAfter, ShopSelectType::TypeUser})
        if (ShopItemBase* v = View(t)) v->ToggleSelectItem(from, item);
}

// The checks run in the order range, gold, bag, and the first that fails gives the message. With
// no hero or an unknown item the answer is 0, which means that nothing was found against the
// purchase, not that it will succeed.
int UIShop::PurchaseBlocker(int item) const {
    auto hero = LocalHero();
    const ItemConfigInfo* row = Vantrel::Hud::ItemRow(item);
    if (!hero || !row) return 0;
    // Out of reach: only judged when a shop of the hero's own side is known.
    if (engine::Transform* mine = hero->realObject ? hero->realObject->transform() : nullptr) {
        bool shopKnown = false, near = false;
        for (const auto& [guid, entity] : Vantrel::GameEntity::EntityManager::AllEntitys) {
            // Only shops of the hero's side with an object in the scene are measured. If none is
            // found, range blocks nothing; otherwise a single one within kShopRange is enough.
            if (!entity || !entity->IsSameCamp(hero->EntityCamp)) continue;
            const NpcConfigInfo* npc = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(entity->ObjTypeID));
            engine::Transform* theirs = entity->realObject ? entity->realObject->transform() : nullptr;
            if (!npc || npc->un32ShopID == 0 || !theirs) continue;
            shopKnown = true;
            near = near || engine::Vector3::Distance(mine->position(), theirs->position()) <= kShopRange;
        }
        if (shopKnown && !near) return kMsgOutOfShopRange;
    }
    // Held parts count as paid here too, and gold exactly equal to the reduced price is enough.
    float price = static_cast<float>(row->n32CPCost);
    ItemDestribe::CutComMoney(price, item);
    if (hero->Cp < price) return kMsgNotEnoughGold;
    bool free = false;
    // Room means an empty slot or a stack of the same item below its limit: with un8OverlapTimes
    // at 5, a slot of 4 has room and one of 5 has none.
    for (int slot = 0; slot < 6 && !free; ++slot) {
        if (!SlotHolds(*hero, slot)) {
            free = true;
            break;
        }
        const std::int32_t* id = hero->UserGameItems.Find(slot);
        const std::int32_t* n = hero->UserGameItemsCount.Find(slot);
        free = *id == item && *n < row->un8OverlapTimes;
    }
    if (!free && !UsesHeldPart(item)) return kMsgBagFull;
    return 0;
}

void UIShop::OnUserBuyItem(int item) {
    // A blocked purchase ends before the press guard is taken, so a refused try does not use it
    // up.
    if (const int blocker = PurchaseBlocker(item); blocker != 0) {
        Vantrel::MsgInfoManager::Instance().ShowMsg(blocker);
        return;
    }
    // The price check reads the gold and the bag before the server's item notice: a second
    // press before it would buy again on money the first has spent.
    if (!Vantrel::PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_AskBuyGoods)) return;
    CGLCtrl_GameLogic::Instance().EmsgToss_AskBuyGoods(item);
}

bool UIShop::CheckCanBuy() {
    auto& messages = Vantrel::MsgInfoManager::Instance();
    if (ShopItemBase::SelectIndex.empty()) {
        messages.ShowMsg(kMsgNothingToBuy);
        return false;
    }
    // Just the first entry of the selection is looked at. A bag selection passes only while its
    // slot still holds something; for the other views OnBuyButtonClick checks the item itself.
    const auto [type, index] = *ShopItemBase::SelectIndex.begin();
    if (type != ShopSelectType::TypeUser) return true;
    auto hero = LocalHero();
    if (hero && SlotHolds(*hero, index)) return true;
    messages.ShowMsg(kMsgNothingToBuy);
    return false;
}

void UIShop::OnBuyButtonClick() {
    // The item bought is the one described, whichever view it was chosen in. The row lookup stops
    // an id the item table lacks.
    if (!CheckCanBuy() || !itemDestribe || !Vantrel::Hud::ItemRow(itemDestribe->ItemId)) return;
    OnUserBuyItem(itemDestribe->ItemId);
}

void UIShop::OnUserSellItem() {
    auto& messages = Vantrel::MsgInfoManager::Instance();
    auto hero = LocalHero();
    bool any = false;
    if (hero)
        for (auto [slot, n] : hero->UserGameItemsCount) any = any || n != 0;
    // Without a hero, any stays false and this branch returns, so the code below can use hero
    // without another test.
    if (!any) {
        messages.ShowMsg(kMsgBagEmpty);
        if (ShopItemBase* bag = View(ShopSelectType::TypeUser)) bag->SelectSelfCloseOtherSelect(bag, -1);
        return;
    }
    auto selected = ShopItemBase::SelectIndex.find(ShopSelectType::TypeUser);
    if (selected == ShopItemBase::SelectIndex.end()) {
        messages.ShowMsg(kMsgNothingToSell);
        return;
    }
    const int slot = selected->second;
    // The server is sent the slot number, not the item id. When the press guard refuses, the press
    // is dropped without a message.
    if (SlotHolds(*hero, slot)) {
        if (Vantrel::PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_AskSellGoods))
            CGLCtrl_GameLogic::Instance().EmsgToss_AskSellGoods(slot);
        return;
    }
    messages.ShowMsg(kMsgNothingToSell);
    ShopItemBase::SelectIndex.clear();
}

void UIShop::FeatureButtonFunc(int ie, bool presses) {
    // Selling happens when the button is let go, whereas the page buttons act on being pressed.
    if (ie == static_cast<int>(FuncButtons::SellBtn) && !presses) OnUserSellItem();
}

// Destroys the panel object instead of hiding it, so a handler that calls this must not touch the
// panel afterwards.
void UIShop::OnShopClose() { engine::DestroyImmediate(gameObject()); }

void UIShop::Update() {
    auto hero = LocalHero();
    if (!hero) return;
    // The remembered amount starts at -1, so even a hero with 0 gets the label written on the
    // first pass.
    if (hero->Cp != shownCp_) {
        shownCp_ = hero->Cp;
        text_.clear();
        text_ = Vantrel::Hud::ShortDecimal(hero->Cp);
        Vantrel::Hud::SetLabel(labelCp.get(), text_);
    }
    if (hero->TeamCp != shownTeamCp_) {
        shownTeamCp_ = hero->TeamCp;
        text_ = Vantrel::Hud::ShortDecimal(hero->TeamCp);
        Vantrel::Hud::SetLabel(teampCp.get(), text_);
    }
    const std::uint64_t g = Vantrel::Model::GameUserModel::Instance().mGameUserGold;
    if (g != shownGold_) {
        shownGold_ = g;
        text_.clear();
        // A total above the largest signed value would turn negative in the cast, so it is held at
        // that maximum. shownGold_ keeps the raw total, so the comparison above still sees real
        // changes.
        Vantrel::Hud::AppendInt(text_, static_cast<long long>(g > 0x7fffffffffffffffull ? 0x7fffffffffffffffull : g));
        Vantrel::Hud::SetLabel(gold.get(), text_);
    }
}

// ---------------------------------------------------------------- the description popup

void UIItemDestribe::Awake() {
    // Set before the prefab is loaded, so Instance is there even when the load fails; desObj and
    // the labels are then left unset.
    Instance = this;
    auto prefab = engine::Resources::Load<engine::PrefabAsset>("Guis/Play/ItemsInfoPanel");
    if (!prefab || !prefab->root) {
        Debugger::LogError("can not find the resource Guis/Play/ItemsInfoPanel");
        return;
    }
    engine::GameObject* obj = engine::Instantiate(prefab->root.get(), transform(), false);
    obj->transform()->setLocalScale({1, 1, 1});
    obj->transform()->setLocalPosition({});
    desObj = obj;
    ItemName = ComponentAt<engine::ui::Label>(obj->transform(), "Item_Name");
    ItemDes = ComponentAt<engine::ui::Label>(obj->transform(), "Item_Describe");
    ItemCost = ComponentAt<engine::ui::Label>(obj->transform(), "Item_Gold");
    active = false;
    SetShown(obj, false);
}

void UIItemDestribe::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void UIItemDestribe::OpenItemDestribe(bool show, int id) {
    if (!show) {
        active = false;
        SetShown(desObj.get(), false);
        return;
    }
    const ItemConfigInfo* row = Vantrel::Hud::ItemRow(id);
    if (!row) return;
    Vantrel::Hud::SetLabel(ItemName.get(), row->sNameCh);
    // This is the full table price, without the reduction for held parts that ItemDestribe
    // applies.
    Vantrel::Hud::SetLabel(ItemCost.get(), std::to_string(row->n32CPCost));
    Vantrel::Hud::SetLabel(ItemDes.get(), row->sDescribe);
    active = true;
    SetShown(desObj.get(), true);
}
