// Toggle groups and popup lists.
#include <gtest/gtest.h>

#include <any>

#include "engine/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Three toggles share group 4, and Server1 starts on. Each names its own Check child as the sprite
// that shows its value. Runes carries a popup list and no toggle, so it also serves as the wrong
// kind of target.
constexpr std::string_view kToggles = R"(
<Object name="Choice">
  <Object name="Server1" position="-200,0,0">
    <Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/>
    <Component type="Toggle" group="4" value="1" activeSprite="Check"/>
    <Object name="Check"><Component type="Sprite" spriteName="check"/></Object>
  </Object>
  <Object name="Server2" position="0,0,0">
    <Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/>
    <Component type="Toggle" group="4" activeSprite="Check"/>
    <Object name="Check"><Component type="Sprite" spriteName="check"/></Object>
  </Object>
  <Object name="Server3" position="200,0,0">
    <Component type="Sprite" width="100" height="40"/><Component type="BoxCollider"/>
    <Component type="Toggle" group="4" activeSprite="Check"/>
    <Object name="Check"><Component type="Sprite" spriteName="check"/></Object>
  </Object>
  <Object name="Runes" position="0,-200,0">
    <Component type="Sprite" width="160" height="30"/><Component type="BoxCollider"/>
    <Component type="PopupList" items="Page 1|Page 2|Page 3" textLabel="Label"/>
    <Object name="Label"><Component type="Label" text="choose"/></Object>
  </Object>
</Object>)";

class ToggleAndPopupTest : public uitest::UiFixture {
protected:
    // The handlers are attached once the layout exists, and each logs its toggle's number and new
    // value. The log therefore shows both who was notified and in which order.
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_NE(Show("Choice", kToggles), nullptr);
        for (int i = 1; i <= 3; ++i) {
            toggles_[i] = UiDriver::Find("Choice(Clone)/Server" + std::to_string(i))->GetComponent<Toggle>();
            // The index is captured by value because the loop variable is gone by the time the
            // handler runs.
            toggles_[i]->onChange.Add([this, i](Toggle* t) {
                // While a handler runs, current() names the toggle that is notifying.
                EXPECT_EQ(Toggle::current(), t);
                log_.push_back(std::to_string(i) + (t->value() ? " on" : " off"));
            });
        }
    }
    // Slot 0 stays null so that an index equals the number in the object's name.
    Toggle* toggles_[4] = {};
    std::vector<std::string> log_;
};

TEST_F(ToggleAndPopupTest, OneToggleOfAGroupIsOnAndOthersGoOffFirst) {
    EXPECT_EQ(Toggle::GetActiveToggle(4), toggles_[1]);
    ASSERT_TRUE(UiDriver::Toggle("Choice(Clone)/Server3"));
    // The old choice reports first, so a handler that follows the log never sees two toggles on.
    EXPECT_EQ(log_, (std::vector<std::string>{"1 off", "3 on"}));
    EXPECT_EQ(Toggle::GetActiveToggle(4), toggles_[3]);
    // The check sprites follow the values.
    EXPECT_FALSE(UiDriver::IsShown("Choice(Clone)/Server1/Check"));
    EXPECT_TRUE(UiDriver::IsShown("Choice(Clone)/Server3/Check"));

    log_.clear();
    ASSERT_TRUE(UiDriver::Toggle("Choice(Clone)/Server3"));  // the one that is on stays on
    EXPECT_TRUE(log_.empty());
    // This lets the toggle that is on be switched off by hand, which leaves the group with no
    // active toggle.
    toggles_[3]->optionCanBeNone = true;
    ASSERT_TRUE(UiDriver::Toggle("Choice(Clone)/Server3"));
    EXPECT_EQ(log_, (std::vector<std::string>{"3 off"}));
    EXPECT_EQ(Toggle::GetActiveToggle(4), nullptr);

    log_.clear();
    // The group is empty here, so nothing has to go off first and a single entry is logged.
    toggles_[2]->setValue(true);  // from code: the same rules and notifications
    // The second argument holds back the notification, not the change: toggle 2 still goes off, as
    // the values below show.
    toggles_[1]->Set(true, false);  // quietly: the one it turns off stays quiet too
    EXPECT_EQ(log_, (std::vector<std::string>{"2 on"}));
    EXPECT_TRUE(toggles_[1]->value());
    EXPECT_FALSE(toggles_[2]->value());
    EXPECT_FALSE(UiDriver::Toggle("Choice(Clone)/Runes"));  // not a toggle
}

TEST_F(ToggleAndPopupTest, PopupListOpensChoosesAnItemAndCloses) {
    auto* popup = UiDriver::Find("Runes")->GetComponent<PopupList>();
    // Runs parallel to the items: choosing "Page 2", index 1, makes data() return the second
    // entry. The entries are stored as int, and any_cast<int> throws for any other type.
    popup->itemData = {std::any(0), std::any(1), std::any(2)};
    int changes = 0;
    popup->onChange.Add([&](PopupList* p) {
        ++changes;
        EXPECT_EQ(PopupList::current(), p);
    });
    // The click opens a DropDown child that holds one object per item, named after the item's
    // text, so an item can be reached by path.
    ASSERT_TRUE(UiDriver::Click("Runes"));
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(UiDriver::IsShown("Runes/DropDown/Page 2"));
    ASSERT_TRUE(UiDriver::Click("Runes/DropDown/Page 2"));
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->value(), "Page 2");
    EXPECT_EQ(std::any_cast<int>(popup->data()), 1);
    EXPECT_EQ(UiDriver::TextOf("Runes/Label"), "Page 2");
    EXPECT_EQ(UiDriver::Find("Runes/DropDown"), nullptr);
    // Opens the list and picks the item in one call. It is the second change after the click on
    // "Page 2", which is why the count below is 2.
    ASSERT_TRUE(UiDriver::Choose("Runes", "Page 3"));
    EXPECT_EQ(popup->selectedIndex(), 2);
    EXPECT_EQ(changes, 2);
    // An unknown item fails with a message that names both the popup and the item.
    UiResult r = UiDriver::Choose("Runes", "Page 9");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "'Runes' has no item 'Page 9'");
}

}  // namespace
