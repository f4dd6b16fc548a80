// The small scripts layouts carry: the long-press drag, page snapping, the screen-size
// table, the slide-in, the caption tip, the stretch and the shader fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/VirtualStickUI.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UiDriver.h"
#include "hud/AdjustUI.h"
#include "testkit/GameUiFixture.h"
#include "ui/LayoutScripts.h"
#include "ui/MoveSprite.h"
#include "ui/UICenterTurnPage.h"
#include "ui/UIObjDragEvent.h"

using engine::ui::UICamera;
using engine::ui::UiDriver;
using Vantrel::View::UIObjDragEvent;

namespace {

class LayoutScriptsTest : public testkit::GameUiFixture {
protected:
    // Writes the layout as a prefab, loads it and puts a copy under the UI camera; the copy is
    // then found as "<name>(Clone)" in UI paths. If loading fails it records a failure and gives
    // null, so callers assert on the result before using it.
    engine::GameObject* Make(const std::string& name, const std::string& xml) {
        WriteResource("Guis/" + name + ".prefab", xml);
        auto prefab = engine::Resources::Load<engine::PrefabAsset>("Guis/" + name);
        // EXPECT rather than ASSERT, because googletest's fatal checks return without a value and
        // cannot stand in a function that returns one. The null test below therefore has to be
        // made again.
        EXPECT_TRUE(prefab && prefab->root) << name;
        return prefab && prefab->root ? engine::Instantiate(prefab->root.get(), UiCamera(), false) : nullptr;
    }
    engine::Vector2 Centre(const std::string& path) {
        engine::Vector2 p;
        EXPECT_TRUE(UiDriver::ScreenPointOf(path, p).ok) << path;
        return p;
    }
};

TEST_F(LayoutScriptsTest, AHeldPressBecomesADragAndAShortOneReportsAnInvalidDrag) {
    engine::GameObject* slot = Make("Slot", R"(<Object name="Slot" layer="5">
  <Component type="Sprite" width="80" height="80"/><Component type="BoxCollider"/><Component type="UIObjDragEvent"/>
</Object>)");
    ASSERT_TRUE(slot);
    auto* drag = slot->GetComponent<UIObjDragEvent>();
    std::vector<std::string> heard;
    // The state, and for a move or the end whether the touch's position came with it.
    drag->ObjDragEvent = UIObjDragEvent::Listener(this, [&](engine::GameObject*, UIObjDragEvent::DragState s,
                                                             engine::Vector2 pos) {
        using S = UIObjDragEvent::DragState;
        // Only a move or the end has its position noted as "@p" or "@?"; a long press is noted by
        // its number alone, and an invalid drag has its position checked below.
        const bool touch = s == S::DragMove || s == S::DragEnd;
        heard.push_back(std::to_string(static_cast<int>(s)) + (touch ? (pos.x > 0 ? "@p" : "@?") : ""));
        if (s == S::InvalideDrag) {
            EXPECT_TRUE(pos.x == 0 && pos.y == 0);
        }
    });
    const engine::Vector2 at = Centre("Slot(Clone)");
    // The long-press limit lies between the two holds. At 1.0 s nothing has been reported when the
    // touch is released, so only "0" follows; at 1.3 s "1" has already come, and a release without
    // a move still adds "0".
    struct Case {
        double hold;
        bool move;
        std::vector<std::string> expected;
    } cases[] = {
        {1.0, false, {"0"}},                     // released early: an invalid drag at (0, 0)
        {1.3, false, {"1", "0"}},                // long press without moving
        {1.3, true, {"1", "2@p", "2@p", "3@p"}},  // long press, two moves, the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        heard.clear();
        UICamera::SimulatePress(UICamera::SimulatedId, at);
        StepFor(c.hold);
        // The moves come after the hold, when the long press has already been reported; the
        // release is then at the place of the last move, 60 to the right.
        if (c.move) {
            UICamera::SimulateMove(UICamera::SimulatedId, at + engine::Vector2(30, 0));
            UICamera::SimulateMove(UICamera::SimulatedId, at + engine::Vector2(60, 0));
        }
        UICamera::SimulateRelease(UICamera::SimulatedId, at + engine::Vector2(c.move ? 60.0f : 0.0f, 0));
        Step();
        EXPECT_EQ(heard, c.expected);
        // Only the case with moves leaves the script in DragEnd. The slot is shared by the cases,
        // so each also starts from the state the last one left.
        EXPECT_EQ(drag->dragState == UIObjDragEvent::DragState::DragEnd, c.move);
    }
}

TEST_F(LayoutScriptsTest, APageSnapsBackOrTurnsByOnePageOnlyAfterALongDrag) {
    // Cells are 100 wide and the clip region 600, so six items fill a page and 14 make three: 6, 6
    // and 2. The grid starts at -250, the centre of the first cell when the region runs from -300
    // to 300.
    std::string items;
    for (int i = 0; i < 14; ++i)
        items += "<Object name=\"Item" + std::to_string(i) + "\"><Component type=\"Sprite\" width=\"90\" height=\"90\"/></Object>";
    // The drags land on a surface beside the moving content and are passed to the view.
    engine::GameObject* view = Make("Pages", R"(<Object name="Pages" layer="5">
  <Object name="Surface"><Component type="Sprite" width="600" height="100"/><Component type="BoxCollider"/>
    <Component type="DragScrollView" scrollView="../View"/></Object>
  <Object name="View">
    <Component type="Panel" depth="5" clipping="SoftClip" clipRegion="0,0,600,100" clipSoftness="0,0"/>
    <Component type="ScrollView" movement="Horizontal" restrictWithinPanel="0"/>
    <Object name="Grid" position="-250,0,0"><Component type="Grid" cellWidth="100" cellHeight="100" maxPerLine="0"/><Component type="UICenterTurnPage"/>)" +
                                                 items + "</Object></Object></Object>");
    ASSERT_TRUE(view);
    // The scripts start in this frame; the page count and the scroll view are read after it.
    Step();
    auto* pages = view->transform()->Find("View/Grid")->gameObject()->GetComponent<Vantrel::View::UICenterTurnPage>();
    ASSERT_TRUE(pages && pages->mScrollView);
    EXPECT_EQ(pages->GetTotalPage(), 3);
    // The drags build on one another. A drag of 15 snaps back and one of 25 turns a page, to the
    // next one when it goes left. The fifth finds the view already on page 2, the last, and stays
    // there; the sixth goes back to 1.
    struct Case {
        float dx;
        int page;
    } drags[] = {{15, 0}, {-15, 0}, {-25, 1}, {-25, 2}, {-25, 2}, {25, 1}};
    for (const Case& d : drags) {
        SCOPED_TRACE(d.dx);
        ASSERT_TRUE(UiDriver::Drag("Pages(Clone)/Surface", {d.dx, 0}).ok);
        // Gives the snap time to come to rest before the page is read.
        StepFor(1.0);
        EXPECT_EQ(pages->pageIndex, d.page);
        ASSERT_TRUE(pages->centeredObject());
    }
    // A page index out of the children finds nothing and says so.
    EXPECT_EQ(pages->GetItemByIndex(14), nullptr);
}

