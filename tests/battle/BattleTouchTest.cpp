// The joystick and the tap recogniser under the engine's own input: presses, drags and
// releases through the UI camera, taps through the battle camera.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/BattleUtil.h"
#include "battle/Entity.h"
#include "battle/TapSensor.h"
#include "battle/VirtualStickUI.h"
#include "core/GameMethod.h"
#include "core/GameState/IGameState.h"
#include "core/VantrelUI.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/MessageHandlers.h"
#include "engine/Physics.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "ui/ButtonOnPress.h"

namespace battletest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Vantrel::GameState::GameStateType;

struct BattleState : Vantrel::GameState::IGameState {
    GameStateType GetStateType() override { return GameStateType::GS_Play; }
    void Enter() override {}
    GameStateType Update(float) override { return GameStateType::GS_Continue; }
    void Exit() override {}
};

// The mouse as a desktop player uses it.
void Down(Vector2 p, int button = 0) { engine::Input::InjectMouseDown(button, p); }
void Move(Vector2 p) { engine::Input::InjectMouseMove(p); }
void Up(Vector2 p, int button = 0) { engine::Input::InjectMouseUp(button, p); }
void Finger(int id, Vector2 p, engine::TouchPhase phase) {
    engine::Touch t;
    t.fingerId = id;
    t.position = p;
    t.phase = phase;
    engine::Input::InjectTouch(t);
}

class JoystickTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Vantrel::GameState::GameStateManager::Instance().currentState = &play_;
        Vantrel::GameEntity::MapCameraType() = 1;
        // The persistent UI root with its camera, which turns touches into UI-plane points.
        engine::GameObject* root = engine::GameObject::Create("VantrelUI");
        engine::GameObject* ui = engine::GameObject::Create("Camera");
        ui->transform()->SetParent(root->transform(), false);
        ui->AddComponent<engine::ui::UICamera>();
        root->AddComponent<VantrelUI>();
        ui_ = ui->transform();
        // The joystick as its layout builds it: base at (-470, -200), its 260-pixel area, the knob.
        engine::GameObject* base = engine::GameObject::Create("VirtualStick");
        base->transform()->SetParent(ui_, false);
        base->transform()->setLocalPosition({-470, -200, 0});
        base->AddComponent<engine::ui::Sprite>();
        base->AddComponent<engine::BoxCollider>()->setSize({260, 260, 0});
        base->AddComponent<ButtonOnPress>();
        engine::GameObject* knob = engine::GameObject::Create("stick");
        knob->transform()->SetParent(base->transform(), false);
        knob->AddComponent<engine::ui::Sprite>();
        stick_ = base->AddComponent<VirtualStickUI>();
        stick_->adjustRadius = 70;
        hero_ = SpawnHero(5001, kLocalAccount, kHeroA, EntityCampType::CampTypeB, {20, 60, 20});
        StepFor(0.5, 0.05);  // game time well past the first send interval
    }
    void TearDown() override {
        Vantrel::GameState::GameStateManager::Instance().currentState = nullptr;
        Vantrel::GameEntity::MapCameraType() = 1;
        BattleFixture::TearDown();
    }
    Vector3 Knob() const { return stick_->point->localPosition(); }
    FSM::FsmState State() const { return hero_->FSM->State(); }

    const Vector2 centre_{170, 160};  // the base's centre on a 1280 x 720 screen
    BattleState play_;
    engine::Transform* ui_ = nullptr;
    VirtualStickUI* stick_ = nullptr;
    std::shared_ptr<Iplayer> hero_;
};

