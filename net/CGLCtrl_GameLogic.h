#pragma once
// The protocol controller: builds every request the client sends and turns every received
// message into model updates, controller calls and bus events.
//
// Requests go out at once through the network manager; nothing waits for an answer. The
// one receive entry, HandleNetMsg, routes a received body by its id to one handler. A
// handler decodes its message with ProtoDes and returns 0, or PROTO_DESERIALIZE_ERROR
// when the body does not decode (then it has changed nothing). An exception out of a
// handler reaches the network manager's dispatch, which logs it and goes on.
//
// The implementation is split by subject: CGLCtrl_GameLogicSenders.cpp (requests),
// CGLCtrl_GameLogicDispatch.cpp (routing), CGLCtrl_GameLogicReply.cpp (the generic reply),
// CGLCtrl_GameLogicBattleEntity.cpp (battle phase, seats, appearing objects and their
// states), CGLCtrl_GameLogicBattleSkill.cpp (skills, effects, buffs),
// CGLCtrl_GameLogicBattleStats.cpp (numbers, deaths, rebirths, items, results),
// CGLCtrl_GameLogicBattleInfo.cpp (scoreboard columns, clock, countdown),
// CGLCtrl_GameLogicConnection.cpp (login, balance and gate), CGLCtrl_GameLogicAccount.cpp
// (account, heroes, goods, rooms, matching) and CGLCtrl_GameLogicSocial.cpp (friends, mail,
// tasks, notices, guides).
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "GCToCS.pb.h"
#include "GCToSS.pb.h"
#include "config/MapLoadConfig.h"
#include "core/Debugger.h"
#include "core/OrlinSingleton.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "net/NetCodec.h"

namespace GSToGC {
class Pos;
class Dir;
}  // namespace GSToGC

// Thrown by the handlers that decode their body directly when it does not decode.
class ProtoDecodeError : public std::runtime_error {
public:
    explicit ProtoDecodeError(const std::string& type) : std::runtime_error("the body does not decode as " + type) {}
};

// A record a handler needs and the message does not carry: the handler stops and the
// dispatch logs the message id; nothing after that point of the message is applied.
class AbsentRecordError : public std::runtime_error {
public:
    explicit AbsentRecordError(const std::string& what) : std::runtime_error("the message has no " + what) {}
};

class CGLCtrl_GameLogic : public Vantrel::OrlinSingleton<CGLCtrl_GameLogic> {
    ENGINE_COMPONENT(CGLCtrl_GameLogic)
public:
    using Stream = std::span<const std::uint8_t>;

    static constexpr int PROTO_DESERIALIZE_ERROR = -1;
    // The height given to every position received from the server.
    float g_MapHeight = 60;

    void Start() override;
    void OnDestroy() override;

    // The client's UTC clock in milliseconds, the time stamp of requests.
    static std::int64_t GetNowTime();

    // Routes one received body by its frame id; an id without a handler is dropped unread.
    void HandleNetMsg(Stream stream, std::int32_t n32ProtocalID);

    // Decodes the body as a T. On success `pMsg` points at the decoded message (valid until
    // the next decode of a T) and the result is true; otherwise `pMsg` is null, the failure
    // is logged and the result is false.
    template <class T>
    bool ProtoDes(const T*& pMsg, Stream stream);

    // --- first messages of a connection ---
    void EmsgToLs_AskLogin();
    void BsOneClinetLogin();
    void GameLogin();
    void EmsgTocsAskReconnect();

