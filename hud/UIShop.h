#pragma once
// The in-battle item shop: a panel the local hero opens at a shop to page through the shop's
// items, read an item's description, price and recipe, and buy or sell. Four item views share
// one selection (hud/ShopItemViews.h): the page grid, the hero's bag, the recipe tree of the
// selected item and the items it builds into. The server decides every purchase; the panel
// checks what the client can see and redraws the bag from the server's item notices.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class ShopItemBase;

// The page buttons "Kind1" to "Kind6" of the panel's "KindSelect": pages 1 to 5 are the shop
// row's lists, page 6 the local hero's recommended items. A page without items cannot be chosen.
class PackageSelect {
public:
    enum class ShopPage { ShopPage1 = 1, ShopPage2 = 2, ShopPage3 = 3, ShopPage4 = 4, ShopPage5 = 5, ShopPage6 = 6 };
    static constexpr int PackageBtnCount = 6;

    PackageSelect(engine::Transform* kindSelect, int shopId);

    // A press (not the release) of a page other than the current one shows that page.
    void KindSelectFunc(int ie, bool pressed);
    void PageButtonToggle(int index);

    std::vector<engine::Ref<engine::GameObject>> PageButton;
    ShopPage Page{0};
};

// The description panel "PropertyDestribe": the described item's icon, name, price and text.
class ItemDestribe {
public:
    explicit ItemDestribe(engine::Transform* panel);

    // Describes an item of the item table; an unknown id only clears the text.
    void ShowItemDestribe(int itemId);
    // The price: a composed item costs less the parts the bag already holds.
    void ShowMoney(int itemId);
    // The price of `itemId` less the parts held in the bag, taken from `money`.
    static void CutComMoney(float& money, int itemId);
    // How deep a recipe is followed down its parts.
    static constexpr int kMaxRecipeDepth = 16;
    // The bag slots holding `itemId` with a count, in slot order.
    static std::vector<int> ContainAsignedItems(int itemId);
    static float GetAsignedItemsMoney(int itemId);

    engine::Ref<engine::ui::Sprite> itemIcon;
    engine::Ref<engine::ui::Label> itemName, itemMoney, itemDes;
    int ItemId = -1;

private:
    using RecipePath = std::array<int, kMaxRecipeDepth>;
    static void CutComMoney(float& money, int itemId, RecipePath& path, int depth);
};

class UIShop : public engine::Behaviour {
    ENGINE_COMPONENT(UIShop)
public:
    enum class ShopSelectType { TypeBuy = 0, TypeUser = 1, TypeCompose = 2, TypeAfter = 3 };
    enum class FuncButtons { CancelBtn = 0, BuyBtn = 1, SellBtn = 2 };
    using ShopPage = PackageSelect::ShopPage;
    // Message ids of the purchases the client can already see are impossible.
    static constexpr int kMsgNothingToBuy = 10012, kMsgNothingToSell = 10013, kMsgBagEmpty = 10014;
    static constexpr int kMsgNotEnoughGold = -130936, kMsgBagFull = -130916, kMsgOutOfShopRange = 10060;
    // How near a shop of its own side the hero must stand to buy (the reach of a tap on it).
    static constexpr float kShopRange = 20;

    // The open shop; set while the panel is enabled.
    static inline engine::Ref<UIShop> Instance;
    // Set while page 6 (the hero's recommended items) fills the grid.
    static inline bool isRecommendEquip = false;

    UIShop() = default;
    // A copy (a new panel from the layout) starts without views.
    UIShop(const UIShop& o) : engine::Behaviour(o) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitShop(int shopId);
    void OnPageSelect(ShopPage page);
    // Pages 1 to 5 of the shop row, 6 the recommended items; none for an unknown page.
    std::optional<std::vector<std::int32_t>> PageItems(int page) const;
    // The recommended items in blocks of whole rows of six (0: an empty cell); none for a
    // spectator.
    std::optional<std::vector<std::int32_t>> GetHeroRecommendEquip() const;
    // A selection in view `from` shown by the recipe tree, the builds-into list and the bag.
    void ToggleSelectPageItem(ShopItemBase* from, int item);
    void OnUserBuyItem(int item);
    bool CheckCanBuy();
    // The message id of a purchase of `item` the client can see is impossible, else 0.
    int PurchaseBlocker(int item) const;
    void OnBuyButtonClick();
    void OnUserSellItem();
    void FeatureButtonFunc(int ie, bool presses);
    void OnShopClose();
    void SendOpenShop(bool tag);

    ShopItemBase* View(ShopSelectType t) const { return ShopItemAll[static_cast<std::size_t>(t)].get(); }

    std::array<std::shared_ptr<ShopItemBase>, 4> ShopItemAll;
    std::shared_ptr<ItemDestribe> itemDestribe;
    std::shared_ptr<PackageSelect> Package;
    int ShopId = 0;
    engine::Ref<engine::ui::Label> labelCp, teampCp, gold;

private:
    // What the labels show, so that they are written only when a value changes.
    float shownCp_ = -1, shownTeamCp_ = -1;
    std::uint64_t shownGold_ = ~0ull;
    std::string text_;
};

// The small item description popup of the spectator's item panel.
class UIItemDestribe : public engine::Behaviour {
    ENGINE_COMPONENT(UIItemDestribe)
public:
    static inline engine::Ref<UIItemDestribe> Instance;

    void Awake() override;
    void OnDestroy() override;
    // Opens with a known item (its name, price and text) or closes; an unknown id changes nothing.
    void OpenItemDestribe(bool show, int id);

    engine::Ref<engine::GameObject> desObj;
    engine::Ref<engine::ui::Label> ItemName, ItemDes, ItemCost;
    bool active = false;
};
