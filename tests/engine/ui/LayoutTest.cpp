// Grids, tables and scroll views.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutTest : public uitest::UiFixture {
protected:
    // A child with a widget of w x h (centre pivot).
    GameObject* Item(GameObject* parent, const std::string& name, int w = 100, int h = 100) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<Sprite>()->SetDimensions(w, h);
        return go;
    }
    // Local positions in child order, inactive children included, so the result can be compared
    // with a literal list.
    static std::vector<Vector3> Positions(GameObject* parent) {
        std::vector<Vector3> out;
        for (Transform* t : parent->transform()->children()) out.push_back(t->localPosition());
        return out;
    }
};

TEST_F(LayoutTest, GridPlacesCellsByArrangementLineLengthAndPivot) {
    struct Case {
        const char* name;
        Arrangement arrangement;
        // 0 sets no limit and gives a single line. Otherwise a new row or column starts after this
        // many cells.
        int maxPerLine;
        Pivot pivot;
        std::vector<Vector3> expected;  // for 5 children, cell 100 x 50
    };
    // With columns of 2, child 3 is the second cell of the second column, hence (100, -50).
    // Centring shifts the whole block: two columns and three rows span 100 x 100 between cell
    // centres, so the first cell moves from (0, 0) to (-50, 50).
    const std::vector<Case> cases = {
        {"one row", Arrangement::Horizontal, 0, Pivot::TopLeft, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}}},
        {"rows of 2", Arrangement::Horizontal, 2, Pivot::TopLeft, {{0, 0, 0}, {100, 0, 0}, {0, -50, 0}, {100, -50, 0}, {0, -100, 0}}},
        {"columns of 2", Arrangement::Vertical, 2, Pivot::TopLeft, {{0, 0, 0}, {0, -50, 0}, {100, 0, 0}, {100, -50, 0}, {200, 0, 0}}},
        {"centred rows of 2", Arrangement::Horizontal, 2, Pivot::Center,
         {{-50, 50, 0}, {50, 50, 0}, {-50, 0, 0}, {50, 0, 0}, {-50, -50, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new grid for each case, so no setting or position is carried over from the one before.
        GameObject* go = GameObject::Create("Grid");
        for (int i = 0; i < 5; ++i) Item(go, "Item" + std::to_string(i));
        auto* g = go->AddComponent<Grid>();
        g->cellWidth = 100;
        g->cellHeight = 50;
        g->arrangement = c.arrangement;
        g->maxPerLine = c.maxPerLine;
        g->pivot = c.pivot;
        g->Reposition();
        EXPECT_EQ(Positions(go), c.expected);
    }
}

TEST_F(LayoutTest, GridSortsByNameSkipsInactiveChildrenAndRepositionsOnRequestNextFrame) {
    GameObject* go = GameObject::Create("Grid");
    // Created out of name order, so that child order and alphabetic order give different
    // positions.
    GameObject* b = Item(go, "Item2");
    GameObject* hidden = Item(go, "Item0");
    GameObject* a = Item(go, "Item1");
    GameObject* c = Item(go, "Item10");
    hidden->SetActive(false);
    auto* g = go->AddComponent<Grid>();
    g->cellWidth = 10;
    g->sorting = Sorting::Alphabetic;
    Step();  // a grid places its children when it starts
    EXPECT_EQ(a->transform()->localPosition().x, 0);
    EXPECT_EQ(c->transform()->localPosition().x, 10);  // ordinal: "Item10" < "Item2"
    EXPECT_EQ(b->transform()->localPosition().x, 20);

    hidden->SetActive(true);
    // The flag only asks for a new layout. The positions stay as they are until the next frame,
    // which does the work and clears the flag.
    g->repositionNow = true;
    EXPECT_EQ(b->transform()->localPosition().x, 20);  // not yet
    Step();
    // Item0 now sorts first and takes x = 0, which pushes Item2 from the third place to the
    // fourth, from 20 to 30.
    EXPECT_EQ(hidden->transform()->localPosition().x, 0);
    EXPECT_EQ(b->transform()->localPosition().x, 30);
    EXPECT_FALSE(g->repositionNow);
}

TEST_F(LayoutTest, TableSizesColumnsAndRowsByTheirLargestCell) {
    GameObject* go = GameObject::Create("Table");
    Item(go, "A", 100, 20);
    Item(go, "B", 40, 60);
    Item(go, "C", 60, 10);
    auto* t = go->AddComponent<Table>();
    t->columns = 2;
    // Padding counts on both sides of a cell. Column 0 takes 5 + 100 + 5 = 110, so the centre of B
    // is at x = 110 + 5 + 20 = 135. Row 0 takes 5 + 60 + 5 = 70, so the centre of C is at y = -(70
    // + 5 + 5) = -80.
    t->padding = {5, 5};
    t->Reposition();
    // Column 0 is 100 wide, row 0 is 60 tall; each cell's top-left sits at its padded corner.
    EXPECT_EQ(Positions(go), (std::vector<Vector3>{{55, -15, 0}, {135, -35, 0}, {35, -80, 0}}));
}

// Adds a scrollable list to the layout helpers. The tests move it by drags or by code and read the
// outcome through Edges.
class ScrollViewTest : public LayoutTest {
protected:
    void SetUp() override {
        // Has to come first: it creates root_, the parent of the objects below.
        LayoutTest::SetUp();
        // A vertical list: 200 x 200 clip region, ten 100-pixel rows (1000 pixels of content).
        view_ = GameObject::Create("View");
        view_->transform()->SetParent(root_->transform(), false);
        panel_ = view_->AddComponent<Panel>();
        panel_->setClipping(Clipping::SoftClip);
        panel_->setBaseClipRegion({0, 0, 200, 200});
        panel_->setClipSoftness({0, 0});
        sv_ = view_->AddComponent<ScrollView>();
        sv_->movement = Movement::Vertical;
        // The touch area lies beside the view (the view's own object moves with its content).
        GameObject* area = GameObject::Create("DragArea");
        area->transform()->SetParent(root_->transform(), false);
        area->AddComponent<BoxCollider>()->setSize({200, 200, 0});
        // The path is relative to the drag area: up to the UI root, then down to its sibling View.
        area->AddComponent<DragScrollView>()->scrollView.SetPath("../View");
        GameObject* grid = GameObject::Create("Grid");
        grid->transform()->SetParent(view_->transform(), false);
        // Items are centred on their position, so Row0 at y = 50 has its top at 100, level with
        // the top of the region (200 / 2). Row9 is then centred at -850 and the content ends at
        // -900.
        grid->transform()->setLocalPosition({0, 50, 0});
        for (int i = 0; i < 10; ++i) Item(grid, "Row" + std::to_string(i), 200, 100);
        auto* g = grid->AddComponent<Grid>();
        g->arrangement = Arrangement::Vertical;
        g->cellHeight = 100;
        g->Reposition();
    }
    // Top and bottom of the content relative to the clip region.
    std::pair<float, float> Edges() const {
        // First is content top minus region top, second is content bottom minus region bottom. At
        // the start that is 100 - 100 = 0 and -900 - (-100) = -800. The region holds its centre in
        // x, y and its size in z, w, so half of w is added or taken away.
        Bounds b = sv_->bounds();
        Vector4 r = panel_->finalClipRegion();
        // Rounding to two decimals lets the tests compare the pairs exactly.
        auto round = [](float v) { return std::round(v * 100) / 100; };  // float noise of the moves
        return {round(b.max().y - (r.y + r.w / 2)), round(b.min().y - (r.y - r.w / 2))};
    }
    GameObject* view_ = nullptr;
    Panel* panel_ = nullptr;
    ScrollView* sv_ = nullptr;
};

TEST_F(ScrollViewTest, DraggingMovesContentUnderAFixedClipRegionAndRestrictsItOnRelease) {
    EXPECT_EQ(Edges(), (std::pair<float, float>{0, -800}));
    // The region is in the view's local space, and dragging moves the view. Its centre is
    // therefore compared in world space, where it must not move.
    Vector3 clipWorld = view_->transform()->TransformPoint({panel_->finalClipRegion().x, panel_->finalClipRegion().y, 0});

    // With the default effect the content would come back over later frames through a SpringPanel,
    // and the checks right after each drag would see it on its way.
    sv_->dragEffect = DragEffect::None;  // restrict at once
    ASSERT_TRUE(UiDriver::Drag("DragArea", {0, 300}));
    EXPECT_EQ(Edges(), (std::pair<float, float>{300, -500}));
    Vector3 clipAfter = view_->transform()->TransformPoint({panel_->finalClipRegion().x, panel_->finalClipRegion().y, 0});
    EXPECT_TRUE(Vector3::ApproxEqual(clipWorld, clipAfter));  // the region stayed on screen

    ASSERT_TRUE(UiDriver::Drag("DragArea", {0, 2000}));  // past the end: bottom comes back to the bottom edge
    // 800 is the longest possible scroll: 1000 of content less the 200 of the region.
    EXPECT_EQ(Edges(), (std::pair<float, float>{800, 0}));
    ASSERT_TRUE(UiDriver::Drag("DragArea", {0, -5000}));  // past the start: top back at the top edge
    EXPECT_EQ(Edges(), (std::pair<float, float>{0, -800}));
    ASSERT_TRUE(UiDriver::Drag("DragArea", {700, 0}));  // a vertical view does not move sideways
    EXPECT_FLOAT_EQ(view_->transform()->localPosition().x, 0);
}

TEST_F(ScrollViewTest, SpringBringsContentBackOverFramesAndReportsTheEnd) {
    int finished = 0, dragFinished = 0;
    sv_->onDragFinished.Add([&](ScrollView*) { ++dragFinished; });
    // Pulls the content down past its start, leaving a gap of 150 above the first row. The drag
    // counts as finished on release, before the spring has moved anything.
    ASSERT_TRUE(UiDriver::Drag("DragArea", {0, -150}));
    EXPECT_EQ(dragFinished, 1);
    EXPECT_EQ(Edges().first, -150);  // not yet
    auto* spring = view_->GetComponent<SpringPanel>();
    ASSERT_NE(spring, nullptr);
    // Added after the release has started the spring but before a frame is stepped, so the handler
    // still sees the end of this run.
    spring->onFinished.Add([&](SpringPanel*) { ++finished; });
    StepFor(2.0);
    EXPECT_NEAR(Edges().first, 0, 1e-3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spring->enabled());
}

TEST_F(ScrollViewTest, DragAmountResetAndShortContent) {
    // The second argument runs from 0 at the top to 1 at the bottom, as a share of the 800 that
    // can scroll. So 0.5 moves the content by 400 and gives (400, -400).
    sv_->SetDragAmount(0, 1);
    EXPECT_EQ(Edges(), (std::pair<float, float>{800, 0}));
    sv_->SetDragAmount(0, 0.5f);
    EXPECT_EQ(Edges(), (std::pair<float, float>{400, -400}));
    sv_->ResetPosition();
    EXPECT_EQ(Edges(), (std::pair<float, float>{0, -800}));

    // Content shorter than the region sits at its top after a drag.
    GameObject* grid = view_->transform()->Find("Grid")->gameObject();
    // Leaves only Row0. Inactive rows do not count in the bounds, so the content is now 100 tall
    // in a region of 200: level at the top, with its bottom 100 above the lower edge.
    for (int i = 1; i < 10; ++i) grid->transform()->GetChild(i)->gameObject()->SetActive(false);
    sv_->dragEffect = DragEffect::None;
    ASSERT_TRUE(UiDriver::Drag("DragArea", {0, -60}));
    EXPECT_EQ(Edges(), (std::pair<float, float>{0, 100}));
}

TEST_F(ScrollViewTest, ItemsOutsideTheClipRegionCannotBeClicked) {
    GameObject* grid = view_->transform()->Find("Grid")->gameObject();
    // Item adds only a Sprite. With a collider on each row, Row5 is refused for being clipped and
    // not for having nothing to hit.
    for (Transform* t : grid->transform()->children()) t->gameObject()->AddComponent<BoxCollider>();
    EXPECT_TRUE(UiDriver::Click("View/Grid/Row1"));
    // Row5 is centred 450 below the middle of the region, whose lower edge is at 100 below.
    UiResult r = UiDriver::Click("View/Grid/Row5");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("clipped"), std::string::npos) << r.error;
    EXPECT_FALSE(UiDriver::IsShown("View/Grid/Row5"));
    // Scrolling by 400 brings the centre of Row5 from -450 to -50.
    sv_->SetDragAmount(0, 0.5f);  // rows 4 and 5 in view
    EXPECT_TRUE(UiDriver::Click("View/Grid/Row5"));
}

}  // namespace
