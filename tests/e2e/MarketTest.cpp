// The market as a player meets it against the scripted game server: the goods notice fills
// the hero page, whose cards filter by kind and show prices, tags and owned marks; heroes
// bought with gold or diamonds (checked at the wire); the time-limited heroes with their
// prices, owned marks and the time they have left; the runes for sale with their level
// filter and purchase dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GCToCS.pb.h"
#include "MarketSession.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/GameUserModel.h"

using engine::ui::UiDriver;
using Vantrel::Model::GameUserModel;

namespace e2e {
namespace {

const std::string kMarketTab = kLobby + "StartMenuManager/StartMenuBtn/Market";
const std::string kMenu = "MallMenuOption(Clone)/MenuBtn/";
const std::string kHeroes = "HeroOption(Clone)/";
const std::string kHeroCards = kHeroes + "HeroScrollView/OptionItems/";
const std::string kTimed = "HeroTimeLimit(Clone)/";
const std::string kTimedCards = kTimed + "HeroScrollView/OptionItems/";
const std::string kInfo = "SureToBuyHero(Clone)/";
const std::string kGoldBtn = kInfo + "Interface/BuyBtn/Gold";
const std::string kCrystalBtn = kInfo + "Interface/BuyBtn/Crystal";
const std::string kRunes = "RuneOption(Clone)/";
const std::string kRuneCards = kRunes + "RuneScrollView/OptionItems/";
const std::string kBuyRune = "PurchaseInterface(Clone)/";
constexpr int kBuyGoods = 8224;

// The offers: Kael new, Lyra with a gold discount, Borin hot, Kael for three days; a hero and
// a rune the tables lack, a skin outside both ranges, and runes priced in gold, diamonds or both.
const char* kHeroGoods = R"(send GoodsBuyCfgInfo {
  info { goodid: 100001 consume { consumetype: 1 price: 4800 } consume { consumetype: 2 price: 180 } }
  info { goodid: 100001 cfg_type: CfgType_New }
  info { goodid: 100099 consume { consumetype: 1 price: 10 } }
  info { goodid: 100002 consume { consumetype: 1 price: 6300 } consume { consumetype: 2 price: 240 } }
  info { goodid: 100002 consume { consumetype: 1 price: 5000 } cfg_type: CfgType_Discount }
  info { goodid: 110001 consume { consumetype: 1 price: 10 } }
  info { goodid: 100003 consume { consumetype: 1 price: 7800 } consume { consumetype: 2 price: 300 } }
  info { goodid: 100003 cfg_type: CfgType_hot }
  info { goodid: 100101 consume { consumetype: 1 price: 900 } consume { consumetype: 2 price: 30 } }
  info { goodid: 120001 consume { consumetype: 1 price: 300 } }
  info { goodid: 120999 consume { consumetype: 1 price: 9 } }
  info { goodid: 120004 consume { consumetype: 2 price: 20 } }
  info { goodid: 120002 consume { consumetype: 1 price: 500 } consume { consumetype: 2 price: 25 } }
  info { goodid: 120013 consume { consumetype: 1 price: 2000 } }
  info { goodid: 120001 consume { consumetype: 1 price: 100 } }
})";

// The server's answers to the purchases the tests make; other purchases stay unanswered.
const char* kMarketRules = R"(
on gate AskBuyGoods where { commondityid: 100002 consumetype: 1 num: 1 }
  send NotifyGetNewCommodity { Commodityid: 100002 }
  send NotifyCurGold { gold: 0 }
on gate AskBuyGoods where { commondityid: 100001 consumetype: 2 num: 1 }
  send NotifyGetNewCommodity { Commodityid: 100001 }
  send NotifyCurDiamond { Diamond: 20 }
on gate AskBuyGoods where { commondityid: 100101 consumetype: 1 }
  wait 1 messages
  send NotifyGetNewCommodity { Commodityid: 100101 }
  send NotifyCurGold { gold: 4100 }
on gate AskBuyGoods where { commondityid: 120001 consumetype: 1 num: 3 }
  send NotifyRunesList { runesbaginfo { runeid: 120001 num: 3 gottime: ${now} } }
  send NotifyCurGold { gold: 4100 }
)";

GCToCS::AskBuyGoods Purchase(int goods, int currency, unsigned num) {
    GCToCS::AskBuyGoods m;
    m.set_commondityid(goods);
    m.set_consumetype(currency);
    m.set_num(num);
    return m;
}


