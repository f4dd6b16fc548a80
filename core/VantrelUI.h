#pragma once
// The persistent UI root (its child "Camera" carries the UI camera) and the waiting
// indicator. The scene files place the root; it keeps its first instance across scene loads.
#include <string>

#include "core/GameState/GameStateType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class VantrelUI : public engine::Behaviour {
    ENGINE_COMPONENT(VantrelUI)
public:
    static inline engine::Ref<VantrelUI> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Instantiates the layout at `path` under the current window root (scale 1, position 0).
    engine::GameObject* OnOpenUI(const std::string& path);
    // The same under the UI camera.
    engine::GameObject* OnOpenUIPathCamera(const std::string& path);
    // The window root of the current game state, or null.
    engine::GameObject* GetUIParent();
    // Finds the window root of a game state (null where the state has none). The window
    // framework sits above this layer and fills it in when the components are registered.
    static inline engine::GameObject* (*windowRootOfState)(Vantrel::GameState::GameStateType) = nullptr;
    // The child "Camera" that carries the UI camera.
    engine::Transform* CameraTransform() const;

private:
    engine::GameObject* OpenUnder(const std::string& path, engine::Transform* parent);
};

class WaitingInterface : public engine::Behaviour {
    ENGINE_COMPONENT(WaitingInterface)
public:
    static inline engine::Ref<WaitingInterface> Instance;
    void OnEnable() override;
    void OnDestroy() override;
    void DestorySelf();
};
