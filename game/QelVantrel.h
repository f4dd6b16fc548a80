#pragma once
// The application shell: the application object (start-up, the per-frame main loop, quit,
// the ping routine) and the frame-rate object. The scene files place both; each keeps its
// first instance across scene loads.
#include <functional>
#include <string>
#include <vector>

#include "core/AppShell.h"
#include "core/VantrelUI.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class QelVantrel : public engine::Behaviour, public AppShell {
    ENGINE_COMPONENT(QelVantrel)
public:
    QelVantrel();
    QelVantrel(const QelVantrel& o);

    static inline engine::Ref<QelVantrel> Instance;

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
    void PlayEnd() override;
    engine::GameObject* HostObject() override { return gameObject(); }

    // Told the name of each main-loop step before it runs (diagnostics and tests).
    static inline std::function<void(const char*)> mainLoopObserver;
    // Run by the start-up just before the config tables are read: false stops the start
    // there (the program checks its content with it and ends when a table it needs is bad).
    static inline std::function<bool()> checkContentAtStart;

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

