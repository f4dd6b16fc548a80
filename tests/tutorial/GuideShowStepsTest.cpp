// The guide's steps that show and tell: the camera flight, the overlay's animations and
// objects, the reward effect, titles, pop-ups, the voice and the blocked area.
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "battle/SmoothFollow.h"
#include "engine/Camera.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/Widget.h"
#include "testkit/LogCapture.h"
#include "tutorial/steps/GuideCameraTask.h"
#include "tutorial/steps/GuideFlashTask.h"
#include "tutorial/steps/GuideTipTask.h"
#include "tutorial/tips/UINewsGuide.h"

namespace guidetest {
namespace {

using T = GuideTaskType;
using engine::ui::UiDriver;

// Plays guide steps from small tables and checks what they show, when they report a finish and
// what stays behind after ClearTask. A test writes its tables before it enters the steps that read
// them, since the rows decide which objects are made or looked up. StepFor moves time on, and the
// tests call ExcuseTask themselves where a step's own tick matters. Finish reports come back
// through the fixture's event listener and are counted by type and id.
class GuideShowStepsTest : public GuideFixture {
protected:
    // The tutorial overlay with one existing object, "Arrow/TowerArrow".
    engine::GameObject* Overlay() {
        engine::GameObject* overlay = engine::GameObject::Create("UINewsGuide");
        overlay->transform()->SetParent(UiCamera(), false);
        engine::GameObject* arrow = engine::GameObject::Create("Arrow");
        arrow->transform()->SetParent(overlay->transform(), false);
        engine::GameObject* tower = engine::GameObject::Create("TowerArrow");
        tower->transform()->SetParent(arrow->transform(), false);
        // Starts hidden, so a step that shows it makes a visible change and a restored state can
        // be told from a shown one.
        tower->SetActive(false);
        overlay->AddComponent<::UINewsGuide>();
        return overlay;
    }
    // Hands back the follow component and not the object, because the tests read CameraMoving from
    // it and reach the camera's transform through it.
    SmoothFollow* MainCamera() {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        return cam->AddComponent<SmoothFollow>();
    }
};

TEST_F(GuideShowStepsTest, CameraFlightFollowsItsRowsThenGivesTheCameraBack) {
    // Coordinates in the rows are a hundred times the scene's: a begin of 0,1000,0 puts the camera
    // at (0, 10, 0). Each goon names the row to play next, so the chain runs 10, 11, 12, and 12
    // has no row.
    Table("Vidicon", "Vidicon",
          R"(<v id="10"><begin>0,1000,0</begin><end>1000,1000,0</end><aspect>0,0,1000</aspect><time>2</time><Nexttime>2</Nexttime><goon>11</goon></v>)"
          R"(<v id="11"><begin>500,500,500</begin><end>0,500,500</end><aspect>0,0,0</aspect><time>1</time><Nexttime>4</Nexttime><goon>12</goon></v>)");
    SmoothFollow* follow = MainCamera();
    engine::Transform* cam = follow->transform();
    auto flight = Enter<Vantrel::GuideDate::GuideCameraTask>(T::MoveCameraTask, 10);
    EXPECT_TRUE(follow->CameraMoving);
    EXPECT_TRUE(UiDriver::Find("morvelin(Clone)")) << "the letterbox mask is shown";
    EXPECT_EQ(cam->position(), engine::Vector3(0, 10, 0));
    StepFor(1.0);
    for (auto& s : steps_) s->ExcuseTask();
    EXPECT_NEAR(cam->position().x, 5, 0.5) << "half way to the row's end";
    // 1.0 + 1.05 = 2.05 s, just past the 2 s of row 10, so the tick that follows moves the flight
    // on to row 11.
    StepFor(1.05);
    for (auto& s : steps_) s->ExcuseTask();
    EXPECT_EQ(flight->mCamInfo->mTaskId, 11);
    // Row 11 lasts 1 s though its move takes 4: row 12 does not exist, the flight ends.
    StepFor(1.05);
    for (auto& s : steps_) s->ExcuseTask();
    EXPECT_FALSE(flight->mCamInfo);
    EXPECT_FALSE(follow->CameraMoving);
    // The report carries the id the step was entered with, 10, and not 11, the last row played.
    EXPECT_EQ(Finished(T::MoveCameraTask, 10), 1);
    // The fixture keeps this step and clears it again in TearDown, so ClearTask has to bear a
    // second call.
    flight->ClearTask();
    Step();
    EXPECT_FALSE(UiDriver::Find("morvelin(Clone)"));

    // A flight without its row finishes on entry and leaves the camera to the hero.
    Enter(T::MoveCameraTask, 99);
    EXPECT_EQ(Finished(T::MoveCameraTask, 99), 1);
    EXPECT_FALSE(follow->CameraMoving);
}

TEST_F(GuideShowStepsTest, OverlayAnimationsAndShownObjects) {
    // Row 1 has an empty localpath and gets a new object from DefaultLocation; row 2 borrows the
    // overlay's arrow. An animation of 0 plays once, 1 loops.
    Table("Animine", "Animine",
          R"(<a id="1"><pathtype>2</pathtype><localpath></localpath><startpos>0;-300;0</startpos><objective>0;-100;0</objective><frequency>0.5</frequency><style>0</style><animation>0</animation><DefaultLocation>Guide/GuideHand</DefaultLocation></a>)"
          R"(<a id="2"><pathtype>2</pathtype><localpath>Arrow/TowerArrow</localpath><startpos>5;5;0</startpos><objective>2;2;2</objective><frequency>0.5</frequency><style>1</style><animation>1</animation><finish>1</finish></a>)"
          R"(<a id="3"><pathtype>2</pathtype><localpath>Arrow/TowerArrow</localpath><objective>x;y</objective><animation>0</animation></a>)");
    // Row 1 shows the arrow on entry and hides it on ClearTask; row 2 names a path the overlay
    // lacks.
    Table("gameobjctshow", "gameobjctshow",
          R"(<s id="1"><pathtype>2</pathtype><path>Arrow/TowerArrow</path><startshow>1</startshow><endshow>0</endshow></s>)"
          R"(<s id="2"><pathtype>2</pathtype><path>Arrow/Missing</path><startshow>1</startshow></s>)");
    engine::GameObject* overlay = Overlay();
    engine::GameObject* tower = overlay->transform()->Find("Arrow/TowerArrow")->gameObject();

    auto once = Enter<Vantrel::GuideDate::GuideFlashTask>(T::ObjFlashTask, 1);
    ASSERT_TRUE(once->objFlash);
    EXPECT_EQ(once->objFlash->transform()->parent(), overlay->transform());
    auto loop = Enter<Vantrel::GuideDate::GuideFlashTask>(T::ObjFlashTask, 2);
    EXPECT_TRUE(tower->activeSelf());
    // Row 1 has a frequency of 0.5 and has played out by 0.6 s, so its object rests exactly on the
    // objective.
    StepFor(0.6);
    EXPECT_EQ(Finished(T::ObjFlashTask, 1), 1) << "a play-once animation finishes at its end";
    EXPECT_EQ(once->objFlash->transform()->localPosition(), engine::Vector3(0, -100, 0));
    // Brings the total to 2.6 s, over five times the 0.5 in the loop's row.
    StepFor(2);
    EXPECT_EQ(Finished(T::ObjFlashTask, 2), 0) << "a loop never finishes";
    // A reference of the test's own: it turns false only when the object itself is gone, whatever
    // the step does with its objFlash field.
    engine::Ref<engine::GameObject> hand = once->objFlash;
    once->ClearTask();
    loop->ClearTask();
    Step();
    EXPECT_FALSE(hand) << "a new object goes with its step";
    EXPECT_FALSE(tower->activeSelf()) << "finish 1: the object's own state comes back";
    // Only the active state goes back to what it was before the step; the position checked here is
    // the row's startpos, 5;5;0.
    EXPECT_EQ(tower->transform()->localPosition(), engine::Vector3(5, 5, 0));

    testkit::LogCapture log;
    Enter(T::ObjFlashTask, 3);  // a target that does not read animates nothing
    EXPECT_TRUE(log.Contains("GuideFlashTask 3"));

    // The arrow is hidden again by now, so finding it active on the next line can only come from
    // this step.
    auto show = Enter(T::ObjShowTask, 1);
    EXPECT_TRUE(tower->activeSelf()) << "shown while the row runs";
    show->ClearTask();
    EXPECT_FALSE(tower->activeSelf());
    Enter(T::ObjShowTask, 2);
    EXPECT_TRUE(log.Contains("GuideShowObjTask cannot find the object of task id 2"));
}

TEST_F(GuideShowStepsTest, TextsRewardVoiceAndBlockedArea) {
    Table("Title", "Title", R"(<t id="1"><content>Walk here</content><site>Guide/GuideTitle</site><place>0,260,0</place></t>)");
    Table("PopWindow", "PopWindow",
          R"(<p id="1"><content>Defeat them</content><site>Guide/GuidePopTip</site><address>0,-120,0</address><rate>1,1,1</rate><mTime>0.4</mTime></p>)");
    auto title = Enter<Vantrel::GuideDate::GuideTipTask>(T::TipTask, 1);
    auto pop = Enter<Vantrel::GuideDate::GuidePopTipTask>(T::PopTipTask, 1);
    // Runs past the pop-up row's mTime of 0.4, so the scale checked below is the row's full rate
    // of 1,1,1.
    StepFor(0.5);
    EXPECT_EQ(UiDriver::TextOf("GuideTitle(Clone)/Label"), "Walk here");
    EXPECT_EQ(title->mObjTip->transform()->localPosition(), engine::Vector3(0, 260, 0));
    EXPECT_EQ(UiDriver::TextOf("GuidePopTip(Clone)/Text"), "Defeat them");
    EXPECT_EQ(pop->mObjTip->transform()->localScale(), engine::Vector3(1, 1, 1));
    // Showing a text is not finishing: neither step has reported, though the pop-up's mTime is
    // over.
    EXPECT_EQ(Finished(T::TipTask, 1) + Finished(T::PopTipTask, 1), 0);
    title->ClearTask();
    pop->ClearTask();
    Step();
    EXPECT_FALSE(UiDriver::Find("GuideTitle(Clone)"));
    EXPECT_FALSE(UiDriver::Find("GuidePopTip(Clone)"));
    Enter(T::TipTask, 9);
    Enter(T::PopTipTask, 9);
    EXPECT_EQ(Finished(T::TipTask, 9) + Finished(T::PopTipTask, 9), 2) << "without a row they finish at once";

    // The reward of "pos 0" follows the hero; the voice and the blocked area never finish.
    auto hero = Hero({3, 0, 3});
    // No reward table is written here, so row 1 is the project's own. The hero has to exist before
    // this call, because the effect is expected under its model right after entry.
    auto reward = Enter<Vantrel::GuideDate::GuideRewardTask>(T::RewardTipTask, 1);
    ASSERT_TRUE(reward->objEffect);
    EXPECT_EQ(reward->objEffect->transform()->parent(), hero->realObject->transform());
    Enter(T::VoiceTask, 1);
    Enter(T::ObstructTask, 1);
    StepFor(5);
    // One tick after five seconds gives each step a chance to report; the zero below means that
    // none of the three ends by time alone.
    for (auto& s : steps_) s->ExcuseTask();
    EXPECT_EQ(Finished(T::RewardTipTask, 1) + Finished(T::VoiceTask, 1) + Finished(T::ObstructTask, 1), 0);
    reward->ClearTask();
    Step();
    EXPECT_FALSE(reward->objEffect);
}

}  // namespace
}  // namespace guidetest
