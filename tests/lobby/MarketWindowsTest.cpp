// The market and rune windows' rules that a session reaches only slowly: the purchase
// window's price layouts, the rune dialog at the ends of the int range, the bag lists of
// the combine and refresh windows, the rune page's edge slots, the popup's panels, the
// market's tabs and the time labels.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>

#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "lobby/market/HeroTimeLimitWindow.h"
#include "lobby/market/MarketHeroInfoCtrl.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/market/RuneBuyWindow.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneCombineCtrl.h"
#include "lobby/runes/RuneCombineWindow.h"
#include "lobby/runes/RuneEquipModel.h"
#include "lobby/runes/RuneRefreshWindow.h"
#include "net/NetworkManager.h"
#include "testkit/EventRecorder.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/ScriptedGate.h"
#include "ui/EPurchaseType.h"
#include "ui/GameUserModel.h"
#include "ui/WindowManager.h"

using engine::ui::UiDriver;
using Vantrel::Model::GameUserModel;
using Vantrel::Model::MarketRuneListModel;
using Vantrel::View::EPurchaseType;
using Vantrel::View::WindowManager;

namespace {

const std::string kInfo = "SureToBuyHero(Clone)/";
const std::string kGold = kInfo + "Interface/BuyBtn/Gold";
const std::string kCrystal = kInfo + "Interface/BuyBtn/Crystal";
const std::string kCombineBag = "RuneCombine(Clone)/Package/Grid/";
const std::string kRefresh = "RuneRefresh(Clone)/";

class MarketWindowsTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        ConfigReader::Init();
        WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_None);
        Vantrel::MsgInfoManager::Instance().onMsgShown = [this](const MsgConfigInfo& row) { shown.push_back(row.content); };
    }
    void TearDown() override {
        Vantrel::MsgInfoManager::Instance().onMsgShown = nullptr;
        EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyExit);
        WindowManager::Instance().ChangeScenseToPlay(EScenesType::EST_Login);
        GameUiFixture::TearDown();
    }
    static bool Active(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        return go && go->activeSelf();
    }
    static std::string Text(const std::string& path) { return UiDriver::TextOf(path).value_or("<none>"); }
    void Click(const std::string& path) {
        auto r = UiDriver::Click(path);
        ASSERT_TRUE(r.ok) << r.error;
    }
    void Offer(const std::string& text) {
        GSToGC::GoodsCfgInfo e;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &e)) << text;
        if (e.goodid() < 120001) Vantrel::Model::MarketHeroListModel::Instance().HeroListInfo(e);
        else MarketRuneListModel::Instance().AddRuneCfgListInfo(e);
    }
    static void Own(int goods) {
        Vantrel::Model::CommodityInfos info;
        info.goodsId = goods;
        info.Expired_time = -1;
        GameUserModel::Instance().DeltGetHeroInfoData(info);
    }
    // One frame in which no time passes: the windows redraw what the notices before it changed.
    void Frame() {
        Step(0);
        WindowManager::Instance().Update(0);
    }
    // Frames of stepped time, the windows updated as the main loop updates them.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            Step(0.05);
            WindowManager::Instance().Update(0.05f);
        }
    }
    std::vector<std::string> shown;
};

