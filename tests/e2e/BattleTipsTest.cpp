// The battle's tips end to end, against the scripted server with real frames: the help tips
// of an ordinary battle (CP, low health, the shop opened by its button, full fury) and their
// report at the wire, the warning ring of a tower that hits the hero, the opening tip of map
// 1002, and the advanced tips of the second tutorial battle chosen on the battle-mode page,
// where the help tips stay off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "IntoBattleSession.h"
#include "battle/EntityManager.h"
#include "battle/GameDefine.h"
#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "net/CGLCtrl_GameLogic.h"
#include "testkit/EventRecorder.h"
#include "tutorial/tips/AdvancedGuideWindow.h"
#include "tutorial/tips/BuildingAtkWarningManager.h"
#include "ui/WindowManager.h"

#include "ScriptedLogin.h"

namespace e2e {
namespace {

using Vantrel::GameEntity::EntityManager;
using Vantrel::GameState::GameStateType;

constexpr std::uint64_t kHeroObj = 5001, kTower = 7001;

// Login as in the demo; a quick battle on map 1002 or the second tutorial battle (map 1005).
// The local hero stands at (20, 20), an enemy tower at (26, 26). GM commands play the rest.
const std::string kTipsScript = kScriptedLogin + R"(
on gate AskQuickBattle
  send RoomBaseInfo { roomid: 1 mapid: 1002 }
  send BattleSeatPosInfo { posinfo { pos: 1 guid: 1001 nickname: "Ranger" ifmaster: true ifready: true headid: 1 gold: 5000 } }
  send BattleBaseInfo { battleid: 9001 mapid: 1002 ifReconnect: false }
on gate AskCSCreateGuideBattle
  send RoomBaseInfo { roomid: 2 mapid: 1005 }
  send BattleSeatPosInfo { posinfo { pos: 1 guid: 1001 nickname: "Ranger" ifmaster: true ifready: true headid: 1 gold: 5000 } }
  send BattleBaseInfo { battleid: 9002 mapid: 1005 ifReconnect: false }
on gate AskEnterBattle
  send BattleStateChange { state: 0 statetimeleft: 30 }
on gate SelectHero
  send GSToGC.HeroInfo { heroposinfo { pos: 1 heroid: ${msg.heroid} } }
  send BattleStateChange { state: 2 statetimeleft: 0 }
on gate LoadComplete
  send BattleStateChange { state: 3 statetimeleft: 0 }
  send BattleSpanTime { spanTime: ${now} }
  send BattleDelayTime { delayTime: 3000 }
  send GOAppear {
    info { masterguid: 1001 objguid: 5001 camp: 1 pos { x: 2000 z: 2000 } dir { angle: 15708 } hp: 600 mp: 300 obj_type: ObjType_Hero obj_type_id: 10002 }
    info { objguid: 7001 camp: 2 pos { x: 2600 z: 2600 } dir { angle: 0 } hp: 3000 obj_type: ObjType_NPC obj_type_id: 22001 }
  }
  send NotifyHPInfo { hpinfo { guid: 5001 curhp: 600 maxhp: 600 } hpinfo { guid: 7001 curhp: 3000 maxhp: 3000 } }
  send SecondGuideTask { taskinfo { taskid: 20004 num: 1 } }
on gate GMCmd where { cmd: "cp" }
  send CurCP { targetguid: 5001 person_cp: 1500000 team_cp: 1500000 }
on gate GMCmd where { cmd: "lowcp" }
  send CurCP { targetguid: 5001 person_cp: 1499000 team_cp: 1499000 }
on gate GMCmd where { cmd: "gain" }
  send PersonCPChange { guid: 5001 cp: 50000 }
on gate GMCmd where { cmd: "hurt" }
  send NotifyHPInfo { hpinfo { guid: 5001 curhp: 100 maxhp: 600 } }
on gate GMCmd where { cmd: "heal" }
  send NotifyHPInfo { hpinfo { guid: 5001 curhp: 600 maxhp: 600 } }
on gate GMCmd where { cmd: "fury" }
  send FuryState { guid: 5001 state: 1 }
on gate GMCmd where { cmd: "calm" }
  send FuryState { guid: 5001 state: 0 }
on gate GMCmd where { cmd: "towerhit" }
  send HitTar { guid: 7001 effectid: 1 targuid: 5001 }
on gate GMCmd where { cmd: "late" }
  send BattleSpanTime { spanTime: 1 }
)";

const std::string kBoot = "SecondaryBoot(Clone)/";
const std::string kAdv = "UIGuideInfo(Clone)/";

class BattleTipsTest : public IntoBattleSession {
protected:
    void SetUp() override {
        IntoBattleSession::SetUp();
        // The advanced tips' window keeps its queue from one showing to the next: tips that
        // waited for a slot in an earlier test's battle would show first in this one.
        auto& windows = Vantrel::View::WindowManager::Instance();
        if (auto* tips = windows.GetWindow<Vantrel::View::AdvancedGuideWindow>(EWindowType::EMT_AdvancedGuideWindow))
            tips->AdGuideShowTaskQueue.clear();
        rec_.Listen<GameDefine::EFuryState>(EGameEvent::eGameEvent_FuryStateInfo);
        rec_.Listen<std::uint64_t, std::uint32_t, std::uint64_t>(EGameEvent::eGameEvent_BroadcastBeAtk);
    }
    // How many notices of the event the client has handled so far.
    int Handled(const std::string& event) const {
        int n = 0;
        for (const std::string& name : rec_.Names()) n += name.rfind(event, 0) == 0 ? 1 : 0;
        return n;
    }
    void EnterBattle(bool tutorial) {
        ASSERT_NO_FATAL_FAILURE(StartServer(kTipsScript));
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(LogInToLobby());
        if (tutorial) {
            ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
            ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Training"));
            ASSERT_NO_FATAL_FAILURE(Click(kPage + "TrainingInterface/MapSelect/Grid/1002"));
            ASSERT_TRUE(Got("8240 GCToCS.AskCSCreateGuideBattle {mapid: 1001 ntype: second}"));
            ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Hero); })) << "no hero selection";
        } else {
            ASSERT_NO_FATAL_FAILURE(IntoHeroSelection(1002));
        }
        ASSERT_NO_FATAL_FAILURE(PickHero(10002));
        ASSERT_TRUE(WaitFor([] {
            auto tower = EntityManager::Find(kTower);
            auto hero = EntityManager::Find(kHeroObj);
            return tower && tower->realObject && hero && hero->realObject;
        })) << "tower " << (EntityManager::Find(kTower) ? 1 : 0) << " hero " << (EntityManager::Find(kHeroObj) ? 1 : 0);
        ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    }
    // A GM command's answer, waited for until `done` holds.
    void Gm(const std::string& cmd, const std::function<bool()>& done) {
        CGLCtrl_GameLogic::Instance().EmsgToss_eMsgToGSToCSFromGC_GMCmd(cmd);
        ASSERT_TRUE(WaitFor(done)) << "after GM " << cmd;
        ASSERT_NO_FATAL_FAILURE(RunFor(0.1));
    }
    static engine::GameObject* Ring() {
        auto tower = EntityManager::Find(kTower);
        engine::Transform* t = tower && tower->realObject ? tower->realObject->transform()->Find("guangquan_jianta(Clone)") : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static int Rings() {
        int n = 0;
        auto tower = EntityManager::Find(kTower);
        if (!tower || !tower->realObject) return 0;
        engine::Transform* m = tower->realObject->transform();
        for (int i = 0; i < m->childCount(); ++i)
            if (m->GetChild(i)->gameObject()->name() == "guangquan_jianta(Clone)") ++n;
        return n;
    }
    static bool TipOn(const std::string& path) { return engine::ui::UiDriver::IsShown(kBoot + path); }

    testkit::EventRecorder rec_;
};

