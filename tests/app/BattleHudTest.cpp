// The battle HUD, end to end: what a player sees of a battle on the scripted server, read
// back from the widgets, with the player's taps through the UI driver and their requests
// checked at the wire.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "BattleHudFixture.h"
#include "battle/EntityFSM.h"
#include "battle/Iselfplayer.h"
#include "core/GameObjectPool.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Describe.h"
#include "engine/ui/Label.h"
#include "hud/AltarManager.h"
#include "hud/CPChanggeManager.h"
#include "hud/CrticalStrikeManager.h"
#include "hud/MiniMapWindow.h"
#include "hud/ProgressBarInterface.h"
#include "hud/UIAltarSelect.h"
#include "hud/UIBuffOrlinInterface.h"
#include "hud/UIMiniMapElement.h"
#include "hud/XueTiaoUI.h"
#include "ui/WindowManager.h"

namespace hudtest {
namespace {

using Vantrel::FSM::FsmState;

// Every live object that carries a component of type T.
// Every live component of type T, but for idle instances the pool keeps (the pool makes some
// of them ahead after each scene load).
template <typename T>
std::vector<T*> AllLive() {
    std::vector<T*> out;
    engine::GameObject* pool = Vantrel::GameObjectPool::Instance().Root();
    for (T* c : engine::Runtime::Get().FindObjectsOfType<T>(true)) {
        const bool idle = pool && c->transform()->IsChildOf(pool->transform()) && !c->gameObject()->activeSelf();
        if (!idle) out.push_back(c);
    }
    return out;
}
template <typename T>
std::string PathsOf(const std::vector<T*>& live) {
    std::string s;
    for (T* c : live) s += UiDriver::PathOf(c->gameObject()) + " ";
    return s;
}

class BattleHudTest : public BattleHudFixture {};

TEST_F(BattleHudTest, TheMainHudFollowsTheNoticesAndTheRecordStrip) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    for (const char* window : {"UIMainWindow(Clone)", "SkillWindow(Clone)", "MiniMapWindow(Clone)", "EnemyWindow(Clone)"})
        EXPECT_TRUE(Shown(window)) << window;

    // The own portrait.
    EXPECT_EQ(Text(kAvatar + "bar red/Label"), "600/600");
    EXPECT_EQ(Text(kAvatar + "bar blue/Label"), "300/300");
    EXPECT_FLOAT_EQ(Fill(kAvatar + "bar red/Foreground"), 1);
    EXPECT_EQ(SpriteName(kAvatar + "touxiang_Sprite"), "2");  // the hero-choice head of 10002
    const int answered = pings.Answered();
    for (int i = 0; i < 100 && pings.Answered() == answered; ++i) ASSERT_NO_FATAL_FAILURE(RunFor(0.1));
    ASSERT_TRUE(WaitFor([&] { return Shown(kAvatar + "PingIcon/GreenIcon"); })) << "ping";
    EXPECT_FALSE(Shown(kAvatar + "PingIcon/RedIcon"));

    // The clock starts with the battle's start time.
    ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    EXPECT_EQ(Text(kRecord + "Time/TimeLabel").size(), 5u);
    EXPECT_EQ(Text(kRecord + "Time/TimeLabel").substr(0, 3), "00:");

