#pragma once
// The rune pages: which rune sits in which slot (slot key page * 10 + position). Only the
// server's notices change it; the windows follow its bus events.
#include <cstdint>

#include "core/Dictionary.h"
#include "core/Singleton.h"
#include "engine/SafeMath.h"

namespace Vantrel::Model {

class RuneEquipModel : public Vantrel::Singleton<RuneEquipModel> {
public:
    static constexpr int MaxRuneSlot = 10;
    // The most rune pages an account holds; hero selection offers one entry for each.
    static constexpr int MaxRunePage = 20;

    // Stores the rune in the slot (raising the highest page when needed) and broadcasts
    // eGameEvent_RuneQuipUpdate. A page or position no page has is refused with one log
    // line: nothing is stored or told.
    void UpdateRuneSlotInfo(std::uint32_t runeid, int page, int pos);
    // Empties the slot (an empty one stays empty) and broadcasts eGameEvent_RuneQuipUnload;
    // a slot no page has is refused as above (its key could name another page's slot).
    void RemoveRune(int page, int pos);
    static bool IsSlot(int page, int pos) { return page >= 0 && page < MaxRunePage && pos >= 0 && pos < MaxRuneSlot; }
    // Log-out: the slots and the pages go; the next account's notices name its own.
    void Clear() {
        runePgae2SlotInfoMap.Clear();
        pagenum = 0;
    }

    // Pages and positions beyond any real page give the largest or smallest key.
    static int getRealPos(int page, int pos) { return engine::SatAdd(engine::SatMul(page, MaxRuneSlot), pos); }
    static int SlotKey(int page, int pos) { return getRealPos(page, pos); }

    // The highest page index a slot notice has named: the account has pagenum + 1 pages.
    int pagenum = 0;
    Dictionary<int, std::uint32_t> runePgae2SlotInfoMap;
};

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

class RuneEquipCtrl : public Vantrel::Singleton<RuneEquipCtrl> {
public:
    // Opens and closes the rune page window.
    void Enter();
    void Exit();
    // The server took the rune off the slot.
    void UnloadRune(int page, int pos);
};

}  // namespace Vantrel::Ctrl
