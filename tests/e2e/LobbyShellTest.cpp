// The lobby shell as a player meets it against the scripted game server: the tabs and the
// home page, the daily sign-in and its tasks, the personal information with its renames,
// heads and VIP pages, the settings and the gift code, and the notice board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientSession.h"
#include "battle/EffectManager.h"
#include "config/ConfigReader.h"
#include "config/SystemNoticeData.h"
#include "core/AudioManager.h"
#include "core/GameLog.h"
#include "core/GameMethod.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "net/CGLCtrl_GameLogic.h"
#include "shell/DailyBonusCtrl.h"
#include "testkit/EventRecorder.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/EPurchaseType.h"
#include "ui/GameUserModel.h"

using Vantrel::Model::GameUserModel;
using Vantrel::View::EPurchaseType;

namespace e2e {
namespace {

const std::string kHome = "HomePage(Clone)/";
const std::string kDaily = "DailyBonus(Clone)/";
const std::string kDays = kDaily + "Interface/SignInterface/ScrollView/Grid/";
const std::string kCalendar = kDaily + "Interface/SignInterface/Calendar/";
const std::string kPerson = "PersonalDateOption(Clone)/OptionItems/OptionPersionalData/";
const std::string kVip = "VIPPrerogative(Clone)/";
const std::string kSetting = "GameSetting(Clone)/";
const std::string kGift = "ExtraBonus(Clone)/";
const std::string kTab = kLobby + "StartMenuManager/StartMenuBtn/";


engine::ui::Sprite* SpriteAt(const std::string& path) {
    engine::GameObject* go = engine::ui::UiDriver::Find(path);
    return go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
}

class LobbyShellTest : public ClientSession {
protected:
    void LogInToTheLobby() {
        ASSERT_NO_FATAL_FAILURE(StartDemoServer());
        ASSERT_NO_FATAL_FAILURE(Boot());
        ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    }
    // Waits until the gate has received `count` requests whose log line holds `text`.
    void ExpectAtGate(const std::string& text, int count = 1) {
        EXPECT_TRUE(WaitFor([&] { return GateCount("recv " + text) >= count; }))
            << "the gate has " << GateCount("recv " + text) << " of \"" << text << "\"" << [&] {
                   std::string all;
                   for (const auto& l : server->LogLines())
                       if (l.find("recv") != std::string::npos) all += "\n  " + l;
                   return all;
               }();
    }
    // Everything the client sent before this call has reached the gate when its ping has.
    void Flush() {
        const int pings = GateCount("recv 16385");
        CGLCtrl_GameLogic::Instance().EmsgToss_AskPing();
        EXPECT_TRUE(WaitFor([&] { return GateCount("recv 16385") > pings; }));
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& line : Seen())
            if (line.rfind("[message] ", 0) == 0) out.push_back(line.substr(10));
        return out;
    }
    testkit::EventRecorder rec;
};

TEST_F(LobbyShellTest, TheLobbyOpensOnTheBattleTabAndEachTabOpensItsPage) {
    rec.Listen(EGameEvent::eGameEvent_HomePageEnter);
    rec.Listen(EGameEvent::eGameEvent_HomePageExit);
    rec.Listen(EGameEvent::eGameEvent_BattleEnter);
    rec.Listen(EGameEvent::eGameEvent_BattleExit);
    rec.Listen(EGameEvent::eGameEvent_MarketEnter);
    rec.Listen(EGameEvent::eGameEvent_MarketExit);
    rec.Listen(EGameEvent::eGameEvent_SocialEnter);
    rec.Listen(EGameEvent::eGameEvent_SocialExit);
    ASSERT_NO_FATAL_FAILURE(LogInToTheLobby());
    // The account's status bar; the battle tab is on and its page was asked for.
    EXPECT_EQ(Text(kLobby + "Status/Name"), "Ranger");
    EXPECT_EQ(Text(kLobby + "Status/Level"), "3");
    EXPECT_EQ(Text(kLobby + "Status/Gold/Label"), "5000");
    EXPECT_EQ(Text(kLobby + "Status/Diamond/Label"), "200");
    EXPECT_EQ(Text(kLobby + "Status/VipSign/Label"), "VIP 1");
    EXPECT_EQ(Text(kLobby + "Status/EXP/Num"), "150/540");
    ASSERT_TRUE(SpriteAt(kLobby + "Status/EXP"));
    EXPECT_NEAR(SpriteAt(kLobby + "Status/EXP")->fillAmount(), 150.0f / 540.0f, 1e-5);
    EXPECT_EQ(SpriteAt(kLobby + "Status/Head/Icon")->spriteName(), "1");
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEvent_BattleEnter"});
    EXPECT_FALSE(Shown(kHome + "MenuBtn/SignUp"));

    // Each tab turns the one before off: its exit, then the new page's enter.
    struct Step {
        const char* tab;
        std::vector<std::string> events;
    } steps[] = {
        {"Homepage", {"eGameEvent_BattleExit", "eGameEvent_HomePageEnter"}},
        {"Market", {"eGameEvent_HomePageExit", "eGameEvent_MarketEnter"}},
        {"Interaction", {"eGameEvent_MarketExit", "eGameEvent_SocialEnter"}},
        {"Battle", {"eGameEvent_SocialExit", "eGameEvent_BattleEnter"}},
        {"Homepage", {"eGameEvent_BattleExit", "eGameEvent_HomePageEnter"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        rec.Clear();
        auto r = engine::ui::UiDriver::Toggle(kTab + s.tab);
        ASSERT_TRUE(r.ok) << r.error;
        Frame();
        EXPECT_EQ(rec.Names(), s.events);
        EXPECT_EQ(Shown(kHome + "MenuBtn/SignUp"), std::string(s.tab) == "Homepage");
    }
    // The guide knows the three tabs and the home page's rune button.
    std::vector<std::string> guideButtons;
    for (const auto& b : Vantrel::Model::UIGuideModel::Instance().UiGuideButtonGameObjectList)
        if (b) guideButtons.push_back(b->name());
    for (const char* name : {"Homepage", "Market", "Battle", "Runes"})
        EXPECT_NE(std::find(guideButtons.begin(), guideButtons.end(), name), guideButtons.end()) << name;
    // Clicking the tab that is on changes nothing.
    rec.Clear();
    ASSERT_TRUE(engine::ui::UiDriver::Toggle(kTab + "Homepage").ok);
    Frame();
    EXPECT_TRUE(rec.Names().empty());
    const auto* clicks = Vantrel::GameLog::Instance().GetCurtUIEvent();
    ASSERT_TRUE(clicks);
    auto countOf = [&](Vantrel::GameLog::UIEventType t) {
        for (const auto& [type, n] : *clicks)
            if (type == t) return n;
        return 0;
    };
    EXPECT_EQ(countOf(Vantrel::GameLog::UIEventType::UIEventType_HomePage), 2);
    EXPECT_EQ(countOf(Vantrel::GameLog::UIEventType::UIEventType_Battle), 2);

    // Quick play against players and against the computer: a team on map 1001, then matching.
    // Each press waits for the server's answer to the team it asked for.
    ASSERT_NO_FATAL_FAILURE(Click(kHome + "MenuBtn/QuickPlay_Hum"));
    ExpectAtGate("8280 GCToCS.AskCreateMatchTeam {matchtype: 2 mapid: 1001}");
    ASSERT_NO_FATAL_FAILURE(Answer(8280));
    ASSERT_NO_FATAL_FAILURE(Click(kHome + "MenuBtn/QuickPlay_AI"));
    ExpectAtGate("8280 GCToCS.AskCreateMatchTeam {matchtype: 1 mapid: 1001}");
    ExpectAtGate("8284 GCToCS.AskStartMatch", 2);
    // The features still to come only say so.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(kHome + "MenuBtn/VIPCard"));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(10043)});

    // The banner turns by itself every 3 s: page 3, then 1, 2, 3.
    auto page = [&] {
        for (int i = 1; i <= 3; ++i)
            if (Shown(kHome + "Point/" + std::to_string(i) + "/Highlight")) return i;
        return 0;
    };
    EXPECT_EQ(page(), 1);
    std::vector<int> pages;
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_NO_FATAL_FAILURE(RunFor(3.1));
        pages.push_back(page());
    }
    EXPECT_EQ(pages, (std::vector<int>{3, 1, 2, 3}));

    // The command line goes to the central server as typed; an empty one sends nothing.
    ASSERT_NO_FATAL_FAILURE(Click(kLobby + "InputArea/SendMsg"));
    ASSERT_NO_FATAL_FAILURE(Type(kLobby + "InputArea/Input", "addgold 100"));
    ASSERT_NO_FATAL_FAILURE(Click(kLobby + "InputArea/SendMsg"));
    ExpectAtGate("8501 GCToCS.AddCSGMCmd {gmcmd: \"addgold 100\"}");
    Flush();
    EXPECT_EQ(GateCount("recv 8501"), 1);
    EXPECT_EQ(Text(kLobby + "InputArea/Input"), "");
}

TEST_F(LobbyShellTest, SigningInMarksTheDayAndAFinishedTaskCollectsItsReward) {
    ASSERT_NO_FATAL_FAILURE(LogInToTheLobby());
    ASSERT_TRUE(WaitFor([] { return Vantrel::Ctrl::DailyBonusCtrl::Instance().mMaxDay == 31; }));
    ASSERT_TRUE(engine::ui::UiDriver::Toggle(kTab + "Homepage").ok);
    Frame();
    ASSERT_NO_FATAL_FAILURE(Click(kHome + "MenuBtn/SignUp"));
    ASSERT_TRUE(Shown(kDays + "5"));

    // Days 1 to 4 are signed, day 5 is today's, the rest are to come; each shows its rewards.
    for (int d = 1; d <= 31; ++d) {
        SCOPED_TRACE(d);
        const std::string item = kDays + std::to_string(d) + "/";
        EXPECT_EQ(Text(item + "BG/Label"), "Cumulative sign" + std::to_string(d) + "day");
        EXPECT_EQ(Shown(kCalendar + "Date" + std::to_string(d) + "/Hook"), d <= 4);
        EXPECT_EQ(engine::ui::UiDriver::Find(item + "Done")->activeSelf(), d <= 4);
        EXPECT_EQ(engine::ui::UiDriver::Find(item + "NotDone")->activeSelf(), d == 5);
        EXPECT_EQ(engine::ui::UiDriver::Find(item + "UnDone")->activeSelf(), d > 5);
        EXPECT_TRUE(engine::ui::UiDriver::Find(kCalendar + "Date" + std::to_string(d) + "/Light")->activeSelf());
    }
    EXPECT_EQ(Text(kDays + "5/Grid/Bonus(Clone)/Num"), "x20");
    EXPECT_EQ(Text(kDays + "5/Grid/Bonus(Clone)/Name"), "Diamond");
    EXPECT_EQ(SpriteAt(kDays + "5/Grid/Bonus(Clone)")->spriteName(), "10");
    // Day 7 holds a highlighted hero: its calendar star, the reward's mark and the hero's picture.
    EXPECT_TRUE(engine::ui::UiDriver::Find(kCalendar + "Date7/Star")->activeSelf());
    EXPECT_TRUE(engine::ui::UiDriver::Find(kDays + "7/Grid/Bonus(Clone)/Tip")->activeSelf());
    EXPECT_EQ(SpriteAt(kDays + "7/Grid/Bonus(Clone)")->atlas(), "HeroHead");

    // Only today's day signs in; its rewards go to the purchase-success popup at once.
    rec.Listen(EGameEvent::eGameEvent_PurchaseSuccessWindowEnter);
    rec.Listen<EPurchaseType, std::string, std::string, int>(EGameEvent::eGameEvent_PurchaseRuneSuccessWin);
    ASSERT_NO_FATAL_FAILURE(Click(kDays + "4"));
    ASSERT_NO_FATAL_FAILURE(Click(kDays + "5"));
    ExpectAtGate("8197 GCToCS.UserAskGetCLReward");
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"eGameEvent_PurchaseSuccessWindowEnter",
                                                     "eGameEvent_PurchaseRuneSuccessWin(6, Diamond, , 20)",
                                                     "eGameEvent_PurchaseRuneSuccessWin(1, The letter AA, , 1)"}));
    // The popup shows the last reward; a click on its backdrop closes it.
    EXPECT_EQ(Text("PurchaseSuccess(Clone)/Position/Rune/NumLabel"), "x1");
    ASSERT_NO_FATAL_FAILURE(Click("PurchaseSuccess(Clone)/Black"));
    // The server's notice marks the day; nothing is clickable any more.
    ASSERT_TRUE(WaitFor([&] { return Shown(kCalendar + "Date5/Hook"); }));
    EXPECT_TRUE(engine::ui::UiDriver::Find(kDays + "5/Done")->activeSelf());
    EXPECT_FALSE(engine::ui::UiDriver::Find(kDays + "5/NotDone")->activeSelf());
    ASSERT_NO_FATAL_FAILURE(Click(kDays + "5"));
    Flush();
    EXPECT_EQ(GateCount("recv 8197"), 1);

    // The tasks: a finished daily task waits for its reward; the "new" mark shows until the
    // task tab is looked at.
    const std::string daily = kDaily + "Interface/DailyTask/Grid/";
    EXPECT_EQ(Text(daily + "501/TaskName"), "Win a battle");
    EXPECT_EQ(Text(daily + "501/ProgressLabel"), "1/1");
    EXPECT_TRUE(Shown(daily + "501/Complete"));
    EXPECT_EQ(Text(daily + "502/ProgressLabel"), "1/3");
    EXPECT_EQ(Text(kDaily + "Interface/AchieveInterface/Grid/601/ProgressLabel"), "4/10");
    EXPECT_TRUE(Shown(kDaily + "CheckButton/TaskBtn/Tips"));
    ASSERT_TRUE(engine::ui::UiDriver::Toggle(kDaily + "CheckButton/TaskBtn").ok);
    Frame();
    EXPECT_FALSE(Shown(kDaily + "CheckButton/TaskBtn/Tips"));
    EXPECT_FALSE(Vantrel::Ctrl::DailyBonusCtrl::Instance().mIsHadNewDailyTask);

    // A task still running is not collected; the finished one is, and the paid reward shows.
    rec.Clear();
    ASSERT_NO_FATAL_FAILURE(Click(daily + "502"));
    ASSERT_NO_FATAL_FAILURE(Click(daily + "501"));
    ExpectAtGate("8290 GCToCS.AskOneTaskRewards {task_guid: 501}");
    ASSERT_TRUE(WaitFor([&] { return Shown(daily + "501/Done"); }));
    EXPECT_FALSE(Shown(daily + "501/Complete"));
    EXPECT_EQ(Text(daily + "501/ProgressLabel"), "1/1");
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"eGameEvent_PurchaseSuccessWindowEnter",
                                                     "eGameEvent_PurchaseRuneSuccessWin(5, Gold, , 400)"}));
    EXPECT_EQ(Text("PurchaseSuccess(Clone)/Position/Gold/NumLabel"), "x400");
    ASSERT_NO_FATAL_FAILURE(Click("PurchaseSuccess(Clone)/Black"));
    ASSERT_NO_FATAL_FAILURE(Click(daily + "501"));
    Flush();
    EXPECT_EQ(GateCount("recv 8290"), 1);

    // Notices naming days or tasks the tables do not have are logged and leave the rest.
    log.Clear();
    std::string error;
    ASSERT_TRUE(server->Inject("gate", "send NotifyUserCLDays { month: 12 today: 6 totalCldays: 40 cldays: 5 isTodayCan: true }", error)) << error;
    ASSERT_TRUE(server->Inject("gate", "send NotifyUpdateOneTask { oneTask { task_id: 999 task_guid: 777 task_curCount: 1 } }", error)) << error;
    ASSERT_TRUE(server->Inject("gate", "send NotifyAddOneTask { oneTask { task_id: 998 task_guid: 778 task_curCount: 0 } }", error)) << error;
    ASSERT_TRUE(WaitFor([&] { return log.Contains("task 998 is in no task table"); }));
    EXPECT_TRUE(log.Contains("task 999 is in no task table"));
    EXPECT_TRUE(log.Contains("the month has 40 days; only 31 are shown"));
    EXPECT_TRUE(Shown(kDays + "6/NotDone"));
    EXPECT_FALSE(engine::ui::UiDriver::Find(kDays + "32"));
    EXPECT_FALSE(engine::ui::UiDriver::Find(daily + "777"));
    EXPECT_FALSE(engine::ui::UiDriver::Find(daily + "778"));
    EXPECT_TRUE(Shown(daily + "501/Done"));

    ASSERT_NO_FATAL_FAILURE(Click(kDaily + "CloseBtn"));
    EXPECT_FALSE(engine::ui::UiDriver::Find("DailyBonus(Clone)"));
}

