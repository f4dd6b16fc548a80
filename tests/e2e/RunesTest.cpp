// The rune windows as a player meets them against the scripted game server: the rune page
// equips and takes off runes through the server's answers within the slots the account
// level unlocks and sums their effects; three runes of one level combine; a rune refreshes
// with a card or for gold. Requests are checked at the wire byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GCToCS.pb.h"
#include "MarketSession.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneEquipModel.h"
#include "ui/GameUserModel.h"

using engine::ui::UiDriver;
using Vantrel::Model::GameUserModel;
using Vantrel::Model::MarketRuneListModel;

namespace e2e {
namespace {

const std::string kHomeTab = kLobby + "StartMenuManager/StartMenuBtn/Homepage";
const std::string kRunePage = "RuneEquip(Clone)/";
const std::string kRuneBag = kRunePage + "Package/Grid/";
const std::string kSlots = kRunePage + "EquipBlank/";
const std::string kCombine = "RuneCombine(Clone)/";
const std::string kCombineBag = kCombine + "Package/Grid/";
const std::string kRefresh = "RuneRefresh(Clone)/";
const std::string kRefreshBag = kRefresh + "Package/Grid/";
const std::string kRefreshCards = kRefresh + "ScrollPackage/List/Grid/";
constexpr int kEquip = 8221, kUnequip = 8222, kCompose = 8223, kRecoin = 8503;

// The server's answers: the slot it picks, the bag after each change, the combine's and the
// refreshes' results.
const char* kRuneRules = R"(
on gate EuipRunes where { runeid: 120001 }
  send NotifyRunesList { runes_slot_info { slotpos: 0 runeid: 120001 page: 0 } runesbaginfo { runeid: 120001 num: 4 gottime: 1 } }
on gate EuipRunes where { runeid: 120101 }
  send NotifyRunesList { runes_slot_info { slotpos: 1 runeid: 120101 page: 0 } runesbaginfo { runeid: 120101 num: 0 gottime: 1 } }
on gate UnEuipRunes where { pos: 1 }
  send UnloadRune { page: 0 pos: 1 }
  send NotifyRunesList { runesbaginfo { runeid: 120101 num: 1 gottime: 1 } }
on gate ComposeRunes
  wait 1 messages
  send NotifyRunesList { runesbaginfo { runeid: 120004 num: 0 } runesbaginfo { runeid: 120005 num: 1 gottime: 2 } }
  send NotifyCurGold { gold: 4990 }
on gate AskRecoinRune where { rune_id: 120003 cost: 130007 }
  send NotifyRunesList { runesbaginfo { runeid: 120003 num: 1 } runesbaginfo { runeid: 120016 num: 1 gottime: 3 } }
  send NotifyOtherItemInfo { item { item_id: 130007 item_num: 0 } }
on gate AskRecoinRune where { rune_id: 120002 }
  send NotifyRunesList { runesbaginfo { runeid: 120002 num: 0 } runesbaginfo { runeid: 120006 num: 1 gottime: 4 } }
  send NotifyCurGold { gold: 4990 }
)";

template <typename M>
M Msg(std::initializer_list<std::uint32_t> runes) {
    M m;
    for (std::uint32_t r : runes) m.add_runesid(r);
    return m;
}

GCToCS::EuipRunes Equip(std::uint32_t rune) {
    GCToCS::EuipRunes m;
    m.set_runeid(rune);  // position 0, the default, is not written
    return m;
}


class RunesTest : public MarketSession {
protected:
    void TearDown() override {
        Vantrel::Model::RuneEquipModel::Instance().pagenum = 0;
        MarketSession::TearDown();
    }
    // The lobby with the bag and level given, the home page on.
    void LogInWithBag(const std::string& bag, int level) {
        ASSERT_NO_FATAL_FAILURE(LogInWith(kRuneRules));
        // The level comes after the bag on the one connection: once it is there, so is the bag.
        // The login's own record may carry the same level, so the wait starts from a level
        // that no notice has.
        GameUserModel::Instance().UserLevel = -1;
        ASSERT_NO_FATAL_FAILURE(Inject(bag));
        ASSERT_NO_FATAL_FAILURE(Inject("send NotifyUserLvInfo { curlv: " + std::to_string(level) + " curexp: 0 }"));
        ASSERT_TRUE(WaitFor([&] { return GameUserModel::Instance().UserLevel == level; }));
        auto r = UiDriver::Toggle(kHomeTab);
        ASSERT_TRUE(r.ok) << r.error;
        Frame();
    }
    void OpenRunePage() {
        ASSERT_NO_FATAL_FAILURE(Click("HomePage(Clone)/MenuBtn/Runes"));
        ASSERT_TRUE(Shown(kRunePage + "CloseBtn"));
    }
    std::vector<std::string> Items(const std::string& grid) const {
        std::vector<std::string> out;
        engine::GameObject* g = UiDriver::Find(grid.substr(0, grid.size() - 1));
        if (!g) return out;
        for (auto* t : g->transform()->children())
            out.push_back(t->gameObject()->name() + "x" + Text(grid + t->gameObject()->name() + "/NumLabel"));
        return out;
    }
};

TEST_F(RunesTest, TheRunePageEquipsAndTakesOffThroughTheServerWithinTheUnlockedSlots) {
    // A bag with a rune the table lacks, a negative count (none owned) and the largest count.
    ASSERT_NO_FATAL_FAILURE(LogInWithBag(
        "send NotifyRunesList { runesbaginfo { runeid: 120001 num: 5 } runesbaginfo { runeid: 120999 num: 3 } "
        "runesbaginfo { runeid: 120101 num: 1 } runesbaginfo { runeid: 120004 num: -5 } "
        "runesbaginfo { runeid: 120006 num: 2147483647 } }",
        6));
    EXPECT_FALSE(MarketRuneListModel::Instance().GetOneRuneInfo(120004));
    ASSERT_NO_FATAL_FAILURE(OpenRunePage());
    EXPECT_EQ(Items(kRuneBag), (std::vector<std::string>{"120001x5", "120101x1", "120006x2147483647"}));
    EXPECT_EQ(SpriteOf(kRuneBag + "120001/Icon"), "rune_might");
    EXPECT_EQ(Text(kRuneBag + "120001/StausLabel"), "Physical attack +1.5");
    // Level 6 unlocks two slots; the slots took their indexes as names.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Active(kSlots + std::to_string(i) + "/Lock"), i >= 2) << i;
    EXPECT_EQ(Text(kRunePage + "InfoWindow/Staus"), "");

    // A locked slot says so; an empty one does nothing.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kSlots + "2"));
    ASSERT_NO_FATAL_FAILURE(Click(kSlots + "0"));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(10035)});

    // A bag rune goes to the slot the server picks, with its arrival effect, then its light.
    ASSERT_NO_FATAL_FAILURE(Click(kRuneBag + "120001"));
    ASSERT_TRUE(WaitFor([&] { return Active(kSlots + "0/1"); }));
    ExpectBody(Bodies(kEquip).at(0), Equip(120001), "10 c1 a9 07");
    EXPECT_EQ(SpriteOf(kSlots + "0/1"), "rune_might");
    EXPECT_EQ(Text(kRuneBag + "120001/NumLabel"), "4");
    EXPECT_NE(UiDriver::Find(kSlots + "0/1/slot_flash(Clone)"), nullptr);
    ASSERT_NO_FATAL_FAILURE(RunFor(0.8));
    EXPECT_EQ(UiDriver::Find(kSlots + "0/1/slot_flash(Clone)"), nullptr);
    EXPECT_NE(UiDriver::Find(kSlots + "0/1/slot_light(Clone)"), nullptr);
    EXPECT_EQ(Text(kRunePage + "InfoWindow/Staus"), "Physical attack +1.5\n");

    // A rune whose id ends in the same two digits adds into the same line; its last copy
    // leaves the bag list.
    ASSERT_NO_FATAL_FAILURE(Click(kRuneBag + "120101"));
    ASSERT_TRUE(WaitFor([&] { return Active(kSlots + "1/2"); }));
    EXPECT_EQ(Text(kRunePage + "InfoWindow/Staus"), "Physical attack +2.7\n");
    EXPECT_EQ(UiDriver::Find(kRuneBag + "120101"), nullptr);

    // Both unlocked slots are full: another rune is refused here, nothing is sent.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kRuneBag + "120006"));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(10035)});
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Bodies(kEquip).size(), 2u);

    // Taking a rune off goes through the server too; its effect leaves the sum.
    ASSERT_NO_FATAL_FAILURE(Click(kSlots + "1"));
    ASSERT_TRUE(WaitFor([&] { return !Active(kSlots + "1/2"); }));
    GCToCS::UnEuipRunes off;  // page 0, the default, is not written
    off.set_pos(1);
    ExpectBody(Bodies(kUnequip).at(0), off, "18 01");
    EXPECT_EQ(Text(kRunePage + "InfoWindow/Staus"), "Physical attack +1.5\n");
    ASSERT_TRUE(WaitFor([&] { return Text(kRuneBag + "120101/NumLabel") == "1"; }));

    // At level 30 with every slot filled the page is full.
    ASSERT_NO_FATAL_FAILURE(Click(kRunePage + "CloseBtn"));
    std::string full = "send NotifyRunesList {";
    for (int i = 0; i < 10; ++i)
        full += " runes_slot_info { slotpos: " + std::to_string(i) + " runeid: 120006 page: 0 }";
    ASSERT_NO_FATAL_FAILURE(Inject(full + " }"));
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyUserLvInfo { curlv: 30 curexp: 0 }"));
    ASSERT_TRUE(WaitFor([] { return GameUserModel::Instance().UserLevel == 30; }));
    ASSERT_NO_FATAL_FAILURE(OpenRunePage());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Active(kSlots + std::to_string(i) + "/Lock")) << i;
    EXPECT_EQ(SpriteOf(kSlots + "9/10"), "rune_bulwark");
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kRuneBag + "120001"));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(10034)});
}

