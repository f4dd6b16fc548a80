#pragma once
// The in-battle item shop panel. Only what the battle world calls: its open instance, the
// shop it shows and the page selection.
#include "engine/Component.h"
#include "engine/Object.h"

class UIShop : public engine::Behaviour {
    ENGINE_COMPONENT(UIShop)
public:
    enum class ShopPage { ShopPage1 = 0, ShopPage2 = 1, ShopPage3 = 2, ShopPage4 = 3, ShopPage5 = 4 };

    // Set while the panel is enabled.
    static inline engine::Ref<UIShop> Instance;
    int shopId = 0;
    ShopPage page = ShopPage::ShopPage1;

    // Opening and closing tell the bus (eGameEvent_NotifyOpenShop, "Tag" open).
    void OnEnable() override;
    void OnDisable() override;
    // The panel's "Close" button closes it.
    void Start() override;
    void InitShop(int id) { shopId = id; }
    void OnPageSelect(ShopPage p) { page = p; }
};
