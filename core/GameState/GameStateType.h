#pragma once

namespace Vantrel::GameState {

enum class GameStateType {
    GS_Continue = 0,  // stay in the current state
    GS_Login = 1,
    GS_User = 2,      // first-login registration
    GS_Lobby = 3,
    GS_Room = 4,
    GS_Hero = 5,      // hero selection
    GS_Loading = 6,
    GS_Play = 7,      // battle
    GS_Over = 8,      // battle end
};

const char* GameStateTypeName(GameStateType t);

}  // namespace Vantrel::GameState