TEST_F(BattleTipsTest, AnOrdinaryBattleShowsItsHelpTipsRingsTheTowerAndShowsTheOpeningTip) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(false));
    // Map 1002 opens with its tip, gone once the battle clock reads 5 s.
    EXPECT_TRUE(engine::ui::UiDriver::IsShown("TPS1(Clone)"));

    // CP: 1499 shows nothing, 1500 the shop tip.
    ASSERT_NO_FATAL_FAILURE(Gm("lowcp", [] { return EntityManager::Find(kHeroObj)->Cp == 1499; }));
    EXPECT_FALSE(TipOn("ShopCp"));
    ASSERT_NO_FATAL_FAILURE(Gm("cp", [] { return TipOn("ShopCp"); }));
    EXPECT_TRUE(TipOn("ShopCp/Arrow"));

    // Low health shows the way back to base until the hero is healed.
    ASSERT_NO_FATAL_FAILURE(Gm("hurt", [] { return TipOn("BackCity"); }));
    ASSERT_NO_FATAL_FAILURE(Gm("heal", [] { return !TipOn("BackCity"); }));

    // The shop's own button opens it and the tip points at the goods; closing hides the tip.
    ASSERT_NO_FATAL_FAILURE(Click("UIMainWindow(Clone)/ExtraButton/Adjust/ShopBtn"));
    ASSERT_TRUE(WaitFor([] { return TipOn("ToBuy"); })) << "no shop tip";
    ASSERT_NO_FATAL_FAILURE(Click("Shop(Clone)/CancelButton"));
    ASSERT_TRUE(WaitFor([] { return !TipOn("ToBuy"); }));

    // Full fury: shown once, and reported done at once as its one showing.
    ASSERT_NO_FATAL_FAILURE(Gm("fury", [] { return TipOn("FurySkill"); }));
    ASSERT_TRUE(Got("16404 GCToSS.StepID {stepid: 20003 type: 3}"));
    ASSERT_NO_FATAL_FAILURE(Gm("calm", [] { return !TipOn("FurySkill"); }));
    const int furies = Handled("eGameEvent_FuryStateInfo");
    ASSERT_NO_FATAL_FAILURE(Gm("fury", [&] { return Handled("eGameEvent_FuryStateInfo") > furies; }));
    EXPECT_FALSE(TipOn("FurySkill"));
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 16404 "), 1);

    // The tower that hits the hero is ringed once; its next hits make no second ring.
    EXPECT_EQ(Rings(), 0);
    ASSERT_NO_FATAL_FAILURE(Gm("towerhit", [] { return Ring() != nullptr; }));
    EXPECT_TRUE(Ring()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(RunFor(1));
    const int hits = Handled("eGameEvent_BroadcastBeAtk");
    ASSERT_NO_FATAL_FAILURE(Gm("towerhit", [&] { return Handled("eGameEvent_BroadcastBeAtk") > hits; }));
    ASSERT_NO_FATAL_FAILURE(RunFor(0.2));
    EXPECT_EQ(Rings(), 1);
    // The manager lives as long as the process: a warning of an earlier battle may still wait
    // out its 30 s there, for a building that is gone.
    const auto& warnings = Vantrel::GuideDate::BuildingAtkWarningManager::Instance().objDic;
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(), [](const auto& w) { return !w.building.expired(); }), 1);

    // The server puts the battle's start far back: the opening tip goes.
    ASSERT_NO_FATAL_FAILURE(Gm("late", [] { return !engine::ui::UiDriver::IsShown("TPS1(Clone)"); }));
}

