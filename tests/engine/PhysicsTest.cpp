// Ray casts and sphere overlaps against box, sphere and capsule colliders placed by their
// objects, filtered by layers and triggers; the box collider as a UI hit area.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Physics.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiFixture.h"
#include "testkit/EngineFixture.h"

using namespace engine;

namespace {

class PhysicsTest : public testkit::EngineFixture {
protected:
    // Physics settings are shared by the whole process, so a trigger flag or layer pair changed in
    // one test would reach the next without this.
    void TearDown() override {
        Physics::ResetSettings();
        EngineFixture::TearDown();
    }
    // Angles are in degrees. The object has no parent, so the local scale is also its scale in the
    // world.
    static GameObject* At(const char* name, Vector3 pos, Vector3 euler = {}, Vector3 scale = Vector3::one()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        go->transform()->setEulerAngles(euler);
        go->transform()->setLocalScale(scale);
        return go;
    }
    static BoxCollider* Box(GameObject* go, Vector3 size) {
        auto* b = go->AddComponent<BoxCollider>();
        b->setSize(size);
        return b;
    }
    static SphereCollider* Sphere(GameObject* go, float r) {
        auto* s = go->AddComponent<SphereCollider>();
        s->setRadius(r);
        return s;
    }
    // The height is the whole length with both caps, so 4 reaches 2 from the centre. The direction
    // picks the long axis: 0 is x, 1 is y, 2 is z.
    static CapsuleCollider* Capsule(GameObject* go, float r, float h, int dir) {
        auto* c = go->AddComponent<CapsuleCollider>();
        c->setRadius(r);
        c->setHeight(h);
        c->setDirection(dir);
        return c;
    }
};

// Rows build one collider, cast one ray and take the object away again. Size, scale, turn and
// parents all have to show in the world distance, and the normal has to face back along the ray.
TEST_F(PhysicsTest, RaysMeetEachShapeWhereItsObjectPutsIt) {
    struct Case {
        const char* name;
        // Built only when its row runs, so the colliders of other rows are not in the way of the
        // ray.
        std::function<Collider*()> make;
        Ray ray;
        float maxDistance;
        bool hits;
        // Also gives the expected point, which is the ray followed for this distance. Not looked
        // at when the ray should miss, like the normal.
        float distance;
        Vector3 normal;
    };
    const Ray alongZ{{0, 0, 0}, {0, 0, 1}};
    // Distances run from the origin to the near surface. A box of size 2 at z 10 starts at 9; one
    // 4 long turned by 90 degrees lies along the ray and starts at 8. The sphere takes its largest
    // scale, 0.5 * 4 = 2, so it is met at 8. The upright capsule has straight sides up to 2 - 0.5
    // = 1.5, so a ray at height 1.4 meets the side at 9.5 and not a cap. A ray that starts inside
    // a box does not hit it.
    const Case cases[] = {
        {"box face", [] { return Box(At("b", {0, 0, 10}), {2, 2, 2}); }, alongZ, 100, true, 9, {0, 0, -1}},
        {"long box turned onto the ray", [] { return Box(At("b", {0, 0, 10}, {0, 90, 0}), {4, 1, 1}); }, alongZ, 100,
         true, 8, {0, 0, -1}},
        {"box scaled by its object", [] { return Box(At("b", {0, 0, 10}, {}, {2, 2, 2}), {1, 1, 1}); }, alongZ, 100,
         true, 9, {0, 0, -1}},
        {"box under a turned, scaled parent",
         [] {
             // The parent's scale of 3 stretches the child along its own x, which the turn lays
             // along z: the half length is 1.5, so the near face is at 8.5.
             GameObject* parent = At("p", {0, 0, 10}, {0, 90, 0}, {3, 1, 1});
             GameObject* child = GameObject::Create("c");
             // Passing false keeps the child's local values, so it takes on the parent's place,
             // turn and scale in full.
             child->transform()->SetParent(parent->transform(), false);
             return Box(child, {1, 1, 1});
         },
         alongZ, 100, true, 8.5f, {0, 0, -1}},
        {"box top from above", [] { return Box(At("b", {0, -1, 5}), {10, 2, 10}); }, Ray{{0, 5, 5}, {0, -1, 0}}, 100,
         true, 5, {0, 1, 0}},
        {"ray starting inside a box", [] { return Box(At("b", {0, 0, 0}), {2, 2, 2}); }, alongZ, 100, false, 0, {}},
        {"box beyond the distance", [] { return Box(At("b", {0, 0, 10}), {2, 2, 2}); }, alongZ, 8.9f, false, 0, {}},
        {"sphere scaled by its largest axis", [] { return Sphere(At("s", {0, 0, 10}, {}, {1, 4, 1}), 0.5f); }, alongZ,
         100, true, 8, {0, 0, -1}},
        {"sphere passed beside", [] { return Sphere(At("s", {3, 0, 10}), 1); }, alongZ, 100, false, 0, {}},
        {"upright capsule side", [] { return Capsule(At("c", {0, 0, 10}), 0.5f, 4, 1); },
         Ray{{0, 1.4f, 0}, {0, 0, 1}}, 100, true, 9.5f, {0, 0, -1}},
        {"upright capsule cap from above", [] { return Capsule(At("c", {0, 0, 10}), 0.5f, 4, 1); },
         Ray{{0, 10, 10}, {0, -1, 0}}, 100, true, 8, {0, 1, 0}},
        {"capsule along x, end on", [] { return Capsule(At("c", {0, 0, 10}), 0.5f, 4, 0); },
         Ray{{-10, 0, 10}, {1, 0, 0}}, 100, true, 8, {-1, 0, 0}},
        {"capsule along z turned upright by its object", [] { return Capsule(At("c", {0, 0, 10}, {90, 0, 0}), 0.5f, 4, 2); },
         Ray{{0, 10, 10}, {0, -1, 0}}, 100, true, 8, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider* col = c.make();
        RaycastHit hit;
        // A wrong answer ends the test here, since the checks below read a hit that would not have
        // been filled in.
        ASSERT_EQ(Physics::Raycast(c.ray, hit, c.maxDistance), c.hits);
        if (c.hits) {
            EXPECT_EQ(hit.collider, col);
            EXPECT_EQ(hit.gameObject(), col->gameObject());
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_TRUE(Vector3::ApproxEqual(hit.normal, c.normal, 1e-4f)) << ToString(hit.normal);
            EXPECT_TRUE(Vector3::ApproxEqual(hit.point, c.ray.GetPoint(c.distance), 1e-4f)) << ToString(hit.point);
        }
        // The root is destroyed because the nested row has a parent above its collider. It must be
        // gone at once, as no step runs before the next ray.
        DestroyImmediate(col->transform()->root()->gameObject());
    }
}

// Two colliders stand on one ray, the near box met at 4.5 and the far sphere at 9. Whatever
// filters out the near one must let the ray go on to the far one and not end it.
TEST_F(PhysicsTest, LayerMasksAndTriggersChooseWhatARayHits) {
    struct Case {
        const char* name;
        // Changes the near object after both are built; null leaves the pair as it is.
        std::function<void(GameObject* nearObj, Collider* nearCol)> arrange;
        int mask;
        // UseGlobal follows the shared setting, while Ignore and Collide overrule it for one
        // query. The last trigger row shows that: the setting is off and the near trigger is still
        // hit.
        QueryTriggerInteraction triggers;
        const char* expected;  // name of the object hit, or "" for none
    };
    const int ground = LayerMask::NameToLayer("Ground"), entity = LayerMask::NameToLayer("Entity");
    const Case cases[] = {
        {"nearest wins", nullptr, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "near"},
        {"mask of the far layer only", nullptr, LayerMask::GetMask("Entity"), QueryTriggerInteraction::UseGlobal, "far"},
        {"mask of both layers", nullptr, LayerMask::GetMask("Ground", "Entity"), QueryTriggerInteraction::UseGlobal,
         "near"},
        {"unknown names add nothing", nullptr, LayerMask::GetMask("NoSuchLayer"), QueryTriggerInteraction::UseGlobal, ""},
        {"near object on the ignore-raycast layer",
         [](GameObject* go, Collider*) { go->setLayer(LayerMask::NameToLayer("Ignore Raycast")); },
         Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "far"},
        {"near trigger, triggers ignored", [](GameObject*, Collider* c) { c->setIsTrigger(true); },
         Physics::AllLayers, QueryTriggerInteraction::Ignore, "far"},
        {"near trigger, global setting off",
         [](GameObject*, Collider* c) {
             c->setIsTrigger(true);
             Physics::setQueriesHitTriggers(false);
         },
         Physics::AllLayers, QueryTriggerInteraction::UseGlobal, "far"},
        {"near trigger, asked to collide",
         [](GameObject*, Collider* c) {
             c->setIsTrigger(true);
             Physics::setQueriesHitTriggers(false);
         },
         Physics::AllLayers, QueryTriggerInteraction::Collide, "near"},
        {"near collider disabled", [](GameObject*, Collider* c) { c->setEnabled(false); }, Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal, "far"},
        {"near object inactive", [](GameObject* go, Collider*) { go->SetActive(false); }, Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal, "far"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* nearObj = At("near", {0, 0, 5});
        nearObj->setLayer(ground);
        Collider* nearCol = Box(nearObj, {1, 1, 1});
        GameObject* farObj = At("far", {0, 0, 10});
        farObj->setLayer(entity);
        Sphere(farObj, 1);
        // Calling an empty std::function throws, so rows without a change are passed over.
        if (c.arrange) c.arrange(nearObj, nearCol);
        RaycastHit hit;
        bool any = Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, Physics::Infinity, c.mask, c.triggers);
        EXPECT_EQ(any ? hit.gameObject()->name() : std::string(), c.expected);
        // The form without a hit result has to apply the same mask and trigger rule, so both must
        // agree.
        EXPECT_EQ(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, Physics::Infinity, c.mask, c.triggers), any);
        // A near box left from one row would be hit in later rows that expect the far sphere.
        Runtime::Reset();
        // Two rows switch trigger hits off for all queries; the next row has to start from the
        // defaults.
        Physics::ResetSettings();
    }
}

TEST_F(PhysicsTest, LayerTableAndCollisionMatrix) {
    const std::pair<const char*, int> names[] = {{"Default", 0}, {"Ignore Raycast", 2}, {"UI", 5},
                                                 {"Ground", 8},  {"Entity", 9},         {"Player", 10},
                                                 {"NoSuchLayer", -1}, {"", -1}};
    // Names are looked up both ways. An unknown name gives -1, which is no layer, so the way back
    // is tried only from 0 up.
    for (auto [name, layer] : names) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        if (layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(layer), name);
        }
    }
    // A mask has one bit for each layer, so layers 0 and 5 give 1 + 32 = 33.
    EXPECT_EQ(LayerMask::GetMask("Default", "UI"), (1 << 0) | (1 << 5));
    // 40 is beyond the 32 bits of a mask and gives an empty name, not an error.
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    // The collision matrix: all pairs but UI with the rest, changeable, and reset.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 0));
    // UI is kept apart from other layers but not from itself.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(5, 5));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
    Physics::IgnoreLayerCollision(8, 9);
    // Set as 8 with 9 and read as 9 with 8: a pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // The last argument false takes the ignoring back, so the pair collides again.
    Physics::IgnoreLayerCollision(0, 5, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(5, 0));
    // Has to undo changes in both directions: the pair that was switched off and the one that was
    // switched on.
    Physics::ResetSettings();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 5));
}