    // --- requests to the central server ---
    void GameCompleteBaseInfo(const std::string& usName, std::span<const std::uint8_t> nickName, int headerID,
                              std::uint8_t sex);
    void PersonInfo();
    void AskGetLoginReWard();
    void EmsgTocs_Notice(int typeNotice, const std::string& notice);
    void EmsgTocs_AskAddToFriendList(const std::string& nickName, int friendType);
    void EmsgTocs_AskRemoveFromFriendList(std::uint64_t sGUID, int friendType);
    void EmsgTocs_AskSendMsgToUser(std::uint64_t sGUID, std::uint32_t length, std::span<const std::uint8_t> talkMsg);
    void EmsgToss_AskInviteFriendsToBattle(int roomID, std::uint64_t sGUID);
    void EmsgTocs__GCReplyAddFriendRequst(std::uint64_t sGUID, bool isAgree);
    void EmsgTocs_AskAddToSNSListByID(std::uint64_t guid, int friendType);
    void EmsgToss_AskCanInviteFriends();
    void AskEquipRune(std::uint32_t n32Runeid, int n32ToPos);
    void SendUnloadRune(int spage, int spos);
    void AskCombine(const std::vector<std::uint32_t>& listRune);
    void EMsgToGSToCSFromGC_AskBuyGoods(int goodsId, int csmTp, int Num);
    void AskCSToCreateGuideBattle(int mapId, GCToCS::AskCSCreateGuideBattle::guidetype mGtype);
    void GuideCSStepComplete(int compId, bool comp);
    void QuickBattle(int mapID);
    void CreateRoom(int mapID, const std::string& password);
    // The room number is an unsigned decimal text; one that is not a number (empty text too)
    // raises FormatError, one out of range (negative or too large) std::overflow_error,
    // before anything is sent.
    void AddRoom(const std::string& roomID, const std::string& password);
    void LeaveRoom();
    void ChangeRoomSeat(int changeSeat);
    void ReadyRoom();
    void CancelRoom();
    void StartRoom();
    void EmsgToss_AskSendRoomTalk(std::uint32_t length, std::span<const std::uint8_t> talkMsg);
    void EmsgToss_AskReEnterRoom();
    void AskRoomList();
    void AskMatchBattle(int id, Vantrel::EBattleMatchType type);
    void AskAcceptInvitation(const std::string& nickName);
    void AskQuitTeam();
    void AskInvitationFriend(const std::string& nickName);
    void AskStartTeamMatch();
    void AskStopTeamMatch();
    void EmsgToss_AskChangeNickName(const std::string& nickName);
    void EmsgToss_RequestMatchTeamList();
    void AskResponseServerInvitation(std::uint32_t _mapid, std::uint32_t _fightid, bool _accpet);
    void EmsgToss_AskChangeheaderId(std::uint32_t headID);
    void EmsgTocs_AddNewGMCmd(const std::string& cmd);
    void EmsgTocs__AskBlackListOnlineInfo();
    void AskRefresh(std::uint32_t runeid, std::uint32_t id);
    void EmsgTocs_CDKReq(const std::string& mTemp);
    void EmsgTocs_ReportUIEvent();
    void EmsgTocs_AskReConnetToBattle();
    void EmsgTocsAskFinishUIGuideTask(std::uint8_t isLineTask, int taskId, std::uint8_t isFinishAll);
    void EmsgToss_AskAddObserver(const std::string& roomID, const std::string& password, int length);

    // --- requests to the scene server ---
    void EmsgToss_AskPing();
    void EmsgToss_AskEnterBattle(std::uint64_t m_un64BattleID);
    void EmsgToss_AskMoveDir(const engine::Vector3& forward);
    void EmsgToss_AskStopMove();
    void EmsgToss_AskBuyGoods(int item);
    void EmsgToss_AskUseGoods(int itPos);
    void EmsgToss_AskSellGoods(int itPos);
    void EmsgToss_AskMoveGoods(int from, int to);
    void EmsgToss_AskUseSkill(std::uint32_t skillID);
    void EmsgToss_AskLockTarget(std::uint64_t targetID);
    void EmsgToss_ReportAltarStrawSolder(std::uint32_t tgType, int atIndex);
    void EmsgToss_AskAbsorb(int abs);
    void AskGasExplosion();
    void Resurrection();
    void EmsgToss_eMsgToGSToCSFromGC_GMCmd(const std::string& contens);
    void EmsgToss_GuideFinishStep(int taskId, int taskType);
    void GameAutoFight();
    void EmsgToss_FinishAllGuideToLobby();
    void EmsgTocs_TryToSelectHero(std::uint32_t heroId);
    void EmsgToss_AskSelectHero(std::uint32_t heroId);
    void EmsgToss_AskChangeRunePage(int index);
    void AskLoadComplete();
    void AskHeroAttributesInfo();
    void EmsgToss_AskBattleInfo();
    void AskSSGuideStepComp(GCToSS::AskSSGuideStepComp::edotype mtype, int id);

