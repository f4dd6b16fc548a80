#pragma once
// The top-level state machine: exactly one state is current from start-up on. A state asks
// for another either by returning it from Update (the switch happens at the next per-frame
// step) or by calling ChangeGameStateTo from an event handler (the switch happens at once).
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/GameState/IGameState.h"
#include "core/Singleton.h"

namespace Vantrel::GameState {

class GameStateManager : public Vantrel::Singleton<GameStateManager> {
public:
    GameStateManager();
    ~GameStateManager();

    // Sets how the machine is filled with the client's states. The states drive every
    // subsystem and so live above this layer; the application's wiring installs them. A
    // machine made before (or without states yet) is filled at once; until then it has no
    // states and every switch changes nothing.
    static void InstallStates(void (*create)(GameStateManager&));
    // Adds a state under its type (replacing one of the same type).
    void AddState(std::unique_ptr<IGameState> state);

    IGameState* GetCurState() const { return currentState; }
    // Switches at once: a switch to the current state is ignored, except that the loading
    // state may enter itself again; an unknown type (GS_Continue included) changes nothing.
    void ChangeGameStateTo(GameStateType stateType);
    void EnterDefaultState();
    void Update(float fDeltaTime);
    IGameState* getState(GameStateType type) const;
    template <typename T>
    T* getState(GameStateType type) const {
        return dynamic_cast<T*>(getState(type));
    }

    // Fields read directly by other parts of the client.
    std::unordered_map<GameStateType, std::unique_ptr<IGameState>> gameStates;
    IGameState* currentState = nullptr;
    // Told of every state entered (the executable prints state changes with it).
    std::function<void(GameStateType)> onStateEntered;

private:
    static inline void (*createStates_)(GameStateManager&) = nullptr;
};

}  // namespace Vantrel::GameState
