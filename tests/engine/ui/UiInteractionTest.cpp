// Touches through the UI camera: what a click reaches, the order of notifications, the
// selection and typing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// OkButton sits 100 units below the window's origin and Name 100 above it, so a cover or a clip
// region can take in one row and leave the other. Only those two objects carry a collider. Their
// Label children have none, which the click on OkButton/Label relies on.
constexpr std::string_view kPanelLayout = R"(
<Object name="TestWindow">
  <Component type="Panel" depth="1"/>
  <Object name="Title"><Component type="Label" text="Hello" fontSize="20" width="200" height="30"/></Object>
  <Object name="OkButton" position="0,-100,0">
    <Component type="Sprite" spriteName="btn" width="120" height="40" depth="2"/>
    <Component type="BoxCollider"/>
    <Component type="Button"/>
    <Object name="Label"><Component type="Label" text="OK" depth="3"/></Object>
  </Object>
  <Object name="Name" position="0,100,0">
    <Component type="Sprite" width="200" height="40"/>
    <Component type="BoxCollider"/>
    <Component type="InputField" characterLimit="8"/>
    <Object name="Label"><Component type="Label" text="ENTER NAME" width="200" height="40" depth="1"/></Object>
  </Object>
</Object>)";

// Shows the layout afresh for each test and counts clicks on OkButton in two ways, through the
// Button component and through an EventListener on the same object, so a test can tell whether
// both heard a click. The members are public because the case table's lambdas reach them through a
// plain UiInteractionTest&, where protected access from a test's derived class would not compile.
class UiInteractionTest : public uitest::UiFixture {
public:
    // The case table also calls this by hand between its rows, so the counters are zeroed here and
    // not left to the member initializers, which run once per fixture object.
    void SetUp() override {
        UiFixture::SetUp();
        clicks_ = listenerClicks_ = 0;
        window_ = Show("TestWindow", kPanelLayout);
        ASSERT_NE(window_, nullptr);
        button_ = UiDriver::Find("TestWindow(Clone)/OkButton");
        ASSERT_NE(button_, nullptr);
        button_->GetComponent<Button>()->onClick.Add([this](Button*) { ++clicks_; });
        EventListener::Get(button_)->onClick.Add([this](GameObject*) { ++listenerClicks_; });
    }

    // An object with a collider lying over the button, on a panel of the given depth.
    GameObject* Cover(int panelDepth, int widgetDepth) {
        // The cover is centred on the button's place and measures 300 by 300, so it spans y -250
        // to 50. That hides the whole button (y -120 to -80) and leaves the Name row (80 to 120)
        // free. It hangs directly under the root, which gives the path 'UI Root/Cover' expected in
        // the error text.
        GameObject* go = GameObject::Create("Cover");
        go->transform()->SetParent(root_->transform(), false);
        go->transform()->setLocalPosition({0, -100, 0});
        go->AddComponent<Panel>()->setDepth(panelDepth);
        auto* w = go->AddComponent<Sprite>();
        w->SetDimensions(300, 300);
        w->setDepth(widgetDepth);
        go->AddComponent<BoxCollider>();
        return go;
    }

    GameObject* window_ = nullptr;
    GameObject* button_ = nullptr;
    int clicks_ = 0;
    int listenerClicks_ = 0;
};