TEST_F(BattleTipsTest, TheSecondTutorialBattleQueuesAdvancedTipsAndShowsNoHelpTips) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(true));
    ASSERT_TRUE(WaitFor([] { return engine::ui::UiDriver::Find(kAdv + "Anchor") != nullptr; })) << "no advanced tips";
    EXPECT_FALSE(engine::ui::UiDriver::IsShown("TPS1(Clone)"));

    ASSERT_NO_FATAL_FAILURE(Gm("fury", [] { return engine::ui::UiDriver::IsShown(kAdv + "Anchor/Slot1"); }));
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kAdv + "Anchor/Slot1/BG/DynamicLabel"), "Fury full");
    ASSERT_NO_FATAL_FAILURE(Gm("towerhit", [] { return engine::ui::UiDriver::IsShown(kAdv + "Anchor/Slot2"); }));
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kAdv + "Anchor/Slot2/BG/DynamicLabel"), "Tower attack");
    ASSERT_NO_FATAL_FAILURE(Gm("gain", [] { return engine::ui::UiDriver::IsShown(kAdv + "Anchor/Slot3"); }));
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kAdv + "Anchor/Slot3/BG/DynamicLabel"), "CP gained");
    // Resting triggers queue nothing more.
    const int hits = Handled("eGameEvent_BroadcastBeAtk");
    ASSERT_NO_FATAL_FAILURE(Gm("towerhit", [&] { return Handled("eGameEvent_BroadcastBeAtk") > hits; }));
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kAdv + "Anchor/Slot1/BG/DynamicLabel"), "Fury full");
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kAdv + "Anchor/Slot3/BG/DynamicLabel"), "CP gained");

    // A tap on the tower tip opens its details; continue dismisses it.
    ASSERT_NO_FATAL_FAILURE(Click(kAdv + "Anchor/Slot2/BG"));
    ASSERT_TRUE(engine::ui::UiDriver::IsShown(kAdv + "UIGuideWindow"));
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kAdv + "UIGuideWindow/TopText"), "Towers");
    ASSERT_NO_FATAL_FAILURE(Click(kAdv + "UIGuideWindow/Button"));
    EXPECT_FALSE(engine::ui::UiDriver::IsShown(kAdv + "UIGuideWindow"));
    EXPECT_EQ(engine::ui::UiDriver::TextOf(kAdv + "Anchor/Slot2/BG/DynamicLabel"), "CP gained");
    EXPECT_FALSE(engine::ui::UiDriver::IsShown(kAdv + "Anchor/Slot3"));

    // The help tips stay off on a tutorial map: the server's list was ignored.
    ASSERT_NO_FATAL_FAILURE(Gm("hurt", [] { return EntityManager::Find(kHeroObj)->Hp == 100; }));
    ASSERT_NO_FATAL_FAILURE(Gm("cp", [] { return EntityManager::Find(kHeroObj)->Cp == 1500; }));
    EXPECT_FALSE(TipOn("BackCity"));
    EXPECT_FALSE(TipOn("ShopCp"));
    EXPECT_EQ(GateCount("recv 16404 "), 0);
}

}  // namespace
}  // namespace e2e
