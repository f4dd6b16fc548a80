/*
 * Creates UI objects from prefabs and keeps one live instance per path in LoadResDic, shared by
 * the static methods. LoadRes and both DestroyLoad overloads work through that table, while
 * AddChildObject and the two Clear methods bypass it.
 */
#include "core/LoadUiResource.h"

#include <vector>

#include "core/ResourcesManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

engine::GameObject* LoadUiResource::Create(engine::Transform* parent, const std::string& path) {
    auto unit = Vantrel::Resource::ResourcesManager::Instance().loadImmediate(
        path, Vantrel::Resource::ResourceType::PREFAB, "Resources");
    auto prefab = unit->AssetAs<engine::PrefabAsset>();
    if (!prefab || !prefab->root) {
        engine::Log::Error("load unit failed" + path);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab->root.get());
    go->transform()->SetParent(parent, true);
    // Set after parenting, so that scale and position are relative to the new parent whatever
    // SetParent made of them.
    go->transform()->setLocalScale(engine::Vector3::one());
    go->transform()->setLocalPosition(engine::Vector3::zero());
    return go;
}

engine::GameObject* LoadUiResource::LoadRes(engine::Transform* parent, const std::string& path) {
    if (auto* cached = LoadResDic.Find(path)) {
        // The reference is empty once the object was destroyed elsewhere; the stale entry is then
        // dropped and the layout made anew.
        if (engine::GameObject* live = cached->get()) return live;
        LoadResDic.Remove(path);
    }
    engine::GameObject* go = Create(parent, path);
    if (go) LoadResDic.Add(path, engine::Ref<engine::GameObject>(go));
    return go;
}

engine::GameObject* LoadUiResource::AddChildObject(engine::Transform* parent, const std::string& path) {
    return Create(parent, path);
}

void LoadUiResource::DestroyLoad(const std::string& path) {
    auto* cached = LoadResDic.Find(path);
    if (!cached || !*cached) return;
    // Taken before Remove, which ends the life of the entry that cached points to.
    engine::GameObject* go = cached->get();
    LoadResDic.Remove(path);
    engine::DestroyImmediate(go);
}

void LoadUiResource::DestroyLoad(engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    for (auto [path, instance] : LoadResDic) {
        if (instance.get() != obj) continue;
        // A copy, because path belongs to the entry being removed. The loop is left right after,
        // as its iterator does not outlive the change.
        std::string key = path;
        LoadResDic.Remove(key);
        engine::DestroyImmediate(obj);
        return;
    }
}

void LoadUiResource::ClearAllChild(engine::Transform* transform) {
    if (!transform) return;
    // From the last child on: each goes in one step however long the list is.
    while (transform->childCount() > 0) {
        engine::Transform* last = transform->GetChild(transform->childCount() - 1);
        engine::DestroyImmediate(last->gameObject());
        // A child that outlives its destruction (being destroyed already) is only detached.
        if (transform->childCount() > 0 && transform->GetChild(transform->childCount() - 1) == last) break;
    }
    transform->DetachChildren();
}

void LoadUiResource::ClearOneChild(engine::Transform* transform, const std::string& name) {
    if (!transform) return;
    // Matches are collected first, since destroying a child changes the list being walked.
    std::vector<engine::GameObject*> named;
    for (engine::Transform* child : transform->children())
        if (child->gameObject()->name() == name) named.push_back(child->gameObject());
    for (engine::GameObject* go : named) engine::DestroyImmediate(go);
}