TEST_F(UiInteractionTest, ClickByPathReachesTheButtonOnlyWhenItIsShownAndOnTop) {
    struct Case {
        const char* name;
        std::function<void(UiInteractionTest&)> arrange;
        bool reaches;
        const char* error;  // part of the failure text
    };
    // The two cover rows show that panel depth is compared before widget depth. The window's panel
    // has depth 1 and the button's sprite depth 2. A cover of panel 5 and widget 0 wins although 0
    // is below 2, and one of panel 0 and widget 50 loses although 50 is above 2.
    const std::vector<Case> cases = {
        {"visible", [](UiInteractionTest&) {}, true, ""},
        {"inactive", [](UiInteractionTest& t) { t.button_->SetActive(false); }, false, "hidden (inactive)"},
        {"parent inactive", [](UiInteractionTest& t) { t.window_->SetActive(false); }, false, "hidden (inactive)"},
        {"panel faded out", [](UiInteractionTest& t) { t.window_->GetComponent<Panel>()->setAlpha(0); }, false, "transparent"},
        {"disabled", [](UiInteractionTest& t) { t.button_->GetComponent<Button>()->setIsEnabled(false); }, false, "disabled"},
        {"no hit area", [](UiInteractionTest& t) { t.button_->GetComponent<BoxCollider>()->setEnabled(false); }, false, "nothing touchable"},
        {"covered by a higher panel", [](UiInteractionTest& t) { t.Cover(5, 0); }, false, "covered by 'UI Root/Cover'"},
        {"lower panel above in depth only", [](UiInteractionTest& t) { t.Cover(0, 50); }, true, ""},
        {"clipped away", [](UiInteractionTest& t) {
             auto* p = t.window_->GetComponent<Panel>();
             p->setClipping(Clipping::SoftClip);
             // The region is given as centre and size, so it spans y 50 to 150. Name lies inside
             // it, while the button at -120 to -80 falls outside.
             p->setBaseClipRegion({0, 100, 400, 100});  // shows the input row only
         }, false, "clipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so the old scene is torn down before the next
        // is built. Each row then starts with an untouched window and zeroed counters, and the
        // last scene is left to the framework's own TearDown.
        TearDown();
        SetUp();
        c.arrange(*this);
        UiResult r = UiDriver::Click("TestWindow(Clone)/OkButton");
        EXPECT_EQ(r.ok, c.reaches) << r.error;
        // Both counts are checked for refused clicks too: an error result must not come with a
        // notification that went out anyway.
        EXPECT_EQ(clicks_, c.reaches ? 1 : 0);
        EXPECT_EQ(listenerClicks_, c.reaches ? 1 : 0);
        if (!c.reaches) {
            // The error is searched for a part and not compared whole, because the table gives
            // only the reason and not the full message.
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
}

TEST_F(UiInteractionTest, MissingPathIsAnErrorValue) {
    UiResult r = UiDriver::Click("TestWindow(Clone)/NoSuchButton");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "no object at 'TestWindow(Clone)/NoSuchButton'");
    EXPECT_FALSE(UiDriver::IsShown("TestWindow(Clone)/NoSuchButton"));
    // TextOf gives an optional, so an object that is not there can be told from one whose text is
    // empty.
    EXPECT_FALSE(UiDriver::TextOf("Nowhere").has_value());
}

TEST_F(UiInteractionTest, PathsResolveFromTheUiRootAndFromAnyObjectName) {
    // Three ways to name one object: from the root, from a window under the root, and by the bare
    // name of an object deeper down.
    EXPECT_EQ(UiDriver::Find("UI Root/TestWindow(Clone)/OkButton"), button_);
    EXPECT_EQ(UiDriver::Find("TestWindow(Clone)/OkButton/Label"), button_->transform()->Find("Label")->gameObject());
    EXPECT_EQ(UiDriver::Find("OkButton"), button_);
    // OkButton has no Label component of its own, so the text has to come from its child.
    EXPECT_EQ(UiDriver::TextOf("OkButton"), "OK");
    // A click on a child without a hit area of its own reaches the button that holds it.
    EXPECT_TRUE(UiDriver::Click("OkButton/Label"));
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UiInteractionTest, FrameInputFromTheMouseClicksThroughTheUiCamera) {
    Step();
    Vector2 at = ScreenOf(button_->transform()->position());
    // One layout unit is one pixel here and y grows upwards: the button's y of -100 lands 100
    // pixels below the root's centre at (640, 360).
    EXPECT_FLOAT_EQ(at.x, 640);
    EXPECT_FLOAT_EQ(at.y, 260);
    // Injected input is taken up by the next Step. Press and release go into separate frames so
    // that the pressed state between them can be looked at.
    Input::InjectMouseDown(0, at);
    Step();
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(button_->GetComponent<Button>()->state(), ButtonState::Pressed);
    Input::InjectMouseUp(0, at);
    Step();
    EXPECT_EQ(clicks_, 1);
    // A release elsewhere is no click.
    Input::InjectMouseDown(0, at);
    Step();
    Input::InjectMouseUp(0, {10, 10});
    Step();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UiInteractionTest, NotificationsComeInTouchOrderAndDragsNeverClick) {
    std::vector<std::string> seen;
    GameObject* input = UiDriver::Find("TestWindow(Clone)/Name");
    auto* l = EventListener::Get(button_);
    l->onPress.Add([&](GameObject*, bool d) { seen.push_back(d ? "press" : "release"); });
    l->onClick.Add([&](GameObject*) { seen.push_back("click"); });
    l->onDoubleClick.Add([&](GameObject*) { seen.push_back("double"); });
    l->onSelect.Add([&](GameObject*, bool s) { seen.push_back(s ? "select" : "deselect"); });
    l->onDragStart.Add([&](GameObject*) { seen.push_back("dragstart"); });
    // The cast to int drops the decimals std::to_string would print, so that the entry can be
    // compared as "drag 30".
    l->onDrag.Add([&](GameObject*, Vector2 d) { seen.push_back("drag " + std::to_string(static_cast<int>(d.y))); });
    l->onDragEnd.Add([&](GameObject*) { seen.push_back("dragend"); });

    ASSERT_TRUE(UiDriver::Click("OkButton"));
    // The selection changes on the press, before the release. The second click below has no
    // "select" because the button is still the selected object.
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "select", "release", "click"}));
    seen.clear();
    ASSERT_TRUE(UiDriver::Click("OkButton"));  // same time: a double click
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "click", "double"}));
    seen.clear();
    StepFor(1.0);
    ASSERT_TRUE(UiDriver::Drag("OkButton", {0, 30}));
    // The whole distance arrives as one move, hence a single "drag 30". The drag ends before the
    // release is reported, and no click follows.
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "dragstart", "drag 30", "dragend", "release"}));
    seen.clear();
    ASSERT_TRUE(UiDriver::Click("TestWindow(Clone)/Name"));
    // The listener sits on the button alone, so it hears only that the button lost the selection.
    // That Name gained it is read from the camera on the next line.
    EXPECT_EQ(seen, (std::vector<std::string>{"deselect"}));
    EXPECT_EQ(UICamera::selectedObject(), input);
}

