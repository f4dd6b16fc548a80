// The guide's steps of clicks and lobby progress: a forced click on a raised button, the
// effect over an absorb target, and the goals a player reaches in the lobby.
#include <gtest/gtest.h>

#include "GCToCS.pb.h"

#include "GuideFixture.h"
#include "core/AppShell.h"
#include "core/PressGuard.h"
#include "engine/ui/UiDriver.h"
#include "testkit/LogCapture.h"
#include "tutorial/steps/GuideClickButtonTask.h"
#include "tutorial/steps/GuideForceClick.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

namespace guidetest {
namespace {

using T = GuideTaskType;
using engine::ui::UiDriver;
using Vantrel::GuideDate::GuideForceClick;

// Battle sits one level down under Bar so a test can see its parent change when it is raised and
// change back when it is returned. Other never takes part in a step: whether a click reaches it
// shows if the mask is blocking the page.
constexpr const char* kPage = R"(<Object name="TestPage" layer="5">
  <Component type="Panel" depth="10"/>
  <Object name="Bar" position="-300,-200,0">
    <Object name="Battle"><Component type="Sprite" spriteName="b" width="120" height="60" depth="2"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/></Object>
  </Object>
  <Object name="Other" position="300,100,0"><Component type="Sprite" spriteName="o" width="120" height="60" depth="2"/><Component type="BoxCollider"/><Component type="ButtonOnPress"/></Object>
</Object>)";

// Each test writes its rows in SetUp, then chooses when the page appears and when its button is
// registered, since a forced click behaves differently depending on which comes first.
class GuideClickStepsTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        WriteResource("Guis/TestPage.prefab", kPage);
        // Row 1 answers clicks and needs three of them. Row 2 answers drags and needs only one, so
        // a single click wrongly counted there would finish it and be noticed.
        Table("GuideTask", "Trigger",
              R"(<t TaskID="1"><Text>Tap it</Text><PrefabName>GuideFrame</PrefabName><PosXYZ>0,120,0</PosXYZ><BtnName>Battle</BtnName><triggertype>1</triggertype><times>3</times><Btncoord>0,0,0</Btncoord><GuideEffect>Guide/GuideRing</GuideEffect></t>)"
              R"(<t TaskID="2"><BtnName>Battle</BtnName><PrefabName>GuideFrame</PrefabName><triggertype>2</triggertype><times>1</times><Btncoord>0,0,0</Btncoord></t>)");
    }
    // The page under the UI camera; its buttons registered when `registerButton`.
    void BuildPage(bool registerButton) {
        page_ = LoadUiResource::AddChildObject(UiCamera(), "Guis/TestPage");
        // The lookups start with the plain name TestPage, so the root is named explicitly rather
        // than left with whatever the loader gives it.
        page_->setName("TestPage");
        // Held by reference because a raised button leaves Bar: its path becomes Black/Battle, and
        // a lookup by the old path would fail until it is given back.
        button_ = page_->transform()->Find("Bar/Battle")->gameObject();
        ownClicks_ = 0;
        auto* own = UiDriver::Find("TestPage/Bar/Battle")->GetComponent<ButtonOnPress>();
        // Stands for the button's ordinary handling. It is attached before any step touches the
        // button, so the count proves that a step neither replaces nor swallows the original
        // listener.
        own->AddListener(GuiBase::HandleOnPress(this, [this](const int&, const bool&) { ++ownClicks_; }));
        if (registerButton) Register();
    }
    void Register() {
        Vantrel::Ctrl::UIGuideCtrl::Instance().AddUiGuideEventBtn(UiDriver::Find("TestPage/Bar/Battle"));
    }
    engine::GameObject* Button() const { return button_.get(); }
    // Reads the mask's own active flag. The mask has to exist under the root even while hidden,
    // because the lookup result is used directly.
    bool BlackShown() const { return root_->transform()->Find("Black")->gameObject()->activeSelf(); }

    engine::GameObject* page_ = nullptr;
    engine::Ref<engine::GameObject> button_;
    int ownClicks_ = 0;
};

