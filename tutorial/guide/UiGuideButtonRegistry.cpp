/*
 * Keeps three views of the same buttons in step: a list for order, a map from object to list
 * position and registered name, and a map from name to objects. Add fills all three and Forget
 * undoes them through the stored list iterator, which stays valid while other entries come and go.
 */
#include "tutorial/guide/UiGuideButtonRegistry.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "tutorial/guide/UIGuideCtrl.h"

namespace Vantrel::Model {

bool UiGuideButtonRegistry::Add(engine::GameObject* obj) {
    if (!obj || byObject_.contains(obj)) return false;
    order_.emplace_back(obj);
    byObject_.emplace(obj, Held{std::prev(order_.end()), obj->name()});
    byName_[obj->name()].push_back(obj);
    auto* mark = obj->GetComponent<UiGuideButtonMark>();
    if (!mark) mark = obj->AddComponent<UiGuideButtonMark>();
    mark->registered = obj;
    return true;
}

engine::GameObject* UiGuideButtonRegistry::Find(std::string_view name) const {
    const auto named = byName_.find(name);
    if (named == byName_.end()) return nullptr;
    // Keys stand in registration order, so of two buttons sharing a name the earlier is returned
    // while it exists and keeps that name.
    for (const engine::GameObject* key : named->second) {
        const auto held = byObject_.find(key);
        if (held == byObject_.end()) continue;
        // Held under the name it had when registered; one renamed since is passed over.
        engine::GameObject* go = held->second.at->get();
        if (go && go->name() == name) return go;
    }
    return nullptr;
}

void UiGuideButtonRegistry::Forget(const engine::GameObject* obj) {
    const auto held = byObject_.find(obj);
    if (held == byObject_.end()) return;
    // Goes by the name stored in Add, not the present one, so a button renamed since is still
    // removed.
    if (auto named = byName_.find(held->second.name); named != byName_.end()) {
        std::vector<const engine::GameObject*>& keys = named->second;
        if (auto at = std::find(keys.begin(), keys.end(), obj); at != keys.end()) keys.erase(at);
        if (keys.empty()) byName_.erase(named);
    }
    order_.erase(held->second.at);
    byObject_.erase(held);
}

// Marks stay on their buttons; when one goes later, its Forget finds no entry and returns.
void UiGuideButtonRegistry::Clear() {
    order_.clear();
    byObject_.clear();
    byName_.clear();
}

}  // namespace Vantrel::Model

UiGuideButtonMark::~UiGuideButtonMark() {
    // The model lives as long as the process; scene objects destroyed at its very end find it.
    if (registered && Vantrel::Model::UIGuideModel::HasInstance())
        Vantrel::Model::UIGuideModel::Instance().UiGuideButtonGameObjectList.Forget(registered);
}
