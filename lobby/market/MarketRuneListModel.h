#pragma once
// The market's rune offers and the bag of owned runes.
#include <cstdint>

#include "GSToGC.pb.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace GameDefine {

// One rune offer; a price that the offer lacks is -1.
class RuneGoodsInfo {
public:
    int mGoodsId = 0;
    int mDiamondPrice = -1;
    int mGoldPrice = -1;
};

// One bag entry: how many of a rune the account owns and when it got it.
class OneRuneInfo {
public:
    std::uint32_t runeId = 0;
    int num = 0;
    std::int64_t gottime = 0;
};

}  // namespace GameDefine

namespace Vantrel::Model {

class MarketRuneListModel : public Vantrel::Singleton<MarketRuneListModel> {
public:
    // Adds the offer once; a goods id already listed is ignored.
    void AddRuneCfgListInfo(const GSToGC::GoodsCfgInfo& cfgInfo);
    void UpdateRuneBagInfo(std::uint32_t runeID, int num, std::int64_t gottime);
    void Clear();

    Dictionary<int, GameDefine::RuneGoodsInfo> RunecfgListDict;
    Dictionary<std::uint32_t, GameDefine::OneRuneInfo> buyedRuneInfoDict;
};

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

class MarketRuneListCtrl : public Vantrel::Singleton<MarketRuneListCtrl> {
public:
    // Stores how many of the rune the account owns and when it was obtained.
    void UpdateRuneBagInfo(std::uint32_t runeID, int num, std::int64_t gottime);
};

}  // namespace Vantrel::Ctrl
