// The item shop, the bag strip and the battle information board, end to end: the client in a
// quick battle on the scripted server, played by clicks on the widgets; purchases, sales and
// item uses are read back at the wire, and the server's item notices redraw both bags.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GCToSS.pb.h"
#include "HudBattleSession.h"
#include "battle/EffectManager.h"
#include "battle/Iselfplayer.h"
#include "engine/Settings.h"
#include "hud/ShopItemViews.h"
#include "hud/UIShop.h"

namespace e2e {
namespace {

using Vantrel::GameEntity::PlayerManager;

// The local hero (5001, camp A) stands at (20, 20) by its shop with 1000 CP; the enemy hero
// 5003 far off. Purchases are answered with the item in the next free slot; GM commands move
// the hero away, fill the bag, send a notice naming an unknown item and kill the hero.
const std::string kShopRules = kHudPlayerBattle + R"(
  send NotifyHPInfo { hpinfo { guid: 5001 curhp: 600 maxhp: 600 } hpinfo { guid: 5003 curhp: 800 maxhp: 800 } }
  send NotifyMPInfo { mpinfo { guid: 5001 curmp: 300 maxmp: 300 } }
  send CurCP { targetguid: 5001 person_cp: 1000000 team_cp: 1500000 }
on gate BuyGoods where { typeid: 1001 }
  send NotifyGoodsInfo { guid: 5001 info { num: 1 pos: 0 tyepid: 1001 } }
  send CurCP { targetguid: 5001 person_cp: 650000 team_cp: 1500000 }
on gate BuyGoods where { typeid: 1008 }
  send NotifyGoodsInfo { guid: 5001 info { num: 2 pos: 1 tyepid: 1008 } }
on gate BuyGoods where { typeid: 1010 }
  send NotifyGoodsInfo { guid: 5001 info { num: 1 pos: 2 tyepid: 1010 } }
on gate SellGoods
  send NotifyGoodsInfo { guid: 5001 info { num: 0 pos: ${msg.goodspos} tyepid: 0 } }
on gate UseGoods
  send NotifyGoodsInfo { guid: 5001 info { num: 1 pos: ${msg.goodspos} tyepid: 1008 statetime: 8000 } }
on gate GMCmd where { cmd: "far" }
  send FreeState { objguid: 5001 pos { x: 6400 z: 6200 } dir { angle: 0 } }
on gate GMCmd where { cmd: "home" }
  send FreeState { objguid: 5001 pos { x: 2000 z: 2000 } dir { angle: 0 } }
on gate GMCmd where { cmd: "fill" }
  send NotifyGoodsInfo {
    guid: 5001
    info { num: 1 pos: 0 tyepid: 1001 } info { num: 1 pos: 1 tyepid: 1005 } info { num: 1 pos: 2 tyepid: 1006 }
    info { num: 1 pos: 3 tyepid: 1007 } info { num: 1 pos: 4 tyepid: 1001 } info { num: 3 pos: 5 tyepid: 1008 }
  }
on gate GMCmd where { cmd: "unknown" }
  send NotifyGoodsInfo { guid: 5001 info { num: 1 pos: 1 tyepid: 9999 } info { num: 1 pos: 3 tyepid: 1003 } }
on gate GMCmd where { cmd: "lowmana" }
  send MpChange { guid: 5001 mp: 40 reason: SkillConsume }
on gate GMCmd where { cmd: "die" }
  send HPChange { guid: 5001 hp: 0 reason: NormalHurt }
  send DeadState { objguid: 5001 pos { x: 2000 z: 2000 } dir { angle: 0 } spot: true }
  send RebornTimes { masterguid: 5001 sendtimes: ${now} gold: 150 remain_times: 20000 reborn_time: 1 }
on gate HerosBattleInfo
  send NotifyHerosInfo {
    info { camgpid: 1 guid: 5001 herolv: 3 nickname: "Ranger" killnum: 2 deadtimes: 1 asstimes: 4 lasthit: 17 heroid: 10002
           goods { grid: 0 goodid: 1001 } goods { grid: 2 goodid: 1008 } }
    info { camgpid: 2 guid: 5003 herolv: 2 nickname: "Mira" killnum: 1 deadtimes: 2 asstimes: 0 lasthit: 9 heroid: 10003
           goods { grid: 5 goodid: 1004 } }
  }
on gate AskHeroAttributesInfo
  send HeroAttributes { guid: 5001 PlayerSpeed: 350 AttackInterval: 1500 AttackRange: 6 ResurgenceTime: 30000
                        PhysicAttack: 62 SpellsAttack: 88 PhysicDef: 20 SpellsDef: 24 }
)";

const std::string kShop = "Shop(Clone)/";
const std::string kEquipBag = "EquipmentWindow(Clone)/Panel/Adjust/Package/";
const std::string kItemInfo = "Information(Clone)/";

class ItemShopSessionTest : public HudBattleSession {
protected:
    void OpenShop() {
        ASSERT_NO_FATAL_FAILURE(Click("UIMainWindow(Clone)/ExtraButton/Adjust/ShopBtn"));
        ASSERT_TRUE(WaitFor([] { return static_cast<bool>(UIShop::Instance); })) << "no shop";
        ASSERT_NO_FATAL_FAILURE(RunFor(0.05));
    }
    void CloseShop() {
        ASSERT_NO_FATAL_FAILURE(Click(kShop + "CancelButton"));
        ASSERT_TRUE(WaitFor([] { return !UIShop::Instance; }));
    }
    int Buys() { return static_cast<int>(Received<GCToSS::BuyGoods>("GCToSS.BuyGoods").size()); }
    std::shared_ptr<Vantrel::GameEntity::Iselfplayer> Hero() { return PlayerManager::Instance->LocalPlayer; }
};

TEST_F(ItemShopSessionTest, TheShopOpensFromTheHudTheDeathWindowAndTheShopModelAndPagesThrough) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kShopRules));
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    // Page 1 of shop 1, cheapest first; the cheapest is selected and described.
    EXPECT_EQ(Text(kShop + "PropertySelect/Grid/SelectPanel1/Price/Label"), "350");
    EXPECT_EQ(Text(kShop + "PropertySelect/Grid/SelectPanel3/Price/Label"), "2200");
    EXPECT_EQ(SpriteName(kShop + "PropertySelect/Grid/SelectPanel1/Item/icon"), "item_sword");
    EXPECT_TRUE(Shown(kShop + "PropertySelect/Grid/SelectPanel1/Item/SpriteSelect"));
    EXPECT_FALSE(Shown(kShop + "PropertySelect/Grid/SelectPanel4")) << "three items fill one row of six; the rest is inert";
    // A page loads with the down arrow alone, however little it holds.
    EXPECT_FALSE(Shown(kShop + "SelectBG/InfoPageCtrl/Btn1"));
    EXPECT_TRUE(Shown(kShop + "SelectBG/InfoPageCtrl/Btn2"));
    EXPECT_EQ(Text(kShop + "PropertyDestribe/Item/Label"), "Iron Sword");
    EXPECT_EQ(Text(kShop + "PropertyDestribe/Gold/Label"), "350");
    EXPECT_EQ(Text(kShop + "CPShow/CP/Label"), "1000");
    EXPECT_EQ(Text(kShop + "CPShow/TeamCP/Label"), "1500");
    EXPECT_EQ(Text(kShop + "CPShow/Gold/Label"), "5000");
    // Page 5 of shop 1 is empty: its button takes no touch.
    EXPECT_FALSE(Clickable(kShop + "KindSelect/Kind5"));

    // Page 2, and its composed item: the description, its price and its recipe tree.
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "KindSelect/Kind2"));
    EXPECT_TRUE(Shown(kShop + "KindSelect/Kind2/SpriteSelect"));
    EXPECT_FALSE(Shown(kShop + "KindSelect/Kind1/SpriteSelect"));
    EXPECT_EQ(Text(kShop + "PropertySelect/Grid/SelectPanel1/Price/Label"), "400");
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "PropertySelect/Grid/SelectPanel3"));
    EXPECT_EQ(Text(kShop + "PropertyDestribe/Item/Label"), "Archmage Staff");
    EXPECT_EQ(Text(kShop + "PropertyDestribe/Gold/Label"), "2400");
    EXPECT_TRUE(Shown(kShop + "PropertySelect/Grid/SelectPanel3/Item/SpriteSelect"));
    EXPECT_FALSE(Shown(kShop + "PropertySelect/Grid/SelectPanel1/Item/SpriteSelect"));
    EXPECT_EQ(SpriteName(kShop + "PropertyConstruct/Button1/icon"), "item_archstaff");
    EXPECT_EQ(SpriteName(kShop + "PropertyConstruct/Button2/icon"), "item_orb");
    EXPECT_EQ(SpriteName(kShop + "PropertyConstruct/Button3/icon"), "item_staff");
    EXPECT_EQ(SpriteName(kShop + "PropertyConstruct/Button4/icon"), "item_staff") << "the orb's own part";
    EXPECT_FALSE(Shown(kShop + "PropertyConstruct/Button5/icon"));
    // A part in the tree shows what it builds into, and is described when clicked.
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "PropertyConstruct/Button3"));
    EXPECT_EQ(Text(kShop + "PropertyDestribe/Item/Label"), "Apprentice Staff");
    EXPECT_EQ(SpriteName(kShop + "PropertyAdvanced/Grid/Update1/icon"), "item_orb");
    EXPECT_EQ(SpriteName(kShop + "PropertyAdvanced/Grid/Update2/icon"), "item_archstaff");
    EXPECT_TRUE(Shown(kShop + "PropertyConstruct/Button3/SpriteSelect"));
    EXPECT_FALSE(Shown(kShop + "PropertySelect/Grid/SelectPanel3/Item/SpriteSelect")) << "one highlight in all views";

    // Page 6: the hero's recommended items, a row for each stage, each row sorted by price,
    // its empty cells inert, each item with its stage's badge.
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "KindSelect/Kind6"));
    const std::string grid = kShop + "PropertySelect/Grid/";
    const struct {
        int cell;
        const char* icon;   // nullptr: an empty cell
        const char* badge;
    } cells[] = {{1, "item_boots", "Early"},  {2, "item_staff", "Early"},  {3, nullptr, nullptr},
                 {7, "item_armor", "Medium"}, {8, "item_orb", "Medium"},   {12, nullptr, nullptr},
                 {13, "item_mana", "Later"},  {14, "item_archstaff", "Later"}};
    for (const auto& c : cells) {
        const std::string cell = grid + "SelectPanel" + std::to_string(c.cell) + "/";
        if (!c.icon) {
            EXPECT_FALSE(Clickable(cell.substr(0, cell.size() - 1))) << c.cell;
            continue;
        }
        EXPECT_EQ(SpriteName(cell + "Item/icon"), c.icon) << c.cell;
        // The third row lies below the grid's clip until it is scrolled to: the badges are
        // read as set, not as seen.
        for (const char* badge : {"Early", "Medium", "Later"}) {
            engine::GameObject* mark = engine::ui::UiDriver::Find(cell + "Recommend/" + badge);
            EXPECT_EQ(mark && mark->activeInHierarchy(), std::string(badge) == c.badge) << c.cell << " " << badge;
        }
    }
    EXPECT_FALSE(engine::ui::UiDriver::Find(grid + "SelectPanel19")) << "three rows of six";
    ASSERT_NO_FATAL_FAILURE(CloseShop());

    // The shop model: a tap on it next to the hero opens the shop on page 1 again.
    ASSERT_NO_FATAL_FAILURE(Play("tap GameMapObjs/9\n"));
    ASSERT_TRUE(WaitFor([] { return static_cast<bool>(UIShop::Instance); })) << "the shop model opens no shop";
    EXPECT_EQ(Text(kShop + "PropertySelect/Grid/SelectPanel1/Price/Label"), "350");
    ASSERT_NO_FATAL_FAILURE(CloseShop());

    // The death window's shop button.
    GmUntil("die", [&] { return Shown("DeathInterface(Clone)/Store"); });
    ASSERT_NO_FATAL_FAILURE(Click("DeathInterface(Clone)/Store"));
    ASSERT_TRUE(WaitFor([] { return static_cast<bool>(UIShop::Instance); })) << "the death window opens no shop";
}

