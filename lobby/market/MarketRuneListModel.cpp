#include "lobby/market/MarketRuneListModel.h"

#include "core/EventCenter.h"

namespace Vantrel::Model {

void MarketRuneListModel::AddRuneCfgListInfo(const GSToGC::GoodsCfgInfo& cfgInfo) {
    if (RunecfgListDict.ContainsKey(cfgInfo.goodid())) return;
    GameDefine::RuneGoodsInfo info;
    info.mGoodsId = cfgInfo.goodid();
    for (const auto& c : cfgInfo.consume()) {
        if (c.consumetype() == 2) info.mDiamondPrice = c.price();
        else info.mGoldPrice = c.price();
    }
    RunecfgListDict.Add(info.mGoodsId, info);
}

void MarketRuneListModel::UpdateRuneBagInfo(std::uint32_t runeID, int num, std::int64_t gottime) {
    GameDefine::OneRuneInfo& info = buyedRuneInfoDict[runeID];
    info.runeId = runeID;
    info.num = num;
    info.gottime = gottime;
    EventCenter::Broadcast<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneBagUpdate, runeID, num,
                                                              gottime);
}

void MarketRuneListModel::Clear() {
    RunecfgListDict.Clear();
    buyedRuneInfoDict.Clear();
}

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

void MarketRuneListCtrl::UpdateRuneBagInfo(std::uint32_t runeID, int num, std::int64_t gottime) {
    Model::MarketRuneListModel::Instance().UpdateRuneBagInfo(runeID, num, gottime);
}

}  // namespace Vantrel::Ctrl
