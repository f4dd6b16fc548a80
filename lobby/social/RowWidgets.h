#pragma once
// Small look-ups the social windows make on the rows and panels they build: a child by
// path below an object, a component of it, and showing or hiding it.
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Vantrel::View::rows {

// The object at `path` below `root`, or null.
inline engine::GameObject* Obj(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The component T of the object at `path` below `root`, or null.
template <typename T>
T* Comp(engine::GameObject* root, const char* path) {
    engine::GameObject* go = Obj(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

inline void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace Vantrel::View::rows
