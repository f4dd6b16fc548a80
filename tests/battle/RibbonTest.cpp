// The ribbons' meshes as plain data, against their formulas at chosen times: the straight
// strip built at start, the drag ribbon's growth, turn and retraction, the link ribbon
// between two points, the colour cycle and the texture matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/tzDragRibbon.h"
#include "battle/tzLinkRibbon.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "game/GameComponents.h"
#include "testkit/EngineFixture.h"
#include "testkit/LogCapture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

class RibbonTest : public testkit::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vantrel::RegisterGameComponents();
    }
    template <typename T>
    T* Make(const char* name = "ribbon") {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    static const engine::Mesh& MeshOf(const tzRibbonTrail& r) {
        return *r.gameObject()->GetComponent<engine::MeshFilter>()->mesh();
    }
    testkit::LogCapture log;
};

void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST_F(RibbonTest, TheStraightStripIsBuiltOnceFromItsSegments) {
    auto* r = Make<tzRibbonTrail>();
    r->maxElement = 4;
    r->segLength = 1.5f;
    r->segWidth = 2;
    r->mShader = "Ribbon/Additive";
    r->mTexture = std::make_shared<engine::Texture>("chain");
    Step();
    EXPECT_TRUE(r->bCreated);
    EXPECT_EQ(r->gameObject()->name(), "tzRibbon");
    EXPECT_TRUE(log.Contains("source pos(0.0, 0.0, 0.0)"));
    const engine::Mesh& m = MeshOf(*r);
    ASSERT_EQ(m.vertexCount(), 10);
    // Pair j: the centre (total - l) along +z, the left vertex at -x (cross(z, up) = -x).
    for (int j = 0; j <= 4; ++j) {
        const float l = 1.5f * static_cast<float>(j);
        const auto a = static_cast<std::size_t>(2 * j);
        ExpectNear(m.vertices()[a], {-1, 0, 6 - l}, "left " + std::to_string(j));
        ExpectNear(m.vertices()[a + 1], {1, 0, 6 - l}, "right " + std::to_string(j));
        EXPECT_FLOAT_EQ(m.uv()[a].x, 1 - l / 6);
        EXPECT_FLOAT_EQ(m.uv()[a].y, 1);
        EXPECT_FLOAT_EQ(m.uv()[a + 1].y, 0);
        EXPECT_EQ(m.colors()[a], Color::white());
    }
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 3, 2, 1, 2, 3, 4, 5, 4, 3, 4, 5, 6, 7, 6, 5, 6, 7, 8, 9, 8, 7}));
    auto* renderer = r->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->sharedMaterial());
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_EQ(renderer->sharedMaterial()->shader, "Ribbon/Additive");
    EXPECT_EQ(renderer->sharedMaterial()->GetTexture("_MainTex")->name(), "chain");
    // Repeat addressing lays u as -l / mUVLength.
    auto* rep = Make<tzRibbonTrail>();
    rep->maxElement = 2;
    rep->mMaterialType = MaterialAddressType::Repeat_Type;
    rep->mUVLength = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(MeshOf(*rep).uv()[4].x, -4);
}

TEST_F(RibbonTest, ARibbonWithoutSegmentsOrLengthIsAnEmptyMesh) {
    struct Case {
        const char* what;
        int maxElement;
        float segLength;
        float maxLength;
        const char* line;
    } cases[] = {{"no segments", 0, 1, 10, "the ribbon max element must be more than 0!"},
                 {"negative segments", -3, 1, 10, "the ribbon max element must be more than 0!"},
                 {"segments of no length", 4, 0, 10, "the ribbon length must be more than 0!"},
                 {"a drag of no length", 4, 1, 0, "the ribbon length must be more than 0!"}};
    for (const Case& c : cases) {
        testkit::LogCapture lines;
        auto* r = Make<tzDragRibbon>();
        r->maxElement = c.maxElement;
        r->segLength = c.segLength;
        r->mMaxLength = c.maxLength;
        Step();
        r->Link(r->transform());
        StepFrames(5);
        EXPECT_FALSE(r->bCreated) << c.what;
        EXPECT_TRUE(lines.Contains(c.line)) << c.what;
        EXPECT_EQ(MeshOf(*r).vertexCount(), 0) << c.what;
        EXPECT_TRUE(r->gameObject()->activeSelf()) << c.what;
        engine::DestroyImmediate(r->gameObject());
    }
}

