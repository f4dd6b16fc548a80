// What the battle camera does and what it sees: the follow step, the frustum the culling
// scripts test against and the parts they switch, the shake, the spectator's edge scroll,
// the base blast's glide, and the scripts that move or draw things around models.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/AbsorbEffect.h"
#include "battle/BaseDaBomb.h"
#include "battle/BeatFlyMotion.h"
#include "battle/EffectAssetScripts.h"
#include "battle/Entity.h"
#include "battle/HeroPostOutline.h"
#include "battle/OptimizeDynamicBuild.h"
#include "battle/OptimizeDynamicModel.h"
#include "battle/OptimizeStaticEffect.h"
#include "battle/ShakeCamera.h"
#include "battle/SmoothFollow.h"
#include "core/GameMethod.h"
#include "engine/Animation.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "hud/UIDragObCamera.h"

namespace battletest {
namespace {

using engine::Vector3;

// Compares each axis on its own, so a failure shows which one is off; tol bounds each axis, not
// the distance.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Gives each test a tagged main camera with a follow script but no target. Tests either set a
// target and run the follow step by hand, or place the view with LookAt.
class BattleViewTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        camera_ = engine::GameObject::Create("Main Camera");
        camera_->setTag("MainCamera");
        cam_ = camera_->AddComponent<engine::Camera>();
        cam_->fieldOfView = 45;
        follow_ = camera_->AddComponent<SmoothFollow>();
        // LookAt repeats these two values as plain numbers; change them together.
        follow_->distance = 10;
        follow_->height = 10;
    }
    // Places the camera as the follow step would for a target at `at` with yaw 0.
    void LookAt(Vector3 at) {
        // Only x and z of the target count. The ground is taken as 60, so the camera sits at 60 +
        // 10 = 70 and 10 behind in z, looking down at 45 degrees.
        camera_->transform()->setPosition({at.x, 70, at.z - 10});
        camera_->transform()->LookAt({at.x, 60, at.z});
        // The culling scripts test against the stored planes, so moving the camera alone would
        // leave them judging by the old view.
        follow_->RefreshFrustumPlanes();
    }
    engine::GameObject* Thing(const char* name, Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->setPosition(at);
        return go;
    }
    engine::GameObject* camera_ = nullptr;
    engine::Camera* cam_ = nullptr;
    SmoothFollow* follow_ = nullptr;
};

// The camera starts off its final height and yaw, so one step shows how far each is eased, while
// the distance is exact at once.
TEST_F(BattleViewTest, TheFollowStepKeepsDistanceAndHeightWithEasedYawAndHeight) {
    engine::GameObject* hero = Thing("hero", {30, 60, 40});
    hero->transform()->setEulerAngles({0, 90, 0});
    camera_->transform()->setPosition({30, 64, 30});
    camera_->transform()->setEulerAngles({45, 0, 0});
    follow_->target = hero->transform();
    // Supplies the frame time of 1/30 s that the hand-called follow step then uses for its easing.
    Step(1.0 / 30);
    follow_->FixedUpdatePosition();
    // A tenth of the way (3 x 1/30) to the hero's yaw, two fifteenths of the way to 70 high.
    const float yaw = 9 * engine::kDeg2Rad;
    // Worked out: 64 + 6 x 2/30 = 64.4. The yaw goes from 0 to 9 of the hero's 90 degrees, which
    // places the camera at about x 28.44, z 30.12.
    const float height = 64 + (70 - 64) * (2.0f / 30);
    ExpectNear(camera_->transform()->position(), {30 - std::sin(yaw) * 10, height, 40 - std::cos(yaw) * 10}, "placed");
    ExpectNear(camera_->transform()->forward(), (Vector3{30, 60, 40} - camera_->transform()->position()).normalized(),
               "looking at the ground point");
    // The follow step also refreshes the frustum planes, which the culling scripts depend on.
    ASSERT_TRUE(follow_->planes.has_value());
    // A second step in one frame is logged once and still moves the camera.
    const Vector3 before = camera_->transform()->position();
    // No Step lies between the two calls, so both fall in one frame. The count of 1 also shows
    // that the first call logged nothing.
    follow_->FixedUpdatePosition();
    EXPECT_EQ(log_.Count("update more than once in one frame!"), 1);
    EXPECT_NE(camera_->transform()->position(), before);
    // The target destroyed mid-follow stops the follow; the next one takes over.
    engine::DestroyImmediate(hero);
    // Compared exactly below: with its target gone the follow must not move the camera at all, not
    // even to finish the easing.
    const Vector3 stopped = camera_->transform()->position();
    Step();
    follow_->FixedUpdatePosition();
    EXPECT_EQ(camera_->transform()->position(), stopped);
    engine::GameObject* next = Thing("next", {80, 60, 80});
    follow_->target = next->transform();
    Step();
    follow_->FixedUpdatePosition();
    // True when the camera faces p from 10 away on the ground plane. Height is left out, because
    // it is still easing after one step, whereas direction and horizontal distance hold from the
    // first.
    auto looksAt = [&](Vector3 p) {
        const engine::Transform* t = camera_->transform();
        return Vector3::ApproxEqual(t->forward(), (p - t->position()).normalized(), 1e-3f) &&
               std::fabs(Vector3::Distance({t->position().x, 0, t->position().z}, {p.x, 0, p.z}) - 10) < 1e-3f;
    };
    EXPECT_TRUE(looksAt({80, 60, 80}));
    // A scripted camera move holds the follow.
    follow_->CameraMoving = true;
    // The target moves 40 along x, so still looking at the old point proves the camera was held.
    next->transform()->setPosition({120, 60, 80});
    Step();
    follow_->FixedUpdatePosition();
    EXPECT_TRUE(looksAt({80, 60, 80}));
}