    // A bolt: MP falls; a kill: kills, assists, CP, experience and the level follow.
    Notice("send MpChange { guid: 5001 mp: 150 reason: SkillConsume }",
           [&] { return Text(kAvatar + "bar blue/Label") == "150/300"; });
    EXPECT_FLOAT_EQ(Fill(kAvatar + "bar blue/Foreground"), 0.5f);
    const int gm = server->LogCount("GCToSS.GMCmd");
    Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("kill");
    ASSERT_TRUE(WaitFor([&] { return server->LogCount("GCToSS.GMCmd") > gm && Text(kAvatar + "level_Label") == "2"; }));
    EXPECT_EQ(Text(kRecord + "Kill/KillLabel"), "1");
    EXPECT_EQ(Text(kRecord + "Dead/DeadLabel"), "0");
    EXPECT_EQ(Text(kRecord + "CP/CpLabel"), "300");
    EXPECT_EQ(Text(kAvatar + "bar yellow/Label"), "120/160");  // 100 + 60 for level 2
    // An assist of the local hero.
    Notice("send HeroAssist { guid: 5001 assist: 2 }", [&] { return Text(kRecord + "Assists/AssistsLabel") == "2"; });
    // HP falls; the bases' bars follow their buildings.
    Notice("send HPChange { guid: 5001 hp: 450 reason: NormalHurt }", [&] { return Text(kAvatar + "bar red/Label") == "450/600"; });
    Notice("send NotifyHPInfo { hpinfo { guid: 2 curhp: 300 maxhp: 1200 } }",
           [&] { return std::fabs(Fill(kRecord + "UndeadLifeBar/xts") - 0.25f) < 1e-4f; });
    EXPECT_FLOAT_EQ(Fill(kRecord + "ElfLifeBar/xts"), 1);
    EXPECT_TRUE(Reported("HP: 450/600"));
    EXPECT_TRUE(Reported("kills: 1"));
}

TEST_F(BattleHudTest, EnemyHeadsSlideInNearAndATapLocksTheHeroWhosePortraitShows) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    const std::string head = "EnemyWindow(Clone)/EnemyTeamManager/Head0";
    EXPECT_FALSE(Shown(head));
    EXPECT_NEAR(UiDriver::Find(kMain + "LockPhoto/Adjust/Head")->transform()->localPosition().x, 5000, 1);
    // The enemy hero comes within 20 units: its head slides in with its health.
    Notice("send FreeState { objguid: 5003 pos { x: 3200 z: 2000 } dir { angle: 0 } }", [&] { return Shown(head); });
    ASSERT_NO_FATAL_FAILURE(RunFor(0.3));
    EXPECT_EQ(UiDriver::Find(head)->transform()->localPosition().x, 0);
    EXPECT_EQ(SpriteName(head + "/SpriteShow"), "3");  // the hero-choice head of 10003
    Notice("send HPChange { guid: 5003 hp: 400 reason: SkillHurt }",
           [&] { return std::fabs(Fill(head + "/Progress Bar/Foreground") - 0.5f) < 1e-4f; });

    // The hero locks itself on the nearest enemy; with the wolf locked instead (taps on
    // units belong to the battle input), a tap on the head locks the hero again: the
    // request at the wire, the target's portrait with its bars.
    ASSERT_TRUE(WaitFor([&] { return Shown(head + "/SpriteSelect"); }));
    PlayerManager::Instance->LocalPlayer->SetSyncLockTarget(Entity(kAllyHero));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    // That lock's request reaches the server before the tap's is counted.
    ASSERT_TRUE(WaitFor([&] { return LastRequest("GCToSS.LockTar") == "GCToSS.LockTar {guid: 5002}"; }));
    EXPECT_FALSE(Shown(head + "/SpriteSelect"));
    EXPECT_EQ(SpriteName(kMain + "LockPhoto/Adjust/Head"), "1");  // the ally, 10001
    ASSERT_NO_FATAL_FAILURE(TapAndExpect(head, "GCToSS.LockTar"));
    EXPECT_EQ(LastRequest("GCToSS.LockTar"), "GCToSS.LockTar {guid: 5003}");
    ASSERT_TRUE(WaitFor([&] { return Shown(head + "/SpriteSelect"); }));
    EXPECT_EQ(SpriteName(kMain + "LockPhoto/Adjust/Head"), "3");
    EXPECT_FLOAT_EQ(Fill(kMain + "LockPhoto/Adjust/Head/HP"), 0.5f);
    EXPECT_TRUE(Shown(kMain + "LockPhoto/Adjust/Head"));
    EXPECT_FALSE(Shown(kMain + "LockPhoto/Adjust/Head/BG2"));  // a hero cannot be absorbed

    // Out of range again: the head slides out and its slot is free.
    Notice("send FreeState { objguid: 5003 pos { x: 8000 z: 8000 } dir { angle: 0 } }", [&] {
        auto e = Entity(kEnemyHero);
        return e && e->realObject && e->realObject->transform()->position().x > 70;
    });
    ASSERT_NO_FATAL_FAILURE(RunFor(0.7));
    EXPECT_FALSE(Shown(head));
}

