/*
 * Stores what the server reports about the account and broadcasts changes of money, level and
 * owned heroes. A setter writes its field before it broadcasts, so a listener that reads the model
 * gets the new value. A new hero goods id is looked up in the hero-buy table, turned into a record
 * and passed to DeltGetHeroInfoData, which works out the expiry and stores it.
 */
#include "ui/GameUserModel.h"

#include "GSToGC.pb.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/SafeMath.h"

namespace Vantrel::Model {

void GameUserModel::SetGameBaseInfo(const GSToGC::UserBaseInfo& pMsg) {
    GameScore = static_cast<std::uint64_t>(pMsg.curscore());
    mGameUserDmd = static_cast<std::uint64_t>(pMsg.curdiamoand());
    mGameUserGold = static_cast<std::uint64_t>(pMsg.curgold());
    mGameUserName = pMsg.name();
    GameUserNick = pMsg.nickname();
    IsReconnect = pMsg.ifreconnect();
    GameUserGUID = pMsg.guid();
    GameBattleID = pMsg.battleid();
    GameUserSex = static_cast<std::uint8_t>(pMsg.sex());
    GameUserHead = pMsg.headid();
    UserLevel = static_cast<std::int16_t>(pMsg.level());
    GameUserExp = pMsg.cur_exp();
    GameUserVipLevel = pMsg.vip_level();
    GameUserVipIntegral = pMsg.vip_score();
}

void GameUserModel::GameUserCurDiamond(std::uint64_t value) {
    mGameUserDmd = value;
    EventCenter::Broadcast(EGameEvent::eGameEent_ChangeMoney);
}

void GameUserModel::GameUserCurGold(std::uint64_t value) {
    mGameUserGold = value;
    EventCenter::Broadcast(EGameEvent::eGameEent_ChangeMoney);
}

void GameUserModel::SetGameUserLv(std::int16_t lv) {
    UserLevel = lv;
    EventCenter::Broadcast(EGameEvent::eGameEvent_ChangeUserLevel);
}

void GameUserModel::GameUserGetNewCommodity(int Cmdityid) {
    if (GameDefine::GameConstDefine::IfHeroBuyCfg(Cmdityid)) {
        // An id that passes the first test may still have no row; then no hero is recorded and
        // just the id is remembered below.
        if (const HeroBuyConfigInfo* row = ConfigReader::GetHeroBuyInfo(Cmdityid)) {
            NewCommodityType = MarketGoodsType::GoodsTypeHero;
            CommodityInfos info;
            info.goodsId = Cmdityid;
            info.Expired_time = row->Time;
            info.GoodsType = MarketGoodsType::GoodsTypeHero;
            DeltGetHeroInfoData(std::move(info));
        }
    }
    NewCommodityId = Cmdityid;
}

void GameUserModel::DeltGetHeroInfoData(CommodityInfos info) {
    // A limit of 86400 gives a gametTime of one day and a LastTime one day from now; 0 or -1
    // leaves LastTime unset. Recording the same goods again counts its limit from the new moment.
    if (info.Expired_time >= 1) {
        // Whole days, hours, minutes and seconds add up to the same number of seconds.
        info.gametTime = std::chrono::seconds(info.Expired_time);
        // A limit beyond the clock's range expires at the clock's last moment.
        info.LastTime = engine::SatAdd(std::chrono::system_clock::now(), info.gametTime);
    }
    const int id = info.goodsId;
    // Must be asked before Set: afterwards the key is present in any case, and
    // eGameEvent_CsGetNewHero would never go out. The two refresh events go out for known heroes
    // too.
    const bool known = OwnedHeroInfoDict.ContainsKey(id);
    OwnedHeroInfoDict.Set(id, std::move(info));
    if (!known) EventCenter::Broadcast(EGameEvent::eGameEvent_CsGetNewHero, id);
    EventCenter::Broadcast(EGameEvent::eGameEvent_RefreshGoodHero, id);
    EventCenter::Broadcast(EGameEvent::eGameEvent_RefreshTimeLimitHero, id);
}

// Resets field by field and broadcasts nothing. A field added to the model needs a line here as
// well, or its value passes to the next account.
void GameUserModel::Clear() {
    // Everything: the next account's record may come only after its registration, and
    // its room, map and clock offset only with its own notices.
    GameUserGUID = 0;
    GameRoomID = 0;
    GameMapID = 0;
    GameBattleID = 0;
    GameScore = 0;
    STCTimeDiff = 0;
    mGameUserDmd = 0;
    mGameUserName.clear();
    GameUserNick.clear();
    GameUserSex = 0;
    GameUserHead = 0;
    mGameUserGold = 0;
    UserLevel = 0;
    IsReconnect = false;
    GameUserExp = 0;
    GameUserVipLevel = 0;
    GameUserVipIntegral = 0;
    NewCommodityType = {};
    NewCommodityId = 0;
    OwnedHeroInfoDict.Clear();
    CanChooseHeroList.clear();
}

}  // namespace Vantrel::Model