TEST_F(BattleViewTest, AModelOutOfViewHasItsPartsOffAndBackOnAsItReturns) {
    // Must come before the spawn: the life plate is one of the four parts compared below.
    AddPlateManager();
    WriteResource("Anim/walk.anim", "<AnimationClip length=\"1\" wrapMode=\"Loop\"/>");
    // Replaces the fixture's plain Soldier model, which lacks the animation, collider and body
    // child this test watches. It is written before the spawn that loads it.
    WriteResource("Monsters/Soldier.prefab",
                  "<Object name=\"Soldier\" layer=\"9\"><Component type=\"Animation\" clip=\"Anim/walk\"/>"
                  "<Component type=\"CapsuleCollider\" radius=\"0.5\" height=\"2\" center=\"0,1,0\"/>"
                  "<Object name=\"hitpoint\"/><Object name=\"buffpoint\"/><Object name=\"point\"/><Object name=\"body\"/>"
                  "</Object>");
    auto soldier = SpawnNpc(8001, kSoldier, EntityCampType::CampTypeA, {20, 60, 20});
    LookAt({20, 60, 20});
    Step();
    // The prefab does not list this script, so finding it here with its entity set shows that
    // spawning attached it.
    auto* cull = soldier->realObject->GetComponent<OptimizeDynamicModel>();
    ASSERT_TRUE(cull && cull->entity);
    EXPECT_TRUE(cull->mVisible);
    // Returns the one state shared by body, collider, animation and plate, and fails the test if
    // they disagree. Its answer therefore speaks for all four.
    auto on = [&] {
        engine::GameObject* m = soldier->realObject.get();
        const bool children = m->transform()->Find("body")->gameObject()->activeSelf();
        const bool collider = m->GetComponent<engine::Collider>()->enabled();
        const bool anim = m->GetComponent<engine::Animation>()->enabled();
        const bool plate = soldier->xueTiaoObj && soldier->xueTiaoObj->activeSelf();
        EXPECT_TRUE(children == collider && collider == anim && anim == plate) << children << collider << anim << plate;
        return children;
    };
    EXPECT_TRUE(on());
    // The view turns away: everything goes off in the same frame.
    LookAt({120, 60, 120});
    Step();
    EXPECT_FALSE(on());
    // Something else switched a child on meanwhile: left as it is while the answer stays.
    soldier->realObject->transform()->Find("body")->gameObject()->SetActive(true);
    // The model is still out of view, so the visibility answer is unchanged and nothing is
    // switched again. Parts are set on a change, not every frame.
    Step();
    EXPECT_TRUE(soldier->realObject->transform()->Find("body")->gameObject()->activeSelf());
    // Put back by hand, so that the return to view starts with all four parts off.
    soldier->realObject->transform()->Find("body")->gameObject()->SetActive(false);
    LookAt({20, 60, 20});
    Step();
    EXPECT_TRUE(on());
    // The camera's switch off: nothing changes.
    follow_->useOptimizeDynamicModel = false;
    // The same turn away that switched everything off before; with the option off the parts stay
    // on.
    LookAt({120, 60, 120});
    Step();
    EXPECT_TRUE(on());
}