TEST_F(ItemShopSessionTest, BuyingAndSellingGoOutAndTheItemNoticeRedrawsBothBags) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kShopRules));
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    // The buy button buys the described item.
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "Backpackage/BuyBtn"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kShop + "Backpackage/Item1/icon"); })) << "the bag was not redrawn";
    ASSERT_EQ(Buys(), 1);
    EXPECT_EQ(Received<GCToSS::BuyGoods>("GCToSS.BuyGoods")[0].typeid_(), 1001);
    EXPECT_EQ(SpriteName(kShop + "Backpackage/Item1/icon"), "item_sword");
    ASSERT_TRUE(WaitFor([&] { return Shown(kEquipBag + "Item1/icon"); })) << "the strip was not redrawn";
    EXPECT_EQ(SpriteName(kEquipBag + "Item1/icon"), "item_sword");
    EXPECT_FALSE(Shown(kEquipBag + "Item1/SpriteSelect")) << "a sword cannot be used";
    EXPECT_EQ(Text(kShop + "CPShow/CP/Label"), "650");

    // A double click on a grid cell buys at once: the potions of page 4, stacked.
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "KindSelect/Kind4"));
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "PropertySelect/Grid/SelectPanel1"));
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "PropertySelect/Grid/SelectPanel1"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kShop + "Backpackage/Item2/Label"); }));
    EXPECT_EQ(Received<GCToSS::BuyGoods>("GCToSS.BuyGoods").back().typeid_(), 1008);
    EXPECT_EQ(Text(kShop + "Backpackage/Item2/Label"), "2");

    // Selling: the bag slot selected, the sell button; the server empties the slot.
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "Backpackage/Item1"));
    EXPECT_TRUE(Shown(kShop + "Backpackage/Item1/SpriteSelect"));
    EXPECT_EQ(Text(kShop + "PropertyDestribe/Item/Label"), "Iron Sword");
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "Backpackage/SellBtn"));
    ASSERT_TRUE(WaitFor([&] { return !Shown(kShop + "Backpackage/Item1/icon"); }));
    auto sales = Received<GCToSS::SellGoods>("GCToSS.SellGoods");
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0].goodspos(), 0);
    // The emptied slot selected again: nothing to sell there, nothing sent.
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "Backpackage/SellBtn"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_TRUE(SawMessage(UIShop::kMsgNothingToSell));
    EXPECT_EQ(Received<GCToSS::SellGoods>("GCToSS.SellGoods").size(), 1u);
}