TEST_F(MarketWindowsTest, ThePurchaseWindowShowsThePricesItsGoodsIsSoldFor) {
    Offer("goodid: 100001 consume { consumetype: 1 price: 8000 }");
    Offer("goodid: 100002 consume { consumetype: 2 price: 240 }");
    Offer("goodid: 100003 consume { consumetype: 1 price: 7800 } consume { consumetype: 2 price: 300 }");
    Offer("goodid: 100102 consume { consumetype: 1 price: 1 } consume { consumetype: 2 price: 1 }");
    Own(100003);
    struct Case {
        int goods, root;
        bool ownRoot;
        const char* gold;     // label, or null when the button is hidden
        const char* crystal;
    } cases[] = {
        {100001, 100001, false, "8000", nullptr},  // gold only, in the diamond button's place
        {100002, 100002, false, nullptr, "240"},   // diamonds only
        {100003, 100003, false, nullptr, nullptr}, // owned: nothing to buy
        {100102, 100002, false, "1200", "40"},     // time-limited: the table's two prices
        {100102, 100002, true, nullptr, nullptr},  // ... none once the hero is owned for good
        // Never offered: no price to show, both buttons with the layout's labels, whatever
        // the table holds.
        {100101, 100001, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goods) + (c.ownRoot ? " root owned" : ""));
        if (c.ownRoot) Own(c.root);
        auto& ctrl = Vantrel::Ctrl::MarketHeroListCtrl::Instance();
        ctrl.SetSelectGoods(c.goods);
        ctrl.SetRootGoods(c.root);
        Vantrel::Ctrl::MarketHeroInfoCtrl::Instance().Enter();
        EXPECT_EQ(Active(kGold), c.gold != nullptr);
        EXPECT_EQ(Active(kCrystal), c.crystal != nullptr);
        if (c.gold) {
            EXPECT_EQ(Text(kGold + "/label"), c.gold);
        }
        if (c.crystal) {
            EXPECT_EQ(Text(kCrystal + "/label"), c.crystal);
        }
        if (c.goods == 100001) {
            const engine::Vector3 p = UiDriver::Find(kGold)->transform()->localPosition();
            EXPECT_EQ(p.x, -190);
            EXPECT_EQ(p.y, 29);
        }
        Vantrel::Ctrl::MarketHeroInfoCtrl::Instance().Exit();
        EXPECT_EQ(UiDriver::Find(kGold), nullptr);
    }

    // The hero data browser chooses a goods the same way and the window opens on it, with
    // the skills of its hero shown from the start.
    Vantrel::Ctrl::MarketHeroListCtrl::Instance().SetSelectGoods(100001);
    Vantrel::Ctrl::MarketHeroInfoCtrl::Instance().Enter();
    EXPECT_EQ(Text(kInfo + "Interface/Info/Name"), "Kael");
    const HeroSelectConfigInfo* kael = ConfigReader::GetHeroSelectInfo(10001);
    ASSERT_TRUE(kael);
    EXPECT_EQ(Text(kInfo + "Interface/Skills/Skill3/Instruction"), kael->HeroPassDes);
    ASSERT_NO_FATAL_FAILURE(Click(kInfo + "CheckBoxButton/Story"));
    EXPECT_EQ(Text(kInfo + "Interface/Story/Label"), kael->HeroSelectDesSkill);
    // Gold one short of the price is not enough.
    GameUserModel::Instance().mGameUserGold = 7999;
    ASSERT_NO_FATAL_FAILURE(Click(kGold));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], ConfigReader::GetMsgInfo(-130902)->content);
}

TEST_F(MarketWindowsTest, TheRuneDialogsCountAndTotalStopAtTheEndsOfTheirRange) {
    Offer("goodid: 120001 consume { consumetype: 1 price: 2000000000 }");
    engine::GameObject* card = engine::GameObject::Create("120001");
    EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_RuneBuyWindowEnter, card);
    auto* w = WindowManager::Instance().GetWindow<Vantrel::View::RuneBuyWindow>(EWindowType::EMT_RuneBuyWindow);
    ASSERT_TRUE(w && w->IsVisible());
    EXPECT_EQ(Text("PurchaseInterface(Clone)/TotalLabel"), "2000000000 gold");
    ASSERT_NO_FATAL_FAILURE(Click("PurchaseInterface(Clone)/SelectNum/AddButton"));
    EXPECT_EQ(w->m_Consume, std::numeric_limits<int>::max());
    w->m_CurNum = std::numeric_limits<int>::max();
    ASSERT_NO_FATAL_FAILURE(Click("PurchaseInterface(Clone)/SelectNum/AddButton"));
    EXPECT_EQ(w->m_CurNum, std::numeric_limits<int>::max());
    EXPECT_EQ(Text("PurchaseInterface(Clone)/SelectNum/NumLabel"), "2147483647");
    // A balance beyond 2^32 is read whole, not as its low 32 bits (100 here).
    GameUserModel::Instance().mGameUserGold = (std::uint64_t{1} << 32) + 100;
    w->m_CurNum = 1;
    w->CalculateConsume();
    testkit::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Click("PurchaseInterface(Clone)/BuyBtn"));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(w->IsVisible());
    EXPECT_EQ(w->m_RuneID, 0u);
}

