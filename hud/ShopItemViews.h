#pragma once
// The four item views of the shop panel. Each is a row of cells driven by the double-click
// button script; clicking a cell in any view highlights it alone among all four, describes
// its item, tells the other views and becomes the shop's one selection. A double click buys
// the cell's item, except in the bag, where a long press and a drag move an item.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "hud/UIShop.h"
#include "ui/UIObjDragEvent.h"

class DbClickBotton;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class ScrollView;
}
namespace Vantrel::View {
class UICenterTurnPage;
}
namespace Vantrel::GameEntity {
class Iselfplayer;
}

class ShopItemBase {
public:
    using ShopSelectType = UIShop::ShopSelectType;

    virtual ~ShopItemBase() = default;

    // Builds a view on its layout node: its cells are wired by the view's own AddButtonListener.
    template <typename View>
    static std::shared_ptr<View> Create(engine::Transform* head) {
        auto view = std::make_shared<View>();
        view->AddButtonListener(head);
        return view;
    }

    virtual void ToggleSelectItem(ShopItemBase* /*from*/, int /*item*/) {}
    virtual void AddButtonListener(engine::Transform* /*head*/) {}
    virtual void OnButtonClickFunc(int /*ie*/) {}
    virtual void OnButtolDbClickFunc(int /*ie*/) {}
    virtual void OnShowItemInUserInterface() {}
    // The item of cell ie; 0 outside the list.
    virtual int GetShopItem(int ie) const;
    virtual void SetSelectSpriteVisiable(int /*index*/, bool /*visiable*/) {}
    // Only cell `index` of view `type` keeps its highlight (-1: none of this view's).
    virtual void SelectSelfCloseOtherSelect(ShopItemBase* type, int index);

    // Cells made from `path` under `head`: `count` rounded up to whole rows of six.
    void AutoCreateItems(int count, engine::Transform* head, const std::string& path);
    // The same highlight rule on every view of the open shop.
    static void GobalSelectSelfCloseOtherSelect(ShopItemBase* type, int index);
    // The selection becomes (type, index) alone.
    static void Select(ShopSelectType type, int index);

    std::vector<engine::Ref<DbClickBotton>> ButtonUis;
    std::vector<int> ItemsInUserInterface;
    ShopSelectType ShopType = ShopSelectType::TypeBuy;
    // The shop's selection: the view and cell clicked last (at most one entry). It outlives
    // the panel.
    static inline std::map<ShopSelectType, int> SelectIndex;

protected:
    void WireCell(DbClickBotton* button, int index);
    static bool HasItemRow(int id);
};

// The shop grid of the chosen page, sorted by price, in a scroll view paged by rows.
class BuyPackageItem : public ShopItemBase {
public:
    BuyPackageItem() { ShopType = ShopSelectType::TypeBuy; }
    using ShopItemBase::ToggleSelectItem;

    void AddButtonListener(engine::Transform* head) override;
    void OnButtonClickFunc(int ie) override;
    void OnButtolDbClickFunc(int ie) override;
    void OnShowItemInUserInterface() override;
    void SetSelectSpriteVisiable(int index, bool visiable) override;
    // Loads a page: the grid shows `items` sorted by price and selects its first cell; the
    // up arrow hides and the down arrow shows.
    void ToggleSelectItem(const std::vector<int>& items);
    // Costs ascending, equal costs in table order; an id without an item row never moves.
    static std::vector<int> SortItemByPrice(const std::vector<int>& list);
    // Sets the arrows from where the content lies in the grid's panel; runs as a drag of
    // the grid starts.
    void OnDragFinished();
    // The recommendation badge ("Early", "Medium", "Later") of cell i on page 6, or none.
    static const char* RecommendBadge(int i, int item);

    std::vector<int> ItemBuyList;
    engine::Ref<engine::ui::ScrollView> ScView;
    engine::Ref<Vantrel::View::UICenterTurnPage> turnPage;
    engine::Ref<engine::GameObject> buyPackageHead;
    engine::Vector3 orignalPos;
    engine::Vector4 orignalRangle;
    engine::Vector2 orginalOffset;
    engine::Ref<engine::GameObject> arrowUpDown[2];

private:
    void EmptyCell(int i);
    void ShowArrows(bool up, bool down);
};

// The recipe of the selected item: the item, its two parts and their parts.
class ComposePackageItem : public ShopItemBase {
public:
    static constexpr int ComposeBtnCount = 7;
    ComposePackageItem() { ShopType = ShopSelectType::TypeCompose; }

    void AddButtonListener(engine::Transform* head) override;
    void ToggleSelectItem(ShopItemBase* from, int item) override;
    void OnButtonClickFunc(int ie) override;
    void OnButtolDbClickFunc(int ie) override;
    void OnShowItemInUserInterface() override;
    void SetSelectSpriteVisiable(int index, bool visiable) override;

    std::vector<engine::Ref<engine::GameObject>> cells;
};

// The local hero's six bag slots.
class UserPackageItem : public ShopItemBase {
public:
    static constexpr int UserItemBtnCount = 6;
    UserPackageItem() { ShopType = ShopSelectType::TypeUser; }

    void AddButtonListener(engine::Transform* head) override;
    void OnButtonClickFunc(int ie) override;
    void OnShowItemInUserInterface() override;
    void SetSelectSpriteVisiable(int index, bool visiable) override;
    // The item of the hero's slot ie when the slot holds one, else 0.
    int GetShopItem(int ie) const override;

    void OnItemDragEvent(engine::GameObject* obj, Vantrel::View::UIObjDragEvent::DragState state, engine::Vector2 pos);
    void ItemStartMove(engine::GameObject* obj);
    void ItemMove(engine::Vector2 pos);
    void ItemMoveEnd(engine::GameObject* obj);
    void SetItemEnableByIndex(int index, bool enable);
    int GetIndexOfItem(const engine::GameObject* obj) const;
    // The bag slot under the current touch, -1 when none.
    int CheckInBackPackage() const;

    std::weak_ptr<Vantrel::GameEntity::Iselfplayer> localPlayer;
    std::vector<engine::Ref<engine::GameObject>> cells;
    engine::Ref<engine::GameObject> objMove;
    bool isMove = false;
};

// The items that the selected item is a part of.
class AfterPackageItem : public ShopItemBase {
public:
    AfterPackageItem() { ShopType = ShopSelectType::TypeAfter; }

    void AddButtonListener(engine::Transform* head) override;
    void ToggleSelectItem(ShopItemBase* from, int item) override;
    void OnButtonClickFunc(int ie) override;
    void OnButtolDbClickFunc(int ie) override;
    void OnShowItemInUserInterface() override;
    void SetSelectSpriteVisiable(int index, bool visiable) override;

    engine::Ref<engine::GameObject> afterPackHead;
};
