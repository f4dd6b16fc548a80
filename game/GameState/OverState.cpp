/*
 * Times the end of a battle and then clears away what the battle left. Update adds up the frame
 * times and, depending on the tutorial type, opens and closes the score screen and asks the server
 * for the way back to the room. The move itself starts from an event: OnEvent stores the
 * destination for loading and sets stateTo to GS_Loading. Exit removes the buffs, lets go of the
 * local player and empties the object pool.
 */
#include "game/GameState/OverState.h"

#include "battle/BuffManager.h"
#include "battle/PlayerManager.h"
#include "core/AudioDefine.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "game/GameState/BattleStateCommon.h"
#include "game/QelVantrel.h"
#include "hud/ScoreCtrl.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/AdvancedGuideCtrl.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/EMessageType.h"
#include "ui/GameUserModel.h"

namespace Vantrel::GameState {

namespace {
// Enter and Exit both walk this list, so an event added here is subscribed and unsubscribed
// together; OnEvent needs a case for it as well.
constexpr EGameEvent kEvents[] = {EGameEvent::eGameEvent_Loading, EGameEvent::eGameEvent_IntoRoom,
                                  EGameEvent::eGameEvent_IntoLobby};
}

void OverState::Enter() {
    stateTo = GameStateType::GS_Continue;
    mTime = 0;
    mNeedUpdate = true;
    mNeedScore = true;
    PlayMusic(GameDefine::AudioDefine::GetMapBgAudio(static_cast<int>(Model::GameUserModel::Instance().GameMapID)));
    // PlayState enters this guide for tutorial type 2; it is closed here whatever the type.
    Ctrl::AdvancedGuideCtrl::Instance().Exit();
    for (EGameEvent id : kEvents) EventCenter::AddListener(id, Callback<CEvent>(this, &OverState::OnEvent));
    EventCenter::AddListener(EGameEvent::eGameEvent_ConnectServerFail, Callback<>(this, &OverState::OnConnectServerFail));
}

GameStateType OverState::Update(float fDeltaTime) {
    // Once the request has gone out the clock stands still, so it is sent once per stay.
    if (!mNeedUpdate) return stateTo;
    mTime += fDeltaTime;
    if (Model::UIGuideModel::Instance().GuideType != 1) {
        // The later limit is tested first. With frames of 0.5 s the score opens at 6.5 and closes
        // at 18.5, as both tests are strict; a single frame from 5 to 20 goes straight to the
        // request without opening the score.
        if (mTime > 18.0f) {
            Ctrl::ScoreCtrl::Instance().Exit();
            CGLCtrl_GameLogic::Instance().EmsgToss_AskReEnterRoom();
            mNeedUpdate = false;
        } else if (mTime > 6.0f && mNeedScore) {
            Ctrl::ScoreCtrl::Instance().Enter();
            mNeedScore = false;
        }
    } else if (mTime > 6.0f) {
        CGLCtrl_GameLogic::Instance().EmsgToss_AskReEnterRoom();
        mNeedUpdate = false;
        Ctrl::UIGuideCtrl::Instance().GuideBattleType(3);
    }
    return stateTo;
}

void OverState::Exit() {
    for (EGameEvent id : kEvents) EventCenter::RemoveListener(id, Callback<CEvent>(this, &OverState::OnEvent));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ConnectServerFail,
                                Callback<>(this, &OverState::OnConnectServerFail));
    GameDefine::GameMethod::RemoveUI("morvelin(Clone)");
    auto* players = GameEntity::PlayerManager::Instance;
    // The hero is cleaned while PlayerManager still holds it; the reference is dropped further
    // down, after the buffs are removed.
    if (players && players->LocalPlayer) players->LocalPlayer->CleanWhenGameOver();
    if (QelVantrel::Instance) QelVantrel::Instance->OpenConnectUI();
    // Buffs whose removal never came would keep the battle's objects alive into the next
    // one; outside a battle there is no local hero.
    auto& buffs = Skill::BuffManager::Instance();
    for (std::uint32_t id : buffs.buffDict.Keys()) buffs.RemoveBuff(id);
    if (players) players->LocalPlayer.reset();
    GameObjectPool::Instance().Clear();
}

void OverState::OnEvent(const CEvent& evt) {
    switch (evt.GetEventId()) {
        case EGameEvent::eGameEvent_IntoLobby: PresetLoadingFromPlay(GameStateType::GS_Lobby); break;
        case EGameEvent::eGameEvent_IntoRoom: PresetLoadingFromPlay(GameStateType::GS_Room); break;
        case EGameEvent::eGameEvent_Loading: PresetLoadingFromPlay(evt); break;
        // Returns instead of breaking, because the assignment below would otherwise start loading
        // with no destination stored.
        default: return;
    }
    stateTo = GameStateType::GS_Loading;
}

void OverState::OnConnectServerFail() {
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowMessage, View::EMessageType::EMT_Disconnect);
}

}  // namespace Vantrel::GameState
