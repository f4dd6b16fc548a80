#pragma once
// A ribbon: a flat textured strip built as a mesh by code. This base draws a straight strip
// of `maxElement` segments (`maxElement` + 1 pairs of vertices, the left vertex of pair j at
// 2j and the right one at 2j+1), animates its vertex colours along a gradient and moves its
// texture through a texture matrix ("_TransMatrix"). The drag and link ribbons reshape the
// strip every frame.
//
// The vertex arrays are plain data rewritten in place; the mesh is the object's mesh filter's.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

// One key of the colour gradient: the colour at `time` (0 to 1) of the cycle.
struct ColorKey {
    engine::Color color = engine::Color::clear();
    float time = 0;
};

enum class OrientType { World_Type = 0, Billboard_Type = 1 };
// Only Repeat_Type changes anything: the others lay u from 1 at the head to 0 at the tail.
enum class MaterialAddressType { Common_Type = 0, Sequence_Type = 1, Repeat_Type = 2 };

class tzRibbonTrail : public engine::Behaviour {
    ENGINE_COMPONENT(tzRibbonTrail)
public:
    tzRibbonTrail() = default;
    tzRibbonTrail(const tzRibbonTrail&) = default;

    // The most elements a ribbon keeps; a larger count read from a prefab is cut to it.
    static constexpr int kMaxElements = 4096;
    int maxElement = 10;
    float segWidth = 2;
    float segLength = 1;
    engine::Ref<engine::Transform> source;
    engine::Ref<engine::GameObject> renderObj;
    float mUVLength = 1;
    std::shared_ptr<engine::Mesh> mMesh;
    engine::Ref<engine::MeshRenderer> mMeshRender;
    engine::Matrix4x4 mMatrix;
    engine::Vector2 mOffset{0, 0};
    float mOffRot = 0;
    engine::Vector2 mTranslate{0, 0};
    engine::Vector2 mScale{1, 1};
    float mRotate = 0;
    float mColorPeriodTime = 0;
    float mColorCurTime = 0;
    std::vector<ColorKey> colorKey = std::vector<ColorKey>(5);
    std::string mShader;
    std::shared_ptr<engine::Texture> mTexture;
    OrientType mOrientType = OrientType::World_Type;
    MaterialAddressType mMaterialType = MaterialAddressType::Common_Type;
    engine::Vector3 mNormal{0, 1, 0};
    std::vector<engine::Vector3> elemPosPool;
    std::vector<engine::Vector2> elemUVPool;
    std::vector<engine::Color> elemColorPool;
    bool bCreated = false;

    void Start() override;
    void Update() override;

    virtual void ReCreate();
    virtual void UpdateMatrix();
    virtual engine::Color GetGradientColor() const;
    virtual void UpdateColor(float dt);
    virtual void UpdateRibbon(float dt) { (void)dt; }

    void InitMatrix();
    void CreateRibbonMesh(engine::Mesh& mesh);
    void ChangeTexture(std::shared_ptr<engine::Texture> texture);

    // The texture matrices: a turn of `deg` degrees about the texture centre, a shift.
    static engine::Matrix4x4 Rotation(float deg);
    static engine::Matrix4x4 Translation(engine::Vector2 t);
    // "time:r,g,b[,a]|time:r,g,b[,a]|..." as a layout writes the gradient; false on a fault.
    static bool ParseColorKeys(std::string_view text, std::vector<ColorKey>& out);
    // Registers the three ribbon types and their layout properties.
    static void Register();

protected:
    // Pairs of the strip: as many as the arrays were made for.
    std::size_t Pairs() const { return elemPosPool.size() / 2; }
    // u along the strip at distance `l` behind the head of a strip `length` long.
    float U(float l, float length) const;

private:
    // The mesh filter and renderer of the object, made when missing; the mesh emptied.
    engine::Mesh* PrepareMesh();
};
