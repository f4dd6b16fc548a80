/*
 * Prepares the loading state for leaving a battle and starts background music. Both presets only
 * write fields of the loading state; the caller must still switch to GS_Loading itself.
 */
#include "game/GameState/BattleStateCommon.h"

#include "core/AudioManager.h"
#include "core/GameState/GameStateManager.h"
#include "game/GameState/LoadingState.h"
#include "core/ResourcesManager.h"

namespace Vantrel::GameState {

void PresetLoadingFromPlay(GameStateType next) {
    auto* loading = GameStateManager::Instance().getState<LoadingState>(GameStateType::GS_Loading);
    if (!loading) return;
    loading->mNextState = next;
    loading->mFrontScenes = EScenesType::EST_Play;
}

void PresetLoadingFromPlay(const Vantrel::CEvent& evt) {
    // Null when the event lacks the parameter; GS_Continue then makes LoadingState::Enter return
    // at once.
    const GameStateType* next = evt.GetParamAs<GameStateType>("NextState");
    PresetLoadingFromPlay(next ? *next : GameStateType::GS_Continue);
}

void PlayMusic(const std::string& path) {
    if (path.empty()) return;
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(path, Resource::ResourceType::ASSET, "Resources");
    AudioManager::Instance().PlayBgAudio(unit->AssetAs<engine::AudioClip>());
}

}  // namespace Vantrel::GameState