TEST_F(GuideClickStepsTest, ForcedClickRaisesItsButtonAndCountsClicksOnIt) {
    BuildPage(true);
    engine::GameObject* button = Button();
    // Taken before the step is entered, as the reference for both moves: under the mask and back
    // to Bar.
    const engine::Vector3 onScreen = button->transform()->position();
    auto step = Enter<GuideForceClick>(T::ForceClickTask, 1);
    EXPECT_TRUE(BlackShown());
    EXPECT_EQ(button->transform()->parent()->gameObject()->name(), "Black");
    EXPECT_EQ(button->transform()->position(), onScreen) << "Btncoord 0,0,0 leaves it where it is on screen";
    EXPECT_EQ(UiDriver::TextOf("GuideFrame(Clone)/Anchor/Label"), "Tap it");
    EXPECT_TRUE(UiDriver::Find("Black/Battle/GuideRing(Clone)"));
    EXPECT_TRUE(step->IsGuideTrigger(ButtonTriggerType::mTypeClick, button));
    EXPECT_FALSE(step->IsGuideTrigger(ButtonTriggerType::mTypeDrag, button));

    // Elsewhere a press lands on the mask; pressing and holding counts nothing.
    EXPECT_FALSE(UiDriver::Click("TestPage/Other").ok);
    // Press and release are sent separately to show which half counts: after the press the count
    // is still 0, after the release it is 1. The two full clicks that follow make 2, not yet
    // enough, and then 3, which meets the row's times.
    ASSERT_TRUE(UiDriver::Press("Black/Battle", true).ok);
    Step();
    EXPECT_EQ(step->mTriggerCount, 0);
    ASSERT_TRUE(UiDriver::Press("Black/Battle", false).ok);
    Step();
    EXPECT_EQ(step->mTriggerCount, 1) << "a press released on the button is a click";
    ASSERT_TRUE(UiDriver::Click("Black/Battle").ok);
    Step();
    EXPECT_EQ(Finished(T::ForceClickTask, 1), 0);
    ASSERT_TRUE(UiDriver::Click("Black/Battle").ok);
    Step();
    EXPECT_EQ(Finished(T::ForceClickTask, 1), 1);
    // One press with release plus two clicks gives three, the same number the step counted.
    EXPECT_EQ(ownClicks_, 3) << "the button's own handling stays";
    EXPECT_EQ(button->transform()->parent()->gameObject()->name(), "Bar") << "given back at the finish";
    EXPECT_EQ(button->transform()->position(), onScreen);
    EXPECT_FALSE(BlackShown()) << "no raised button left: the mask blocks nothing more";

    // A press after the finish changes nothing; the clear takes the marks away.
    ASSERT_TRUE(UiDriver::Click("TestPage/Bar/Battle").ok);
    Step();
    EXPECT_EQ(Finished(T::ForceClickTask, 1), 1);
    // Clearing is a separate act from finishing: the button went back at the finish, while the
    // frame is checked only after this call and one more frame.
    step->ClearTask();
    Step();
    EXPECT_FALSE(UiDriver::Find("GuideFrame(Clone)"));
    EXPECT_FALSE(button->GetComponents<ButtonOnPress>().size() != 1) << "only the button's own press component is left";
    EXPECT_TRUE(UiDriver::Click("TestPage/Other").ok);
}

TEST_F(GuideClickStepsTest, ForcedClickWaitsForItsButtonAndSkipsAMissingRow) {
    testkit::LogCapture log;
    auto step = Enter<GuideForceClick>(T::ForceClickTask, 1);
    EXPECT_FALSE(BlackShown()) << "nothing darkened while the button is missing";
    EXPECT_TRUE(log.Contains("no button Battle yet"));
    // The page exists now but its button is unregistered, so the step still waits and the mask
    // stays off, leaving Other clickable.
    BuildPage(false);
    EXPECT_TRUE(UiDriver::Click("TestPage/Other").ok);
    // No frame runs between this and the checks: the waiting step raises the button during the
    // registration call itself.
    Register();
    EXPECT_TRUE(BlackShown());
    EXPECT_EQ(Button()->transform()->parent()->gameObject()->name(), "Black");

    // A row that does not exist finishes at once; a drag row never finishes by clicks.
    Enter(T::ForceClickTask, 42);
    EXPECT_EQ(Finished(T::ForceClickTask, 42), 1);
    EXPECT_TRUE(log.Contains("guide forced click 42: no such row"));
    // Row 2 names the same button, so the first step has to let go of it before the next one
    // raises it.
    step->ClearTask();
    auto drag = Enter<GuideForceClick>(T::ForceClickTask, 2);
    ASSERT_TRUE(UiDriver::Click("Black/Battle").ok);
    Step();
    EXPECT_EQ(Finished(T::ForceClickTask, 2), 0);
    EXPECT_TRUE(drag->IsGuideTrigger(ButtonTriggerType::mTypeDrag, Button()));
}

