// The end of a battle and watching one, end to end against the scripted server: the score
// screen with its rows and the experience bar, back into the room by its button; and an
// account in a spectator seat, whose screen follows the battle and the hero it chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudBattleSession.h"
#include "battle/SmoothFollow.h"
#include "config/AccountTables.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "core/GameMethod.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "hud/ScoreCtrl.h"
#include "hud/UIShop.h"
#include "hud/UIViewer.h"
#include "hud/UIViewerPersonInfo.h"

namespace e2e {
namespace {

using Vantrel::GameState::GameStateType;

// The player's battle ends in a win; four camp A rows and one camp B row come back (the
// board has three rows a camp), and 1500 experience from 150 at level 3.
const std::string kWinRules = kHudPlayerBattle + R"(
on gate GMCmd where { cmd: "win" }
  send BroadcastBuildingDestory { buildingguid: 2 building_camp: 2 killer_guid: 5001 killer_camp: 1 }
  send BattleFinish { bulidguid: 2 }
  send BroadcastBatteleRes {
    ifwin: true
    resinfo { objguid: 5001 heroid: 10002 nickname: "Ranger" curlevel: 6 killtimes: 3 deadtimes: 1 asstimes: 2 totalcp: 1250999 lasthit: 40 camgpid: 1 }
    resinfo { objguid: 5003 heroid: 10003 nickname: "Mira" curlevel: 5 killtimes: 1 deadtimes: 3 asstimes: 0 totalcp: 900000 lasthit: 22 camgpid: 2 }
    resinfo { objguid: 5002 heroid: 10001 nickname: "Dorn" curlevel: 4 killtimes: 0 deadtimes: 1 asstimes: 3 totalcp: 700000 lasthit: 12 camgpid: 3 }
    resinfo { objguid: 5004 heroid: 10001 nickname: "Ash" curlevel: 4 camgpid: 5 }
    resinfo { objguid: 5006 heroid: 10001 nickname: "Vale" curlevel: 3 camgpid: 1 }
  }
  send BroadcastBattelePersonalRes { got_gold: 120 old_lv: 3 old_exp: 150 cur_lv: 5 cur_exp: 370 got_exp: 1500 }
on gate AskReEnterRoom
  send RoomBaseInfo { roomid: 1 mapid: 1001 }
)";

// The account sits in seat 7 and watches Dorn (camp id 1) and Mira (camp id 2).
const char* kWatchRules = R"(
on gate AskQuickBattle
  send RoomBaseInfo { roomid: 1 mapid: 1001 }
  send BattleSeatPosInfo {
    posinfo { pos: 1 guid: 1002 nickname: "Dorn" ifmaster: true ifready: true headid: 2 gold: 3000 }
    posinfo { pos: 2 guid: 1003 nickname: "Mira" ifready: true headid: 3 gold: 3000 }
    posinfo { pos: 7 guid: 1001 nickname: "Ranger" ifready: true headid: 1 gold: 5000 }
  }
  send BattleBaseInfo { battleid: 9001 mapid: 1001 ifReconnect: false }
on gate GMCmd where { cmd: "start" }
  send GSToGC.HeroInfo { heroposinfo { pos: 1 heroid: 10001 } }
  send GSToGC.HeroInfo { heroposinfo { pos: 2 heroid: 10003 } }
  send BattleStateChange { state: 2 statetimeleft: 0 }
on gate LoadComplete
  send BattleStateChange { state: 3 statetimeleft: 0 }
  send BattleSpanTime { spanTime: ${now} }
  send GOAppear {
    info { masterguid: 1002 objguid: 5002 camp: 1 pos { x: 2000 z: 2600 } dir { angle: 0 } hp: 700 mp: 200 obj_type: ObjType_Hero obj_type_id: 10001 }
    info { masterguid: 1003 objguid: 5003 camp: 2 pos { x: 8000 z: 8000 } dir { angle: 31416 } hp: 800 mp: 250 obj_type: ObjType_Hero obj_type_id: 10003 }
  }
  send NotifyHPInfo { hpinfo { guid: 5002 curhp: 350 maxhp: 700 } hpinfo { guid: 5003 curhp: 800 maxhp: 800 } }
  send NotifyMPInfo { mpinfo { guid: 5002 curmp: 200 maxmp: 200 } mpinfo { guid: 5003 curmp: 50 maxmp: 250 } }
  send BroadcastBattleHeroInfo {
    heroinfo { guid: 5003 nickname: "Mira" level: 2 campid: 2 headid: 3 hp: 800 mp: 250 masterguid: 1003 heroid: 10003 kills: 1 }
    heroinfo { guid: 5002 nickname: "Dorn" level: 1 campid: 1 headid: 2 hp: 700 mp: 200 masterguid: 1002 heroid: 10001 }
  }
  send NotifyHeroInfo { guid: 5003 level: 2 }
  send NotifyOBAppear { obid: 1001 camp: 1 }
  send NotifyGoodsInfo { guid: 5003 info { num: 2 pos: 3 tyepid: 1008 statetime: 4000 } }
  send NotifyGoodsInfo { guid: 5002 info { num: 1 pos: 0 tyepid: 1001 } }
on gate GMCmd where { cmd: "record" }
  send HeroKills { guid: 5002 kills: 3 }
  send CurCP { targetguid: 5002 person_cp: 12500 team_cp: 20000 }
  send NotifyKillNPC { guid: 5002 killnum: 7 }
  send NotifyHPInfo { hpinfo { guid: 2 curhp: 1500 maxhp: 6000 } }
  send CurDeadTimes { objguid: 5003 deadtimes: 1 killer_camp: 1 reasonheroguid: 5002 camp: 2 herostate: 1 herotitle: 10018 }
on gate GMCmd where { cmd: "change" }
  send GOSkillCD { guid: 5003 skillid: 100302 time: 4000 }
  send NotifyGoodsInfo { guid: 5003 info { num: 1 pos: 0 tyepid: 1005 } }
on gate GMCmd where { cmd: "dorn falls" }
  send HPChange { guid: 5002 hp: 0 reason: NormalHurt }
  send RebornTimes { masterguid: 5002 sendtimes: ${now} gold: 0 remain_times: 3000 reborn_time: 1 }
on gate GMCmd where { cmd: "dorn revives" }
  send HPChange { guid: 5002 hp: 700 reason: NormalHurt }
on gate GMCmd where { cmd: "late" }
  send BroadcastBattleHeroInfo { heroinfo { guid: 5004 nickname: "Ash" level: 3 campid: 3 headid: 4 hp: 600 mp: 100 masterguid: 1004 heroid: 10001 } }
  send GOAppear {
    info { masterguid: 1004 objguid: 5004 camp: 1 pos { x: 2600 z: 2600 } dir { angle: 0 } hp: 600 mp: 100 obj_type: ObjType_Hero obj_type_id: 10001 }
  }
  send NotifyHPInfo { hpinfo { guid: 5004 curhp: 600 maxhp: 600 } }
  send HPChange { guid: 5004 hp: 150 reason: NormalHurt }
on gate GMCmd where { cmd: "stranger" }
  send HeroKills { guid: 7777 kills: 9 }
  send CurCP { targetguid: 7777 person_cp: 99000 team_cp: 0 }
  send NotifyGoodsInfo { guid: 7777 info { num: 1 pos: 0 tyepid: 1005 } }
  send GOSkillCD { guid: 7777 skillid: 100302 time: 9000 }
)";