TEST_F(ItemShopSessionTest, APurchaseTheClientSeesIsImpossibleShowsItsMessageAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kShopRules));
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    auto heroX = [&] { return Hero()->realObject->transform()->position().x; };
    struct Case {
        const char* gm;                // what changes first
        std::function<bool()> arrived;  // the change has reached the client
        const char* page;              // the page button
        const char* cell;              // the grid cell of the item tried
        int message;
    };
    const Case cases[] = {
        {nullptr, nullptr, "Kind1", "SelectPanel3", UIShop::kMsgNotEnoughGold},  // 2200 with 1000 CP
        {"far", [&] { return heroX() > 50; }, "Kind1", "SelectPanel1", UIShop::kMsgOutOfShopRange},
        {"home", [&] { return heroX() < 25; }, "Kind1", "SelectPanel1", 0},  // back by the shop: the sword goes out
        {"fill", [&] { return Shown(kShop + "Backpackage/Item6/icon"); }, "Kind3", "SelectPanel1",
         UIShop::kMsgBagFull},  // boots, six slots taken
    };
    for (const Case& c : cases) {
        if (c.gm) {
            GmUntil(c.gm, c.arrived);
            // Longer than a double click, so the next click on the same cell is a single one.
            ASSERT_NO_FATAL_FAILURE(RunFor(0.5));
        }
        log.Clear();
        const int before = Buys();
        ASSERT_NO_FATAL_FAILURE(Click(kShop + "KindSelect/" + c.page));
        ASSERT_NO_FATAL_FAILURE(Click(kShop + "PropertySelect/Grid/" + c.cell));
        ASSERT_NO_FATAL_FAILURE(Click(kShop + "Backpackage/BuyBtn"));
        ASSERT_NO_FATAL_FAILURE(Flush());
        if (c.message != 0) {
            EXPECT_TRUE(SawMessage(c.message)) << c.message;
            EXPECT_EQ(Buys(), before) << c.message;
        } else {
            EXPECT_EQ(Buys(), before + 1);
        }
    }
    // A potion stacks onto the full bag's potions: that purchase is possible.
    const int before = Buys();
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "KindSelect/Kind4"));
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "Backpackage/BuyBtn"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Buys(), before + 1);

    // The potion's answer put two potions into slot 2. A notice naming an unknown item there
    // and a staff in slot 4: the unknown item is logged and slot 2 stays as it was.
    ASSERT_TRUE(WaitFor([&] { return SpriteName(kEquipBag + "Item2/icon") == "item_potion"; }));
    Gm("unknown");
    ASSERT_TRUE(WaitFor([&] { return SpriteName(kShop + "Backpackage/Item4/icon") == "item_staff"; }));
    EXPECT_TRUE(log.Contains("9999"));
    EXPECT_EQ(SpriteName(kShop + "Backpackage/Item2/icon"), "item_potion");
    EXPECT_EQ(SpriteName(kEquipBag + "Item2/icon"), "item_potion");
    EXPECT_EQ(SpriteName(kShop + "Backpackage/Item1/icon"), "item_sword") << "the slots the notice does not name";
}

