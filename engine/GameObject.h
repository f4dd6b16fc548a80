#pragma once
// Scene objects: a name, an active flag, a layer and a tag, a transform, and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class GameObject : public Object {
public:
    // Creates a live object in the current scene, at the top level, active.
    static GameObject* Create(std::string name = "New Game Object");
    // Finds an active object by name, or by slash path from a top-level object ("UI Root/Camera").
    static GameObject* Find(std::string_view nameOrPath);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    // Copied into the name's own memory, so renaming a reused object allocates nothing.
    void setName(std::string_view n) { name_.assign(n.data(), n.size()); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) {
        tag_ = std::move(t);
        TouchShape();
    }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }
    int hideFlags() const { return hideFlags_; }
    void setHideFlags(int f) { hideFlags_ = f; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activation runs the creation and enable steps of every component concerned before it
    // returns; deactivation runs their disable steps at once.
    void SetActive(bool value);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    // An asset object (a loaded prefab) is a template: it is never live and gets no notifications.
    bool isAsset() const { return isAsset_; }
    // True once destruction has been asked for (the object is still there until it happens).
    bool isDestroying() const { return destroying_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = c->As<T>()) return t;
        }
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = c->As<T>(); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && !isAsset_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A count that grows whenever the answer of a scene-wide look-up could change: a tag
    // set, a component attached, an activation or parent change, a camera listed or let go.
    // Look-ups asked every frame (the main camera) keep their answer while it stays the same.
    static std::uint64_t ShapeVersion() { return shapeVersion_; }
    static void TouchShape() { ++shapeVersion_; }

    // Engine internals.
    struct Internal;

private:
    friend class Runtime;
    friend class Transform;
    friend struct Internal;
    explicit GameObject(std::string name, bool asset);
    // As AttachComponent, for a copy of `original`: a copy of the same exact type takes the
    // type facts the original learnt when it was attached.
    Component* AttachCopy(std::unique_ptr<Component> c, const Component& original);
    Component* Attach(std::unique_ptr<Component> c, detail::TypeFacts facts);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy() && !isAsset_) return;
        for (const auto& c : components_)
            if (auto* t = c->As<T>(); t && !c->destroying_) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    static inline std::uint64_t shapeVersion_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int hideFlags_ = 0;
    bool activeSelf_ = true;
    bool isAsset_ = false;
    bool destroying_ = false;
    bool keepOnLoad_ = false;
    std::size_t slot_ = static_cast<std::size_t>(-1);
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
