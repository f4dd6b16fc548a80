#pragma once
// The logged-in account: identity, appearance, level, money and VIP standing, the owned
// heroes with their time limits, the heroes it may pick in the current battle, and the
// room, map and battle it is in. Written by the protocol handlers (directly or through
// GameUserCtrl); windows only read it. Log-out empties it.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace GSToGC {
class UserBaseInfo;
}

namespace Vantrel::Model {

enum class MarketGoodsType : int { GoodsTypeHero = 1, GoodsTypeGoods = 2 };

// One owned goods item, created empty and filled by its creator.
struct CommodityInfos {
    int goodsId = 0;
    MarketGoodsType GoodsType{};  // 0 until its creator says which kind it is
    // Seconds left until it expires; below 1 (-1 by convention) it never does.
    std::int64_t Expired_time = 0;
    bool If_free = false;
    // Expired_time as a span (zero when it never expires).
    std::chrono::seconds gametTime{0};
    // Moment of expiry: the time of recording plus gametTime; unset when it never expires.
    std::optional<std::chrono::system_clock::time_point> LastTime;
};

class GameUserModel : public Vantrel::Singleton<GameUserModel> {
public:
    // Copies the gate's account record (all but its map id); broadcasts nothing.
    void SetGameBaseInfo(const GSToGC::UserBaseInfo& pMsg);
    void GameUserCurDiamond(std::uint64_t value);
    void GameUserCurGold(std::uint64_t value);
    void SetGameUserLv(std::int16_t lv);
    void SetGameUserExp(int mExpValue) { GameUserExp = mExpValue; }
    void SetGameUserNick(std::string nickName) { GameUserNick = std::move(nickName); }
    void SetGameUserHead(int headid) { GameUserHead = headid; }
    void SetGameUserGUID(std::uint64_t sGUID) { GameUserGUID = sGUID; }
    bool IsLocalPlayer(std::uint64_t sGUID) const { return sGUID == GameUserGUID; }
    // A hero goods id the hero-buy table knows becomes an owned hero with the table's time
    // limit; every id is remembered as the newest goods.
    void GameUserGetNewCommodity(int Cmdityid);
    // Records an owned hero (replacing an earlier entry of the same goods id).
    void DeltGetHeroInfoData(CommodityInfos info);
    // Log-out: the whole account goes, every field back to what it was at start-up.
    void Clear();

    std::uint64_t GameUserGUID = 0;
    std::uint64_t GameRoomID = 0;
    std::uint32_t GameMapID = 0;
    std::uint64_t GameBattleID = 0;
    std::uint64_t GameScore = 0;
    // The server's clock minus the client's, milliseconds.
    std::int64_t STCTimeDiff = 0;
    std::uint64_t mGameUserDmd = 0;
    std::string mGameUserName;
    std::string GameUserNick;
    std::uint8_t GameUserSex = 0;  // 1 boy, 2 girl
    int GameUserHead = 0;
    std::uint64_t mGameUserGold = 0;
    std::int16_t UserLevel = 0;
    bool IsReconnect = false;
    int GameUserExp = 0;
    int GameUserVipLevel = 0;
    int GameUserVipIntegral = 0;
    MarketGoodsType NewCommodityType{};
    int NewCommodityId = 0;
    Dictionary<int, CommodityInfos> OwnedHeroInfoDict;
    std::vector<int> CanChooseHeroList;
};

}  // namespace Vantrel::Model
