// The receive side: routing by message id. The handlers of the next-frame notices are
// routines: their first step runs inside this call.
#include "BSToGC.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"
#include "engine/Log.h"
#include "net/CGLCtrl_GameLogic.h"

void CGLCtrl_GameLogic::HandleNetMsg(Stream stream, std::int32_t n32ProtocalID) {
    switch (n32ProtocalID) {
        case 1:  // eMsgToGCFromGS_GCAskPingRet
            OnNetMsg_NotifyPing(stream);
            break;
        case 2:  // eMsgToGCFromGS_NotifyUserBaseInfo
            OnNetMsg_NotifyUserBaseInfo(stream);
            break;
        case 4:  // eMsgToGCFromGS_NotifyNetClash
            OnNetMsg_NotifyNetClash(stream);
            break;
        case 5:  // eMsgToGCFromGS_GCAskRet
            OnNetMsg_NotifyReturn(stream);
            break;
        case 7:  // eMsgToGCFromGS_NotifyHeroList
            OnNetMsg_NotifyHeroList(stream);
            break;
        case 8:  // eMsgToGCFromGS_NotifyBattleBaseInfo
            OnNetMsg_NotifyBattleBaseInfo(stream);
            break;
        case 9:  // eMsgToGCFromGS_NotifyBattleSeatPosInfo
            OnNetMsg_NotifyBattleSeatPosInfo(stream);
            break;
        case 10:  // eMsgToGCFromGS_NotifyBattleStateChange
            OnNetMsg_NotifyBattleStateChange(stream);
            break;
        case 11:  // eMsgToGCFromGS_NotifyCurBattleChange
            OnNetMsg_NotifyCurBattleChange(stream);
            break;
        case 12:  // eMsgToGCFromGS_NotifyGameObjectAppear
            OnNetMsg_NotifyGameObjectAppear(stream);
            break;
        case 13:  // eMsgToGCFromGS_NotifyGameObjectDisappear
            OnNetMsg_NotifyGameObjectDisAppear(stream);
            break;
        case 14:  // eMsgToGCFromGS_NotifyGameObjectFreeState
            OnNetMsg_NotifyGameObjectFreeState(stream);
            break;
        case 15:  // eMsgToGCFromGS_NotifyGameObjectRunState
            OnNetMsg_NotifyGameObjectRunState(stream);
            break;
        case 16:  // eMsgToGCFromGS_NotifyGameObjectPrepareSkillState
            OnNetMsg_NotifyPrepareSkill(stream);
            break;
        case 17:  // eMsgToGCFromGS_NotifyGameObjectReleaseSkillState
            OnNetMsg_NotifyReleaseSkill(stream);
            break;
        case 18:  // eMsgToGCFromGS_NotifyGameObjectDeadState
            OnNetMsg_NotifyGameObjectDeadState(stream);
            break;
        case 19:  // eMsgToGCFromGS_NotifyGoodsInf
            OnNetMsg_NotifyGoodsInfo(stream);
            break;
        case 21:  // eMsgToGCFromGS_NotifyBattleHeroInfo
            OnNetMsg_NotifyBattleHeroInfo(stream);
            break;
        case 24:  // eMsgToGCFromGS_ChatInRoom
            OnNetMsg_NotifyRoomChat(stream);
            break;
        case 26:  // eMsgToGCFromGS_NotifyHPChange
            OnNetMsg_NotifyHPChange(stream);
            break;
        case 27:  // eMsgToGCFromGS_NotifyMPChange
            OnNetMsg_NotifyMPChange(stream);
            break;
        case 28:  // eMsgToGCFromGS_NotifyTryToChooseHero
            OnNetMsg_NotifyToChooseHero(stream);
            break;
        case 34:  // eMsgToGCFromGS_NotifyHPInfo
            OnNetMsg_NotifyHpInfo(stream);
            break;
        case 35:  // eMsgToGCFromGS_NotifyMPInfo
            OnNetMsg_NotifyMpInfo(stream);
            break;
        case 36:  // eMsgToGCFromGS_NotifyHeroInfo
            OnNetMsg_NotifyHeroInfo(stream);
            break;
        case 39:  // eMsgToGCFromGS_NotifySkillInfo
            OnNetMsg_NotifySkillInfo(stream);
            break;
        case 40:  // eMsgToGCFromGS_NotifyBattleFinish
            OnNetMsg_NotifyBattleFinish(stream);
            break;
        case 41:  // eMsgToGCFromGS_NotifyExpInfo
            OnNetMsg_NotifyExpInfo(stream);
            break;
        case 42:  // eMsgToGCFromGS_NotifyHeroLevelInfo
            StartCoroutine(LvInfoCoroutine(stream));
            break;
        case 43:  // eMsgToGCFromGS_NotifyAbsorbBegin
            OnNetMsg_NotifyAbsorbBegin(stream);
            break;
        case 44:  // eMsgToGCFromGS_NotifyAbsorbMonsterResult
            OnNetMsg_NotifyAbsorbMonsterResult(stream);
            break;
        case 46:  // eMsgToGCFromGS_NotifyUserGameInfo
            OnNetMst_NotifyUserGameInfo(stream);
            break;
        case 47:  // eMsgToGCFromGS_NotifyHeroKills
            OnNetMsg_NotifyHeroKills(stream);
            break;
        case 48:  // eMsgToGCFromGS_NotifyCurDeadTimes
            OnNetMsg_NotifyCurDeadTimes(stream);
            break;
        case 49:  // eMsgToGCFromGS_NotifyCurCP
            OnNetMsg_NotifyCurCP(stream);
            break;
        case 51:  // eMsgToGCFromGS_NotifyFuryValue
            OnNetMsg_NotifyFuryValue(stream);
            break;
        case 52:  // eMsgToGCFromGS_NotifyFuryState
            OnNetMsg_NotifyFuryState(stream);
            break;
        case 53:  // eMsgToGCFromGS_NotifyHeroRebornTimes
            OnNetMsg_NotifyHeroRebornTimes(stream);
            break;
        case 54:  // eMsgToGCFromGS_NotifyBuyRebornSuccess
            OnNetMsg_NotifyBuyRebornSuccess(stream);
            break;
        case 55:  // eMsgToGCFromGS_BroadcastBattleHeroInfo
            OnNetMsg_BroadcastBattleHeroInfo(stream);
            break;
        case 56:  // eMsgToGCFromGS_NotifyPersonalCPChange
            OnNetMsg_NotifyCPChange(stream);
            break;
        case 57:  // eMsgToGCFromGS_BroadCurBattleResult
            OnNetMsg_BroadCurBattleResult(stream);
            break;
        case 58:  // eMsgToGCFromGS_BroadBuildingDestroyByWho
            OnNetMst_BroadBuildingDestroyByWho(stream);
            break;
        case 62:  // eMsgToGCFromGS_NotifyLeaveBattleSuccess
            OnNetMsg_NotifyLeaveBattleSuccess();
            break;
        case 63:  // eMsgToGCFromGS_NotifyBornSolder
            OnNotifyBornSoldierCoroutine(stream);
            break;
        case 66:  // eMsgToGCFromGS_WarningToSelectHero
            OnNetMsg_WarningToSelectHero();
            break;
        case 68:  // eMsgToGCFromGS_NotifyGameObjectSkillCD
            OnNetMsg_NotifyGameObjectSkillCD(stream);
            break;
        case 69:  // eMsgToGCFromGS_NotifySkillModelEmit
            StartCoroutine(OnNetMsg_NotifySkillModelEmitCoroutine(stream));
            break;
        case 70:  // eMsgToGCFromGS_NotifySkillModelEmitDestroy
            OnNetMsg_NotifySkillModelEmitDestroy(stream);
            break;
        case 71:  // eMsgToGCFromGS_NotifySkillModelHitTarget
            StartCoroutine(OnNetMsg_NotifySkillModelHitTargetCoroutine(stream));
            break;
        case 72:  // eMsgToGCFromGS_NotifySkillModelRange
            StartCoroutine(OnNetMsg_NotifySkillModelRangeCoroutine(stream));
            break;
        case 73:  // eMsgToGCFromGS_NotifySkillModelRangeEnd
            OnNetMsg_NotifySkillModelRangeEnd(stream);
            break;
        case 74:  // eMsgToGCFromGS_NotifySkillModelLeading
            StartCoroutine(SkillModelLeadingCoroutine(stream));
            break;
        case 75:  // eMsgToGCFromGS_NotifySkillModelSummonEffect
            StartCoroutine(OnNetMsg_NotifySkillModelSummonEffectCoroutine(stream));
            break;
        case 76:  // eMsgToGCFromGS_NotifySkillModelBufEffect
            StartCoroutine(OnNetMsg_NotifySkillModelBufCoroutine(stream));
            break;
        case 77:  // eMsgToGCFromGS_NotifySummonLifeTime
            OnNetMsg_NotifySummonLifeTime(stream);
            break;
        case 78:  // eMsgToGCFromGS_NotifySkillModelStartForceMove
            OnNetMsg_NotifySkillModelStartForceMove(stream);
            break;
        case 79:  // eMsgToGCFromGS_NotifySkillModelStartForceMoveStop
            OnNetMsg_NotifySkillModelStartForceMoveStop(stream);
            break;
        case 80:  // eMsgToGCFromGS_NotifySkillModelStartForceMoveTeleport
            OnNetMsg_NotifySkillModelStartForceMoveTeleport(stream);
            break;
        case 81:  // eMsgToGCFromGS_NotifyPassitiveSkillRelease
            OnNetMsg_NotifySkillPassitive(stream);
            break;
        case 82:  // eMsgToGCFromGS_NotifyPassitiveSkillLoad
            OnNetMsg_NotifySkillPassitiveLoad(stream);
            break;
        case 83:  // eMsgToGCFromGS_NotifyPassitiveSkillUnload
            OnNetMsg_NotifySkillPassitiveUnLoad(stream);
            break;
        case 84:  // eMsgToGCFromGS_NotifySkillModelEmitTurn
            OnNetMsg_NotifySkillModelEmitTurn(stream);
            break;
        case 85:  // eMsgToGCFromGS_NotifyAFPData
            OnNetMsg_NotifyFightPropertyInfo(stream);
            break;
        case 86:  // eMsgToGCFromGS_NotifyBattleManagerChange
            OnNetMsg__NotifyBattleManagerChange();
            break;
        case 90:  // eMsgToGCFromGS_NotifyOBReturnBattleRoom
            OnNetMsg_NotifyOBReturnBattleRoom();
            break;
        case 95:  // eMsgToGCFromGS_NotifyOBAppear
            OnNetMsg_NotifyOBAppear(stream);
            break;
        case 96:  // eMsgToGCFromGS_NotifyKillNPC
            OnNetMsg__NotifyKillNPC(stream);
            break;
        case 97:  // eMsgToGCFromGS_NotifyAltarBSOk
            OnNetMsg_NotifyAltarBSIco(stream);
            break;
        case 98:  // eMsgToGCFromGS_NotifySkillUpLv
            OnNetMsg_NotifySkillUpLv(stream);
            break;
        case 99:  // eMsgToGCFromGS_NotifyUserSNSList
            OnNetMsg_NotifyUserFriendsList(stream);
            break;
        case 100:  // eMsgToGCFromGS_NotifyUserSNSListChange
            OnNetMsg_NotifyUserRemoveList(stream);
            break;
        case 101:  // eMsgToGCFromGS_UserBeInvitedToBattle
            OnNetMsg_UserBeInvitedToBattle(stream);
            break;
        case 102:  // eMsgToGCFromGS_NotifyMsgFromUser
            OnNetMsg_NotifyMsgFromUser(stream);
            break;
        case 103:  // eMsgToGCFromGS_NotifyBeAddFriendMsg
            OnNetMsg_NotifyBeAddFriendMsg(stream);
            break;
        case 104:  // eMsgToGCFromGS_NotifyQueryNickNameRet
            OnNetMsg_NotifyQueryNickNameRet(stream);
            break;
        case 106:  // eMsgToGCFromCS_NotifyGuideLastComStep
            OnNetMsg_NotifyNewsGuideReConnect(stream);
            break;
        case 107:  // eMsgToGCFromGS_NotifyBlastHurt
            OnNetMsg_NotifyBlastHurt(stream);
            break;
        case 110:  // eMsgToGCFromGS_NotifyHeroReborn
            OnNetMsg_NotifyHeroReborn(stream);
            break;
        case 111:  // eMsgToGCFromGS_NotifyGameObjectReliveState
            OnNetMsg_NotifyGameObjectReliveState(stream);
            break;
        case 112:  // eMsgToGCFromGS_NotifyUserGuideSetups
            OnNetMsg_NotifyUserGuideSetUps(stream);
            break;
        case 115:  // eMsgToGCFromCS_NotifyReconnectInfo
            OnNetMsg_NotifyReconnectInfo(stream);
            break;
        case 116:  // eMsgToSSFromCS_NotifyBornObj
            OnNetMsg_NotifyBornObj(stream);
            break;
        case 117:  // eMsgToGCFromGS_NotifyNotice
            OnNetMsg_NotifyNotice(stream);
            break;
        case 118:  // eMsgToGCFromGS_NotifyGuideTips
            OnNetMsg_NotifySendSoldierTip(stream);
            break;
        case 119:  // eMsgToGCFromGS_NotifyUserCLDays
            OnNetMsg_NotifyCLdays(stream);
            break;
        case 121:  // eMsgToGCFromGs_NotifySecondaryGuideTask
            OnNetMsg_NotifySecondaryGuide(stream);
            break;
        case 122:  // eMsgToGCFromGs_NotifyCurGold
            OnNet_NotifyCurGold(stream);
            break;
        case 123:  // eMsgToGCFromGs_NotifyCurDiamond
            OnNet_NotifyCurDiamond(stream);
            break;
        case 125:  // eMsgToGCFromGS_NotifyGetloginReward_Skin
            OnNetMsg_NotifyGetRewardSkin(stream);
            break;
        case 126:  // eMsgToGCFromGS_NotifyGetloginReward_Rune
            OnNetMsg_NotifyGetRewardRune(stream);
            break;
        case 127:  // eMsgToGCFromGS_NotifyGetloginReward_Hero
            OnNetMsg_NotifyGetRewardHero(stream);
            break;
        case 128:  // eMsgToGCFromGS_NotifyUserBaseUpLv
            OnNetMsg_NotifyUserBaseUpLv(stream);
            break;
        case 129:  // eMsgToGCFromGS_NotifyBattleSpanTime
            OnNetMsg_NotifyBattleSpanTime(stream);
            break;
        case 130:  // eMsgToGCFromGS_NotifyBattleMatherCount
            OnNetMsg_NotifyMatchNumber(stream);
            break;
        case 131:  // eMsgToGCFromGS_NotifyHeroAssist
            OnNetMsg_NotifyHeroAssist(stream);
            break;
        case 132:  // eMsgToGCFromGS_NotifyHeroAttributes
            OnNetMsg_NotifyHeroAttributes(stream);
            break;
        case 133:  // eMsgToGCFromGS_NotifyGoodsCfgInfo
            OnNetMsg_NotifyGoodsCfgInfo(stream);
            break;
        case 134:  // eMsgToGCFromGS_NotifyUserMail
            OnNetMsg_NotifyUserMail(stream);
            break;
        case 135:  // eMsgToGCFromGS_NotifyMailInfo
            engine::Log::Warning("eMsgToGCFromGS_NotifyMailInfo:" +
                                 GSToGC::MsgID_Name(static_cast<GSToGC::MsgID>(n32ProtocalID)));
            OnNetMsg_NotifyMailInfo(stream);
            break;
        case 136:  // eMsgToGCFromGS_NotifyIfMailDelAndSort
            OnNetMsg_NotifyDelAndSortMail(stream);
            break;
        case 140:  // eMsgToGCFromGS_NotifyRoomBaseInfo
            OnNetMsg_NotifyRoomBaseInfo(stream);
            break;
        case 141:  // eMsgToGCFromBS_NotifyCanInviteFriends
            OnNetMsg_NotifyCanInviteFriends(stream);
            break;
        case 142:  // eMsgToGCFromBS_NotifyCurLastHitNum
            OnNetMsg_NotifyCurLastHitNum(stream);
            break;
        case 143:  // eMsgToGCFromGS_AskRoomListRet
            OnNetMsg_NotifyRoomList(stream);
            break;
        case 144:  // eMsgToGCFromBS_NotifyHerosInfo
            OnNetMsg_NotifyHerosInfo(stream);
            break;
        case 203:  // eMsgToGCFromBS_AskGateAddressRet
            OnNet_NotifyGateServerInfo(stream);
            break;
        case 204:  // eMsgToGCFromBS_OneClinetLoginCheckRet
            OnNet_OneClinetLoginCheckRet(stream);
            break;
        case 221:  // eMsgToGCFromGS_NotifyCSHeroList
            OnNetMsg_NotifyCSHeroList(stream);
            break;
        case 222:  // eMsgToGCFromGS_NotifyMatchTeamBaseInfo
            OnNetMsg_NotifyMatchTeamBaseInfo(stream);
            break;
        case 223:  // eMsgToGCFromGS_NotifyMatchTeamPlayerInfo
            OnNetMsg_NotifyMatchTeamPlayerInfo(stream);
            break;
        case 224:  // eMsgToGCFromGS_NotifyMatchTeamSwitch
            OnNetMsg_NotifyMatchTeamSwitch(stream);
            break;
        case 225:  // eMsgToGCFromGS_NotifyMatchInviteJoin
            OnNetMsg_NotifyMatchInviteJoin(stream);
            break;
        case 226:  // eMsgToGCFromGS_NotifyGetNewCommodity
            OnNetMsg_NotifyGetNewCommodity(stream);
            break;
        case 228:  // eMsgToGCFromGS_NotifyRunesList
            OnNetMsg_NotifyRunesList(stream);
            break;
        case 229:  // eMsgToGCFromGS_NotifyNewNickname
            OnNetMsg_NotifyNewNickname(stream);
            break;
        case 230:  // eMsgToGCFromGS_NotifyOneMatchNeedOne
            OnNotifyOneMatchNeedOne(stream);
            break;
        case 231:  // eMsgToGCFromGS_NotifyNewHeaderid
            OnNetMsg_NotifyNewHeadID(stream);
            break;
        case 232:  // eMsgToGCFromGS_NotifyUserLvInfo
            NotifyUserLvInfo(stream);
            break;
        case 233:  // eMsgToGCFromGS_BroadBattlePersonalResult
            OnNetMsg_BroadCurBattlePersonalResult(stream);
            break;
        case 234:  // eMsgToGCFromGS_UnloadRune
            OnNetMsg_UnloadRune(stream);
            break;
        case 235:  // eMsgToGCFromGS_NotifyBattleDelayTime
            OnNetMsg_NotifyBattleDelayTime(stream);
            break;
        case 237:  // eMsgToGCFromGS_NotifyOtherItemInfo
            OnNetMsg_NotifyOtherItemInfo(stream);
            break;
        case 240:  // eMsgToGCFromGS_NotifyGameObjectUsingSkillState
            OnNetMsg_NotifyLeadingSkill(stream);
            break;
        case 241:  // eMsgToGCFromGS_NotifyGameObjectLastingSkillState
            OnNetMsg_NotifyLastingSkill(stream);
            break;
        case 300:  // eMsgToGCFromGS_GuideResp
            OnNetMsg_NotifyGuideResp(stream);
            break;
        case 301:  // eMsgToGCFromCS_GuideKillsInfo
            OnNetMsg_NotifyGuideKillsInfo(stream);
            break;
        case 400:  // eMsgToGCFromGS_UpdateAllTask
            OnNetMsg_UpdateAllTask(stream);
            break;
        case 401:  // eMsgToGCFromGS_UpdateAllDailyTask
            OnNetMsg_UpdateAllDailyTask(stream);
            break;
        case 402:  // eMsgToGCFromGS_AddOneTask
            OnNetMsg_AddOneTask(stream);
            break;
        case 403:  // eMsgToGCFromGS_UpdateOneTask
            OnNetMsg_UpdateOneTask(stream);
            break;
        case 404:  // eMsgToGCFromGS_DelOneTask
            OnNetMsg_DelOneTask(stream);
            break;
        case 405:  // eMsgToGCFromGS_RewardsOneTask
            OnNetMsg_RewardsOneTask(stream);
            break;
        case 512:  // eMsgToGCFromLS_NotifyLoginResult
            OnNetMsg_NotifySdkLoginResult(stream);
            break;
        case 513:  // eMsgToGCFromLS_NotifyServerBSAddr
            OnNetMsg_NotifyServerAddr(stream);
            break;
        case 601:  // eMsgToGCFromGS_NotifyMailRet
            OnNetMsg_NotifyMailRet(stream);
            break;
        default:
            // Not a message the client handles: dropped unread.
            break;
    }
}