TEST_F(GuideClickStepsTest, LobbyGoalsFinishTheirSteps) {
    auto& user = Vantrel::Model::GameUserModel::Instance();
    // A hero owned: a free trial does not count, a bought one does.
    Enter(T::GetHeroTask, 1);
    Vantrel::Model::CommodityInfos trial;
    trial.goodsId = 100002;
    trial.If_free = true;
    user.DeltGetHeroInfoData(trial);
    EXPECT_EQ(Finished(T::GetHeroTask, 1), 0);
    user.GameUserGetNewCommodity(100001);
    EXPECT_EQ(Finished(T::GetHeroTask, 1), 1);

    Enter(T::GetRuneTask, 1);
    Enter(T::EquipRuneTask, 1);
    // Both rune steps are waiting at this point, so the notice also shows that gaining a rune does
    // not satisfy the equip step.
    EventCenter::Broadcast<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneBagUpdate, 120001u, 1, 0);
    EXPECT_EQ(Finished(T::GetRuneTask, 1), 1);
    EXPECT_EQ(Finished(T::EquipRuneTask, 1), 0);
    EventCenter::Broadcast<std::uint32_t, int, int>(EGameEvent::eGameEvent_RuneQuipUpdate, 120001u, 1, 3);
    EXPECT_EQ(Finished(T::EquipRuneTask, 1), 1);

    // Starts one below the goal of 3, so the step has to wait for the change; the later step with
    // id 2 gets no change at all and must check the level on entry.
    user.SetGameUserLv(2);
    Enter(T::LevelToBuyRunes, 1);
    EXPECT_EQ(Finished(T::LevelToBuyRunes, 1), 0);
    user.SetGameUserLv(3);
    EXPECT_EQ(Finished(T::LevelToBuyRunes, 1), 1);
    Enter(T::LevelToBuyRunes, 2);
    EXPECT_EQ(Finished(T::LevelToBuyRunes, 2), 1) << "entered at level 3: finished at once";
}

TEST_F(GuideClickStepsTest, SecondBattleOfferAndAbsorbTargetEffect) {
    Table("ClickButton", "ClickButton", R"(<c id="1"><Effects>Guide/GuideRing</Effects></c>)");
    auto offer = Enter<Vantrel::GuideDate::GuideToAdGuideTask>(T::GetGuideToAdGuide, 1);
    ASSERT_TRUE(UiDriver::Click("UIGuideTwoBtn(Clone)/CancelBtn").ok);
    Step();
    EXPECT_EQ(Finished(T::GetGuideToAdGuide, 1), 1);
    EXPECT_FALSE(UiDriver::Find("UIGuideTwoBtn(Clone)")) << "declined: the offer goes";

    // While a tutorial battle asked for elsewhere waits for its answer, Go asks for nothing
    // and the step waits; once the answer is in, Go asks and the step ends.
    Enter(T::GetGuideToAdGuide, 2);
    // Takes the guard for this message as another asker would, which keeps it closed until
    // Answered is called.
    ASSERT_TRUE(Vantrel::PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskGuideBattle));
    ASSERT_TRUE(UiDriver::Click("UIGuideTwoBtn(Clone)/GoBtn").ok);
    Step();
    EXPECT_EQ(Finished(T::GetGuideToAdGuide, 2), 0);
    Vantrel::PressGuard::Answered(GCToCS::eMsgToGSToCSFromGC_AskGuideBattle);
    ASSERT_TRUE(UiDriver::Click("UIGuideTwoBtn(Clone)/GoBtn").ok);
    Step();
    EXPECT_EQ(Finished(T::GetGuideToAdGuide, 2), 1);
    // The guard was released just before the click, so finding it closed again means the click
    // itself sent a request.
    EXPECT_FALSE(Vantrel::PressGuard::IsOpen(GCToCS::eMsgToGSToCSFromGC_AskGuideBattle)) << "Go asked";
    EXPECT_EQ(Vantrel::Model::UIGuideModel::Instance().GuideType, 2) << "the next battle is the second tutorial";
    EXPECT_TRUE(UiDriver::Find("UIGuideTwoBtn(Clone)")) << "accepted: it stays until the row is left";

    auto effect = Enter<Vantrel::GuideDate::GuideClickButtonTask>(T::ClickButtonTask, 1);
    engine::GameObject* wolf = engine::GameObject::Create("Wolf");
    // The notice carries the target object, and the effect is parented to it at once, without a
    // frame in between.
    EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_GuideLockTargetCanAbsorb, wolf);
    ASSERT_TRUE(effect->GameObjectEffect);
    EXPECT_EQ(effect->GameObjectEffect->transform()->parent(), wolf->transform());
    EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_GuideLockTargetCanNotAbsorb, wolf);
    // The effect is checked only after a frame has run. Losing the target removes the effect but
    // does not finish the step.
    Step();
    EXPECT_FALSE(effect->GameObjectEffect);
    EXPECT_EQ(Finished(T::ClickButtonTask, 1), 0);
    // The table written above holds only row 1, so id 5 finds nothing.
    Enter(T::ClickButtonTask, 5);
    EXPECT_EQ(Finished(T::ClickButtonTask, 5), 1) << "without a row it finishes at once";
}

}  // namespace
}  // namespace guidetest
