#pragma once
// The market's rune offers and the bag of owned runes. The goods-config notice adds offers
// (the first entry of a rune stays); the rune-list notices change the bag, one rune at a
// time, and every change is told on the bus.
#include <cstdint>

#include "GSToGC.pb.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace GameDefine {

// One rune offer; the goods id is the rune id. A price of -1: not sold for that currency.
class RuneGoodsInfo {
public:
    int mGoodsId = 0;
    int RLGoldPrice = -1;
    int RLDiamondPrice = -1;
};

// One bag entry: how many of a rune the account owns (never 0 in the bag) and since when.
class OneRuneInfo {
public:
    int num = 0;
    std::int64_t gottime = 0;
};

}  // namespace GameDefine

namespace Vantrel::Model {

class MarketRuneListModel : public Vantrel::Singleton<MarketRuneListModel> {
public:
    // Adds the offer once; a goods id already offered keeps its first prices.
    void AddRuneCfgListInfo(const GSToGC::GoodsCfgInfo& cfgInfo);
    const GameDefine::RuneGoodsInfo* GetGoodsIno(int id) const { return RunecfgListDict.Find(id); }
    const Dictionary<int, GameDefine::RuneGoodsInfo>& GetRuneCfgListDict() const { return RunecfgListDict; }

    // A count above 0 is stored, 0 removes the rune; then eGameEvent_RuneBagUpdate tells the
    // change. An account cannot own fewer than none: a negative count is read as 0.
    void UpdateBuyedRuneInfo(std::uint32_t commidityId, int num, std::int64_t gottime);
    const GameDefine::OneRuneInfo* GetOneRuneInfo(std::uint32_t id) const { return buyedRuneInfoDict.Find(id); }
    const Dictionary<std::uint32_t, GameDefine::OneRuneInfo>& GetBuyedRuneDict() const { return buyedRuneInfoDict; }
    // The count of a rune in the bag, 0 when it is not there.
    int BagCount(std::uint32_t id) const {
        const GameDefine::OneRuneInfo* r = GetOneRuneInfo(id);
        return r ? r->num : 0;
    }
    void Clear();

    Dictionary<int, GameDefine::RuneGoodsInfo> RunecfgListDict;
    Dictionary<std::uint32_t, GameDefine::OneRuneInfo> buyedRuneInfoDict;
};

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

class MarketRuneListCtrl : public Vantrel::Singleton<MarketRuneListCtrl> {
public:
    enum class ConsumeType : int { TypeGold = 1, TypeDiamond = 2 };

    // Opens and closes the market's rune page.
    void Enter();
    void Exit();
    // One bag entry of a rune-list notice.
    void UpdateRuneBagInfo(std::uint32_t runeID, int num, std::int64_t gottime);
};

}  // namespace Vantrel::Ctrl