TEST_F(RibbonTest, TheDragRibbonGrowsTurnsAndShrinksBackFromItsSource) {
    engine::GameObject* caster = engine::GameObject::Create("caster");
    caster->transform()->setPosition({10, 60, 5});
    auto* r = Make<tzDragRibbon>();
    r->segLength = 1;
    r->maxElement = 10;
    r->segWidth = 2;
    r->mDir = {1, 0, 0};
    Step();
    ASSERT_TRUE(r->mBindTM);
    EXPECT_EQ(r->mBindTM->gameObject()->name(), "BindObj");
    EXPECT_EQ(r->gameObject()->name(), "tzDragRibbon");
    r->Link(caster->transform());
    // 1.75 s at 2 units per second: 3.5 long. Pairs 0-3 lie 0, 1, 2, 3 behind the tip, the
    // rest on the source; the strip is 2 wide across cross(dir, normal) = +z.
    StepFrames(7, 0.25);
    ASSERT_FLOAT_EQ(r->mCurLength, 3.5f);
    const Vector3 tip{13.5f, 60, 5};
    ExpectNear(r->mBindTM->position(), tip, "the bind point on the tip");
    const engine::Mesh& m = MeshOf(*r);
    for (int j = 0; j <= 10; ++j) {
        const float l = std::min(static_cast<float>(j), 3.5f);
        const auto a = static_cast<std::size_t>(2 * j);
        ExpectNear(m.vertices()[a], tip - Vector3{l, 0, 0} + Vector3{0, 0, 1}, "pair " + std::to_string(j));
        ExpectNear(m.vertices()[a + 1], tip - Vector3{l, 0, 0} + Vector3{0, 0, -1}, "pair " + std::to_string(j));
        EXPECT_FLOAT_EQ(m.uv()[a].x, 1 - l / 3.5f);
    }
    // It turns at mMaxLength (after 5 s of growth) and shrinks at mSpeed2.
    StepFrames(13, 0.25);
    EXPECT_FLOAT_EQ(r->mCurLength, 10);
    EXPECT_FALSE(r->mIsAdvance);
    StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(r->mCurLength, 9);
    // Relinked and pulled back at length 4: the step of that frame still grows it, then it
    // shrinks and goes at 0.
    r->mCurLength = 0;
    r->mIsAdvance = true;
    r->Link(caster->transform());
    StepFrames(8, 0.25);
    ASSERT_FLOAT_EQ(r->mCurLength, 4);
    r->ForeceBack();
    StepFrames(1, 0.25);
    EXPECT_FLOAT_EQ(r->mCurLength, 4.5f);
    EXPECT_FALSE(r->mIsAdvance);
    StepFrames(8, 0.25);
    EXPECT_FLOAT_EQ(r->mCurLength, 0.5f);
    EXPECT_TRUE(r->gameObject()->activeSelf());
    StepFrames(1, 0.25);
    EXPECT_FALSE(r->mEnable);
    EXPECT_FALSE(r->gameObject()->activeSelf());
    EXPECT_TRUE(r->mIsAdvance);
    EXPECT_FALSE(r->mForceBack);
}

TEST_F(RibbonTest, ADragRibbonWhoseSourceGoesAwayIsPulledBackToWhereItWas) {
    engine::GameObject* caster = engine::GameObject::Create("caster");
    auto* r = Make<tzDragRibbon>();
    Step();
    r->Link(caster->transform());
    StepFrames(4, 0.25);
    engine::DestroyImmediate(caster);
    StepFrames(1, 0.25);
    EXPECT_FALSE(r->mIsAdvance);
    StepFrames(5, 0.25);
    EXPECT_FALSE(r->gameObject()->activeSelf());
}

