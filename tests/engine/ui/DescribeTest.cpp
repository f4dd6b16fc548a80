// The text picture of the screen.
#include <gtest/gtest.h>

#include "engine/ui/Describe.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class DescribeTest : public uitest::UiFixture {};

// Two objects must be missing from the picture for different reasons: Hidden is inactive, and
// Clear is active but has alpha 0. The rest show how components turn into text: colour codes are
// stripped from the title, and a fill of 0.25 reads as 25%.
TEST_F(DescribeTest, ListsWhatShowsAndLeavesOutWhatDoesNot) {
    ASSERT_NE(Show("Login", R"(
<Object name="Login">
  <Component type="Panel"/>
  <Object name="Title"><Component type="Label" text="[ffcc00]Welcome[-] back"/></Object>
  <Object name="Account">
    <Component type="Sprite" spriteName="field"/><Component type="BoxCollider"/>
    <Component type="InputField"/>
    <Object name="Label"><Component type="Label" text="ENTER NAME"/></Object>
  </Object>
  <Object name="Play">
    <Component type="Sprite" spriteName="btn"/><Component type="BoxCollider"/><Component type="Button" isEnabled="0"/>
  </Object>
  <Object name="Hidden" active="0"><Component type="Label" text="secret"/></Object>
  <Object name="Clear"><Component type="Label" text="faded" alpha="0"/></Object>
  <Object name="Hp"><Component type="Sprite" spriteName="bar" spriteType="Filled" fillAmount="0.25"/></Object>
</Object>)"), nullptr);
    Step();
    // Typing also selects the field, which is where "(selected)" in the expected line comes from.
    // The field's own Label child gets no line; its content appears as the input's text.
    ASSERT_TRUE(UiDriver::Type("Login(Clone)/Account", "neo"));
    std::vector<std::string> lines = DescribeVisible();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Login(Clone)]",
                         "  Title: label \"Welcome back\"",
                         "  Account: input \"neo\" (selected)",
                         "  Play: sprite btn, button (disabled)",
                         "  Hp: sprite bar 25%",
                     }));
    // Given a start object, the description begins there, without the panel heading and without
    // indentation.
    EXPECT_EQ(DescribeVisible(UiDriver::Find("Login(Clone)/Title")), (std::vector<std::string>{"Title: label \"Welcome back\""}));
}

}  // namespace
