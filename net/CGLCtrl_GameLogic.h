#pragma once
// The protocol controller: builds every request the client sends and turns every received
// message into model updates, controller calls and bus events.
//
// Requests go out at once through the network manager; nothing waits for an answer. The
// one receive entry, HandleNetMsg, finds a received id's row in the table of received
// messages (net/ReceivedMessages.h) and runs it: the body is decoded once, as the row's
// class, and the handler gets the decoded message (a body that does not decode never
// reaches it). The handlers are private: the handlers' layer binds them into the table. An
// exception out of a handler reaches the network manager's dispatch, which logs it and goes on.
//
// The protocol side is in net/: CGLCtrl_GameLogicSenders.cpp (requests) and
// CGLCtrl_GameLogicDispatch.cpp (the receive entry). The handlers live above the features,
// in game/handlers/, split by subject: CGLCtrl_GameLogicReply.cpp (the generic reply),
// CGLCtrl_GameLogicBattleEntity.cpp (battle phase, seats, appearing objects and their
// states), CGLCtrl_GameLogicBattleSkill.cpp (skills, effects, buffs),
// CGLCtrl_GameLogicBattleStats.cpp (numbers, deaths, rebirths, items, results),
// CGLCtrl_GameLogicBattleInfo.cpp (scoreboard columns, clock, countdown),
// CGLCtrl_GameLogicConnection.cpp (login, balance and gate), CGLCtrl_GameLogicAccount.cpp
// (account, heroes, goods, rooms, matching) and CGLCtrl_GameLogicSocial.cpp (friends, mail,
// tasks, notices, guides); ReceivedHandlers.cpp binds them into the table.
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
#include "net/ReceivedMessages.h"

namespace GSToGC {
class Pos;
class Dir;
}  // namespace GSToGC

// The classes of the received messages.
#define VANTREL_DECLARE_RECEIVED_CLASS(subject, family, id, cls, handler, read) \
    namespace family {                                                          \
    class cls;                                                                  \
    }
VANTREL_RECEIVED_MESSAGES(VANTREL_DECLARE_RECEIVED_CLASS)
#undef VANTREL_DECLARE_RECEIVED_CLASS

struct ReceivedHandlers;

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

    // The height given to every position received from the server.
    float g_MapHeight = 60;

    void Start() override;
    void OnDestroy() override;

    // The client's UTC clock in milliseconds, the time stamp of requests.
    static std::int64_t GetNowTime();

    // Routes one received body by its frame id; an id the client does not handle is dropped
    // unread.
    void HandleNetMsg(Stream stream, std::int32_t n32ProtocalID);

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

private:
    friend struct ReceivedHandlers;

    // The handlers, one per row of the list, declared by how the row reads its body:
    // Decode and Raise take the decoded message, Routine its copy (the routine's frame keeps
    // it), Unread nothing. Each returns 0 (a routine nothing); the result is not used.
#define VANTREL_HANDLER_Decode(family, cls, handler) int handler(const family::cls& msg);
#define VANTREL_HANDLER_Raise(family, cls, handler) int handler(const family::cls& msg);
#define VANTREL_HANDLER_Routine(family, cls, handler) engine::Routine handler(family::cls msg);
#define VANTREL_HANDLER_Unread(family, cls, handler) int handler();
#define VANTREL_DECLARE_HANDLER(subject, family, id, cls, handler, read) VANTREL_HANDLER_##read(family, cls, handler)
    VANTREL_RECEIVED_MESSAGES(VANTREL_DECLARE_HANDLER)
#undef VANTREL_DECLARE_HANDLER
#undef VANTREL_HANDLER_Decode
#undef VANTREL_HANDLER_Raise
#undef VANTREL_HANDLER_Routine
#undef VANTREL_HANDLER_Unread
};