TEST_F(BattleHudTest, SkillButtonsCastAtTheWireCountDownSwapForFuryAndHoldForTheTooltip) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    const std::string bolt = kSkills + "Button_0";
    EXPECT_EQ(SpriteName(bolt + "/CutBar_0"), "Mage_attack");
    EXPECT_EQ(SpriteName(kSkills + "Button_1/CutBar_1"), "Mage_skill1");
    EXPECT_FALSE(Shown(kSkills + "Button_2"));
    EXPECT_FALSE(Shown(kSkills + "Button_4"));  // no soul yet

    // A tap sends the skill request.
    ASSERT_NO_FATAL_FAILURE(TapAndExpect(bolt, "GCToSS.UseSkill"));
    EXPECT_EQ(LastRequest("GCToSS.UseSkill"), "GCToSS.UseSkill {skillid: 100201}");

    // A cool-down of 10 s with 4 s left: the cover starts at 0.4 and empties in 4 s.
    Notice("send NotifySkillInfo { guid: 5001 skillslot: 0 skillid: 100201 time: 4000 cooldown: 10000 }",
           [&] { return Shown(bolt + "/Cover"); });
    EXPECT_NEAR(Fill(bolt + "/Cover"), 0.4f, 0.02f);
    ASSERT_NO_FATAL_FAILURE(RunFor(2.0));
    EXPECT_NEAR(Fill(bolt + "/Cover"), 0.2f, 0.02f);
    EXPECT_FALSE(Shown(bolt + "/Light"));  // no glow while cooling
    ASSERT_NO_FATAL_FAILURE(RunFor(2.1));
    EXPECT_FALSE(Shown(bolt + "/Cover"));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.3));
    EXPECT_TRUE(Shown(bolt + "/Light"));
    EXPECT_TRUE(Reported("skill 1 Arcane Bolt: cooling, 4 s"));
    EXPECT_TRUE(Reported("skill 1 Arcane Bolt: ready"));

    // Fury swaps the hero skills for the fury skills, and back.
    Notice("send FuryState { guid: 5001 state: 2 }", [&] { return Shown(kSkills + "Button_2"); });
    EXPECT_TRUE(Shown(kSkills + "Button_3"));
    EXPECT_FALSE(Shown(bolt));
    Notice("send FuryState { guid: 5001 state: 0 }", [&] { return Shown(bolt); });
    EXPECT_FALSE(Shown(kSkills + "Button_2"));

    // Held 1.3 s: the tooltip opens, closes on release, and no skill is requested.
    const int casts = server->LogCount("GCToSS.UseSkill");
    ASSERT_TRUE(UiDriver::Press(kSkills + "Button_1", true).ok);
    ASSERT_NO_FATAL_FAILURE(RunFor(1.3));
    ASSERT_TRUE(Shown("SkillInfoPanel(Clone)"));
    EXPECT_EQ(Text("SkillInfoPanel(Clone)/Skill_Name"), "Fireball");
    EXPECT_EQ(Text("SkillInfoPanel(Clone)/Skill_Level"), "2");
    ASSERT_TRUE(UiDriver::Press(kSkills + "Button_1", false).ok);
    ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    EXPECT_FALSE(Shown("SkillInfoPanel(Clone)"));
    EXPECT_EQ(server->LogCount("GCToSS.UseSkill"), casts);
}

TEST_F(BattleHudTest, TheCountdownThenTheDeathWindowCountsToRevivalWithBuyBackAndItsPrice) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    // The countdown before the start: tens and units, a tick a second, closed at 0.
    Notice("send BattleDelayTime { delayTime: 5500 }", [&] { return Shown("Countdown(Clone)"); });
    EXPECT_EQ(SpriteName("Countdown(Clone)/Minute"), "0");
    EXPECT_EQ(SpriteName("Countdown(Clone)/Second"), "5");
    ASSERT_NO_FATAL_FAILURE(RunFor(1.1));
    EXPECT_EQ(SpriteName("Countdown(Clone)/Second"), "4");
    ASSERT_NO_FATAL_FAILURE(RunFor(4.0));
    EXPECT_FALSE(Shown("Countdown(Clone)"));

    // The hero dies: 12 s to revival, a buy-back for 150 gold.
    const int gm = server->LogCount("GCToSS.GMCmd");
    Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("die");
    ASSERT_TRUE(WaitFor([&] { return server->LogCount("GCToSS.GMCmd") > gm && Shown("DeathInterface(Clone)"); }));
    const std::string digits = "DeathInterface(Clone)/ResurrectionTime/";
    ASSERT_TRUE(WaitFor([&] { return Shown(digits + "Minute1"); }));
    EXPECT_EQ(SpriteName(digits + "Minute2") + SpriteName(digits + "Minute1"), "12");
    EXPECT_FALSE(Shown(digits + "Minute3"));
    EXPECT_EQ(Text("DeathInterface(Clone)/RecoveryBtn/Gold/Number"), "150");
    EXPECT_TRUE(Shown("DeathInterface(Clone)/RecoveryBtn/Gold"));
    EXPECT_TRUE(Reported("death: buy-back for 150 gold"));
    // The skill bar lies under the death window.
    EXPECT_FALSE(UiDriver::Click(kSkills + "Button_0").ok);

    // Buy-back: the request at the wire; the rebirth closes the window.
    ASSERT_NO_FATAL_FAILURE(TapAndExpect("DeathInterface(Clone)/RecoveryBtn/Button", "GCToSS.BuReborn"));
    ASSERT_TRUE(WaitFor([&] { return !Shown("DeathInterface(Clone)"); }));
    ASSERT_TRUE(WaitFor([] { return Entity(kLocalHero)->StateValue() == static_cast<int>(FsmState::FSM_STATE_FREE); }));
}