TEST_F(MarketWindowsTest, ARuneOfferedAtNoPriceIsNeverAskedFor) {
    // A gate on 127.0.0.1 that records what it receives.
    std::unique_ptr<Vantrel::Tools::ScriptedGameServer> gate;
    struct Disconnect {
        std::unique_ptr<Vantrel::Tools::ScriptedGameServer>& gate;
        ~Disconnect() {
            Vantrel::Network::NetworkManager::Instance().canReconnect = false;
            Vantrel::Network::NetworkManager::Instance().Close();
            if (gate) gate->Stop();
        }
    } disconnect{gate};
    ASSERT_NO_FATAL_FAILURE(testkit::ConnectScriptedGate(gate, [this] { Step(); }));
    // Neither currency has a price above 0: the dialog offers none, and its total stays 0,
    // which any balance covers.
    Offer("goodid: 120003 consume { consumetype: 1 price: 0 } consume { consumetype: 2 price: -1 }");
    engine::GameObject* card = engine::GameObject::Create("120003");
    EventCenter::Broadcast<engine::GameObject*>(EGameEvent::eGameEvent_RuneBuyWindowEnter, card);
    auto* w = WindowManager::Instance().GetWindow<Vantrel::View::RuneBuyWindow>(EWindowType::EMT_RuneBuyWindow);
    ASSERT_TRUE(w && w->IsVisible());
    EXPECT_FALSE(Active("PurchaseInterface(Clone)/ChooseType/Gold"));
    EXPECT_FALSE(Active("PurchaseInterface(Clone)/ChooseType/Crystal"));
    testkit::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Click("PurchaseInterface(Clone)/BuyBtn"));
    EXPECT_FALSE(w->IsVisible());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.Contains("rune 120003 is not sold for"));
    testkit::FlushToGate(*gate);
    EXPECT_FALSE(gate->LogContains("GCToCS.AskBuyGoods"));
}

TEST_F(MarketWindowsTest, TheRefreshWindowsCardListFollowsTheCardNotices) {
    MarketRuneListModel::Instance().UpdateBuyedRuneInfo(120001, 1, 0);
    auto notice = [](const char* text) {
        GSToGC::NotifyOtherItemInfo items;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &items)) << text;
        Vantrel::Model::GoodsModel::Instance().AddOrChangeRuneBaptze(items.item());
    };
    ASSERT_NO_FATAL_FAILURE(notice("item { item_id: 130006 item_num: 1 } item { item_id: 130005 item_num: 3 }"));
    EventCenter::Broadcast(EGameEvent::eGameEvent_RuneRefeshWindowEnter);
    auto* w = WindowManager::Instance().GetWindow<Vantrel::View::RuneRefreshWindow>(EWindowType::EWT_RuneRefreshWindow);
    ASSERT_TRUE(w && w->IsVisible());
    const std::string cards = kRefresh + "ScrollPackage/List/Grid/";
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "Package/Grid/120001"));
    ASSERT_NO_FATAL_FAILURE(Click(cards + "130006"));
    ASSERT_EQ(UiDriver::Find(cards + "130006"), nullptr);  // its one copy is in the card slot

    // Another card changes: the slotted card goes back to the list, the other shows its count.
    ASSERT_NO_FATAL_FAILURE(notice("item { item_id: 130005 item_num: 5 }"));
    EXPECT_FALSE(w->m_RefreshCardSlotInfo.has_value());
    EXPECT_EQ(Text(cards + "130006/NumLabel"), "1");
    EXPECT_EQ(Text(cards + "130005/NumLabel"), "5");
    // A card new to the account joins the list; a count of 0 takes a listed card away.
    ASSERT_NO_FATAL_FAILURE(notice("item { item_id: 130008 item_num: 2 } item { item_id: 130005 item_num: 0 }"));
    EXPECT_EQ(Text(cards + "130008/NumLabel"), "2");
    EXPECT_EQ(UiDriver::Find(cards + "130005"), nullptr);
    EXPECT_EQ(Text(cards + "130006/NumLabel"), "1");
}

