// The lobby's checks at the values where they turn, with the requests read at a gate on
// 127.0.0.1: a rune or a hero bought with just enough money, one short and one over, in
// each currency; a join of a locked room without a password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <google/protobuf/text_format.h>

#include "LobbyFixture.h"
#include "core/EventCenter.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Toggle.h"
#include "lobby/market/MarketHeroInfoCtrl.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/market/RuneBuyWindow.h"
#include "lobby/rooms/BattleCtrl.h"

namespace lobbytest {
namespace {

using Vantrel::Model::GameUserModel;

const std::string kBuy = "PurchaseInterface(Clone)/";

class LobbyBoundariesTest : public LobbyFixture {
protected:
    // The dialog for rune `rune`, `count` of them, paid in the currency of `toggle`.
    void OpenRuneDialog(int rune, int count, const char* toggle) {
        engine::GameObject* card = engine::GameObject::Create(std::to_string(rune));
        EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_RuneBuyWindowEnter, card);
        engine::DestroyImmediate(card);
        Tick(0);
        auto* pay = UiDriver::Find(kBuy + "ChooseType/" + toggle);
        ASSERT_TRUE(pay);
        if (!pay->GetComponent<engine::ui::Toggle>()->value()) {
            ASSERT_NO_FATAL_FAILURE(Toggle(kBuy + "ChooseType/" + toggle));
        }
        for (int i = 1; i < count; ++i) ASSERT_NO_FATAL_FAILURE(Click(kBuy + "SelectNum/AddButton"));
    }
};

TEST_F(LobbyBoundariesTest, ARuneIsBoughtWithExactlyItsTotalInEitherCurrencyAndNotWithOneLess) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    // Every case buys a rune of its own, so no purchase waits on the answer to another.
    for (int rune = 120001; rune <= 120006; ++rune) {
        GSToGC::GoodsCfgInfo offer;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
            "goodid: " + std::to_string(rune) + " consume { consumetype: 1 price: 300 } consume { consumetype: 2 price: 20 }",
            &offer));
        Vantrel::Model::MarketRuneListModel::Instance().AddRuneCfgListInfo(offer);
    }
    const struct {
        int rune;
        const char* toggle;
        std::uint64_t gold, diamonds;
        int shortage;  // the message shown, 0 when the purchase goes out
        const char* total;
    } cases[] = {
        // three runes: 900 gold or 60 diamonds
        {120001, "Gold", 899, 1000, -130902, "900 gold"},
        {120002, "Gold", 900, 0, 0, "900 gold"},
        {120003, "Gold", 901, 0, 0, "900 gold"},
        {120004, "Crystal", 5000, 59, -130771, "60 diamonds"},
        {120005, "Crystal", 0, 60, 0, "60 diamonds"},
        {120006, "Crystal", 0, 61, 0, "60 diamonds"},
    };
    std::size_t bought = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.toggle) + " with " + std::to_string(c.gold) + " gold, " + std::to_string(c.diamonds) +
                     " diamonds");
        auto& user = GameUserModel::Instance();
        user.mGameUserGold = c.gold;
        user.mGameUserDmd = c.diamonds;
        Vantrel::PressGuard::Reset();  // each case is a press of its own, nothing waits for an answer
        shown.clear();
        ASSERT_NO_FATAL_FAILURE(OpenRuneDialog(c.rune, 3, c.toggle));
        EXPECT_EQ(Text(kBuy + "TotalLabel"), c.total);
        ASSERT_NO_FATAL_FAILURE(Click(kBuy + "BuyBtn"));
        EXPECT_EQ(UiDriver::Find(kBuy + "BuyBtn"), nullptr);  // the dialog closes either way
        const std::vector<std::string> sent = Sent("GCToCS.AskBuyGoods");
        if (c.shortage != 0) {
            EXPECT_EQ(shown, std::vector<int>{c.shortage});
            EXPECT_EQ(sent.size(), bought);
            continue;
        }
        EXPECT_TRUE(shown.empty());
        ASSERT_EQ(sent.size(), ++bought);
        const std::string currency = std::string(c.toggle) == "Gold" ? "1" : "2";
        EXPECT_EQ(sent.back(), "GCToCS.AskBuyGoods {commondityid: " + std::to_string(c.rune) + " consumetype: " + currency + " num: 3}");
    }
}