TEST_F(RunesTest, ThreeRunesOfOneLevelCombineThroughTheServerAndOthersSendNothing) {
    ASSERT_NO_FATAL_FAILURE(LogInWithBag(
        "send NotifyRunesList { runesbaginfo { runeid: 120004 num: 3 } runesbaginfo { runeid: 120001 num: 2 } "
        "runesbaginfo { runeid: 120002 num: 1 } runesbaginfo { runeid: 120014 num: 3 } "
        "runesbaginfo { runeid: 120015 num: 3 } runesbaginfo { runeid: 120006 num: 3 } }",
        3));
    ASSERT_NO_FATAL_FAILURE(OpenRunePage());
    ASSERT_NO_FATAL_FAILURE(Click(kRunePage + "CombineBtn"));
    ASSERT_TRUE(Shown(kCombine + "CloseBtn"));
    const std::string button = kCombine + "CombineBtn";

    // Two level-1 runes and a level-2 one: no combine, no cost.
    ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120001"));
    ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120001"));
    EXPECT_EQ(UiDriver::Find(kCombineBag + "120001"), nullptr);  // both copies are in the slots
    ExpectNoClick(button);
    ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120002"));
    ExpectNoClick(button);
    EXPECT_FALSE(Shown(kCombine + "Cost"));
    // Back to the bag: one copy returns to the list.
    ASSERT_NO_FATAL_FAILURE(Click(kCombine + "CombineSlot/0"));
    EXPECT_EQ(Text(kCombineBag + "120001/NumLabel"), "1");
    ASSERT_NO_FATAL_FAILURE(Click(kCombine + "CombineSlot/1"));
    ASSERT_NO_FATAL_FAILURE(Click(kCombine + "CombineSlot/2"));
    EXPECT_EQ(Text(kCombineBag + "120002/NumLabel"), "1");

    // Three level-6 runes cannot combine; three level-5 ones show the cost, but the highest
    // level that combines is 4, so the press only says so.
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120015"));
    ExpectNoClick(button);
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Click(kCombine + "CombineSlot/" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120014"));
    EXPECT_EQ(Text(kCombine + "Cost/CostLabel"), "1200");
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(button));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(10042)});
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Click(kCombine + "CombineSlot/" + std::to_string(i)));

    // Three level-1 runes cost 10 gold; a second press before the answer sends nothing more.
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120004"));
    EXPECT_EQ(UiDriver::Find(kCombineBag + "120004"), nullptr);
    EXPECT_TRUE(Shown(kCombine + "Cost"));
    EXPECT_EQ(Text(kCombine + "Cost/CostLabel"), "10");
    ASSERT_NO_FATAL_FAILURE(Click(button));
    ASSERT_NO_FATAL_FAILURE(Click(button));
    ASSERT_NO_FATAL_FAILURE(Flush());  // the server answers after this next request
    ASSERT_EQ(Bodies(kCompose).size(), 1u);
    ExpectBody(Bodies(kCompose)[0], Msg<GCToCS::ComposeRunes>({120004, 120004, 120004}),
               "10 c4 a9 07 10 c4 a9 07 10 c4 a9 07");
    ASSERT_TRUE(WaitFor([] { return MarketRuneListModel::Instance().BagCount(120005) == 1; }));
    EXPECT_FALSE(Shown(kPopup + "Black"));
    // The animation: the new rune in the result slot, then the popup, 2 s after the result.
    ASSERT_NO_FATAL_FAILURE(RunFor(1.1));
    EXPECT_EQ(SpriteOf(kCombine + "CombineSlot/3"), "rune_insight");
    EXPECT_EQ(SpriteOf(kCombine + "CombineSlot/0"), "");
    ASSERT_NO_FATAL_FAILURE(RunFor(1.0));
    ASSERT_TRUE(Shown(kPopup + "Position/Rune"));
    EXPECT_EQ(Text(kPopup + "Position/Rune/NameLabel"), "Insight II");
    EXPECT_EQ(Text(kPopup + "Position/Rune/NumLabel"), "x1");
    EXPECT_EQ(SpriteOf(kPopup + "Position/Rune"), "rune_insight");
    EXPECT_EQ(Text(kCombineBag + "120005/NumLabel"), "1");
    ASSERT_NO_FATAL_FAILURE(Click(kPopup + "Black"));

    // Short of the gold a combine costs: the shortage shows, nothing is sent.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCurGold { gold: 5 }"));
    ASSERT_TRUE(WaitFor([] { return GameUserModel::Instance().mGameUserGold == 5; }));
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Click(kCombineBag + "120006"));
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(button));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(-130902)});
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Bodies(kCompose).size(), 1u);
}