TEST_F(MarketWindowsTest, TheCombineListLeavesOutTheCopiesInItsWorkSlots) {
    auto& bag = MarketRuneListModel::Instance();
    bag.UpdateBuyedRuneInfo(120999, 1, 0);  // no table row: not listed, the rest is
    bag.UpdateBuyedRuneInfo(120004, 5, 0);
    bag.UpdateBuyedRuneInfo(120001, 3, 0);
    bag.UpdateBuyedRuneInfo(120002, 1, 0);
    Vantrel::Ctrl::RuneCombineCtrl::Instance().Enter();
    auto* w = WindowManager::Instance().GetWindow<Vantrel::View::RuneCombineWindow>(EWindowType::EWT_RuneCombineWindow);
    ASSERT_TRUE(w && w->IsVisible());
    EXPECT_EQ(UiDriver::Find(kCombineBag + "120999"), nullptr);
    EXPECT_EQ(Text(kCombineBag + "120002/NumLabel"), "1");
    // Two of five in the slots; a level-2 filter hides them, all lists them with 3.
    ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120004"));
    ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120004"));
    w->mBag.ChooseLevel(2);
    EXPECT_EQ(UiDriver::Find(kCombineBag + "120004"), nullptr);
    EXPECT_EQ(Text("RuneCombine(Clone)/RuneSelect/PopupList/Label"), "Grade2");
    w->mBag.ChooseLevel(0);
    EXPECT_EQ(Text(kCombineBag + "120004/NumLabel"), "3");
    // A third copy of another rune: levels agree, the button is on; taking one back turns it off.
    ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120001"));
    EXPECT_TRUE(Active("RuneCombine(Clone)/Cost"));
    ASSERT_NO_FATAL_FAILURE(Click("RuneCombine(Clone)/CombineSlot/2"));
    EXPECT_FALSE(Active("RuneCombine(Clone)/Cost"));
    EXPECT_FALSE(UiDriver::Click("RuneCombine(Clone)/CombineBtn").ok);
    // A bag change of a rune in the slots is no result; any other is.
    bag.UpdateBuyedRuneInfo(120004, 4, 0);
    Frame();
    EXPECT_EQ(w->m_RuneComposeState, Vantrel::View::RuneCombineWindow::RuneComposeState::stepNone);
    testkit::EventRecorder rec;
    rec.Listen<EPurchaseType, std::string, std::string, int>(EGameEvent::eGameEvent_PurchaseRuneSuccessWin);
    bag.UpdateBuyedRuneInfo(120002, 2, 0);
    Frame();
    EXPECT_EQ(w->m_RuneComposeState, Vantrel::View::RuneCombineWindow::RuneComposeState::step0);
    // Clicks wait for the animation; the popup comes 2 s after the result.
    ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120001"));
    ASSERT_NO_FATAL_FAILURE(Run(1.9));
    EXPECT_TRUE(rec.Names().empty());
    ASSERT_NO_FATAL_FAILURE(Run(0.2));
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEvent_PurchaseRuneSuccessWin(1, Might II, rune_might, 1)"});
    EXPECT_EQ(Text(kCombineBag + "120001/NumLabel"), "3");
}

TEST_F(MarketWindowsTest, TheRefreshWindowGivesBackTheCardWhenItsRuneChanges) {
    auto& bag = MarketRuneListModel::Instance();
    bag.UpdateBuyedRuneInfo(120001, 1, 0);
    bag.UpdateBuyedRuneInfo(120002, 2, 0);
    GSToGC::NotifyOtherItemInfo items;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "item { item_id: 130006 item_num: 1 } item { item_id: 130005 item_num: 3 } item { item_id: 130004 item_num: 9 }", &items));
    Vantrel::Model::GoodsModel::Instance().AddOrChangeRuneBaptze(items.item());
    EventCenter::Broadcast(EGameEvent::eGameEvent_RuneRefeshWindowEnter);
    auto* w = WindowManager::Instance().GetWindow<Vantrel::View::RuneRefreshWindow>(EWindowType::EWT_RuneRefreshWindow);
    ASSERT_TRUE(w && w->IsVisible());
    const std::string cards = kRefresh + "ScrollPackage/List/Grid/";
    EXPECT_EQ(UiDriver::Find(cards + "130004"), nullptr);  // not a refresh card
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "Package/Grid/120001"));
    EXPECT_EQ(UiDriver::Find(kRefresh + "Package/Grid/120001"), nullptr);  // its only copy is in the slot
    ASSERT_NO_FATAL_FAILURE(Click(cards + "130006"));
    EXPECT_EQ(UiDriver::Find(cards + "130006"), nullptr);
    // A second card takes the first's place; the first comes back with its count.
    ASSERT_NO_FATAL_FAILURE(Click(cards + "130005"));
    EXPECT_EQ(Text(cards + "130005/NumLabel"), "2");
    EXPECT_EQ(Text(cards + "130006/NumLabel"), "1");
    // Another rune (or the same again) returns the slotted card.
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "Package/Grid/120002"));
    EXPECT_FALSE(w->m_RefreshCardSlotInfo.has_value());
    EXPECT_EQ(Text(cards + "130005/NumLabel"), "3");
    EXPECT_EQ(Text(kRefresh + "Package/Grid/120001/NumLabel"), "1");
    EXPECT_EQ(Text(kRefresh + "Package/Grid/120002/NumLabel"), "1");
    // The gold each level costs without a card.
    const int costs[] = {0, 3, 10, 30, 70, 200, 480, 0};
    for (int level = 0; level < 8; ++level) EXPECT_EQ(Vantrel::View::RuneRefreshWindow::GetGoldConsume(level), costs[level]);
    // During the effect of a result nothing can be slotted.
    bag.UpdateBuyedRuneInfo(120004, 1, 0);
    Frame();
    EXPECT_FALSE(w->m_RuneSlotInfo.has_value());
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "Package/Grid/120002"));
    EXPECT_FALSE(w->m_RuneSlotInfo.has_value());
    ASSERT_NO_FATAL_FAILURE(Run(0.85));
    EXPECT_EQ(Text("PurchaseSuccess(Clone)/Position/Rune/NameLabel"), "Insight I");
    ASSERT_NO_FATAL_FAILURE(Click("PurchaseSuccess(Clone)/Black"));
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "Package/Grid/120002"));
    EXPECT_TRUE(w->m_RuneSlotInfo.has_value());
}

