/*
 * Keeps the rooms of the last list reply and passes the lobby's battle requests on to
 * CGLCtrl_GameLogic. Replies come in through UpdateRoomList, which refills mRoomList and then
 * broadcasts an event without data, so listeners read the list from here. Requests that create or
 * join something must first take the PressGuard for their message; when it refuses, the press is
 * dropped silently.
 */
#include "lobby/rooms/BattleCtrl.h"

#include "battle/MsgInfoManager.h"
#include "core/EventCenter.h"
#include "core/PressGuard.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/UIGuideCtrl.h"

namespace Vantrel::Ctrl {

void BattleCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_BattleEnter); }

void BattleCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_BattleExit); }

void BattleCtrl::UpdateRoomList(const google::protobuf::RepeatedPtrField<GSToGC::RoomInfo>& roomList) {
    mRoomList.Clear();
    // The casts go through 32 bits before AddRoomItem widens the number, so a roomid of -1 becomes
    // 4294967295 and not a 64-bit key.
    for (const GSToGC::RoomInfo& room : roomList) {
        // The wire carries the room number as a 32-bit integer; it is taken as unsigned.
        AddRoomItem(static_cast<std::uint32_t>(room.roomid()), static_cast<std::uint32_t>(room.mapid()), room.master(),
                    static_cast<std::uint32_t>(room.curusercount()), static_cast<std::uint32_t>(room.maxusercount()),
                    room.ifpwd() == 1);
    }
    // Sent only once the list is complete, and for an empty reply too, so listeners can drop the
    // old rows.
    EventCenter::Broadcast(EGameEvent::eGameEvent_BattleUpdateRoomList);
}

void BattleCtrl::AddRoomItem(std::uint64_t roomId, std::uint32_t mapId, const std::string& ower, std::uint32_t curNum,
                             std::uint32_t maxNum, bool isPassWord) {
    // A number listed twice keeps its last row.
    mRoomList.Set(roomId, RoomItem(roomId, mapId, ower, curNum, maxNum, isPassWord));
}

void BattleCtrl::CreateRoom(int mapId, const std::string& password) {
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskCreateRoom)) return;
    CGLCtrl_GameLogic::Instance().CreateRoom(mapId, password);
}

void BattleCtrl::AskRoomList() { CGLCtrl_GameLogic::Instance().AskRoomList(); }

void BattleCtrl::AskAddRoom(const std::string& roomId, const std::string& password) {
    constexpr int kNoSuchRoom = -131013;
    constexpr int kPasswordNeeded = -130788;
    if (roomId.empty()) {
        MsgInfoManager::Instance().ShowMsg(kNoSuchRoom);
        EventCenter::Broadcast(EGameEvent::eGameEvent_BattleUpdateRoomList);
        return;
    }
    // Letters, other spaces or a number past 64 bits never reach the server.
    const std::optional<std::uint64_t> id = engine::text::ParseUInt64(roomId);
    if (!id) {
        engine::Log::Warning("room number \"" + roomId + "\" is not a room number; nothing is sent");
        return;
    }
    if (*id == 0) {
        MsgInfoManager::Instance().ShowMsg(kNoSuchRoom);
        EventCenter::Broadcast(EGameEvent::eGameEvent_BattleUpdateRoomList);
        return;
    }
    // Only an empty password is refused here. A wrong one, or a room that is not in the list, goes
    // on to the request.
    if (const RoomItem* room = mRoomList.Find(*id); room && room->mIsPassWord && password.empty()) {
        MsgInfoManager::Instance().ShowMsg(kPasswordNeeded);
        return;
    }
    // Taken last, so that input refused above does not use up the guard. The room number goes out
    // as the text given, not as the parsed value.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskAddRoom)) return;
    CGLCtrl_GameLogic::Instance().AddRoom(roomId, password);
}

void BattleCtrl::AskMatchBattle(int mapId, EBattleMatchType type) {
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskCreateMatchTeam)) return;
    CGLCtrl_GameLogic::Instance().AskMatchBattle(mapId, type);
}

void BattleCtrl::AskCreateGuideBattle(int mapId, GCToCS::AskCSCreateGuideBattle::guidetype type) {
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskGuideBattle)) return;
    // Stored only after the guard is taken, so a refused press cannot replace the type of the
    // battle already asked for.
    UIGuideCtrl::Instance().GuideBattleType(static_cast<int>(type));
    CGLCtrl_GameLogic::Instance().AskCSToCreateGuideBattle(mapId, type);
}

}  // namespace Vantrel::Ctrl