TEST_F(BattleHudTest, MinimapIconsPerUnitColouredByCampRefreshedOnceASecondAndHeldInsideTheMap) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    auto* map = Vantrel::View::WindowManager::Instance().GetWindow<Vantrel::View::MiniMapWindow>(EWindowType::EWT_MiniMapWindow);
    ASSERT_TRUE(map && map->IsVisible());
    // Camp A sees its side at the bottom: the panel is not turned.
    EXPECT_NEAR(map->mMapPanel->localEulerAngles().z, 0, 0.01f);
    auto pathOf = [&](std::uint64_t id) {
        auto* icon = map->mMapElementDic.Find(id);
        return icon && *icon ? (*icon)->resPath : std::string("<none>");
    };
    EXPECT_EQ(pathOf(kLocalHero), "Guis/Play/PlayerIconGreen");
    EXPECT_EQ(pathOf(kEnemyHero), "Guis/Play/PlayerIconRed");
    EXPECT_EQ(pathOf(kSoldierA), "Guis/Play/SoldierIconGreen");
    EXPECT_EQ(pathOf(kSoldierB), "Guis/Play/SoldierIconRed");
    EXPECT_EQ(pathOf(kWolf), "Guis/Play/CreepsIconSmall");
    EXPECT_EQ(pathOf(1), "Guis/Play/BaseIcon");
    EXPECT_EQ(pathOf(3), "Guis/Play/TowerIcon");
    EXPECT_EQ(pathOf(7), "Guis/Play/BarracksIcon");
    EXPECT_EQ(pathOf(9), "Guis/Play/ShopIcon");
    EXPECT_EQ(map->mMapElementDic.Count(), 16u);

    // A soldier far outside the map: its icon waits for the next refresh, then sits on the edge.
    auto iconPos = [&](std::uint64_t id) { return (*map->mMapElementDic.Find(id))->transform()->localPosition(); };
    Notice("send FreeState { objguid: 6001 pos { x: 90000 z: -5000 } dir { angle: 0 } }",
           [&] { return Entity(kSoldierA)->realObject->transform()->position().x > 100; });
    const engine::Vector3 before = iconPos(kSoldierA);
    EXPECT_LT(before.x, 160);
    ASSERT_NO_FATAL_FAILURE(RunFor(1.05));
    EXPECT_FLOAT_EQ(iconPos(kSoldierA).x, 160);
    EXPECT_FLOAT_EQ(iconPos(kSoldierA).y, 0);

    // A dead soldier loses its icon at the next refresh; one out of sight at once.
    Notice("send DeadState { objguid: 6001 pos { x: 3000 z: 3000 } dir { angle: 0 } }",
           [] { return Entity(kSoldierA)->IsDead(); });
    ASSERT_NO_FATAL_FAILURE(RunFor(1.05));
    EXPECT_EQ(pathOf(kSoldierA), "<none>");
    Notice("send DisappearInfo { guid: 6002 }", [] { return !Entity(kSoldierB); });
    EXPECT_EQ(pathOf(kSoldierB), "<none>");

    // An own tower hit by a damage skill: the spoken warning, the first of the run. Later hits
    // within 10 s sound the alert once; one more than 10 s after it sounds it again.
    Notice("send HitTar { guid: 5003 effectid: 3001 targuid: 3 }", [&] { return Reported("warning: our base is under attack"); });
    auto alerts = [&] { return std::count(reports.begin(), reports.end(), std::string("warning: alert sound")); };
    EXPECT_EQ(alerts(), 0);
    ASSERT_NO_FATAL_FAILURE(RunFor(2));
    Notice("send HitTar { guid: 5003 effectid: 3001 targuid: 3 }", [&] { return alerts() == 1; });
    ASSERT_NO_FATAL_FAILURE(RunFor(3));
    // A notice sent behind the hit marks its arrival.
    std::string error;
    ASSERT_TRUE(server->Inject("gate", "send HitTar { guid: 5003 effectid: 3001 targuid: 3 }", error)) << error;
    Notice("send HPChange { guid: 3 hp: 777 reason: SkillHurt }", [&] { return Entity(3)->Hp == 777; });
    EXPECT_EQ(alerts(), 1);
    ASSERT_NO_FATAL_FAILURE(RunFor(8));
    Notice("send HitTar { guid: 5003 effectid: 3001 targuid: 3 }", [&] { return alerts() == 2; });
    EXPECT_EQ(std::count(reports.begin(), reports.end(), std::string("warning: our base is under attack")), 1);
}