TEST_F(MarketWindowsTest, TheRunePageKeepsItsSlotsAndEffectsRightOnOddNotices) {
    auto& user = GameUserModel::Instance();
    user.UserLevel = 2;  // no slot unlocked
    MarketRuneListModel::Instance().UpdateBuyedRuneInfo(120001, 2, 0);
    MarketRuneListModel::Instance().UpdateBuyedRuneInfo(120003, 1, 0);
    Vantrel::Ctrl::RuneEquipCtrl::Instance().Enter();
    const std::string page = "RuneEquip(Clone)/";
    ASSERT_NO_FATAL_FAILURE(Click(page + "Package/Grid/120001"));
    ASSERT_NO_FATAL_FAILURE(Click(page + "EquipBlank/0"));
    EXPECT_EQ(shown.size(), 2u);  // every slot is locked
    // The level-2 filter ignores a level-3 rune until every level is chosen again.
    ASSERT_NO_FATAL_FAILURE(Click(page + "RuneSelect/PopupList"));
    ASSERT_NO_FATAL_FAILURE(Click(page + "RuneSelect/RuneLevel/2"));
    EXPECT_EQ(UiDriver::Find(page + "Package/Grid/120003"), nullptr);
    MarketRuneListModel::Instance().UpdateBuyedRuneInfo(120003, 2, 0);
    EXPECT_EQ(UiDriver::Find(page + "Package/Grid/120003"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Click(page + "RuneSelect/PopupList"));
    ASSERT_NO_FATAL_FAILURE(Click(page + "RuneSelect/RuneLevel/0"));
    EXPECT_EQ(Text(page + "Package/Grid/120003/NumLabel"), "2");
    // A rune new to the bag takes a cell of its own, whatever its count.
    MarketRuneListModel::Instance().UpdateBuyedRuneInfo(120004, 3, 0);
    Frame();
    ASSERT_NO_FATAL_FAILURE(Click(page + "Package/Grid/120004"));
    ASSERT_NO_FATAL_FAILURE(Click(page + "Package/Grid/120001"));
    // Slot notices beyond the ten slots, or of a rune the table lacks, change no slot; a
    // rune replacing another in its slot replaces its effect too.
    testkit::LogCapture log;
    auto& slots = Vantrel::Model::RuneEquipModel::Instance();
    slots.UpdateRuneSlotInfo(120001, 0, 10);
    slots.UpdateRuneSlotInfo(120001, 0, -1);
    slots.UpdateRuneSlotInfo(120999, 0, 4);
    Frame();
    EXPECT_EQ(Text(page + "InfoWindow/Staus"), "");
    slots.UpdateRuneSlotInfo(120001, 0, 4);
    Frame();
    EXPECT_EQ(Text(page + "InfoWindow/Staus"), "Physical attack +1.5\n");
    slots.UpdateRuneSlotInfo(120003, 0, 4);
    Frame();
    EXPECT_EQ(Text(page + "InfoWindow/Staus"), "Physical attack +3.2\n");
    slots.RemoveRune(3, 4);  // any page: the slot at the position
    Frame();
    EXPECT_EQ(Text(page + "InfoWindow/Staus"), "");
    EXPECT_FALSE(Active(page + "EquipBlank/4/5"));

    // Many refused notices before a frame: the first is told, the rest in one more line.
    log.Clear();
    for (std::uint32_t rune = 130000; rune < 130500; ++rune) slots.UpdateRuneSlotInfo(rune, 0, 2);
    Frame();
    std::vector<std::string> refused;
    for (const auto& [level, line] : log.Lines())
        if (line.rfind("rune page: ", 0) == 0) refused.push_back(line);
    EXPECT_EQ(refused, (std::vector<std::string>{"rune page: no slot 2 or no rune 130000",
                                                 "rune page: 499 more slot notices with no slot or no rune"}));
    EXPECT_EQ(Text(page + "InfoWindow/Staus"), "");
}

TEST_F(MarketWindowsTest, ThePopupShowsTheLastGainWithTheFieldsItsKindHas) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_PurchaseSuccessWindowEnter);
    using Content = std::tuple<EPurchaseType, std::string, std::string, int>;
    auto send = [](const Content& c) {
        EventCenter::Broadcast<EPurchaseType, std::string, std::string, int>(
            EGameEvent::eGameEvent_PurchaseRuneSuccessWin, std::get<0>(c), std::get<1>(c), std::get<2>(c), std::get<3>(c));
    };
    const std::string p = "PurchaseSuccess(Clone)/Position/";
    send({EPurchaseType::EPT_Gold, "Gold", "", 500});
    send({EPurchaseType::EPT_Crystal, "Diamond", "", 20});
    EXPECT_FALSE(Active(p + "Gold"));
    EXPECT_TRUE(Active(p + "Crystal"));
    EXPECT_EQ(Text(p + "Crystal/NumLabel"), "x20");
    send({EPurchaseType::EPT_Hero, "Kael", "Kael_thumb", 1});
    EXPECT_TRUE(Active(p + "Hero"));
    EXPECT_EQ(Text(p + "Hero/NameLabel"), "Kael");
    EXPECT_EQ(UiDriver::Find(p + "Hero")->GetComponent<engine::ui::Sprite>()->spriteName(), "Kael_thumb");
    send({EPurchaseType::EPT_TrialCard, "Double Gold Card", "", 1});
    EXPECT_EQ(Text(p + "TrialCard/NameLabel"), "Double Gold Card");
    send({static_cast<EPurchaseType>(9), "none", "", 1});
    for (const char* panel : {"Hero", "Rune", "Card", "Scroll", "TrialCard", "Gold", "Crystal"}) EXPECT_FALSE(Active(p + panel));
    ASSERT_NO_FATAL_FAILURE(Click("PurchaseSuccess(Clone)/Black"));
    EXPECT_EQ(UiDriver::Find("PurchaseSuccess(Clone)/Black"), nullptr);
}

