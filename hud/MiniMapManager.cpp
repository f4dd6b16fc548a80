/*
 * Turns a per-frame call into a steady refresh broadcast. A loading event whose next state is
 * GS_Play stamps the time and arms the flag; Update then broadcasts once the interval has passed,
 * until game over disarms it.
 */
#include "hud/MiniMapManager.h"

#include "core/EventCenter.h"
#include "core/GameState/GameStateType.h"
#include "engine/Time.h"

namespace Vantrel {

MiniMapManager::MiniMapManager() {
    EventCenter::AddListener(EGameEvent::eGameEvent_Loading, Callback<CEvent>(this, &MiniMapManager::OnLoading));
    EventCenter::AddListener(EGameEvent::eGameEvent_GameOver, Callback<std::uint64_t>(this, &MiniMapManager::OnGameOver));
}

MiniMapManager::~MiniMapManager() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_Loading, Callback<CEvent>(this, &MiniMapManager::OnLoading));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GameOver,
                                Callback<std::uint64_t>(this, &MiniMapManager::OnGameOver));
}

void MiniMapManager::OnLoading(const CEvent& evt) {
    const auto* next = evt.GetParamAs<GameState::GameStateType>("NextState");
    if (!next || *next != GameState::GameStateType::GS_Play) return;
    timeStart = engine::Time::time();
    tagCheck = true;
}

void MiniMapManager::OnGameOver(std::uint64_t) { tagCheck = false; }

void MiniMapManager::Update() {
    if (!tagCheck) return;
    const float now = engine::Time::time();
    if (now - timeStart < updateTime) return;
    // Restarts from now instead of adding the interval, so a long frame causes no burst: 3.5 s
    // after the stamp, one broadcast goes out.
    timeStart = now;
    EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateMiniMap);
}

}  // namespace Vantrel
