/*
 * Applies slot notices to the stored rune pages and passes each on as an event. The map is changed
 * before the broadcast, so a listener that reads it sees the new state. RuneEquipCtrl's unload
 * call takes the same path through RemoveRune.
 */
#include "lobby/runes/RuneEquipModel.h"

#include <string>

#include "core/EventCenter.h"
#include "engine/Log.h"

namespace Vantrel::Model {

namespace {

// True means refused. Without this check page 0, position 12 would give key 12, which is position
// 2 of page 1.
bool RefuseSlot(int page, int pos) {
    if (RuneEquipModel::IsSlot(page, pos)) return false;
    engine::Log::Warning("rune slot " + std::to_string(pos) + " of page " + std::to_string(page) +
                         " is on no rune page; ignored");
    return true;
}

}  // namespace

void RuneEquipModel::UpdateRuneSlotInfo(std::uint32_t runeid, int page, int pos) {
    if (RefuseSlot(page, pos)) return;
    if (page > pagenum) pagenum = page;
    runePgae2SlotInfoMap.Set(getRealPos(page, pos), runeid);
    EventCenter::Broadcast<std::uint32_t, int, int>(EGameEvent::eGameEvent_RuneQuipUpdate, runeid, page, pos);
}

void RuneEquipModel::RemoveRune(int page, int pos) {
    if (RefuseSlot(page, pos)) return;
    runePgae2SlotInfoMap.Remove(getRealPos(page, pos));
    EventCenter::Broadcast<int, int>(EGameEvent::eGameEvent_RuneQuipUnload, page, pos);
}

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

void RuneEquipCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_RuneEquipWindowEnter); }

void RuneEquipCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_RuneEquipWindowExit); }

void RuneEquipCtrl::UnloadRune(int page, int pos) { Model::RuneEquipModel::Instance().RemoveRune(page, pos); }

}  // namespace Vantrel::Ctrl