TEST_F(LobbyShellTest, PersonalInformationShowsTheRecordAndFollowsTheServersAnswers) {
    ASSERT_NO_FATAL_FAILURE(LogInToTheLobby());
    GameDefine::GameMethod::split = {"idiot"};
    ASSERT_NO_FATAL_FAILURE(Click(kLobby + "Status/Head"));
    ExpectAtGate("8196 GCToCS.UserGameInfo");
    ASSERT_TRUE(WaitFor([&] { return Shown(kPerson + "player/Name"); }));
    EXPECT_EQ(Text(kPerson + "player/Name"), "Ranger");
    EXPECT_EQ(Text(kPerson + "player/Level/Number"), "3");
    EXPECT_EQ(Text(kPerson + "player/EXP/Number"), "150/540");
    const char* items[] = {"20", "12", "45", "7", "9", "N", "33", "", "20"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Text(kPerson + "Items/Item" + std::to_string(i + 1) + "/Number"), items[i]) << "item " << i + 1;
    EXPECT_EQ(SpriteAt(kPerson + "player/VIPLevelUp/Level")->spriteName(), "1");
    EXPECT_TRUE(Shown(kPerson + "player/EXPCardTime"));
    EXPECT_EQ(Text(kPerson + "player/EXPCardTime/Time"), "01Time 02Minute");
    EXPECT_FALSE(Shown(kPerson + "player/GoldCardTime"));

    // A rename the rules refuse shows its message and sends nothing.
    ASSERT_NO_FATAL_FAILURE(Click(kPerson + "player/ChangeName"));
    ASSERT_TRUE(Shown(kPerson + "NameChange/ConfirmBtn"));
    struct Refused {
        const char* typed;
        int msg;
    } refused[] = {
        {"   ", -130977},      // blank
        {"Ranger", 10032},     // the name it has
        {"xIdIoTx", -130861},  // a banned word in another letter case
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.typed);
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Type(kPerson + "NameChange/Name", std::string(20, '\b') + r.typed));
        ASSERT_NO_FATAL_FAILURE(Click(kPerson + "NameChange/ConfirmBtn"));
        EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(r.msg)});
    }
    // The placeholder itself is not a name: nothing happens.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Type(kPerson + "NameChange/Name", std::string(20, '\b') + "ENTER NEW NAME"));
    ASSERT_NO_FATAL_FAILURE(Click(kPerson + "NameChange/ConfirmBtn"));
    EXPECT_TRUE(Messages().empty());
    Flush();
    EXPECT_EQ(GateCount("recv 8286"), 0);

    // Anything else goes to the server as typed, blanks included: the server decides what a
    // name may hold. The current name followed by a blank is a new name.
    for (const std::string name : {"Ranger ", "Ann Lee", "Ann_1"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Type(kPerson + "NameChange/Name", std::string(20, '\b') + name));
        ASSERT_NO_FATAL_FAILURE(Click(kPerson + "NameChange/ConfirmBtn"));
        ExpectAtGate("8286 GCToCS.ChangeNickName {newnickname: \"" + name + "\"}");
        ASSERT_TRUE(WaitFor([&] { return Text(kPerson + "player/Name") == name; }));
    }

    // A refused rename by the server keeps the name; an accepted one changes it everywhere.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Type(kPerson + "NameChange/Name", std::string(20, '\b') + "Taken"));
    ASSERT_NO_FATAL_FAILURE(Click(kPerson + "NameChange/ConfirmBtn"));
    ExpectAtGate("8286 GCToCS.ChangeNickName {newnickname: \"Taken\"}");
    EXPECT_EQ(Text(kPerson + "NameChange/Name"), "ENTER NEW NAME");
    ASSERT_TRUE(WaitFor([&] { return !Messages().empty(); }));
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(-130909)});
    EXPECT_EQ(Text(kPerson + "player/Name"), "Ann_1");
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Type(kPerson + "NameChange/Name", std::string(20, '\b') + "Nova"));
    ASSERT_NO_FATAL_FAILURE(Click(kPerson + "NameChange/ConfirmBtn"));
    ASSERT_TRUE(WaitFor([&] { return Text(kPerson + "player/Name") == "Nova"; }));
    EXPECT_EQ(Text(kLobby + "Status/Name"), "Nova");
    EXPECT_EQ(GameUserModel::Instance().GameUserNick, "Nova");
    EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(10039)});
    ASSERT_NO_FATAL_FAILURE(Click(kPerson + "NameChange/CancelBtn"));
    EXPECT_FALSE(Shown(kPerson + "NameChange"));

    // The head picker offers the heads of the account's sex; the pick is a request too.
    ASSERT_NO_FATAL_FAILURE(Click(kPerson + "player/ChangeHead"));
    const std::string grid = kPerson + "HeadPick/ScrollView/Grid";
    engine::GameObject* heads = engine::ui::UiDriver::Find(grid);
    ASSERT_TRUE(heads);
    std::vector<std::string> offered;
    for (auto* t : heads->transform()->children())
        offered.push_back(t->gameObject()->GetComponent<engine::ui::Sprite>()->spriteName());
    std::vector<std::string> boys;
    for (const auto& [id, row] : ConfigReader::HeadSelectXmlInfoDict())
        if (row.HeroHeadType && std::count(row.HeroHeadType->begin(), row.HeroHeadType->end(), 1) &&
            !(row.HeroUsedCondition == 1 && row.HeroUsedLevel > 1))
            boys.push_back(row.HeroHeadAtlas_Num);
    ASSERT_FALSE(boys.empty());
    EXPECT_EQ(offered, boys);
    const std::string pick = boys.back();
    engine::ui::UiDriver::Find(grid)->transform()->GetChild(static_cast<int>(boys.size()) - 1)->gameObject()->setName("Pick");
    ASSERT_NO_FATAL_FAILURE(Click(grid + "/Pick"));
    EXPECT_FALSE(Shown(kPerson + "HeadPick"));
    ExpectAtGate("8500 GCToCS.AskChangeheaderId {newheaderid: " + pick + "}");
    ASSERT_TRUE(WaitFor([&] { return SpriteAt(kPerson + "player/HeadPhoto")->spriteName() == pick; }));
    EXPECT_EQ(SpriteAt(kLobby + "Status/Head/Icon")->spriteName(), pick);

    // The VIP pages move by one page per arrow and stop at both ends.
    ASSERT_NO_FATAL_FAILURE(Click(kPerson + "player/VIPInfo"));
    ASSERT_TRUE(Shown(kVip + "Arrow/Right"));
    engine::Transform* strip = engine::ui::UiDriver::Find(kVip + "ScrollView")->transform();
    for (int i = 0; i < 12; ++i) ASSERT_NO_FATAL_FAILURE(Click(kVip + "Arrow/Right"));
    EXPECT_FLOAT_EQ(strip->localPosition().x, -282.0f * 9);
    EXPECT_TRUE(Shown(kVip + "ScrollView/Grid/Page10/Title"));
    EXPECT_FALSE(Shown(kVip + "ScrollView/Grid/Page1/Title"));
    for (int i = 0; i < 12; ++i) ASSERT_NO_FATAL_FAILURE(Click(kVip + "Arrow/Left"));
    EXPECT_FLOAT_EQ(strip->localPosition().x, 0.0f);
    EXPECT_TRUE(Shown(kVip + "ScrollView/Grid/Page1/Title"));
    // Closing the personal information closes the VIP pages with it.
    ASSERT_NO_FATAL_FAILURE(Click("PersonalDateOption(Clone)/CloseBtn"));
    EXPECT_FALSE(engine::ui::UiDriver::Find("PersonalDateOption(Clone)"));
    EXPECT_FALSE(engine::ui::UiDriver::Find("VIPPrerogative(Clone)"));
    GameDefine::GameMethod::split.clear();
}

