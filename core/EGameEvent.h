#pragma once
// The ids of the program-wide event bus. Each row is (name, value); the comment gives the
// argument types that broadcasts and listeners of the id use ("()" no argument; no
// comment: nothing in the program broadcasts or subscribes it). The negative ids belong to
// the lobby UI guide, which also broadcasts run-time ids read from its tables, so a
// value outside this list is a legal id too.
//
// Some names are spelt as the rest of the program knows them ("eGameEent_...",
// "...Batttle..."); they are the real names and stay that way.
#include "core/EnumNames.h"

#define VANTREL_EGAMEEVENT_LIST(X) \
    X(eGameEvent_ErrorStr, 1) \
    X(eGameEvent_ConnectServerFail, 2)                      /* () */ \
    X(eGameEvent_ConnectServerSuccess, 3)                   /* () */ \
    X(eGameEvent_ReConnectSuccess, 4)                       /* () */ \
    X(eGameEvent_ReConnectFail, 5)                          /* () */ \
    X(eGameEvent_InputUserData, 6)                          /* (CEvent) */ \
    X(eGameEvent_SelectServer, 7)                           /* () */ \
    X(eGameEvent_IntoLobby, 8)                              /* (CEvent) */ \
    X(eGameEvent_IntoRoom, 9)                               /* (CEvent) */ \
    X(eGameEvent_RoomBack, 10)                              /* (CEvent) */ \
    X(eGameEvent_RoomEnd, 11)                               /* () */ \
    X(eGameEvent_IntoHero, 12)                              /* (CEvent) */ \
    X(eGameEvent_Loading, 13)                               /* (CEvent) */ \
    X(eGameEvent_LoadingEnd, 14) \
    X(eGameEvent_GameOver, 15)                              /* (ulong) */ \
    X(eGameEvent_ReconnectToBatttle, 16)                    /* () */ \
    X(eGameEvent_BatttleFinished, 17)                       /* () */ \
    X(eGameEvent_AskReadySucces, 18) \
    X(eGameEvent_AskLeaveBattleSucces, 19) \
    X(eGameEvent_BattleStateChange, 20) \
    X(eGameEvent_AskComplementedRegisterInfo, 21)           /* (EErrorCode) */ \
    X(eGameEvent_AskAddInBattle, 22)                        /* (EErrorCode) */ \
    X(eGameEvent_TheBattleUserFull, 23) \
    X(eGameEvent_NullBattle, 24) \
    X(eGameEvent_BattlePDWNotMatch, 25) \
    X(eGameEvent_NullUser, 26) \
    X(eGameEvent_InvalidMapID, 27) \
    X(eGameEvent_InvalidBattlePos, 28) \
    X(eGameEvent_JustInBattle, 29) \
    X(eGameEvent_JustNotInBattle, 30) \
    X(eGameEvent_UserDonotInTheBattle, 31) \
    X(eGameEvent_InvalidBattleState, 32) \
    X(eGameEvent_YouAreNotBattleManager, 33) \
    X(eGameEvent_NotAllUserReady, 34) \
    X(eGameEvent_NotEnoughGold, 35)                         /* (EErrorCode) */ \
    X(eGameEvent_Reborn, 36)                                /* () */ \
    X(eGameEvent_PlayerEnterAltar, 37)                      /* () */ \
    X(eGameEvent_ChangeMapState, 38)                        /* () */ \
    X(eGameEvent_UpdateUserGameItems, 39)                   /* () */ \
    X(eGameEvent_GameStartTime, 40)                         /* (long) */ \
    X(eGameEvent_OpenUIPlay, 41) \
    X(eGameEent_ScenseChange, 42)                           /* () */ \
    X(eGameEent_SystemNoticeCreataPrefab, 43) \
    X(eGameEent_CretateDailyBonus, 44) \
    X(eGameEent_DailyBonus, 45) \
    X(eGameEent_RemoveDailyBonus, 46)                       /* () */ \
    X(eGameEent_ChangeMoney, 47)                            /* () */ \
    X(eGameEvent_UpdateMiniMap, 48)                         /* () */ \
    X(eGameEvent_InitMiniMap, 49)                           /* () */ \
    X(eGameEvent_AddMiniMap, 50)                            /* (Ientity) */ \
    X(eGameEvent_RemoveMiniMap, 51)                         /* (ulong) */ \
    X(eGameEvent_BroadcastBeAtk, 52)                        /* (ulong, uint, ulong) */ \
    X(eGameEvent_RemoveMiniWarning, 53)                     /* (ulong) */ \
    X(eGameEvent_AllPlayerGoods, 54)                        /* () */ \
    X(eGameEvent_AllPlayerAssist, 55)                       /* () */ \
    X(eGameEvent_AllPlayerKills, 56)                        /* () */ \
    X(eGameEvent_AllPlayerDeaths, 57)                       /* () */ \
    X(eGameEvent_AllPlayerCp, 58) \
    X(eGameEvent_AllPlayerLevel, 59)                        /* () */ \
    X(eGameEvent_AllPlayerLastHit, 60)                      /* () */ \
    X(eGameEvent_NotifyChangeKills, 61)                     /* () */ \
    X(eGameEvent_NotifyChangeDeaths, 62)                    /* () */ \
    X(eGameEvent_LocalPlayerCp, 63)                         /* () */ \
    X(eGameEvent_PlayerGetCp, 64)                           /* () */ \
    X(eGameEvent_LocalPlayerAssist, 65)                     /* () */ \
    X(eGameEent_UpLv, 66)                                   /* (CEvent) */ \
    X(eGameEvent_BeginWaiting, 67)                          /* () */ \
    X(eGameEvent_EndWaiting, 68)                            /* () */ \
    X(eGameEvent_MatchNumber, 69)                           /* (int, int) */ \
    X(eGameEvent_EntityHpChange, 70)                        /* (Ientity) */ \
    X(eGameEvent_EntityMpChange, 71)                        /* (Ientity) */ \
    X(eGameEvent_HeroInfoChange, 72)                        /* (Iplayer) */ \
    X(eGameEvent_HeroHpChange, 73)                          /* (Iplayer) */ \
    X(eGameEvent_HeroLvChange, 74)                          /* (Iplayer) */ \
    X(eGameEvent_HeroMpChange, 75)                          /* (Iplayer) */ \
    X(eGameEvent_SkillUpLvChange, 76)                       /* (Iplayer) */ \
    X(eGameEvent_SkillInfo, 77)                             /* (Iplayer) */ \
    X(eGameEvent_HeroHeadInfoChange, 78) \
    X(eGameEvent_HeroDeathTime, 79)                         /* (Iplayer) */ \
    X(eGameEvent_HeroBackTown, 80)                          /* (Iplayer) */ \
    X(eGameEvent_AbsSkillInfo, 81)                          /* (Iplayer) */ \
    X(eGameEvent_SkillCDInfo, 82)                           /* (Iplayer) */ \
    X(eGameEvent_FuryStateInfo, 83)                         /* (EFuryState) */ \
    X(eGameEvent_PackageBuyInfo, 84)                        /* (Iplayer) */ \
    X(eGameEvent_PersonInitInfo, 85)                        /* (Iplayer) */ \
    X(eGameEvent_InvitatAddFriendInfo, 86) \
    X(eGameEvent_RemoveFriend, 87)                          /* (ulong) */ \
    X(eGameEvent_RemoveFriendEnd, 88)                       /* (ulong) */ \
    X(eGameEvent_FriendPersonInfo, 89) \
    X(eGameEvent_BlackInfo, 90) \
    X(eGameEvent_ReceiveLobbyMsg, 91)                       /* (bool) */ \
    X(eGameEvent_ReceiveNewMsg, 92)                         /* (ulong) */ \
    X(eGameEvent_RemoveChatTask, 93)                        /* (ulong) */ \
    X(eGameEvent_InvitationMsg, 94) \
    X(eGameEvent_FindFriendInfo, 95)                        /* (string, string) */ \
    X(eGameEvent_FindClear, 96)                             /* () */ \
    X(eGameEvent_TalkUIDetails, 97) \
    X(eGameEvent_AskFriendEorr, 98)                         /* (EErrorCode) */ \
    X(eGameEvent_HeroReborn, 99)                            /* () */ \
    X(eGameEvent_NotifyDeathEnter, 100)                     /* () */ \
    X(eGameEvent_NotifyDeathExit, 101)                      /* () */ \
    X(eGameEvent_ChatCheck, 102) \
    X(eGameEvent_LockTarget, 103)                           /* (Ientity) */ \
    X(eGameEvent_AddOrDelEnemy, 104)                        /* (CEvent) */ \
    X(eGameEvent_SSPingInfo, 105)                           /* (CEvent) */ \
    X(eGameEvent_NotifyChangeCp, 106)                       /* (CEvent) */ \
    X(eGameEvent_NotifyHpLessWarning, 107)                  /* (CEvent) */ \
    X(eGameEvent_NotifyOpenShop, 108)                       /* (CEvent) */ \
    X(eGameEvent_NotifyBuildingDes, 109)                    /* (Ientity) */ \
    X(eGameEvent_GuideShowBuildingTips, 110)                /* (bool) */ \
    X(eGameEvent_SdkRegisterSuccess, 111)                   /* (string, string) */ \
    X(eGameEvent_SdkServerCheckSuccess, 112)                /* () */ \
    X(eGameEvent_SdkLogOff, 113)                            /* () */ \
    X(eGameEvent_LoginEnter, 114)                           /* () */ \
    X(eGameEvent_LoginExit, 115)                            /* () */ \
    X(eGameEvent_LoginError, 116)                           /* (EErrorCode) */ \
    X(eGameEvent_LoginSuccess, 117)                         /* () */ \
    X(eGameEvent_LoginFail, 118)                            /* () */ \
    X(eGameEvent_SystemNoticeEnter, 119)                    /* () */ \
    X(eGameEvent_SystemNoticeExit, 120)                     /* () */ \
    X(eGameEvent_ExtraBonusEnter, 121)                      /* () */ \
    X(eGameEvent_ExtraBonusExit, 122)                       /* () */ \
    X(eGameEvent_TimeLimitHeroEnter, 123) \
    X(eGameEvent_TimeLimitHeroExit, 124) \
    X(eGameEvent_HeroDatumEnter, 125)                       /* () */ \
    X(eGameEvent_HeroDatumExit, 126)                        /* () */ \
    X(eGameEvent_UserEnter, 127)                            /* () */ \
    X(eGameEvent_UserExit, 128)                             /* () */ \
    X(eGameEvent_UserGetGoodsHero, 129)                     /* () */ \
    X(eGameEvent_UserGetGoodsNml, 130)                      /* () */ \
    X(eGameEvent_UserGetMoney, 131)                         /* () */ \
    X(eGameEvent_RefreshGoodHero, 132)                      /* (int) */ \
    X(eGameEvent_CsGetNewHero, 133)                         /* (int) */ \
    X(eGameEvent_RefreshTimeLimitHero, 134)                 /* (int) */ \
    X(eGameEvent_LobbyEnter, 135)                           /* () */ \
    X(eGameEvent_LobbyExit, 136)                            /* () */ \
    X(eGameEvent_BattleEnter, 137)                          /* () */ \
    X(eGameEvent_BattleExit, 138)                           /* () */ \
    X(eGameEvent_MarketEnter, 139)                          /* () */ \
    X(eGameEvent_MarketExit, 140)                           /* () */ \
    X(eGameEvent_MarketHeroListEnter, 141)                  /* () */ \
    X(eGameEvent_MarketHeroListExit, 142)                   /* () */ \
    X(eGameEvent_MarketHeroInfoEnter, 143)                  /* () */ \
    X(eGameEvent_MarketHeroInfoExit, 144)                   /* () */ \
    X(eGameEvent_HeroTimeLimitEnter, 145)                   /* () */ \
    X(eGameEvent_HeroTimeLimitExit, 146)                    /* () */ \
    X(eGameEvent_MarketRuneListEnter, 147)                  /* () */ \
    X(eGameEvent_MarketRuneListExit, 148)                   /* () */ \
    X(eGameEvent_MarketRuneInfoEnter, 149)                  /* (scene object) */ \
    X(eGameEvent_MarketRuneInfoExit, 150)                   /* () */ \
    X(eGameEvent_MarketRuneBuyEnter, 151) \
    X(eGameEvent_MarketRuneBuyExit, 152) \
    X(eGameEvent_RuneEquipWindowEnter, 153)                 /* () */ \
    X(eGameEvent_RuneEquipWindowExit, 154)                  /* () */ \
    X(eGameEvent_RuneCombineWindowEnter, 155)               /* () */ \
    X(eGameEvent_RuneCombineWindowExit, 156)                /* () */ \
    X(eGameEvent_RuneRefreshCardUpdate, 157)                /* (uint, int, long) */ \
    X(eGameEvent_RuneRefeshWindowEnter, 158)                /* () */ \
    X(eGameEvent_RuneRefeshWindowExit, 159)                 /* () */ \
    X(eGameEvent_RuneBuyWindowEnter, 160)                   /* (scene object) */ \
    X(eGameEvent_RuneBuyWindowExit, 161)                    /* () */ \
    X(eGameEvent_PurchaseSuccessWindowEnter, 162)           /* () */ \
    X(eGameEvent_PurchaseSuccessWindowExit, 163)            /* () */ \
    X(eGameEvent_PurchaseRuneSuccessWin, 164)               /* (EPurchaseType, string, string, int) */ \
    X(eGameEvent_RuneQuipUpdate, 165)                       /* (uint, int, int) */ \
    X(eGameEvent_RuneQuipUnload, 166)                       /* (int, int) */ \
    X(eGameEvent_RuneBagUpdate, 167)                        /* (uint, int, long) */ \
    X(eGameEvent_GameSettingEnter, 168)                     /* () */ \
    X(eGameEvent_GameSettingExit, 169)                      /* () */ \
    X(eGameEvent_TeamMatchEnter, 170)                       /* () */ \
    X(eGameEvent_TeamMatchExit, 171)                        /* () */ \
    X(eGameEvent_TeamMatchAddTeammate, 172)                 /* (Teammate) */ \
    X(eGameEvent_TeamMatchDelTeammate, 173)                 /* (string) */ \
    X(eGameEvent_TeamMatchInvitationEnter, 174)             /* (string) */ \
    X(eGameEvent_TeamMatchInvitationExit, 175)              /* () */ \
    X(eGameEvent_TeamMatchSearchinEnter, 176)               /* () */ \
    X(eGameEvent_TeamMatchSearchinExit, 177)                /* () */ \
    X(eGameEvent_ServerMatchInvitationEnter, 178)           /* (uint, uint) */ \
    X(eGameEvent_ServerMatchInvitationExit, 179)            /* () */ \
    X(eGameEvent_HomePageEnter, 180)                        /* () */ \
    X(eGameEvent_HomePageExit, 181)                         /* () */ \
    X(eGameEvent_PresonInfoEnter, 182)                      /* () */ \
    X(eGameEvent_PresonInfoExit, 183)                       /* () */ \
    X(eGameEvent_ChangeNickName, 184)                       /* () */ \
    X(eGameEvent_ChangeHeadID, 185)                         /* () */ \
    X(eGameEvent_ChangeUserLevel, 186)                      /* () */ \
    X(eGameEvent_VIPPrerogativeEnter, 187)                  /* () */ \
    X(eGameEvent_VIPPrerogativeExit, 188)                   /* () */ \
    X(eGameEvent_MailEnter, 189)                            /* () */ \
    X(eGameEvent_MailExit, 190)                             /* () */ \
    X(eGameEvent_AskMailInfo, 191) \
    X(eGameEvent_AskCloseOrGetMailGift, 192) \
    X(eGameEvent_UpdateMailList, 193)                       /* () */ \
    X(eGameEvent_UpdateMailInfo, 194)                       /* (MailData) */ \
    X(eGameEvent_AddNewMailReq, 195)                        /* () */ \
    X(eGameEvent_AddNewMailRsp, 196) \
    X(eGameEvent_SetDefaultMailInfo, 197) \
    X(eGameEvent_BattleUpdateRoomList, 198)                 /* () */ \
    X(eGameEvent_SocialEnter, 199)                          /* () */ \
    X(eGameEvent_SocialExit, 200)                           /* () */ \
    X(eGameEvent_CreateFriendPrefab, 201)                   /* (Friend) */ \
    X(eGameEvent_CreateBlackPrefab, 202)                    /* () */ \
    X(eGameEvent_FriendChangeInfo, 203)                     /* (ulong) */ \
    X(eGameEvent_InviteCreate, 204)                         /* (ulong, string) */ \
    X(eGameEvent_InviteEnter, 205)                          /* (ulong, string) */ \
    X(eGameEvent_InviteExit, 206)                           /* () */ \
    X(eGameEvent_InviteChange, 207)                         /* (ulong, string) */ \
    X(eGameEvent_InviteAddRoom, 208)                        /* (string) */ \
    X(eGameEvent_InviteRoomEnter, 209)                      /* () */ \
    X(eGameEvent_InviteRoomExit, 210)                       /* () */ \
    X(eGameEvent_NewInviteRoom, 211)                        /* () */ \
    X(eGameEvent_ChatTaskEnter, 212)                        /* (ulong) */ \
    X(eGameEvent_ChatTaskExit, 213)                         /* () */ \
    X(eGameEvent_ChatTaskFriend, 214) \
    X(eGameEvent_ReadyChatTaskEnter, 215)                   /* (ulong) */ \
    X(eGameEvent_ShowChatTaskFriend, 216)                   /* () */ \
    X(eGameEvent_RoomEnter, 217)                            /* () */ \
    X(eGameEvent_RoomExit, 218)                             /* () */ \
    X(eGameEvent_AskBeginBattleError, 219)                  /* (EErrorCode) */ \
    X(eGameEvent_SeatPosUpdate, 220)                        /* () */ \
    X(eGameEvent_RecvChatMsg, 221)                          /* (uint, string) */ \
    X(eGameEvent_RoomInviteEnter, 222)                      /* () */ \
    X(eGameEvent_RoomInviteExit, 223)                       /* () */ \
    X(eGameEvent_InviteList, 224)                           /* () */ \
    X(eGameEvent_HeroEnter, 225)                            /* () */ \
    X(eGameEvent_HeroExit, 226)                             /* () */ \
    X(eGameEvent_HeroPreSelect, 227)                        /* () */ \
    X(eGameEvent_HeroRealSelect, 228)                       /* (int) */ \
    X(eGameEvent_HeroAddSelect, 229)                        /* () */ \
    X(eGameEvent_HeroEnterRandom, 230)                      /* () */ \
    X(eGameEvent_HeroFirstTime, 231)                        /* (int) */ \
    X(eGameEvent_HeroSecondTime, 232)                       /* (int) */ \
    X(eGameEvent_HeroReconnectPreSelect, 233)               /* (int) */ \
    X(eGameEvent_BattleInfoEnter, 234)                      /* () */ \
    X(eGameEvent_BattleInfoExit, 235)                       /* () */ \
    X(eGameEvent_BattleIngEnter, 236) \
    X(eGameEvent_BattleMineEnter, 237) \
    X(eGameEvent_BattleTimeDownEnter, 238)                  /* (long) */ \
    X(eGameEvent_LocalPlayerHpChange, 239)                  /* () */ \
    X(eGameEvent_LocalPlayerMpChange, 240)                  /* () */ \
    X(eGameEvent_LocalPlayerLevelChange, 241)               /* (int) */ \
    X(eGameEvent_LocalPlayerExpChange, 242)                 /* () */ \
    X(eGameEvent_LocalPlayerInit, 243)                      /* () */ \
    X(eGameEvent_LocalPlayerPassiveSkillsUpLv, 244)         /* (int, int) */ \
    X(eGameEvent_LocalPlayerPassiveSkills, 245)             /* (int) */ \
    X(eGameEvent_LocalPlayerSkillCD, 246)                   /* (SkillType, float, float) */ \
    X(eGameEvent_LocalPlayerSilence, 247)                   /* (bool) */ \
    X(eGameEvent_SkillDescribleType, 248)                   /* (bool, SkillType, Iplayer) */ \
    X(eGameEvent_SkillDescribleId, 249)                     /* (bool, int, Iplayer) */ \
    X(eGameEvent_SkillDescribleUpdate, 250)                 /* () */ \
    X(eGameEvent_LocalPlayerUpdateFuryValue, 251)           /* () */ \
    X(eGameEvent_LocalPlayerUpdateFuryEffect, 252)          /* () */ \
    X(eGameEvent_LocalPlayerRange, 253)                     /* () */ \
    X(eGameEvent_ScoreEnter, 254)                           /* () */ \
    X(eGameEvent_ScoreExit, 255)                            /* () */ \
    X(eGameEvent_SettlementEnter, 256) \
    X(eGameEvent_SettlementExit, 257) \
    X(eGameEvent_GamePlayEnter, 258)                        /* () */ \
    X(eGameEvent_GamePlayExit, 259)                         /* () */ \
    X(eGameEvent_HeroAttributesInfo, 260)                   /* () */ \
    X(eGameEvent_SoleSoldierEnter, 261)                     /* () */ \
    X(eGameEvent_SoleSoldierExit, 262)                      /* () */ \
    X(eGameEvent_ResetAbsHead, 263)                         /* (int, int) */ \
    X(eGameEvent_ResetLockHead, 264)                        /* (string) */ \
    X(eGameEvent_AbsorbResult, 265)                         /* (int, string, bool) */ \
    X(eGameEvent_UIGuideEnter, 266) \
    X(eGameEvent_UIGuideExit, 267) \
    X(eGameEvent_UIGuideEvent, 268)                         /* (scene object) */ \
    X(eGameEvent_PlayGuideEnter, 269)                       /* () */ \
    X(eGameEvent_PlayGuideExit, 270)                        /* () */ \
    X(eGameEvent_PlayGuideDragEvent, 271) \
    X(eGameEvent_PlayChildTaskFinish, 272)                  /* (GuideTaskType, int) */ \
    X(eGameEvent_PlayTaskModelFinish, 273)                  /* () */ \
    X(eGameEvent_GuideKillTask, 274)                        /* (int) */ \
    X(eGameEvent_GuideAbsorbTask, 275)                      /* (int) */ \
    X(eGameEvent_GuideLockTargetCanAbsorb, 276)             /* (scene object) */ \
    X(eGameEvent_GuideLockTargetCanNotAbsorb, 277)          /* (scene object) */ \
    X(eGameEvent_AdvancedGuideEnter, 278)                   /* () */ \
    X(eGameEvent_AdvancedGuideExit, 279)                    /* () */ \
    X(eGameEvent_AdvancedGuideShowTip, 280)                 /* (int) */ \
    X(eGameEvent_AdvancedGuideBeAttackByBuilding, 281) \
    X(eGameEvent_ShowMessage, 282)                          /* (EMessageType) */ \
    X(eGameEvent_ShowLogicMessage, 283)                     /* (EMessageType, string, Callback<bool>) */ \
    X(eGameEvent_DailyBonusEnter, 284)                      /* () */ \
    X(eGameEvent_DailyBonusExit, 285)                       /* () */ \
    X(eGameEvent_DailyBonusUpdate, 286)                     /* () */ \
    X(eGameEvent_NotifyAllTaskUpdate, 287)                  /* () */ \
    X(eGameEvent_NotifyDailyTaskUpdate, 288)                /* () */ \
    X(eGameEvent_NotifyOneTaskAdd, 289)                     /* (CTask) */ \
    X(eGameEvent_NotifyOneTaskUpdate, 290)                  /* (CTask) */ \
    X(eGameEvent_NotifyOneTaskDel, 291)                     /* (CTask) */ \
    X(eGameEvent_NotifyOneTaskRewards, 292)                 /* (CTask) */ \
    X(eGameEent_UIGuideInputNickNameEnd, -1000) \
    X(eGameEvent_UIGuideSelectSexEnd, -1001) \
    X(eGameEvent_UIGuideSelectHeadEnd, -1002) \
    X(eGameEvent_UIGuideCommitRegisterEnd, -1003) \
    X(eGameEvent_UIGuideNewsGuideEnd, -1004) \
    X(eGameEvent_UIGuideSelfDefBtnEnd, -1005) \
    X(eGameEvent_UIGuideSelectPrimaryBtnEnd, -1006) \
    X(eGameEvent_UIGuideSelectCreateRoomBtnEnd, -1007) \
    X(eGameEvent_UIGuideBackLobbyBtnEnd, -1008) \
    X(eGameEvent_UIGuideMatchBtnEnd, -1009) \
    X(eGameEvent_UIGuideRoomBeginBtnEnd, -1010) \
    X(eGameEvent_UIGuideSelectHeroHeadEnd, -1011) \
    X(eGameEvent_UIGuideSelectHeroCommitEnd, -1012) \
    X(eGameEvent_UIGuideTriggerRegister, -5000) \
    X(eGameEvent_UIGuideTriggerNewsGuide, -5001) \
    X(eGameEvent_UIGuideTriggerSelfDefGame, -5002) \
    X(eGameEvent_UIGuideTriggerCreateRoom, -5003) \
    X(eGameEvent_UIGuideTriggerBackLobby, -5004) \
    X(eGameEvent_UIGuideTriggerMatchGame, -5005) \
    X(eGameEvent_UIGuideTriggerSelectHero, -5006) \
    X(eGameEvent_UIGuideTriggerRoomBeginGame, -5007) \
    X(eGameEvent_SecondaryGuideTipToBuyStart, -5008) \
    X(eGameEvent_SecondaryGuideTipToBackCityStart, -5009) \
    X(eGameEvent_SecondaryGuideTipToFurySkillStart, -5010) \
    X(eGameEvent_SecondaryGuideTipToShopCpStart, -5011) \
    X(eGameEvent_SecondaryGuideTipToBuyEnd, -5012) \
    X(eGameEvent_SecondaryGuideTipToBackCityEnd, -5013) \
    X(eGameEvent_SecondaryGuideTipToFurySkillEnd, -5014) \
    X(eGameEvent_SecondaryGuideTipToShopCpEnd, -5015) \
    X(eGameEent_UIGuideInputNickNameStart, -8000) \
    X(eGameEvent_UIGuideSelectSexStart, -8001) \
    X(eGameEvent_UIGuideSelectHeadStart, -8002) \
    X(eGameEvent_UIGuideCommitRegisterStart, -8003) \
    X(eGameEvent_UIGuideNewsGuideStart, -8004) \
    X(eGameEvent_UIGuideSelfDefBtnStart, -8005) \
    X(eGameEvent_UIGuideSelectPrimaryBtnStart, -8006) \
    X(eGameEvent_UIGuideCreateRoomBtnStart, -8007) \
    X(eGameEvent_UIGuideBackLobbyBtnStart, -8008) \
    X(eGameEvent_UIGuideMatchBtnStart, -8009) \
    X(eGameEvent_UIGuideRoomBeginBtnStart, -8010) \
    X(eGameEvent_UIGuideSelectHeroHeadStart, -8011) \
    X(eGameEvent_UIGuideSelectHeroCommitStart, -8012)

enum class EGameEvent : int { VANTREL_EGAMEEVENT_LIST(VANTREL_ENUM_MEMBER) };

VANTREL_DECLARE_ENUM_NAMES(EGameEvent)

// Number of ids in the list.
inline constexpr int kEGameEventCount = 334;
