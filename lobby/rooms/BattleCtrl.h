#pragma once
// The battle-mode page's controller: the custom-room list of the last room-list reply.
#include <cstdint>
#include <string>

#include "GSToGC.pb.h"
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

    Dictionary<std::uint64_t, RoomItem> mRoomList;
};

}  // namespace Vantrel::Ctrl
