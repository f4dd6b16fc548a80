// Every window that takes in a server message, opened through the UI, against a hostile
// server that sends each of those messages broken, at the ends of its numbers, with odd texts
// and with lists of 100,000 rows. One table drives it: a group of windows is one test (the
// groups run in parallel), each window names how the player opens it, the messages it takes
// in and how it shows that it still works.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BSToGC.pb.h"
#include "GSToGC.pb.h"
#include "HostileSession.h"
#include "LSToGC.pb.h"
#include "ScriptedLogin.h"
#include "HudBattleSession.h"
#include "battle/EntityManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "game/QelVantrel.h"
#include "net/CGLCtrl_GameLogic.h"

namespace e2e {
namespace {

using Vantrel::GameState::GameStateType;

// The demo's login and lobby, with the answers the windows' requests need.
std::string LobbyScript(const std::string& extra = {}) {
    // getenv returns a null pointer when the variable is unset, and building a std::string from
    // null is not allowed, so "." stands in. The path below is then relative to the working
    // directory, so a run started outside the source root needs VANTREL_SOURCE_DIR set.
    const char* src = std::getenv("VANTREL_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/resources/demo/login.script");
    std::stringstream s;
    // The line breaks around `extra` keep its first rule from joining the last line of
    // login.script when that file ends without one. Callers pass whole rules, such as the Market
    // group's answer to AskBuyGoods.
    s << in.rdbuf() << "\n" << extra << "\n";
    return s.str();
}

// Works like LobbyScript on another file, but takes no extra rules: what the Rooms, TeamMatch and
// HeroSelection groups need beyond the file they inject during the test.
std::string IntoBattleScript() {
    const char* src = std::getenv("VANTREL_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/e2e/IntoBattle.script");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// These constants are path prefixes that end in a slash, so a widget is addressed by appending the
// rest: kHsHome + "MenuBtn/SignUp" is "HomePage(Clone)/MenuBtn/SignUp". Drop the slash from one
// and the paths built on it name nothing.
const std::string kHsHome = "HomePage(Clone)/";
const std::string kHsDaily = "DailyBonus(Clone)/";
const std::string kHsPerson = "PersonalDateOption(Clone)/OptionItems/OptionPersionalData/";
const std::string kHsNotice = "SystemNotice(Clone)/";
const std::string kHsHeroData = "HeroData(Clone)/";
const std::string kHsSocial = "MakeFriends(Clone)/";
const std::string kHsChat = "ChatBox(Clone)/";
// What a field reads after `n` erasures and then `text` typed.
std::string Erased(std::size_t n, const char* text) {
    // Erased(20, "Birch") is 20 backspaces and then 5 letters, 25 characters in all. `n` has to be
    // at least as long as what the field may hold, or the start of the old text stays in front of
    // the new.
    std::string keys(n, '\b');
    keys.append(text);
    return keys;
}
const std::string kHsMail = "Mails(Clone)/";
const std::string kHsTip = "InvitationTips(Clone)/";
const std::string kHsMenu = "MallMenuOption(Clone)/MenuBtn/";
const std::string kHsHeroes = "HeroOption(Clone)/";
const std::string kHsInfo = "SureToBuyHero(Clone)/";
const std::string kHsTimed = "HeroTimeLimit(Clone)/";
const std::string kHsRunes = "RuneOption(Clone)/";
const std::string kHsBuyRune = "PurchaseInterface(Clone)/";
const std::string kHsPopup = "PurchaseSuccess(Clone)/";
const std::string kHsRunePage = "RuneEquip(Clone)/";
const std::string kHsCombine = "RuneCombine(Clone)/";
const std::string kHsRefresh = "RuneRefresh(Clone)/";
const std::string kHsPage = "PvpOrGuideBase(Clone)/";
// Built from kHsPage, so it has to stay below it: strings at namespace scope are initialised from
// top to bottom within a source file, and using kHsPage earlier would read an object not yet
// constructed.
const std::string kHsJoin = kHsPage + "CustomInterface/JoinBattles/";
const std::string kHsRoom = "UIRoom(Clone)/";
const std::string kHsRoomInvite = "InvitationList(Clone)/";
const std::string kHsTeam = "TeamMatch(Clone)/";
const std::string kHsSearch = "MatchSearching(Clone)/";
const std::string kHsHero = "SelectHero(Clone)/";
const std::string kHsMain = "UIMainWindow(Clone)/";
const std::string kHsShop = "Shop(Clone)/";
const std::string kHsBag = "EquipmentWindow(Clone)/Panel/Adjust/Package/";
const std::string kHsBattleInfo = "Information(Clone)/";
const std::string kHsScore = "ShowScore(Clone)/";
const std::string kHsViewer = "UIViewer(Clone)/";
const std::string kHsMask = "UIGuideMask(Clone)/";
const std::string kHsAdvanced = "UIGuideInfo(Clone)/";

// The names of the children of a widget, in their order.
std::vector<std::string> Children(const std::string& path) {
    // A path that finds nothing gives the same empty list as a widget without children. Callers
    // that need a row test for emptiness or wait on it first, because front() on an empty vector
    // is undefined.
    std::vector<std::string> out;
    // Rows that are switched off or already marked for destruction still hang under the transform.
    // They are passed over, so a list that has just been redrawn does not yield the name of a row
    // that is about to go.
    if (engine::GameObject* go = engine::ui::UiDriver::Find(path))
        for (engine::Transform* c : go->transform()->children())
            if (c->gameObject()->activeSelf() && !c->gameObject()->isDestroying()) out.push_back(c->gameObject()->name());
    return out;
}

// The sign-up button stands for the whole home page: while it shows, the tab is not pressed again.
// Unlike BattlePage and Market, this returns straight after the toggle without waiting for the
// page.
void HomeTab(HostileSession& s) {
    if (!s.IsShown(kHsHome + "MenuBtn/SignUp")) s.Toggle(kTabs + "Homepage");
}

// Today's sign-in on the daily window, which shows its rewards in the popup.
void SignIn(HostileSession& s) {
    // The window may still be open from an earlier step of the same session, so the way through
    // the home page is taken only when its close button is not on show.
    if (!s.IsShown(kHsDaily + "CloseBtn")) {
        HomeTab(s);
        s.ClickOn(kHsHome + "MenuBtn/SignUp");
    }
    // Puts the month into a known state whatever came before: four days signed and today still
    // open. That makes the cell named 5 the one to press, and sending the message again lets the
    // same cell be signed repeatedly in one session.
    s.Inject("send NotifyUserCLDays { month: 12 today: 4 totalCldays: 31 cldays: 4 isTodayCan: true }");
    const std::string today = kHsDaily + "Interface/SignInterface/ScrollView/Grid/5";
    // The injected message takes effect some time later, so the press waits for the cell's NotDone
    // mark. ASSERT in a helper leaves only the helper; the caller has to look at HasFatalFailure
    // or wrap the call to stop as well.
    ASSERT_TRUE(s.Until([&] { return s.IsShown(today + "/NotDone"); })) << "no day to sign in";
    // A plain press with no expected request: this helper serves to bring up the reward, while the
    // request itself is checked by the daily sign-in window.
    s.ClickOn(today);
}

// The Custom option stands for the page, both for deciding whether the tab must be pressed and for
// knowing that the page has arrived. Callers check HasFatalFailure afterwards, since the ASSERT
// returns from this function alone.
void BattlePage(HostileSession& s) {
    if (!s.IsShown(kHsPage + "ModeSelect/Custom")) s.ClickOn(kTabs + "Battle");
    ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsPage + "ModeSelect/Custom"); })) << "no battle-mode page";
}

// `page` is the name of a button in the market's own menu; the groups below pass "Hero",
// "TimeLimitHero" and "Rune". The menu stays the same between pages, so its Hero button tells
// whether the market is open, whichever page is on show.
void Market(HostileSession& s, const std::string& page) {
    if (!s.IsShown(kHsMenu + "Hero")) s.Toggle(kTabs + "Market");
    ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsMenu + "Hero"); })) << "no market";
    // Reached only once the menu is there, because the ASSERT above returns first otherwise. The
    // page's own cards are not waited for; that is left to the caller.
    s.Toggle(kHsMenu + page);
}

// The first card of a market page whose hero the account does not own; its price in gold.
void BuyFirstUnowned(HostileSession& s, const std::string& cards) {
    // The barrage may have left the balance at any value. 99999999 is far above the dearest hero
    // of kHsGoods, 7800 gold, so a purchase is not held back by money. Sync then makes sure the
    // balance has been taken in before a card is pressed.
    s.Inject("send NotifyCurGold { gold: 99999999 }");
    s.Sync();
    // Children returns a copy of the names, so the loop does not depend on the list staying as it
    // is while a card is pressed and its dialog opens.
    for (const std::string& card : Children(cards)) {
        // The mark has to exist and be active to count as owned. A card with no IsOwn child is
        // therefore treated as still for sale.
        engine::GameObject* own = engine::ui::UiDriver::Find(cards + "/" + card + "/IsOwn");
        if (own && own->activeSelf()) continue;
        s.ClickOn(cards + "/" + card);
        ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsInfo + "Interface/BuyBtn"); })) << "no purchase dialog";
        // Not every hero need have a gold price, so the dialog decides: the gold button when it is
        // shown, otherwise the crystal one. The check must stay after the wait above, or it would
        // look at a dialog that is not open yet.
        const std::string button = s.IsShown(kHsInfo + "Interface/BuyBtn/Gold") ? "Gold" : "Crystal";
        // The press is handed over as a function so that ExpectRequest makes it itself and ties
        // the request to it. No goods id is given, because which card comes first unowned depends
        // on what the barrage left.
        s.ExpectRequest("8224 GCToCS.AskBuyGoods", [&] { s.ClickOn(kHsInfo + "Interface/BuyBtn/" + button); });
        // One purchase is enough. Leaving here also keeps the FAIL below for the case where the
        // loop ran out of cards.
        return;
    }
    // Also reached when the page has no cards at all, since the loop body then does not run.
    FAIL() << "every hero on " << cards << " is owned";
}

// The battle information opened from the HUD asks for the heroes' figures; it closes again.
void InfoAndBack(HostileSession& s) {
    // The server answers this request through the HerosBattleInfo rule in kHsBattleRules, so a
    // battle entered with other rules would need one of its own. The info button must be
    // reachable, which is why a caller with the window already open closes it first.
    s.ExpectRequest("GCToSS.HerosBattleInfo", [&] { s.ClickOn(kHsMain + "ExtraButton/Adjust/InfoBtn"); });
    ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsBattleInfo + "CloseBtn"); })) << "no battle information";
    // Ends as it began, with the window closed, so the HUD's buttons are free for the next window
    // of the group and this round trip can be repeated.
    s.ClickOn(kHsBattleInfo + "CloseBtn");
}

// The lobby's goods: three heroes and a few runes on offer.
const char* kHsGoods = R"(send GoodsBuyCfgInfo {
  info { goodid: 100001 consume { consumetype: 1 price: 4800 } consume { consumetype: 2 price: 180 } }
  info { goodid: 100002 consume { consumetype: 1 price: 6300 } consume { consumetype: 2 price: 240 } }
  info { goodid: 100003 consume { consumetype: 1 price: 7800 } consume { consumetype: 2 price: 300 } }
  info { goodid: 120001 consume { consumetype: 1 price: 300 } }
  info { goodid: 120002 consume { consumetype: 1 price: 500 } consume { consumetype: 2 price: 25 } }
})";



