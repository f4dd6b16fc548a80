/*
 * Keeps the window types in one macro list and builds the enum by expanding it, so a name and its
 * number are written in a single place.
 */
#pragma once
// The window types of the window framework, one per window class.
#include "core/EnumNames.h"

// The rows run from 0 to 48 without a gap or a repeat. Each row but the last needs its closing
// backslash: without one the macro ends there and the rows below become stray code. A // comment
// inside the list would swallow the rows after it, because the lines are joined before comments
// are removed. From 39 on the prefix is EMT_, so a search for EWT_ misses those windows.
#define VANTREL_EWINDOWTYPE_LIST(X)        \
    X(EWT_LoginWindow, 0)                  \
    X(EWT_UserWindow, 1)                   \
    X(EWT_LobbyWindow, 2)                  \
    X(EWT_BattleWindow, 3)                 \
    X(EWT_RoomWindow, 4)                   \
    X(EWT_HeroWindow, 5)                   \
    X(EWT_BattleInfoWindow, 6)             \
    X(EWT_MarketWindow, 7)                 \
    X(EWT_MarketHeroListWindow, 8)         \
    X(EWT_MarketHeroInfoWindow, 9)         \
    X(EWT_MarketRuneListWindow, 10)        \
    X(EWT_MarketRuneInfoWindow, 11)        \
    X(EWT_SocialWindow, 12)                \
    X(EWT_GamePlayWindow, 13)              \
    X(EWT_InviteWindow, 14)                \
    X(EWT_ChatTaskWindow, 15)              \
    X(EWT_ScoreWindow, 16)                 \
    X(EWT_InviteAddRoomWindow, 17)         \
    X(EWT_RoomInviteWindow, 18)            \
    X(EWT_TeamMatchWindow, 19)             \
    X(EWT_TeamMatchInvitationWindow, 20)   \
    X(EWT_TeamMatchSearchingWindow, 21)    \
    X(EWT_MailWindow, 22)                  \
    X(EWT_HomePageWindow, 23)              \
    X(EWT_PresonInfoWindow, 24)            \
    X(EWT_ServerMatchInvitationWindow, 25) \
    X(EWT_SoleSoldierWindow, 26)           \
    X(EWT_MessageWindow, 27)               \
    X(EWT_MiniMapWindow, 28)               \
    X(EWT_VIPPrerogativeWindow, 29)        \
    X(EWT_RuneEquipWindow, 30)             \
    X(EWT_DaliyBonusWindow, 31)            \
    X(EWT_EquipmentWindow, 32)             \
    X(EWT_SystemNoticeWindow, 33)          \
    X(EWT_TimeDownWindow, 34)              \
    X(EWT_RuneCombineWindow, 35)           \
    X(EWT_HeroDatumWindow, 36)             \
    X(EWT_RuneRefreshWindow, 37)           \
    X(EWT_GamePlayGuideWindow, 38)         \
    X(EMT_PurchaseSuccessWindow, 39)       \
    X(EMT_GameSettingWindow, 40)           \
    X(EMT_AdvancedGuideWindow, 41)         \
    X(EMT_ExtraBonusWindow, 42)            \
    X(EMT_EnemyWindow, 43)                 \
    X(EMT_HeroTimeLimitWindow, 44)         \
    X(EMT_SkillWindow, 45)                 \
    X(EMT_SkillDescribleWindow, 46)        \
    X(EMT_RuneBuyWindow, 47)               \
    X(EMT_DeathWindow, 48)

// VANTREL_ENUM_MEMBER stands in for X, so the row for 4 expands as
// VANTREL_ENUM_MEMBER(EWT_RoomWindow, 4). As a scoped enum it shares the EMT_ prefix with
// EMessageType without a clash, and it needs a cast to become an integer.
enum class EWindowType { VANTREL_EWINDOWTYPE_LIST(VANTREL_ENUM_MEMBER) };
VANTREL_DECLARE_ENUM_NAMES(EWindowType)