TEST_F(PhysicsTest, RaycastAllSortsHitsAndOverlapSphereFindsWhatItTouches) {
    // Enabled far to near, so sorting is not the enabling order.
    Box(At("far", {0, 0, 12}), {1, 1, 1});
    Capsule(At("mid", {0, 0, 8}), 0.5f, 2, 1);
    Sphere(At("near", {0, 0, 4}), 0.5f);
    Sphere(At("aside", {5, 0, 8}), 0.5f);
    Ray ray{{0, 0, 0}, {0, 0, 2}};  // not unit length: normalised by the query
    // The object at x 5 stands beside the ray, which leaves three hits, nearest first.
    auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject()->name(), "near");
    EXPECT_EQ(all[1].gameObject()->name(), "mid");
    EXPECT_EQ(all[2].gameObject()->name(), "far");
    // Still in world units although the direction has length 2: the capsule's side is at 8 - 0.5 =
    // 7.5, not half of that.
    EXPECT_NEAR(all[1].distance, 7.5f, 1e-4f);
    // Within 6 only the near sphere is met, at 3.5; the next surface is at 7.5.
    EXPECT_EQ(Physics::RaycastAll(ray, 6).size(), 1u);
    RaycastHit two[2];
    // Three hits for two slots: the count returned is what was written, so it never leads past the
    // array.
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, two, 2), 2);
    EXPECT_EQ(two[1].gameObject()->name(), "mid");

    struct Probe {
        Vector3 center;
        float radius;
        std::vector<std::string> expected;  // in enabling order
    };
    // The far box starts at z 11.5, so the fourth probe, at z 11 with radius 0.5, just reaches its
    // corner at (0.5, 0.5, 11.5). In the last row far and near are each 3.5 away and aside 4.5,
    // all within 5.
    const Probe probes[] = {
        {{0, 0, 8}, 0.1f, {"mid"}},
        {{1.5f, 0, 8}, 0.9f, {}},            // 1 from the capsule's side, 1 radius short of touching
        {{1.5f, 0, 8}, 1.0f, {"mid"}},       // exactly touching
        {{0.5f, 0.5f, 11}, 0.5f, {"far"}},  // the box's corner region
        {{0, 0, 8}, 5, {"far", "mid", "near", "aside"}},
    };
    for (const Probe& p : probes) {
        std::vector<std::string> got;
        for (Collider* c : Physics::OverlapSphere(p.center, p.radius)) got.push_back(c->gameObject()->name());
        EXPECT_EQ(got, p.expected) << ToString(p.center) << " r " << p.radius;
        // The yes or no form must agree with the list, also when a sphere only just touches.
        EXPECT_EQ(Physics::CheckSphere(p.center, p.radius), !p.expected.empty());
    }
    Collider* one[1];
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 8}, 5, one, 1), 1);
    // The one slot goes to the first collider enabled, not to the nearest: mid has the probe's
    // centre inside it and is still left out.
    EXPECT_EQ(one[0]->gameObject()->name(), "far");
}