TEST_F(BattleViewTest, AModelWithoutWhatTheCullingSwitchesIsLeftAloneWithOneLine) {
    // The fixture's soldier model has neither a collider nor an animation.
    auto soldier = SpawnNpc(8002, kSoldier, EntityCampType::CampTypeB, {20, 60, 20});
    LookAt({120, 60, 120});
    // Three frames out of view with one line expected: the missing collider is reported once, not
    // every frame.
    StepFrames(3);
    EXPECT_EQ(log_.Count("Optimize dynamic model should have collider!"), 1);
    // The model lacks an animation too, but the collider is checked first and its absence ends the
    // check.
    EXPECT_EQ(log_.Count("should have animation!"), 0);
    EXPECT_TRUE(soldier->realObject->transform()->Find("hitpoint")->gameObject()->activeSelf());
    // Has a collider, so it gets past the first check and reaches the one for the animation.
    engine::GameObject* lone = Thing("lone", {});
    lone->AddComponent<engine::SphereCollider>();
    lone->AddComponent<OptimizeDynamicModel>();
    Step();
    EXPECT_EQ(log_.Count("lone Optimize dynamic model should have animation!"), 1);
}

// Steps are chosen around the 0.1 s interval, so each expectation falls clearly before or after a
// test of the view.
TEST_F(BattleViewTest, BuildingsAndStaticEffectsAreTestedEveryTenthOfASecond) {
    engine::GameObject* tower = Thing("tower", {20, 60, 20});
    tower->AddComponent<engine::CapsuleCollider>();
    for (const char* child : {"hitpoint", "buffpoint", "point", "flag", "ruin"}) {
        engine::GameObject* c = engine::GameObject::Create(child);
        c->transform()->SetParent(tower->transform(), false);
    }
    // The tag takes ruin out of the switched children, although its name is not an anchor's.
    tower->transform()->Find("ruin")->gameObject()->setTag("posui");
    auto* build = tower->AddComponent<OptimizeDynamicBuild>();
    engine::GameObject* fx = Thing("fx", {22, 60, 22});
    fx->AddComponent<engine::BoxCollider>()->setSize({2, 2, 2});
    engine::GameObject* glow = engine::GameObject::Create("glow");
    glow->transform()->SetParent(fx->transform(), false);
    fx->AddComponent<OptimizeStaticEffect>();
    LookAt({20, 60, 20});
    Step(0.05);
    // Of the five children three are anchors and one is tagged, which leaves only flag.
    EXPECT_EQ(build->childObjs.size(), 1u) << "only what is neither an anchor nor tagged posui";
    LookAt({120, 60, 120});
    Step(0.04);  // 0.09 s summed: not due yet
    EXPECT_TRUE(tower->GetComponent<engine::Collider>()->enabled());
    // Brings the sum to 0.05 + 0.04 + 0.02 = 0.11 s, past the interval, so the turned view takes
    // effect now.
    Step(0.02);
    EXPECT_FALSE(tower->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(tower->transform()->Find("flag")->gameObject()->activeSelf());
    // The anchors and the tagged child stay on while the building is out of view, because they
    // were never collected.
    EXPECT_TRUE(tower->transform()->Find("point")->gameObject()->activeSelf());
    EXPECT_TRUE(tower->transform()->Find("ruin")->gameObject()->activeSelf());
    EXPECT_FALSE(glow->activeSelf());
    LookAt({20, 60, 20});
    // Two steps add 0.12 s, enough for a test to fall due whatever was left over from the last
    // one.
    StepFrames(2, 0.06);
    EXPECT_TRUE(tower->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(glow->activeSelf());
    // Without the camera's frustum planes nothing is tested.
    follow_->planes.reset();
    // Set before LookAt, which asks for a refresh and would otherwise fill the planes again.
    follow_->useOptimizeDynamicBuild = false;  // also keeps the planes from being refreshed
    LookAt({120, 60, 120});
    // 0.18 s is long enough for a test to be due, so the parts stay on for lack of planes and not
    // for lack of time.
    StepFrames(3, 0.06);
    EXPECT_TRUE(tower->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(glow->activeSelf());
    // A static effect needs a box collider.
    Thing("sphere", {})->AddComponent<engine::SphereCollider>()->gameObject()->AddComponent<OptimizeStaticEffect>();
    Step();
    // The object does have a collider, but a sphere; the line is logged for anything other than a
    // box.
    EXPECT_EQ(log_.Count("Optimize static effect should have collider!"), 1);
}

TEST_F(BattleViewTest, AShakeRunsOneWaveAndIsNotRestarted) {
    auto* shake = camera_->AddComponent<ShakeCamera>();
    // At the origin without rotation the camera's right is world x, so its x position is the
    // shake's offset itself.
    camera_->transform()->setPosition({0, 0, 0});
    camera_->transform()->setEulerAngles({0, 0, 0});
    shake->ShakeScreen(ShakeCamera::ShakeOrient::horizontal, 2, 1, 3, 3, 0);
    shake->ShakeScreen(ShakeCamera::ShakeOrient::vertical, 4, 5, 1, 1, 0);  // dropped
    // Still horizontal, so the second request changed nothing of the running shake.
    EXPECT_EQ(shake->mShakeDir, Vector3(1, 0, 0));
    // A constant amplitude of 3 along the camera's right: sin(f x 2 pi).
    StepFrames(1, 0.25);
    // The first frame samples the wave at its start. The following frames sample a quarter, a half
    // and three quarters: 3, 0 and -3.
    EXPECT_NEAR(camera_->transform()->position().x, 0, 1e-4f);
    Step(0.25);
    EXPECT_NEAR(camera_->transform()->position().x, 3, 1e-4f);
    StepFrames(2, 0.25);
    EXPECT_NEAR(camera_->transform()->position().x, -3, 1e-4f);
    Step(0.25);
    // The fifth frame reaches the end of the wave and stops the shake.
    EXPECT_FALSE(shake->mIsShake);
}

TEST_F(BattleViewTest, TheSpectatorScrollsAtTheScreenEdgesOutsideTheDeadZones) {
    auto* drag = engine::GameObject::Create("UIViewer")->AddComponent<UIDragObCamera>();
    drag->SetUsable(true);
    using D = UIDragObCamera::RectDir;
    // Points on a 1280 x 720 screen. Near a corner two edges meet and give the combined direction:
    // (5, 5) is BottomLeft, but (5, 30) is already far enough from the bottom to be plain Left.
    // (640, 30) is no longer at any edge.
    struct Case {
        engine::Vector2 at;
        D dir;
    } cases[] = {{{640, 30}, D::None},  {{1150, 30}, D::None},   {{5, 715}, D::TopLeft},    {{1275, 715}, D::TopRight},
                 {{5, 5}, D::BottomLeft}, {{5, 30}, D::Left},       {{1275, 5}, D::BottomRight}, {{1275, 300}, D::Right},
                 {{640, 715}, D::Top},    {{300, 5}, D::Bottom},    {{640, 360}, D::None}};
    for (const Case& c : cases) EXPECT_EQ(drag->GetRectDir(c.at), c.dir) << c.at.x << "," << c.at.y;
    // At the left edge it scrolls left (x down, z up under the 45 degree yaw) and leaves the hero.
    follow_->target = Thing("hero", {})->transform();
    camera_->transform()->setPosition({80, 70, 80});
    engine::Input::InjectMouseMove({5, 30});
    Step(0.1);
    // A step of 0.1 s moves 5 along each ground axis: x 80 to 75 and z 80 to 85, with the height
    // unchanged.
    ExpectNear(camera_->transform()->position(), {75, 70, 85}, "scrolled left");
    // Both the script and its target are dropped, since an active follow would pull the camera
    // back to the hero.
    EXPECT_FALSE(follow_->enabled());
    EXPECT_FALSE(follow_->target);
    ExpectNear(camera_->transform()->localEulerAngles(), {45, 45, 0}, "the spectator's view");
    // A step that would take z past 166 is refused whole.
    camera_->transform()->setPosition({80, 70, 162});
    // The mouse is still at the left edge, so this step would take z from 162 to 167. x stays at
    // 80 as well, so the move is refused rather than clipped on one axis.
    Step(0.1);
    ExpectNear(camera_->transform()->position(), {80, 70, 162}, "at the bound");
    drag->SetUsable(false);
    camera_->transform()->setPosition({80, 70, 80});
    // The mouse has not left the edge; only the usable flag keeps the camera still.
    Step(0.1);
    ExpectNear(camera_->transform()->position(), {80, 70, 80}, "not usable");
}

// Covers a full run with hero and base in the same camp, then a run of zero length that isolates
// the wait.
TEST_F(BattleViewTest, TheBaseBlastGlidesWaitsAndBlowsUpTheBase) {
    auto hero = SpawnHero(5001, kLocalAccount, kHeroA, EntityCampType::CampTypeB, {100, 60, 100});
    auto base = SpawnNpc(1, kBase, EntityCampType::CampTypeB, {140, 60, 140});
    camera_->transform()->setPosition({100, 70, 90});
    auto* bomb = camera_->AddComponent<BaseDaBomb>();
    ASSERT_EQ(BaseDaBomb::Instance.get(), bomb);
    // Collects every value the event sends, so the check below catches a repeated call as well as
    // a wrong value.
    std::vector<float> told;
    Callback<float> listen(&told, [&](float v) { told.push_back(v); });
    BaseDaBomb::StartEffectEvent = BaseDaBomb::StartEffectEvent + listen;
    bomb->SetMapPos(base, {20, 70, 10}, {140, 70, 150});
    bomb->isBombBase = true;
    // The hero's own base (camp B): the goal is its own, so the defeat clip.
    ExpectNear(bomb->move, Vector3{100, 70, 90} + Vector3{40, 10, 50}, "the goal");
    ExpectNear(bomb->posDest, bomb->move, "the hero's own camp");
    // Long enough for both the glide and the wait; isBombBase clears itself only when both are
    // over.
    StepFor(6, 0.05);
    EXPECT_FALSE(bomb->isBombBase);
    ExpectNear(camera_->transform()->position(), bomb->move, "arrived", 1e-5f);
    EXPECT_EQ(told, std::vector<float>{4});
    // The event is static and the listener writes to a local vector, so it must be removed before
    // the test returns.
    BaseDaBomb::StartEffectEvent = BaseDaBomb::StartEffectEvent - listen;
    // Already at the goal, it still waits a full second.
    auto* again = engine::GameObject::Create("cam2")->AddComponent<BaseDaBomb>();
    // Goal and position coincide, so no glide remains and only the wait is timed: still running at
    // 0.9 s, over by 1.1 s.
    again->move = again->transform()->position();
    again->isBombBase = true;
    StepFor(0.9, 0.05);
    EXPECT_TRUE(again->isBombBase);
    StepFor(0.2, 0.05);
    EXPECT_FALSE(again->isBombBase);
    (void)hero;
}

TEST_F(BattleViewTest, TheOutlineCopiesTheMainCameraAndComposesItsImage) {
    engine::GameObject* second = engine::GameObject::Create("Outline");
    auto* outlineCam = second->AddComponent<engine::Camera>();
    // Distinctive values, so that a match on the outline camera can only come from copying.
    cam_->nearClipPlane = 0.5f;
    cam_->farClipPlane = 300;
    cam_->rect = {0, 0, 0.5f, 1};
    auto* outline = camera_->AddComponent<HeroPostOutline>();
    outline->m_mainCamera = cam_;
    outline->m_outlineCamera = outlineCam;
    outline->m_borderWidth = 2;
    // AddComponent ran before the cameras and the width were assigned; switching off and on runs
    // the enabling code again with them in place.
    outline->setEnabled(false);
    outline->setEnabled(true);
    EXPECT_FLOAT_EQ(outlineCam->fieldOfView, 45);
    EXPECT_FLOAT_EQ(outlineCam->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(outlineCam->farClipPlane, 300);
    EXPECT_EQ(outlineCam->rect, cam_->rect);
    EXPECT_FLOAT_EQ(outlineCam->aspect(), cam_->aspect());
    // The second camera stays disabled and is rendered by the script, which the render count of 1
    // below confirms.
    EXPECT_FALSE(outlineCam->enabled());
    ASSERT_TRUE(outline->_outlineSolidMat);
    EXPECT_EQ(outline->_outlineSolidMat->shader, "Hidden/Hero/OutlineSolid");
    EXPECT_NE(outline->_outlineSolidMat->shaderSource.find("(0.39,0.39,0.39,1)"), std::string::npos);
    EXPECT_EQ(outline->_outlineSolidMat->hideFlags, engine::HideFlags::HideAndDontSave);
    engine::Graphics::ResetCounters();
    // Changed after enabling, so seeing 50 on the outline camera shows that the settings are
    // copied at each render and not just once.
    cam_->fieldOfView = 50;
    cam_->Render();
    EXPECT_FLOAT_EQ(outlineCam->fieldOfView, 50);
    EXPECT_EQ(outlineCam->renderCount(), 1);
    EXPECT_EQ(engine::Graphics::multiTapCount(), 1);
    // One tap, offset by the border width of 2 on both axes.
    EXPECT_EQ(engine::Graphics::lastOffsets(), std::vector<engine::Vector2>{engine::Vector2(2, 2)});
    EXPECT_EQ(engine::Graphics::screenWrites(), 2);
    // Each temporary texture taken during the render has been given back; one kept would add up
    // frame after frame.
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
    outline->setEnabled(false);
    EXPECT_FALSE(outline->_outlineSolidMat);
    EXPECT_FALSE(outline->_blurMaterial);
    // A device without image effects switches it off.
    engine::SystemInfo::supportsImageEffects = false;
    outline->setEnabled(true);
    // The flag is static, so it is restored at once for the tests that follow.
    engine::SystemInfo::supportsImageEffects = true;
    EXPECT_FALSE(outline->enabled());
}

TEST_F(BattleViewTest, KnockUpsAndSoulsOnModelsThatLackTheirParts) {
    // A knock-up without its clip flies all the same, with one line.
    engine::GameObject* model = Thing("bare", {5, 60, 5});
    auto* fly = model->AddComponent<BeatFlyMotion>();
    fly->BeatFly(1003, "knockup", 12, -30, 0, 40, 0, 1);
    EXPECT_EQ(log_.Count("bare has no clip knockup to fly with"), 1);
    // Without a clip there is no length to derive the stay from, so a tiny positive time is used.
    EXPECT_FLOAT_EQ(fly->mStayTime, 0.0001f);
    StepFor(0.2, 0.02);
    EXPECT_GT(model->transform()->position().y, 61);
    StepFor(2, 0.02);
    EXPECT_FALSE(fly->mEnable);
    // Compared with the starting height: the flight ends exactly where it began, not a little
    // above or below.
    EXPECT_FLOAT_EQ(model->transform()->position().y, 60);
    // A soul whose monster goes away mid-flight disappears at once.
    WriteResource("effect/other/soul_absorb.prefab",
                  "<Object name=\"soul\"><Component type=\"AbsorbEffect\"/></Object>");
    auto hero = SpawnHero(5001, kLocalAccount, kHeroA, EntityCampType::CampTypeA, {0, 60, 0});
    engine::GameObject* monster = Thing("monster", {10, 60, 0});
    AbsorbEffect* soul = AbsorbEffect::createAbsorbEffect(hero, monster, hero->realObject.get());
    ASSERT_TRUE(soul);
    // Held through a Ref, which turns false once the object is destroyed; a raw pointer could not
    // be tested at the end.
    const engine::Ref<engine::GameObject> flying = soul->gameObject();
    EXPECT_EQ(hero->AbsorbProgressEffect.get(), flying.get());
    Step(0.1);
    // The soul starts at the monster's x of 10 and covers the 10 to the hero in 3 s, so after 0.1
    // s it is at about 9.667.
    EXPECT_NEAR(flying->transform()->position().x, 10 - 10 * 0.1f / 3, 1e-4f);
    engine::DestroyImmediate(monster);
    Step();
    EXPECT_FALSE(flying);
}

TEST_F(BattleViewTest, AssetScriptsAnimateAndTintTheirObjects) {
    // The value at zero input is the middle of the range checked below: (1.5 + 1.85) / 2 = 1.675.
    EXPECT_NEAR(LightFlicker::Intensity(0, 0, 0), 1.675f, 1e-6f);
    engine::GameObject* lamp = Thing("lamp", {});
    auto* light = lamp->AddComponent<engine::Light>();
    lamp->AddComponent<LightFlicker>();
    for (int i = 0; i < 50; ++i) {
        Step(0.037);
        EXPECT_GE(light->intensity, 1.5f);
        EXPECT_LE(light->intensity, 1.85f);
    }
    // A render queue change waits for a material, then makes its own copy once.
    engine::GameObject* fx = Thing("fx", {});
    auto* renderer = fx->AddComponent<engine::MeshRenderer>();
    auto* queue = fx->AddComponent<ChangeRenderQ>();
    queue->renderQueue = 3100;
    // With no material yet the script keeps waiting, and change stays false without an error.
    StepFrames(3);
    EXPECT_FALSE(queue->change);
    auto shared = std::make_shared<engine::Material>("Particles");
    renderer->setSharedMaterial(shared);
    Step();
    ASSERT_TRUE(queue->change);
    EXPECT_EQ(renderer->sharedMaterial()->renderQueue, 3100);
    // The shared material keeps its queue, so other renderers using it are unaffected by the
    // copy's 3100.
    EXPECT_EQ(shared->renderQueue, 2000);
    // The scroller moves "_MainTex" of its slot by its speeds.
    auto* scroll = fx->AddComponent<Vy_UVScroller>();
    scroll->speedX = 1;
    StepFrames(4, 0.25);
    // After 4 x 0.25 = 1 s the offset equals the speeds. The test sets only speedX, so 0.5 is the
    // default in the other direction.
    EXPECT_EQ(renderer->materialAt(0)->GetTextureOffset("_MainTex"), engine::Vector2(1, 0.5f));
    // The renderer has a single material, so slot 3 does not exist; three frames still log one
    // line.
    scroll->targetMaterialSlot = 3;
    StepFrames(3);
    EXPECT_EQ(log_.Count("Vy_UVScroller on fx has no material in that slot"), 1);
    // A turn about its own axes by axis x rate degrees a second.
    auto* turn = fx->AddComponent<Rotate>();
    turn->axis = {0, 1, 0};
    turn->rate = 90;
    fx->transform()->setEulerAngles({});
    StepFrames(4, 0.25);
    // 90 degrees a second for 4 x 0.25 s makes a quarter turn from the rotation reset above.
    EXPECT_NEAR(fx->transform()->eulerAngles().y, 90, 1e-3f);
    // The tint goes through a property block, fully opaque.
    engine::GameObject* tinted = Thing("tinted", {});
    tinted->AddComponent<engine::MeshRenderer>();
    auto* tint = tinted->AddComponent<ParticleAdditiveColor>();
    (void)tint;
    engine::MaterialPropertyBlock block;
    // Read without a Step after AddComponent, so the tint is applied as the script is added. White
    // is its default colour.
    tinted->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_TintColor"), engine::Color::white());
    Thing("plain", {})->AddComponent<LightFlicker>();
    // A flicker without a light does nothing on each of the three frames and logs only once.
    StepFrames(3);
    EXPECT_EQ(log_.Count("LightFlicker on plain has no light"), 1);
}

}  // namespace
}  // namespace battletest