TEST_F(BattleHudTest, LifePlatesFollowTheirUnitsAndLeaveWithThem) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    // Every unit with a model has a plate; a building only while the local hero locks it,
    // a shop never.
    for (std::uint64_t id : {kLocalHero, kAllyHero, kEnemyHero, kSoldierA, kSoldierB, kWolf})
        EXPECT_TRUE(Entity(id)->XueTiao) << id;
    auto self = PlayerManager::Instance->LocalPlayer;
    EXPECT_FALSE(Entity(3)->XueTiao);
    self->SetSyncLockTarget(Entity(3));
    ASSERT_TRUE(Entity(3)->XueTiao);
    EXPECT_EQ(Entity(3)->XueTiao->mResName, "Guis/Play/TowerLifePlateGreen");
    self->SetSyncLockTarget(Entity(4));
    EXPECT_FALSE(Entity(3)->XueTiao);
    EXPECT_TRUE(Entity(4)->XueTiao);
    EXPECT_FALSE(Entity(9)->XueTiao);
    EXPECT_EQ(Entity(kEnemyHero)->XueTiao->mResName, "Guis/Play/HeroLifePlateRed");
    EXPECT_EQ(Entity(kLocalHero)->XueTiao->mResName, "Guis/Play/HeroLifePlateGreen");
    EXPECT_EQ(Entity(kWolf)->XueTiao->mResName, "Guis/Play/CreepsLifePlate");
    EXPECT_EQ(Entity(kSoldierB)->XueTiao->mResName, "Guis/Play/SoldierLifePlateRed");

    // A hero's plate: name, level, HP, MP; a hit of 200 of 800 leaves a trail a quarter wide.
    auto* plate = dynamic_cast<XueTiaoPlayer*>(Entity(kEnemyHero)->XueTiao.get());
    ASSERT_TRUE(plate);
    Notice("send NotifyAFPData { guid: 5003 info { type: 11 value: 800 } }", [&] { return plate->labelName->text() == "Mira"; });
    Notice("send LevelInfo { guid: 5003 level: 3 }", [&] { return plate->labelLevel->text() == "3"; });
    EXPECT_FLOAT_EQ(plate->hpFill(), 1);
    Notice("send HPChange { guid: 5003 hp: 600 reason: SkillHurt }", [&] { return plate->hpFill() < 1; });
    EXPECT_FLOAT_EQ(plate->hpFill(), 0.75f);
    EXPECT_EQ(plate->trailWidth(), 25);
    EXPECT_FLOAT_EQ(plate->hideSlider->localPosition().x, 75);
    ASSERT_NO_FATAL_FAILURE(RunFor(1.2));
    EXPECT_LE(plate->trailFill(), 0);
    Notice("send MpChange { guid: 5003 mp: 125 reason: SkillConsume }", [&] { return plate->mpFill() < 1; });
    EXPECT_FLOAT_EQ(plate->mpFill(), 0.5f);

    // The plate hangs over its unit and follows it.
    const float before = plate->transform()->position().x;
    Notice("send FreeState { objguid: 5003 pos { x: 7000 z: 8000 } dir { angle: 0 } }",
           [&] { return Entity(kEnemyHero)->realObject->transform()->position().x < 75; });
    ASSERT_NO_FATAL_FAILURE(RunFor(0.1));
    EXPECT_NE(plate->transform()->position().x, before);

    // A soldier out of sight goes back to the pool with its plate.
    engine::Ref<engine::GameObject> soldierPlate = Entity(kSoldierB)->XueTiao->gameObject();
    Notice("send DisappearInfo { guid: 6002 }", [] { return !Entity(kSoldierB); });
    ASSERT_TRUE(soldierPlate);
    EXPECT_FALSE(soldierPlate->GetComponent<XueTiaoUI>()->mNeedUpdate);
    EXPECT_EQ(Vantrel::GameObjectPool::Instance().IdleCount("Guis/Play/SoldierLifePlateRed"), 1u);
}

