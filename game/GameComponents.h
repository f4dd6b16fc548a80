#pragma once

namespace Vantrel {

// Registers every scene component of the game (and the engine's UI toolkit) by type name,
// so layout, prefab and scene files can carry them. Called once before the first scene loads.
void RegisterGameComponents();

// Clears the battle objects and the account-bound models of every folder, forbids
// reconnection and closes the connection: what GameMethod::LogOutToLogin runs.
void LogOutRoutine();

// Fills the hooks through which the battle world reaches its HUD and the tutorial.
void ConnectBattleHooks();

}  // namespace Vantrel