TEST_F(JoystickTest, TheKnobStaysOnTheRimAndItsDirectionIsTurnedByTheCampsYaw) {
    const Vector3 home = stick_->transform()->localPosition();
    EXPECT_EQ(stick_->VirtualStickState, VirtualStickUI::StickState::InActiveState);
    Down(centre_ + Vector2{40, -20});
    Step(0.05);
    EXPECT_EQ(stick_->transform()->localPosition(), (home + Vector3{40, -20, 0})) << "the base under the finger";
    EXPECT_EQ(stick_->VirtualStickState, VirtualStickUI::StickState::MoveState);
    Move(centre_ + Vector2{40, 280});
    Step(0.05);
    EXPECT_NEAR(Knob().x, 0, 1e-3f);
    EXPECT_NEAR(Knob().y, 70, 1e-3f) << "on the rim, straight up";
    // Camp B with camera type 1: screen up turned by -135 degrees.
    EXPECT_EQ(State(), FSM::FsmState::FSM_STATE_ADMOVE);
    EXPECT_NEAR(hero_->EntityFSMDirection.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(hero_->EntityFSMDirection.z, -std::sqrt(0.5f), 1e-4f);
    // Two drag steps 0.03 s apart: the knob follows both, one request goes out.
    const float sent = stick_->MoveSendTime;
    Move(centre_ + Vector2{120, -20});
    Step(0.03);
    EXPECT_NEAR(Knob().x, 70, 1e-3f);
    EXPECT_EQ(stick_->MoveSendTime, sent);
    Move(centre_ + Vector2{40, -100});
    Step(0.03);
    EXPECT_NEAR(Knob().y, -70, 1e-3f);
    EXPECT_GT(stick_->MoveSendTime, sent);
    // The release: the base back home, the knob centred, the hero free.
    Up(centre_ + Vector2{40, -100});
    Step(0.05);
    EXPECT_EQ(stick_->transform()->localPosition(), home);
    EXPECT_EQ(Knob(), Vector3::zero());
    EXPECT_EQ(State(), FSM::FsmState::FSM_STATE_FREE);
    EXPECT_EQ(stick_->VirtualStickState, VirtualStickUI::StickState::InActiveState);
    // Other camps have no view direction.
    EXPECT_EQ(VirtualStickUI::WorldDirection({0, 0, 1}, 0, 1), Vector3::zero());
    EXPECT_EQ(log_.Count("no valid entity camp type!"), 1);
    EXPECT_EQ(VirtualStickUI::WorldDirection({1, 0, 0}, 1, 0), Vector3(1, 0, 0));
}

TEST_F(JoystickTest, ARunningHeroOrOneUnderAStopBuffIsNotPredicted) {
    hero_->OnFSMStateChange(FSM::EntityRunFSM::Instance());
    const float sent = stick_->MoveSendTime;
    Down(centre_);
    Step(0.05);
    Move(centre_ + Vector2{0, 50});
    Step(0.05);
    EXPECT_GT(stick_->MoveSendTime, sent) << "the request goes out";
    EXPECT_EQ(State(), FSM::FsmState::FSM_STATE_RUN);
    Up(centre_ + Vector2{0, 50});
    Step(0.05);
    // Made unusable while a touch is held (the hero dies, an altar opens): closed at once.
    hero_->OnFSMStateChange(FSM::EntityFreeFSM::Instance());
    Down(centre_);
    Step(0.05);
    Move(centre_ + Vector2{0, 50});
    Step(0.05);
    ASSERT_EQ(State(), FSM::FsmState::FSM_STATE_ADMOVE);
    VirtualStickUI::SetUsable(false);
    EXPECT_EQ(State(), FSM::FsmState::FSM_STATE_FREE);
    EXPECT_EQ(stick_->VirtualStickState, VirtualStickUI::StickState::InActiveState);
    // While unusable the drag does nothing; the release still closes.
    const float before = stick_->MoveSendTime;
    Move(centre_ + Vector2{50, 50});
    Step(0.1);
    EXPECT_EQ(stick_->MoveSendTime, before);
    EXPECT_EQ(Knob(), Vector3::zero());
    Up(centre_ + Vector2{50, 50});
    Step(0.05);
    VirtualStickUI::SetUsable(true);
    EXPECT_TRUE(stick_->canUse);
}

TEST_F(JoystickTest, ASecondFingerElsewhereLeavesTheKnobToTheFirst) {
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    Finger(1, centre_, engine::TouchPhase::Began);
    Step(0.05);
    Finger(1, centre_ + Vector2{30, 0}, engine::TouchPhase::Moved);
    Step(0.05);
    EXPECT_NEAR(Knob().x, 30, 1e-3f);
    // A second finger goes down on the far side of the screen and moves: the knob stays.
    Finger(2, {1000, 400}, engine::TouchPhase::Began);
    Step(0.05);
    Finger(2, {1100, 300}, engine::TouchPhase::Moved);
    Step(0.05);
    EXPECT_NEAR(Knob().x, 30, 1e-3f);
    EXPECT_NEAR(Knob().y, 0, 1e-3f);
    Finger(2, {1100, 300}, engine::TouchPhase::Ended);
    Step(0.05);
    EXPECT_EQ(stick_->VirtualStickState, VirtualStickUI::StickState::MoveState);
    Finger(1, centre_ + Vector2{0, 40}, engine::TouchPhase::Moved);
    Step(0.05);
    EXPECT_NEAR(Knob().y, 40, 1e-3f);
    Finger(1, centre_ + Vector2{0, 40}, engine::TouchPhase::Ended);
    Step(0.05);
    EXPECT_EQ(stick_->VirtualStickState, VirtualStickUI::StickState::InActiveState);
    engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST(JoystickDirectionTest, EachCampTurnsTheStickByItsOwnYawOnEitherCameraType) {
    const float h = std::sqrt(0.5f);
    const struct {
        int camp, cameraType;
        Vector3 up, right;  // the world directions of the stick pushed to screen up and right
    } cases[] = {
        {1, 1, {h, 0, h}, {h, 0, -h}},     // 45 degrees
        {2, 1, {-h, 0, -h}, {-h, 0, h}},   // -135 degrees
        {1, 2, {0, 0, 1}, {1, 0, 0}},      // 0 degrees
        {2, 2, {0, 0, -1}, {-1, 0, 0}},    // -180 degrees
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("camp " + std::to_string(c.camp) + " camera type " + std::to_string(c.cameraType));
        const Vector3 up = VirtualStickUI::WorldDirection({0, 0, 1}, c.camp, c.cameraType);
        const Vector3 right = VirtualStickUI::WorldDirection({1, 0, 0}, c.camp, c.cameraType);
        for (const auto& [got, want] : {std::pair{up, c.up}, std::pair{right, c.right}}) {
            EXPECT_NEAR(got.x, want.x, 1e-5f);
            EXPECT_NEAR(got.z, want.z, 1e-5f);
        }
    }
}

// A unit that counts its taps.
class Tapped : public engine::Behaviour {
    ENGINE_COMPONENT(Tapped)
public:
    void OnFingerClick() { ++taps; }
    int taps = 0;
};

class TapSensorTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::MessageHandlers::Add("OnFingerClick", &Tapped::OnFingerClick);
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->transform()->setPosition({0, 10, -10});
        cam->transform()->LookAt({0, 0, 0});
        engine::GameObject* ui = engine::GameObject::Create("UIRoot");
        ui->transform()->setPosition({5000, 0, 0});  // the UI's own space, away from the map
        ui->AddComponent<engine::ui::UICamera>();
        ui_ = ui->transform();
        unit_ = engine::GameObject::Create("unit");
        unit_->setLayer(engine::LayerMask::NameToLayer("Entity"));
        unit_->AddComponent<engine::SphereCollider>()->setRadius(1);
        taps_ = unit_->AddComponent<Tapped>();
        sensor_ = engine::GameObject::Create("TapSensor")->AddComponent<TapSensor>();
        Step();
    }
    void TearDown() override {
        engine::MessageHandlers::Remove("OnFingerClick");
        Entity::Register();
        BattleFixture::TearDown();
    }
    // A widget over the screen centre, where the unit is.
    engine::GameObject* Widget(const char* name) {
        engine::GameObject* w = engine::GameObject::Create(name);
        w->transform()->SetParent(ui_, false);
        w->AddComponent<engine::ui::Sprite>();
        w->AddComponent<engine::BoxCollider>();
        return w;
    }
    const Vector2 centre_{640, 360};
    engine::Transform* ui_ = nullptr;
    engine::GameObject* unit_ = nullptr;
    Tapped* taps_ = nullptr;
    TapSensor* sensor_ = nullptr;
};