TEST_F(BattleHudTest, FloatingNumbersChannelBarAndBuffRow) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    // A critical hit: the number pops up over the unit and is gone after its stay and fade.
    ASSERT_TRUE(CrticalStrikeManager::Instance);
    Notice("send NotifyBlastHurt { guid: 5003 blasthp: -350 }", [] { return CrticalStrikeManager::Instance->showing() == 1; });
    EXPECT_TRUE(Reported("critical hit: 350!"));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.6));
    EXPECT_EQ(CrticalStrikeManager::Instance->showing(), 0);
    // A CP gain rises and fades in 0.8 s.
    ASSERT_TRUE(CPChanggeManager::Instance);
    Notice("send PersonCPChange { guid: 5001 cp: 123000 }", [] { return CPChanggeManager::Instance->showing() == 1; });
    EXPECT_EQ(CPChanggeManager::Instance->CpAddList[0]->shownDigits(), "123");
    ASSERT_NO_FATAL_FAILURE(RunFor(0.9));
    EXPECT_EQ(CPChanggeManager::Instance->showing(), 0);

    // The channel bar fills over an absorb and stays full until the result.
    Notice("send AbsorbBegin { guid: 5001 monsterguid: 7001 }", [] { return ProgressBarInterface::shown(); });
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5));
    ASSERT_TRUE(ProgressBarInterface::Instance);
    EXPECT_NEAR(ProgressBarInterface::Instance->progressBar->fillAmount(), 0.5f, 0.03f);
    ASSERT_NO_FATAL_FAILURE(RunFor(2.0));
    EXPECT_FLOAT_EQ(ProgressBarInterface::Instance->progressBar->fillAmount(), 1);
    EXPECT_TRUE(ProgressBarInterface::shown());
    Notice("send AbsorbRes { guid: 5001 res: false }", [] { return !ProgressBarInterface::shown(); });

    // The buff row: an icon and a timer cover rising as the buff runs out.
    const std::string slot = kMain + "BuffRow/Buff1/";
    EXPECT_FALSE(Shown(slot + "Background"));
    Notice("send BuffEffect { guid: 5001 effectid: 1001 uniqueid: 21 targuid: 5003 time: 2000 state: 0 }",
           [&] { return Shown(slot + "Background"); });
    EXPECT_EQ(SpriteName(slot + "Background"), "buff_slow");
    ASSERT_NO_FATAL_FAILURE(RunFor(1.0));
    EXPECT_GT(Fill(slot + "Sprite"), 0.3f);
    Notice("send BuffEffect { guid: 5001 effectid: 1001 uniqueid: 21 targuid: 5003 state: 1 }",
           [&] { return !Shown(slot + "Background"); });
}

TEST_F(BattleHudTest, SoulChoiceWhenBothSlotsAreFullSendsTheReplacedSlot) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    auto self = PlayerManager::Instance->LocalPlayer;
    Notice("send LevelInfo { guid: 5001 level: 9 }", [&] { return self->Level == 9; });
    Notice("send AbsorbRes { guid: 5001 res: true absorb1: 21002 absorb2: 21003 }", [&] { return self->AbsorbSlot(1) == 21003; });
    // The two souls show on the soul buttons.
    ASSERT_TRUE(WaitFor([&] { return Shown(kSkills + "Button_5"); }));
    EXPECT_EQ(SpriteName(kSkills + "Button_4/CutBar_4"), "112");
    // The wolf comes near and the player taps it to lock it; a tap on its portrait opens the
    // soul choice instead of an absorb request.
    Notice("send FreeState { objguid: 7001 pos { x: 2500 z: 2000 } dir { angle: 0 } }",
           [] { return Entity(kWolf)->realObject->transform()->position().x < 30; });
    const int locks = server->LogCount("GCToSS.LockTar");
    ASSERT_NO_FATAL_FAILURE(TapUnit(kWolf));
    ASSERT_TRUE(WaitFor([&] { return server->LogCount("GCToSS.LockTar") > locks; }));
    EXPECT_EQ(LastRequest("GCToSS.LockTar"), "GCToSS.LockTar {guid: 7001}");
    EXPECT_EQ(self->LockTarget(), Entity(kWolf));
    ASSERT_TRUE(WaitFor([&] { return Shown(kMain + "LockPhoto/Adjust/Head/BG2"); }));
    EXPECT_EQ(SpriteName(kMain + "LockPhoto/Adjust/Head"), "111");
    const int absorbs = server->LogCount("GCToSS.Absorb");
    ASSERT_TRUE(UiDriver::Click(kMain + "LockPhoto/Adjust/Head").ok);
    ASSERT_TRUE(WaitFor([&] { return Shown("UISoulsReplace(Clone)"); }));
    EXPECT_EQ(server->LogCount("GCToSS.Absorb"), absorbs);
    const std::string souls = "UISoulsReplace(Clone)/Postion/HeadShow/";
    EXPECT_EQ(SpriteName(souls + "LastSelect/HalfPhoto"), "111");
    EXPECT_EQ(SpriteName(souls + "SoldierSelect/Soldier2/HalfPhoto"), "112");  // slot 0
    EXPECT_EQ(SpriteName(souls + "SoldierSelect/Soldier1/HalfPhoto"), "113");  // slot 1
    // Soldier1 at level 9 replaces the soul of slot 1; a double tap chooses once.
    ASSERT_NO_FATAL_FAILURE(DoubleTapAndExpect(souls + "SoldierSelect/Soldier1", "GCToSS.Absorb"));
    EXPECT_EQ(LastRequest("GCToSS.Absorb"), "GCToSS.Absorb {removeid: 1}");
    ASSERT_TRUE(WaitFor([&] { return !Shown("UISoulsReplace(Clone)"); }));
}

