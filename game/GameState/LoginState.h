#pragma once
// Logging in: shows the login layout and drives the login controller.
#include "core/CEvent.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class LoginState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Login; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    void OnEvent(const Vantrel::CEvent& evt);
    void SdkLogOff();

    GameStateType stateTo = GameStateType::GS_Continue;
    engine::Ref<engine::GameObject> mScenesRoot;
};

}  // namespace Vantrel::GameState
