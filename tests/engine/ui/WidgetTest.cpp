// Widgets: alpha chain and visibility, text metrics and label overflow, bars.
#include <gtest/gtest.h>

#include <limits>

#include "engine/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetTest : public uitest::UiFixture {};

// The chain is Win (panel), Group (widget), then Inner with both a panel and the label, so a
// label's alpha has four factors.
TEST_F(WidgetTest, FinalAlphaMultipliesEveryPanelAndWidgetAbove) {
    GameObject* win = GameObject::Create("Win");
    auto* panel = win->AddComponent<Panel>();
    GameObject* group = GameObject::Create("Group");
    group->transform()->SetParent(win->transform(), false);
    auto* groupWidget = group->AddComponent<Widget>();
    GameObject* inner = GameObject::Create("Inner");
    inner->transform()->SetParent(group->transform(), false);
    auto* innerPanel = inner->AddComponent<Panel>();
    auto* label = inner->AddComponent<Label>();  // a widget on a panel's object is under that panel

    struct Case {
        // C++ reserves the word final only in certain places, so it can serve as a member name
        // here.
        float panel, group, innerPanel, label, final;
    };
    // Third row: 0.5 * 0.5 * 1 * 0.8 = 0.2. In the last row a single 0 in the middle of the chain
    // hides the label, though its own alpha is 1.
    const Case cases[] = {
        {1, 1, 1, 1, 1}, {0.5f, 1, 1, 1, 0.5f}, {0.5f, 0.5f, 1, 0.8f, 0.2f}, {1, 1, 0.25f, 1, 0.25f}, {1, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        // Each row sets all four values, so the order of the rows does not matter. The products
        // are rounded floats, hence the comparison with a tolerance.
        panel->setAlpha(c.panel);
        groupWidget->setAlpha(c.group);
        innerPanel->setAlpha(c.innerPanel);
        label->setAlpha(c.label);
        EXPECT_NEAR(label->finalAlpha(), c.final, 1e-6f);
        EXPECT_EQ(label->isVisible(), c.final > 0);
    }
    // The last row left the group at 0. With the chain back at 1, what hides the label below is
    // the inactive object or the disabled component and not its alpha.
    panel->setAlpha(1);
    groupWidget->setAlpha(1);
    EXPECT_TRUE(label->isVisible());
    group->SetActive(false);
    EXPECT_FALSE(label->isVisible());
    // The group is switched on again first, so that the disabled label alone accounts for the next
    // result.
    group->SetActive(true);
    label->setEnabled(false);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(WidgetTest, CornersFollowThePivotAndTheTransform) {
    GameObject* go = GameObject::Create("W");
    go->transform()->setPosition({10, 20, 0});
    go->transform()->setLocalScale({2, 2, 1});
    auto* w = go->AddComponent<Widget>();
    w->SetDimensions(100, 50);
    w->setPivot(Pivot::TopLeft);
    // The scale doubles 100 by 50 to 200 by 100. With the pivot at the top left, the object's
    // position (10, 20) is that corner, so the widget reaches right to 210 and down to -80, and
    // its centre is not its position.
    auto c = w->worldCorners();
    EXPECT_EQ(c[0], (Vector3{10, -80, 0}));  // bottom-left
    EXPECT_EQ(c[2], (Vector3{210, 20, 0}));  // top-right
    EXPECT_EQ(w->worldCenter(), (Vector3{110, -30, 0}));
}

// A plain TEST: wrapping is worked out from the text and style alone and needs no scene.
TEST(TextMetricsTest, WrapsByTheDocumentedAdvanceAndLineHeight) {
    struct Case {
        const char* text;
        int fontSize;
        float width;
        int maxLines;
        std::vector<std::string> lines;
        float printedWidth;
    };
    // An ASCII character advances half the font size and an ideograph all of it. A width or a line
    // count of 0 means no limit. A line may fill the width exactly: 11 characters at 20 take 110
    // px, which wraps at 100 and stays whole at 110. The last column is the widest line left after
    // the cut, such as "hello" at 50. In "[[[ff0000]x[" four characters print at 5 px each, giving
    // 20.
    const Case cases[] = {
        {"hello world", 20, 100, 0, {"hello", "world"}, 50},          // 10 px per ASCII character
        {"hello world", 20, 110, 0, {"hello world"}, 110},
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 20, 50, 0,  // ideographs: 20 px, break anywhere
         {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xB8\x96\xE7\x95\x8C"}, 40},
        {"abcdefghij", 20, 45, 0, {"abcd", "efgh", "ij"}, 40},         // a long word breaks between characters
        {"one\ntwo three", 10, 0, 0, {"one", "two three"}, 45},        // explicit breaks only
        {"a b c d", 10, 15, 2, {"a b", "c d"}, 15},
        {"a b c d e f", 10, 15, 2, {"a b", "c d"}, 15},                // cut at maxLines
        {"[ff0000]red[-] text", 10, 0, 0, {"[ff0000]red[-] text"}, 40}, // markup takes no room
        {"[[[ff0000]x[", 10, 0, 0, {"[[[ff0000]x["}, 20},              // brackets that open no tag print
        {"ab cd ef gh", 10, 20, 1, {"ab"}, 10},                         // the first line of many
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WrappedText w = WrapText(c.text, TextStyle{c.fontSize, 0, 0, true}, c.width, c.maxLines);
        EXPECT_EQ(w.lines, c.lines);
        EXPECT_FLOAT_EQ(w.width, c.printedWidth);
        // The height counts only the lines that were kept, each 1.2 times the font size: two lines
        // at 20 give 48.
        EXPECT_FLOAT_EQ(w.height, static_cast<float>(c.lines.size()) * c.fontSize * 1.2f);
    }
    // Only recognised tags go. Spaces around them stay, and so do brackets around other text.
    EXPECT_EQ(StripMarkup("[00FF00]+100[-] gold [b]x[/b] [not a tag]"), "+100 gold x [not a tag]");
}

TEST_F(WidgetTest, LabelOverflowDecidesBetweenSizeAndText) {
    GameObject* go = GameObject::Create("L");
    auto* l = go->AddComponent<Label>();
    l->setFontSize(20);
    l->SetDimensions(100, 30);  // room for one 24 px line

    l->setOverflowMethod(Overflow::ResizeFreely);
    l->setText("hello world");
    EXPECT_EQ(l->width(), 110);
    EXPECT_EQ(l->height(), 24);

    l->setOverflowMethod(Overflow::ClampContent);
    // ResizeFreely has changed the label's own size to 110 by 24, so the size is set again before
    // clamping.
    l->SetDimensions(100, 30);
    l->setText("hello big world");
    // "hello big" takes 90 of the 100 px and "world" would need a second line, for which 30 px of
    // height has no room.
    EXPECT_EQ(l->processedText(), "hello big");
    EXPECT_FALSE(l->fitsText());

    l->setOverflowMethod(Overflow::ResizeHeight);
    EXPECT_EQ(l->printedLines(), (std::vector<std::string>{"hello big", "world"}));
    // Two lines of 24 px. This mode gives way in height only, so the width stays at 100.
    EXPECT_EQ(l->height(), 48);
    EXPECT_EQ(l->width(), 100);

    l->setOverflowMethod(Overflow::ShrinkContent);
    l->SetDimensions(100, 30);
    l->setText("hello world");  // 110 px at 20: one line fits at 18 (99 px)
    // At 19 the line would take 104.5 px, and two lines would need 45.6 px of height, so neither
    // way fits before 18.
    EXPECT_EQ(l->finalFontSize(), 18);
    EXPECT_EQ(l->processedText(), "hello world");

    l->setMultiLine(false);
    l->setOverflowMethod(Overflow::ResizeFreely);
    l->setText("two\nlines");
    // With multi-line off, the line break in the text starts no new line.
    EXPECT_EQ(l->printedLines().size(), 1u);
}

TEST_F(WidgetTest, ATextFarLongerThanItsLabelKeepsWhatTheLabelShows) {
    GameObject* go = GameObject::Create("L");
    auto* l = go->AddComponent<Label>();
    l->setFontSize(20);
    l->SetDimensions(100, 30);
    std::string words;
    for (int i = 0; i < 20000; ++i) words += "word ";
    // Shrinking finds no size it fits: at the smallest the label keeps the lines its height
    // holds (25 of 1.2 px), and the rest does not fit.
    l->setOverflowMethod(Overflow::ShrinkContent);
    l->setText(words);
    EXPECT_EQ(l->finalFontSize(), 1);
    EXPECT_FALSE(l->fitsText());
    // At size 1 a character takes 0.5 px, so a line holds 40 words (99.5 px) and the label shows
    // about 1000 of the 20000. The result must equal a direct wrap with the same limit of 25
    // lines.
    EXPECT_EQ(l->printedLines(), WrapText(words, TextStyle{1, 0, 0, true}, 100, 25).lines);
    EXPECT_EQ(l->printedLines().size(), 25u);
    // Clamped to the label: its one line, and the rest does not fit.
    l->setOverflowMethod(Overflow::ClampContent);
    // Shrinking changed only the final size, so clamping works from the set size of 20 again: two
    // words take 90 px and a third would make 140.
    EXPECT_EQ(l->printedLines(), std::vector<std::string>(1, "word word"));
    EXPECT_FALSE(l->fitsText());
    // A text of brackets alone is printed as it stands.
    l->setText(std::string(64 * 1024, '['));
    // Ten brackets of 10 px fill the width of 100.
    EXPECT_EQ(l->printedLines(), std::vector<std::string>(1, std::string(10, '[')));
}

TEST_F(WidgetTest, ALabelWithSizesNoLayoutMeansStaysWithinTheLargestOnes) {
    GameObject* go = GameObject::Create("L");
    auto* l = go->AddComponent<Label>();
    l->SetDimensions(100, 30);
    l->setText("hello world");
    // Shrinking from the largest font size there is ends at once.
    l->setFontSize(std::numeric_limits<int>::max());
    EXPECT_EQ(l->fontSize(), Label::kMaxFontSize);
    l->setOverflowMethod(Overflow::ShrinkContent);
    // The same 18 that shrinking from 20 reaches for this text and size: the starting size does
    // not change the result.
    EXPECT_EQ(l->finalFontSize(), 18);
    // Spacing wider than an int measures gives the widest label.
    l->setFontSize(20);
    l->setSpacingX(1e30f);
    l->setOverflowMethod(Overflow::ResizeFreely);
    // The width is held at the largest int, since converting a float beyond that range to int is
    // undefined in C++.
    EXPECT_EQ(l->width(), std::numeric_limits<int>::max());
    // Lines of no height: more fit than an int counts.
    l->setSpacingX(0);
    l->setFontSize(1);
    // At size 1 a line is 1.2 px high, so this spacing brings it to 0, and the number of lines
    // that fit can't come from a plain division by it.
    l->setSpacingY(-1.2f);
    l->setOverflowMethod(Overflow::ClampContent);
    l->SetDimensions(100, 30);
    EXPECT_EQ(l->processedText(), "hello world");
}

TEST_F(WidgetTest, ProgressBarSnapsToStepsFillsItsSpriteAndNotifiesChanges) {
    GameObject* bar = GameObject::Create("Bar");
    GameObject* fg = GameObject::Create("Foreground");
    fg->transform()->SetParent(bar->transform(), false);
    auto* sprite = fg->AddComponent<Sprite>();
    auto* pb = bar->AddComponent<ProgressBar>();
    // The sprite is named by a path from the bar's own object, while the slider test below binds
    // the component directly.
    pb->foreground.SetPath("Foreground");
    int changes = 0;
    pb->onChange.Add([&](ProgressBar* p) {
        ++changes;
        EXPECT_EQ(ProgressBar::current(), p);
    });
    pb->setValue(0.37f);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.37f);
    // The test never sets the sprite's type; the bar does so when it fills it.
    EXPECT_EQ(sprite->type(), SpriteType::Filled);
    pb->numberOfSteps = 5;
    // Five steps make four intervals: 0.6 lies nearest to 0.5, and so does 0.55 below.
    pb->setValue(0.6f);  // steps 0, .25, .5, .75, 1
    EXPECT_FLOAT_EQ(pb->value(), 0.5f);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.5f);
    pb->setValue(0.55f);  // same step: no change
    pb->setValue(7);
    EXPECT_FLOAT_EQ(pb->value(), 1);
    // The three changes are 0.37, 0.5 and 1. The value 7 is held to the top of the range.
    EXPECT_EQ(changes, 3);
}

TEST_F(WidgetTest, SliderTakesItsValueFromWhereTheTouchIsAlongTheBar) {
    GameObject* go = GameObject::Create("Volume");
    go->transform()->SetParent(root_->transform(), false);
    auto* fg = go->AddComponent<Sprite>();
    fg->SetDimensions(200, 20);
    go->AddComponent<BoxCollider>();
    auto* s = go->AddComponent<Slider>();
    s->foreground.Set(fg, go->transform());
    int finished = 0;
    s->onDragFinished.Add([&](ProgressBar*) { ++finished; });
    // The sprite is 200 wide and centred on x 0, so its left edge is at -100. Offsets from there
    // divided by 200 give the value: 150 is 0.75, already on the press, and 20 is 0.1.
    Vector2 left = ScreenOf({-100, 0, 0});
    UICamera::SimulatePress(1, left + Vector2{150, 0});
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    UICamera::SimulateMove(1, left + Vector2{20, 0});
    EXPECT_FLOAT_EQ(s->value(), 0.1f);
    // The touch began on the bar and keeps driving it from outside, where the value is held at 0.
    UICamera::SimulateMove(1, left + Vector2{-300, 0});
    EXPECT_FLOAT_EQ(s->value(), 0);
    UICamera::SimulateRelease(1, left + Vector2{-300, 0});
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0);
}

}  // namespace