const std::string kScore = "ShowScore(Clone)/";
const std::string kViewer = "UIViewer(Clone)/";

class SettlementAndWatchingTest : public HudBattleSession {};

float Need(int level) {
    const LevelConfigInfo* row = ConfigReader::LevelXmlInfoDict().Find(level);
    return row ? row->LevelUpExp : 0;
}

TEST_F(SettlementAndWatchingTest, TheScoreScreenShowsTheResultTheRowsAndTheClimbingBarAndLeadsBackToTheRoom) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kWinRules));
    Gm("win");
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Over); }));
    ASSERT_TRUE(WaitFor([&] { return !Vantrel::Ctrl::ScoreCtrl::Instance().mListMentDate.empty(); }));
    // Six seconds into the battle's end the score screen opens.
    ASSERT_NO_FATAL_FAILURE(RunFor(5.5));
    EXPECT_FALSE(Shown(kScore + "BackButton"));
    std::vector<std::string> levels;
    for (int i = 0; i < 60 && !Shown(kScore + "BackButton"); ++i) ASSERT_NO_FATAL_FAILURE(RunFor(0.02, 0.02));
    ASSERT_TRUE(Shown(kScore + "BackButton")) << "no score screen";
    EXPECT_TRUE(Shown(kScore + "results/Win"));
    EXPECT_FALSE(Shown(kScore + "results/Lose"));
    // Camp A in rows 1-3 in arrival order (the fourth camp A hero has no row), camp B from row 4.
    EXPECT_EQ(Text(kScore + "Player/Player1/Name"), "Ranger");
    EXPECT_EQ(Text(kScore + "Player/Player1/Kills"), "3");
    EXPECT_EQ(Text(kScore + "Player/Player1/CP"), "1250");
    EXPECT_EQ(Text(kScore + "Player/Player1/LastHits"), "40");
    EXPECT_EQ(Text(kScore + "Player/Player2/Name"), "Dorn") << "camp id 3 plays for camp A";
    EXPECT_EQ(Text(kScore + "Player/Player3/Name"), "Ash");
    EXPECT_EQ(Text(kScore + "Player/Player4/Name"), "Mira");
    EXPECT_EQ(Text(kScore + "Player/Player4/Death"), "3");
    EXPECT_FALSE(Shown(kScore + "Player/Player5")) << "no stale row";
    EXPECT_FALSE(Shown(kScore + "Player/Player6"));
    EXPECT_EQ(Text(kScore + "PlayerGet/Gold/Num"), "120");
    EXPECT_EQ(Text(kScore + "PlayerGet/Name"), "Ranger");

    // The bar climbs from 150 / need(3) through level 4 and stops at the rest in level 5.
    const float need3 = Need(3), need4 = Need(4), need5 = Need(5);
    ASSERT_GT(need3, 0);
    ASSERT_LT(150 + 1500, need3 + need4 + need5) << "the table changed: the numbers below assume two level-ups";
    ASSERT_GE(150 + 1500, need3 + need4);
    levels.push_back(Text(kScore + "PlayerGet/EXP/Level"));
    for (int i = 0; i < 400 && Text(kScore + "PlayerGet/EXP/Level") != "5"; ++i) {
        ASSERT_NO_FATAL_FAILURE(RunFor(0.02, 0.02));
        if (levels.back() != Text(kScore + "PlayerGet/EXP/Level")) levels.push_back(Text(kScore + "PlayerGet/EXP/Level"));
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"3", "4", "5"}));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5, 0.02));
    const int rest = static_cast<int>(150 + 1500 - need3 - need4);
    EXPECT_EQ(Text(kScore + "PlayerGet/EXP/EXPNum"), std::to_string(rest) + " / " + std::to_string(static_cast<int>(need5)));
    EXPECT_NEAR(Fill(kScore + "PlayerGet/EXP/Bar"), rest / need5, 1e-3f);

    // The back button: the screen closes and the room is asked for at once, once for a
    // double click.
    const int asked = GateCount("recv 8268");
    ASSERT_TRUE(engine::ui::UiDriver::Click(kScore + "BackButton").ok);
    (void)engine::ui::UiDriver::Click(kScore + "BackButton");
    Frame();
    EXPECT_FALSE(Shown(kScore + "BackButton"));
    ASSERT_TRUE(WaitFor([&] { return GateCount("recv 8268") == asked + 1; })) << "no back-to-room request";
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room); }, std::chrono::seconds(20)));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 8268"), asked + 1);
}