TEST_F(LayoutScriptsTest, TheScreenSizeTablePicksItsEntryOrTheDefaults) {
    // An entry reads width x height, then the scale, then the position, with colons between the
    // three and a semicolon between entries.
    const char* xml = R"(<Object name="Stick" layer="5">
  <Component type="VirtualStickUI"/>
  <Component type="AdjustUI" defaultScale="1,1,1" defaultPos="0,0,0" resolutionMap="1280x720:1.2:10,20,0;1920x1080:1.5:-30,40,0"/>
</Object>)";
    // 1024x768 has no entry, so it takes the default scale of 1 and the position 0.
    struct Case {
        int w, h;
        float scale;
        float x;
    } cases[] = {{1920, 1080, 1.5f, -30}, {1280, 720, 1.2f, 10}, {1024, 768, 1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // Set before the node is made, because the table is looked up with the size in force when
        // the node starts.
        engine::Screen::SetResolution(c.w, c.h);
        engine::GameObject* node = Make("Stick", xml);
        ASSERT_TRUE(node);
        // Read before the node's first frame, while the radius is still unscaled; it is the base
        // for both checks below.
        const float radius = node->GetComponent<VirtualStickUI>()->adjustRadius;
        Step();  // the table applies when the node starts
        EXPECT_FLOAT_EQ(node->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(node->transform()->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(node->GetComponent<VirtualStickUI>()->adjustRadius, radius * c.scale);
        // Forced again on another screen: the defaults, and the radius stays.
        engine::Screen::SetResolution(800, 600);
        // 800x600 has no entry, so the scale falls back to 1, but the radius is neither scaled
        // again nor scaled back: after the 1920x1080 case it stays at 1.5 times its base.
        node->GetComponent<Vantrel::View::AdjustUI>()->ForceUpdate();
        EXPECT_FLOAT_EQ(node->transform()->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(node->GetComponent<VirtualStickUI>()->adjustRadius, radius * c.scale);
        // Removed at once, so that the next case does not meet a second node of the same name.
        engine::DestroyImmediate(node);
    }
    // The size belongs to the screen and not to the node, so destroying the last node does not
    // undo 800x600.
    engine::Screen::SetResolution(1280, 720);
    std::vector<Vantrel::View::AdjustUI::ResolutionInfo> out;
    // A scale that is no number makes the parse report failure.
    EXPECT_FALSE(Vantrel::View::AdjustUI::ParseResolutionMap("1280x720:big:0,0,0", out));
}

TEST_F(LayoutScriptsTest, SlidesTipsStretchesAndFades) {
    // The stretch names its target by a path relative to its own object, so "../Back" is its
    // sibling.
    engine::GameObject* root = Make("Bits", R"(<Object name="Bits" layer="5">
  <Object name="Mover"/>
  <Object name="Back"><Component type="BoxCollider"/></Object>
  <Object name="Stretch"><Component type="UIFunc_Strech" m_pcStrechBaseObj="../Back"/></Object>
  <Object name="Glow"><Component type="MeshRenderer" material="glow"/><Component type="NewBehaviourScript" str="2" fadeIn="1" stay="1" fadeOut="1"/></Object>
</Object>)");
    ASSERT_TRUE(root);
    engine::Transform* t = root->transform();
    // The slide: 30 short of the target, then onto it after the settle delay.
    Vantrel::View::MoveSprite move;
    // A static count shared by all slides, so only the difference is checked.
    const int before = Vantrel::View::MoveSprite::count;
    // The target is -910, and the slide first stops at -940. The checks at 0.55 s and 0.85 s lie
    // on either side of 0.5 + 0.08 = 0.58 s.
    move.SetMoveState(0.08f, t->Find("Mover")->gameObject(), 0.5f, engine::Vector3(-910, 0, 0));
    StepFor(0.55);
    EXPECT_NEAR(t->Find("Mover")->localPosition().x, -940, 1e-3);
    StepFor(0.3);
    EXPECT_NEAR(t->Find("Mover")->localPosition().x, -910, 1e-3);
    EXPECT_EQ(Vantrel::View::MoveSprite::count, before + 1);
    // The caption tip shows its text and goes after its time.
    engine::GameObject* tip = Make("Tip", R"(<Object name="Tip" layer="5"><Component type="UIMessageTip"/>
  <Object name="Label"><Component type="Label" text=""/></Object></Object>)");
    ASSERT_TRUE(tip);
    tip->GetComponent<Vantrel::View::UIMessageTip>()->SetCapionInfo("Saved", 0.5f);
    EXPECT_EQ(UiDriver::TextOf("Tip(Clone)/Label"), "Saved");
    // The tip is given 0.5 s: it must still exist at 0.4 s and be gone, not merely hidden, at 0.7
    // s.
    StepFor(0.4);
    EXPECT_TRUE(UiDriver::Find("Tip(Clone)"));
    StepFor(0.3);
    EXPECT_FALSE(UiDriver::Find("Tip(Clone)"));
    // The stretch covers the screen with the object and its collider.
    EXPECT_FLOAT_EQ(t->Find("Back")->localScale().x, 1280);
    // The test screen is 1280 by 720, so the object's x scale takes the width and the collider's y
    // size the height.
    EXPECT_FLOAT_EQ(t->Find("Back")->gameObject()->GetComponent<engine::BoxCollider>()->size().y, 720);
    // The fade reaches its strength after fading in, then falls one per fade-out second,
    // below zero.
    auto* glow = t->Find("Glow")->gameObject()->GetComponent<Vantrel::View::NewBehaviourScript>();
    // The fade has been running through the frames stepped above, so its clock is set back before
    // it is measured.
    glow->timeGoes = 0;
    // Steps until the fade's own clock has moved on by the given time, counted from where it
    // stands. The calls therefore add up, to 1.5, 3.0 and 4.2 s. The small allowance keeps
    // rounding from costing an extra frame.
    auto at = [&](double seconds) {
        const float start = glow->timeGoes;
        while (glow->timeGoes - start < seconds - 1e-4) Step(0.05);
        return glow->currStr;
    };
    // With one second each of fading in and staying, 1.5 s lies in the stay, at the full strength
    // of 2.
    EXPECT_NEAR(at(1.5), 2.0f, 1e-3);
    // At 3.0 s the fade-out has run for one second: 2 - 1 = 1. The tolerance leaves room for one
    // frame of 0.05 s.
    EXPECT_NEAR(at(1.5), 1.0f, 0.06);
    // At 4.2 s it has run for 2.2 s, which gives about -0.2; the strength is not held at zero.
    EXPECT_LT(at(1.2), 0.0f);
    auto* mat = t->Find("Glow")->gameObject()->GetComponent<engine::Renderer>()->material();
    ASSERT_TRUE(mat);
    // The shader parameter must follow the strength, below zero as well.
    EXPECT_FLOAT_EQ(mat->GetFloat("_AllPower"), glow->currStr);
}

}  // namespace
