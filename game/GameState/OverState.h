#pragma once
// The end of a battle: the score screen after 6 s, the request to re-enter the room after
// 18 s (after 6 s without the score screen in the first tutorial battle).
#include "core/CEvent.h"
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class OverState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Over; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    void OnEvent(const Vantrel::CEvent& evt);
    void OnConnectServerFail();

    GameStateType stateTo = GameStateType::GS_Continue;
    float mTime = 0;            // seconds since entering
    bool mNeedUpdate = false;   // the timer still runs
    bool mNeedScore = false;    // the score screen has not been opened yet
};

}  // namespace Vantrel::GameState
