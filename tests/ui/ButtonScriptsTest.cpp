// The shared button scripts, driven by the toolkit's own press and click notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"
#include "ui/ButtonOnPress.h"

namespace {

// Its members are public because the tests form pointers such as &ButtonScriptsTest::OnPress, and
// C++ refuses that to a derived class when the member is protected.
class ButtonScriptsTest : public testkit::EngineFixture {
public:
    // The handlers append here in the order they are called, so comparing the whole vector checks
    // order, number and arguments at once.
    std::vector<std::string> calls;
    void OnPress(int ie, bool pressed) { calls.push_back("press " + std::to_string(ie) + (pressed ? " down" : " up")); }
    void OnClick(int ie, bool pressed) { calls.push_back("click " + std::to_string(ie) + (pressed ? " down" : " up")); }
    void OnOne(int ie) { calls.push_back("click " + std::to_string(ie)); }
    void OnDouble(int ie) { calls.push_back("double " + std::to_string(ie)); }
    engine::ui::Sprite* AddSprite(engine::GameObject* parent, const char* name, const char* sprite) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* s = go->AddComponent<engine::ui::Sprite>();
        s->setSpriteName(sprite);
        return s;
    }
};

TEST_F(ButtonScriptsTest, ATapReportsPressDownPressUpThenAClickWithTheLastIndexSet) {
    auto* b = engine::GameObject::Create("Button")->AddComponent<ButtonOnPress>();
    // The two listeners are given different indexes, but the button keeps one: the 4 of the second
    // call replaces the 1, so the click handler reports "click 4 up". A click passes false as its
    // pressed flag, hence "up".
    b->AddListener(1, GuiBase::HandleOnPress(this, &ButtonScriptsTest::OnClick));
    b->AddListener(4, GuiBase::HandleOnPress(this, &ButtonScriptsTest::OnPress), ButtonOnPress::EventType::PressType);
    b->OnPress(true);
    b->OnPress(false);
    b->OnClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"press 4 down", "press 4 up", "click 4 up"}));
}

TEST_F(ButtonScriptsTest, ADoubleClickNeedsTwoClicksStrictlyWithinThreeTenthsOfASecond) {
    // In the last case the second click completes a pair and uses it up, so the third starts
    // afresh: three clicks give one double, not two.
    const struct {
        double gap;
        int clicks;
        std::vector<std::string> want;
    } cases[] = {
        {0.29, 2, {"click 0", "click 0", "double 0"}},
        {0.35, 2, {"click 0", "click 0"}},
        {0.1, 3, {"click 0", "click 0", "double 0", "click 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        // A new cell for each case, so that no half-finished pair is carried over from the case
        // before.
        auto* cell = engine::GameObject::Create("Cell")->AddComponent<DbClickBotton>();
        cell->AddListener(DbClickBotton::HandleOnClick(this, &ButtonScriptsTest::OnOne));
        cell->AddListenerDb(DbClickBotton::HandleOnDbClick(this, &ButtonScriptsTest::OnDouble));
        calls.clear();
        // A full second, longer than the 0.3 s window, passes first, so that the first click
        // cannot pair with anything earlier.
        Step(1.0);
        for (int i = 0; i < c.clicks; ++i) {
            if (i > 0) Step(c.gap);
            cell->OnClick();
        }
        EXPECT_EQ(calls, c.want);
    }
}

TEST_F(ButtonScriptsTest, ASelectPicShowsWhilePressedTogglesAsACheckBoxAndStopsOnceDisabled) {
    engine::GameObject* go = engine::GameObject::Create("Slot");
    // The collider goes on before the script, which looks for it as soon as it is enabled.
    go->AddComponent<engine::BoxCollider>();
    engine::ui::Sprite* mark = AddSprite(go, "Select", "sel");
    // Starts hidden, so that the first press visibly turns it on.
    mark->gameObject()->SetActive(false);
    auto* b = go->AddComponent<ButtonSelectPic>();
    b->spriteSelect.Set(mark, go->transform());
    b->AddListener(2, GuiBase::HandleOnPress(this, &ButtonScriptsTest::OnPress));
    const auto shown = [&] { return mark->gameObject()->activeSelf(); };

    b->OnPress(true);
    EXPECT_TRUE(shown());
    b->OnPress(false);
    EXPECT_FALSE(shown());

    b->IsCheckBox = true;
    // Without the reset a release leaves the mark alone, and only the press toggles it: on at the
    // first press, still on after the release, off at the second press.
    b->resetAfterPress = false;
    b->OnPress(true);
    b->OnPress(false);
    EXPECT_TRUE(shown());
    b->OnPress(true);
    EXPECT_FALSE(shown());

    // Switching the object off runs the script's disable, and switching it on again does not give
    // the mark back to it.
    go->SetActive(false);
    go->SetActive(true);
    b->OnPress(true);
    EXPECT_FALSE(shown());  // disabled once: the owner drives the mark now
    // Four presses and two releases were sent in all.
    EXPECT_EQ(calls.size(), 6u);  // but every press is still reported
}

TEST_F(ButtonScriptsTest, ASelectPicWithoutItsPartsSaysSoOnEnable) {
    testkit::LogCapture log;
    // The object is active, so AddComponent enables the script at once and both messages come from
    // this line. The log capture has to exist before it.
    engine::GameObject::Create("Bare")->AddComponent<ButtonSelectPic>();
    EXPECT_TRUE(log.Contains("ButtonSelectPic need BoxCollider"));
    EXPECT_TRUE(log.Contains("ButtonSelectPic need spriteSelect"));
}

TEST_F(ButtonScriptsTest, AChangePicSwapsItsSpriteByState) {
    engine::GameObject* go = engine::GameObject::Create("Swap");
    // Kept inactive while its fields are filled: enabling reads the current sprite name as the
    // normal look, so the sprite must be set by then.
    go->SetActive(false);
    engine::ui::Sprite* look = AddSprite(go, "Look", "normal");
    auto* b = go->AddComponent<ButtonChangePic>();
    b->currentTure.Set(look, go->transform());
    b->clickName = "clicked";
    b->disableName = "grey";
    b->AddListener(GuiBase::HandleOnPress(this, &ButtonScriptsTest::OnPress));
    go->SetActive(true);  // takes "normal" as its normal look
    // The press itself leaves the picture alone; the release changes it.
    b->OnPress(true);
    EXPECT_EQ(look->spriteName(), "normal");
    b->OnPress(false);
    EXPECT_EQ(look->spriteName(), "clicked");
    b->SetSelectState(ButtonChangePic::SelectState::DisableState);
    EXPECT_EQ(look->spriteName(), "grey");
    b->OnPress(true);  // disabled: no change and no report
    EXPECT_EQ(look->spriteName(), "grey");
    // Only the pair sent before the button was disabled was reported.
    EXPECT_EQ(calls, (std::vector<std::string>{"press 0 down", "press 0 up"}));
    b->clickName.clear();
    b->SetSelectState(ButtonChangePic::SelectState::ResetState);
    EXPECT_EQ(look->spriteName(), "normal");  // no click look: the normal one
}

}  // namespace
