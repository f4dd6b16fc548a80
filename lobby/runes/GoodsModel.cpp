#include "lobby/runes/GoodsModel.h"

#include "core/EventCenter.h"

namespace Vantrel::Model {

void GoodsModel::AddOrChangeRuneBaptze(
    const google::protobuf::RepeatedPtrField<GSToGC::NotifyOtherItemInfo::OtherItem>& items) {
    for (const auto& item : items) {
        const int num = static_cast<int>(item.item_num());
        if (num == 0) {
            mRuneBaptzeDic.Remove(item.item_id());
        } else {
            RuneBaptze& r = mRuneBaptzeDic[item.item_id()];
            r.mItemId = item.item_id();
            r.mNum = num;
            r.mExpiredTime = item.expired_time();
        }
        EventCenter::Broadcast<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneRefreshCardUpdate,
                                                                  item.item_id(), num, item.expired_time());
    }
}

}  // namespace Vantrel::Model