TEST_F(UiInteractionTest, TouchesAndHoverArriveThroughFrameInput) {
    std::vector<std::string> seen;
    auto* l = EventListener::Get(button_);
    l->onHover.Add([&](GameObject*, bool over) { seen.push_back(over ? "enter" : "leave"); });
    l->onPress.Add([&](GameObject*, bool d) { seen.push_back(d ? "press" : "release"); });
    l->onDrag.Add([&](GameObject*, Vector2 d) { seen.push_back("drag " + std::to_string(static_cast<int>(d.x))); });
    l->onClick.Add([&](GameObject*) { seen.push_back("click"); });
    Vector2 at = ScreenOf(button_->transform()->position());

    // Each move gets a frame of its own, so the pointer is seen over the button before it is seen
    // away from it.
    Input::InjectMouseMove(at);
    Step();
    Input::InjectMouseMove({5, 5});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "leave"}));
    seen.clear();

    Touch t;
    // One Touch object is changed and injected again for each phase. The finger id stays 3, which
    // ties the phases together as one touch.
    t.fingerId = 3;
    t.position = at;
    t.phase = TouchPhase::Began;
    Input::InjectTouch(t);
    Step();
    t.phase = TouchPhase::Moved;
    t.position = at + Vector2{10, 0};
    Input::InjectTouch(t);
    Step();
    // A drag reports the movement since the last frame and totalDelta the sum: positions 10 and
    // then 12 give "drag 10", "drag 2" and a total of 12. The end is injected at the same position
    // and so adds no drag.
    t.position = at + Vector2{12, 0};
    Input::InjectTouch(t);
    Step();
    t.phase = TouchPhase::Ended;
    Input::InjectTouch(t);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "drag 10", "drag 2", "release"}));
    EXPECT_EQ(UICamera::currentTouch()->totalDelta.x, 12);
    seen.clear();
    t.phase = TouchPhase::Began;
    t.position = at;
    Input::InjectTouch(t);
    Step();
    t.phase = TouchPhase::Canceled;
    Input::InjectTouch(t);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release"}));  // a cancelled touch never clicks
}

TEST_F(UiInteractionTest, UnhandledNotificationsBubbleToTheNearestHandlerAbove) {
    int windowDrags = 0, windowClicks = 0;
    // The layout gives the window no listener, so Get attaches one here.
    auto* wl = EventListener::Get(window_);
    wl->onDrag.Add([&](GameObject*, Vector2) { ++windowDrags; });
    wl->onClick.Add([&](GameObject*) { ++windowClicks; });
    // The fixture put a listener on the button as well, but only with a click handler. Having a
    // listener is therefore not enough to hold a drag back: without an onDrag handler it passes on
    // to the window.
    ASSERT_TRUE(UiDriver::Drag("OkButton", {50, 0}));
    EXPECT_EQ(windowDrags, 1);   // the button does not take drags
    ASSERT_TRUE(UiDriver::Click("OkButton"));
    EXPECT_EQ(windowClicks, 0);  // the button takes clicks
    EXPECT_EQ(clicks_, 1);
}

