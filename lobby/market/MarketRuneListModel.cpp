/*
 * Keeps the rune offers and the bag of owned runes, and relays page and bag changes. A bag entry
 * comes in through MarketRuneListCtrl, is written to the model and is then broadcast.
 */
#include "lobby/market/MarketRuneListModel.h"

#include <string>

#include "core/EventCenter.h"
#include "engine/Log.h"
#include "lobby/market/ConsumeType.h"

namespace Vantrel::Model {

void MarketRuneListModel::AddRuneCfgListInfo(const GSToGC::GoodsCfgInfo& cfgInfo) {
    if (RunecfgListDict.ContainsKey(cfgInfo.goodid())) return;
    GameDefine::RuneGoodsInfo info;
    info.mGoodsId = cfgInfo.goodid();
    for (const auto& c : cfgInfo.consume()) {
        // Any currency other than diamond is taken as gold. A price that no entry sets stays at
        // -1.
        if (c.consumetype() == static_cast<int>(GameDefine::ConsumeType::TypeDiamond))
            info.RLDiamondPrice = c.price();
        else
            info.RLGoldPrice = c.price();
    }
    RunecfgListDict.Add(info.mGoodsId, info);
}

void MarketRuneListModel::UpdateBuyedRuneInfo(std::uint32_t commidityId, int num, std::int64_t gottime) {
    // Corrected before the zero test, so a count of -3 removes the rune and listeners are told 0,
    // not -3.
    if (num < 0) {
        engine::Log::Warning("rune bag: count " + std::to_string(num) + " of rune " + std::to_string(commidityId) +
                             " read as none");
        num = 0;
    }
    if (num != 0) {
        GameDefine::OneRuneInfo& info = buyedRuneInfoDict[commidityId];
        info.num = num;
        info.gottime = gottime;
    } else {
        buyedRuneInfoDict.Remove(commidityId);
    }
    // Sent after the dictionary has changed, so a listener that calls BagCount gets the new count.
    // It is also sent when the removed rune was not in the bag.
    EventCenter::Broadcast<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneBagUpdate, commidityId, num,
                                                             gottime);
}

void MarketRuneListModel::Clear() {
    RunecfgListDict.Clear();
    buyedRuneInfoDict.Clear();
}

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

void MarketRuneListCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_MarketRuneListEnter); }

void MarketRuneListCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_MarketRuneListExit); }

void MarketRuneListCtrl::UpdateRuneBagInfo(std::uint32_t runeID, int num, std::int64_t gottime) {
    Model::MarketRuneListModel::Instance().UpdateBuyedRuneInfo(runeID, num, gottime);
}

}  // namespace Vantrel::Ctrl
