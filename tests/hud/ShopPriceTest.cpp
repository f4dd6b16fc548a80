// The shop's prices on their own: a composed item costs less the parts the local hero's bag
// already holds, down the recipe; the grid sorts by price around cells the table lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "engine/GameObject.h"
#include "hud/ShopItemViews.h"
#include "hud/UIShop.h"
#include "testkit/GameUiFixture.h"

namespace {

using Vantrel::GameEntity::EntityCampType;
using Vantrel::GameEntity::Iselfplayer;
using Vantrel::GameEntity::PlayerManager;

std::string ItemRow(int id, int cost) {
    return "<info un32GoodsID=\"" + std::to_string(id) + "\"><sNameCh>item " + std::to_string(id) +
           "</sNameCh><sIcon>icon_" + std::to_string(id) + "</sIcon><un8OverlapTimes>1</un8OverlapTimes><n32CPCost>" +
           std::to_string(cost) + "</n32CPCost></info>";
}
std::string RecipeRow(int id, int part1, int part2) {
    return "<info un32ItemID=\"" + std::to_string(id) + "\"><un32ChildID1>" + std::to_string(part1) +
           "</un32ChildID1><un32ChildID2>" + std::to_string(part2) + "</un32ChildID2></info>";
}

class ShopPriceTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // 10 (1000) = 1 (300) + 2 (400); 2 = 3 (100) + 4 (150); 11 (900) = 1 + 1;
        // 12 (500) = 12 + 3 and 13 (800) = 14 + 13: recipes that lead back to themselves.
        std::string items = "<ItemCfg>";
        for (auto [id, cost] : std::vector<std::pair<int, int>>{
                 {1, 300}, {2, 400}, {3, 100}, {4, 150}, {10, 1000}, {11, 900}, {12, 500}, {13, 800}, {14, 50}, {15, 400}})
            items += ItemRow(id, cost);
        WriteResource("Config/ItemCfg.xml", items + "</ItemCfg>");
        std::string recipes = "<CombineCfg>";
        for (int basic : {1, 3, 4, 14}) recipes += RecipeRow(basic, 0, 0);
        recipes += RecipeRow(2, 3, 4) + RecipeRow(10, 1, 2) + RecipeRow(11, 1, 1) + RecipeRow(12, 12, 3) +
                   RecipeRow(13, 14, 13);
        WriteResource("Config/CombineCfg.xml", recipes + "</CombineCfg>");
        ConfigReader::ClearAllTablesForTesting();
        players_ = std::make_unique<PlayerManager>();
        hero_ = std::make_shared<Iselfplayer>(1, EntityCampType::CampTypeA);
        PlayerManager::Instance->LocalPlayer = hero_;
    }
    void TearDown() override {
        PlayerManager::Instance->LocalPlayer.reset();
        hero_.reset();
        players_.reset();
        PlayerManager::Instance = nullptr;
        GameUiFixture::TearDown();
    }
    // The bag: the given items in slots 0, 1, ...; the other slots empty.
    void Hold(const std::vector<int>& items) {
        for (int slot = 0; slot < 6; ++slot) {
            const bool held = slot < static_cast<int>(items.size());
            hero_->AddUserGameItems(slot, held ? items[static_cast<std::size_t>(slot)] : 0, held ? 1 : 0, 0);
        }
    }
    static float Price(int item, float cost) {
        float money = cost;
        ItemDestribe::CutComMoney(money, item);
        return money;
    }

    std::unique_ptr<PlayerManager> players_;
    std::shared_ptr<Iselfplayer> hero_;
};

TEST_F(ShopPriceTest, AComposedItemCostsLessThePartsTheBagHoldsDownItsRecipe) {
    const struct {
        std::vector<int> bag;
        int item;
        float cost;
        float price;
    } cases[] = {
        {{}, 10, 1000, 1000},
        {{1}, 10, 1000, 700},        // a held part
        {{1, 3}, 10, 1000, 600},     // and a held part of the part not held
        {{1, 2, 3}, 10, 1000, 300},  // the part itself held: its own parts do not count again
        {{1}, 11, 900, 600},         // one copy of a part used twice counts once
        {{1, 1}, 11, 900, 300},      // two copies in two slots count twice
        {{4}, 2, 400, 250},
        {{4}, 3, 100, 100},          // a basic item costs what it costs
        {{3}, 12, 500, 400},         // a recipe that names itself is not followed again
        {{14}, 13, 800, 750},
    };
    for (const auto& c : cases) {
        Hold(c.bag);
        EXPECT_FLOAT_EQ(Price(c.item, c.cost), c.price) << "item " << c.item << " with " << c.bag.size() << " held";
    }
}

TEST_F(ShopPriceTest, AnItemIsBoughtWithExactlyItsPriceInCpAndARoomInTheBag) {
    engine::GameObject* panel = engine::GameObject::Create("Shop");
    const UIShop* shop = panel->AddComponent<UIShop>();
    const struct {
        std::vector<int> bag;
        int item;
        float cp;
        int blocker;
    } cases[] = {
        {{}, 10, 999, UIShop::kMsgNotEnoughGold},
        {{}, 10, 1000, 0},
        {{1}, 10, 699, UIShop::kMsgNotEnoughGold},  // 700 less the part held
        {{1}, 10, 700, 0},
        {{1, 2, 4, 14, 15, 11}, 3, 100, UIShop::kMsgBagFull},
        {{1, 2, 4, 14, 15, 11}, 10, 300, 0},  // its parts leave the bag, so it fits
    };
    for (const auto& c : cases) {
        Hold(c.bag);
        hero_->Cp = c.cp;
        EXPECT_EQ(shop->PurchaseBlocker(c.item), c.blocker) << "item " << c.item << " with " << c.cp << " CP";
    }
}

TEST_F(ShopPriceTest, TheGridSortsByPriceWithinTheRunsBetweenCellsTheTableLacks) {
    // cells without a table row stay where they are
    EXPECT_EQ(BuyPackageItem::SortItemByPrice({10, 1, 3, 0, 2, 4, 99, 11, 14}),
              (std::vector<int>{3, 1, 10, 0, 4, 2, 99, 14, 11}));
    // Equal prices keep their table order.
    EXPECT_EQ(BuyPackageItem::SortItemByPrice({15, 12, 2, 3}), (std::vector<int>{3, 15, 2, 12}));
}

}  // namespace