TEST_F(ItemShopSessionTest, TheBagStripShowsCountsCoolDownsAndMarksAndUsesItsItems) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kShopRules));
    EXPECT_FALSE(Shown(kEquipBag + "Item1/icon")) << "an empty bag";
    // A potion and a recall scroll, bought through the shop.
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "KindSelect/Kind4"));
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "Backpackage/BuyBtn"));
    // The next purchase waits for the server's answer to this one.
    ASSERT_TRUE(WaitFor([&] { return Shown(kEquipBag + "Item2/icon"); }));
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "PropertySelect/Grid/SelectPanel3"));
    EXPECT_EQ(Text(kShop + "PropertyDestribe/Item/Label"), "Town Scroll");
    ASSERT_NO_FATAL_FAILURE(Click(kShop + "Backpackage/BuyBtn"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kEquipBag + "Item3/icon"); }));
    ASSERT_NO_FATAL_FAILURE(CloseShop());
    ASSERT_NO_FATAL_FAILURE(RunFor(0.3));
    // Slot 2: two potions, usable; slot 3: the scroll, usable; slot 1 empty.
    EXPECT_FALSE(Shown(kEquipBag + "Item1/icon"));
    EXPECT_EQ(SpriteName(kEquipBag + "Item2/icon"), "item_potion");
    EXPECT_EQ(Text(kEquipBag + "Item2/LabelCount"), "2");
    EXPECT_TRUE(Shown(kEquipBag + "Item2/LabelCount"));
    EXPECT_FALSE(Shown(kEquipBag + "Item3/LabelCount")) << "one scroll shows no number";
    EXPECT_TRUE(Shown(kEquipBag + "Item2/SpriteSelect"));
    EXPECT_TRUE(Shown(kEquipBag + "Item3/SpriteSelect"));
    EXPECT_FALSE(Shown(kEquipBag + "Item3/Cost"));
    // The hero's mana falls below what the scroll's recall needs: the mark, within a second.
    GmUntil("lowmana", [&] { return Hero()->Mp < 50; });
    ASSERT_NO_FATAL_FAILURE(RunFor(1.1));
    EXPECT_TRUE(Shown(kEquipBag + "Item3/Cost"));
    EXPECT_FALSE(Shown(kEquipBag + "Item2/Cost"));

    // A click uses the potion; its cool-down cover comes with the server's notice.
    ASSERT_NO_FATAL_FAILURE(Click(kEquipBag + "Item2"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kEquipBag + "Item2/Cover"); })) << "no cool-down cover";
    auto uses = Received<GCToSS::UseGoods>("GCToSS.UseGoods");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].goodspos(), 1);
    EXPECT_NEAR(Fill(kEquipBag + "Item2/Cover"), 0.8f, 0.05f) << "8 s of 10 left";
    // Cooling down: a second click shows its message and sends nothing.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kEquipBag + "Item2"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_TRUE(SawMessage(10016));
    EXPECT_EQ(Received<GCToSS::UseGoods>("GCToSS.UseGoods").size(), 1u);

    // A long press and a drag move an item: button 2 onto the second box of the back package
    // (slot 5), button 3 onto button 1; a drop outside every box sends nothing.
    engine::Vector2 first, second;
    ASSERT_TRUE(engine::ui::UiDriver::ScreenPointOf(kEquipBag + "Item1", first).ok);
    ASSERT_TRUE(engine::ui::UiDriver::ScreenPointOf(kEquipBag + "Item2", second).ok);
    const float unit = (second.x - first.x) / 80;  // the buttons stand 80 apart, the boxes 95 above
    auto px = [&](float units) { return std::to_string(std::lround(units * unit)); };
    ASSERT_NO_FATAL_FAILURE(Play("drag " + kEquipBag + "Item2 0," + px(95) + " 90\n"));
    ASSERT_NO_FATAL_FAILURE(Play("drag " + kEquipBag + "Item3 " + px(-160) + ",0 90\n"));
    ASSERT_NO_FATAL_FAILURE(Play("drag " + kEquipBag + "Item3 0," + px(-400) + " 90\n"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    auto moves = Received<GCToSS::MoveGoods>("GCToSS.MoveGoods");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].frompos(), 1);
    EXPECT_EQ(moves[0].topos(), 4);
    EXPECT_EQ(moves[1].frompos(), 2);
    EXPECT_EQ(moves[1].topos(), 0);
    EXPECT_FALSE(Shown(kEquipBag + "BackPackage")) << "the back package shows only during a drag";

    // Page 2 holds slots 4 to 6: empty here; the page faces follow.
    ASSERT_NO_FATAL_FAILURE(Click(kEquipBag + "pack"));
    EXPECT_FALSE(Shown(kEquipBag + "Item2/icon"));
    EXPECT_TRUE(Shown(kEquipBag + "pack/Fg2"));
    EXPECT_FALSE(Shown(kEquipBag + "pack/Fg1"));
}

