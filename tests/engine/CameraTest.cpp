// Camera projection, conversions and visibility.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "testkit/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testkit::EngineFixture {
protected:
    // The resolution is fixed after the base set-up because the expected numbers below come from
    // it, such as the screen centre at (640, 360).
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetResolution(1280, 720);
    }
    Camera* Make(const char* name, Vector3 pos, Vector3 euler, bool ortho) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        go->transform()->setEulerAngles(euler);
        auto* c = go->AddComponent<Camera>();
        c->orthographic = ortho;
        // An orthographic size is half the view height, so 360 on a 720 pixel screen makes one
        // world unit one pixel.
        c->orthographicSize = 360;
        return c;
    }
};

TEST_F(CameraTest, WorldScreenAndViewportConversionsRoundTrip) {
    struct Case {
        const char* name;
        Vector3 pos, euler;
        bool ortho;
    };
    const Case cases[] = {
        {"perspective at the origin", {0, 0, 0}, {0, 0, 0}, false},
        {"perspective tilted like a battle camera", {10, 20, -15}, {45, 30, 0}, false},
        {"orthographic", {5, -3, -10}, {0, 0, 0}, true},
        {"orthographic rolled", {0, 0, -10}, {0, 0, 30}, true},
    };
    // The z of a screen point is its depth in front of the camera, which is why it has to survive
    // the round trip along with x and y.
    const Vector3 screens[] = {{640, 360, 10}, {0, 0, 5}, {1280, 720, 50}, {100, 650, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* cam = Make(c.name, c.pos, c.euler, c.ortho);
        for (Vector3 s : screens) {
            Vector3 world = cam->ScreenToWorldPoint(s);
            Vector3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, s.x, 0.05f);
            EXPECT_NEAR(back.y, s.y, 0.05f);
            EXPECT_NEAR(back.z, s.z, 1e-3f);
            Vector3 vp = cam->WorldToViewportPoint(world);
            EXPECT_NEAR(vp.x, s.x / 1280, 1e-4f);
            // The viewport point still carries the depth, so it can be turned back into the same
            // world point without the screen point.
            Vector3 w2 = cam->ViewportToWorldPoint(vp);
            EXPECT_TRUE(Vector3::ApproxEqual(w2, world, 1e-2f));
            // The ray through the point passes through the world point.
            Ray r = cam->ScreenPointToRay(s);
            // Projecting the offset from the ray's origin onto its direction gives the distance to
            // the ray's closest point. That point equals the world point only if the ray really
            // passes through it. The direction must have unit length for this to hold.
            Vector3 onRay = r.GetPoint(Vector3::Dot(world - r.origin, r.direction));
            EXPECT_TRUE(Vector3::ApproxEqual(onRay, world, 1e-2f));
        }
    }
}

TEST_F(CameraTest, ScreenCentreIsOnTheAxisAndAPixelCameraMapsOneUnitToOnePixel) {
    Camera* persp = Make("P", {0, 0, 0}, {0, 0, 0}, false);
    EXPECT_TRUE(Vector3::ApproxEqual(persp->ScreenToWorldPoint({640, 360, 7}), {0, 0, 7}));
    Camera* ui = Make("UI", {0, 0, -10}, {0, 0, 0}, true);  // size = height / 2
    // From the centre, x is 640 + 100 = 740 and y is 360 - 50 = 310. The depth is 0 - (-10) = 10.
    Vector3 s = ui->WorldToScreenPoint({100, -50, 0});
    EXPECT_NEAR(s.x, 740, 1e-3f);
    EXPECT_NEAR(s.y, 310, 1e-3f);
    EXPECT_NEAR(s.z, 10, 1e-4f);
    // A point on the world plane z = 0 under a touch (depth = minus the camera's z).
    EXPECT_TRUE(Vector3::ApproxEqual(ui->ScreenToWorldPoint({0, 0, 10}), {-640, -360, 0}));
}

TEST_F(CameraTest, FrustumTestsPointsAndBoxes) {
    Camera* cam = Make("C", {0, 0, 0}, {0, 0, 0}, false);
    cam->farClipPlane = 100;
    EXPECT_TRUE(cam->IsVisible(Vector3{0, 0, 10}));
    EXPECT_FALSE(cam->IsVisible(Vector3{0, 0, -10}));    // behind
    EXPECT_FALSE(cam->IsVisible(Vector3{0, 0, 150}));    // past the far plane
    EXPECT_FALSE(cam->IsVisible(Vector3{100, 0, 10}));   // off to the side
    // Both boxes share the centre that was just refused as a point. Only the first is wide enough
    // to reach the view, so the answer must depend on the box's extent and not on its centre.
    EXPECT_TRUE(cam->IsVisible(Bounds{{100, 0, 10}, {95, 1, 1}}));  // a box reaching into view
    EXPECT_FALSE(cam->IsVisible(Bounds{{100, 0, 10}, {5, 1, 1}}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = Make("A", {}, {}, false);
    Camera* b = Make("B", {}, {}, false);
    Camera* c = Make("C", {}, {}, false);
    // The first camera made stays untagged, so being first is not enough to become main.
    b->gameObject()->setTag("MainCamera");
    c->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    EXPECT_EQ(Camera::allCamerasCount(), 3);
    // An inactive camera leaves the list as well as the choice of main, so the next tagged one
    // takes over.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), c);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, c}));
    DestroyImmediate(c->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    // Asked every frame, the answer follows every change that decides it.
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), b);
    b->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    b->setEnabled(true);
    EXPECT_EQ(Camera::main(), b);
    // The camera's own active flag stays set here; it is the inactive parent that hides it. A
    // cached answer would have to notice changes higher up in the hierarchy too.
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    b->transform()->SetParent(hidden->transform());
    EXPECT_EQ(Camera::main(), nullptr);
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(Camera::main(), b);
    // Moving the tag from one camera to another changes the answer with no camera being enabled,
    // disabled or destroyed.
    b->gameObject()->setTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    a->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
}

}  // namespace
