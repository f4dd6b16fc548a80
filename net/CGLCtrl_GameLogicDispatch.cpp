// The receive side: routing by message id, and the battle handlers, which decode their
// message (the battle world builds its effects on them).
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

// ---------------------------------------------------------------- battle notices

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleBaseInfo(Stream stream) { return DecodeOnly<GSToGC::BattleBaseInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleSeatPosInfo(Stream stream) { return DecodeOnly<GSToGC::BattleSeatPosInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleStateChange(Stream stream) { return DecodeOnly<GSToGC::BattleStateChange>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurBattleChange(Stream stream) { return DecodeOnly<GSToGC::CurBattleChange>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectAppear(Stream stream) { return DecodeOnly<GSToGC::GOAppear>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectDisAppear(Stream stream) { return DecodeOnly<GSToGC::DisappearInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectFreeState(Stream stream) { return DecodeOnly<GSToGC::FreeState>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectRunState(Stream stream) { return DecodeOnly<GSToGC::RunningState>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyPrepareSkill(Stream stream) { return DecodeOnly<GSToGC::PrepareSkillState>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyReleaseSkill(Stream stream) { return DecodeOnly<GSToGC::ReleasingSkillState>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectDeadState(Stream stream) { return DecodeOnly<GSToGC::DeadState>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyGoodsInfo(Stream stream) { return DecodeOnly<GSToGC::NotifyGoodsInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHPChange(Stream stream) { return DecodeOnly<GSToGC::HPChange>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyMPChange(Stream stream) { return DecodeOnly<GSToGC::MpChange>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHpInfo(Stream stream) { return DecodeOnly<GSToGC::NotifyHPInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyMpInfo(Stream stream) { return DecodeOnly<GSToGC::NotifyMPInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroInfo(Stream stream) { return DecodeOnly<GSToGC::NotifyHeroInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillInfo(Stream stream) { return DecodeOnly<GSToGC::NotifySkillInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleFinish(Stream stream) { return DecodeOnly<GSToGC::BattleFinish>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyExpInfo(Stream stream) { return DecodeOnly<GSToGC::Exp>(stream); }

engine::Routine CGLCtrl_GameLogic::LvInfoCoroutine(Stream stream) {
    const GSToGC::LevelInfo* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) co_return;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifyAbsorbBegin(Stream stream) { return DecodeOnly<GSToGC::AbsorbBegin>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyAbsorbMonsterResult(Stream stream) { return DecodeOnly<GSToGC::AbsorbRes>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroKills(Stream stream) { return DecodeOnly<GSToGC::HeroKills>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurDeadTimes(Stream stream) { return DecodeOnly<GSToGC::CurDeadTimes>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurCP(Stream stream) { return DecodeOnly<GSToGC::CurCP>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyFuryValue(Stream stream) { return DecodeOnly<GSToGC::FuryVal>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyFuryState(Stream stream) { return DecodeOnly<GSToGC::FuryState>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroRebornTimes(Stream stream) { return DecodeOnly<GSToGC::RebornTimes>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyBuyRebornSuccess(Stream stream) { return DecodeOnly<GSToGC::RebornSuccess>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_BroadcastBattleHeroInfo(Stream stream) { return DecodeOnly<GSToGC::BroadcastBattleHeroInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyCPChange(Stream stream) { return DecodeOnly<GSToGC::PersonCPChange>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_BroadCurBattleResult(Stream stream) { return DecodeOnly<GSToGC::BroadcastBatteleRes>(stream); }

int CGLCtrl_GameLogic::OnNetMst_BroadBuildingDestroyByWho(Stream stream) { return DecodeOnly<GSToGC::BroadcastBuildingDestory>(stream); }

int CGLCtrl_GameLogic::OnNotifyBornSoldierCoroutine(Stream stream) { return DecodeOnly<GSToGC::BornSoler>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectSkillCD(Stream stream) { return DecodeOnly<GSToGC::GOSkillCD>(stream); }

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelEmitCoroutine(Stream stream) {
    const GSToGC::EmitSkill* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) co_return;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelEmitDestroy(Stream stream) { return DecodeOnly<GSToGC::DestroyEmitEffect>(stream); }

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelHitTargetCoroutine(Stream stream) {
    const GSToGC::HitTar* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) co_return;
}

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelRangeCoroutine(Stream stream) {
    const GSToGC::RangeEffect* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) co_return;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelRangeEnd(Stream stream) { return DecodeOnly<GSToGC::RangeEffectEnd>(stream); }

engine::Routine CGLCtrl_GameLogic::SkillModelLeadingCoroutine(Stream stream) {
    const GSToGC::NotifySkillModelLeading* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) co_return;
}

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelSummonEffectCoroutine(Stream stream) {
    const GSToGC::SummonEffect* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) co_return;
}

engine::Routine CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelBufCoroutine(Stream stream) {
    const GSToGC::BuffEffect* pMsg = nullptr;
    if (!ProtoDes(pMsg, stream)) co_return;
}

int CGLCtrl_GameLogic::OnNetMsg_NotifySummonLifeTime(Stream stream) { return DecodeOnly<GSToGC::NotifySummonLifeTime>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelStartForceMove(Stream stream) { return DecodeOnly<GSToGC::NotifySkillModelStartForceMove>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelStartForceMoveStop(Stream stream) { return DecodeOnly<GSToGC::NotifySkillModelStartForceMoveStop>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelStartForceMoveTeleport(Stream stream) { return DecodeOnly<GSToGC::NotifySkillModelStartForceMoveTeleport>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillPassitive(Stream stream) { return DecodeOnly<GSToGC::NotifyPassitiveSkillRelease>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillPassitiveLoad(Stream stream) { return DecodeOnly<GSToGC::NotifyPassitiveSkillLoad>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillPassitiveUnLoad(Stream stream) { return DecodeOnly<GSToGC::NotifyPassitiveSkillUnLoad>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillModelEmitTurn(Stream stream) { return DecodeOnly<GSToGC::NotifySkillModelEmitTurn>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyFightPropertyInfo(Stream stream) { return DecodeOnly<GSToGC::NotifyAFPData>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyOBAppear(Stream stream) { return DecodeOnly<GSToGC::NotifyOBAppear>(stream); }

int CGLCtrl_GameLogic::OnNetMsg__NotifyKillNPC(Stream stream) { return DecodeOnly<GSToGC::NotifyKillNPC>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyAltarBSIco(Stream stream) { return DecodeOnly<GSToGC::NotifyAltarBSIco>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifySkillUpLv(Stream stream) { return DecodeOnly<GSToGC::NotifySkillUpLv>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyBlastHurt(Stream stream) { return DecodeOnly<GSToGC::NotifyBlastHurt>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroReborn(Stream /*stream*/) { return 0; }

int CGLCtrl_GameLogic::OnNetMsg_NotifyGameObjectReliveState(Stream stream) { return DecodeOnly<GSToGC::NotifyGameObjectReliveState>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyBornObj(Stream stream) { return DecodeOnly<GSToGC::NotifyBornObj>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleSpanTime(Stream stream) { return DecodeOnly<GSToGC::BattleSpanTime>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroAssist(Stream stream) { return DecodeOnly<GSToGC::HeroAssist>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHeroAttributes(Stream stream) { return DecodeOnly<GSToGC::HeroAttributes>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyCurLastHitNum(Stream stream) { return DecodeOnly<GSToGC::LastHitNum>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyHerosInfo(Stream stream) { return DecodeOnly<GSToGC::NotifyHerosInfo>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_BroadCurBattlePersonalResult(Stream stream) { return DecodeOnly<GSToGC::BroadcastBattelePersonalRes>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyBattleDelayTime(Stream stream) { return DecodeOnly<GSToGC::BattleDelayTime>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyLeadingSkill(Stream stream) { return DecodeOnly<GSToGC::UsingSkillState>(stream); }

int CGLCtrl_GameLogic::OnNetMsg_NotifyLastingSkill(Stream stream) { return DecodeOnly<GSToGC::LastingSkillState>(stream); }
