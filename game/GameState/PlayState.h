#pragma once
// The battle: opens the HUD (or the spectator layout), builds the map's buildings, tells
// the server that loading is complete and, when the base falls, stages the end of the
// battle and switches to the battle end.
#include <cstdint>

#include "core/CEvent.h"
#include "core/GameState/IGameState.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Vantrel::GameState {

class PlayState : public IGameState {
public:
    GameStateType GetStateType() override { return GameStateType::GS_Play; }
    void Enter() override;
    GameStateType Update(float fDeltaTime) override;
    void Exit() override;

    void OnGameOver(std::uint64_t BaseGuid);
    void OnEvent(const Vantrel::CEvent& evt);
    void OnConnectServerFail();
    void SdkLogOff();
    void OnReconnectToBatttle();
    // The tutorial of tutorial maps, then the camera type and shop id of the loaded scene.
    void GetMapType();
    // The end-of-battle staging around the fallen base `ObjID`.
    void PlayFinishVedio(std::uint64_t ObjID);

    GameStateType stateTo = GameStateType::GS_Continue;
    engine::Ref<engine::GameObject> mUIRoot;  // the spectator layout, when opened
};

}  // namespace Vantrel::GameState
