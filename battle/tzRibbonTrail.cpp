/*
 * Builds the strip's mesh and material once, then animates them every frame. Start() runs
 * ReCreate(), which fills the vertex arrays and the mesh, and then InitMatrix(), which sets the
 * starting texture matrix; Update() recolours, reshapes and moves the texture, in that order. The
 * arrays and mMatrix carry their state from frame to frame, and bCreated tells the update steps
 * whether a full strip exists. The layout properties of this type and of the two derived ribbons
 * are registered at the end.
 */
#include "battle/tzRibbonTrail.h"

#include <cmath>
#include <string>

#include "battle/tzDragRibbon.h"
#include "battle/tzLinkRibbon.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/Text.h"
#include "engine/Time.h"

using engine::Color;
using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;

void tzRibbonTrail::Start() {
    renderObj = gameObject();
    source = transform();
    // ReCreate() builds on renderObj, so that is set first; InitMatrix() comes last because it
    // writes to the material ReCreate() puts on the renderer.
    ReCreate();
    InitMatrix();
}

void tzRibbonTrail::Update() {
    const float dt = engine::Time::deltaTime();
    UpdateColor(dt);
    UpdateRibbon(dt);
    UpdateMatrix();
}

engine::Mesh* tzRibbonTrail::PrepareMesh() {
    engine::GameObject* go = renderObj ? renderObj.get() : gameObject();
    auto* filter = go->GetComponent<engine::MeshFilter>();
    if (!filter) filter = go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->GetComponent<engine::MeshRenderer>();
    // Shadows are switched off only on a renderer made here; one already on the object keeps its
    // settings.
    if (!renderer) {
        renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->castShadows = false;
        renderer->receiveShadows = false;
    }
    mMeshRender = renderer;
    if (!filter->sharedMesh()) filter->setSharedMesh(std::make_shared<engine::Mesh>());
    mMesh = filter->sharedMesh();
    mMesh->Clear();
    return mMesh.get();
}

void tzRibbonTrail::ReCreate() {
    // Stays false on the early return below, which keeps UpdateColor() from uploading colours to
    // the emptied mesh.
    bCreated = false;
    if (maxElement > kMaxElements) {
        engine::Log::Error("the ribbon max element " + std::to_string(maxElement) + " is more than " +
                           std::to_string(kMaxElements) + "; the ribbon keeps " + std::to_string(kMaxElements));
        maxElement = kMaxElements;
    }
    if (maxElement <= 0 || segLength * static_cast<float>(maxElement) == 0) {
        // Nothing to draw: the strip stays an empty mesh.
        engine::Log::Error(maxElement <= 0 ? "the ribbon max element must be more than 0!"
                                           : "the ribbon length must be more than 0!");
        PrepareMesh();
        return;
    }
    if (renderObj) renderObj->setName("tzRibbon");
    engine::Mesh* mesh = PrepareMesh();
    CreateRibbonMesh(*mesh);
    if (!mShader.empty()) {
        auto material = std::make_shared<engine::Material>(mShader);
        if (mTexture) material->SetTexture("_MainTex", mTexture);
        // With no shader name the renderer keeps whatever material it had.
        mMeshRender->setMaterial(material);
    }
    bCreated = true;
}

float tzRibbonTrail::U(float l, float length) const {
    // Repeating, u falls by 1 for every mUVLength behind the head: with mUVLength 2, a distance of
    // 5 gives -2.5. Otherwise it is a share of the length: 5 of 10 gives 0.5.
    if (mMaterialType == MaterialAddressType::Repeat_Type) return mUVLength != 0 ? -l / mUVLength : 0;
    return length > 0 ? 1 - l / length : 1;
}

