/*
 * Owns the game states by type and runs one of them at a time. Update passes the frame to the
 * current state and feeds its answer to ChangeGameStateTo, the one place here where the current
 * state is replaced, so each switch runs the old state's Exit before the new one's Enter. States
 * must be installed before the first switch, or it is ignored.
 */
#include "core/GameState/GameStateManager.h"

namespace Vantrel::GameState {

const char* GameStateTypeName(GameStateType t) {
    switch (t) {
        case GameStateType::GS_Continue: return "GS_Continue";
        case GameStateType::GS_Login: return "GS_Login";
        case GameStateType::GS_User: return "GS_User";
        case GameStateType::GS_Lobby: return "GS_Lobby";
        case GameStateType::GS_Room: return "GS_Room";
        case GameStateType::GS_Hero: return "GS_Hero";
        case GameStateType::GS_Loading: return "GS_Loading";
        case GameStateType::GS_Play: return "GS_Play";
        case GameStateType::GS_Over: return "GS_Over";
    }
    return "?";
}

GameStateManager::GameStateManager() {
    if (createStates_) createStates_(*this);
}

void GameStateManager::InstallStates(void (*create)(GameStateManager&)) {
    createStates_ = create;
    // Asking HasInstance first avoids creating the machine here; one made later is filled by its
    // constructor from the stored function.
    if (create && HasInstance() && Instance().gameStates.empty()) create(Instance());
}

void GameStateManager::AddState(std::unique_ptr<IGameState> state) {
    if (!state) return;
    GameStateType t = state->GetStateType();
    gameStates[t] = std::move(state);
}

GameStateManager::~GameStateManager() = default;

void GameStateManager::ChangeGameStateTo(GameStateType stateType) {
    if (currentState && currentState->GetStateType() != GameStateType::GS_Loading &&
        currentState->GetStateType() == stateType)
        return;
    auto it = gameStates.find(stateType);
    if (it == gameStates.end()) return;
    if (currentState) currentState->Exit();
    currentState = it->second.get();
    // The listener runs when currentState already names the new state but before its Enter.
    if (onStateEntered) onStateEntered(stateType);
    currentState->Enter();
}

void GameStateManager::EnterDefaultState() { ChangeGameStateTo(GameStateType::GS_Login); }

void GameStateManager::Update(float fDeltaTime) {
    if (!currentState) return;
    GameStateType next = currentState->Update(fDeltaTime);
    // GS_Continue is 0 and so never switches.
    if (static_cast<int>(next) > 0) ChangeGameStateTo(next);
}

IGameState* GameStateManager::getState(GameStateType type) const {
    auto it = gameStates.find(type);
    return it == gameStates.end() ? nullptr : it->second.get();
}

}  // namespace Vantrel::GameState
