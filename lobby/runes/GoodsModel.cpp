/*
 * Applies the server's item notices to the store one by one and broadcasts each change, so that
 * windows can follow single items.
 */
#include "lobby/runes/GoodsModel.h"

#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "engine/SafeMath.h"

namespace Vantrel::Model {

void GoodsModel::AddOrChangeRuneBaptze(
    const google::protobuf::RepeatedPtrField<GSToGC::NotifyOtherItemInfo::OtherItem>& items) {
    for (const auto& item : items) {
        const int id = engine::SatNarrow<int>(item.item_id());
        const int num = engine::SatNarrow<int>(item.item_num());
        if (num != 0) {
            RuneBaptze r;
            r.mRemainingTime = item.expired_time();
            r.mNum = num;
            m_RuneBaptze.Set(id, r);
        } else {
            m_RuneBaptze.Remove(id);
        }
        // Sent after the store has changed, so a listener that calls GetRuneBaptze already finds
        // the new count, or null for a removed item.
        EventCenter::Broadcast<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneRefreshCardUpdate,
                                                                 item.item_id(), num, item.expired_time());
    }
}

const RuneBaptze* GoodsModel::GetRuneBaptze(int id) const {
    const RuneBaptze* r = m_RuneBaptze.Find(id);
    if (!r) Debugger::Log("not find shopID");
    return r;
}

}  // namespace Vantrel::Model