    // The move direction of a 3-float vector: x and z, and the angle from +x toward +z.
    static GCToSS::Dir ConvertVector3ToDir(const engine::Vector3& vector);

    // A received position (hundredths of a unit) at the map height; (0, 0, 0) when the
    // message carries none.
    engine::Vector3 ConvertPosToVector3(const GSToGC::Pos* pos);
    // A received direction (ten-thousandths of a radian from +x toward +z) as a unit vector
    // in the ground plane. A message without one cannot be applied: the call raises.
    static engine::Vector3 ConvertDirToVector3(const GSToGC::Dir* dir);

    // --- handlers: connection ---
    int OnNetMsg_NotifySdkLoginResult(Stream stream);
    int OnNetMsg_NotifyServerAddr(Stream stream);
    int OnNet_OneClinetLoginCheckRet(Stream stream);
    int OnNet_NotifyGateServerInfo(Stream stream);
    int OnNetMsg_NotifyPing(Stream stream);
    int OnNetMsg_NotifyNetClash(Stream stream);

    // --- handlers: the generic reply ---
    int OnNetMsg_NotifyReturn(Stream stream);

    // --- handlers: account, heroes, goods, rooms, matching ---
    int OnNetMsg_NotifyUserBaseInfo(Stream stream);
    int OnNet_NotifyCurGold(Stream stream);
    int OnNet_NotifyCurDiamond(Stream stream);
    int OnNetMsg_NotifyUserBaseUpLv(Stream stream);
    int NotifyUserLvInfo(Stream stream);
    int OnNetMsg_NotifyNewNickname(Stream stream);
    int OnNetMsg_NotifyNewHeadID(Stream stream);
    int OnNetMst_NotifyUserGameInfo(Stream stream);
    int OnNetMsg_NotifyHeroList(Stream stream);
    int OnNetMsg_NotifyCSHeroList(Stream stream);
    int OnNetMsg_NotifyGetNewCommodity(Stream stream);
    int OnNetMsg_NotifyGoodsCfgInfo(Stream stream);
    int OnNetMsg_NotifyGetRewardHero(Stream stream);
    int OnNetMsg_NotifyGetRewardSkin(Stream stream);
    int OnNetMsg_NotifyGetRewardRune(Stream stream);
    int OnNetMsg_NotifyRunesList(Stream stream);
    int OnNetMsg_UnloadRune(Stream stream);
    int OnNetMsg_NotifyOtherItemInfo(Stream stream);
    int OnNetMsg_NotifyRoomList(Stream stream);
    int OnNetMsg_NotifyRoomBaseInfo(Stream stream);
    int OnNetMsg_NotifyRoomChat(Stream stream);
    int OnNetMsg__NotifyBattleManagerChange();
    int OnNetMsg_NotifyLeaveBattleSuccess();
    int OnNetMsg_NotifyOBReturnBattleRoom();
    int OnNetMsg_NotifyToChooseHero(Stream stream);
    int OnNetMsg_NotifyBattleHeroInfo(Stream stream);
    int OnNetMsg_WarningToSelectHero();
    int OnNetMsg_NotifyReconnectInfo(Stream stream);
    int OnNetMsg_NotifyMatchNumber(Stream stream);
    int OnNetMsg_NotifyMatchTeamBaseInfo(Stream stream);
    int OnNetMsg_NotifyMatchTeamPlayerInfo(Stream stream);
    int OnNetMsg_NotifyMatchTeamSwitch(Stream stream);
    int OnNetMsg_NotifyMatchInviteJoin(Stream stream);
    int OnNotifyOneMatchNeedOne(Stream stream);

