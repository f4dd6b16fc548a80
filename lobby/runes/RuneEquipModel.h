#pragma once
// The rune pages: which rune sits in which slot (slot key page * 10 + position).
#include <cstdint>

#include "core/Dictionary.h"
#include "engine/SafeMath.h"
#include "core/Singleton.h"

namespace Vantrel::Model {

class RuneEquipModel : public Vantrel::Singleton<RuneEquipModel> {
public:
    // Stores the rune in the slot (raising the page count when needed) and tells the windows.
    void UpdateRuneSlotInfo(std::uint32_t runeid, int page, int pos);
    // Empties the slot and tells the windows.
    void UnloadRune(int page, int pos);
    void Clear() { runePgae2SlotInfoMap.Clear(); }

    // Pages and positions beyond any real page give the largest or smallest key.
    static int SlotKey(int page, int pos) { return engine::SatAdd(engine::SatMul(page, 10), pos); }

    int pageCount = 0;
    Dictionary<int, std::uint32_t> runePgae2SlotInfoMap;
};

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

class RuneEquipCtrl : public Vantrel::Singleton<RuneEquipCtrl> {
public:
    void UnloadRune(int page, int pos);
};

}  // namespace Vantrel::Ctrl
