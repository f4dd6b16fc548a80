/*
 * Passes each call straight to the GameUserModel singleton and keeps no state, so the rules on
 * money and goods live in the model.
 */
#pragma once
// The account controller: forwards the protocol handlers' account notices to the model.
#include <cstdint>

#include "core/Singleton.h"
#include "ui/GameUserModel.h"

namespace Vantrel::Ctrl {

class GameUserCtrl : public Vantrel::Singleton<GameUserCtrl> {
public:
    void GameUserCurDiamond(std::uint64_t value) { Model::GameUserModel::Instance().GameUserCurDiamond(value); }
    void GameUserCurGold(std::uint64_t value) { Model::GameUserModel::Instance().GameUserCurGold(value); }
    void GameUserGetNewCommodity(int Commodityid) {
        Model::GameUserModel::Instance().GameUserGetNewCommodity(Commodityid);
    }
    // The record comes by value, so the expiry the model fills in does not show in the caller's
    // object.
    void DeltGetHeroInfoData(Model::CommodityInfos info) {
        Model::GameUserModel::Instance().DeltGetHeroInfoData(std::move(info));
    }
};

}  // namespace Vantrel::Ctrl