    // --- handlers: friends, chat, mail, tasks, notices, guides ---
    int OnNetMsg_NotifyUserFriendsList(Stream stream);
    int OnNetMsg_NotifyUserRemoveList(Stream stream);
    int OnNetMsg_NotifyMsgFromUser(Stream stream);
    int OnNetMsg_NotifyBeAddFriendMsg(Stream stream);
    int OnNetMsg_NotifyQueryNickNameRet(Stream stream);
    int OnNetMsg_UserBeInvitedToBattle(Stream stream);
    int OnNetMsg_NotifyCanInviteFriends(Stream stream);
    int OnNetMsg_NotifyUserMail(Stream stream);
    int OnNetMsg_NotifyMailInfo(Stream stream);
    int OnNetMsg_NotifyDelAndSortMail(Stream stream);
    int OnNetMsg_NotifyMailRet(Stream stream);
    int OnNetMsg_UpdateAllTask(Stream stream);
    int OnNetMsg_UpdateAllDailyTask(Stream stream);
    int OnNetMsg_AddOneTask(Stream stream);
    int OnNetMsg_UpdateOneTask(Stream stream);
    int OnNetMsg_DelOneTask(Stream stream);
    int OnNetMsg_RewardsOneTask(Stream stream);
    int OnNetMsg_NotifyNotice(Stream stream);
    int OnNetMsg_NotifyCLdays(Stream stream);
    int OnNetMsg_NotifyNewsGuideReConnect(Stream stream);
    int OnNetMsg_NotifyUserGuideSetUps(Stream stream);
    int OnNetMsg_NotifyGuideResp(Stream stream);
    int OnNetMsg_NotifySendSoldierTip(Stream stream);
    int OnNetMsg_NotifySecondaryGuide(Stream stream);
    int OnNetMsg_NotifyGuideKillsInfo(Stream stream);

