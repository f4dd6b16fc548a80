#include "lobby/rooms/BattleCtrl.h"

#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

void BattleCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_BattleEnter); }

void BattleCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_BattleExit); }

void BattleCtrl::UpdateRoomList(const google::protobuf::RepeatedPtrField<GSToGC::RoomInfo>& roomList) {
    mRoomList.Clear();
    for (const GSToGC::RoomInfo& room : roomList) {
        // The wire carries the room number as a 32-bit integer; it is taken as unsigned.
        AddRoomItem(static_cast<std::uint32_t>(room.roomid()), static_cast<std::uint32_t>(room.mapid()), room.master(),
                    static_cast<std::uint32_t>(room.curusercount()), static_cast<std::uint32_t>(room.maxusercount()),
                    room.ifpwd() == 1);
    }
    EventCenter::Broadcast(EGameEvent::eGameEvent_BattleUpdateRoomList);
}

void BattleCtrl::AddRoomItem(std::uint64_t roomId, std::uint32_t mapId, const std::string& ower, std::uint32_t curNum,
                             std::uint32_t maxNum, bool isPassWord) {
    // A number listed twice keeps its last row.
    mRoomList.Set(roomId, RoomItem(roomId, mapId, ower, curNum, maxNum, isPassWord));
}

}  // namespace Vantrel::Ctrl
