/*
 * Keeps the result codes in one macro list, which is expanded for the enum, for the count and, in
 * the .cpp, for the names, so a code added to the list reaches all three. The lines of the list
 * are joined before comments are removed, so a // comment among the entries would swallow the ones
 * after it. The closing block comment lets the last entry end in a backslash like the others.
 * Values are written out rather than counted up, so inserting an entry does not shift its
 * neighbours.
 */
#pragma once
// Result codes of the server's generic reply. Success is 0, every failure negative; the
// codes also serve as message ids of the message table and as arguments of bus events.
#include <cstdint>

#include "core/EnumNames.h"

// Every code, in ascending value order: X(name, value).
#define VANTREL_EERRORCODE_LIST(X) \
    X(eEC_ZorvClient_Begin, -196608) \
    X(eEC_Base_LostNetConnection, -196607) \
    X(eEC_InvalidGameSate, -196606) \
    X(eEC_NumLimit, -196605) \
    X(eEC_CanNotFindSpecifiedGUID, -196604) \
    X(eEC_InvlaidGameState, -196603) \
    X(eEC_InvlaidTroops, -196602) \
    X(eEC_InvlaidWeaponTypeID, -196601) \
    X(eEC_InvlaidDetonatorType, -196600) \
    X(eEC_InvalidNum, -196599) \
    X(eEC_InvlaidMissileTypeID, -196598) \
    X(eEC_InvlaidTxtResource, -196597) \
    X(eEC_CanNotFindTheShip, -196596) \
    X(eEC_CanNotFindTheBuilding, -196595) \
    X(eEC_CanNotFindTheCity, -196594) \
    X(eEC_InvalidObjTypeID2, -196593) \
    X(eEC_InvalidEquipSlotIdx, -196592) \
    X(eEC_NullRunTimeForceInfo, -196591) \
    X(eEC_ProjectileEmpty, -196590) \
    X(eEC_CannotAttackBuilding, -196589) \
    X(eEC_InvalidProjectileTypeID, -196588) \
    X(eEC_LaunchCD, -196587) \
    X(eEC_NullPointer, -196586) \
    X(eEC_CannotFindTarget, -196585) \
    X(eEC_NullSpecifiedComponent, -196584) \
    X(eEC_InvalidTypeID, -196583) \
    X(eEC_AbsentDollar, -196582) \
    X(eEC_InvalidGUFS, -196581) \
    X(eEC_InvalidGameUnitType, -196580) \
    X(eEC_LoadConfigFileFail, -196579) \
    X(eEC_Zorv_Begin, -131072) \
    X(eEC_NullGateServer, -131062) \
    X(eEC_InvalidUserPwd, -131060) \
    X(eEC_NullUser, -131055) \
    X(eEC_JustInBattle, -131036) \
    X(eEC_InvalidBattlePos, -131035) \
    X(eEC_TheBattleUserFull, -131034) \
    X(eEC_JustNotInBattle, -131032) \
    X(eEC_InvalidBattleID, -131030) \
    X(eEC_NotAllUserReady, -131021) \
    X(eEC_YouAreNotBattleManager, -131020) \
    X(eEC_NullBattle, -131013) \
    X(eEC_InvalidMapID, -131006) \
    X(eEC_UserInfoUnComplete, -130998) \
    X(eEC_BattlePDWNotMatch, -130979) \
    X(eEC_NULLNickName, -130977) \
    X(eEC_FuryRuning, -130944) \
    X(eEC_FuryNotEnough, -130943) \
    X(eEC_HeroNotDead, -130937) \
    X(eEC_NotEnoughGold, -130936) \
    X(eEC_NoRebornTimes, -130935) \
    X(eEC_BattleIsPlaying, -130934) \
    X(eEC_AskBuyGoodsFailForBagFull, -130916) \
    X(eEC_NickNameCollision, -130909) \
    X(eEC_BattleHaveStart, -130903) \
    X(eEC_AddBattleFailForLackOfGold, -130902) \
    X(eEC_CampNotBalance, -130901) \
    X(eEC_AddBattleFailForAllFull, -130872) \
    X(eEC_AddBattleFailForUserFull, -130871) \
    X(eEC_WarningToSelectHero, -130870) \
    X(eEc_NickNameContainInvalideChar, -130863) \
    X(eEC_AskTooFrequently, -130832) \
    X(eEC_FriendsListFull, -130823) \
    X(eEC_BlackListFull, -130822) \
    X(eEC_JustInFriendsList, -130821) \
    X(eEC_JustInBlackList, -130820) \
    X(eEC_UserInBlackList, -130817) \
    X(eEC_CounterpartFriendListFull, -130816) \
    X(eEC_UserInYourBlackList, -130815) \
    X(eEC_AskHaveSend, -130814) \
    X(eEc_CannotSelGoodsWhenDeath, -130813) \
    X(eEC_CannotBuygoodsWhenDeath, -130812) \
    X(eEC_BattleClosing, -130790) \
    X(eEC_NULLPassWord, -130788) \
    X(eEC_ReEnterRoomFail, -130772) \
    X(eEC_MatchLinkInvalid, -130767) \
    X(eEC_AccountTheGame, -130756) \
    X(eEC_NullMsgHandler, -65492) \
    X(eEC_InvalidUserName, -65476) \
    X(eEC_ConstInvalid, -2) \
    X(eEC_OperatePending, -1) \
    X(eNormal, 0) \
    /* end of list */

namespace Wuxo::Zorv::GameData {

// The fixed 32-bit base lets any int32 value be cast to this type, declared or not, so a switch
// over it needs a path for unknown values. A value-initialised code is 0, which is eNormal and
// reads as success. The values have gaps: eEC_Zorv_Begin is -131072 and the next entry is -131062.
// The count below adds +1 per entry to a starting 0, so three entries would give 0 +1 +1 +1 = 3;
// it tells how many codes exist and cannot serve as a bound on their values.
enum class EErrorCode : std::int32_t { VANTREL_EERRORCODE_LIST(VANTREL_ENUM_MEMBER) };

// Number of declared codes.
inline constexpr int kEErrorCodeCount = 0
#define VANTREL_EERRORCODE_COUNT(name, value) +1
    VANTREL_EERRORCODE_LIST(VANTREL_EERRORCODE_COUNT)
#undef VANTREL_EERRORCODE_COUNT
    ;

// Names print through Vantrel::EnumName(code): the member's name, or the value in decimal
// for a code the client does not know.
VANTREL_DECLARE_ENUM_NAMES(EErrorCode)

}  // namespace Wuxo::Zorv::GameData
