#pragma once
// Loads the battle scene or the login scene behind the loading screen and switches the
// windows to the matching scene set; once the scene has loaded, the loading screen reports
// and the state asks for the preset next state.
#include <string>

#include "core/CEvent.h"
#include "core/GameState/IGameState.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/EScenesType.h"

namespace Vantrel::GameState {

class LoadingState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Loading; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    // The loading screen's finish delegate.
    void LoadFinish(GameStateType state) { stateTo = state; }
    // The battle scene of the current map; empty, with a log line, without a map-load row.
    static std::string GetLoadMapName();

    void OnConnectServerFail();
    void OnEvent(const Vantrel::CEvent& evt);

    GameStateType stateTo = GameStateType::GS_Continue;
    engine::Ref<engine::GameObject> mUIRoot;
    // The state to enter once loading has finished, and the scene set the client comes from;
    // the state that asks for loading writes both first. The next state keeps its value
    // between visits.
    GameStateType mNextState = GameStateType::GS_Continue;
    EScenesType mFrontScenes = EScenesType::EST_None;

private:
    bool subscribed_ = false;
};

}  // namespace Vantrel::GameState