TEST_F(RibbonTest, TheLinkRibbonStretchesFromItsPositionToItsTarget) {
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform()->setPosition({4, 0, 3});
    auto* r = Make<tzLinkRibbon>();
    r->transform()->setPosition({1, 0, -1});
    r->maxElement = 4;
    r->segLength = 2;
    r->segWidth = 1;
    r->mNormal = {0, 2, 0};
    Step();
    EXPECT_EQ(r->gameObject()->name(), "tzLinkRibbon");
    r->Link(target->transform());
    ASSERT_TRUE(r->bLink);
    Step();
    EXPECT_EQ(r->mNormal, Vector3(0, 1, 0)) << "the normal is normalised and kept";
    // dist 5 along (0.6, 0, 0.8); side = cross(dir, up) / 2 = (-0.4, 0, 0.3); relative to the source.
    const engine::Mesh& m = MeshOf(*r);
    const Vector3 dir{0.6f, 0, 0.8f}, side{-0.4f, 0, 0.3f};
    for (int j = 0; j <= 4; ++j) {
        const float l = std::min(2.0f * static_cast<float>(j), 5.0f);
        const Vector3 centre = Vector3{3, 0, 4} - dir * l;
        const auto a = static_cast<std::size_t>(2 * j);
        ExpectNear(m.vertices()[a], centre + side, "left " + std::to_string(j));
        ExpectNear(m.vertices()[a + 1], centre - side, "right " + std::to_string(j));
        EXPECT_NEAR(m.uv()[a].x, 1 - l / 5, 1e-5f);
    }
    // A target on the source links nothing.
    auto* still = Make<tzLinkRibbon>();
    Step();
    still->Link(still->transform());
    EXPECT_FALSE(still->bLink);
}

TEST_F(RibbonTest, TheColourCycleMixesItsKeysAndStartsOver) {
    auto* r = Make<tzRibbonTrail>();
    r->maxElement = 2;
    r->mColorPeriodTime = 2;
    ASSERT_TRUE(tzRibbonTrail::ParseColorKeys("0:1,0,0,1|1:0,0,1,1", r->colorKey));
    Step(0);
    StepFrames(4, 0.25);
    for (const Color& c : MeshOf(*r).colors()) EXPECT_EQ(c, Color(0.5f, 0, 0.5f, 1));
    StepFrames(4, 0.25);  // 2 s: still in the cycle (the sum has not passed it)
    StepFrames(1, 0.25);  // past the period: back to the start
    EXPECT_FLOAT_EQ(r->mColorCurTime, 0);
    EXPECT_EQ(MeshOf(*r).colors()[0], Color::red());
    // Before the first key's time the ribbon is transparent black.
    ASSERT_TRUE(tzRibbonTrail::ParseColorKeys("0.5:1,1,1,1|1:0,1,0,1", r->colorKey));
    StepFrames(1, 0.25);
    EXPECT_EQ(MeshOf(*r).colors()[3], Color::clear());
    std::vector<ColorKey> keys;
    EXPECT_FALSE(tzRibbonTrail::ParseColorKeys("red", keys));
}

TEST_F(RibbonTest, TheTextureMatrixCompoundsItsMovesEveryFrame) {
    auto* r = Make<tzRibbonTrail>();
    r->maxElement = 1;
    r->mShader = "Ribbon";
    r->mOffset = {0.25f, 0};
    r->mOffRot = 90;
    Step();
    auto* material = r->gameObject()->GetComponent<engine::MeshRenderer>()->material();
    // At start: T(offset) x R(90): u' = -v + 1 + 0.25, v' = u.
    engine::Matrix4x4 m = material->GetMatrix("_TransMatrix");
    EXPECT_NEAR(m.at(0, 1), -1, 1e-6f);
    EXPECT_NEAR(m.at(0, 3), 1.25f, 1e-6f);
    EXPECT_NEAR(m.at(1, 3), 0, 1e-6f);
    // One degree a frame, whatever the frame's length: after 90 frames the turns add up to 90,
    // on top of the start's shift.
    r->mOffRot = 0;
    r->InitMatrix();
    r->mOffset = {};
    r->mRotate = 1;
    for (int i = 0; i < 90; ++i) Step(i % 2 ? 0.01 : 0.1);
    m = material->GetMatrix("_TransMatrix");
    const engine::Matrix4x4 turned = tzRibbonTrail::Rotation(90) * tzRibbonTrail::Translation({0.25f, 0});
    for (int row = 0; row < 2; ++row)
        for (int col : {0, 1, 3}) EXPECT_NEAR(m.at(row, col), turned.at(row, col), 1e-4f) << row << "," << col;
    // A scale about the centre replaces the translation column.
    r->mRotate = 0;
    r->mScale = {2, 4};
    r->mMatrix = engine::Matrix4x4::identity();
    Step();
    m = material->GetMatrix("_TransMatrix");
    EXPECT_FLOAT_EQ(m.at(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(m.at(1, 1), 0.25f);
    EXPECT_FLOAT_EQ(m.at(0, 3), 0.25f);
    EXPECT_FLOAT_EQ(m.at(1, 3), 0.375f);
}

}  // namespace
