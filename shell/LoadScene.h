#pragma once
// The loading screen: the component of the loading-screen layout. It starts the queued scene
// load, fills a progress bar with a flash travelling along it, shows a random loading tip,
// and when the scene has loaded reports the next game state to its finish delegate, warms
// the instance pool from the preload list and closes itself (or, for a battle, stays until
// the battle has really begun and the battle-state notice closes it).
#include <memory>
#include <string>

#include "core/Callback.h"
#include "core/GameState/GameStateType.h"
#include "core/ResourcesManager.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

// Run with the state to enter once the scene has loaded.
using LoadFinish = Callback<Vantrel::GameState::GameStateType>;

class LoadScene : public engine::Behaviour {
    ENGINE_COMPONENT(LoadScene)
public:
    LoadScene() = default;
    LoadScene(const LoadScene& o);

    // The live loading screen, or null.
    static LoadScene* Instance() { return sInstance.get(); }

    // The progress bar (a path under the screen in the layout).
    engine::ui::ChildRef<engine::ui::ProgressBar> m_ProGressbar;
    bool isCloseBySelf = true;
    Vantrel::GameState::GameStateType GState = Vantrel::GameState::GameStateType::GS_Continue;
    std::shared_ptr<Vantrel::Resource::ResourceAsyncOperation> async;
    bool isEnd = false;
    float startX = 0;
    engine::Ref<engine::GameObject> objEffect;
    engine::Ref<engine::ui::Label> labelTip;
    int Progress = 0;
    static constexpr int MaxProgressPerc = 95;
    LoadFinish OnLoadFinish;

    // Starts loading the scene at `name` ("Scenes/Pvp_Login").
    void LoadAsignedSene(const std::string& name);
    // Destroys the screen at once.
    void CloseLoading();
    // Frees memory after a battle scene has loaded.
    void ReleaseResource();

    engine::ui::ProgressBar* bar() { return m_ProGressbar.Get(transform()); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceFlash();
    static inline engine::Ref<LoadScene> sInstance;
};

// Registers LoadScene ("m_ProGressbar", "isCloseBySelf") for layout files.
void RegisterLoadScene();
