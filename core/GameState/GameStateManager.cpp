#include "core/GameState/GameStateManager.h"

#include "core/GameState/HeroState.h"
#include "core/GameState/LoadingState.h"
#include "core/GameState/LobbyState.h"
#include "core/GameState/LoginState.h"
#include "core/GameState/OverState.h"
#include "core/GameState/PlayState.h"
#include "core/GameState/RoomState.h"
#include "core/GameState/UserState.h"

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
    std::unique_ptr<IGameState> states[] = {
        std::make_unique<LoginState>(), std::make_unique<UserState>(),    std::make_unique<LobbyState>(),
        std::make_unique<RoomState>(),  std::make_unique<HeroState>(),    std::make_unique<LoadingState>(),
        std::make_unique<PlayState>(),  std::make_unique<OverState>(),
    };
    for (auto& s : states) {
        GameStateType t = s->GetStateType();
        gameStates.emplace(t, std::move(s));
    }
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
    if (onStateEntered) onStateEntered(stateType);
    currentState->Enter();
}

void GameStateManager::EnterDefaultState() { ChangeGameStateTo(GameStateType::GS_Login); }

void GameStateManager::Update(float fDeltaTime) {
    if (!currentState) return;
    GameStateType next = currentState->Update(fDeltaTime);
    if (static_cast<int>(next) > 0) ChangeGameStateTo(next);
}

IGameState* GameStateManager::getState(GameStateType type) const {
    auto it = gameStates.find(type);
    return it == gameStates.end() ? nullptr : it->second.get();
}

}  // namespace Vantrel::GameState