TEST_F(LobbyBoundariesTest, AHeroIsBoughtWithExactlyItsPriceInEitherCurrencyAndNotWithOneLess) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    for (const char* text : {"goodid: 100001 consume { consumetype: 1 price: 8000 }",
                             "goodid: 100002 consume { consumetype: 2 price: 240 }"}) {
        GSToGC::GoodsCfgInfo offer;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &offer));
        Vantrel::Model::MarketHeroListModel::Instance().HeroListInfo(offer);
    }
    const struct {
        int goods;
        const char* button;
        std::uint64_t gold, diamonds;
        int shortage;
    } cases[] = {
        // one purchase of each hero goes out, so none waits on the answer to another
        {100001, "Gold", 7999, 1000, -130902},
        {100001, "Gold", 8000, 0, 0},
        {100002, "Crystal", 9000, 239, -130771},
        {100002, "Crystal", 0, 240, 0},
    };
    const std::string info = "SureToBuyHero(Clone)/Interface/BuyBtn/";
    std::size_t bought = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.goods) + " with " + std::to_string(c.gold) + " gold, " + std::to_string(c.diamonds) +
                     " diamonds");
        auto& user = GameUserModel::Instance();
        user.mGameUserGold = c.gold;
        user.mGameUserDmd = c.diamonds;
        Vantrel::PressGuard::Reset();  // each case is a press of its own, nothing waits for an answer
        shown.clear();
        Vantrel::Ctrl::MarketHeroListCtrl::Instance().SetSelectGoods(c.goods);
        Vantrel::Ctrl::MarketHeroListCtrl::Instance().SetRootGoods(c.goods);
        Vantrel::Ctrl::MarketHeroInfoCtrl::Instance().Enter();
        ASSERT_NO_FATAL_FAILURE(Click(info + c.button));
        Vantrel::Ctrl::MarketHeroInfoCtrl::Instance().Exit();
        const std::vector<std::string> sent = Sent("GCToCS.AskBuyGoods");
        if (c.shortage != 0) {
            EXPECT_EQ(shown, std::vector<int>{c.shortage});
            EXPECT_EQ(sent.size(), bought);
            continue;
        }
        EXPECT_TRUE(shown.empty());
        ASSERT_EQ(sent.size(), ++bought);
        EXPECT_EQ(sent.back(), "GCToCS.AskBuyGoods {commondityid: " + std::to_string(c.goods) +
                                   " consumetype: " + (c.gold ? "1" : "2") + " num: 1}");
    }
}

TEST_F(LobbyBoundariesTest, ALockedRoomOfTheListAsksForAPasswordBeforeAnythingIsSent) {
    ASSERT_NO_FATAL_FAILURE(ConnectGate());
    auto& rooms = Vantrel::Ctrl::BattleCtrl::Instance();
    rooms.mRoomList.Clear();
    rooms.AddRoomItem(41, 1003, "Mira", 2, 6, true);
    rooms.AddRoomItem(42, 1003, "Dorn", 1, 6, false);
    const struct {
        const char* room;
        const char* password;
        int refusal;  // the message shown, 0 when the request goes out
    } cases[] = {
        {"41", "", -130788},  // locked, no password
        {"41", "x", 0},
        {"42", "", 0},        // open: no password needed
        {"43", "", 0},        // not listed: the server decides
        {"0", "x", -131013},
        {"", "x", -131013},
    };
    std::size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("room \"") + c.room + "\" password \"" + c.password + "\"");
        Vantrel::PressGuard::Reset();  // each case is a press of its own, nothing waits for an answer
        shown.clear();
        rooms.AskAddRoom(c.room, c.password);
        const std::vector<std::string> sent = Sent("GCToCS.AskAddRoom");
        if (c.refusal != 0) {
            EXPECT_EQ(shown, std::vector<int>{c.refusal});
            EXPECT_EQ(sent.size(), asked);
            continue;
        }
        EXPECT_TRUE(shown.empty());
        ASSERT_EQ(sent.size(), ++asked);
        std::string expected = std::string("GCToCS.AskAddRoom {battleid: ") + c.room;
        expected += *c.password ? std::string(" passwd: \"") + c.password + "\"}" : std::string("}");
        EXPECT_EQ(sent.back(), expected);
    }
}

}  // namespace
}  // namespace lobbytest
