/*
 * Exercises static UI helpers that look up the UI camera, remove its children by name and start
 * alpha tweens. The helpers find the camera themselves, so the tests vary the scene instead of
 * passing a camera in. Only the removal test loads a UI root, which leaves the first test without
 * a camera.
 */
#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "core/GameMethod.h"
#include "game/QelVantrel.h"
#include "core/UICommonMethod.h"
#include "engine/SceneManager.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "testkit/EngineFixture.h"

using GameDefine::GameMethod;

namespace {

class UiHelpersTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before BootUiRoot, whose scene text names a game component by type.
        Vantrel::RegisterGameComponents();
    }
    void BootUiRoot() {
        WriteResource("Scenes/Ui.scene",
                      "<Scene><Object name='VantrelUI'><Component type='VantrelUI'/>"
                      "<Object name='Camera'><Component type='UICamera'/></Object></Object></Scene>");
        engine::SceneManager::LoadScene("Ui");
    }
};

TEST_F(UiHelpersTest, WithoutAUiCameraTheHelpersDoNothing) {
    EXPECT_EQ(GameMethod::GetUiCamera(), nullptr);
    GameMethod::RemoveUI("anything");
    EXPECT_EQ(UICommon::UICommonMethod::GetWorldPos({10, 20}), engine::Vector3::zero());
}

TEST_F(UiHelpersTest, RemoveUIDestroysEveryDirectChildOfThatName) {
    BootUiRoot();
    ASSERT_NE(GameMethod::GetUiCamera(), nullptr);
    engine::Transform* cam = GameMethod::GetUiCamera()->transform();
    // Two children share the name, so stopping at the first match would leave two children instead
    // of one.
    for (const char* n : {"morvelin(Clone)", "morvelin(Clone)", "keep"})
        engine::GameObject::Create(n)->transform()->SetParent(cam, false);
    GameMethod::RemoveUI("morvelin(Clone)");
    // Checked without stepping a frame, so removal has to show as soon as the call returns. The
    // assert also guards GetChild(0) below.
    ASSERT_EQ(cam->childCount(), 1);
    EXPECT_EQ(cam->GetChild(0)->gameObject()->name(), "keep");
}

TEST_F(UiHelpersTest, AlphaTweensStartOnEveryWidgetAndNoneWithoutWidgets) {
    auto* bare = engine::GameObject::Create("Bare");
    EXPECT_EQ(UICommon::UICommonMethod::TweenAlphaBegin(bare, 0.5f, 0), nullptr);
    auto* root = engine::GameObject::Create("Root");
    root->AddComponent<engine::ui::Widget>();
    auto* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->AddComponent<engine::ui::Widget>();
    engine::ui::Tween* first = UICommon::UICommonMethod::TweenAlphaBegin(root, 0.5f, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject(), root);
    // The returned tween is only the root's, so the child's is looked up separately.
    EXPECT_NE(child->GetComponent<engine::ui::TweenAlpha>(), nullptr);
    // Runs 0.6 s in 0.05 s steps, past the 0.5 s tween, so the child's alpha has reached its end
    // value.
    StepFor(0.6, 0.05);
    EXPECT_FLOAT_EQ(child->GetComponent<engine::ui::Widget>()->alpha(), 0.0f);
}

}  // namespace
