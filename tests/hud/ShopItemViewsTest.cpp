// The shop grid's scroll arrows on a small hand-built shop: a page load shows the down arrow
// alone; a drag, as it starts, shows the arrows by where the content lies in the grid's
// clip region.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "hud/ShopItemViews.h"
#include "hud/UIShop.h"
#include "testkit/GameUiFixture.h"
#include "ui/UICenterTurnPage.h"

namespace {

class ShopGridArrowsTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        // The shop's grid: a vertical scroll view on a 620 x 240 clip region around its
        // origin, the grid inside it, and one block of content 600 wide.
        shop_ = engine::GameObject::Create("Shop");
        up_ = Under(Under(Under(shop_, "SelectBG"), "InfoPageCtrl"), "Btn1");
        down_ = Under(up_->transform()->parent()->gameObject(), "Btn2");
        engine::GameObject* select = Under(shop_, "PropertySelect");
        auto* panel = select->AddComponent<engine::ui::Panel>();
        panel->setClipping(engine::ui::Clipping::SoftClip);
        panel->setBaseClipRegion({0, 0, 620, 240});
        panel->setClipSoftness({0, 0});
        auto* view = select->AddComponent<engine::ui::ScrollView>();
        view->movement = engine::ui::Movement::Vertical;
        view->restrictWithinPanel = false;  // the content stays where each case puts it
        engine::GameObject* grid = Under(select, "Grid");
        grid->AddComponent<engine::ui::Grid>();
        grid->AddComponent<Vantrel::View::UICenterTurnPage>();
        block_ = Under(grid, "Block")->AddComponent<engine::ui::Sprite>();
        block_->setWidth(600);
        shop_->AddComponent<UIShop>();
        view_ = ShopItemBase::Create<BuyPackageItem>(grid->transform());
    }
    void TearDown() override {
        view_.reset();
        GameUiFixture::TearDown();
    }
    static engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // "up", "down", "both" or "none": the arrows shown.
    std::string Arrows() const {
        const bool up = up_->activeSelf(), down = down_->activeSelf();
        return up && down ? "both" : up ? "up" : down ? "down" : "none";
    }
    // Content of the height given, its centre at y, then a drag of the grid that starts and ends.
    std::string DragWith(int height, float y) {
        block_->setHeight(height);
        block_->transform()->setLocalPosition({0, y, 0});
        view_->ScView->OnDragStart();
        const std::string shown = Arrows();
        view_->ScView->OnDragEnd();
        return shown;
    }

    engine::GameObject* shop_ = nullptr;
    engine::GameObject* up_ = nullptr;
    engine::GameObject* down_ = nullptr;
    engine::ui::Sprite* block_ = nullptr;
    std::shared_ptr<BuyPackageItem> view_;
};

TEST_F(ShopGridArrowsTest, APageLoadShowsTheDownArrowAloneWhateverThePageHolds) {
    EXPECT_EQ(Arrows(), "down");
    ASSERT_EQ(DragWith(200, 20), "both");
    // One short page: one row, nothing to scroll to, yet the down arrow shows.
    view_->ToggleSelectItem(std::vector<int>{});
    EXPECT_EQ(Arrows(), "down");
}

TEST_F(ShopGridArrowsTest, ADragShowsTheArrowsByWhereTheContentLiesAsItStarts) {
    // The clip region spans y from -120 to 120; the content is always 10 units narrower on
    // each side than the region, which a vertical grid does not count.
    const struct {
        int height;
        float y;  // the content's centre
        const char* arrows;
    } cases[] = {
        {200, 20, "both"},     // fits, at the top
        {200, 0, "down"},      // fits, 20 below the top: it must move up
        {360, -60, "both"},    // taller, in place at the top
        {360, -100, "down"},   // taller, pulled 40 down past its top
        {360, 80, "up"},       // taller, pushed 20 up past its end
        {360, -60.4f, "both"}, // less than half a unit out counts as in place
        {360, -61, "down"},
    };
    for (const auto& c : cases) EXPECT_EQ(DragWith(c.height, c.y), c.arrows) << c.height << " at " << c.y;
    // A drag's end leaves the arrows as its start set them.
    ASSERT_EQ(DragWith(360, 80), "up");
    EXPECT_EQ(Arrows(), "up");
}

}  // namespace
