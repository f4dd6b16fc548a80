/*
 * Declares the room state, whose handlers store the next state in stateTo for Update or pass
 * invitations and connection failures on.
 */
#pragma once
// A custom room.
#include <cstdint>
#include <string>

#include "core/CEvent.h"
#include "core/GameState/IGameState.h"

namespace Vantrel::GameState {

class RoomState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Room; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    void OnEvent(const Vantrel::CEvent& evt);
    void SdkLogOff();
    void OnConnectServerFail();
    void InviteAddFriend(std::uint64_t sGUID, std::string temp);

    // Holds the pending switch; GS_Continue stands for none.
    GameStateType stateTo = GameStateType::GS_Continue;
};

}  // namespace Vantrel::GameState