    // --- handlers: battle ---
    int OnNetMsg_NotifyBattleBaseInfo(Stream stream);
    int OnNetMsg_NotifyBattleSeatPosInfo(Stream stream);
    int OnNetMsg_NotifyBattleStateChange(Stream stream);
    int OnNetMsg_NotifyCurBattleChange(Stream stream);
    int OnNetMsg_NotifyGameObjectAppear(Stream stream);
    int OnNetMsg_NotifyGameObjectDisAppear(Stream stream);
    int OnNetMsg_NotifyGameObjectFreeState(Stream stream);
    int OnNetMsg_NotifyGameObjectRunState(Stream stream);
    int OnNetMsg_NotifyPrepareSkill(Stream stream);
    int OnNetMsg_NotifyReleaseSkill(Stream stream);
    int OnNetMsg_NotifyGameObjectDeadState(Stream stream);
    int OnNetMsg_NotifyGoodsInfo(Stream stream);
    int OnNetMsg_NotifyHPChange(Stream stream);
    int OnNetMsg_NotifyMPChange(Stream stream);
    int OnNetMsg_NotifyHpInfo(Stream stream);
    int OnNetMsg_NotifyMpInfo(Stream stream);
    int OnNetMsg_NotifyHeroInfo(Stream stream);
    int OnNetMsg_NotifySkillInfo(Stream stream);
    int OnNetMsg_NotifyBattleFinish(Stream stream);
    int OnNetMsg_NotifyExpInfo(Stream stream);
    engine::Routine LvInfoCoroutine(Stream stream);
    int OnNetMsg_NotifyAbsorbBegin(Stream stream);
    int OnNetMsg_NotifyAbsorbMonsterResult(Stream stream);
    int OnNetMsg_NotifyHeroKills(Stream stream);
    int OnNetMsg_NotifyCurDeadTimes(Stream stream);
    int OnNetMsg_NotifyCurCP(Stream stream);
    int OnNetMsg_NotifyFuryValue(Stream stream);
    int OnNetMsg_NotifyFuryState(Stream stream);
    int OnNetMsg_NotifyHeroRebornTimes(Stream stream);
    int OnNetMsg_NotifyBuyRebornSuccess(Stream stream);
    int OnNetMsg_BroadcastBattleHeroInfo(Stream stream);
    int OnNetMsg_NotifyCPChange(Stream stream);
    int OnNetMsg_BroadCurBattleResult(Stream stream);
    int OnNetMst_BroadBuildingDestroyByWho(Stream stream);
    int OnNotifyBornSoldierCoroutine(Stream stream);
    int OnNetMsg_NotifyGameObjectSkillCD(Stream stream);
    engine::Routine OnNetMsg_NotifySkillModelEmitCoroutine(Stream stream);
    int OnNetMsg_NotifySkillModelEmitDestroy(Stream stream);
    engine::Routine OnNetMsg_NotifySkillModelHitTargetCoroutine(Stream stream);
    engine::Routine OnNetMsg_NotifySkillModelRangeCoroutine(Stream stream);
    int OnNetMsg_NotifySkillModelRangeEnd(Stream stream);
    engine::Routine SkillModelLeadingCoroutine(Stream stream);
    engine::Routine OnNetMsg_NotifySkillModelSummonEffectCoroutine(Stream stream);
    engine::Routine OnNetMsg_NotifySkillModelBufCoroutine(Stream stream);
    int OnNetMsg_NotifySummonLifeTime(Stream stream);
    int OnNetMsg_NotifySkillModelStartForceMove(Stream stream);
    int OnNetMsg_NotifySkillModelStartForceMoveStop(Stream stream);
    int OnNetMsg_NotifySkillModelStartForceMoveTeleport(Stream stream);
    int OnNetMsg_NotifySkillPassitive(Stream stream);
    int OnNetMsg_NotifySkillPassitiveLoad(Stream stream);
    int OnNetMsg_NotifySkillPassitiveUnLoad(Stream stream);
    int OnNetMsg_NotifySkillModelEmitTurn(Stream stream);
    int OnNetMsg_NotifyFightPropertyInfo(Stream stream);
    int OnNetMsg_NotifyOBAppear(Stream stream);
    int OnNetMsg__NotifyKillNPC(Stream stream);
    int OnNetMsg_NotifyAltarBSIco(Stream stream);
    int OnNetMsg_NotifySkillUpLv(Stream stream);
    int OnNetMsg_NotifyBlastHurt(Stream stream);
    int OnNetMsg_NotifyHeroReborn(Stream stream);
    int OnNetMsg_NotifyGameObjectReliveState(Stream stream);
    int OnNetMsg_NotifyBornObj(Stream stream);
    int OnNetMsg_NotifyBattleSpanTime(Stream stream);
    int OnNetMsg_NotifyHeroAssist(Stream stream);
    int OnNetMsg_NotifyHeroAttributes(Stream stream);
    int OnNetMsg_NotifyCurLastHitNum(Stream stream);
    int OnNetMsg_NotifyHerosInfo(Stream stream);
    int OnNetMsg_BroadCurBattlePersonalResult(Stream stream);
    int OnNetMsg_NotifyBattleDelayTime(Stream stream);
    int OnNetMsg_NotifyLeadingSkill(Stream stream);
    int OnNetMsg_NotifyLastingSkill(Stream stream);

private:
    // Decoding for the handlers that do not go through ProtoDes: a body that does not
    // decode raises an error out of the handler.
    template <class T>
    static const T& DecodeOrThrow(Stream stream);
};


template <class T>
bool CGLCtrl_GameLogic::ProtoDes(const T*& pMsg, Stream stream) {
    // One message object per class, reused by every decode: handlers run one at a time.
    static T msg;
    pMsg = nullptr;
    bool ok = false;
    try {
        ok = Vantrel::Network::NetCodec::Decode(stream, msg);
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        Debugger::LogError("Proto parsing exception");
        return false;
    }
    pMsg = &msg;
    return true;
}

template <class T>
const T& CGLCtrl_GameLogic::DecodeOrThrow(Stream stream) {
    static T msg;
    if (!Vantrel::Network::NetCodec::Decode(stream, msg)) throw ProtoDecodeError(T::descriptor()->full_name());
    return msg;
}
