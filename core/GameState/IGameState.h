#pragma once
#include "core/GameState/GameStateType.h"

namespace Vantrel::GameState {

// One top-level client state. Update returns the state it asks for, GS_Continue to stay.
class IGameState {
public:
    virtual ~IGameState() = default;
    virtual GameStateType GetStateType() = 0;
    virtual void Enter() = 0;
    virtual GameStateType Update(float fDeltaTime) = 0;
    virtual void Exit() = 0;
};

}  // namespace Vantrel::GameState
