// The server's generic reply to a request: 0 is success; any other code becomes a login
// error, a bus event or a message shown by its id.
#include "GSToGC.pb.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/GameState/GameStateType.h"
#include "core/PressGuard.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/EErrorCode.h"
#include "shell/LoginCtrl.h"

using Wuxo::Zorv::GameData::EErrorCode;

namespace {

// The code leaves here as an EErrorCode, not as the plain int of the message, so the error events
// sent through this helper carry one argument type for their listeners.
void BroadcastCode(EGameEvent id, int code) { EventCenter::Broadcast(id, static_cast<EErrorCode>(code)); }

// Chosen by the request's id, not by the error code: the line tells which action was refused,
// while the caller's switch decides what the player sees. A request not listed here writes
// nothing.
void LogFailedRequest(int askid) {
    switch (askid) {
        case GCToCS::eMsgToGSToCSFromGC_EuipRunes: Debugger::LogError("Rune equipment failure!"); break;
        case GCToCS::eMsgToGSToCSFromGC_UnloadRunes: Debugger::LogError("Uninstall Rune failed!"); break;
        case GCToCS::eMsgToGSToCSFromGC_ComposeRunes: Debugger::LogError("Synthetic Rune failed!"); break;
        case GCToCS::eMsgToGSToCSFromGC_AskBuyGoods: Debugger::LogError("Failed purchase!"); break;
        case GCToCS::eMsgToGSToCSFromGC_AskRecoinRune: Debugger::LogError("Rune Rune failure!"); break;
        default: break;
    }
}

}  // namespace

// Two keys from the message do separate work: the request id frees the button and picks the log
// line, the error code picks the reaction. The reaction never looks at the request id, so a code
// is routed the same way whichever request caused it.
int CGLCtrl_GameLogic::OnNetMsg_NotifyReturn(const GSToGC::AskRet& msg) {
    const GSToGC::AskRet* pMsg = &msg;
    // Accepted or refused, the request is answered: its button may send again.
    Vantrel::PressGuard::Answered(pMsg->askid());
    const int code = pMsg->errorcode();
    if (code == 0) return 0;
    LogFailedRequest(pMsg->askid());

    switch (static_cast<EErrorCode>(code)) {
        case EErrorCode::eEC_NullGateServer:
        case EErrorCode::eEC_InvalidUserPwd:
        case EErrorCode::eEC_UserInfoUnComplete:
        case EErrorCode::eEC_InvalidUserName:
            Vantrel::Ctrl::LoginCtrl::Instance().LoginError(code);
            break;
        // The code alone does not tell whether a login or a battle request failed, so the login
        // controller and both battle events are told.
        case EErrorCode::eEC_NullUser:
            Vantrel::Ctrl::LoginCtrl::Instance().LoginError(code);
            BroadcastCode(EGameEvent::eGameEvent_AskAddInBattle, code);
            BroadcastCode(EGameEvent::eGameEvent_NotEnoughGold, code);
            break;
        // The same two events as above, then one more without an argument for the room list.
        case EErrorCode::eEC_NullBattle:
            BroadcastCode(EGameEvent::eGameEvent_AskAddInBattle, code);
            BroadcastCode(EGameEvent::eGameEvent_NotEnoughGold, code);
            EventCenter::Broadcast(EGameEvent::eGameEvent_BattleUpdateRoomList);
            break;
        case EErrorCode::eEC_InvalidBattleID: {
            // The account is cleaned before the loading event goes out, so its listeners meet the
            // cleaned state. The manager is reached through a pointer that may be null; the change
            // to the lobby happens either way.
            if (auto* players = Vantrel::GameEntity::PlayerManager::Instance) players->CleanAccount();
            Vantrel::CEvent evt(EGameEvent::eGameEvent_Loading);
            evt.AddParam("NextState", Vantrel::GameState::GameStateType::GS_Lobby);
            EventCenter::SendEvent(evt);
            break;
        }
        case EErrorCode::eEC_HeroNotDead:
        case EErrorCode::eEC_NotEnoughGold:
        case EErrorCode::eEC_NoRebornTimes:
            BroadcastCode(EGameEvent::eGameEvent_NotEnoughGold, code);
            break;
        // Refused room entries and refused friend or black list requests share one event; its
        // listeners tell them apart by the code they receive.
        case EErrorCode::eEC_JustInBattle:
        case EErrorCode::eEC_TheBattleUserFull:
        case EErrorCode::eEC_InvalidMapID:
        case EErrorCode::eEC_BattlePDWNotMatch:
        case EErrorCode::eEC_BattleIsPlaying:
        case EErrorCode::eEC_AddBattleFailForLackOfGold:
        case EErrorCode::eEC_AddBattleFailForAllFull:
        case EErrorCode::eEC_AddBattleFailForUserFull:
        case EErrorCode::eEC_BlackListFull:
        case EErrorCode::eEC_UserInBlackList:
        case EErrorCode::eEC_CounterpartFriendListFull:
            BroadcastCode(EGameEvent::eGameEvent_AskFriendEorr, code);
            break;
        case EErrorCode::eEC_InvalidBattlePos:
        case EErrorCode::eEC_JustNotInBattle:
        case EErrorCode::eEC_NotAllUserReady:
        case EErrorCode::eEC_YouAreNotBattleManager:
        case EErrorCode::eEC_CampNotBalance:
            BroadcastCode(EGameEvent::eGameEvent_AskBeginBattleError, code);
            break;
        // Both events go out before the text is shown, and neither carries the code.
        case EErrorCode::eEC_BattleClosing:
            EventCenter::Broadcast(EGameEvent::eGameEvent_ReConnectFail);
            EventCenter::Broadcast(EGameEvent::eGameEvent_BeginWaiting);
            Vantrel::MsgInfoManager::Instance().ShowMsg(code);
            break;
        case EErrorCode::eEC_ReEnterRoomFail:
            EventCenter::SendEvent(Vantrel::CEvent(EGameEvent::eGameEvent_IntoLobby));
            break;
        // Ends in a log-off through the login controller, with no message shown from here.
        case EErrorCode::eEC_AccountTheGame:
            Vantrel::Ctrl::LoginCtrl::Instance().SdkLogOff();
            break;
        // Any code without a case of its own is used directly as a message id, so a new server
        // code needs a case only when it must do more than show a text.
        default:
            Vantrel::MsgInfoManager::Instance().ShowMsg(code);
            break;
    }
    return 0;
}