void tzRibbonTrail::CreateRibbonMesh(engine::Mesh& mesh) {
    engine::Log::Info("source pos" + engine::ToString(Vector3::zero()));
    // One pair more than there are segments: 10 elements need 11 pairs, 22 vertices. maxElement
    // must be above 0 here, as the loop divides by it; ReCreate() checks that first.
    const std::size_t n = 2 * static_cast<std::size_t>(maxElement) + 2;
    elemPosPool.assign(n, Vector3::zero());
    elemUVPool.assign(n, Vector2::zero());
    elemColorPool.assign(n, Color::white());
    mesh.Clear();
    const Vector3 dir{0, 0, 1};
    const float total = segLength * static_cast<float>(maxElement);
    const Vector3 head = dir * total;
    const Vector3 side = Vector3::Cross(dir, Vector3::up()) * (segWidth * 0.5f);
    for (int j = 0; j <= maxElement; ++j) {
        const float l = (total / static_cast<float>(maxElement)) * static_cast<float>(j);
        // Pair 0 is the head, at the far end on z, and the last pair lies at the origin: 10
        // segments of length 1 run from z 10 down to z 0.
        const Vector3 centre = head - dir * l;
        const auto a = static_cast<std::size_t>(2 * j), b = a + 1;
        elemPosPool[a] = centre + side;
        elemPosPool[b] = centre - side;
        const float u = U(l, total);
        elemUVPool[a] = {u, 1};
        elemUVPool[b] = {u, 0};
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(6 * maxElement));
    for (int s = 0; s < maxElement; ++s) {
        const int a = 2 * s;
        // Two triangles for each segment, wound the same way so that both face the same side:
        // segment 0 gives 0, 1, 2 and 3, 2, 1.
        triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 3, a + 2, a + 1});
    }
    mesh.SetVertices(elemPosPool);
    mesh.SetUVs(elemUVPool);
    mesh.SetColors(elemColorPool);
    mesh.SetTriangles(triangles);
    // Normals are worked out from the triangles and positions, so both must be set before this.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

Matrix4x4 tzRibbonTrail::Rotation(float deg) {
    const float r = deg * engine::kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    Matrix4x4 m;
    m.at(0, 0) = c;
    m.at(0, 1) = -s;
    m.at(1, 0) = s;
    m.at(1, 1) = c;
    // These shifts keep the point (0.5, 0.5) in place. At 90 degrees c is 0 and s is 1, so they
    // come to 1 and 0: (u, v) goes to (1 - v, u), and the centre maps to itself.
    m.at(0, 3) = 0.5f - 0.5f * c + 0.5f * s;
    m.at(1, 3) = 0.5f - 0.5f * s - 0.5f * c;
    return m;
}

Matrix4x4 tzRibbonTrail::Translation(Vector2 t) {
    Matrix4x4 m;
    m.at(0, 3) = t.x;
    m.at(1, 3) = t.y;
    return m;
}

void tzRibbonTrail::InitMatrix() {
    // The turn applies first and the shift second, so mOffset is not itself rotated.
    mMatrix = Translation(mOffset) * Rotation(mOffRot);
    engine::MeshRenderer* r = mMeshRender.get();
    if (r && r->sharedMaterial()) r->material()->SetMatrix("_TransMatrix", mMatrix);
}

// Each step works on the matrix left by the frame before, so the changes add up, and they count
// per frame, not per second: mTranslate.x of 0.01 shifts u by a whole texture width in 100 frames,
// and mRotate of 1 turns it one degree a frame.
void tzRibbonTrail::UpdateMatrix() {
    engine::MeshRenderer* r = mMeshRender.get();
    if (!r) return;
    bool changed = false;
    if (mScale.x != 1 || mScale.y != 1) {
        mMatrix.at(0, 0) = mMatrix.at(0, 0) / mScale.x;
        mMatrix.at(1, 1) = mMatrix.at(1, 1) / mScale.y;
        mMatrix.at(0, 3) = 0.5f - 0.5f * mMatrix.at(0, 0);
        mMatrix.at(1, 3) = 0.5f - 0.5f * mMatrix.at(1, 1);
        changed = true;
    }
    if (mTranslate.x != 0 || mTranslate.y != 0) {
        mMatrix = Translation(mTranslate) * mMatrix;
        changed = true;
    }
    if (mRotate != 0) {
        mMatrix = Rotation(mRotate) * mMatrix;
        changed = true;
    }
    if (changed && r->sharedMaterial()) r->material()->SetMatrix("_TransMatrix", mMatrix);
}

// Blends the first two neighbouring keys that enclose t, so keys must be in ascending time. With
// red at 0 and blue at 1, a period of 2 and a current time of 0.5, t is 0.25 and the result is
// three quarters red, one quarter blue. A t outside the keys, or fewer than two keys, gives clear.
Color tzRibbonTrail::GetGradientColor() const {
    if (mColorPeriodTime == 0) return Color::clear();
    const float t = mColorCurTime / mColorPeriodTime;
    for (std::size_t i = 1; i < colorKey.size(); ++i) {
        const ColorKey& a = colorKey[i - 1];
        const ColorKey& b = colorKey[i];
        if (a.time <= t && t <= b.time) {
            const float span = b.time - a.time;
            // Two keys at the same time would divide by zero; the earlier one's colour is taken
            // instead.
            const float f = span > 0 ? (t - a.time) / span : 0;
            return Color{a.color.r * (1 - f) + b.color.r * f, a.color.g * (1 - f) + b.color.g * f,
                         a.color.b * (1 - f) + b.color.b * f, a.color.a * (1 - f) + b.color.a * f};
        }
    }
    return Color::clear();
}

