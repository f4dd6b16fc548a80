/*
 * Keeps a single UI root across scene loads and instantiates layout prefabs on request. Both open
 * calls end in OpenUnder and differ only in the parent they pick. The window parent depends on the
 * current game state and on a function pointer set from outside, so without either no window
 * opens. The waiting indicator works apart from the root and destroys its own object on the
 * end-waiting event.
 */
#include "core/VantrelUI.h"

#include "core/EventCenter.h"
#include "core/GameState/GameStateManager.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"

// ---------------------------------------------------------------- VantrelUI

void VantrelUI::Awake() {
    if (Instance && Instance.get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void VantrelUI::OnDestroy() {
    // A duplicate destroyed in Awake must not clear the reference to the root that stays.
    if (Instance.get() == this) Instance = nullptr;
}

engine::Transform* VantrelUI::CameraTransform() const { return transform()->Find("Camera"); }

engine::GameObject* VantrelUI::OpenUnder(const std::string& path, engine::Transform* parent) {
    auto prefab = Vantrel::Resource::ResourcesManager::Instance()
                      .loadImmediate(path, Vantrel::Resource::ResourceType::PREFAB, "Resources")
                      ->AssetAs<engine::PrefabAsset>();
    // The loader never returns a null unit, so a missing asset first shows here as a null prefab.
    if (!prefab || !prefab->root) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab->root.get(), parent, false);
    go->transform()->setLocalScale(engine::Vector3::one());
    go->transform()->setLocalPosition(engine::Vector3::zero());
    return go;
}

engine::GameObject* VantrelUI::OnOpenUI(const std::string& path) {
    engine::GameObject* parent = GetUIParent();
    // Outside the login, battle and battle-end states there is no window root: nothing opens.
    if (!parent) return nullptr;
    return OpenUnder(path, parent->transform());
}

engine::GameObject* VantrelUI::OnOpenUIPathCamera(const std::string& path) {
    engine::Transform* cam = CameraTransform();
    // Without the child "Camera" the layout still opens, directly under the root.
    return OpenUnder(path, cam ? cam : transform());
}

engine::GameObject* VantrelUI::GetUIParent() {
    auto* state = Vantrel::GameState::GameStateManager::Instance().GetCurState();
    if (!state || !windowRootOfState) return nullptr;
    return windowRootOfState(state->GetStateType());
}

// ---------------------------------------------------------------- WaitingInterface

void WaitingInterface::OnEnable() {
    // Unlike the root, a later indicator replaces an earlier one here.
    Instance = this;
    EventCenter::AddListener(EGameEvent::eGameEvent_EndWaiting, Callback<>(this, &WaitingInterface::DestorySelf));
}

void WaitingInterface::OnDestroy() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_EndWaiting, Callback<>(this, &WaitingInterface::DestorySelf));
}

void WaitingInterface::DestorySelf() { engine::DestroyImmediate(gameObject()); }