TEST_F(BattleHudTest, TheAltarPanelReportsTheChosenSoldierAndTheAltarShowsItsHead) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    auto self = PlayerManager::Instance->LocalPlayer;
    Notice("send AbsorbRes { guid: 5001 res: true absorb1: 21001 }", [&] { return self->AbsorbSlot(0) == 21001; });
    // The server says which soldier altar 7 sends: its head appears over it.
    Notice("send NotifyAltarBSIco { altarid: 7 objtype: 21002 optype: 0 }",
           [] { return AltarManager::Instance && AltarManager::Instance->GetAsignedAltarHead(7) && AltarManager::Instance->GetAsignedAltarHead(7)->head; });
    EXPECT_EQ(SpriteName(kMain + "AltarManager/AltarSoldierHead(Clone)/Head"), "112");
    // The hero walks into its altar: the panel shows the altar's soldier and the soul held.
    Notice("send FreeState { objguid: 5001 pos { x: 2000 z: 7000 } dir { angle: 0 } }", [] { return static_cast<bool>(UIAltarSelect::Instance); });
    const std::string panel = "UIAltarSoldierSelect(Clone)/Select/HeadShow/";
    ASSERT_TRUE(WaitFor([&] { return Shown(panel + "LastSelect/HalfPhoto"); }));
    EXPECT_EQ(SpriteName(panel + "LastSelect/HalfPhoto"), "112");
    EXPECT_EQ(SpriteName(panel + "SoldierSelect/Soldier1/HalfPhoto"), "111");
    // Choosing the wolf reports it for this altar, once for a double tap; the head changes at
    // once; the panel closes.
    ASSERT_NO_FATAL_FAILURE(DoubleTapAndExpect(panel + "SoldierSelect/Soldier1", "GCToSS.ReportAltarStrawSolder"));
    EXPECT_EQ(LastRequest("GCToSS.ReportAltarStrawSolder"), "GCToSS.ReportAltarStrawSolder {type: 21001 index: 7}");
    EXPECT_EQ(SpriteName(kMain + "AltarManager/AltarSoldierHead(Clone)/Head"), "111");
    ASSERT_NO_FATAL_FAILURE(RunFor(1.6));
    EXPECT_FALSE(UIAltarSelect::Instance);
    EXPECT_EQ(UiDriver::Find("UIAltarSoldierSelect(Clone)"), nullptr);
}