TEST_F(TapSensorTest, TapsReachUnitsUnlessAWidgetOtherThanGameUITakesThem) {
    ASSERT_EQ(sensor_->SelectionObject(centre_), unit_);
    EXPECT_EQ(sensor_->SelectionObject({10, 10}), nullptr);
    // Each button that goes down taps once; a right-click taps like a left-click.
    Down(centre_);
    Step();
    Up(centre_);
    Step();
    Down(centre_, 1);
    Step();
    Up(centre_, 1);
    Step();
    EXPECT_EQ(taps_->taps, 2);
    // A unit of another layer is not tapped.
    unit_->setLayer(0);
    Down(centre_);
    Step();
    Up(centre_);
    Step();
    EXPECT_EQ(taps_->taps, 2);
    unit_->setLayer(engine::LayerMask::NameToLayer("Entity"));
    // Behind a HUD button nothing; behind "GameUI" the tap goes through.
    engine::GameObject* button = Widget("ShopBtn");
    Down(centre_);
    Step();
    Up(centre_);
    Step();
    EXPECT_EQ(taps_->taps, 2);
    button->setName("GameUI");
    Down(centre_);
    Step();
    Up(centre_);
    Step();
    EXPECT_EQ(taps_->taps, 3);
    // Without a main camera no tap is sent.
    engine::GameObject::Find("Main Camera")->SetActive(false);
    Down(centre_);
    Step();
    EXPECT_EQ(taps_->taps, 3);
    EXPECT_EQ(sensor_->currentTouch.dragState, TapSensor::TouchDragState::Begin) << "drag tracking goes on";
}

