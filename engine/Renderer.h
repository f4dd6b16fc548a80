#pragma once
// Renderers and materials as state: what would be drawn and with which settings. Nothing
// is drawn; tests and tools read the state.
//
// A material holds named shader properties (colours, floats, vectors, matrices, textures
// with their offset and scale), a shader name and a render queue. Renderers share
// materials (sharedMaterial); material() gives the renderer its own copy on first use, as
// code that changes one object's look expects. A property block overrides properties for
// one renderer without touching its materials.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The global render settings of the current scene (fog, ambient light, skybox, halo, flare).
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    static inline std::string skybox;  // material name, empty for none
    static inline float haloStrength = 0.5f;
    static inline float flareStrength = 1;
    static inline float flareFadeSpeed = 3;
};

class MaterialProperties {
public:
    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;  // (0, 0, 0, 0) when unset
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 v);
    Vector4 GetVector(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& m);
    Matrix4x4 GetMatrix(std::string_view name) const;  // identity when unset
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;  // (1, 1) when unset
    bool HasProperty(std::string_view name) const;
    bool isEmpty() const { return values_.empty() && placements_.empty(); }
    void Clear() {
        values_.clear();
        placements_.clear();
    }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Value = std::variant<float, Color, Vector4, Matrix4x4, std::shared_ptr<Texture>>;
    template <typename T>
    const T* Find(std::string_view name) const;
    void Put(std::string_view name, Value v);
    Vector4& Placement(std::string_view name);

    std::unordered_map<std::string, Value, NameHash, std::equal_to<>> values_;
    std::unordered_map<std::string, Vector4, NameHash, std::equal_to<>> placements_;  // scale xy, offset zw
};

class Material : public MaterialProperties {
public:
    explicit Material(std::string shaderName = "Standard");

    std::string name;
    std::string shader;
    // The shader's code, for a material made from code written by the game (empty otherwise).
    std::string shaderSource;
    int renderQueue = 2000;
    int hideFlags = 0;  // HideFlags
    // The main colour "_Color" (white at first).
    Color color() const { return GetColor("_Color"); }
    void setColor(Color c) { SetColor("_Color", c); }
};

using MaterialPropertyBlock = MaterialProperties;

class Renderer : public Behaviour {
public:
    Renderer() = default;
    // A copy shares the shared materials and copies the renderer's own ones.
    Renderer(const Renderer& o);
    Renderer& operator=(const Renderer&) = delete;

    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].material; }
    void setSharedMaterial(std::shared_ptr<Material> m);
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    // The renderer's own copy of its first material (made from the shared one on first
    // use); null when it has none.
    Material* material();
    // Gives the renderer `m` as its own first material.
    void setMaterial(std::shared_ptr<Material> m);
    // Own copies of every material.
    std::vector<Material*> materials();
    // The own copy of the material in `slot`; null for a slot it does not have.
    Material* materialAt(int slot);
    int materialCount() const { return static_cast<int>(materials_.size()); }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    int lightmapIndex = -1;  // -1: no lightmap
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;

    // Would be drawn: enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;
    };
    Material* Own(std::size_t i);

    std::vector<Slot> materials_;
    MaterialPropertyBlock block_;
};

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
};

}  // namespace engine