// A battle on map 1001 with the HUD's own scripted server (HudBattleSession.h), entered as
// the HUD tests enter it; `pick` false for a spectator.
void IntoBattle(HostileSession& s, const std::string& rules, bool pick) {
    // `rules` follow the HUD's login script directly, so a text that opens with indented lines
    // would continue the login's last rule. The two fatal checks below are needed because a failed
    // ASSERT inside StartWith or BootAndLogIn does not end this function.
    s.StartWith(kHudLogin + rules);
    if (s.HasFatalFailure()) return;
    s.BootAndLogIn();
    if (s.HasFatalFailure()) return;
    // Set before the request goes out, so it already holds when the server's answer is handled.
    // The 1001 in the next line is the map the scripted rooms and battles use.
    QelVantrel::Instance->IsQuickBattle = true;
    CGLCtrl_GameLogic::Instance().QuickBattle(1001);
    ASSERT_TRUE(s.Until([&] { return s.InGameState(GameStateType::GS_Hero); })) << "no hero selection";
    // The two seats get past hero selection differently. A player asks for hero 10002, the one the
    // rules give to object 5001; a spectator has nothing to pick and sends the command "start",
    // which kHsWatchRules answers with both heroes and battle state 2.
    if (pick) CGLCtrl_GameLogic::Instance().EmsgToss_AskSelectHero(10002);
    else CGLCtrl_GameLogic::Instance().EmsgToss_eMsgToGSToCSFromGC_GMCmd("start");
    ASSERT_TRUE(s.Until([&] { return s.InGameState(GameStateType::GS_Play); })) << "no battle";
    // Entering the play state does not mean that the objects have arrived. Hero 5003 is waited for
    // because it takes part in the player's and the spectator's battle alike, so one check serves
    // both values of `pick`.
    ASSERT_TRUE(s.Until([] { return Vantrel::GameEntity::EntityManager::Find(5003) != nullptr; })) << "no heroes";
    // A little more time after the hero appears, so that the notices sent along with it can be
    // handled before the first window is tried.
    s.Run(0.2);
}

// The three sends before the first "on" have no trigger of their own: they carry on the last rule
// of the text in front, so this block must come right after kHudPlayerBattle. HerosBattleInfo
// serves InfoAndBack, the "win" command ends the battle for the ScoreScreen group, and
// AskReEnterRoom answers its back button.
const char* kHsBattleRules = R"(
  send NotifyHPInfo { hpinfo { guid: 5001 curhp: 600 maxhp: 600 } hpinfo { guid: 5003 curhp: 800 maxhp: 800 } }
  send NotifyMPInfo { mpinfo { guid: 5001 curmp: 300 maxmp: 300 } }
  send CurCP { targetguid: 5001 person_cp: 1000000 team_cp: 1500000 }
on gate HerosBattleInfo
  send NotifyHerosInfo {
    info { camgpid: 1 guid: 5001 herolv: 3 nickname: "Ranger" killnum: 2 heroid: 10002 goods { grid: 0 goodid: 1001 } }
    info { camgpid: 2 guid: 5003 herolv: 2 nickname: "Mira" killnum: 1 heroid: 10003 }
  }
on gate AskHeroAttributesInfo
  send HeroAttributes { guid: 5001 PlayerSpeed: 350 AttackInterval: 1500 AttackRange: 6 }
on gate GMCmd where { cmd: "win" }
  send BroadcastBuildingDestory { buildingguid: 2 building_camp: 2 killer_guid: 5001 killer_camp: 1 }
  send BattleFinish { bulidguid: 2 }
  send BroadcastBatteleRes {
    ifwin: true
    resinfo { objguid: 5001 heroid: 10002 nickname: "Ranger" curlevel: 6 killtimes: 3 camgpid: 1 }
    resinfo { objguid: 5003 heroid: 10003 nickname: "Mira" curlevel: 5 killtimes: 1 camgpid: 2 }
  }
  send BroadcastBattelePersonalRes { got_gold: 120 old_lv: 3 old_exp: 150 cur_lv: 3 cur_exp: 170 got_exp: 20 }
on gate AskReEnterRoom
  send RoomBaseInfo { roomid: 1 mapid: 1001 }
)";

// The account in seat 7 watching Dorn (5002) and Mira (5003).
const char* kHsWatchRules = R"(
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
  send BroadcastBattleHeroInfo {
    heroinfo { guid: 5003 nickname: "Mira" level: 2 campid: 2 headid: 3 hp: 800 mp: 250 masterguid: 1003 heroid: 10003 kills: 1 }
    heroinfo { guid: 5002 nickname: "Dorn" level: 1 campid: 1 headid: 2 hp: 700 mp: 200 masterguid: 1002 heroid: 10001 }
  }
  send NotifyOBAppear { obid: 1001 camp: 1 }
)";

// An ordinary battle on map 1002 and the second tutorial battle (map 1005), with the tower
// 7001 near the hero: the help tips and the advanced tips.
const std::string kHsTipsScript = kScriptedLogin + R"(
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
  send GOAppear {
    info { masterguid: 1001 objguid: 5001 camp: 1 pos { x: 2000 z: 2000 } dir { angle: 15708 } hp: 600 mp: 300 obj_type: ObjType_Hero obj_type_id: 10002 }
    info { objguid: 7001 camp: 2 pos { x: 2600 z: 2600 } dir { angle: 0 } hp: 3000 obj_type: ObjType_NPC obj_type_id: 22001 }
  }
  send NotifyHPInfo { hpinfo { guid: 5001 curhp: 600 maxhp: 600 } hpinfo { guid: 7001 curhp: 3000 maxhp: 3000 } }
  send SecondGuideTask { taskinfo { taskid: 20004 num: 1 } }
)";

// The battle notices every HUD window of a player takes in, by the hero they are about.
std::vector<Consumed> HeroNumbers() {
    // Each entry pairs a message id with a well-formed body in protobuf text format, the starting
    // point for what the barrage sends. Object 5001 is the account's hero and 5003 the opponent,
    // both present once IntoBattle returns, so the unbroken samples refer to heroes that exist. An
    // empty body gives no field a value.
    return {
        {GSToGC::eMsgToGCFromGS_NotifyHPChange, "guid: 5001 hp: 300"},
        {GSToGC::eMsgToGCFromGS_NotifyMPChange, "guid: 5001 mp: 100"},
        {GSToGC::eMsgToGCFromGS_NotifyHPInfo, "hpinfo { guid: 5001 curhp: 500 maxhp: 600 } hpinfo { guid: 5003 curhp: 700 maxhp: 800 }"},
        {GSToGC::eMsgToGCFromGS_NotifyMPInfo, "mpinfo { guid: 5001 curmp: 200 maxmp: 300 }"},
        {GSToGC::eMsgToGCFromGS_NotifyHeroInfo, "guid: 5001 level: 2 exp: 10 fury: 5"},
        {GSToGC::eMsgToGCFromGS_NotifyExpInfo, "guid: 5001 exp: 40"},
        {GSToGC::eMsgToGCFromGS_NotifyHeroLevelInfo, "guid: 5001 level: 4"},
        {GSToGC::eMsgToGCFromGS_NotifyHeroKills, "guid: 5001 kills: 2"},
        {GSToGC::eMsgToGCFromGS_NotifyCurDeadTimes,
         "objguid: 5003 deadtimes: 1 killer_camp: 1 reasonheroguid: 5001 camp: 2 herostate: 1 herotitle: 10018"},
        {GSToGC::eMsgToGCFromGS_NotifyCurCP, "targetguid: 5001 person_cp: 1000000 team_cp: 1500000"},
        {GSToGC::eMsgToGCFromGS_NotifyPersonalCPChange, "guid: 5001 cp: 50000"},
        {GSToGC::eMsgToGCFromGS_NotifyFuryValue, "guid: 5001 fury: 50"},
        {GSToGC::eMsgToGCFromGS_NotifyFuryState, "guid: 5001 state: 1"},
        {GSToGC::eMsgToGCFromGS_NotifyHeroAssist, "guid: 5001 assist: 1"},
        {GSToGC::eMsgToGCFromGS_NotifyPassitiveSkillLoad, "guid: 5001 skillid: 100210 uniqueid: 1"},
        {GSToGC::eMsgToGCFromGS_NotifyPassitiveSkillRelease, "guid: 5001 skillid: 100210 timeLeft: 3000"},
        {GSToGC::eMsgToGCFromGS_NotifyPassitiveSkillUnload, "guid: 5001 skillid: 100210 uniqueid: 1"},
        {GSToGC::eMsgToGCFromGS_NotifyBattleSpanTime, ""},
        {GSToGC::eMsgToGCFromGS_NotifyBattleDelayTime, "delayTime: 3000"},
        {GSToGC::eMsgToGCFromGS_GCAskRet, "askid: 16401 errorcode: -130936"},
        {GSToGC::eMsgToGCFromGS_NotifyGuideTips, "errocode: -130825 campid: 1"},
        {GSToGC::eMsgToGCFromGs_NotifySecondaryGuideTask, "taskinfo { taskid: 20004 num: 1 }"},
    };
}

// ---------------------------------------------------------------- the table

struct HostileGroup {
    // Serves as the test's parameter and as the last part of its name. GoogleTest accepts only
    // letters, digits and underscores there and refuses duplicates, so a new group needs a unique
    // name without spaces; the names of windows are free of that rule.
    std::string name;
    std::function<void(HostileSession&)> enter;  // from a fresh client to where the windows open
    // The windows run in this order in one session, and their openers count on it: many begin by
    // closing what the window before left on show. Moving an entry, or putting one in between,
    // means checking the openers around it.
    std::vector<HostileWindow> windows;
};