// No step runs between a move and the query after it, so queries must see the current transform
// and not one from the last frame.
TEST_F(PhysicsTest, ShapesMoveWithTheirObjects) {
    GameObject* go = At("mover", {0, 0, 10});
    Box(go, {1, 1, 1});
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_TRUE(Physics::Raycast(ray));
    go->transform()->setPosition({3, 0, 10});
    EXPECT_FALSE(Physics::Raycast(ray));
    go->transform()->setPosition({0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The box now starts half its size before z 20.
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
    // Bounds are in world space, and extents are half sizes, so a box of size 1 gives 0.5.
    Bounds b = go->GetComponent<BoxCollider>()->bounds();
    EXPECT_TRUE(Vector3::ApproxEqual(b.center, {0, 0, 20}));
    EXPECT_TRUE(Vector3::ApproxEqual(b.extents, {0.5f, 0.5f, 0.5f}));
}

class BoxColliderUiTest : public uitest::UiFixture {};

TEST_F(BoxColliderUiTest, OneBoxServesUiTouchesAndWorldRays) {
    GameObject* win = Show("Win", R"(
<Object name="Win" layer="5">
  <Object name="Ok" layer="5"><Component type="Sprite" width="120" height="40"/><Component type="BoxCollider"/></Object>
</Object>)");
    ASSERT_NE(win, nullptr);
    GameObject* ok = ui::UiDriver::Find("Win(Clone)/Ok");
    ASSERT_NE(ok, nullptr);
    auto* box = ok->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The markup gives the collider no size; it comes from the sprite beside it, with no depth.
    EXPECT_TRUE(Vector3::ApproxEqual(box->size(), {120, 40, 0}));  // follows the widget
    EXPECT_TRUE(ui::UiDriver::Click("Win(Clone)/Ok"));

    // The same collider is a world collider on the UI layer.
    Vector3 centre = ok->transform()->position();
    RaycastHit hit;
    // The ray starts 100 in front of the flat box and runs along z, so a box without depth must
    // still be hit.
    ASSERT_TRUE(Physics::Raycast(Ray{centre + Vector3{0, 0, -100}, {0, 0, 1}}, hit, 1000, LayerMask::GetMask("UI")));
    EXPECT_EQ(hit.collider, box);
    EXPECT_FALSE(Physics::Raycast(Ray{centre + Vector3{0, 0, -100}, {0, 0, 1}}, 1000, LayerMask::GetMask("Ground")));

    // One switch turns off both uses, the click and the world ray.
    box->setEnabled(false);
    EXPECT_FALSE(ui::UiDriver::Click("Win(Clone)/Ok"));
    EXPECT_FALSE(Physics::Raycast(Ray{centre + Vector3{0, 0, -100}, {0, 0, 1}}));
}

}  // namespace
