#pragma once
// The account's other items (refresh cards among them) by item id.
#include <cstdint>

#include "GSToGC.pb.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::Model {

class RuneBaptze {
public:
    std::uint32_t mItemId = 0;
    int mNum = 0;
    std::int64_t mExpiredTime = 0;
};

class GoodsModel : public Vantrel::Singleton<GoodsModel> {
public:
    // A count of 0 removes the item; any other stores count and time. Each item is told.
    void AddOrChangeRuneBaptze(const google::protobuf::RepeatedPtrField<GSToGC::NotifyOtherItemInfo::OtherItem>& items);

    Dictionary<std::uint32_t, RuneBaptze> mRuneBaptzeDic;
};

}  // namespace Vantrel::Model
