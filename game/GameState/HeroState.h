/*
 * Declares the hero selection state, whose event handlers choose the next state and whose Update
 * hands it over.
 */
#pragma once
// Hero selection.
#include "core/CEvent.h"
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class HeroState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Hero; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    void OnEvent(const Vantrel::CEvent& evt);
    void SdkLogOff();
    void OnConnectServerFail();

    // GS_Continue means stay; a handler overwrites it to leave.
    GameStateType stateTo = GameStateType::GS_Continue;
};

}  // namespace Vantrel::GameState