// Called while the tests are being registered and again inside each test, so it may only describe
// the work. Scripts are read and the client is touched inside the functions stored here, not while
// the table is built.
std::vector<HostileGroup> Groups() {
    std::vector<HostileGroup> g;
    // `rules` is captured by value because the returned function is run long after this call has
    // ended; a reference would point to a string that no longer exists. The files are read when
    // the function runs, not when it is made.
    const auto lobbyWith = [](const std::string& rules) {
        return [rules](HostileSession& s) {
            s.StartWith(LobbyScript(rules));
            // A failed start must not be followed by a login, and the ASSERT inside StartWith
            // cannot stop this lambda by itself.
            if (!s.HasFatalFailure()) s.BootAndLogIn();
        };
    };
    // Shared by the Rooms and TeamMatch groups. It goes one step beyond login, so that their first
    // window is not opened while the lobby is still sending its own requests.
    const auto intoBattleLobby = [](HostileSession& s) {
        s.StartWith(IntoBattleScript());
        if (!s.HasFatalFailure()) s.BootAndLogIn();
        // The lobby's request for the match team list marks the point where entering is over. The
        // condition holds at a count of exactly one in the server's log, so a client that asked
        // twice before it was looked at would run into the time limit.
        ASSERT_TRUE(s.Until([&] { return s.Server().LogCount("recv 8287 GCToCS.RequestMatchTeamList") == 1; }));
    };

    // ------------------------------------------------ the lobby shell
    g.push_back({"LobbyShell", lobbyWith(""),
                 {
                     {"lobby status bar", kLobby + "Status/Name", [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGs_NotifyCurGold, "gold: 5000"},
                          {GSToGC::eMsgToGCFromGs_NotifyCurDiamond, "Diamond: 200"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserLvInfo, "curlv: 4 curexp: 20"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserBaseUpLv, "lv: 4"},
                          {GSToGC::eMsgToGCFromGS_NotifyNewNickname, "guid: 1001 newnickname: \"Nova\""},
                          {GSToGC::eMsgToGCFromGS_NotifyNewHeaderid, "guid: 1001 newheaderid: 2"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserBaseInfo,
                           "guid: 1001 name: \"tester\" nickname: \"Ranger\" headid: 1 sex: 1 level: 3 vip_level: 1 cur_exp: 150"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroList, "heroid: 10001 heroid: 10002 timeDiff: 0"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserMail, "mailList { mailid: 5 mailTitle: \"Five\" }"},
                          {GSToGC::eMsgToGCFromGS_NotifyMsgFromUser, "guididx: 2002 nickname: \"Alder\" headid: 2 chatstr: \"hi\""},
                          {GSToGC::eMsgToGCFromGS_GCAskRet, "askid: 8224 errorcode: -130936"},
                          {GSToGC::eMsgToGCFromGS_NotifyGuideTips, "errocode: -130825 campid: 1"},
                      },
                      [](HostileSession& s) {
                          // 6000 differs from the 5000 of the sample above, so the label cannot
                          // pass on what the well-formed sample left behind: it has to be written
                          // by this message.
                          s.Inject("send NotifyCurGold { gold: 6000 }");
                          ASSERT_TRUE(s.Until([&] { return s.TextAt(kLobby + "Status/Gold/Label") == "6000"; }));
                          // The second half of the check goes the other way, from the player to
                          // the server. The whole body is compared, so leftovers in the input
                          // field would show up in the command.
                          s.TypeInto(kLobby + "InputArea/Input", "addgold 1");
                          s.ExpectRequest("8501 GCToCS.AddCSGMCmd {gmcmd: \"addgold 1\"}",
                                          [&] { s.ClickOn(kLobby + "InputArea/SendMsg"); });
                      }},
                     {"daily sign-in and tasks", kHsDaily + "CloseBtn",
                      [](HostileSession& s) {
                          // The sign-up button lives on the home page, so the tab comes first. The
                          // lobby may be on another one.
                          HomeTab(s);
                          s.ClickOn(kHsHome + "MenuBtn/SignUp");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyUserCLDays, "month: 12 today: 4 totalCldays: 31 cldays: 4 isTodayCan: true"},
                          {GSToGC::eMsgToGCFromGS_UpdateAllTask,
                           "taskList { task_id: 2 task_guid: 501 task_curCount: 1 } taskList { task_id: 101 task_guid: 601 "
                           "task_curCount: 4 } IsHadNewDailyTask: true"},
                          {GSToGC::eMsgToGCFromGS_UpdateAllDailyTask, "taskList { task_id: 1 task_guid: 502 task_curCount: 1 }"},
                          {GSToGC::eMsgToGCFromGS_AddOneTask, "oneTask { task_id: 1 task_guid: 503 task_curCount: 0 }"},
                          {GSToGC::eMsgToGCFromGS_UpdateOneTask, "oneTask { task_id: 2 task_guid: 501 task_curCount: 1 }"},
                          {GSToGC::eMsgToGCFromGS_RewardsOneTask, "task_guid: 501"},
                          {GSToGC::eMsgToGCFromGS_DelOneTask, "task_guid: 503"},
                          {GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Hero, "heroid: 100001"},
                          {GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Rune, "runeid: 120001"},
                          {GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Skin, "skinid: 110001"},
                      },
                      [](HostileSession& s) {
                          // A reward the barrage announced is on show over the window.
                          if (s.IsShown(kHsPopup + "Black")) s.ClickOn(kHsPopup + "Black");
                          // The barrage has sent this message broken and with extreme numbers, so
                          // a sound one comes first. As in SignIn, four signed days and an open
                          // today make the cell named 5 the one that can be pressed.
                          s.Inject("send NotifyUserCLDays { month: 12 today: 4 totalCldays: 31 cldays: 4 isTodayCan: true }");
                          const std::string today = kHsDaily + "Interface/SignInterface/ScrollView/Grid/5";
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(today + "/NotDone"); }));
                          // The reward request is the proof that the window still reacts. Its
                          // answer may bring up the reward popup, which is the next window of this
                          // group.
                          s.ExpectRequest("8197 GCToCS.UserAskGetCLReward", [&] { s.ClickOn(today); });
                      }},
                     {"reward popup", kHsPopup + "Black", SignIn,
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyGetNewCommodity, "Commodityid: 110001"},
                          {GSToGC::eMsgToGCFromGS_NotifyRunesList, "runesbaginfo { runeid: 120001 num: 3 gottime: 1 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserCLDays, "month: 12 today: 4 totalCldays: 31 cldays: 4 isTodayCan: true"},
                      },
                      [](HostileSession& s) {
                          // Signing in again is itself the check. SignIn resets the month to four
                          // signed days, so the day can be taken once more and the popup has a new
                          // reward to show, whether or not the barrage left the popup open.
                          SignIn(s);
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsPopup + "Black"); })) << "no reward popup";
                      }},
                     {"personal information", kHsPerson + "player/Name",
                      [](HostileSession& s) {
                          // The daily window was left open by the two windows before this one. It
                          // is closed before the head in the status bar is pressed, which opens
                          // the personal data.
                          if (s.IsShown(kHsDaily + "CloseBtn")) s.ClickOn(kHsDaily + "CloseBtn");
                          if (s.IsShown(kLobby + "Status/Head")) s.ClickOn(kLobby + "Status/Head");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyUserGameInfo,
                           "headid: 1 nickname: \"Ranger\" level: 3 upgradeexp: 500 curexp: 150 exp_adtime: 3725 gold_addtime: 0"},
                          {GSToGC::eMsgToGCFromGS_NotifyNewNickname, "guid: 1001 newnickname: \"Nova\""},
                          {GSToGC::eMsgToGCFromGS_NotifyNewHeaderid, "guid: 1001 newheaderid: 2"},
                      },
                      [](HostileSession& s) {
                          // A rename costs diamonds, which the barrage of the status bar may have taken.
                          s.Inject("send NotifyCurDiamond { Diamond: 99999999 }");
                          // The rename must not be tried before the new balance has been taken in,
                          // or it would be judged by whatever number the barrage left.
                          s.Sync();
                          s.ClickOn(kHsPerson + "player/ChangeName");
                          // The name field may start out with the current nickname, which the
                          // barrage changes. Twenty backspaces clear it before Birch is typed.
                          s.TypeInto(kHsPerson + "NameChange/Name", Erased(20, "Birch"));
                          // The expected text includes both quotes and the closing brace, so one
                          // character left over from the old name would make the request differ
                          // and the check fail.
                          s.ExpectRequest("8286 GCToCS.ChangeNickName {newnickname: \"Birch\"}",
                                          [&] { s.ClickOn(kHsPerson + "NameChange/ConfirmBtn"); });
                      }},
                     {"notice board", kHsNotice + "CtrlBtn",
                      [](HostileSession& s) {
                          // Clears away the window of the entry before. The path is written out
                          // because kHsPerson points deeper, into one of that window's pages, and
                          // its close button sits at the top.
                          if (s.IsShown("PersonalDateOption(Clone)/CloseBtn")) s.ClickOn("PersonalDateOption(Clone)/CloseBtn");
                          HomeTab(s);
                          s.ClickOn(kHsHome + "MenuBtn/Activities");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyNotice,
                           "notice { title: \"Winter festival\" flag: 2 status: 1 priority: 1 notice: \"Double gold.\" }"},
                      },
                      [](HostileSession& s) {
                          // The script names the message type, GameNotice, while the table above
                          // uses the id NotifyNotice. Both carry the same notice fields, so this
                          // replaces the barrage's list with a single notice.
                          s.Inject("send GameNotice { notice { title: \"Calm\" flag: 2 status: 1 priority: 1 notice: \"All well.\" } }");
                          s.Sync();
                          // CtrlBtn closes the board and the Activities button opens it anew, so
                          // the text is read from a board drawn after the notice had arrived. Sync
                          // above must come first, or it could open on the old list.
                          s.ClickOn(kHsNotice + "CtrlBtn");
                          s.ClickOn(kHsHome + "MenuBtn/Activities");
                          // With Calm as the one notice sent, its text has to be the one on show.
                          // Comparing the whole label rules out text left over from the barrage.
                          ASSERT_TRUE(s.Until([&] { return s.TextAt(kHsNotice + "ScrollView/Text/Label") == "All well."; }));
                      }},
                     {"hero data", kHsHeroData + "CloseBtn",
                      [](HostileSession& s) {
                          // The notice board is left open by its check; the home tab is made sure
                          // of and the hero data opened from there.
                          HomeTab(s);
                          s.ClickOn(kHsHome + "MenuBtn/HeroData");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyCSHeroList, "herocfg { heroid: 100002 expired_time: 93784 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyGetNewCommodity, "Commodityid: 100001"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroList, "heroid: 10001 heroid: 10002"},
                      },
                      [](HostileSession& s) {
                          // Goods id 100003 belongs to the third card, hence Card3 below. The
                          // samples above name 100001 and 100002 as goods, so the well-formed ones
                          // do not mark this card themselves.
                          s.Inject("send NotifyGetNewCommodity { Commodityid: 100003 }");
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsHeroData + "ScrollView/Grid/Card3/IsOwn"); }));
                      }},
                 }});

    // ------------------------------------------------ friends, chat, mail
    g.push_back({"Social", lobbyWith(""),
                 {
                     {"friends", kHsSocial + "MenuOptions/ListView/Grid", [](HostileSession& s) { s.ClickOn(kTabs + "Interaction"); },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyUserSNSList,
                           "info { type: 1 nickname: \"Alder\" headid: 2 status: 1 guididx: 2002 viplv: 2 } "
                           "info { type: 2 nickname: \"Thorn\" headid: 9 status: 1 guididx: 9009 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserSNSListChange, "guididx: 2002 type: 1"},
                          {GSToGC::eMsgToGCFromGS_NotifyQueryNickNameRet, "info { nickname: \"Birch\" headid: 4 }"},
                          {GSToGC::eMsgToGCFromGS_GCAskRet, "askid: 8210 errorcode: -130814"},
                      },
                      [](HostileSession& s) {
                          // The panel for adding a friend is opened only when its button is not
                          // already on show, because pressing AddFriends again could change what
                          // is displayed.
                          const std::string add = kHsSocial + "MenuOptions/AddInterface/";
                          if (!s.IsShown(add + "Button")) s.ClickOn(kHsSocial + "MenuOptions/FriendsOption/Button/AddFriends");
                          s.ClickOn(add + "ModeSelect/NickName");
                          // The name Oak appears in none of the samples, so the request below can
                          // only come from this typing.
                          s.TypeInto(add + "Input/InputArea", "Oak");
                          // The expected text stops after the nickname on purpose: the message may
                          // carry further fields, and their values are not part of this check.
                          s.ExpectRequest("8210 GCToCS.AskAddToSNSList {nickname: \"Oak\"", [&] { s.ClickOn(add + "Button"); });
                      }},
                     {"friend request", kHsTip + "Accept",
                      [](HostileSession& s) {
                          // No button opens this window. The server's message brings it up, so the
                          // opener sends one that is sound, from sender 81; the barrage then works
                          // with 82 and the check with 83.
                          s.Inject("send NotifyBeAddFriendMs { sendnickname: \"Ash\" recnickname: \"Ranger\" sdnder_guididx: 81 }");
                      },
                      {{GSToGC::eMsgToGCFromGS_NotifyBeAddFriendMsg, "sendnickname: \"Bay\" recnickname: \"Ranger\" sdnder_guididx: 82"}},
                      [](HostileSession& s) {
                          // A sender of its own makes the outcome clear: the tip has to show Cy,
                          // and accepting has to answer 83 rather than 81 or 82. An old tip that
                          // stayed on show would fail at the text or at the id.
                          s.Inject("send NotifyBeAddFriendMs { sendnickname: \"Cy\" recnickname: \"Ranger\" sdnder_guididx: 83 }");
                          // rfind with position 0 tests for a prefix: it returns 0 only when the
                          // text starts with "Cy ", and the words after the name are left open.
                          // The blank keeps a longer name that begins with the same letters from
                          // matching.
                          ASSERT_TRUE(s.Until([&] { return s.TextAt(kHsTip + "Tips").rfind("Cy ", 0) == 0; }));
                          // A tip that has just changed hands ignores presses for a moment.
                          ASSERT_NO_FATAL_FAILURE(s.Run(0.6));
                          // "reply: 1" stands for accepting, since it is what the Accept button
                          // has to send. The id comes from the message injected above.
                          s.ExpectRequest("8215 GCToCS.GCReplyAddFriendRequst {guididx: 83 reply: 1}", [&] { s.ClickOn(kHsTip + "Accept"); });
                      }},
                     {"private chat", kHsChat + "CloseBtn",
                      [](HostileSession& s) {
                          // A friend request still on show is turned down first. Any that the
                          // barrage queued could otherwise lie over the button that opens the
                          // chat.
                          if (s.IsShown(kHsTip + "Cancel")) s.ClickOn(kHsTip + "Cancel");
                          s.ClickOn(kLobby + "StartMenuManager/Chat");
                      },
                      {{GSToGC::eMsgToGCFromGS_NotifyMsgFromUser, "guididx: 2002 nickname: \"Alder\" headid: 2 chatstr: \"hi there\""}},
                      [](HostileSession& s) {
                          // The sender is made a friend before the message from them arrives, and
                          // the two sends must keep that order. Id 3003 differs from the samples'
                          // 2002, so the row is one this check created.
                          s.Inject("send NotifyUserSNSList { info { type: 1 nickname: \"Elm\" headid: 3 status: 1 guididx: 3003 } }");
                          s.Inject("send NotifyMsgFromUser { guididx: 3003 nickname: \"Elm\" headid: 3 chatstr: \"hello\" }");
                          // Rows of the chat list are named after the guididx of the other player,
                          // which lets the test find this one among whatever the barrage added.
                          const std::string row = kHsChat + "ChatList/Panel/Grid/3003";
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(row); }));
                          // Choosing the row decides whom the text goes to: the request below must
                          // carry 3003.
                          s.ClickOn(row);
                          // Forty backspaces empty the input before the text is typed. The
                          // contents are compared in full, so a remainder would be noticed.
                          s.TypeInto(kHsChat + "ChatWindow/InputArea", Erased(40, "hi Elm"));
                          s.ExpectRequest("8212 GCToCS.AskSendMsgToUser {guididx: 3003 contents: \"hi Elm\"}",
                                          [&] { s.ClickOn(kHsChat + "ChatWindow/SendMSg"); });
                      }},
                     {"mail", kHsMail + "CloseBtn",
                      [](HostileSession& s) {
                          // The chat is closed before the mail button of the status bar is
                          // pressed, since it stays open after its own check.
                          if (s.IsShown(kHsChat + "CloseBtn")) s.ClickOn(kHsChat + "CloseBtn");
                          s.ClickOn(kLobby + "Status/Mail");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyUserMail,
                           "mailList { mailid: 5 mailTitle: \"Five\" mailState: eMailState_New } "
                           "mailList { mailid: 7 mailTitle: \"Seven\" mailState: eMailState_Look }"},
                          {GSToGC::eMsgToGCFromGS_NotifyMailInfo,
                           "mailid: 7 mailcontent: \"Welcome!\" sender: \"The team\" createTime: \"2016-05-01\" "
                           "mailgift: \"1,1,500|2,2,10|3,120001,1\""},
                          {GSToGC::eMsgToGCFromGS_NotifyIfMailDelAndSort, "mailid: 5 mailidDel: false sort: true"},
                          {GSToGC::eMsgToGCFromGS_NotifyMailRet, "mailid: 5 errcode: -130916"},
                      },
                      [](HostileSession& s) {
                          // 2147483647 is the highest signed 32-bit number and differs from the
                          // samples' 5 and 7. It also shows that an id at the end of its range
                          // survives the way into the list and back out in the request.
                          s.Inject("send NotifyMailList { mailList { mailid: 2147483647 mailTitle: \"Fresh\" mailState: eMailState_New } }");
                          const std::string row = kHsMail + "MailList/Panel/Grid/2147483647";
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(row); }));
                          // Pressing a row asks the server for that mail's contents. The id has to
                          // come back unchanged, and since the row's name holds it too, both ends
                          // are checked with one number.
                          s.ExpectRequest("8230 GCToCS.AskMailInfo {mailId: 2147483647}", [&] { s.ClickOn(row); });
                      }},
                 }});

    // ------------------------------------------------ the market
    g.push_back({"Market",
                 [](HostileSession& s) {
                     // The added rule answers a purchase by handing over the goods that were asked
                     // for: a request with commondityid 100001 comes back as Commodityid 100001.
                     // Without it nothing bought here would become owned, and no popup would
                     // confirm the purchase.
                     s.StartWith(LobbyScript("on gate AskBuyGoods\n  send NotifyGetNewCommodity { Commodityid: ${msg.commondityid} }"));
                     if (s.HasFatalFailure()) return;
                     s.BootAndLogIn();
                     if (s.HasFatalFailure()) return;
                     // The offers are sent after login and taken in before the first window opens,
                     // because its opener presses the first hero card straight away and needs one
                     // to be there.
                     s.Inject(kHsGoods);
                     s.Sync();
                 },
                 {
                     {"hero purchase dialog", kHsInfo + "CloseBtn",
                      [](HostileSession& s) {
                          // Returning early matters: with the dialog open, a press on a card
                          // behind it would not be the player's way in.
                          if (s.IsShown(kHsInfo + "CloseBtn")) return;
                          Market(s, "Hero");
                          // front() needs at least one card. The three heroes of kHsGoods, sent
                          // when the group was entered, are what puts cards on this page.
                          s.ClickOn(kHsHeroes + "HeroScrollView/OptionItems/" + Children(kHsHeroes + "HeroScrollView/OptionItems").front());
                      },
                      {
                          {GSToGC::eMsgToGCFromGs_NotifyCurGold, "gold: 5000"},
                          {GSToGC::eMsgToGCFromGs_NotifyCurDiamond, "Diamond: 200"},
                          {GSToGC::eMsgToGCFromGS_NotifyGetNewCommodity, "Commodityid: 110001"},
                      },
                      [](HostileSession& s) {
                          // Both balances are raised because the dialog may offer either currency,
                          // and the samples above set them to amounts as low as 200 diamonds. Sync
                          // lets them arrive before the buttons are looked at.
                          s.Inject("send NotifyCurGold { gold: 99999999 }");
                          s.Inject("send NotifyCurDiamond { Diamond: 99999999 }");
                          s.Sync();
                          // A dialog that shows neither button has nothing left to sell, so the
                          // check moves on to another hero. BuyFirstUnowned makes the purchase and
                          // expects the request itself, which is why this branch returns.
                          if (!s.IsShown(kHsInfo + "Interface/BuyBtn/Gold") && !s.IsShown(kHsInfo + "Interface/BuyBtn/Crystal")) {
                              // The barrage bought the hero on show: another one.
                              s.ClickOn(kHsInfo + "CloseBtn");
                              BuyFirstUnowned(s, kHsHeroes + "HeroScrollView/OptionItems");
                              return;
                          }
                          // The same choice as in BuyFirstUnowned, made here for the dialog that
                          // is already open. The hero on show is whichever card came first, so the
                          // request is expected without its id.
                          const std::string button = s.IsShown(kHsInfo + "Interface/BuyBtn/Gold") ? "Gold" : "Crystal";
                          s.ExpectRequest("8224 GCToCS.AskBuyGoods", [&] { s.ClickOn(kHsInfo + "Interface/BuyBtn/" + button); });
                      }},
                     {"time-limited heroes", kHsTimed + "HeroScrollView/OptionItems",
                      [](HostileSession& s) {
                          // The purchase dialog of the entry before is closed first; the market's
                          // menu is behind it.
                          if (s.IsShown(kHsInfo + "CloseBtn")) s.ClickOn(kHsInfo + "CloseBtn");
                          Market(s, "TimeLimitHero");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyCSHeroList, "herocfg { heroid: 100103 expired_time: 2 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyGetNewCommodity, "Commodityid: 110001"},
                      },
                      [](HostileSession& s) {
                          // The barrage may have brought the purchase dialog up over the page, or
                          // the opener's run left it there; it has to go before a card can be
                          // pressed.
                          if (s.IsShown(kHsInfo + "CloseBtn")) s.ClickOn(kHsInfo + "CloseBtn");
                          // Skipping owned cards matters here: the heroes granted during the
                          // barrage carry the IsOwn mark, and buying them would prove nothing.
                          BuyFirstUnowned(s, kHsTimed + "HeroScrollView/OptionItems");
                      }},
                     {"hero offers", kHsHeroes + "HeroScrollView/OptionItems",
                      [](HostileSession& s) {
                          // The time-limited page ends with a purchase, which can leave the dialog
                          // on show. It is closed before the menu is used to go back to the
                          // permanent heroes.
                          if (s.IsShown(kHsInfo + "CloseBtn")) s.ClickOn(kHsInfo + "CloseBtn");
                          Market(s, "Hero");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyGoodsCfgInfo,
                           "info { goodid: 100001 consume { consumetype: 1 price: 4800 } consume { consumetype: 2 price: 180 } } "
                           "info { goodid: 100002 cfg_type: CfgType_Discount consume { consumetype: 1 price: 5000 } }"},
                          {GSToGC::eMsgToGCFromGS_NotifyCSHeroList, "herocfg { heroid: 100002 expired_time: -1 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyGetNewCommodity, "Commodityid: 100002"},
                      },
                      [](HostileSession& s) {
                          // Its lists of every hero there is left nothing to buy: a card still opens its dialog.
                          const std::string cards = kHsHeroes + "HeroScrollView/OptionItems";
                          // The offers themselves were part of the barrage, so the known goods are
                          // sent again. Otherwise the page might hold broken rows or none.
                          s.Inject(kHsGoods);
                          s.Sync();
                          // Guards the front() in the next line, which must not be called on an
                          // empty list, and gives a clear message when the page stayed empty.
                          ASSERT_FALSE(Children(cards).empty()) << "no hero on offer";
                          s.ClickOn(cards + "/" + Children(cards).front());
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsInfo + "CloseBtn"); })) << "no purchase dialog";
                          // The dialog is closed again, leaving the market free for the rune page
                          // that follows.
                          s.ClickOn(kHsInfo + "CloseBtn");
                      }},
                     {"rune offers", kHsRunes + "RuneScrollView/OptionItems",
                      [](HostileSession& s) {
                          // Same clearing as for the pages before: the dialog would cover the menu
                          // that leads to the runes.
                          if (s.IsShown(kHsInfo + "CloseBtn")) s.ClickOn(kHsInfo + "CloseBtn");
                          Market(s, "Rune");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyGoodsCfgInfo,
                           "info { goodid: 120001 consume { consumetype: 1 price: 300 } } "
                           "info { goodid: 120004 consume { consumetype: 2 price: 20 } }"},
                          {GSToGC::eMsgToGCFromGS_NotifyRunesList, "runesbaginfo { runeid: 120001 num: 3 gottime: 1 }"},
                      },
                      [](HostileSession& s) {
                          // Restores the offers, then the gold, and waits for both. In kHsGoods
                          // rune 120001 costs 300 gold and has no second price, so the balance set
                          // here is the one that counts.
                          s.Inject(kHsGoods);
                          s.Inject("send NotifyCurGold { gold: 99999999 }");
                          s.Sync();
                          // Rune cards are named after their goods id, so the test can address
                          // 120001 directly instead of taking whichever comes first. The request
                          // below can then be checked for that id.
                          const std::string card = kHsRunes + "RuneScrollView/OptionItems/120001";
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(card); }));
                          s.ClickOn(card);
                          // The card opens a dialog of its own, separate from the heroes', and the
                          // purchase is made there. Waiting for its button keeps the press from
                          // landing before it is open.
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsBuyRune + "BuyBtn"); }));
                          s.ExpectRequest("8224 GCToCS.AskBuyGoods {commondityid: 120001", [&] { s.ClickOn(kHsBuyRune + "BuyBtn"); });
                      }},
                     {"rune purchase dialog", kHsBuyRune + "BuyBtn",
                      [](HostileSession& s) {
                          // Buying a rune in the check before is answered with the new goods, and
                          // the popup that announces them lies over the page until it is pressed.
                          if (s.IsShown(kHsPopup + "Black")) s.ClickOn(kHsPopup + "Black");
                          if (s.IsShown(kHsBuyRune + "BuyBtn")) return;
                          Market(s, "Rune");
                          // Rune 120002 is the one kHsGoods offers for both currencies, 500 gold
                          // or 25 of the other. The request in the check below names this id.
                          s.ClickOn(kHsRunes + "RuneScrollView/OptionItems/120002");
                      },
                      {
                          {GSToGC::eMsgToGCFromGs_NotifyCurGold, "gold: 5000"},
                          {GSToGC::eMsgToGCFromGs_NotifyCurDiamond, "Diamond: 200"},
                          {GSToGC::eMsgToGCFromGS_NotifyRunesList, "runesbaginfo { runeid: 120002 num: 1 gottime: 1 }"},
                      },
                      [](HostileSession& s) {
                          // The barrage included both balances, so the gold is set well above the
                          // price of 500 and taken in before the button is pressed.
                          s.Inject("send NotifyCurGold { gold: 99999999 }");
                          s.Sync();
                          s.ExpectRequest("8224 GCToCS.AskBuyGoods {commondityid: 120002", [&] { s.ClickOn(kHsBuyRune + "BuyBtn"); });
                      }},
                 }});

    // ------------------------------------------------ the rune windows
    g.push_back({"Runes",
                 [](HostileSession& s) {
                     // No extra rules are needed here: the bag and the level are injected below,
                     // after login, so that they replace what the demo's login sent.
                     s.StartWith(LobbyScript());
                     if (s.HasFatalFailure()) return;
                     s.BootAndLogIn();
                     if (s.HasFatalFailure()) return;
                     // The bag holds four of 120001, three of 120004 and one of 120002. The rune
                     // windows therefore open on filled lists, with stacks of different sizes.
                     s.Inject("send NotifyRunesList { runesbaginfo { runeid: 120001 num: 4 } runesbaginfo { runeid: 120004 num: 3 } "
                              "runesbaginfo { runeid: 120002 num: 1 } }");
                     // The level is raised along with the bag before the first rune window opens.
                     // The rune page's samples repeat the same level, so the well-formed ones do
                     // not lower it.
                     s.Inject("send NotifyUserLvInfo { curlv: 30 curexp: 0 }");
                     s.Sync();
                 },
                 {
                     {"rune page", kHsRunePage + "CloseBtn",
                      [](HostileSession& s) {
                          // Rune windows are reached from the home page: its Runes button opens
                          // the rune page, and the combining and refreshing windows open from
                          // buttons on that page.
                          HomeTab(s);
                          s.ClickOn(kHsHome + "MenuBtn/Runes");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyRunesList,
                           "runes_slot_info { slotpos: 1 runeid: 120001 page: 0 } runesbaginfo { runeid: 120001 num: 4 gottime: 1 }"},
                          {GSToGC::eMsgToGCFromGS_UnloadRune, "page: 0 pos: 1"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserLvInfo, "curlv: 30 curexp: 0"},
                      },
                      [](HostileSession& s) {
                          // The level was one of the messages in the barrage, so it is put back to
                          // 30 before a rune is equipped.
                          s.Inject("send NotifyUserLvInfo { curlv: 30 curexp: 0 }");
                          // Rune 120003 is in neither the bag given on entry nor the samples, so
                          // its row appearing shows that a sound list is still taken in after the
                          // broken ones.
                          s.Inject("send NotifyRunesList { runesbaginfo { runeid: 120003 num: 2 gottime: 1 } }");
                          const std::string rune = kHsRunePage + "Package/Grid/120003";
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(rune); }));
                          // The request is expected by name alone. Which slot the rune goes to
                          // depends on those the barrage filled.
                          s.ExpectRequest("8221 GCToCS.EuipRunes", [&] { s.ClickOn(rune); });
                      }},
                     {"rune combining", kHsCombine + "CloseBtn",
                      [](HostileSession& s) {
                          // After the rune page's own check that page is normally still open; the
                          // walk through the home page is there for when it is not.
                          if (!s.IsShown(kHsRunePage + "CombineBtn")) {
                              HomeTab(s);
                              s.ClickOn(kHsHome + "MenuBtn/Runes");
                          }
                          s.ClickOn(kHsRunePage + "CombineBtn");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyRunesList,
                           "runesbaginfo { runeid: 120004 num: 0 } runesbaginfo { runeid: 120005 num: 1 gottime: 2 }"},
                          {GSToGC::eMsgToGCFromGs_NotifyCurGold, "gold: 4990"},
                      },
                      [](HostileSession& s) {
                          // The window is closed and, further down, opened again. Runes laid into
                          // it during the barrage are not carried into the check, and its package
                          // is drawn from the bag sent in between.
                          s.ClickOn(kHsCombine + "CloseBtn");
                          if (s.IsShown(kHsPopup + "Black")) s.ClickOn(kHsPopup + "Black");
                          s.Inject("send NotifyCurGold { gold: 99999999 }");
                          // Three of the same rune, exactly the number the loop below lays in.
                          // Sync makes sure that they and the gold have arrived before the window
                          // opens again.
                          s.Inject("send NotifyRunesList { runesbaginfo { runeid: 120007 num: 3 gottime: 1 } }");
                          s.Sync();
                          s.ClickOn(kHsRunePage + "CombineBtn");
                          const std::string rune = kHsCombine + "Package/Grid/120007";
                          // Combining takes three runes, so the stack of three is pressed three
                          // times, going 3, 2, 1. The row is waited for before each press because
                          // laying a rune in may redraw the package.
                          for (int i = 0; i < 3; ++i) {
                              ASSERT_TRUE(s.Until([&] { return s.IsShown(rune); }));
                              s.ClickOn(rune);
                          }
                          // Expected without fields, since the check is that three runes laid in
                          // can be sent off, not how they are listed.
                          s.ExpectRequest("8223 GCToCS.ComposeRunes", [&] { s.ClickOn(kHsCombine + "CombineBtn"); });
                      }},
                     {"rune refreshing", kHsRefresh + "CloseBtn",
                      [](HostileSession& s) {
                          // Clears the way from the top down: the popup that can follow a
                          // combination, then the combining window, and only then the rune page
                          // underneath, whose WashBtn opens this window.
                          if (s.IsShown(kHsPopup + "Black")) s.ClickOn(kHsPopup + "Black");
                          if (s.IsShown(kHsCombine + "CloseBtn")) s.ClickOn(kHsCombine + "CloseBtn");
                          if (!s.IsShown(kHsRunePage + "WashBtn")) {
                              HomeTab(s);
                              s.ClickOn(kHsHome + "MenuBtn/Runes");
                          }
                          s.ClickOn(kHsRunePage + "WashBtn");
                      },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyOtherItemInfo,
                           "item { item_id: 130007 item_num: 1 } item { item_id: 130006 item_num: 2 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyRunesList, "runesbaginfo { runeid: 120002 num: 1 gottime: 3 }"},
                          {GSToGC::eMsgToGCFromGs_NotifyCurGold, "gold: 4990"},
                      },
                      [](HostileSession& s) {
                          // Same pattern as for combining: close, clear a popup, give gold and a
                          // rune, take them in, open again. The order matters, as the window
                          // should be drawn from the new bag.
                          s.ClickOn(kHsRefresh + "CloseBtn");
                          if (s.IsShown(kHsPopup + "Black")) s.ClickOn(kHsPopup + "Black");
                          s.Inject("send NotifyCurGold { gold: 99999999 }");
                          // One rune is sent so that the package cannot be empty because of what
                          // the barrage left in the bag.
                          s.Inject("send NotifyRunesList { runesbaginfo { runeid: 120008 num: 1 gottime: 1 } }");
                          s.Sync();
                          s.ClickOn(kHsRunePage + "WashBtn");
                          // Waits for any row rather than for 120008 by name, and makes the
                          // front() below valid. Children skips rows that are being removed, so a
                          // package in the middle of a redraw does not count.
                          ASSERT_TRUE(s.Until([&] { return !Children(kHsRefresh + "Package/Grid").empty(); }));
                          s.ClickOn(kHsRefresh + "Package/Grid/" + Children(kHsRefresh + "Package/Grid").front());
                          // Both presses belong to the action, because the request leaves only
                          // after the question has been answered. If the box does not come up, the
                          // ASSERT returns from this inner function alone and the confirming press
                          // is skipped.
                          s.ExpectRequest("8503 GCToCS.AskRecoinRune", [&] {
                              s.ClickOn(kHsRefresh + "CombineBtn");
                              // Refreshing for gold asks first.
                              ASSERT_TRUE(s.Until([&] { return s.IsShown(kBox + "Status/Button"); })) << "no question";
                              s.ClickOn(kBox + "Status/Button");
                          });
                      }},
                 }});

    // ------------------------------------------------ rooms
    const auto roomList = [](HostileSession& s) {
        // Opens the battle page on its custom tab and there the list for joining. It is kept as a
        // named function because entering a room starts from the same place.
        BattlePage(s);
        if (s.HasFatalFailure()) return;
        s.Toggle(kHsPage + "ModeSelect/Custom");
        s.Toggle(kHsPage + "CustomInterface/JoinBtn");
    };
    // roomList is captured by value since this function is stored in the table and outlives the
    // locals of Groups().
    const auto intoRoom = [roomList](HostileSession& s) {
        // An invitation or request still on show is declined before anything else, as it would lie
        // over the page.
        if (s.IsShown(kHsTip + "Cancel")) s.ClickOn(kHsTip + "Cancel");
        // Several windows share one stay in the room. When the invitation check or an earlier
        // opener has already entered one, nothing is left to do here.
        if (s.InGameState(GameStateType::GS_Room)) return;
        roomList(s);
        if (s.HasFatalFailure()) return;
        // The list the page asked for comes first: arriving after the row is chosen, it would
        // draw the rows again and choose the first.
        s.Flush();
        if (s.HasFatalFailure()) return;
        // Room 42 is made easy to join: no password and one of six seats taken. Its number becomes
        // the row's name, which the next lines wait for and choose.
        s.Inject("send AskRoomListRet { roomlist { roomId: 42 ifPwd: 0 mapId: 1003 master: \"Dorn\" curUserCount: 1 maxUserCount: 6 } }");
        ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsJoin + "RoomList/Grid/42"); }));
        // Join acts on the chosen row, so the row has to be toggled before the button is pressed.
        s.Toggle(kHsJoin + "RoomList/Grid/42");
        s.ClickOn(kHsJoin + "Button/Join");
        ASSERT_TRUE(s.Until([&] { return s.InGameState(GameStateType::GS_Room); })) << "not in the room";
        // Time for the room to settle before something in it is pressed. The invitation check
        // waits the same 1.8 after it has entered.
        s.Run(1.8);
    };
    g.push_back({"Rooms", intoBattleLobby,
                 {
                     {"room list", kHsJoin + "RoomList/Grid", roomList,
                      {
                          {GSToGC::eMsgToGCFromGS_AskRoomListRet,
                           "roomlist { roomId: 41 ifPwd: 1 mapId: 1002 master: \"Mira\" curUserCount: 2 maxUserCount: 6 } "
                           "roomlist { roomId: 42 ifPwd: 0 mapId: 1003 master: \"Dorn\" curUserCount: 1 maxUserCount: 6 }"},
                          {GSToGC::eMsgToGCFromGS_GCAskRet, "askid: 8261 errorcode: -130979"},
                      },
                      [](HostileSession& s) {
                          // The simplest round trip of this page: refreshing asks the server for
                          // the list again, whatever rows the barrage left and whether or not one
                          // is chosen.
                          s.ExpectRequest("8269 GCToCS.AskRoomList", [&] { s.ClickOn(kHsJoin + "Button/Refresh"); });
                      }},
                     {"room invitation", kHsTip + "Accept",
                      [](HostileSession& s) { s.Inject("send UserBeInvitedToBattle { battleid: 42 pwd: \"0\" Invitor: \"Dorn\" }"); },
                      {{GSToGC::eMsgToGCFromGS_UserBeInvitedToBattle, "battleid: 42 pwd: \"0\" Invitor: \"Mira\""}},
                      [](HostileSession& s) {
                          // The sample's inviter is Mira and this one is Dorn, both for room 42. A
                          // fresh invitation is sent because the barrage may have left a broken
                          // one on show.
                          s.Inject("send UserBeInvitedToBattle { battleid: 42 pwd: \"0\" Invitor: \"Dorn\" }");
                          s.Sync();
                          // A tip that has just changed hands ignores presses for a moment.
                          ASSERT_NO_FATAL_FAILURE(s.Run(0.6));
                          // The expected text is left open after the room number, so the password
                          // that goes with it is not compared.
                          s.ExpectRequest("8261 GCToCS.AskAddRoom {battleid: 42", [&] { s.ClickOn(kHsTip + "Accept"); });
                          // Accepting really enters the room, which the next window relies on:
                          // intoRoom sees the room state and returns at once. Without this wait it
                          // could start walking through the lobby while the change is under way.
                          ASSERT_TRUE(s.Until([&] { return s.InGameState(GameStateType::GS_Room); })) << "not in the room";
                          s.Run(1.8);
                      }},
                     {"room", kHsRoom + "Animator_Area/CtrlBtn/Quit", intoRoom,
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyBattleSeatPosInfo,
                           "posinfo { pos: 1 guid: 1002 nickname: \"Dorn\" ifmaster: true ifready: true headid: 2 gold: 3000 } "
                           "posinfo { pos: 2 guid: 1001 nickname: \"Ranger\" headid: 1 gold: 5000 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyRoomBaseInfo, "roomid: 42 mapid: 1003"},
                          {GSToGC::eMsgToGCFromGS_ChatInRoom, "pos: 1 chat: \"hi all\""},
                          {GSToGC::eMsgToGCFromGS_NotifyBattleManagerChange, ""},
                          {GSToGC::eMsgToGCFromGS_GCAskRet, "askid: 8266 errorcode: -131021"},
                      },
                      [](HostileSession& s) {
                          // The room's own chat is used as the check because it works for someone
                          // who is not the room's master and does not change seats or readiness.
                          s.TypeInto(kHsRoom + "Animator_Area/TalkArea/Input", "hello");
                          s.ExpectRequest("8267 GCToCS.AskChatInRoom {chat: \"hello\"}",
                                          [&] { s.ClickOn(kHsRoom + "Animator_Area/TalkArea/SendMsg"); });
                      }},
                     {"room's friend list", kHsRoomInvite + "ShowList",
                      [intoRoom](HostileSession& s) {
                          // The friend list opens from inside the room, so the way in comes first,
                          // and a failure there has to be looked at before the button is pressed.
                          // The button is called Mall, but what it brings up here is the
                          // invitation list.
                          intoRoom(s);
                          if (s.HasFatalFailure()) return;
                          s.ClickOn(kHsRoom + "Animator_Area/CtrlBtn/Mall");
                      },
                      {{GSToGC::eMsgToGCFromBS_NotifyCanInviteFriends,
                        "friends { HeaderId: 2 nickname: \"Dorn\" guididx: 1002 } friends { HeaderId: 3 nickname: \"Mira\" guididx: 1003 }"}},
                      [](HostileSession& s) {
                          s.Inject("send CanInviteFriends { friends { HeaderId: 3 nickname: \"Mira\" guididx: 1003 } }");
                          // Taken in before the press: the row is there from before, and a list
                          // arriving after the press that closes the window would open it again.
                          s.Sync();
                          // Rows are named after the friend's guididx, here Mira's 1003. She is in
                          // the sample as well, so the row's presence alone proves little; the
                          // request that follows is the check.
                          const std::string row = kHsRoomInvite + "ShowList/Panel/Grid/1003";
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(row); }));
                          // A friend must be chosen before the invite button has somebody to ask,
                          // and the short run lets that choice take effect.
                          s.Toggle(row);
                          s.Run(0.5);
                          s.ExpectRequest("8213 GCToCS.AskInviteFriendsToBattle", [&] { s.ClickOn(kHsRoomInvite + "InviteBtn"); });
                      }},
                 }});

    // ------------------------------------------------ team matching
    const auto teamWindow = [](HostileSession& s) {
        // Takes the player from whatever the group's other windows left back to the team window:
        // decline a tip, cancel a running search, and stop there if the team is already on show.
        if (s.IsShown(kHsTip + "Cancel")) s.ClickOn(kHsTip + "Cancel");
        if (s.IsShown(kHsSearch + "CancelBtn")) s.ClickOn(kHsSearch + "CancelBtn");
        if (s.IsShown(kHsTeam + "MatchBtn")) return;
        BattlePage(s);
        if (s.HasFatalFailure()) return;
        // The full way in: matching, the normal mode, then map 1002, the map used in the samples
        // of this group as well.
        s.Toggle(kHsPage + "ModeSelect/Match");
        s.Toggle(kHsPage + "MatchInterface/BattleMode/Normal");
        s.ClickOn(kHsPage + "MatchInterface/MapSelect/Grid/1002");
    };
    // The way from the team window into a search, used as the opener of the search window.
    // teamWindow is copied into it, since both outlive this function.
    const auto searching = [teamWindow](HostileSession& s) {
        teamWindow(s);
        if (s.HasFatalFailure()) return;
        // Waits for the button to be clickable, not just visible: a press while it is shown but
        // disabled would start no search.
        ASSERT_TRUE(s.Until([&] { return s.IsClickable(kHsTeam + "MatchBtn"); }));
        s.ClickOn(kHsTeam + "MatchBtn");
    };
    g.push_back({"TeamMatch", intoBattleLobby,
                 {
                     {"match invitation", kHsTip + "Accept",
                      [](HostileSession& s) { s.Inject("send NotifyMatchInviteJoin { nickname: \"Mira\" }"); },
                      {{GSToGC::eMsgToGCFromGS_NotifyMatchInviteJoin, "nickname: \"Dorn\""}},
                      [](HostileSession& s) {
                          // The sample's invitation comes from Dorn, this one from Mira, and the
                          // request below has to name her. An old tip being accepted would send
                          // another nickname.
                          s.Inject("send NotifyMatchInviteJoin { nickname: \"Mira\" }");
                          s.Sync();
                          // A tip that has just changed hands ignores presses for a moment.
                          ASSERT_NO_FATAL_FAILURE(s.Run(0.6));
                          // Accepting answers with the inviter's nickname, the one thing the
                          // invitation carried. The body is compared in full.
                          s.ExpectRequest("8281 GCToCS.AskAddMatchTeam {friendsNickName: \"Mira\"}", [&] { s.ClickOn(kHsTip + "Accept"); });
                      }},
                     {"team", kHsTeam + "MatchBtn", teamWindow,
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyMatchTeamBaseInfo, "teamid: 8 matchtype: 2 mapid: 1002"},
                          {GSToGC::eMsgToGCFromGS_NotifyMatchTeamPlayerInfo,
                           "postion: 1 isInsert: true nickname: \"Dorn\" headid: 2 userlevel: 7"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserSNSList,
                           "info { type: 1 nickname: \"Mira\" headid: 3 status: 1 guididx: 1003 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserSNSListChange, "guididx: 1004 type: 1"},
                      },
                      [](HostileSession& s) {
                          // The barrage may have named another leader: the server names Ranger again.
                          s.Inject("send NotifyMatchTeamPlayerInfo { isInsert: false nickname: \"Ranger\" }");
                          // Must follow the removal above, so that Ranger is not in the team
                          // twice. Place 0 is the leader's; the sample puts Dorn at 1. Starting a
                          // match is up to the leader, so without this the press below could go
                          // unanswered.
                          s.Inject("send NotifyMatchTeamPlayerInfo { postion: 0 isInsert: true nickname: \"Ranger\" headid: 1 userlevel: 3 }");
                          s.Sync();
                          // Leaves the search running if the server grants it. The opener of the
                          // next window copes with that by way of teamWindow, which cancels a
                          // search that is on show.
                          s.ExpectRequest("8284 GCToCS.AskStartMatch", [&] { s.ClickOn(kHsTeam + "MatchBtn"); });
                      }},
                     {"match search", kHsSearch + "CancelBtn", searching,
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyMatchTeamSwitch, "startflag: true"},
                          {GSToGC::eMsgToGCFromGS_NotifyBattleMatherCount, "count: 3 maxcount: 6"},
                      },
                      [](HostileSession& s) {
                          // Cancelling is both the check and the way out: the search ends and the
                          // tip of the next window does not compete with it.
                          s.ExpectRequest("8285 GCToCS.AskStopMatch", [&] { s.ClickOn(kHsSearch + "CancelBtn"); });
                      }},
                     {"match found", kHsTip + "Accept",
                      [](HostileSession& s) { s.Inject("send NotifyOneMatchNeedOne { mapid: 1002 fightid: 9 }"); },
                      {{GSToGC::eMsgToGCFromGS_NotifyOneMatchNeedOne, "mapid: 1002 fightid: 8"}},
                      [](HostileSession& s) {
                          // The barrage works with fight 8 and the check with 9, so the answer
                          // shows which tip was accepted.
                          s.Inject("send NotifyOneMatchNeedOne { mapid: 1002 fightid: 9 }");
                          s.Sync();
                          // A tip that has just changed hands ignores presses for a moment.
                          ASSERT_NO_FATAL_FAILURE(s.Run(0.6));
                          // The whole answer is compared: map and fight have to be returned as
                          // they were sent, along with the acceptance.
                          s.ExpectRequest("8288 GCToCS.NotifyOneMatchNeedOneRet {mapid: 1002 fightid: 9 isAccept: true}",
                                          [&] { s.ClickOn(kHsTip + "Accept"); });
                      }},
                 }});

    // ------------------------------------------------ hero selection
    g.push_back({"HeroSelection",
                 [teamWindow](HostileSession& s) {
                     // Uses the same script as the team group but goes on to hero selection. Every
                     // step that can fail is followed by a look at HasFatalFailure, because a
                     // failed ASSERT in a helper would otherwise let the next step run against the
                     // wrong screen.
                     s.StartWith(IntoBattleScript());
                     if (s.HasFatalFailure()) return;
                     s.BootAndLogIn();
                     if (s.HasFatalFailure()) return;
                     // Ends with the team window on show, from which the search is started as a
                     // player would do it.
                     teamWindow(s);
                     if (s.HasFatalFailure()) return;
                     ASSERT_TRUE(s.Until([&] { return s.IsClickable(kHsTeam + "MatchBtn"); }));
                     s.ClickOn(kHsTeam + "MatchBtn");
                     // A match is found once the search is on: the server's answer to the search
                     // comes before the battle it found.
                     ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsSearch + "CancelBtn"); })) << "no search";
                     // The battle the search found, sent by the test so that it comes at a known
                     // moment. Its map is the one chosen in teamWindow.
                     s.Inject("send BattleBaseInfo { battleid: 9001 mapid: 1002 ifReconnect: false }");
                     ASSERT_TRUE(s.Until([&] { return s.InGameState(GameStateType::GS_Hero); })) << "no hero selection";
                 },
                 {
                     {"hero selection", kHsHero + "TopBar1", [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyTryToChooseHero, "pos: 3 heroid: 10001"},
                          {GSToGC::eMsgToGCFromGS_NotifyBattleHeroInfo, "heroposinfo { pos: 2 heroid: 10003 }"},
                          {GSToGC::eMsgToGCFromGS_WarningToSelectHero, ""},
                          {GSToGC::eMsgToGCFromGS_NotifyBattleSeatPosInfo,
                           "posinfo { pos: 1 guid: 1001 nickname: \"Ranger\" ifmaster: true ifready: true headid: 1 gold: 5000 } "
                           "posinfo { pos: 3 guid: 1002 nickname: \"Dorn\" ifready: true headid: 2 gold: 3000 }"},
                          {GSToGC::eMsgToGCFromCS_NotifyReconnectInfo,
                           "battlestate: 0 reconnectinfo { pos: 3 guid: 1002 nickname: \"Dorn\" heroid: 10001 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroList, "heroid: 10001 heroid: 10002"},
                          {GSToGC::eMsgToGCFromGS_NotifyBattleStateChange, "state: 0 statetimeleft: 30"},
                      },
                      [](HostileSession& s) {
                          // The barrage may have confirmed the account's own pick, which ends its
                          // choice; a teammate's pick still masks that hero for the account.
                          s.Inject("send BattleSeatPosInfo { posinfo { pos: 1 guid: 1001 nickname: \"Ranger\" ifmaster: true "
                                   "ifready: true headid: 1 gold: 5000 } posinfo { pos: 3 guid: 1002 nickname: \"Dorn\" ifready: true "
                                   "headid: 2 gold: 3000 } }");
                          // The seats above must arrive first: they put Ranger at 1 and Dorn at 3,
                          // which is what makes a pick at 3 a teammate's.
                          s.Inject("send TryToChooseHero { pos: 3 heroid: 10003 }");
                          // The third hero box belongs to hero 10003, the one just picked, and
                          // Clip is the mask drawn over its thumbnail. The wait below is needed
                          // because the pick is handled some time after it was sent.
                          const std::string mask = kHsHero + "Animator_Area/HeroBox/Grid/HeroBox3/HeroThumbnails/Clip";
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(mask); })) << "the teammate's pick shows nothing";
                      }},
                 }});

    // ------------------------------------------------ the battle HUD of a player
    // The battle windows share one battle each shard enters: the HUD's own numbers, the
    // objects and effects on the map, the information and item windows.
    g.push_back({"BattleHud", [](HostileSession& s) { IntoBattle(s, kHudPlayerBattle + kHsBattleRules, true); },
                 {
                     {"main HUD", kHsMain + "ExtraButton/Adjust/ShopBtn", [](HostileSession&) {}, HeroNumbers(),
                      [](HostileSession& s) {
                          // Proves both directions at once: the press sends a request, and the
                          // window opens on a HUD that has been through the barrage. It leaves the
                          // HUD as it found it, so the skill bar can follow.
                          InfoAndBack(s);
                      }},
                     {"skill bar", "SkillWindow(Clone)/Adjust/Button_1", [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectSkillCD, "guid: 5001 skillid: 100202 time: 4000"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillInfo, "guid: 5001 skillslot: 1 skillid: 100202 time: 0 cooldown: 4000"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillUpLv, "guid: 5001 skillpos: 1 skillid: 100202"},
                          {GSToGC::eMsgToGCFromGS_NotifyAbsorbBegin, "guid: 5001 monsterguid: 5003"},
                          {GSToGC::eMsgToGCFromGS_NotifyAbsorbMonsterResult, "guid: 5001 res: true absorb1: 20001"},
                          {GSToGC::eMsgToGCFromGS_NotifyFuryState, "guid: 5001 state: 1"},
                      },
                      [](HostileSession& s) {
                          // The samples put skill 100202 on a cooldown of 4000 and lower the
                          // hero's mana. Time 0 ends the cooldown and the next line fills the mana
                          // to 300 of 300, so that neither holds the skill back.
                          s.Inject("send GOSkillCD { guid: 5001 skillid: 100202 time: 0 }");
                          s.Inject("send NotifyMPInfo { mpinfo { guid: 5001 curmp: 300 maxmp: 300 } }");
                          s.Sync();
                          // Gives the skill bar time to redraw the button as ready after both
                          // notices have been taken in.
                          s.Run(0.5);
                          // Expected by name alone, since the skill in the first slot may have
                          // been exchanged by the barrage's messages about upgrades and slots.
                          s.ExpectRequest("GCToSS.UseSkill", [&] { s.ClickOn("SkillWindow(Clone)/Adjust/Button_1"); });
                      }},
                     {"death and revival", kHsMain + "ExtraButton/Adjust/ShopBtn", [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectDeadState,
                           "objguid: 5001 pos { x: 2000 z: 2000 } dir { angle: 0 } spot: true"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroRebornTimes, "masterguid: 5001 gold: 150 remain_times: 20000 reborn_time: 1"},
                          {GSToGC::eMsgToGCFromGS_NotifyBuyRebornSuccess, "guid: 5001"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroReborn, ""},
                      },
                      [](HostileSession& s) {
                          // The hero's death is told in three steps: no health left, the dead
                          // state, then the terms of the revival, which the death window needs.
                          // This leaves the hero dead, so this window is the last of its group.
                          s.Inject("send HPChange { guid: 5001 hp: 0 reason: NormalHurt }");
                          s.Inject("send DeadState { objguid: 5001 pos { x: 2000 z: 2000 } dir { angle: 0 } spot: true }");
                          // ${now} is filled in with the current time, so the 20000 left until
                          // revival count from this moment. The sample in the table gives no
                          // sending time, which is why the message is written out here.
                          s.Inject("send RebornTimes { masterguid: 5001 sendtimes: ${now} gold: 150 remain_times: 20000 reborn_time: 1 }");
                          ASSERT_TRUE(s.Until([&] { return s.IsShown("DeathInterface(Clone)/Store"); })) << "no death window";
                          // The check goes on through the window: its Store button has to open the
                          // item shop, which shows that it still reacts and not just that it is
                          // drawn.
                          s.ClickOn("DeathInterface(Clone)/Store");
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsShop + "CancelButton"); })) << "the death window opens no shop";
                          // The shop is closed again, and its button counts as the last press of
                          // this group.
                          s.ClickOn(kHsShop + "CancelButton");
                      }},
                 }});
    // Enters the same battle as BattleHud but in a session of its own, so the hero killed at the
    // end of that group does not matter here and the groups can run side by side.
    g.push_back({"BattleWorld", [](HostileSession& s) { IntoBattle(s, kHudPlayerBattle + kHsBattleRules, true); },
                 {
                     {"map, heads and objects", kHsMain + "ExtraButton/Adjust/ShopBtn", [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectAppear,
                           "info { masterguid: 1003 objguid: 5003 camp: 2 pos { x: 8000 z: 8000 } dir { angle: 31416 } hp: 800 "
                           "mp: 250 obj_type: ObjType_Hero obj_type_id: 10003 }",
                           {"info.objguid"}},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectFreeState, "objguid: 5003 pos { x: 7000 z: 7000 } dir { angle: 0 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectRunState,
                           "objguid: 5003 pos { x: 7000 z: 7000 } dir { angle: 0 } movespeed: 300"},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectPrepareSkillState,
                           "objguid: 5003 skillid: 100302 pos { x: 7000 z: 7000 } dir { angle: 0 } targuid: 5001"},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectReleaseSkillState,
                           "objguid: 5003 skillid: 100302 pos { x: 7000 z: 7000 } dir { angle: 0 } targuid: 5001"},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectUsingSkillState,
                           "objguid: 5003 skillid: 100302 pos { x: 7000 z: 7000 } dir { angle: 0 } targuid: 5001"},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectLastingSkillState,
                           "objguid: 5003 skillid: 100302 pos { x: 7000 z: 7000 } dir { angle: 0 } targuid: 5001"},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectReliveState, "guid: 5003 pos { x: 8000 z: 8000 } dir { angle: 0 }"},
                          {GSToGC::eMsgToGCFromGS_BroadBuildingDestroyByWho,
                           "buildingguid: 7 building_camp: 2 killer_guid: 5001 killer_camp: 1"},
                          {GSToGC::eMsgToGCFromGS_NotifyAltarBSOk, "altarid: 1 objtype: 20001 optype: 1"},
                          {GSToGC::eMsgToGCFromGS_NotifyBornSolder, "type: 1 camp: 1 pos { x: 3000 z: 3000 } guid: 6001"},
                          {GSToGC::eMsgToSSFromCS_NotifyBornObj, "type: 1"},
                          {GSToGC::eMsgToGCFromGS_NotifyBlastHurt, "guid: 5003 blasthp: 50"},
                          {GSToGC::eMsgToGCFromGS_NotifyKillNPC, "guid: 5001 killnum: 3"},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectDisappear, "guid: 6001"},
                      },
                      [](HostileSession& s) {
                          // The samples move 5003 to 7000, so 7100 is a new place for it. Should
                          // the barrage have removed the hero, this is one more message about an
                          // object that is not there, and the HUD has to cope with that as well.
                          s.Inject("send FreeState { objguid: 5003 pos { x: 7100 z: 7100 } dir { angle: 0 } }");
                          s.Sync();
                          // Effects on the map have no window to press, so the HUD's information
                          // button stands in: it works as long as the client still handles presses
                          // and answers.
                          InfoAndBack(s);
                      }},
                     {"skill effects", kHsMain + "ExtraButton/Adjust/ShopBtn", [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelEmit,
                           "guid: 5003 effectid: 1001 uniqueid: 11 dir { angle: 0 } targuid: 5001 tarpos { x: 2000 z: 2000 }"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelEmitDestroy, "uniqueid: 11"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelHitTarget, "guid: 5003 effectid: 1001 targuid: 5001"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelRange,
                           "guid: 5003 effectid: 2001 uniqueid: 12 dir { angle: 0 } pos { x: 2000 z: 2000 }"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelRangeEnd, "guid: 5003 uniqueid: 12"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelLeading, "guid: 5003 effectid: 4001 uniqueid: 13 targuid: 5001 state: 1"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelSummonEffect, "guid: 5003 effectid: 5001 npcguid: 6002"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelBufEffect,
                           "guid: 5003 effectid: 1001 uniqueid: 14 targuid: 5001 time: 3000 state: 0"},
                          {GSToGC::eMsgToGCFromGS_NotifySummonLifeTime, "guid: 6002 lifetime: 5000 resttime: 4000"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelStartForceMove,
                           "guid: 5003 effectid: 6001 dir { angle: 0 } pod { x: 7000 z: 7000 } speed: 500"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelStartForceMoveStop, "guid: 5003 effectid: 6001 pos { x: 7000 z: 7000 }"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelStartForceMoveTeleport,
                           "guid: 5003 effectid: 6002 beginpos { x: 7000 z: 7000 } tarpos { x: 7500 z: 7500 }"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelEmitTurn,
                           "guid: 5003 effectid: 1001 progectid: 11 pos { x: 7000 z: 7000 } targuid: 5001"},
                          {GSToGC::eMsgToGCFromGS_NotifyAFPData, ""},
                      },
                      [](HostileSession& s) {
                          // The effects are drawn in the world and offer nothing to click. What is
                          // checked is that the HUD above them still opens a window and sends its
                          // request.
                          InfoAndBack(s);
                      }},
                 }});
    // A third session with the same battle, for the two windows that cover the HUD while they are
    // open.
    g.push_back({"BattleItems", [](HostileSession& s) { IntoBattle(s, kHudPlayerBattle + kHsBattleRules, true); },
                 {
                     {"battle information", kHsBattleInfo + "CloseBtn",
                      [](HostileSession& s) { s.ClickOn(kHsMain + "ExtraButton/Adjust/InfoBtn"); },
                      {
                          {GSToGC::eMsgToGCFromGS_BroadcastBattleHeroInfo,
                           "heroinfo { guid: 5001 nickname: \"Ranger\" level: 3 campid: 1 headid: 1 hp: 600 mp: 300 masterguid: 1001 "
                           "heroid: 10002 } heroinfo { guid: 5003 nickname: \"Mira\" level: 2 campid: 2 headid: 3 masterguid: 1003 "
                           "heroid: 10003 }"},
                          {GSToGC::eMsgToGCFromBS_NotifyHerosInfo,
                           "info { camgpid: 1 guid: 5001 herolv: 3 nickname: \"Ranger\" heroid: 10002 goods { grid: 0 goodid: 1001 } }"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroAttributes, "guid: 5001 PlayerSpeed: 350 AttackRange: 6"},
                          {GSToGC::eMsgToGCFromBS_NotifyCurLastHitNum, "guid: 5001 lhnum: 12"},
                      },
                      [](HostileSession& s) {
                          // This window is already open when the check begins. It is closed first
                          // because InfoAndBack starts with the HUD's button and expects the
                          // request that opening sends.
                          s.ClickOn(kHsBattleInfo + "CloseBtn");
                          InfoAndBack(s);
                      }},
                     {"item shop and bag", kHsShop + "CancelButton",
                      [](HostileSession& s) { s.ClickOn(kHsMain + "ExtraButton/Adjust/ShopBtn"); },
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyGoodsInf, "guid: 5001 info { num: 1 pos: 0 tyepid: 1001 } info { num: 2 pos: 1 tyepid: 1008 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyCurCP, "targetguid: 5001 person_cp: 1000000 team_cp: 1500000"},
                      },
                      [](HostileSession& s) {
                          // The price of the item the shop has chosen is not known here, so the
                          // purse is filled far beyond the sample's 1000000 before something is
                          // bought.
                          s.Inject("send CurCP { targetguid: 5001 person_cp: 100000000 team_cp: 100000000 }");
                          // The samples fill places 0 and 1 of the bag. A count of 0 clears place
                          // 0 so that the purchase has somewhere to go.
                          s.Inject("send NotifyGoodsInfo { guid: 5001 info { num: 0 pos: 0 tyepid: 0 } }");
                          s.Sync();
                          // Buys whatever the shop has chosen at that moment, so the request is
                          // expected without an item number.
                          s.ExpectRequest("GCToSS.BuyGoods", [&] { s.ClickOn(kHsShop + "Backpackage/BuyBtn"); });
                          // Closes the shop, so the HUD is free again after the last window of the
                          // group.
                          s.ClickOn(kHsShop + "CancelButton");
                      }},
                 }});

    // ------------------------------------------------ the score screen
    g.push_back({"ScoreScreen",
                 [](HostileSession& s) {
                     // The score screen can only be reached by finishing a battle, so the group
                     // enters one as a player and then ends it.
                     IntoBattle(s, kHudPlayerBattle + kHsBattleRules, true);
                     if (s.HasFatalFailure()) return;
                     // Caught by the "win" rule in kHsBattleRules, which sends the destroyed
                     // building, the end of the battle and both results in the order of a battle
                     // that is won.
                     CGLCtrl_GameLogic::Instance().EmsgToss_eMsgToGSToCSFromGC_GMCmd("win");
                     ASSERT_TRUE(s.Until([&] { return s.InGameState(GameStateType::GS_Over); }));
                     // Steps in small pieces until the back button shows, at most 400 times 0.05,
                     // or 20 in all. The loop does not fail when the time is up; the missing
                     // button is then noticed when the window is tried.
                     for (int i = 0; i < 400 && !s.IsShown(kHsScore + "BackButton"); ++i) s.Run(0.05);
                 },
                 {
                     {"score screen", kHsScore + "BackButton", [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGS_BroadCurBattleResult,
                           "ifwin: true resinfo { objguid: 5001 heroid: 10002 nickname: \"Ranger\" curlevel: 6 killtimes: 3 camgpid: 1 } "
                           "resinfo { objguid: 5003 heroid: 10003 nickname: \"Mira\" curlevel: 5 camgpid: 2 }"},
                          {GSToGC::eMsgToGCFromGS_BroadBattlePersonalResult,
                           "got_gold: 120 old_lv: 3 old_exp: 150 cur_lv: 3 cur_exp: 170 got_exp: 20"},
                      },
                      [](HostileSession& s) {
                          // The request leads out of the score screen, which is why it comes as
                          // the very last press. The AskReEnterRoom rule in kHsBattleRules answers
                          // it with the room.
                          s.ExpectRequest("8268 GCToCS.AskReEnterRoom", [&] { s.ClickOn(kHsScore + "BackButton"); });
                      }},
                 }});

    // ------------------------------------------------ a spectator's seat
    g.push_back({"Spectator", [](HostileSession& s) { IntoBattle(s, kHsWatchRules, false); },
                 {
                     {"spectator panels", kHsViewer + "Heads/Player1", [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyOBAppear, "obid: 1001 camp: 1"},
                          {GSToGC::eMsgToGCFromGS_BroadcastBattleHeroInfo,
                           "heroinfo { guid: 5002 nickname: \"Dorn\" level: 1 campid: 1 headid: 2 hp: 700 mp: 200 masterguid: 1002 "
                           "heroid: 10001 } heroinfo { guid: 5003 nickname: \"Mira\" level: 2 campid: 2 headid: 3 masterguid: 1003 "
                           "heroid: 10003 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyHPInfo, "hpinfo { guid: 5002 curhp: 350 maxhp: 700 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyMPInfo, "mpinfo { guid: 5003 curmp: 50 maxmp: 250 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyHPChange, "guid: 5002 hp: 300"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroInfo, "guid: 5003 level: 2"},
                          {GSToGC::eMsgToGCFromGS_NotifyGoodsInf, "guid: 5003 info { num: 2 pos: 3 tyepid: 1008 statetime: 4000 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroKills, "guid: 5002 kills: 3"},
                          {GSToGC::eMsgToGCFromGS_NotifyCurCP, "targetguid: 5002 person_cp: 12500 team_cp: 20000"},
                          {GSToGC::eMsgToGCFromGS_NotifyKillNPC, "guid: 5002 killnum: 7"},
                          {GSToGC::eMsgToGCFromGS_NotifyCurDeadTimes,
                           "objguid: 5003 deadtimes: 1 killer_camp: 1 reasonheroguid: 5002 camp: 2 herostate: 1 herotitle: 10018"},
                          {GSToGC::eMsgToGCFromGS_NotifyGameObjectSkillCD, "guid: 5003 skillid: 100302 time: 4000"},
                          {GSToGC::eMsgToGCFromGS_NotifyHeroRebornTimes, "masterguid: 5002 gold: 0 remain_times: 3000 reborn_time: 1"},
                      },
                      [](HostileSession& s) {
                          // The barrage may have changed who sits where on the panels, so Dorn is
                          // named again as a hero of camp 1 before his kills are sent.
                          s.Inject("send BroadcastBattleHeroInfo { heroinfo { guid: 5002 nickname: \"Dorn\" level: 1 campid: 1 "
                                   "headid: 2 masterguid: 1002 heroid: 10001 } }");
                          // The sample gives Dorn 3 kills, so a 4 on the panel has to come from
                          // this message.
                          s.Inject("send HeroKills { guid: 5002 kills: 4 }");
                          ASSERT_TRUE(s.Until([&] {
                              // Camp 1 is shown as the blue team and Dorn is its first player. The
                              // label is read as text, so a count left there by the barrage does
                              // not match.
                              return s.TextAt(kHsViewer + "BattleInfo/temp/Team/BlueTeam/Player1/Kill") == "4";
                          }));
                      }},
                 }});

    // ------------------------------------------------ the tutorial's windows
    g.push_back({"LobbyGuide", lobbyWith(""),
                 {
                     {"first-time guide", kHsMask + "Black",
                      [](HostileSession& s) { s.Inject("send GuideCSStepInfo { allcomp: false }"); },
                      {
                          {GSToGC::eMsgToGCFromGS_GuideResp, "allcomp: false taskid: 1001"},
                          {GSToGC::eMsgToGCFromGS_NotifyUserGuideSetups, "type: 1 ifComp: false steps: \"10001\""},
                          {GSToGC::eMsgToGCFromCS_NotifyGuideLastComStep, "ifComp: false stepid: 0"},
                          {GSToGC::eMsgToGCFromCS_GuideKillsInfo, "guid: 5001 npctype: 1"},
                      },
                      [](HostileSession& s) {
                          // Starts the guide over: not completed and, unlike the sample, with no
                          // task named. The steps below depend on it beginning at the first one.
                          s.Inject("send GuideCSStepInfo { allcomp: false }");
                          s.Sync();
                          // While the guide is on, the button the player is to press appears under
                          // the mask itself. The way is therefore Battle, Training and then 1001,
                          // all of them addressed below Black and not in their own windows.
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsMask + "Black/Battle"); })) << "the guide lifts no button";
                          s.ClickOn(kHsMask + "Black/Battle");
                          // The next button is lifted only after the one before was pressed, so
                          // each step waits for its own. Pressing ahead would find nothing under
                          // the mask.
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsMask + "Black/Training"); }));
                          s.ClickOn(kHsMask + "Black/Training");
                          ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsMask + "Black/1001"); }));
                          // The last step asks for the tutorial battle, which ends the guide's
                          // part in the lobby. Which map is asked for is not compared.
                          s.ExpectRequest("8240 GCToCS.AskCSCreateGuideBattle", [&] { s.ClickOn(kHsMask + "Black/1001"); });
                      }},
                 }});
    g.push_back({"BattleTips",
                 [](HostileSession& s) {
                     // This group has its own script, complete with login, so it is started
                     // directly and not through IntoBattle, which uses the HUD's login and map
                     // 1001.
                     s.StartWith(kHsTipsScript);
                     if (s.HasFatalFailure()) return;
                     s.BootAndLogIn();
                     if (s.HasFatalFailure()) return;
                     BattlePage(s);
                     if (s.HasFatalFailure()) return;
                     // Goes in through the training page as a player would. Map 1002 is the one
                     // the script's quick-battle rule puts into its answer.
                     s.Toggle(kHsPage + "ModeSelect/Training");
                     s.ClickOn(kHsPage + "TrainingInterface/MapSelect/Grid/1002");
                     ASSERT_TRUE(s.Until([&] { return s.InGameState(GameStateType::GS_Hero); })) << "no hero selection";
                     // The script echoes the hero that was asked for and moves on to loading, so
                     // any known hero would do; 10002 is the one its GOAppear gives to object
                     // 5001.
                     CGLCtrl_GameLogic::Instance().EmsgToss_AskSelectHero(10002);
                     ASSERT_TRUE(s.Until([&] { return s.InGameState(GameStateType::GS_Play); })) << "no battle";
                     // Looks for the object rather than for something visible: at this point the
                     // tips exist but none need be on show. The first one is brought up by the
                     // fury notice below.
                     ASSERT_TRUE(s.Until([] { return engine::ui::UiDriver::Find(kHsAdvanced + "Anchor") != nullptr; }))
                         << "no advanced tips";
                     // The fury notice names the hero, so it must come after the hero's appearance.
                     ASSERT_TRUE(s.Until([] { return Vantrel::GameEntity::EntityManager::Find(5001) != nullptr; }))
                         << "no hero";
                     // Raises the first tip, so that the window already has one on show when the
                     // barrage begins. It goes to object 5001, the account's hero.
                     s.Inject("send FuryState { guid: 5001 state: 1 }");
                     ASSERT_TRUE(s.Until([&] { return s.IsShown(kHsAdvanced + "Anchor/Slot1"); }));
                 },
                 {
                     {"advanced tips", kHsAdvanced + "Anchor",
                      [](HostileSession&) {},
                      {
                          {GSToGC::eMsgToGCFromGS_NotifyFuryState, "guid: 5001 state: 1"},
                          {GSToGC::eMsgToGCFromGS_NotifySkillModelHitTarget, "guid: 7001 effectid: 1 targuid: 5001"},
                          {GSToGC::eMsgToGCFromGS_NotifyPersonalCPChange, "guid: 5001 cp: 50000"},
                          {GSToGC::eMsgToGCFromGs_NotifySecondaryGuideTask, "taskinfo { taskid: 20004 num: 1 }"},
                          {GSToGC::eMsgToGCFromGS_NotifyGuideTips, "errocode: -130825 campid: 1"},
                          {GSToGC::eMsgToGCFromCS_GuideKillsInfo, "guid: 5001 npctype: 1"},
                      },
                      [](HostileSession& s) {
                          // The barrage can add tips and let others run out, so the one on show
                          // need not be in the slot it started in.
                          std::string slot;
                          // `slot.empty()` keeps the first hit: with Slot2 and Slot3 on show, slot
                          // becomes "Slot2" and Slot3 is not looked at any more. It stays empty
                          // when no slot shows a tip, which the ASSERT below reports.
                          for (const char* n : {"Slot1", "Slot2", "Slot3"})
                              if (slot.empty() && s.IsShown(kHsAdvanced + "Anchor/" + n + "/BG")) slot = n;
                          ASSERT_FALSE(slot.empty()) << "no tip on show";
                          s.ClickOn(kHsAdvanced + "Anchor/" + slot + "/BG");
                          // Checked at once and without Until: the details have to be open as soon
                          // as the press has been handled.
                          ASSERT_TRUE(s.IsShown(kHsAdvanced + "UIGuideWindow")) << "the tip opens no details";
                          s.ClickOn(kHsAdvanced + "UIGuideWindow/Button");
                      }},
                 }});
    return g;
}

