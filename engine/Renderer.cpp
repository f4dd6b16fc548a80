/*
 * Keeps named shader properties in a map of typed values, with texture scale and offset in a
 * second map, and builds each renderer's material slots on top. A slot pairs a material with a
 * flag telling whether the renderer treats it as its own. The shared accessors hand materials out
 * as they are, while material(), materialAt() and materials() pass through Own, which clones a
 * shared material once and returns that clone afterwards. The flag thus keeps a change to one
 * object's look from reaching other renderers.
 */
#include "engine/Renderer.h"

namespace engine {

// --- properties ---

template <typename T>
const T* MaterialProperties::Find(std::string_view name) const {
    auto it = values_.find(name);
    // get_if gives null when the stored type is not T, so GetFloat on a name last set as a colour
    // returns 0, as if unset.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// A name holds one value whatever its type: setting a float over a texture drops the texture. The
// key string is built only for a new name.
void MaterialProperties::Put(std::string_view name, Value v) {
    if (auto it = values_.find(name); it != values_.end())
        it->second = std::move(v);
    else
        values_.emplace(std::string(name), std::move(v));
}

Vector4& MaterialProperties::Placement(std::string_view name) {
    auto it = placements_.find(name);
    // A new entry starts at scale (1, 1) and offset (0, 0), so setting only the offset to (0.5, 0)
    // stores (1, 1, 0.5, 0) and leaves the scale neutral.
    if (it == placements_.end()) it = placements_.emplace(std::string(name), Vector4{1, 1, 0, 0}).first;
    return it->second;
}

void MaterialProperties::SetColor(std::string_view name, Color c) { Put(name, c); }
Color MaterialProperties::GetColor(std::string_view name) const {
    const Color* c = Find<Color>(name);
    return c ? *c : Color::clear();
}
void MaterialProperties::SetFloat(std::string_view name, float v) { Put(name, v); }
float MaterialProperties::GetFloat(std::string_view name) const {
    const float* v = Find<float>(name);
    return v ? *v : 0.0f;
}
void MaterialProperties::SetVector(std::string_view name, Vector4 v) { Put(name, v); }
Vector4 MaterialProperties::GetVector(std::string_view name) const {
    const Vector4* v = Find<Vector4>(name);
    return v ? *v : Vector4{};
}
void MaterialProperties::SetMatrix(std::string_view name, const Matrix4x4& m) { Put(name, m); }
Matrix4x4 MaterialProperties::GetMatrix(std::string_view name) const {
    const Matrix4x4* m = Find<Matrix4x4>(name);
    return m ? *m : Matrix4x4::identity();
}
void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> t) { Put(name, std::move(t)); }
std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const auto* t = Find<std::shared_ptr<Texture>>(name);
    return t ? *t : nullptr;
}
void MaterialProperties::SetTextureOffset(std::string_view name, Vector2 offset) {
    Vector4& p = Placement(name);
    p.z = offset.x;
    p.w = offset.y;
}
Vector2 MaterialProperties::GetTextureOffset(std::string_view name) const {
    auto it = placements_.find(name);
    return it == placements_.end() ? Vector2{} : Vector2{it->second.z, it->second.w};
}
void MaterialProperties::SetTextureScale(std::string_view name, Vector2 scale) {
    Vector4& p = Placement(name);
    p.x = scale.x;
    p.y = scale.y;
}
Vector2 MaterialProperties::GetTextureScale(std::string_view name) const {
    auto it = placements_.find(name);
    return it == placements_.end() ? Vector2{1, 1} : Vector2{it->second.x, it->second.y};
}
bool MaterialProperties::HasProperty(std::string_view name) const {
    // A name with only a scale or offset counts too, and so does a texture set to null.
    return values_.find(name) != values_.end() || placements_.find(name) != placements_.end();
}

// Members initialise in declaration order, so name copies shaderName before shader moves from it;
// declaring shader first would break this.
Material::Material(std::string shaderName) : name(shaderName), shader(std::move(shaderName)) {
    SetColor("_Color", Color::white());
}

// --- renderer ---

Renderer::Renderer(const Renderer& o)
    : Behaviour(o),
      lightmapIndex(o.lightmapIndex),
      lightmapScaleOffset(o.lightmapScaleOffset),
      castShadows(o.castShadows),
      receiveShadows(o.receiveShadows),
      sortingOrder(o.sortingOrder),
      block_(o.block_) {
    // Cloning the own materials keeps edits on the copy away from the source renderer.
    for (const Slot& s : o.materials_)
        materials_.push_back(
            {s.own && s.material ? std::make_shared<Material>(*s.material) : s.material, s.own});
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.emplace_back();
    // Clearing the flag makes the next material() clone again; slots after the first stay as they
    // are.
    materials_[0] = {std::move(m), false};
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> out;
    for (const Slot& s : materials_) out.push_back(s.material);
    return out;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_.clear();
    for (auto& m : ms) materials_.push_back({std::move(m), false});
}

// The index must be in range; callers check it. The slot keeps ownership, so the returned pointer
// may dangle once the slot is replaced.
Material* Renderer::Own(std::size_t i) {
    Slot& s = materials_[i];
    if (!s.material) return nullptr;
    if (!s.own) {
        auto copy = std::make_shared<Material>(*s.material);
        copy->name += " (Instance)";
        s = {std::move(copy), true};
    }
    return s.material.get();
}

Material* Renderer::material() { return materials_.empty() ? nullptr : Own(0); }

void Renderer::setMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) materials_.emplace_back();
    // Marked as own without cloning, so material() later returns this very object.
    materials_[0] = {std::move(m), true};
}

Material* Renderer::materialAt(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= materials_.size()) return nullptr;
    return Own(static_cast<std::size_t>(slot));
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    // Empty slots add null, which keeps result indexes equal to slot indexes.
    for (std::size_t i = 0; i < materials_.size(); ++i) out.push_back(Own(i));
    return out;
}

}  // namespace engine