TEST_F(LobbyShellTest, SettingsAreStoredAndAppliedAndTheGiftCodeIsSentAsTyped) {
    // A stored value that is neither 0 nor 1 reads as off and is written back as 0.
    engine::Settings::SetInt("RangeButton", 2);
    ASSERT_NO_FATAL_FAILURE(LogInToTheLobby());
    auto& audio = Vantrel::AudioManager::Instance();
    ASSERT_TRUE(audio.LoopAudioSource && audio.LoopAudioSource->isPlaying());
    ASSERT_NO_FATAL_FAILURE(Click(kLobby + "Status/Setting"));
    ASSERT_TRUE(Shown(kSetting + "SoundSwitch"));
    // A fresh install: every switch missing is on and written as 1.
    for (const char* key : {"SoundKey", "VoiceKey", "EffectButton"}) EXPECT_EQ(engine::Settings::GetInt(key, -1), 1) << key;
    EXPECT_EQ(engine::Settings::GetInt("RangeButton", -1), 0);
    EXPECT_TRUE(Shown(kSetting + "SoundSwitch/On"));
    EXPECT_FALSE(Shown(kSetting + "RangeSwitch/On"));
    EXPECT_TRUE(Shown(kSetting + "RangeSwitch/Off"));

    // Sound off silences the effect sources, music off stops the loop, effects off lowers
    // the detail; each is stored at once.
    ASSERT_NO_FATAL_FAILURE(Click(kSetting + "SoundSwitch"));
    EXPECT_EQ(engine::Settings::GetInt("SoundKey", -1), 0);
    EXPECT_FALSE(audio.soundEnabled());
    for (const auto& s : audio.EffectAudioSourceQueue) EXPECT_FALSE(s->enabled());
    EXPECT_TRUE(Shown(kSetting + "SoundSwitch/Off"));
    ASSERT_NO_FATAL_FAILURE(Click(kSetting + "MusicSwitch"));
    EXPECT_EQ(engine::Settings::GetInt("VoiceKey", -1), 0);
    EXPECT_FALSE(audio.LoopAudioSource->isPlaying());
    ASSERT_NO_FATAL_FAILURE(Click(kSetting + "EffectSwitch"));
    EXPECT_EQ(engine::Settings::GetInt("EffectButton", -1), 0);
    EXPECT_EQ(Vantrel::Effect::EffectManager::Instance().mLodLevel, Vantrel::Effect::EffectLodLevel::Low);
    ASSERT_NO_FATAL_FAILURE(Click(kSetting + "RangeSwitch"));
    EXPECT_EQ(engine::Settings::GetInt("RangeButton", -1), 1);
    // Music on again plays the loop; sound on again enables the sources.
    ASSERT_NO_FATAL_FAILURE(Click(kSetting + "MusicSwitch"));
    EXPECT_TRUE(audio.LoopAudioSource->isPlaying());
    ASSERT_NO_FATAL_FAILURE(Click(kSetting + "SoundSwitch"));
    EXPECT_TRUE(audio.soundEnabled());

    // The gift code: sent without its surrounding blanks; empty, too long or with ideographs
    // it is refused with its message and nothing goes out.
    ASSERT_NO_FATAL_FAILURE(Click(kSetting + "ExchangeBtn"));
    ASSERT_TRUE(Shown(kGift + "InputArea"));
    struct Bad {
        const char* code;
        int msg;
    } bad[] = {{"", 10044}, {"    ", 10044}, {"ABCDEFGHIJKLMNOPQRSTU", -130755}, {"礼物2024", -130755}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.code);
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Type(kGift + "InputArea", std::string(30, '\b') + b.code));
        ASSERT_NO_FATAL_FAILURE(Click(kGift + "ExchangeBtn"));
        EXPECT_EQ(Messages(), std::vector<std::string>{MsgText(b.msg)});
    }
    ASSERT_NO_FATAL_FAILURE(Type(kGift + "InputArea", std::string(30, '\b') + "  GIFT2024ABCDEFGHIJK "));
    ASSERT_NO_FATAL_FAILURE(Click(kGift + "ExchangeBtn"));
    ExpectAtGate("8505 GCToCS.CDKReq {cdkstr: \"GIFT2024ABCDEFGHIJK\"}");
    EXPECT_EQ(GateCount("recv 8505"), 1);
    EXPECT_TRUE(Shown(kGift + "InputArea"));  // the window stays open after sending
    // Closing the settings closes the gift-code window too.
    ASSERT_NO_FATAL_FAILURE(Click(kSetting + "CloseBtn"));
    EXPECT_FALSE(engine::ui::UiDriver::Find("GameSetting(Clone)"));
    EXPECT_FALSE(engine::ui::UiDriver::Find("ExtraBonus(Clone)"));
}

