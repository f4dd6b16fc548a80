#pragma once
// Small shared steps of the battle world's code.
#include "core/GameState/GameStateManager.h"
#include "engine/Time.h"

namespace Vantrel::GameEntity {

// The game is in the battle state.
inline bool InPlayState() {
    if (!Vantrel::GameState::GameStateManager::HasInstance()) return false;
    auto* cur = Vantrel::GameState::GameStateManager::Instance().GetCurState();
    return cur && cur->GetStateType() == Vantrel::GameState::GameStateType::GS_Play;
}

// The battle camera type of the loaded map (the map-load table's), which turns the camera's
// yaw and the joystick's directions; the battle state sets it as the map starts.
inline int& MapCameraType() {
    static int type = 1;
    return type;
}

// Real seconds since start-up: the clock of the movement projection.
inline float RealNow() { return engine::Time::realtimeSinceStartup(); }

}  // namespace Vantrel::GameEntity