class MarketTest : public MarketSession {
protected:
    void OpenMarket() {
        ASSERT_NO_FATAL_FAILURE(LogInWith(kMarketRules));
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Inject(kHeroGoods));
        ASSERT_TRUE(WaitFor([] { return Vantrel::Model::MarketHeroListModel::Instance().HeroListDict.Count() == 4; }));
        auto r = UiDriver::Toggle(kMarketTab);
        ASSERT_TRUE(r.ok) << r.error;
        Frame();
        ASSERT_TRUE(Shown(kHeroCards + "1"));
    }
    void Tab(const std::string& path) {
        auto r = UiDriver::Toggle(path);
        ASSERT_TRUE(r.ok) << r.error;
        Frame();
    }
    // The card's name and which of its objects show, as one line.
    std::string Card(const std::string& card) const {
        std::string s = Text(card + "NamePlate/Name");
        for (const char* part :
             {"IsOwn", "Discount", "Hot", "New", "Cost/Gold1", "Cost/Crystal1", "Cost/Gold2", "Cost/Crystal2"})
            if (Active(card + part)) s += std::string(" ") + part;
        return s;
    }
    std::vector<std::string> ShownCards(const std::string& cards) const {
        std::vector<std::string> out;
        for (int i = 1; UiDriver::Find(cards + std::to_string(i)); ++i)
            if (Shown(cards + std::to_string(i))) out.push_back(Text(cards + std::to_string(i) + "/NamePlate/Name"));
        return out;
    }
};