TEST_F(LobbyShellTest, TheNoticeBoardListsWhatTheStoreHolds) {
    ASSERT_NO_FATAL_FAILURE(LogInToTheLobby());
    ASSERT_TRUE(WaitFor([] { return SystemNoticeData::Instance().systemNotList.size() == 2; }));
    // The tutorial is not complete: the board did not open by itself.
    EXPECT_FALSE(engine::ui::UiDriver::Find("SystemNotice(Clone)"));
    ASSERT_TRUE(engine::ui::UiDriver::Toggle(kTab + "Homepage").ok);
    Frame();
    ASSERT_NO_FATAL_FAILURE(Click(kHome + "MenuBtn/Activities"));
    const std::string board = "SystemNotice(Clone)/";
    const std::string first = board + "List/Panel/Grid/1_0/";
    const std::string second = board + "List/Panel/Grid/2_0/";
    ASSERT_TRUE(Shown(first + "Name"));
    EXPECT_EQ(Text(first + "Name"), "Winter f");  // cut to 8 characters
    EXPECT_TRUE(Shown(first + "Status/Hot"));
    EXPECT_TRUE(Shown(first + "Tip/Activities"));
    EXPECT_TRUE(Shown(first + "Highlight"));
    EXPECT_TRUE(Shown(second + "Status/New"));
    EXPECT_TRUE(Shown(second + "Tip/Notify"));
    EXPECT_EQ(Text(board + "ScrollView/Text/Label"), "Double gold all week.");
    ASSERT_NO_FATAL_FAILURE(Click(second.substr(0, second.size() - 1)));
    EXPECT_EQ(Text(board + "ScrollView/Text/Label"), "The servers rest for an hour.");
    EXPECT_TRUE(Shown(second + "Highlight"));
    EXPECT_FALSE(Shown(first + "Highlight"));
    ASSERT_NO_FATAL_FAILURE(Click(board + "CtrlBtn"));
    EXPECT_FALSE(engine::ui::UiDriver::Find("SystemNotice(Clone)"));
}

}  // namespace
}  // namespace e2e
