#pragma once
// The battle-mode page's controller: the custom-room list of the last room-list reply.
#include <cstdint>
#include <string>

#include "GCToCS.pb.h"
#include "GSToGC.pb.h"
#include "config/MapLoadConfig.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

// One row of the custom-room list.
class RoomItem {
public:
    RoomItem() = default;
    RoomItem(std::uint64_t roomId, std::uint32_t mapId, std::string ower, std::uint32_t curNum, std::uint32_t maxNum,
             bool isPassWord)
        : mRoomId(roomId), mMapId(mapId), mOwer(std::move(ower)), mCurNum(curNum), mMaxNum(maxNum),
          mIsPassWord(isPassWord) {}

    std::uint64_t mRoomId = 0;
    std::uint32_t mMapId = 0;
    std::string mOwer;
    std::uint32_t mCurNum = 0;
    std::uint32_t mMaxNum = 0;
    bool mIsPassWord = false;
};

class BattleCtrl : public Vantrel::Singleton<BattleCtrl> {
public:
    // The lobby's battle tab: opens and closes the battle-mode page.
    void Enter();
    void Exit();
    // Replaces the room list with the reply's rooms, in the reply's order, and tells the page.
    void UpdateRoomList(const google::protobuf::RepeatedPtrField<GSToGC::RoomInfo>& roomList);
    void AddRoomItem(std::uint64_t roomId, std::uint32_t mapId, const std::string& ower, std::uint32_t curNum,
                     std::uint32_t maxNum, bool isPassWord);
    const Dictionary<std::uint64_t, RoomItem>& GetRoomList() const { return mRoomList; }
    // The row of a listed room, or null.
    const RoomItem* GetRoomInfo(std::uint32_t id) const { return mRoomList.Find(id); }

    // A custom room on the map, with a password (empty: none).
    void CreateRoom(int mapId, const std::string& password);
    void AskRoomList();
    // Joins a room by its number typed as text. An empty number or 0 shows -131013 (and the
    // room rows are drawn again); a listed room that has a password needs one (-130788). A
    // text that is not an unsigned 64-bit decimal number is refused without a message: a log
    // line, and nothing is sent.
    void AskAddRoom(const std::string& roomId, const std::string& password);
    // A match team for the map and kind of battle; the server's team notice opens its window.
    void AskMatchBattle(int mapId, EBattleMatchType type);
    // A tutorial battle; its guide type is kept for the battle's start.
    void AskCreateGuideBattle(int mapId, GCToCS::AskCSCreateGuideBattle::guidetype type);

    Dictionary<std::uint64_t, RoomItem> mRoomList;
};

}  // namespace Vantrel::Ctrl
