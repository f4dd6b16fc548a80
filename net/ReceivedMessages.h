#pragma once
// Every message the client receives, one row each, in ascending id order:
//   X(subject, family, id, class, handler, read)
// subject  the part of the game it is about (the handler's file): Connection, Reply,
//          Account, Social, Battle
// family   the namespace of its id and class (GSToGC, BSToGC, LSToGC)
// id       the enumerator of the family's MsgID; routing is by its number, which the
//          families never share
// class    the class its body decodes as
// handler  the protocol controller's member that applies it
// read     how the body is read before the handler runs:
//   Decode   a body that does not decode is dropped with a line naming id, class and reason
//   Raise    a body that does not decode stops the message with an error, which the network
//            manager's dispatch logs ("Handle Error msgid: ...")
//   Routine  decoded as for Decode, then the handler's routine starts (its first step runs at once)
//   Unread   the handler takes no body
// The dispatch, the decode, the handlers' declarations and the lists of receivable ids all
// expand this one list; a new received message is one new row here and its handler.
#define VANTREL_RECEIVED_MESSAGES(X) \
    X(Connection, GSToGC, eMsgToGCFromGS_GCAskPingRet, PingRet, OnNetMsg_NotifyPing, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyUserBaseInfo, UserBaseInfo, OnNetMsg_NotifyUserBaseInfo, Decode) \
    X(Connection, GSToGC, eMsgToGCFromGS_NotifyNetClash, NetClash, OnNetMsg_NotifyNetClash, Unread) \
    X(Reply, GSToGC, eMsgToGCFromGS_GCAskRet, AskRet, OnNetMsg_NotifyReturn, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyHeroList, HeroList, OnNetMsg_NotifyHeroList, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBattleBaseInfo, BattleBaseInfo, OnNetMsg_NotifyBattleBaseInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBattleSeatPosInfo, BattleSeatPosInfo, OnNetMsg_NotifyBattleSeatPosInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBattleStateChange, BattleStateChange, OnNetMsg_NotifyBattleStateChange, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyCurBattleChange, CurBattleChange, OnNetMsg_NotifyCurBattleChange, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectAppear, GOAppear, OnNetMsg_NotifyGameObjectAppear, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectDisappear, DisappearInfo, OnNetMsg_NotifyGameObjectDisAppear, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectFreeState, FreeState, OnNetMsg_NotifyGameObjectFreeState, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectRunState, RunningState, OnNetMsg_NotifyGameObjectRunState, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectPrepareSkillState, PrepareSkillState, OnNetMsg_NotifyPrepareSkill, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectReleaseSkillState, ReleasingSkillState, OnNetMsg_NotifyReleaseSkill, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectDeadState, DeadState, OnNetMsg_NotifyGameObjectDeadState, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGoodsInf, NotifyGoodsInfo, OnNetMsg_NotifyGoodsInfo, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyBattleHeroInfo, HeroInfo, OnNetMsg_NotifyBattleHeroInfo, Raise) \
    X(Account, GSToGC, eMsgToGCFromGS_ChatInRoom, ChatInRoom, OnNetMsg_NotifyRoomChat, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHPChange, HPChange, OnNetMsg_NotifyHPChange, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyMPChange, MpChange, OnNetMsg_NotifyMPChange, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyTryToChooseHero, TryToChooseHero, OnNetMsg_NotifyToChooseHero, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHPInfo, NotifyHPInfo, OnNetMsg_NotifyHpInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyMPInfo, NotifyMPInfo, OnNetMsg_NotifyMpInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHeroInfo, NotifyHeroInfo, OnNetMsg_NotifyHeroInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillInfo, NotifySkillInfo, OnNetMsg_NotifySkillInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBattleFinish, BattleFinish, OnNetMsg_NotifyBattleFinish, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyExpInfo, Exp, OnNetMsg_NotifyExpInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHeroLevelInfo, LevelInfo, LvInfoCoroutine, Routine) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyAbsorbBegin, AbsorbBegin, OnNetMsg_NotifyAbsorbBegin, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyAbsorbMonsterResult, AbsorbRes, OnNetMsg_NotifyAbsorbMonsterResult, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyUserGameInfo, UserGameInfo, OnNetMst_NotifyUserGameInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHeroKills, HeroKills, OnNetMsg_NotifyHeroKills, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyCurDeadTimes, CurDeadTimes, OnNetMsg_NotifyCurDeadTimes, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyCurCP, CurCP, OnNetMsg_NotifyCurCP, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyFuryValue, FuryVal, OnNetMsg_NotifyFuryValue, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyFuryState, FuryState, OnNetMsg_NotifyFuryState, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHeroRebornTimes, RebornTimes, OnNetMsg_NotifyHeroRebornTimes, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBuyRebornSuccess, RebornSuccess, OnNetMsg_NotifyBuyRebornSuccess, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_BroadcastBattleHeroInfo, BroadcastBattleHeroInfo, OnNetMsg_BroadcastBattleHeroInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyPersonalCPChange, PersonCPChange, OnNetMsg_NotifyCPChange, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_BroadCurBattleResult, BroadcastBatteleRes, OnNetMsg_BroadCurBattleResult, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_BroadBuildingDestroyByWho, BroadcastBuildingDestory, OnNetMst_BroadBuildingDestroyByWho, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyLeaveBattleSuccess, LeaveBattleSuccess, OnNetMsg_NotifyLeaveBattleSuccess, Unread) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBornSolder, BornSoler, OnNotifyBornSoldierCoroutine, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_WarningToSelectHero, WarningToSelectHero, OnNetMsg_WarningToSelectHero, Unread) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectSkillCD, GOSkillCD, OnNetMsg_NotifyGameObjectSkillCD, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelEmit, EmitSkill, OnNetMsg_NotifySkillModelEmitCoroutine, Routine) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelEmitDestroy, DestroyEmitEffect, OnNetMsg_NotifySkillModelEmitDestroy, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelHitTarget, HitTar, OnNetMsg_NotifySkillModelHitTargetCoroutine, Routine) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelRange, RangeEffect, OnNetMsg_NotifySkillModelRangeCoroutine, Routine) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelRangeEnd, RangeEffectEnd, OnNetMsg_NotifySkillModelRangeEnd, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelLeading, NotifySkillModelLeading, SkillModelLeadingCoroutine, Routine) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelSummonEffect, SummonEffect, OnNetMsg_NotifySkillModelSummonEffectCoroutine, Routine) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelBufEffect, BuffEffect, OnNetMsg_NotifySkillModelBufCoroutine, Routine) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySummonLifeTime, NotifySummonLifeTime, OnNetMsg_NotifySummonLifeTime, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelStartForceMove, NotifySkillModelStartForceMove, OnNetMsg_NotifySkillModelStartForceMove, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelStartForceMoveStop, NotifySkillModelStartForceMoveStop, OnNetMsg_NotifySkillModelStartForceMoveStop, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelStartForceMoveTeleport, NotifySkillModelStartForceMoveTeleport, OnNetMsg_NotifySkillModelStartForceMoveTeleport, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyPassitiveSkillRelease, NotifyPassitiveSkillRelease, OnNetMsg_NotifySkillPassitive, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyPassitiveSkillLoad, NotifyPassitiveSkillLoad, OnNetMsg_NotifySkillPassitiveLoad, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyPassitiveSkillUnload, NotifyPassitiveSkillUnLoad, OnNetMsg_NotifySkillPassitiveUnLoad, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillModelEmitTurn, NotifySkillModelEmitTurn, OnNetMsg_NotifySkillModelEmitTurn, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyAFPData, NotifyAFPData, OnNetMsg_NotifyFightPropertyInfo, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyBattleManagerChange, NotifyBattleManagerChange, OnNetMsg__NotifyBattleManagerChange, Unread) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyOBReturnBattleRoom, NotifyOBReturnBattleRoom, OnNetMsg_NotifyOBReturnBattleRoom, Unread) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyOBAppear, NotifyOBAppear, OnNetMsg_NotifyOBAppear, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyKillNPC, NotifyKillNPC, OnNetMsg__NotifyKillNPC, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyAltarBSOk, NotifyAltarBSIco, OnNetMsg_NotifyAltarBSIco, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifySkillUpLv, NotifySkillUpLv, OnNetMsg_NotifySkillUpLv, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyUserSNSList, NotifyUserSNSList, OnNetMsg_NotifyUserFriendsList, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyUserSNSListChange, NotifyUserSNSListChange, OnNetMsg_NotifyUserRemoveList, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_UserBeInvitedToBattle, UserBeInvitedToBattle, OnNetMsg_UserBeInvitedToBattle, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyMsgFromUser, NotifyMsgFromUser, OnNetMsg_NotifyMsgFromUser, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyBeAddFriendMsg, NotifyBeAddFriendMs, OnNetMsg_NotifyBeAddFriendMsg, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyQueryNickNameRet, NotifyQueryNickNameRet, OnNetMsg_NotifyQueryNickNameRet, Decode) \
    X(Social, GSToGC, eMsgToGCFromCS_NotifyGuideLastComStep, GuideLastStep, OnNetMsg_NotifyNewsGuideReConnect, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBlastHurt, NotifyBlastHurt, OnNetMsg_NotifyBlastHurt, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHeroReborn, NotifyHeroReborn, OnNetMsg_NotifyHeroReborn, Unread) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectReliveState, NotifyGameObjectReliveState, OnNetMsg_NotifyGameObjectReliveState, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyUserGuideSetups, GuideSteps, OnNetMsg_NotifyUserGuideSetUps, Decode) \
    X(Account, GSToGC, eMsgToGCFromCS_NotifyReconnectInfo, NotifyReconnectInfo, OnNetMsg_NotifyReconnectInfo, Decode) \
    X(Battle, GSToGC, eMsgToSSFromCS_NotifyBornObj, NotifyBornObj, OnNetMsg_NotifyBornObj, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyNotice, GameNotice, OnNetMsg_NotifyNotice, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyGuideTips, GameTips, OnNetMsg_NotifySendSoldierTip, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyUserCLDays, NotifyUserCLDays, OnNetMsg_NotifyCLdays, Decode) \
    X(Social, GSToGC, eMsgToGCFromGs_NotifySecondaryGuideTask, SecondGuideTask, OnNetMsg_NotifySecondaryGuide, Decode) \
    X(Account, GSToGC, eMsgToGCFromGs_NotifyCurGold, NotifyCurGold, OnNet_NotifyCurGold, Raise) \
    X(Account, GSToGC, eMsgToGCFromGs_NotifyCurDiamond, NotifyCurDiamond, OnNet_NotifyCurDiamond, Raise) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyGetloginReward_Skin, GetloginReward_Skin, OnNetMsg_NotifyGetRewardSkin, Raise) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyGetloginReward_Rune, GetloginReward_Rune, OnNetMsg_NotifyGetRewardRune, Raise) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyGetloginReward_Hero, GetloginReward_Hero, OnNetMsg_NotifyGetRewardHero, Raise) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyUserBaseUpLv, UserBaseUpLv, OnNetMsg_NotifyUserBaseUpLv, Raise) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBattleSpanTime, BattleSpanTime, OnNetMsg_NotifyBattleSpanTime, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyBattleMatherCount, BattleMatcherCount, OnNetMsg_NotifyMatchNumber, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHeroAssist, HeroAssist, OnNetMsg_NotifyHeroAssist, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyHeroAttributes, HeroAttributes, OnNetMsg_NotifyHeroAttributes, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyGoodsCfgInfo, GoodsBuyCfgInfo, OnNetMsg_NotifyGoodsCfgInfo, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyUserMail, NotifyMailList, OnNetMsg_NotifyUserMail, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyMailInfo, MailInfo, OnNetMsg_NotifyMailInfo, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyIfMailDelAndSort, DelAndSortMail, OnNetMsg_NotifyDelAndSortMail, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyRoomBaseInfo, RoomBaseInfo, OnNetMsg_NotifyRoomBaseInfo, Decode) \
    X(Social, GSToGC, eMsgToGCFromBS_NotifyCanInviteFriends, CanInviteFriends, OnNetMsg_NotifyCanInviteFriends, Decode) \
    X(Battle, GSToGC, eMsgToGCFromBS_NotifyCurLastHitNum, LastHitNum, OnNetMsg_NotifyCurLastHitNum, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_AskRoomListRet, AskRoomListRet, OnNetMsg_NotifyRoomList, Decode) \
    X(Battle, GSToGC, eMsgToGCFromBS_NotifyHerosInfo, NotifyHerosInfo, OnNetMsg_NotifyHerosInfo, Decode) \
    X(Connection, BSToGC, eMsgToGCFromBS_AskGateAddressRet, AskGateAddressRet, OnNet_NotifyGateServerInfo, Raise) \
    X(Connection, BSToGC, eMsgToGCFromBS_OneClinetLoginCheckRet, ClinetLoginCheckRet, OnNet_OneClinetLoginCheckRet, Raise) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyCSHeroList, NotifyCSHeroList, OnNetMsg_NotifyCSHeroList, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyMatchTeamBaseInfo, NotifyMatchTeamBaseInfo, OnNetMsg_NotifyMatchTeamBaseInfo, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyMatchTeamPlayerInfo, NotifyMatchTeamPlayerInfo, OnNetMsg_NotifyMatchTeamPlayerInfo, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyMatchTeamSwitch, NotifyMatchTeamSwitch, OnNetMsg_NotifyMatchTeamSwitch, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyMatchInviteJoin, NotifyMatchInviteJoin, OnNetMsg_NotifyMatchInviteJoin, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyGetNewCommodity, NotifyGetNewCommodity, OnNetMsg_NotifyGetNewCommodity, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyRunesList, NotifyRunesList, OnNetMsg_NotifyRunesList, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyNewNickname, NotifyNewNickname, OnNetMsg_NotifyNewNickname, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyOneMatchNeedOne, NotifyOneMatchNeedOne, OnNotifyOneMatchNeedOne, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyNewHeaderid, NotifyNewHeaderid, OnNetMsg_NotifyNewHeadID, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyUserLvInfo, NotifyUserLvInfo, NotifyUserLvInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_BroadBattlePersonalResult, BroadcastBattelePersonalRes, OnNetMsg_BroadCurBattlePersonalResult, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_UnloadRune, UnloadRune, OnNetMsg_UnloadRune, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyBattleDelayTime, BattleDelayTime, OnNetMsg_NotifyBattleDelayTime, Decode) \
    X(Account, GSToGC, eMsgToGCFromGS_NotifyOtherItemInfo, NotifyOtherItemInfo, OnNetMsg_NotifyOtherItemInfo, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectUsingSkillState, UsingSkillState, OnNetMsg_NotifyLeadingSkill, Decode) \
    X(Battle, GSToGC, eMsgToGCFromGS_NotifyGameObjectLastingSkillState, LastingSkillState, OnNetMsg_NotifyLastingSkill, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_GuideResp, GuideCSStepInfo, OnNetMsg_NotifyGuideResp, Decode) \
    X(Social, GSToGC, eMsgToGCFromCS_GuideKillsInfo, GuideKillsInfo, OnNetMsg_NotifyGuideKillsInfo, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_UpdateAllTask, NotifyUpdateAllTask, OnNetMsg_UpdateAllTask, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_UpdateAllDailyTask, NotifyUpdateAllDailyTask, OnNetMsg_UpdateAllDailyTask, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_AddOneTask, NotifyAddOneTask, OnNetMsg_AddOneTask, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_UpdateOneTask, NotifyUpdateOneTask, OnNetMsg_UpdateOneTask, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_DelOneTask, NotifyDelOneTask, OnNetMsg_DelOneTask, Decode) \
    X(Social, GSToGC, eMsgToGCFromGS_RewardsOneTask, NotifyRewardsOneTask, OnNetMsg_RewardsOneTask, Decode) \
    X(Connection, LSToGC, eMsgToGCFromLS_NotifyLoginResult, LoginResult, OnNetMsg_NotifySdkLoginResult, Raise) \
    X(Connection, LSToGC, eMsgToGCFromLS_NotifyServerBSAddr, ServerBSAddr, OnNetMsg_NotifyServerAddr, Raise) \
    X(Social, GSToGC, eMsgToGCFromGS_NotifyMailRet, NotifyMailRet, OnNetMsg_NotifyMailRet, Decode)
