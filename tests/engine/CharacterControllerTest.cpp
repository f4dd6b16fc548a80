// The character mover: blocking and sliding against each kind of collider, steps, layers,
// falling onto ground, and trigger contacts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/CharacterController.h"
#include "engine/Physics.h"
#include "testkit/EngineFixture.h"

using namespace engine;

namespace {

// Writes each contact down as text in the order it arrives, so a test can compare the whole
// history and catch a doubled or missing event.
class TriggerLog : public Behaviour, public TriggerReceiver {
    ENGINE_COMPONENT(TriggerLog)
public:
    std::vector<std::string> events;
    void OnTriggerEnter(Collider* other) override { events.push_back("enter " + other->gameObject()->name()); }
    void OnTriggerExit(Collider* other) override { events.push_back("exit " + other->gameObject()->name()); }
};

class CharacterControllerTest : public testkit::EngineFixture {
public:
    // Builds the scene for the tests that use it as it stands; the table test throws it away and
    // builds anew for each case.
    void SetUp() override {
        EngineFixture::SetUp();
        Build();
    }
    // A 20 x 20 ground with its top at y = 0 and a mover standing at the origin.
    void Build() {
        // A box 1 high centred at y = -0.5 has its top at 0.
        ground_ = Solid("Ground", {0, -0.5f, 0}, {20, 1, 20});
        ground_->setLayer(LayerMask::NameToLayer("Ground"));
        hero_ = GameObject::Create("Hero");
        mover_ = hero_->AddComponent<CharacterController>();
        // With the centre at 1 and a height of 2 the capsule reaches from y = 0 to 2, so the
        // object's own position is at the mover's feet.
        mover_->setCenter({0, 1, 0});
        mover_->setRadius(0.5f);
        mover_->setHeight(2);
    }
    void TearDown() override {
        // Layer and other physics settings are shared by the whole process, so a pair ignored by
        // one test must not reach the next.
        Physics::ResetSettings();
        EngineFixture::TearDown();
    }
    // Places a box collider that blocks the mover; a test that wants a trigger changes the result
    // afterwards. The size is given before the turn by the Euler angles.
    static GameObject* Solid(const char* name, Vector3 pos, Vector3 size, Vector3 euler = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        go->transform()->setEulerAngles(euler);
        go->AddComponent<BoxCollider>()->setSize(size);
        return go;
    }