// The session itself is the fixture, so the test can hand `*this` to the functions of the table.
// WithParamInterface adds the group's name as the parameter without the session having to know
// about parameters.
class HostileServerTest : public HostileSession, public ::testing::WithParamInterface<std::string> {};

// One test per group: it enters once and then takes the windows through the barrage one after
// another in the same session, so what one window leaves behind is met by the next.
TEST_P(HostileServerTest, EveryWindowOfTheGroupOutlastsTheBarrage) {
    for (const HostileGroup& group : Groups()) {
        if (group.name != GetParam()) continue;
        // The functions of the table use ASSERT inside, which ends only themselves. The wrapper
        // turns such a failure into the end of the test, so no window is tried on a client that
        // did not get where the group begins.
        ASSERT_NO_FATAL_FAILURE(group.enter(*this));
        // Stops at the first window that fails fatally. Those after it are not tried, since their
        // openers build on the state it should have left.
        for (const HostileWindow& w : group.windows) ASSERT_NO_FATAL_FAILURE(Barrage(w));
        return;
    }
    // Reached only when the parameter matches no group. The names come from the same table, so
    // this guards against the two drifting apart and keeps such a test from passing without having
    // done anything.
    FAIL() << "no group " << GetParam();
}

// Reads the names from the table itself, so a new group becomes a test without a second list to
// keep up. The table is built in full for this, but none of its functions are run.
std::vector<std::string> GroupNames() {
    std::vector<std::string> out;
    for (const HostileGroup& g : Groups()) out.push_back(g.name);
    return out;
}

// The last argument makes the group's name the test's suffix in place of a running number, so one
// group can be picked with a filter such as *Runes. This is where the naming rule for
// HostileGroup::name comes from.
INSTANTIATE_TEST_SUITE_P(Windows, HostileServerTest, ::testing::ValuesIn(GroupNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace e2e
