#include "lobby/runes/RuneEquipModel.h"

#include "core/EventCenter.h"

namespace Vantrel::Model {

void RuneEquipModel::UpdateRuneSlotInfo(std::uint32_t runeid, int page, int pos) {
    if (page > pageCount) pageCount = page;
    runePgae2SlotInfoMap.Set(SlotKey(page, pos), runeid);
    EventCenter::Broadcast<std::uint32_t, int, int>(EGameEvent::eGameEvent_RuneQuipUpdate, runeid, page, pos);
}

void RuneEquipModel::UnloadRune(int page, int pos) {
    runePgae2SlotInfoMap.Remove(SlotKey(page, pos));
    EventCenter::Broadcast<int, int>(EGameEvent::eGameEvent_RuneQuipUnload, page, pos);
}

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

void RuneEquipCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_RuneEquipWindowEnter); }

void RuneEquipCtrl::UnloadRune(int page, int pos) { Model::RuneEquipModel::Instance().UnloadRune(page, pos); }

}  // namespace Vantrel::Ctrl