TEST_F(RunesTest, ARuneRefreshesWithACardThatPaysOrForGoldByItsLevel) {
    ASSERT_NO_FATAL_FAILURE(LogInWithBag(
        "send NotifyRunesList { runesbaginfo { runeid: 120003 num: 2 } runesbaginfo { runeid: 120013 num: 1 } "
        "runesbaginfo { runeid: 120002 num: 1 } }",
        3));
    ASSERT_NO_FATAL_FAILURE(
        Inject("send NotifyOtherItemInfo { item { item_id: 130007 item_num: 1 } item { item_id: 130006 item_num: 2 } "
               "item { item_id: 130001 item_num: 1 } }"));
    ASSERT_TRUE(WaitFor([] { return Vantrel::Model::GoodsModel::Instance().m_RuneBaptze.Count() == 3; }));
    ASSERT_NO_FATAL_FAILURE(OpenRunePage());
    ASSERT_NO_FATAL_FAILURE(Click(kRunePage + "WashBtn"));
    ASSERT_TRUE(Shown(kRefresh + "CloseBtn"));
    // The refresh cards only, each with how many and the highest level it takes.
    EXPECT_EQ(Items(kRefreshCards), (std::vector<std::string>{"130007x1", "130006x2"}));
    EXPECT_EQ(Text(kRefreshCards + "130007/LevelLabel"), "3");
    ExpectNoClick(kRefresh + "CombineBtn");

    // A card needs a rune first, and one strong enough for its level.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kRefreshCards + "130007"));
    ASSERT_NO_FATAL_FAILURE(Click(kRefreshBag + "120013"));
    ASSERT_NO_FATAL_FAILURE(Click(kRefreshCards + "130007"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{MsgText(10037), MsgText(10038)}));
    // Another rune takes the slot; the first goes back to the list.
    ASSERT_NO_FATAL_FAILURE(Click(kRefreshBag + "120003"));
    EXPECT_EQ(Text(kRefreshBag + "120013/NumLabel"), "1");
    EXPECT_EQ(Text(kRefreshBag + "120003/NumLabel"), "1");
    EXPECT_EQ(SpriteOf(kRefresh + "CombineSlot/1"), "rune_might");

    // With the card the request goes at once and the card pays.
    ASSERT_NO_FATAL_FAILURE(Click(kRefreshCards + "130007"));
    EXPECT_EQ(UiDriver::Find(kRefreshCards + "130007"), nullptr);
    EXPECT_EQ(SpriteOf(kRefresh + "CombineSlot/0"), "card_refresh3");
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "CombineBtn"));
    ASSERT_TRUE(WaitFor([] { return MarketRuneListModel::Instance().BagCount(120016) == 1; }));
    GCToCS::AskRecoinRune withCard;
    withCard.set_rune_id(120003);
    withCard.set_cost(130007);
    ExpectBody(Bodies(kRecoin).at(0), withCard, "10 c3 a9 07 20 d7 f7 07");
    ASSERT_TRUE(WaitFor([] { return !Vantrel::Model::GoodsModel::Instance().m_RuneBaptze.ContainsKey(130007); }));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.9));
    ASSERT_TRUE(Shown(kPopup + "Position/Rune"));
    EXPECT_EQ(Text(kPopup + "Position/Rune/NameLabel"), "Insight IV");
    ASSERT_NO_FATAL_FAILURE(Click(kPopup + "Black"));
    EXPECT_EQ(Text(kRefreshBag + "120016/NumLabel"), "1");

    // Without a card a level-2 rune costs 10 gold, after a confirmation; closing it sends nothing.
    ASSERT_NO_FATAL_FAILURE(Click(kRefreshBag + "120002"));
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "CombineBtn"));
    ASSERT_TRUE(Shown(kBox + "Status/Button"));
    EXPECT_EQ(Text(kBox + "Status/Tip2"), "Refreshing this rune costs 10 gold");
    ASSERT_NO_FATAL_FAILURE(Click(kBox + "CloseBtn"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Bodies(kRecoin).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "CombineBtn"));
    ASSERT_NO_FATAL_FAILURE(Click(kBox + "Status/Button"));
    ASSERT_TRUE(WaitFor([] { return MarketRuneListModel::Instance().BagCount(120006) == 1; }));
    GCToCS::AskRecoinRune forGold;
    forGold.set_rune_id(120002);
    ExpectBody(Bodies(kRecoin).at(1), forGold, "10 c2 a9 07");
    ASSERT_NO_FATAL_FAILURE(RunFor(0.9));
    EXPECT_EQ(Text(kPopup + "Position/Rune/NameLabel"), "Bulwark I");
    ASSERT_NO_FATAL_FAILURE(Click(kPopup + "Black"));

    // A level-4 rune costs 70 gold: with 5 the confirmation leads to the shortage only.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCurGold { gold: 5 }"));
    ASSERT_TRUE(WaitFor([] { return GameUserModel::Instance().mGameUserGold == 5; }));
    ASSERT_NO_FATAL_FAILURE(Click(kRefreshBag + "120013"));
    ASSERT_NO_FATAL_FAILURE(Click(kRefresh + "CombineBtn"));
    EXPECT_EQ(Text(kBox + "Status/Tip2"), "Refreshing this rune costs 70 gold");
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kBox + "Status/Button"));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(-130902)});
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(Bodies(kRecoin).size(), 2u);
}

}  // namespace
}  // namespace e2e