// An altar's trigger sphere (where heroes hand it soldiers) reaches far around it on the same
// layer: a tap goes to the unit standing in it, and to the altar only on its own body.
TEST_F(TapSensorTest, ATapPassesThroughTriggersToTheUnitInsideThem) {
    engine::GameObject* altar = engine::GameObject::Create("altar");
    altar->setLayer(engine::LayerMask::NameToLayer("Entity"));
    altar->transform()->setPosition({3, 0, 0});
    auto* area = altar->AddComponent<engine::SphereCollider>();
    area->setRadius(6);
    area->setIsTrigger(true);
    altar->AddComponent<engine::SphereCollider>()->setRadius(0.5f);
    Step();
    EXPECT_EQ(sensor_->SelectionObject(centre_), unit_);
    const engine::Vector3 body = engine::Camera::main()->WorldToScreenPoint({3, 0, 0});
    EXPECT_EQ(sensor_->SelectionObject({body.x, body.y}), altar);
    Down(centre_);
    Step();
    Up(centre_);
    Step();
    EXPECT_EQ(taps_->taps, 1);
}

TEST_F(TapSensorTest, AFingerRestingOnAUnitTapsItEveryFrame) {
    sensor_->useMouse = false;
    Finger(0, centre_, engine::TouchPhase::Began);
    StepFrames(3);
    EXPECT_EQ(taps_->taps, 3);
    Finger(0, centre_, engine::TouchPhase::Ended);
    StepFrames(2);
    EXPECT_EQ(taps_->taps, 4);
}

TEST_F(TapSensorTest, DragsAreClassifiedPastTheirThreshold) {
    sensor_->useMouse = false;
    int begins = 0, drags = 0, overs = 0;
    std::vector<TapSensor::DragDirectionEnum> dirs;
    sensor_->DragBegin = sensor_->DragBegin + TapSensor::OnDragBegin(&begins, [&](Vector2) { ++begins; });
    sensor_->Drag = sensor_->Drag + TapSensor::OnDrag(&drags, [&](Vector2, Vector2) { ++drags; });
    sensor_->DragOver = sensor_->DragOver + TapSensor::OnDragOver(&overs, [&](Vector2) { ++overs; });
    sensor_->DragDirection = sensor_->DragDirection +
        TapSensor::OnDragDirection(&dirs, [&](TapSensor::DragDirectionEnum d, float) { dirs.push_back(d); });
    const Vector2 from{100, 100};
    Finger(0, from, engine::TouchPhase::Began);
    Step();
    // 59 pixels in all: never a drag.
    for (int x : {20, 40, 59}) {
        Finger(0, from + Vector2{static_cast<float>(x), 0}, engine::TouchPhase::Moved);
        Step();
    }
    EXPECT_EQ(begins + drags, 0);
    // At 61 the drag begins once, then every frame of the press raises the drag events.
    Finger(0, from + Vector2{61, 0}, engine::TouchPhase::Moved);
    Step();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(drags, 1);
    StepFrames(2);
    Finger(0, from + Vector2{61, 30}, engine::TouchPhase::Moved);
    Step();
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(drags, 4);
    EXPECT_EQ(dirs.back(), TapSensor::DragDirectionEnum::DragUp);
    EXPECT_EQ(dirs[1], TapSensor::DragDirectionEnum::DragDirNone) << "a still frame has no direction";
    Finger(0, from + Vector2{61, 30}, engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(sensor_->currentTouch.dragState, TapSensor::TouchDragState::End);
    // The direction of a frame's movement, and each of its axes.
    EXPECT_EQ(sensor_->GetMoveDirection({5, -20}), TapSensor::DragDirectionEnum::DragDown);
    auto fix = sensor_->GetMoveFixDirection({5, -20});
    EXPECT_EQ(std::vector<TapSensor::DragDirectionEnum>(fix.begin(), fix.end()),
              (std::vector<TapSensor::DragDirectionEnum>{TapSensor::DragDirectionEnum::DragRight,
                                                         TapSensor::DragDirectionEnum::DragDown}));
    EXPECT_EQ(sensor_->GetMoveDirection({5, 7}), TapSensor::DragDirectionEnum::DragDirNone);
    EXPECT_EQ(sensor_->GetMoveFixDirection({5, 7}).count, 0);
}

}  // namespace
}  // namespace battletest