TEST_F(MarketWindowsTest, TheMarketOpensOnTheHeroPageWhicheverTabWasOnLast) {
    testkit::EventRecorder rec;
    for (EGameEvent e : {EGameEvent::eGameEvent_MarketHeroListEnter, EGameEvent::eGameEvent_MarketHeroListExit,
                         EGameEvent::eGameEvent_HeroTimeLimitEnter, EGameEvent::eGameEvent_HeroTimeLimitExit})
        rec.Listen(e);
    EventCenter::Broadcast(EGameEvent::eGameEvent_MarketEnter);
    const std::string menu = "MallMenuOption(Clone)/MenuBtn/";
    ASSERT_TRUE(UiDriver::Toggle(menu + "TimeLimitHero").ok);
    ASSERT_TRUE(UiDriver::Toggle(menu + "Recommend").ok);  // opens nothing, closes the time-limited page
    EventCenter::Broadcast(EGameEvent::eGameEvent_MarketExit);
    EventCenter::Broadcast(EGameEvent::eGameEvent_MarketEnter);
    EXPECT_TRUE(UiDriver::Find(menu + "Hero")->GetComponent<engine::ui::Toggle>()->value());
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"eGameEvent_MarketHeroListEnter", "eGameEvent_MarketHeroListExit",
                                                     "eGameEvent_HeroTimeLimitEnter", "eGameEvent_HeroTimeLimitExit",
                                                     "eGameEvent_MarketHeroListEnter"}));
    // The time labels of the time-limited cards.
    using W = Vantrel::View::HeroTimeLimitWindow;
    EXPECT_EQ(W::FormatSpan(0), "00:00:00");
    EXPECT_EQ(W::FormatSpan(-5), "00:00:00");
    EXPECT_EQ(W::FormatSpan(3661), "01:01:01");
    EXPECT_EQ(W::FormatSpan(259199), "2d 23:59:59");
    EXPECT_EQ(W::FormatSpan(std::numeric_limits<std::int64_t>::max()), "106751991167300d 15:30:07");
}

}  // namespace
