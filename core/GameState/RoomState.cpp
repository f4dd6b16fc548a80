/*
 * Update only reads stateTo; Enter resets it, or a second stay would end at once.
 */
#include "core/GameState/RoomState.h"

namespace Vantrel::GameState {

void RoomState::Enter() {
    stateTo = GameStateType::GS_Continue;
}

GameStateType RoomState::Update(float /*fDeltaTime*/) { return stateTo; }

void RoomState::Exit() {}

}  // namespace Vantrel::GameState