void tzRibbonTrail::UpdateColor(float dt) {
    // A period of 0 turns the animation off and leaves the vertices the white they were created
    // with.
    if (mColorPeriodTime == 0) return;
    mColorCurTime += dt;
    // Starts again from exactly 0, dropping the overshoot, so t does not pass 1, where a gradient
    // may have its last key.
    if (mColorCurTime > mColorPeriodTime) mColorCurTime = 0;
    const Color c = GetGradientColor();
    for (Color& v : elemColorPool) v = c;
    if (mMesh && bCreated) mMesh->SetColors(elemColorPool);
}

void tzRibbonTrail::ChangeTexture(std::shared_ptr<engine::Texture> texture) {
    // Kept in the field as well, so that a later ReCreate() gives it to the new material.
    mTexture = std::move(texture);
    if (engine::MeshRenderer* r = mMeshRender.get())
        if (auto m = r->sharedMaterial()) m->SetTexture("_MainTex", mTexture);
}

bool tzRibbonTrail::ParseColorKeys(std::string_view text, std::vector<ColorKey>& out) {
    // Collected apart and moved over only at the end, so a faulty entry leaves `out` as it was.
    // Empty entries are skipped, and blank text succeeds with no keys. The order of the text is
    // kept, not sorted.
    std::vector<ColorKey> keys;
    for (std::string_view entry : engine::text::SplitView(text, '|')) {
        const std::string e = engine::text::Trim(entry);
        if (e.empty()) continue;
        const auto colon = e.find(':');
        if (colon == std::string::npos) return false;
        ColorKey k;
        if (!engine::ParseValue(std::string_view(e).substr(0, colon), k.time) ||
            !engine::ParseValue(std::string_view(e).substr(colon + 1), k.color))
            return false;
        keys.push_back(k);
    }
    out = std::move(keys);
    return true;
}

namespace {

// Adds the properties all three ribbon types share and returns the builder, so that a type can
// chain its own after them.
template <typename T>
engine::ComponentTypeBuilder<T> RibbonProps() {
    auto b = engine::ComponentRegistry::Add<T>();
    b.Prop("maxElement", &T::maxElement)
        .Prop("segWidth", &T::segWidth)
        .Prop("segLength", &T::segLength)
        .Prop("mUVLength", &T::mUVLength)
        .Prop("mOffset", &T::mOffset)
        .Prop("mOffRot", &T::mOffRot)
        .Prop("mTranslate", &T::mTranslate)
        .Prop("mScale", &T::mScale)
        .Prop("mRotate", &T::mRotate)
        .Prop("mColorPeriodTime", &T::mColorPeriodTime)
        .Prop("mShader", &T::mShader)
        .Prop("mNormal", &T::mNormal)
        .Prop("colorKey", [](T& r, std::string_view v) { return tzRibbonTrail::ParseColorKeys(v, r.colorKey); })
        .Prop("mTexture", [](T& r, std::string_view v) {
            const std::string name = engine::text::Trim(v);
            r.mTexture = name.empty() ? nullptr : std::make_shared<engine::Texture>(name);
            return true;
        })
        .Prop("mOrientType", [](T& r, std::string_view v) {
            int i = 0;
            // The range is checked before the cast, so a number with no matching enumerator is
            // refused and the field keeps its value.
            if (!engine::ParseValue(v, i) || i < 0 || i > 1) return false;
            r.mOrientType = static_cast<OrientType>(i);
            return true;
        })
        .Prop("mMaterialType", [](T& r, std::string_view v) {
            int i = 0;
            if (!engine::ParseValue(v, i) || i < 0 || i > 2) return false;
            r.mMaterialType = static_cast<MaterialAddressType>(i);
            return true;
        });
    return b;
}

}  // namespace

void tzRibbonTrail::Register() {
    RibbonProps<tzRibbonTrail>();
    RibbonProps<tzDragRibbon>()
        .Prop("mSpeed1", &tzDragRibbon::mSpeed1)
        .Prop("mSpeed2", &tzDragRibbon::mSpeed2)
        .Prop("mMaxLength", &tzDragRibbon::mMaxLength)
        .Prop("mDir", &tzDragRibbon::mDir);
    // Adds no properties of its own: the target is given in code, through Link().
    RibbonProps<tzLinkRibbon>();
}
