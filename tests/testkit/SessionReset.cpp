/*
 * Resets the client by writing to its singletons and statics, in two layers. The battle reset
 * empties the battle's containers, clock and messages; the session reset first leaves the game
 * state, hides the windows and logs out, then runs the battle reset and zeroes the account fields.
 */
#include "testkit/SessionReset.h"

#include "battle/BattleingData.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EntityManager.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "battle/SceneSoundManager.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "core/GameState/GameStateManager.h"
#include "core/GameTimeData.h"
#include "ui/GameUserModel.h"
#include "ui/SelectServerData.h"
#include "ui/WindowManager.h"

namespace testkit {

void ClearBattle() {
    using Vantrel::GameEntity::EntityManager;
    EntityManager::AllEntitys.Clear();
    EntityManager::homeBaseList.clear();
    Vantrel::Effect::EffectManager::m_EffectMap.Clear();
    Vantrel::Skill::BuffManager::Instance().buffDict.Clear();
    SceneSoundManager::Instance().sceneSound.Clear();
    Vantrel::GameObjectPool::Instance().Clear();
    BattleingData::Instance().ClearAllBattleData();
    auto& clock = GameTimeData::Instance();
    clock.EndCountTime();
    clock.TimeStart = 0;
    clock.gametTime = {};
    auto& messages = Vantrel::MsgInfoManager::Instance();
    messages.RemoveKillMsg();
    messages.data.reset();
    Vantrel::MsgInfoManager::isPlayEffect = true;
    Vantrel::MsgInfoManager::EffectTime = 0;
    // This instance is a pointer that can be null, and then there are no players to clear.
    if (Vantrel::GameEntity::PlayerManager* players = Vantrel::GameEntity::PlayerManager::Instance) {
        players->AccountDic.Clear();
        players->LocalPlayer.reset();
        players->LocalAccount.reset();
    }
    auto& user = Vantrel::Model::GameUserModel::Instance();
    // Only the battle's part of the account is reset here; its ids, name and money stay for a test
    // that clears the battle alone.
    user.IsReconnect = false;
    user.GameBattleID = 0;
}

void LeaveTheSession() {
    auto& states = Vantrel::GameState::GameStateManager::Instance();
    // Exit runs before the pointer is dropped, and is skipped when there is no current state.
    if (auto* s = states.GetCurState()) s->Exit();
    states.currentState = nullptr;
    // The window table outlives the scene: a window left shown would greet the next test, or
    // report its closing in the middle of it.
    for (auto [type, window] : Vantrel::View::WindowManager::Instance().mWidowDic) window->Hide();
    GameDefine::GameMethod::LogOutToLogin();
    // Placed after the exit, the hiding and the log-out, so that whatever those steps leave in the
    // battle's containers is cleared too.
    ClearBattle();
    auto& user = Vantrel::Model::GameUserModel::Instance();
    user.GameUserGUID = 0;
    user.GameMapID = 0;
    user.GameUserNick.clear();
    user.mGameUserGold = 0;
    user.mGameUserDmd = 0;
    user.UserLevel = 0;
    Vantrel::GameData::SelectServerData::Instance().Clean();
}

}  // namespace testkit
