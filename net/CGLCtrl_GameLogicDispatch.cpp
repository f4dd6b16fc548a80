// The receive side: routing by message id. The handlers of the next-frame notices are
// routines: their first step runs inside this call.
#include "BSToGC.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"
#include "core/PressGuard.h"
#include "engine/Log.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/RequestAnswers.h"

void CGLCtrl_GameLogic::HandleNetMsg(Stream stream, std::int32_t n32ProtocalID) {
    // A press waiting for this message may send again; the look-up only runs while one waits.
    if (Vantrel::PressGuard::Waiting()) Vantrel::Network::RequestAnswers::Received(n32ProtocalID);
    switch (n32ProtocalID) {
        case GSToGC::eMsgToGCFromGS_GCAskPingRet:
            OnNetMsg_NotifyPing(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserBaseInfo:
            OnNetMsg_NotifyUserBaseInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyNetClash:
            OnNetMsg_NotifyNetClash(stream);
            break;
        case GSToGC::eMsgToGCFromGS_GCAskRet:
            OnNetMsg_NotifyReturn(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHeroList:
            OnNetMsg_NotifyHeroList(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleBaseInfo:
            OnNetMsg_NotifyBattleBaseInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleSeatPosInfo:
            OnNetMsg_NotifyBattleSeatPosInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleStateChange:
            OnNetMsg_NotifyBattleStateChange(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyCurBattleChange:
            OnNetMsg_NotifyCurBattleChange(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectAppear:
            OnNetMsg_NotifyGameObjectAppear(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectDisappear:
            OnNetMsg_NotifyGameObjectDisAppear(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectFreeState:
            OnNetMsg_NotifyGameObjectFreeState(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState:
            OnNetMsg_NotifyGameObjectRunState(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectPrepareSkillState:
            OnNetMsg_NotifyPrepareSkill(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectReleaseSkillState:
            OnNetMsg_NotifyReleaseSkill(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectDeadState:
            OnNetMsg_NotifyGameObjectDeadState(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGoodsInf:
            OnNetMsg_NotifyGoodsInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleHeroInfo:
            OnNetMsg_NotifyBattleHeroInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_ChatInRoom:
            OnNetMsg_NotifyRoomChat(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHPChange:
            OnNetMsg_NotifyHPChange(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMPChange:
            OnNetMsg_NotifyMPChange(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyTryToChooseHero:
            OnNetMsg_NotifyToChooseHero(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHPInfo:
            OnNetMsg_NotifyHpInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMPInfo:
            OnNetMsg_NotifyMpInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHeroInfo:
            OnNetMsg_NotifyHeroInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillInfo:
            OnNetMsg_NotifySkillInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleFinish:
            OnNetMsg_NotifyBattleFinish(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyExpInfo:
            OnNetMsg_NotifyExpInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHeroLevelInfo:
            StartCoroutine(LvInfoCoroutine(stream));
            break;
        case GSToGC::eMsgToGCFromGS_NotifyAbsorbBegin:
            OnNetMsg_NotifyAbsorbBegin(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyAbsorbMonsterResult:
            OnNetMsg_NotifyAbsorbMonsterResult(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserGameInfo:
            OnNetMst_NotifyUserGameInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHeroKills:
            OnNetMsg_NotifyHeroKills(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyCurDeadTimes:
            OnNetMsg_NotifyCurDeadTimes(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyCurCP:
            OnNetMsg_NotifyCurCP(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyFuryValue:
            OnNetMsg_NotifyFuryValue(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyFuryState:
            OnNetMsg_NotifyFuryState(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHeroRebornTimes:
            OnNetMsg_NotifyHeroRebornTimes(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBuyRebornSuccess:
            OnNetMsg_NotifyBuyRebornSuccess(stream);
            break;
        case GSToGC::eMsgToGCFromGS_BroadcastBattleHeroInfo:
            OnNetMsg_BroadcastBattleHeroInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyPersonalCPChange:
            OnNetMsg_NotifyCPChange(stream);
            break;
        case GSToGC::eMsgToGCFromGS_BroadCurBattleResult:
            OnNetMsg_BroadCurBattleResult(stream);
            break;
        case GSToGC::eMsgToGCFromGS_BroadBuildingDestroyByWho:
            OnNetMst_BroadBuildingDestroyByWho(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyLeaveBattleSuccess:
            OnNetMsg_NotifyLeaveBattleSuccess();
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBornSolder:
            OnNotifyBornSoldierCoroutine(stream);
            break;
        case GSToGC::eMsgToGCFromGS_WarningToSelectHero:
            OnNetMsg_WarningToSelectHero();
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectSkillCD:
            OnNetMsg_NotifyGameObjectSkillCD(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelEmit:
            StartCoroutine(OnNetMsg_NotifySkillModelEmitCoroutine(stream));
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelEmitDestroy:
            OnNetMsg_NotifySkillModelEmitDestroy(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelHitTarget:
            StartCoroutine(OnNetMsg_NotifySkillModelHitTargetCoroutine(stream));
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelRange:
            StartCoroutine(OnNetMsg_NotifySkillModelRangeCoroutine(stream));
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelRangeEnd:
            OnNetMsg_NotifySkillModelRangeEnd(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelLeading:
            StartCoroutine(SkillModelLeadingCoroutine(stream));
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelSummonEffect:
            StartCoroutine(OnNetMsg_NotifySkillModelSummonEffectCoroutine(stream));
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelBufEffect:
            StartCoroutine(OnNetMsg_NotifySkillModelBufCoroutine(stream));
            break;
        case GSToGC::eMsgToGCFromGS_NotifySummonLifeTime:
            OnNetMsg_NotifySummonLifeTime(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelStartForceMove:
            OnNetMsg_NotifySkillModelStartForceMove(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelStartForceMoveStop:
            OnNetMsg_NotifySkillModelStartForceMoveStop(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelStartForceMoveTeleport:
            OnNetMsg_NotifySkillModelStartForceMoveTeleport(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyPassitiveSkillRelease:
            OnNetMsg_NotifySkillPassitive(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyPassitiveSkillLoad:
            OnNetMsg_NotifySkillPassitiveLoad(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyPassitiveSkillUnload:
            OnNetMsg_NotifySkillPassitiveUnLoad(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillModelEmitTurn:
            OnNetMsg_NotifySkillModelEmitTurn(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyAFPData:
            OnNetMsg_NotifyFightPropertyInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleManagerChange:
            OnNetMsg__NotifyBattleManagerChange();
            break;
        case GSToGC::eMsgToGCFromGS_NotifyOBReturnBattleRoom:
            OnNetMsg_NotifyOBReturnBattleRoom();
            break;
        case GSToGC::eMsgToGCFromGS_NotifyOBAppear:
            OnNetMsg_NotifyOBAppear(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyKillNPC:
            OnNetMsg__NotifyKillNPC(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyAltarBSOk:
            OnNetMsg_NotifyAltarBSIco(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifySkillUpLv:
            OnNetMsg_NotifySkillUpLv(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserSNSList:
            OnNetMsg_NotifyUserFriendsList(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserSNSListChange:
            OnNetMsg_NotifyUserRemoveList(stream);
            break;
        case GSToGC::eMsgToGCFromGS_UserBeInvitedToBattle:
            OnNetMsg_UserBeInvitedToBattle(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMsgFromUser:
            OnNetMsg_NotifyMsgFromUser(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBeAddFriendMsg:
            OnNetMsg_NotifyBeAddFriendMsg(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyQueryNickNameRet:
            OnNetMsg_NotifyQueryNickNameRet(stream);
            break;
        case GSToGC::eMsgToGCFromCS_NotifyGuideLastComStep:
            OnNetMsg_NotifyNewsGuideReConnect(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBlastHurt:
            OnNetMsg_NotifyBlastHurt(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHeroReborn:
            OnNetMsg_NotifyHeroReborn(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectReliveState:
            OnNetMsg_NotifyGameObjectReliveState(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserGuideSetups:
            OnNetMsg_NotifyUserGuideSetUps(stream);
            break;
        case GSToGC::eMsgToGCFromCS_NotifyReconnectInfo:
            OnNetMsg_NotifyReconnectInfo(stream);
            break;
        case GSToGC::eMsgToSSFromCS_NotifyBornObj:
            OnNetMsg_NotifyBornObj(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyNotice:
            OnNetMsg_NotifyNotice(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGuideTips:
            OnNetMsg_NotifySendSoldierTip(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserCLDays:
            OnNetMsg_NotifyCLdays(stream);
            break;
        case GSToGC::eMsgToGCFromGs_NotifySecondaryGuideTask:
            OnNetMsg_NotifySecondaryGuide(stream);
            break;
        case GSToGC::eMsgToGCFromGs_NotifyCurGold:
            OnNet_NotifyCurGold(stream);
            break;
        case GSToGC::eMsgToGCFromGs_NotifyCurDiamond:
            OnNet_NotifyCurDiamond(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Skin:
            OnNetMsg_NotifyGetRewardSkin(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Rune:
            OnNetMsg_NotifyGetRewardRune(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Hero:
            OnNetMsg_NotifyGetRewardHero(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserBaseUpLv:
            OnNetMsg_NotifyUserBaseUpLv(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleSpanTime:
            OnNetMsg_NotifyBattleSpanTime(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleMatherCount:
            OnNetMsg_NotifyMatchNumber(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHeroAssist:
            OnNetMsg_NotifyHeroAssist(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyHeroAttributes:
            OnNetMsg_NotifyHeroAttributes(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGoodsCfgInfo:
            OnNetMsg_NotifyGoodsCfgInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserMail:
            OnNetMsg_NotifyUserMail(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMailInfo:
            engine::Log::Warning("eMsgToGCFromGS_NotifyMailInfo:" +
                                 GSToGC::MsgID_Name(static_cast<GSToGC::MsgID>(n32ProtocalID)));
            OnNetMsg_NotifyMailInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyIfMailDelAndSort:
            OnNetMsg_NotifyDelAndSortMail(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyRoomBaseInfo:
            OnNetMsg_NotifyRoomBaseInfo(stream);
            break;
        case GSToGC::eMsgToGCFromBS_NotifyCanInviteFriends:
            OnNetMsg_NotifyCanInviteFriends(stream);
            break;
        case GSToGC::eMsgToGCFromBS_NotifyCurLastHitNum:
            OnNetMsg_NotifyCurLastHitNum(stream);
            break;
        case GSToGC::eMsgToGCFromGS_AskRoomListRet:
            OnNetMsg_NotifyRoomList(stream);
            break;
        case GSToGC::eMsgToGCFromBS_NotifyHerosInfo:
            OnNetMsg_NotifyHerosInfo(stream);
            break;
        case BSToGC::eMsgToGCFromBS_AskGateAddressRet:
            OnNet_NotifyGateServerInfo(stream);
            break;
        case BSToGC::eMsgToGCFromBS_OneClinetLoginCheckRet:
            OnNet_OneClinetLoginCheckRet(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyCSHeroList:
            OnNetMsg_NotifyCSHeroList(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMatchTeamBaseInfo:
            OnNetMsg_NotifyMatchTeamBaseInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMatchTeamPlayerInfo:
            OnNetMsg_NotifyMatchTeamPlayerInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMatchTeamSwitch:
            OnNetMsg_NotifyMatchTeamSwitch(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMatchInviteJoin:
            OnNetMsg_NotifyMatchInviteJoin(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGetNewCommodity:
            OnNetMsg_NotifyGetNewCommodity(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyRunesList:
            OnNetMsg_NotifyRunesList(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyNewNickname:
            OnNetMsg_NotifyNewNickname(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyOneMatchNeedOne:
            OnNotifyOneMatchNeedOne(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyNewHeaderid:
            OnNetMsg_NotifyNewHeadID(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyUserLvInfo:
            NotifyUserLvInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_BroadBattlePersonalResult:
            OnNetMsg_BroadCurBattlePersonalResult(stream);
            break;
        case GSToGC::eMsgToGCFromGS_UnloadRune:
            OnNetMsg_UnloadRune(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyBattleDelayTime:
            OnNetMsg_NotifyBattleDelayTime(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyOtherItemInfo:
            OnNetMsg_NotifyOtherItemInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectUsingSkillState:
            OnNetMsg_NotifyLeadingSkill(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyGameObjectLastingSkillState:
            OnNetMsg_NotifyLastingSkill(stream);
            break;
        case GSToGC::eMsgToGCFromGS_GuideResp:
            OnNetMsg_NotifyGuideResp(stream);
            break;
        case GSToGC::eMsgToGCFromCS_GuideKillsInfo:
            OnNetMsg_NotifyGuideKillsInfo(stream);
            break;
        case GSToGC::eMsgToGCFromGS_UpdateAllTask:
            OnNetMsg_UpdateAllTask(stream);
            break;
        case GSToGC::eMsgToGCFromGS_UpdateAllDailyTask:
            OnNetMsg_UpdateAllDailyTask(stream);
            break;
        case GSToGC::eMsgToGCFromGS_AddOneTask:
            OnNetMsg_AddOneTask(stream);
            break;
        case GSToGC::eMsgToGCFromGS_UpdateOneTask:
            OnNetMsg_UpdateOneTask(stream);
            break;
        case GSToGC::eMsgToGCFromGS_DelOneTask:
            OnNetMsg_DelOneTask(stream);
            break;
        case GSToGC::eMsgToGCFromGS_RewardsOneTask:
            OnNetMsg_RewardsOneTask(stream);
            break;
        case LSToGC::eMsgToGCFromLS_NotifyLoginResult:
            OnNetMsg_NotifySdkLoginResult(stream);
            break;
        case LSToGC::eMsgToGCFromLS_NotifyServerBSAddr:
            OnNetMsg_NotifyServerAddr(stream);
            break;
        case GSToGC::eMsgToGCFromGS_NotifyMailRet:
            OnNetMsg_NotifyMailRet(stream);
            break;
        default:
            // Not a message the client handles: dropped unread.
            break;
    }
}