TEST_F(MarketTest, TheGoodsNoticeFillsTheHeroPageWhoseCardsShowPricesTagsAndFilterByKind) {
    ASSERT_NO_FATAL_FAILURE(OpenMarket());
    // The menu opens on the hero page; goods the tables lack were logged and skipped.
    EXPECT_TRUE(UiDriver::Find(kMenu + "Hero")->GetComponent<engine::ui::Toggle>()->value());
    EXPECT_TRUE(log.Contains("Has no HeroBuy Key: 100099"));
    EXPECT_EQ(ShownCards(kHeroCards), (std::vector<std::string>{"Kael", "Lyra", "Borin"}));
    EXPECT_EQ(UiDriver::Find(kHeroCards + "4"), nullptr);
    EXPECT_EQ(Card(kHeroCards + "1/"), "Kael New Cost/Gold1 Cost/Crystal1");
    EXPECT_EQ(Text(kHeroCards + "1/Cost/Gold1/LabelMoney1"), "4800");
    EXPECT_EQ(Text(kHeroCards + "1/Cost/Crystal1/LabelMoney1"), "180");
    EXPECT_EQ(SpriteOf(kHeroCards + "1/Portrait"), "Kael_thumb");
    // A gold discount: the plain price above the discounted one; diamonds stay plain.
    EXPECT_EQ(Card(kHeroCards + "2/"), "Lyra Discount Cost/Crystal1 Cost/Gold2");
    EXPECT_EQ(Text(kHeroCards + "2/Cost/Gold2/LabelMoney1"), "6300");
    EXPECT_EQ(Text(kHeroCards + "2/Cost/Gold2/LabelMoney2"), "5000");
    EXPECT_EQ(Text(kHeroCards + "2/Cost/Crystal1/LabelMoney1"), "240");
    EXPECT_EQ(Card(kHeroCards + "3/"), "Borin Hot Cost/Gold1 Cost/Crystal1");
    // Three cards fit: no scroll hint.
    EXPECT_FALSE(Shown(kHeroes + "Arrow/Left"));
    EXPECT_FALSE(Shown(kHeroes + "Arrow/Right"));

    // The kinds: mages, fighters, supports and tanks; all brings every card back.
    struct Case {
        const char* tab;
        std::vector<std::string> shown;
    } cases[] = {{"Spell", {"Lyra"}},
                 {"Damage", {"Kael"}},
                 {"Support", {"Borin"}},
                 {"Tank", {"Borin"}},
                 {"All", {"Kael", "Lyra", "Borin"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_NO_FATAL_FAILURE(Tab(kHeroes + "SelectKind/" + c.tab));
        EXPECT_EQ(ShownCards(kHeroCards), c.shown);
    }
    // The same three cards served every kind.
    EXPECT_EQ(UiDriver::Find(kHeroCards + "4"), nullptr);

    // The guide finds the market's hero and rune tabs and the first hero card, so the steps
    // of the hero-buying guide can point at them.
    ASSERT_NO_FATAL_FAILURE(Click(kHeroCards + "1"));
    ASSERT_TRUE(Shown(kGoldBtn));
    std::vector<std::string> names;
    for (const auto& b : Vantrel::Model::UIGuideModel::Instance().UiGuideButtonGameObjectList)
        if (b) names.push_back(b->name());
    for (const auto& [id, row] : ConfigReader::GuideTaskXmlInfoDict()) {
        if (row.ModelID != 1002) continue;
        EXPECT_NE(std::find(names.begin(), names.end(), row.BtnName), names.end())
            << "guide step " << id << " " << row.BtnName;
    }
}

TEST_F(MarketTest, HeroesBoughtWithGoldOrDiamondsReachTheAccountAndTheWindowStaysOnThem) {
    ASSERT_NO_FATAL_FAILURE(OpenMarket());
    auto& owned = GameUserModel::Instance().OwnedHeroInfoDict;

    // Lyra's discounted gold price is exactly the account's 5000 gold.
    ASSERT_NO_FATAL_FAILURE(Click(kHeroCards + "2"));
    EXPECT_EQ(Text(kInfo + "Interface/Info/Name"), "Lyra");
    EXPECT_EQ(SpriteOf(kInfo + "Interface/Info/Portrait/Pic"), "Lyra_thumb");
    EXPECT_EQ(Text(kGoldBtn + "/label"), "5000");
    EXPECT_EQ(Text(kCrystalBtn + "/label"), "240");
    ASSERT_NO_FATAL_FAILURE(Click(kGoldBtn));
    ASSERT_TRUE(WaitFor([&] { return owned.ContainsKey(100002) && !Shown(kGoldBtn); }));
    ASSERT_EQ(Bodies(kBuyGoods).size(), 1u);
    ExpectBody(Bodies(kBuyGoods)[0], Purchase(100002, 1, 1), "10 a2 8d 06 18 01 20 01");
    // The account's money, the hidden buy buttons and the card's owned mark; the window stays
    // open on the hero, and no popup comes up over it.
    ASSERT_TRUE(WaitFor([&] { return Text(kLobby + "Status/Gold/Label") == "0"; }));
    EXPECT_FALSE(Shown(kCrystalBtn));
    EXPECT_TRUE(Shown(kInfo + "CloseBtn"));
    EXPECT_EQ(Text(kInfo + "Interface/Info/Name"), "Lyra");
    EXPECT_EQ(UiDriver::Find(kPopup + "Black"), nullptr);
    EXPECT_EQ(Card(kHeroCards + "2/"), "Lyra IsOwn Discount");
    ASSERT_NO_FATAL_FAILURE(Click(kInfo + "CloseBtn"));

    // Kael for 180 of the 200 diamonds.
    ASSERT_NO_FATAL_FAILURE(Click(kHeroCards + "1"));
    ASSERT_NO_FATAL_FAILURE(Click(kCrystalBtn));
    ASSERT_TRUE(WaitFor([&] { return owned.ContainsKey(100001) && Text(kLobby + "Status/Diamond/Label") == "20"; }));
    ASSERT_EQ(Bodies(kBuyGoods).size(), 2u);
    ExpectBody(Bodies(kBuyGoods)[1], Purchase(100001, 2, 1), "10 a1 8d 06 18 02 20 01");
    EXPECT_FALSE(Shown(kCrystalBtn));
    EXPECT_EQ(UiDriver::Find(kPopup + "Black"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(kInfo + "CloseBtn"));

    // Borin costs 7800 gold or 300 diamonds: each button shows its shortage and sends nothing.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kHeroCards + "3"));
    ASSERT_NO_FATAL_FAILURE(Click(kGoldBtn));
    ASSERT_NO_FATAL_FAILURE(Click(kCrystalBtn));
    EXPECT_EQ(Messages(), (std::vector<std::string>{MsgText(-130902), MsgText(-130771)}));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Bodies(kBuyGoods).size(), 2u);

    // With the money there, a second press before any answer asks nothing more; once the
    // server has answered, the button asks again (a hero is owned once, and the server
    // refuses what it already gave).
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCurGold { gold: 8000 }"));
    ASSERT_TRUE(WaitFor([&] { return GameUserModel::Instance().mGameUserGold == 8000; }));
    ASSERT_NO_FATAL_FAILURE(Click(kGoldBtn));
    ASSERT_NO_FATAL_FAILURE(Click(kGoldBtn));
    ASSERT_NO_FATAL_FAILURE(Flush());
    ASSERT_EQ(Bodies(kBuyGoods).size(), 3u);
    ASSERT_NO_FATAL_FAILURE(Answer(kBuyGoods));
    ASSERT_NO_FATAL_FAILURE(Click(kGoldBtn));
    ASSERT_NO_FATAL_FAILURE(Flush());
    ASSERT_EQ(Bodies(kBuyGoods).size(), 4u);
    ExpectBody(Bodies(kBuyGoods)[3], Purchase(100003, 1, 1), "10 a3 8d 06 18 01 20 01");
}

TEST_F(MarketTest, TimeLimitedHeroesShowTheirPricesOwnedMarksAndTimeLeft) {
    ASSERT_NO_FATAL_FAILURE(OpenMarket());
    // Borin is held for two more seconds.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCSHeroList { herocfg { heroid: 100103 expired_time: 2 } }"));
    ASSERT_TRUE(WaitFor([] { return GameUserModel::Instance().OwnedHeroInfoDict.ContainsKey(100103); }));
    ASSERT_NO_FATAL_FAILURE(Tab(kMenu + "TimeLimitHero"));
    EXPECT_FALSE(Shown(kHeroCards + "1"));
    // Every time-limited row of the table, offered by the server or not, with its prices.
    EXPECT_EQ(ShownCards(kTimedCards), (std::vector<std::string>{"Kael (3 days)", "Lyra (3 days)", "Borin (3 days)"}));
    EXPECT_EQ(Card(kTimedCards + "1/"), "Kael (3 days) Cost/Gold1 Cost/Crystal1");
    EXPECT_EQ(Text(kTimedCards + "1/Cost/Gold1/LabelMoney1"), "900");
    EXPECT_EQ(Text(kTimedCards + "1/Cost/Crystal1/LabelMoney1"), "30");
    EXPECT_EQ(Text(kTimedCards + "1/TimeLeft"), "3d 00:00:00");
    EXPECT_EQ(Card(kTimedCards + "3/"), "Borin (3 days) IsOwn");
    // The time Borin has left counts down to nothing.
    const std::string left = kTimedCards + "3/TimeLeft";
    EXPECT_TRUE(Text(left) == "00:00:02" || Text(left) == "00:00:01") << Text(left);
    ASSERT_TRUE(WaitFor([&] { return Text(left) == "00:00:01"; }, std::chrono::seconds(10))) << Text(left);
    ASSERT_TRUE(WaitFor([&] { return Text(left) == "00:00:00"; }, std::chrono::seconds(10))) << Text(left);
    ASSERT_NO_FATAL_FAILURE(Tab(kTimed + "SelectKind/Spell"));
    EXPECT_EQ(ShownCards(kTimedCards), std::vector<std::string>{"Lyra (3 days)"});
    ASSERT_NO_FATAL_FAILURE(Tab(kTimed + "SelectKind/All"));

    // Kael for three days: the table's prices; a second press before the server's answer
    // would pay twice, so one request goes out.
    ASSERT_NO_FATAL_FAILURE(Click(kTimedCards + "1"));
    EXPECT_EQ(Text(kGoldBtn + "/label"), "900");
    EXPECT_EQ(Text(kCrystalBtn + "/label"), "30");
    ASSERT_NO_FATAL_FAILURE(Click(kGoldBtn));
    ASSERT_NO_FATAL_FAILURE(Click(kGoldBtn));
    ASSERT_NO_FATAL_FAILURE(Flush());  // the server answers after this next request
    ASSERT_EQ(Bodies(kBuyGoods).size(), 1u);
    ExpectBody(Bodies(kBuyGoods)[0], Purchase(100101, 1, 1), "10 85 8e 06 18 01 20 01");
    ASSERT_TRUE(WaitFor([&] { return !Shown(kGoldBtn); }));
    EXPECT_TRUE(Shown(kInfo + "CloseBtn"));
    EXPECT_EQ(UiDriver::Find(kPopup + "Black"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(kInfo + "CloseBtn"));
    // Its card keeps the mark of the permanent hero, not held, until the list is shown again;
    // it counts down from three days.
    EXPECT_EQ(Card(kTimedCards + "1/"), "Kael Cost/Gold1 Cost/Crystal1");
    EXPECT_TRUE(Text(kTimedCards + "1/TimeLeft").rfind("2d 23:59:5", 0) == 0 ||
                Text(kTimedCards + "1/TimeLeft") == "3d 00:00:00")
        << Text(kTimedCards + "1/TimeLeft");
    ASSERT_NO_FATAL_FAILURE(Tab(kTimed + "SelectKind/Spell"));
    ASSERT_NO_FATAL_FAILURE(Tab(kTimed + "SelectKind/All"));
    EXPECT_EQ(Card(kTimedCards + "1/"), "Kael (3 days) IsOwn");

    // Buying Lyra for good marks her time-limited card owned, without a time.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyGetNewCommodity { Commodityid: 100002 }"));
    ASSERT_TRUE(WaitFor([&] { return Active(kTimedCards + "2/IsOwn"); }));
    EXPECT_EQ(Card(kTimedCards + "2/"), "Lyra IsOwn");
    EXPECT_FALSE(Active(kTimedCards + "2/TimeLeft"));
}

TEST_F(MarketTest, RunesForSaleFilterByLevelAndTheDialogOffersOnlyTheirCurrencies) {
    ASSERT_NO_FATAL_FAILURE(OpenMarket());
    ASSERT_NO_FATAL_FAILURE(Tab(kMenu + "Rune"));
    EXPECT_FALSE(Shown(kHeroCards + "1"));
    // One card per offer the rune table knows, in the order offered; the first price stays.
    EXPECT_TRUE(log.Contains("null cfg with runeid 120999"));
    std::vector<std::string> cards;
    for (auto* t : UiDriver::Find(kRunes + "RuneScrollView/OptionItems")->transform()->children())
        cards.push_back(t->gameObject()->name() + " " + Text(kRuneCards + t->gameObject()->name() + "/NameLabel"));
    EXPECT_EQ(cards,
              (std::vector<std::string>{"120001 Might I", "120004 Insight I", "120002 Might II", "120013 Might IV"}));
    EXPECT_EQ(Text(kRuneCards + "120001/Cost/Gold/LabelMoney"), "300");
    EXPECT_FALSE(Active(kRuneCards + "120004/Cost/Gold"));
    EXPECT_EQ(Text(kRuneCards + "120004/Cost/Crystal/LabelMoney"), "20");
    EXPECT_TRUE(Active(kRuneCards + "120002/Cost/Gold"));
    EXPECT_FALSE(Active(kRuneCards + "120002/Cost/Crystal"));

    // The drop-down: level 2 alone, then every level again.
    ASSERT_NO_FATAL_FAILURE(Click(kRunes + "SelectKind/PopupList"));
    ASSERT_NO_FATAL_FAILURE(Click(kRunes + "SelectKind/RuneLevel/2"));
    EXPECT_EQ(Text(kRunes + "SelectKind/PopupList/Label"), "Grade2");
    EXPECT_FALSE(Shown(kRunes + "SelectKind/RuneLevel"));
    EXPECT_TRUE(Shown(kRuneCards + "120002"));
    EXPECT_EQ(UiDriver::Find(kRuneCards + "120001"), nullptr);
    EXPECT_EQ(UiDriver::Find(kRuneCards + "120013"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(kRunes + "SelectKind/PopupList"));
    ASSERT_NO_FATAL_FAILURE(Click(kRunes + "SelectKind/RuneLevel/0"));
    EXPECT_EQ(Text(kRunes + "SelectKind/PopupList/Label"), "All");
    EXPECT_TRUE(Shown(kRuneCards + "120013"));

    // Might I sells for gold only: three of them cost 900 and triple the effect.
    ASSERT_NO_FATAL_FAILURE(Click(kRuneCards + "120001"));
    EXPECT_TRUE(Shown(kBuyRune + "ChooseType/Gold"));
    EXPECT_FALSE(Shown(kBuyRune + "ChooseType/Crystal"));
    EXPECT_EQ(Text(kBuyRune + "Icon/NameLabel"), "Might I");
    EXPECT_EQ(Text(kBuyRune + "TotalLabel"), "300 gold");
    EXPECT_EQ(Text(kBuyRune + "StatusLabel"), "Physical attack +1.5");
    ASSERT_NO_FATAL_FAILURE(Click(kBuyRune + "SelectNum/MinusButton"));
    EXPECT_EQ(Text(kBuyRune + "SelectNum/NumLabel"), "1");
    ASSERT_NO_FATAL_FAILURE(Click(kBuyRune + "SelectNum/AddButton"));
    ASSERT_NO_FATAL_FAILURE(Click(kBuyRune + "SelectNum/AddButton"));
    EXPECT_EQ(Text(kBuyRune + "SelectNum/NumLabel"), "3");
    EXPECT_EQ(Text(kBuyRune + "TotalLabel"), "900 gold");
    EXPECT_EQ(Text(kBuyRune + "StatusLabel"), "Physical attack +4.5");
    ASSERT_NO_FATAL_FAILURE(Click(kBuyRune + "BuyBtn"));
    EXPECT_FALSE(Shown(kBuyRune + "BuyBtn"));
    ASSERT_TRUE(WaitFor([] { return Vantrel::Model::MarketRuneListModel::Instance().BagCount(120001) == 3; }));
    ASSERT_EQ(Bodies(kBuyGoods).size(), 1u);
    ExpectBody(Bodies(kBuyGoods)[0], Purchase(120001, 1, 3), "10 c1 a9 07 18 01 20 03");
    ASSERT_TRUE(WaitFor([&] { return Text(kLobby + "Status/Gold/Label") == "4100"; }));

    // Might II sells for both: the dialog offers both; diamonds, once chosen, stay chosen.
    ASSERT_NO_FATAL_FAILURE(Click(kRuneCards + "120002"));
    EXPECT_TRUE(Shown(kBuyRune + "ChooseType/Gold"));
    EXPECT_TRUE(Shown(kBuyRune + "ChooseType/Crystal"));
    EXPECT_EQ(Text(kBuyRune + "TotalLabel"), "500 gold");
    ASSERT_TRUE(UiDriver::Toggle(kBuyRune + "ChooseType/Crystal").ok);
    Frame();
    EXPECT_EQ(Text(kBuyRune + "TotalLabel"), "25 diamonds");
    ASSERT_NO_FATAL_FAILURE(Click(kBuyRune + "CloseBtn"));
    ASSERT_NO_FATAL_FAILURE(Click(kRuneCards + "120002"));
    EXPECT_EQ(Text(kBuyRune + "TotalLabel"), "25 diamonds");
    ASSERT_NO_FATAL_FAILURE(Click(kBuyRune + "CloseBtn"));

    // Insight I sells for diamonds only: eleven cost 220 of the 200 diamonds, so the
    // shortage shows, nothing goes out and the dialog closes.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kRuneCards + "120004"));
    EXPECT_FALSE(Shown(kBuyRune + "ChooseType/Gold"));
    EXPECT_TRUE(Shown(kBuyRune + "ChooseType/Crystal"));
    for (int i = 0; i < 10; ++i) ASSERT_NO_FATAL_FAILURE(Click(kBuyRune + "SelectNum/AddButton"));
    EXPECT_EQ(Text(kBuyRune + "TotalLabel"), "220 diamonds");
    ASSERT_NO_FATAL_FAILURE(Click(kBuyRune + "BuyBtn"));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(-130771)});
    EXPECT_FALSE(Shown(kBuyRune + "BuyBtn"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Bodies(kBuyGoods).size(), 1u);

    // Closing the market and opening it again builds the rune cards afresh, unfiltered.
    ASSERT_NO_FATAL_FAILURE(Click(kRunes + "SelectKind/PopupList"));
    ASSERT_NO_FATAL_FAILURE(Click(kRunes + "SelectKind/RuneLevel/4"));
    EXPECT_EQ(UiDriver::Find(kRuneCards + "120001"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tab(kLobby + "StartMenuManager/StartMenuBtn/Homepage"));
    EXPECT_EQ(UiDriver::Find(kRunes + "SelectKind"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Tab(kMarketTab));
    EXPECT_TRUE(Shown(kHeroCards + "1"));
    ASSERT_NO_FATAL_FAILURE(Tab(kMenu + "Rune"));
    EXPECT_TRUE(Shown(kRuneCards + "120001"));
    EXPECT_EQ(Text(kRunes + "SelectKind/PopupList/Label"), "All");
}

}  // namespace
}  // namespace e2e