    // Plain pointers into the current scene. A runtime reset makes them stale until Build fills
    // them again.
    GameObject* ground_ = nullptr;
    GameObject* hero_ = nullptr;
    CharacterController* mover_ = nullptr;
};

TEST_F(CharacterControllerTest, MoveStopsAtObstaclesAndSlidesAlongThem) {
    struct Case {
        const char* name;
        // Adds the case's obstacles to a freshly built scene; null leaves only the ground.
        std::function<void(CharacterControllerTest&)> arrange;
        Vector3 motion;
        Vector3 end;
        bool sides;
    };
    // The wall's near face is at x = 2; the mover's radius is 0.5.
    auto wall = [](CharacterControllerTest&) { return Solid("Wall", {2.5f, 1, 0}, {1, 2, 10}); };
    // A blocked mover ends one radius short of the surface: the wall at 2 stops it at 1.5. The
    // turned box is 10 wide and 1 deep before its quarter turn, so its near face is at 2 as well.
    // A step is climbed or not by its height: the kerb's top is at 0.2 and the ledge's at 0.5. The
    // beam's underside is at 2.5, above the mover's top at 2.
    const Case cases[] = {
        {"open ground", nullptr, {3, 0, 1}, {3, 0, 1}, false},
        {"straight into a wall", [&](CharacterControllerTest& t) { wall(t); }, {5, 0, 0}, {1.5f, 0, 0}, true},
        {"along a wall it slides", [&](CharacterControllerTest& t) { wall(t); }, {3, 0, 3}, {1.5f, 0, 3}, true},
        {"wall made of a turned box", [](CharacterControllerTest&) { Solid("Wall", {2.5f, 1, 0}, {10, 2, 1}, {0, 90, 0}); },
         {5, 0, 0}, {1.5f, 0, 0}, true},
        {"sphere",
         [](CharacterControllerTest&) {
             // The rock's centre is level with the mover's, so they meet at 3 - 1 - 0.5 = 1.5.
             GameObject* s = GameObject::Create("Rock");
             s->transform()->setPosition({3, 1, 0});
             s->AddComponent<SphereCollider>()->setRadius(1);
         },
         {5, 0, 0}, {1.5f, 0, 0}, true},
        {"upright capsule",
         [](CharacterControllerTest&) {
             GameObject* c = GameObject::Create("Post");
             c->transform()->setPosition({3, 1, 0});
             auto* cap = c->AddComponent<CapsuleCollider>();
             cap->setRadius(0.5f);
             // Centred at y = 1, this height reaches from -1 to 3, so the mover meets the straight
             // side and not a rounded end: 3 - 0.5 - 0.5 = 2.
             cap->setHeight(4);
         },
         {5, 0, 0}, {2, 0, 0}, true},
        {"another mover",
         [](CharacterControllerTest&) {
             GameObject* o = GameObject::Create("Other");
             o->transform()->setPosition({3, 0, 0});
             // The radius is left at its default; ending at 2 means it takes up 0.5, just like the
             // post.
             auto* m = o->AddComponent<CharacterController>();
             m->setCenter({0, 1, 0});
         },
         {5, 0, 0}, {2, 0, 0}, true},
        {"a trigger is passed through",
         [&](CharacterControllerTest& t) { wall(t)->GetComponent<BoxCollider>()->setIsTrigger(true); }, {5, 0, 0}, {5, 0, 0}, false},
        {"a layer that does not collide",
         [&](CharacterControllerTest& t) {
             wall(t)->setLayer(LayerMask::NameToLayer("Effect"));
             // Only this pair of layers is ignored, layer 0 being the hero's. The ground is on a
             // layer of its own and goes on carrying the mover.
             Physics::IgnoreLayerCollision(0, LayerMask::NameToLayer("Effect"));
         },
         {5, 0, 0}, {5, 0, 0}, false},
        {"a widget's box on the UI layer",
         [&](CharacterControllerTest& t) { wall(t)->setLayer(LayerMask::NameToLayer("UI")); }, {5, 0, 0}, {5, 0, 0},
         false},
        {"colliders of its own children", [](CharacterControllerTest& t) {
             GameObject* w = Solid("Shield", {2.5f, 1, 0}, {1, 2, 10});
             // The box stands where the wall would, but as a child of the hero it moves along and
             // must not block its own parent.
             w->transform()->SetParent(t.hero_->transform());
         },
         {5, 0, 0}, {5, 0, 0}, false},
        {"a low step is climbed", [](CharacterControllerTest&) { Solid("Kerb", {3, 0.1f, 0}, {2, 0.2f, 10}); }, {2.5f, 0, 0},
         {2.5f, 0.2f, 0}, false},
        {"a high step blocks", [](CharacterControllerTest&) { Solid("Ledge", {3, 0.25f, 0}, {2, 0.5f, 10}); }, {2.5f, 0, 0},
         {1.5f, 0, 0}, true},
        {"a beam overhead is passed under", [](CharacterControllerTest&) { Solid("Beam", {2.5f, 3, 0}, {1, 1, 10}); }, {5, 0, 0},
         {5, 0, 0}, false},
        {"a short move is ignored", nullptr, {0.0005f, 0, 0}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the reset clears the last case's objects, the settings go back to
        // their defaults, and Build then sets the pointers that arrange and the checks use.
        Runtime::Reset();
        Physics::ResetSettings();
        Build();
        if (c.arrange) c.arrange(*this);
        int flags = mover_->Move(c.motion);
        Vector3 p = hero_->transform()->position();
        EXPECT_TRUE(Vector3::ApproxEqual(p, c.end, 1e-3f)) << ToString(p);
        EXPECT_EQ((flags & CollisionSides) != 0, c.sides);
        // A move below the minimum distance is dropped, so no ground contact is expected from it.
        if (c.motion.magnitude() >= mover_->minMoveDistance) {
            EXPECT_TRUE(mover_->isGrounded());
            EXPECT_EQ(flags & CollisionBelow, CollisionBelow);
        }
    }
}

TEST_F(CharacterControllerTest, SimpleMoveFallsOntoGroundAndOffLedges) {
    hero_->transform()->setPosition({0, 3, 0});
    // Stays at -1 if the mover does not land. The loop gives up after 30 frames, and the check
    // that follows fails for -1 as well as for a landing in the first frame.
    int landedAt = -1;
    for (int frame = 1; frame <= 30 && landedAt < 0; ++frame) {
        Step(1.0 / 8);
        if (mover_->SimpleMove({0, 0, 0})) landedAt = frame;
    }
    ASSERT_GT(landedAt, 1);  // it fell for a while first
    EXPECT_NEAR(hero_->transform()->position().y, 0, 1e-4f);
    // Walking on: stays on the ground until past the edge (x = 10), then falls.
    for (int i = 0; i < 16; ++i) {
        Step(1.0 / 8);
        // SimpleMove takes a speed, not a distance, and returns whether the mover is on the
        // ground. Sixteen steps of 1/8 s at 4 units a second make 8 units.
        EXPECT_TRUE(mover_->SimpleMove({4, 0, 0}));
    }
    EXPECT_NEAR(hero_->transform()->position().x, 8, 1e-3f);
    EXPECT_TRUE(Vector3::ApproxEqual(mover_->velocity(), {4, 0, 0}, 1e-3f));
    // One more second would bring x to 12, beyond the edge at 10, so the last of these steps have
    // no ground below them.
    for (int i = 0; i < 8; ++i) {
        Step(1.0 / 8);
        mover_->SimpleMove({4, 0, 0});
    }
    EXPECT_FALSE(mover_->isGrounded());
    EXPECT_LT(hero_->transform()->position().y, -0.5f);
}

TEST_F(CharacterControllerTest, AStoppedMoverDoesNotMove) {
    // Covers both ways of being stopped, the component switched off and then its object made
    // inactive. Neither kind of move may shift the position.
    mover_->setEnabled(false);
    EXPECT_EQ(mover_->Move({3, 0, 0}), CollisionNone);
    mover_->setEnabled(true);
    hero_->SetActive(false);
    EXPECT_FALSE(mover_->SimpleMove({3, 0, 0}));
    EXPECT_EQ(hero_->transform()->position(), Vector3::zero());
}

TEST_F(CharacterControllerTest, TriggerContactsBeginAndEndOnceOnBothSides) {
    auto* heroLog = hero_->AddComponent<TriggerLog>();
    GameObject* altar = GameObject::Create("Altar");
    altar->transform()->setPosition({10, 0, 0});
    auto* range = altar->AddComponent<SphereCollider>();
    range->setRadius(2);
    range->setIsTrigger(true);
    auto* altarLog = altar->AddComponent<TriggerLog>();
    Solid("Crate", {0, 1, 3}, {1, 1, 1});  // solid, not a trigger: no contact when touched
    using Events = std::vector<std::string>;

    // Goes to an absolute x by moving the difference from the current position, then steps a frame
    // before the events are read.
    auto moveTo = [&](float x) {
        mover_->Move(Vector3{x, 0, 0} - hero_->transform()->position());
        Step();
    };
    moveTo(7);  // 3 apart: radii 2 + 0.5 do not reach
    EXPECT_EQ(heroLog->events, Events{});
    // Now 2 apart, within the 2.5 that the two radii reach.
    moveTo(8);
    EXPECT_EQ(heroLog->events, Events{"enter Altar"});
    EXPECT_EQ(altarLog->events, Events{"enter Hero"});
    moveTo(9);
    StepFrames(3);
    EXPECT_EQ(heroLog->events.size(), 1u);  // staying inside reports nothing more
    moveTo(15);
    EXPECT_EQ(heroLog->events, (Events{"enter Altar", "exit Altar"}));
    EXPECT_EQ(altarLog->events, (Events{"enter Hero", "exit Hero"}));

    heroLog->events.clear();
    moveTo(9);
    // Four events follow: entering by the move, leaving as the range goes off, entering as it
    // comes back, and leaving as the mover is disabled. The last one is read without a step in
    // between.
    range->setEnabled(false);
    Step();
    range->setEnabled(true);
    Step();
    mover_->setEnabled(false);  // ends its contacts at once
    EXPECT_EQ(heroLog->events, (Events{"enter Altar", "exit Altar", "enter Altar", "exit Altar"}));
    mover_->setEnabled(true);
    Step();
    // Enabling the mover inside the range reports a new contact. It is cleared so that whatever is
    // logged next could only come from the destruction.
    heroLog->events.clear();
    DestroyImmediate(altar);
    Step();
    EXPECT_EQ(heroLog->events, Events{});  // a destroyed collider ends its contacts silently

    // Touching the solid crate is no trigger contact.
    mover_->Move(Vector3{0, 0, 2.2f} - hero_->transform()->position());
    Step();
    EXPECT_EQ(heroLog->events, Events{});
}

}  // namespace
