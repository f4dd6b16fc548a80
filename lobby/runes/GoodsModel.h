#pragma once
// The account's other items by item id, the rune refresh cards (130005 to 130010) among
// them. The other-items notice changes it; log-out empties it.
#include <cstdint>

#include "GSToGC.pb.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::Model {

class RuneBaptze {
public:
    std::int64_t mRemainingTime = 0;  // expiry as the server sends it
    int mNum = 0;                     // never 0 in the store
};

class GoodsModel : public Vantrel::Singleton<GoodsModel> {
public:
    static constexpr int RuneWashCfgBegin = 130005;
    static constexpr int RuneWashCfgEnd = 130010;

    // Per item in order: a count stores the item, 0 removes it; then
    // eGameEvent_RuneRefreshCardUpdate tells the change. Counts beyond the int range are
    // held at its largest value.
    void AddOrChangeRuneBaptze(const google::protobuf::RepeatedPtrField<GSToGC::NotifyOtherItemInfo::OtherItem>& items);
    void AddOrChangeRuneBaptze(int id, const RuneBaptze& item) { m_RuneBaptze.Set(id, item); }
    void Clear() { m_RuneBaptze.Clear(); }
    // The stored record, or null after the line "not find shopID".
    const RuneBaptze* GetRuneBaptze(int id) const;

    Dictionary<int, RuneBaptze> m_RuneBaptze;
};

}  // namespace Vantrel::Model
