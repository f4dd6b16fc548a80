/*
 * Builds and tears down scene objects, switches them on and off, attaches components and looks
 * objects up by name, path or tag. Every attachment ends in Attach, which stamps the component
 * with its owner and type facts before the runtime is told. Scene look-ups walk the runtime's
 * object lists and answer with active objects, while SetActive leaves the enable and disable work
 * to the runtime. Templates stay out of that work and own their children.
 */
#include "engine/GameObject.h"

#include <typeinfo>

#include "engine/Runtime.h"
#include "engine/Text.h"

namespace engine {

GameObject::GameObject(std::string name, bool asset) : name_(std::move(name)), isAsset_(asset) {
    // The transform is a plain member that never goes through Attach, so its owner link is set
    // here and it starts as already awoken.
    transform_.gameObject_ = this;
    transform_.awoken_ = true;
}

GameObject::~GameObject() {
    // Live children are owned by the runtime; a template owns its children.
    if (isAsset_) {
        // The children are taken out and their parent links cut before any is deleted, so a dying
        // child finds no list here to unlink itself from.
        auto kids = transform_.children();
        transform_.children_.clear();
        transform_.holes_ = 0;
        for (Transform* t : kids) {
            t->parent_ = nullptr;
            delete t->gameObject();
        }
    }
    // Components go while the object and its transform are still whole, before either is marked
    // dead.
    components_.clear();
    transform_.MarkDead();
    MarkDead();
}

GameObject* GameObject::Create(std::string name) { return Runtime::Get().CreateObject(std::move(name)); }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    TouchShape();
    if (isAsset_) {
        activeSelf_ = value;
        return;
    }
    bool was = activeInHierarchy();
    if (!value && was) {
        // Disable notifications see the object as still active until they ran.
        Runtime::Get().DeactivateHierarchy(this);
        activeSelf_ = false;
        return;
    }
    // The flag changes first so that activeInHierarchy sees the new state. Under an inactive
    // parent it still answers false, and nothing but the flag changes.
    activeSelf_ = value;
    if (!was && activeInHierarchy()) Runtime::Get().ActivateHierarchy(this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    const detail::TypeFacts facts = detail::LearnType(*c);
    return Attach(std::move(c), facts);
}

Component* GameObject::AttachCopy(std::unique_ptr<Component> c, const Component& original) {
    const Component& copy = *c;
    // Index 0 is taken as an original with no learnt facts to share. The exact types must match
    // too, as a derived type may have facts of its own.
    if (original.typeIndex_ == 0 || typeid(copy) != typeid(original)) return AttachComponent(std::move(c));
    return Attach(std::move(c), {original.typeIndex_, original.notifies_});
}

Component* GameObject::Attach(std::unique_ptr<Component> c, detail::TypeFacts facts) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->typeIndex_ = facts.index;
    raw->notifies_ = facts.notifies;
    components_.push_back(std::move(c));
    TouchShape();
    Runtime::Get().OnComponentAttached(this, raw);
    return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    // The transform is not in components_, so the loop below would never find it.
    if (typeName == "Transform") return const_cast<Transform*>(&transform_);
    for (const auto& c : components_) {
        if (!c->destroying_ && typeName == c->TypeName()) return c.get();
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Runtime& rt = Runtime::Get();
    std::string_view path = nameOrPath;
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    auto slash = path.find('/');
    if (slash == std::string_view::npos && !rooted) {
        for (GameObject* go : rt.AllObjects()) {
            if (go->name_ == path && go->activeInHierarchy() && !go->destroying_) return go;
        }
        return nullptr;
    }
    // "UI/Panel/Ok" gives first "UI" and rest "Panel/Ok"; "/UI" gives "UI" and an empty rest,
    // which stands for the top-level object itself. A root of the right name whose path fails does
    // not end the search.
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : rt.RootObjects()) {
        if (root->name_ != first) continue;
        Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    // Also allow a path that starts below the top level ("Panel/Button" inside some root).
    if (!rooted) {
        for (GameObject* go : rt.AllObjects()) {
            if (go->name_ != first) continue;
            Transform* t = rest.empty() ? go->transform() : go->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : Runtime::Get().AllObjects())
        if (go->tag_ == tag && go->activeInHierarchy()) out.push_back(go);
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : Runtime::Get().AllObjects())
        if (go->tag_ == tag && go->activeInHierarchy()) return go;
    return nullptr;
}

}  // namespace engine