TEST_F(ItemShopSessionTest, TheBattleInformationComesThroughItsRoundTripWithItemsAttributesAndSwitches) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kShopRules));
    ASSERT_NO_FATAL_FAILURE(Click("UIMainWindow(Clone)/ExtraButton/Adjust/InfoBtn"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kItemInfo + "CloseBtn"); })) << "no battle information";
    EXPECT_EQ(GateCount("recv 16522"), 1);
    const std::string blue = kItemInfo + "BattleInfo/Team/BlueTeam/Player1/";
    const std::string red = kItemInfo + "BattleInfo/Team/RedTeam/Player1/";
    EXPECT_EQ(Text(blue + "Name/Label"), "Ranger");
    EXPECT_EQ(Text(blue + "HeadPhoto/Level"), "3");
    EXPECT_EQ(Text(blue + "Kill"), "2");
    EXPECT_EQ(Text(blue + "Death"), "1");
    EXPECT_EQ(Text(blue + "Assists"), "4");
    EXPECT_EQ(Text(blue + "Plains"), "17");
    EXPECT_EQ(SpriteName(blue + "Items/Item1/icon"), "item_sword");
    EXPECT_EQ(SpriteName(blue + "Items/Item2/icon"), "") << "no goods at index 1";
    EXPECT_EQ(SpriteName(blue + "Items/Item3/icon"), "item_potion");
    EXPECT_EQ(Text(red + "Name/Label"), "Mira");
    EXPECT_EQ(SpriteName(red + "Items/Item6/icon"), "item_orb");
    EXPECT_EQ(Text(kItemInfo + "BattleInfo/Team/BlueTeam/Player2/Name/Label"), "") << "no stale row";

    // The attribute tab asks for the local hero's fight properties.
    ASSERT_NO_FATAL_FAILURE(Toggle(kItemInfo + "StatusBtn"));
    ASSERT_TRUE(WaitFor([&] { return Text(kItemInfo + "StatusInfo/Speed/Num") == "350"; }));
    EXPECT_EQ(Text(kItemInfo + "StatusInfo/AtkInterval/Num"), "1.5");
    EXPECT_EQ(Text(kItemInfo + "StatusInfo/ResuTime/Num"), "30");
    EXPECT_EQ(Text(kItemInfo + "StatusInfo/SpellsAtk/Num"), "88");

    // The settings tab: a missing switch starts on (written as 1); the effect switch was
    // already written off by the hero's model. Each takes effect at once.
    ASSERT_NO_FATAL_FAILURE(Toggle(kItemInfo + "SettingBtn"));
    for (const char* key : {"SoundKey", "VoiceKey", "RangeButton"}) EXPECT_EQ(engine::Settings::GetInt(key, -1), 1) << key;
    EXPECT_EQ(engine::Settings::GetInt("EffectButton", -1), 0);
    EXPECT_EQ(Vantrel::Effect::EffectManager::Instance().mLodLevel, Vantrel::Effect::EffectLodLevel::Low);
    EXPECT_TRUE(Shown(kItemInfo + "SettingInfo/EffectSwitch/Off"));
    ASSERT_NO_FATAL_FAILURE(Click(kItemInfo + "SettingInfo/EffectSwitch"));
    EXPECT_EQ(engine::Settings::GetInt("EffectButton", -1), 1);
    EXPECT_EQ(Vantrel::Effect::EffectManager::Instance().mLodLevel, Vantrel::Effect::EffectLodLevel::High);
    EXPECT_TRUE(Shown(kItemInfo + "SettingInfo/EffectSwitch/On"));
    EXPECT_FALSE(Shown(kItemInfo + "SettingInfo/EffectSwitch/Off"));
    ASSERT_NO_FATAL_FAILURE(Click(kItemInfo + "SettingInfo/SoundSwitch"));
    EXPECT_EQ(engine::Settings::GetInt("SoundKey", -1), 0);

    // Closed and opened again: a fresh board on its record tab, the switches as stored.
    ASSERT_NO_FATAL_FAILURE(Click(kItemInfo + "CloseBtn"));
    ASSERT_TRUE(WaitFor([&] { return !Shown(kItemInfo + "CloseBtn"); }));
    ASSERT_NO_FATAL_FAILURE(Click("UIMainWindow(Clone)/ExtraButton/Adjust/InfoBtn"));
    ASSERT_TRUE(WaitFor([&] { return Text(blue + "Name/Label") == "Ranger"; }));
    EXPECT_EQ(GateCount("recv 16522"), 2);
    EXPECT_FALSE(Shown(kItemInfo + "SettingInfo")) << "the record tab first";
    ASSERT_NO_FATAL_FAILURE(Toggle(kItemInfo + "SettingBtn"));
    EXPECT_FALSE(Shown(kItemInfo + "BattleInfo"));
    EXPECT_TRUE(Shown(kItemInfo + "SettingInfo/EffectSwitch/On"));
    EXPECT_TRUE(Shown(kItemInfo + "SettingInfo/SoundSwitch/Off"));
    EXPECT_TRUE(Shown(kItemInfo + "SettingInfo/RangeSwitch/On"));
}

}  // namespace
}  // namespace e2e
