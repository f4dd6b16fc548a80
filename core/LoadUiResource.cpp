#include "core/LoadUiResource.h"

#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

Vantrel::Dictionary<std::string, engine::Ref<engine::GameObject>>& LoadUiResource::LoadResDic() {
    static auto* dic = new Vantrel::Dictionary<std::string, engine::Ref<engine::GameObject>>();
    return *dic;
}

engine::GameObject* LoadUiResource::LoadRes(engine::Transform* parent, const std::string& path) {
    auto& dic = LoadResDic();
    if (engine::Ref<engine::GameObject>* cached = dic.Find(path)) {
        if (*cached) return cached->get();
        dic.Remove(path);
    }
    engine::GameObject* go = AddChildObject(parent, path);
    if (go) dic.Add(path, engine::Ref<engine::GameObject>(go));
    return go;
}

engine::GameObject* LoadUiResource::AddChildObject(engine::Transform* parent, const std::string& path) {
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(path);
    if (!prefab || !prefab->root) {
        engine::Log::Error("load unit failed" + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab->root.get());
    go->transform()->SetParent(parent, false);
    go->transform()->setLocalScale(engine::Vector3::one());
    go->transform()->setLocalPosition(engine::Vector3::zero());
    return go;
}

void LoadUiResource::DestroyLoad(const std::string& path) {
    auto& dic = LoadResDic();
    engine::Ref<engine::GameObject>* cached = dic.Find(path);
    if (!cached || !*cached) return;
    engine::GameObject* go = cached->get();
    dic.Remove(path);
    engine::DestroyImmediate(go);
}

void LoadUiResource::DestroyLoad(engine::GameObject* obj) {
    if (!obj) return;
    auto& dic = LoadResDic();
    for (auto it = dic.begin(); it != dic.end(); ++it) {
        if (it.value().get() == obj) {
            const std::string path = it.key();
            dic.Remove(path);
            engine::DestroyImmediate(obj);
            return;
        }
    }
}

void LoadUiResource::ClearAllChild(engine::Transform* transform) {
    if (!transform) return;
    while (!transform->children().empty()) {
        engine::Transform* first = transform->children().front();
        engine::DestroyImmediate(first->gameObject());
    }
}

void LoadUiResource::ClearOneChild(engine::Transform* transform, const std::string& name) {
    if (!transform) return;
    std::vector<engine::GameObject*> doomed;
    for (engine::Transform* child : transform->children())
        if (child->gameObject()->name() == name) doomed.push_back(child->gameObject());
    for (engine::GameObject* go : doomed) engine::DestroyImmediate(go);
}
