#pragma once
// The application shell: the application object (start-up, the per-frame main loop, quit,
// the ping routine), the frame-rate object, the persistent UI root and the waiting indicator.
// The scene files place the first three; each keeps its first instance across scene loads.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class QelVantrel : public engine::Behaviour {
    ENGINE_COMPONENT(QelVantrel)
public:
    QelVantrel();
    QelVantrel(const QelVantrel& o);

    static inline engine::Ref<QelVantrel> Instance;

    bool IsQuickBattle = false;
    std::string LoginServerAdress;
    int LoginServerPort = kDefaultLoginServerPort;
    // Login-server addresses the login window's toggles choose from (scene data).
    std::vector<std::string> ipList;
    bool SkipNewsGuide = false;  // a scene value

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void OpenConnectUI();
    void OpenWaitingUI();
    void GameConnectServerSuccess();
    engine::Routine PingToServer();
    // The map-building set-up at the start of a battle: an NPC entity for every child of
    // the scene's map-object marker that the map-object table lists for the current map.
    static void PlayStart();
    // The map-object table key of the current map's object `objId`, or -1.
    static int GetMapObjIndex(int objId);
    // The end of a battle, just before the request to re-enter the room goes out.
    void PlayEnd();

    // Told the name of each main-loop step before it runs (diagnostics and tests).
    static inline std::function<void(const char*)> mainLoopObserver;

    // The key and default of the built-in login-server address setting.
    static constexpr const char* kLoginServerAddressKey = "LoginServerAddress";
    static constexpr const char* kDefaultLoginServerAddress = "127.0.0.1";
    static constexpr int kDefaultLoginServerPort = 49999;

private:
    bool registered_ = false;  // this copy is the application object
    engine::Coroutine ping_;
};

class GameController : public engine::Behaviour {
    ENGINE_COMPONENT(GameController)
public:
    static inline engine::Ref<GameController> Instance;
    void Awake() override;
    void OnDestroy() override;
};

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