TEST_F(UiInteractionTest, TypingGoesToTheSelectedInputWithinItsUtf16Limit) {
    GameObject* go = UiDriver::Find("TestWindow(Clone)/Name");
    auto* in = go->GetComponent<InputField>();
    int changes = 0, submits = 0;
    in->onChange.Add([&](InputField*) { ++changes; });
    in->onSubmit.Add([&](InputField* f) {
        ++submits;
        // While the handler runs, current() names the field that is notifying, so a handler shared
        // by several fields can tell them apart.
        EXPECT_EQ(InputField::current(), f);
    });
    EXPECT_EQ(UiDriver::TextOf("Name/Label"), "ENTER NAME");  // default text while empty

    struct Case {
        int limit;
        const char* typed;
        const char* value;
    };
    // Characters are taken one at a time, and one that does not fit is skipped without ending the
    // input. A limit of 0 means none. In the last row \b removes the d, then x and y fill the five
    // places and z is dropped. The literals are split before "c" because c is a hex digit and
    // would otherwise be read as part of the \x80 escape.
    const Case cases[] = {
        {8, "abc", "abc"},
        {4, "ab\xF0\x9F\x98\x80" "c", "ab\xF0\x9F\x98\x80"},  // the emoji counts 2, c does not fit
        {3, "ab\xF0\x9F\x98\x80" "c", "abc"},                  // the emoji does not fit, c does
        {2, "\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97", "\xE4\xBD\xA0\xE5\xA5\xBD"},  // one unit per ideograph
        {0, "0123456789", "0123456789"},
        {5, "abcd\bxyz", "abcxy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The field is emptied first so that no row builds on the text of the row before.
        in->setValue("");
        in->characterLimit = c.limit;
        ASSERT_TRUE(UiDriver::Type("TestWindow(Clone)/Name", c.typed));
        EXPECT_EQ(in->value(), c.value);
        EXPECT_EQ(UiDriver::TextOf("Name/Label"), c.value);
    }
    EXPECT_GT(changes, 0);
    ASSERT_TRUE(UiDriver::Submit("TestWindow(Clone)/Name"));
    EXPECT_EQ(submits, 1);

    // Frame input: typed text and Backspace reach the selected input.
    in->setValue("");
    // The last row left a limit of 5, which is lifted here. The injected text names no object and
    // goes to Name because that is still the selected one.
    in->characterLimit = 0;
    Input::InjectText("hi!");
    Step();
    Input::InjectKeyDown(KeyCode::Backspace);
    Step();
    Input::InjectKeyUp(KeyCode::Backspace);
    Input::InjectKeyDown(KeyCode::Return);
    Step();
    EXPECT_EQ(in->value(), "hi");
    EXPECT_EQ(submits, 2);

    // A touch elsewhere deselects: typing goes nowhere, the default text comes back when empty.
    ASSERT_TRUE(UiDriver::Click("OkButton"));
    EXPECT_FALSE(in->isSelected());
    UICamera::SimulateText("zz");
    EXPECT_EQ(in->value(), "hi");
    in->setValue("");
    EXPECT_EQ(UiDriver::TextOf("Name/Label"), "ENTER NAME");
}

TEST_F(UiInteractionTest, PasswordInputShowsOneStarPerCharacterAndCodeValuesAreCutToTheLimit) {
    auto* in = UiDriver::Find("Name")->GetComponent<InputField>();
    in->inputType = InputType::Password;
    in->characterLimit = 4;
    in->setValue("p\xF0\x9F\x98\x80wd");  // 1 + 2 + 1 units fit, 'd' does not
    EXPECT_EQ(in->value(), "p\xF0\x9F\x98\x80w");
    // Stars count characters: the value holds three, although it takes 4 UTF-16 units and 6 bytes.
    EXPECT_EQ(in->displayedText(), "***");
    // Backspace removes whole characters as well. The first call takes the w and the second the
    // entire emoji, not half of its pair.
    in->Backspace();
    in->Backspace();
    EXPECT_EQ(in->value(), "p");
}

}  // namespace
