/*
 * Holds steps the states before a battle have in common: presetting the loading state, lobby music
 * and friend requests. PresetLoading only writes the target; the calling state must then ask for
 * GS_Loading.
 */
#include "game/GameState/FrontStateCommon.h"

#include "core/AudioDefine.h"
#include "core/AudioManager.h"
#include "core/GameState/GameStateManager.h"
#include "game/GameState/LoadingState.h"
#include "core/ResourcesManager.h"
#include "lobby/social/InviteCtrl.h"

namespace Vantrel::GameState {

void PresetLoading(const Vantrel::CEvent& evt) {
    auto* loading = GameStateManager::Instance().getState<LoadingState>(GameStateType::GS_Loading);
    if (!loading) return;
    const GameStateType* next = evt.GetParamAs<GameStateType>("NextState");
    loading->mNextState = next ? *next : GameStateType::GS_Continue;
    loading->mFrontScenes = EScenesType::EST_Login;
}

void PlayLobbyMusic() {
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(
        GameDefine::AudioDefine::PATH_UIBGSOUND, Resource::ResourceType::ASSET, "Resources");
    // A clip that failed to load is passed on as null.
    AudioManager::Instance().PlayBgAudio(unit ? unit->AssetAs<engine::AudioClip>() : nullptr);
}

void InviteAddFriend(std::uint64_t sGUID, const std::string& nickName) {
    auto& invites = Ctrl::InviteCtrl::Instance();
    // Count is checked only after AddDic succeeded: one queued request goes to Enter, a second to
    // ChangeInvite. If AddDic refuses, Enter is called.
    if (invites.AddDic(sGUID, nickName) && invites.InvatiDic.Count() > 1)
        invites.ChangeInvite(sGUID, nickName);
    else
        invites.Enter(sGUID, nickName);
}

}  // namespace Vantrel::GameState