TEST_F(BattleHudTest, AfterTheBattleNothingOfTheHudIsLeft) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    ASSERT_FALSE(AllLive<XueTiaoUI>().empty());
    Notice("send NotifyBlastHurt { guid: 5003 blasthp: 90 }", [] { return CrticalStrikeManager::Instance->showing() == 1; });
    const int gm = server->LogCount("GCToSS.GMCmd");
    Ctrl().EmsgToss_eMsgToGSToCSFromGC_GMCmd("win");
    ASSERT_TRUE(WaitFor([&] { return server->LogCount("GCToSS.GMCmd") > gm && InState(GameStateType::GS_Over); }));
    EXPECT_FALSE(Shown("UIMainWindow(Clone)"));
    EXPECT_FALSE(ProgressBarInterface::shown());
    ASSERT_NO_FATAL_FAILURE(RunFor(18.5, 0.1));
    ASSERT_TRUE(WaitFor([] { return InState(GameStateType::GS_Room); })) << "not back in the room";
    // No plate, no HUD window, no mark or number is left, and no HUD listener.
    EXPECT_TRUE(AllLive<XueTiaoUI>().empty()) << PathsOf(AllLive<XueTiaoUI>());
    EXPECT_TRUE(AllLive<UIMiniMapElement>().empty()) << PathsOf(AllLive<UIMiniMapElement>());
    EXPECT_TRUE(AllLive<CrticalStrike>().empty()) << PathsOf(AllLive<CrticalStrike>());
    EXPECT_TRUE(AllLive<UIAltarInHead>().empty());
    EXPECT_FALSE(CrticalStrikeManager::Instance);
    EXPECT_FALSE(CPChanggeManager::Instance);
    EXPECT_FALSE(UIBuffOrlinInterface::Instance);
    for (const auto& [type, window] : Vantrel::View::WindowManager::Instance().mWidowDic)
        if (window->GetScenseType() == EScenesType::EST_Play) {
            EXPECT_FALSE(window->mRoot) << Vantrel::EnumName(type);
        }
    for (EGameEvent id : {EGameEvent::eGameEvent_LockTarget, EGameEvent::eGameEvent_LocalPlayerSkillCD,
                          EGameEvent::eGameEvent_AddOrDelEnemy, EGameEvent::eGameEvent_UpdateMiniMap,
                          EGameEvent::eGameEvent_ChangeMapState, EGameEvent::eGameEvent_GamePlayEnter,
                          EGameEvent::eGameEvent_NotifyDeathEnter, EGameEvent::eGameEvent_SkillDescribleType})
        EXPECT_EQ(EventCenter::ListenerCount(id), 0u) << Vantrel::EnumName(id);
}

}  // namespace
}  // namespace hudtest

namespace hudtest {
namespace {

// What the HUD windows show, as text.
std::vector<std::string> HudPicture() {
    std::vector<std::string> lines;
    for (const char* window : {"UIMainWindow(Clone)", "SkillWindow(Clone)", "EnemyWindow(Clone)", "MiniMapWindow(Clone)"}) {
        engine::GameObject* root = UiDriver::Find(window);
        if (!root) continue;
        for (const std::string& line : engine::ui::DescribeVisible(root))
            if (line.find("TimeLabel") == std::string::npos)  // the clock goes on
                lines.push_back(std::string(window) + "/" + line);
    }
    return lines;
}

class BattleHudBadInputTest : public BattleHudFixture {};

TEST_F(BattleHudBadInputTest, NoticesNamingUnknownUnitsSkillsOrBuffsLeaveTheHudAsItWasWithOneLineEach) {
    ASSERT_NO_FATAL_FAILURE(PlayToBattle());
    for (int i = 0; i < 100 && !Shown(kAvatar + "PingIcon/GreenIcon"); ++i) ASSERT_NO_FATAL_FAILURE(RunFor(0.1));
    const std::vector<std::string> before = HudPicture();
    const std::size_t plates = AllLive<XueTiaoUI>().size();
    const struct {
        const char* notice;
        const char* logged;  // what the one line names
    } cases[] = {
        {"send HPChange { guid: 424242 hp: 1 reason: SkillHurt }", "424242"},
        {"send MpChange { guid: 424242 mp: 1 reason: SkillConsume }", "424242"},
        {"send NotifyBlastHurt { guid: 424242 blasthp: -100 }", "424242"},
        {"send FuryState { guid: 424242 state: 2 }", "424242"},
        {"send RebornTimes { masterguid: 424242 sendtimes: 0 gold: 10 remain_times: 5000 reborn_time: 1 }", "424242"},
        {"send NotifySkillInfo { guid: 5001 skillslot: 0 skillid: 999999 time: 3000 cooldown: 5000 }", "999999"},
        {"send BuffEffect { guid: 5001 effectid: 99999 uniqueid: 77 targuid: 5001 time: 1000 state: 0 }", "99999"},
        {"send NotifyAltarBSIco { altarid: 4242 objtype: 21001 optype: 0 }", "4242"},
    };
    for (const auto& c : cases) {
        log.Clear();
        std::string error;
        ASSERT_TRUE(server->Inject("gate", c.notice, error)) << error;
        ASSERT_TRUE(WaitFor([&] { return log.Count(c.logged) > 0; })) << c.notice;
        ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
        EXPECT_EQ(log.Count(c.logged), 1) << c.notice;
    }
    EXPECT_EQ(HudPicture(), before);
    EXPECT_EQ(AllLive<XueTiaoUI>().size(), plates);
    EXPECT_FALSE(Shown("DeathInterface(Clone)"));
}

}  // namespace
}  // namespace hudtest