TEST_F(SettlementAndWatchingTest, ASpectatorSeesTheBoardTheRecordAndTheChosenHerosItemsAndSkills) {
    // The pointer rests on the map, away from the edges that scroll the spectator's camera.
    engine::Input::InjectMouseMove({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kWatchRules, false));
    ASSERT_TRUE(WaitFor([] { return UIViewer::Instance && UIViewerPersonInfo::Instance; })) << "no spectator layout";
    EXPECT_FALSE(engine::ui::UiDriver::Find("UIMainWindow(Clone)")) << "no player HUD for a spectator";
    ASSERT_TRUE(WaitFor([&] { return Text(kViewer + "BattleInfo/temp/Team/BlueTeam/Player2/Name/Label") == "Mira"; }));
    // The board's rows follow the camp ids, whatever order the heroes came in.
    EXPECT_EQ(Text(kViewer + "BattleInfo/temp/Team/BlueTeam/Player1/Name/Label"), "Dorn");
    EXPECT_EQ(Text(kViewer + "BattleInfo/temp/Team/BlueTeam/Player2/Kill"), "1");
    EXPECT_EQ(Text(kViewer + "GameRecord/Panel/Kill/Spirit/KillLabel"), "0");

    // The heads: Dorn's half health, Mira's fifth of mana; the camera follows camp id 1.
    const std::string heads = kViewer + "Heads/";
    EXPECT_NEAR(Fill(heads + "Player1/Position/HP"), 0.5f, 1e-4f);
    EXPECT_NEAR(Fill(heads + "Player2/Position/MP"), 0.2f, 1e-4f);
    EXPECT_EQ(Text(heads + "Player2/Position/Level"), "2");
    EXPECT_FALSE(Shown(heads + "Player3/Position/Portrait")) << "a head without a hero";
    SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera();
    ASSERT_TRUE(follow);
    auto model = [](std::uint64_t id) { return Vantrel::GameEntity::EntityManager::Find(id)->realObject->transform(); };
    EXPECT_EQ(follow->target.get(), model(5002));
    const std::string items = kViewer + "Package/Item/";
    EXPECT_EQ(SpriteName(items + "Item1/icon"), "item_sword");
    EXPECT_FALSE(Shown(items + "Item4/icon"));

    // The record: kills, CP and farm on the board; the camp totals after the death count.
    Gm("record");
    ASSERT_TRUE(WaitFor([&] { return Text(kViewer + "GameRecord/Panel/Kill/Spirit/KillLabel") == "3"; }));
    EXPECT_EQ(Text(kViewer + "GameRecord/Panel/Kill/Undeath/KillLabel"), "1");
    EXPECT_EQ(Text(kViewer + "BattleInfo/temp/Team/BlueTeam/Player1/Kill"), "3");
    EXPECT_EQ(Text(kViewer + "BattleInfo/temp/Team/BlueTeam/Player1/CP"), "12");
    EXPECT_EQ(Text(kViewer + "BattleInfo/temp/Team/BlueTeam/Player1/Fram"), "7");
    EXPECT_EQ(Text(kViewer + "BattleInfo/temp/Team/BlueTeam/Player2/Death"), "1");
    // The record's bars follow both bases: camp B's at a quarter.
    ASSERT_TRUE(WaitFor([&] { return Fill(kViewer + "GameRecord/Panel/zcxt_d/Sprite") < 0.3f; }));
    EXPECT_NEAR(Fill(kViewer + "GameRecord/Panel/zcxt_d/Sprite"), 0.25f, 1e-4f);
    EXPECT_NEAR(Fill(kViewer + "GameRecord/Panel/zcxt_s/Sprite"), 1.0f, 1e-4f);

    // Mira's head: the camera, the items (two potions cooling in slot 4) and her skills.
    ASSERT_NO_FATAL_FAILURE(Click(heads + "Player2"));
    EXPECT_EQ(follow->target.get(), model(5003));
    EXPECT_TRUE(Shown(heads + "Player2/Position/Frame"));
    EXPECT_FALSE(Shown(heads + "Player1/Position/Frame"));
    EXPECT_FALSE(Shown(items + "Item1/icon")) << "Dorn's sword is not hers";
    EXPECT_EQ(SpriteName(items + "Item4/icon"), "item_potion");
    EXPECT_EQ(Text(items + "Item4/LabelCount"), "2");
    EXPECT_TRUE(Shown(items + "Item4/Cover"));
    const HeroConfigInfo* mira = ConfigReader::HeroXmlInfoDict().Find(10003);
    ASSERT_TRUE(mira);
    const SkillManagerConfig* first = ConfigReader::GetSkillManagerCfg(mira->HeroSkillType1);
    ASSERT_TRUE(first);
    const std::string skills = kViewer + "Skills/";
    EXPECT_EQ(SpriteName(skills + "Button_0/CutBar_0"), first->skillIcon);
    EXPECT_FALSE(Shown(skills + "Button_2")) << "the fury skills wait for fury";
    EXPECT_FALSE(Shown(skills + "Button_1/Cover"));

    // As they change: her second skill (16 s) cools down with 4 s left, a pair of boots
    // fills slot 1.
    Gm("change");
    ASSERT_TRUE(WaitFor([&] { return Shown(skills + "Button_1/Cover"); })) << "no skill cool-down";
    EXPECT_NEAR(Fill(skills + "Button_1/Cover"), 0.25f, 0.02f);
    ASSERT_TRUE(WaitFor([&] { return SpriteName(items + "Item1/icon") == "item_boots"; }));
    EXPECT_TRUE(Shown(items + "Item4/icon")) << "the other slots stay";
    // Back to Dorn: his own bag again.
    ASSERT_NO_FATAL_FAILURE(Click(heads + "Player1"));
    EXPECT_EQ(SpriteName(items + "Item1/icon"), "item_sword");
    EXPECT_FALSE(Shown(items + "Item4/icon"));

    // Holding a slot half a second describes its item; letting go closes the description.
    UIItemDestribe* popup = UIItemDestribe::Instance.get();
    ASSERT_TRUE(popup);
    auto press = [&](const std::string& path, bool down) {
        ASSERT_TRUE(engine::ui::UiDriver::Press(path, down).ok) << path;
        Frame();
    };
    ASSERT_NO_FATAL_FAILURE(press(items + "Item1", true));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.3));
    EXPECT_FALSE(popup->active) << "not yet half a second";
    ASSERT_NO_FATAL_FAILURE(RunFor(0.3));
    EXPECT_TRUE(popup->active);
    EXPECT_EQ(popup->ItemName ? popup->ItemName->text() : "", "Iron Sword");
    ASSERT_NO_FATAL_FAILURE(press(items + "Item1", false));
    EXPECT_FALSE(popup->active);

    // Dorn falls: his head greys and counts down the seconds to his revival, which clears it.
    GmUntil("dorn falls", [&] { return Text(heads + "Player1/Position/LabelCount") == "3"; });
    EXPECT_TRUE(Shown(heads + "Player1/Position/Death"));
    EXPECT_TRUE(Shown(heads + "Player1/Position/LabelCount"));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.1));
    EXPECT_EQ(Text(heads + "Player1/Position/LabelCount"), "2");
    GmUntil("dorn revives", [&] { return !Shown(heads + "Player1/Position/Death"); });
    EXPECT_FALSE(Shown(heads + "Player1/Position/LabelCount"));

    // Notices for a hero who is not in the battle change nothing and are logged.
    log.Clear();
    Gm("stranger");
    // One line for the kills and one for the CP; one for the items and one for the skill.
    ASSERT_TRUE(WaitFor([&] { return log.Contains("GOSkillCD: no object 7777"); }));
    EXPECT_EQ(log.Count("of hero 7777, who is not in the battle"), 2);
    EXPECT_EQ(log.Count("NotifyGoodsInfo: no object 7777"), 1);
    EXPECT_EQ(SpriteName(items + "Item1/icon"), "item_sword") << "the followed hero's bag as it was";
    EXPECT_EQ(Text(kViewer + "BattleInfo/temp/Team/BlueTeam/Player1/Kill"), "3");
    EXPECT_EQ(Text(kViewer + "GameRecord/Panel/Kill/Spirit/KillLabel"), "3");
}

// A hero the battle's list names before it comes into sight gets a record of its own at
// first; its head follows the hero's record once it appears.
TEST_F(SettlementAndWatchingTest, ASpectatorsHeadOfAHeroListedBeforeItAppearsFollowsThatHero) {
    engine::Input::InjectMouseMove({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kWatchRules, false));
    ASSERT_TRUE(WaitFor([] { return UIViewer::Instance && UIViewerPersonInfo::Instance; })) << "no spectator layout";
    const std::string heads = kViewer + "Heads/";
    GmUntil("late", [&] { return Vantrel::GameEntity::EntityManager::Find(5004) != nullptr; });
    ASSERT_TRUE(WaitFor([&] { return Fill(heads + "Player3/Position/HP") < 0.5f; })) << "the head missed the hit";
    EXPECT_NEAR(Fill(heads + "Player3/Position/HP"), 0.25f, 1e-4f);
    ASSERT_NO_FATAL_FAILURE(Click(heads + "Player3"));
    SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera();
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->target.get(), Vantrel::GameEntity::EntityManager::Find(5004)->realObject->transform());
}

}  // namespace
}  // namespace e2e
