// The lobby guide as a new player meets it, from the server's guide message on: the
// battle-mode page darkens with the training button raised and the choice before the first
// training, the custom-game button, the custom room's start button and the hero selection's
// tips, each step ended by the player's own click; presses beside the raised widget reach
// nothing, and a guide message naming a line that does not exist leaves no mask behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "IntoBattleSession.h"
#include "engine/ui/UiDriver.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/uiguide/IGuideTaskList.h"

using engine::ui::UiDriver;
using Vantrel::GameState::GameStateType;
using Vantrel::GuideDate::IGuideTaskManager;

namespace e2e {
namespace {

const std::string kGuideCenter = "UIGuideMask(Clone)/Center/";
const std::string kChoice = "xuanzhi(Clone)/";

class LobbyGuidePathTest : public IntoBattleSession {
protected:
    void SetUp() override {
        IntoBattleSession::SetUp();
        IGuideTaskManager::Instance().ClearForTesting();
    }
    void TearDown() override {
        IGuideTaskManager::Instance().ClearForTesting();
        IntoBattleSession::TearDown();
    }
    // The scripted servers of `file`, whose gate also sends `guide` when the account logs in.
    void StartServerWithGuide(const std::string& file, const std::string& account, const std::string& guide) {
        std::ifstream in(file);
        ASSERT_TRUE(in) << "no " << file;
        std::stringstream text;
        text << in.rdbuf();
        std::string script = text.str();
        const std::string rule = "on gate Login where { name: \"" + account + "@gate\" passwd: \"${token}\" }\n";
        const auto at = script.find(rule);
        ASSERT_NE(at, std::string::npos) << "no gate login of " << account;
        script.insert(at + rule.size(), "  send " + guide + "\n");
        ASSERT_NO_FATAL_FAILURE(StartServer(script));
        ASSERT_NO_FATAL_FAILURE(Boot());
    }
    // The servers of IntoBattle.script, whose gate reports the guide's progress at log-in.
    void StartWithGuideProgress(const std::string& steps, bool complete = false) {
        const char* src = std::getenv("VANTREL_SOURCE_DIR");
        ASSERT_NO_FATAL_FAILURE(StartServerWithGuide(std::string(src ? src : ".") + "/tests/e2e/IntoBattle.script", "tester",
                                                     std::string("GuideSteps { type: 1 ifComp: ") +
                                                         (complete ? "true" : "false") + " steps: \"" + steps + "\" }"));
        ASSERT_NO_FATAL_FAILURE(LogInToLobby());
        ASSERT_TRUE(WaitFor([&] { return GateCount("recv 8287 GCToCS.RequestMatchTeamList") == 1; }));
    }
    // A press the mask swallows: the widget is there but covered.
    void Swallowed(const std::string& path) {
        engine::ui::UiResult r = UiDriver::Click(path);
        EXPECT_FALSE(r.ok) << path << " took a press beside the raised widget";
        if (!r.ok) {
            EXPECT_NE(r.error.find("UIGuideMask(Clone)/Center/Mask"), std::string::npos) << r.error;
        }
        Frame();
    }
    std::string Tip() const { return Text(kGuideCenter + "TextTip/Content"); }
    int ArmedLine() const {
        const auto& lines = IGuideTaskManager::Instance().currentCheckTask;
        return lines.empty() ? 0 : lines.front()->taskId;
    }
};

TEST_F(LobbyGuidePathTest, TheGuideLeadsThroughTheBattlePageTheCustomRoomAndHeroSelection) {
    // Registration was done in an earlier session: the guide starts at the battle-mode page.
    ASSERT_NO_FATAL_FAILURE(StartWithGuideProgress("10001"));
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
    const std::string quick = kPage + "QuickBattle/";

    // --- the first training: dark, "Guide1" raised, the choice above it
    ASSERT_TRUE(WaitFor([&] { return Shown(kChoice + "Btn2"); })) << "no choice before the first training";
    EXPECT_TRUE(Shown(kGuideCenter + "Mask"));
    EXPECT_FALSE(Shown(kGuideCenter + "TextTip"));
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5));  // the mode buttons slide in
    Swallowed(kPage + "ModeSelect/Custom");
    Swallowed(quick + "ModeSelect/Easy");
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 8250 "), 0);
    EXPECT_TRUE(Shown(kPage + "ModeSelect/Custom"));
    // An experienced player skips: the mask goes and the next line waits for the page.
    ASSERT_NO_FATAL_FAILURE(Click(kChoice + "Btn2"));
    EXPECT_EQ(UiDriver::Find("xuanzhi(Clone)"), nullptr);
    EXPECT_FALSE(Shown(kGuideCenter + "Mask"));
    EXPECT_EQ(ArmedLine(), 10003);

    // --- the page again: the custom-game button, raised once it has scaled in
    ASSERT_NO_FATAL_FAILURE(Click(kLobby + "StartMenuManager/StartMenuBtn/Homepage"));
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
    ASSERT_TRUE(WaitFor([&] { return Shown(kGuideCenter + "Mask"); })) << "no mask for the custom-game button";
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5));
    ASSERT_TRUE(WaitFor([&] { return Shown(kGuideCenter + "TextTip"); }));
    EXPECT_EQ(Tip(), "Custom games let you play with friends.");
    EXPECT_TRUE(Shown(kGuideCenter + "ShakeTip"));
    Swallowed(quick + "ModeSelect/Easy");
    ASSERT_NO_FATAL_FAILURE(Click(quick + "CustomButton"));
    EXPECT_FALSE(Shown(kGuideCenter + "Mask"));
    EXPECT_FALSE(Shown(kGuideCenter + "TextTip"));
    EXPECT_EQ(ArmedLine(), 10004);

    // --- the server moves the guide on to the room's start button
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideSteps { type: 1 ifComp: false steps: \"10004\" }"));
    ASSERT_TRUE(WaitFor([&] { return ArmedLine() == 10005; }));
    ASSERT_NO_FATAL_FAILURE(Toggle(kPage + "ModeSelect/Custom"));
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "CustomInterface/CreateBattles/Mapselect/Grid/1002"));
    ASSERT_NO_FATAL_FAILURE(Type(kPage + "CustomInterface/CreateBattles/Password", "pw"));
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "CustomInterface/CreateBattles/CreateButton"));
    ASSERT_TRUE(Got("8260 GCToCS.AskCreateRoom {mapid: 1002 passwd: \"pw\"}"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Room) && Shown(kGuideCenter + "Mask"); })) << "no mask in the room";
    ASSERT_NO_FATAL_FAILURE(RunFor(1.8));
    EXPECT_TRUE(Shown(kGuideCenter + "TextTip"));
    EXPECT_EQ(Tip(), "Start the game when everyone is ready.");
    Swallowed(kRoom + "Animator_Area/CtrlBtn/Quit");
    ASSERT_NO_FATAL_FAILURE(Flush());
    EXPECT_EQ(GateCount("recv 8262 "), 0);
    ASSERT_NO_FATAL_FAILURE(Click(kRoom + "Animator_Area/CtrlBtn/Start"));
    ASSERT_TRUE(Got("8266 GCToCS.AskStartRoom"));

    // --- hero selection: its tips, no mask; each step ends with the player's choice
    ASSERT_TRUE(WaitFor([&] { return Shown(kRoom + "soul_fly1"); })) << "no start animation";
    ASSERT_NO_FATAL_FAILURE(RunFor(1.1));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Hero) && Shown(kHero + "Animator_Area/ConfirmButton"); }))
        << "no hero selection";
    EXPECT_FALSE(Shown(kGuideCenter + "Mask"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kGuideCenter + "TextTip"); }));
    EXPECT_EQ(Tip(), "Pick a hero.");
    ASSERT_NO_FATAL_FAILURE(Toggle(kHero + "Animator_Area/HeroBox/Grid/HeroBox2"));
    ASSERT_TRUE(Got("16505 GCToSS.TrySeleceHero {heroid: 10002}"));
    EXPECT_EQ(Tip(), "Confirm your choice.");
    ASSERT_NO_FATAL_FAILURE(Click(kHero + "Animator_Area/ConfirmButton"));
    ASSERT_TRUE(Got("16506 GCToSS.SelectHero {heroid: 10002}"));
    EXPECT_FALSE(Shown(kGuideCenter + "TextTip"));
    EXPECT_TRUE(IGuideTaskManager::Instance().lineTaskFinish);
    EXPECT_EQ(IGuideTaskManager::Instance().triggerTaskList.size(), 2u);  // the trigger lines take over
}

TEST_F(LobbyGuidePathTest, ANewPlayersGuideRunsThroughRegistrationAndGoesOnAtTheBattlePage) {
    ASSERT_NO_FATAL_FAILURE(
        StartServerWithGuide(ProjectResources() + "/demo/login.script", "newbie", "GuideSteps { type: 1 ifComp: false steps: \"\" }"));
    ASSERT_NO_FATAL_FAILURE(LogIn("newbie", "pw"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_User) && Shown(kRegister + "Commit"); }));
    ASSERT_NO_FATAL_FAILURE(SkipMovie());

    // The registration screen opens the first line; its steps end with the player's actions
    // in turn (the screen raises nothing and shows no tips of its own).
    auto step = [] {
        const auto& running = IGuideTaskManager::Instance().curTask;
        return running && running->currentTask ? running->currentTask->taskId : 0;
    };
    EXPECT_EQ(step(), 1000);
    EXPECT_FALSE(Shown(kGuideCenter + "Mask"));
    ASSERT_NO_FATAL_FAILURE(Type(kRegister + "Nickname", std::string(20, '\b') + "Ada"));
    ASSERT_NO_FATAL_FAILURE(Click(kRegister + "Head/Panel/Head2"));
    EXPECT_EQ(step(), 1003);
    ASSERT_NO_FATAL_FAILURE(Click(kRegister + "Commit"));
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(ArmedLine(), 10002);
    ASSERT_TRUE(Got("8195 GCToCS.CompleteInfo {nickname: \"Ada\" headid: 3 sex: 1}"));

    // In the lobby the battle-mode page takes the guide on: dark, with the choice shown.
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Lobby); }));
    ASSERT_TRUE(WaitFor([&] { return Shown(kChoice + "Btn1"); })) << "the guide did not go on at the battle page";
    EXPECT_TRUE(Shown(kGuideCenter + "Mask"));
    // Guided: the choice goes, the tips point at the raised training button.
    ASSERT_NO_FATAL_FAILURE(Click(kChoice + "Btn1"));
    EXPECT_EQ(Tip(), "New here? Start with the training battle");
    EXPECT_TRUE(Shown(kGuideCenter + "TextTip/Tip"));  // a second page follows
    ASSERT_NO_FATAL_FAILURE(Click(kGuideCenter + "TextTip"));
    EXPECT_EQ(Tip(), "Experienced players can skip the tutorial");
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5));
    Swallowed(kPage + "ModeSelect/Training");
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "QuickBattle/Training/Button/Guide1"));
    EXPECT_EQ(step(), 1004);  // it ends when the tutorial battle takes its first step
}

TEST_F(LobbyGuidePathTest, TheServersGuideMessagesArmLinesAndTriggerLinesAsTheProgressSays) {
    ASSERT_NO_FATAL_FAILURE(StartWithGuideProgress("10002"));
    auto& guide = IGuideTaskManager::Instance();
    ASSERT_TRUE(WaitFor([&] { return ArmedLine() == 10003; }));
    struct Case {
        const char* message;
        int armed;
        bool finished;
        std::size_t triggerLines;
    } cases[] = {
        {"GuideSteps { type: 2 ifComp: false steps: \"\" }", 10003, false, 0},  // the lines are not done yet
        {"GuideSteps { type: 1 ifComp: false steps: \"10003\" }", 10004, false, 0},
        {"GuideSteps { type: 1 ifComp: true }", 10004, true, 0},
        {"GuideSteps { type: 2 ifComp: false steps: \"1009,20002\" }", 10004, true, 1},
    };
    std::uint32_t marker = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A later message of the same link shows when the client has handled this one.
        ASSERT_NO_FATAL_FAILURE(Inject(std::string("send ") + c.message));
        ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: false taskid: " + std::to_string(++marker) + " }"));
        ASSERT_TRUE(WaitFor([&] { return Vantrel::Model::UIGuideModel::Instance().mGuideFinishList == std::vector<std::uint32_t>{marker}; }));
        EXPECT_EQ(ArmedLine(), c.armed);
        EXPECT_EQ(guide.lineTaskFinish, c.finished);
        EXPECT_EQ(guide.triggerTaskList.size(), c.triggerLines);
    }
    // Only the match button's trigger line is left; its one step was shown before.
    ASSERT_EQ(guide.triggerTaskList.size(), 1u);
    EXPECT_EQ(guide.triggerTaskList[0]->taskId, 20001);
    EXPECT_TRUE(guide.IsTaskTriggered(1009));
    EXPECT_FALSE(log.Contains("Handle Error msgid"));
}

TEST_F(LobbyGuidePathTest, AGuideTheServerReportsFinishedDoesNotRunAgain) {
    ASSERT_NO_FATAL_FAILURE(StartWithGuideProgress("", true));
    ASSERT_TRUE(WaitFor([&] { return IGuideTaskManager::Instance().lineTaskFinish; }));
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5));
    EXPECT_EQ(UiDriver::Find("UIGuideMask(Clone)"), nullptr);
    EXPECT_EQ(UiDriver::Find("xuanzhi(Clone)"), nullptr);
    EXPECT_EQ(ArmedLine(), 0);
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "QuickBattle/CustomButton"));
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "QuickBattle/ModeSelect/Easy"));
    ASSERT_TRUE(Got("8250 GCToCS.AskQuickBattle {mapid: 1002}"));
}

TEST_F(LobbyGuidePathTest, AGuideMessageNamingNoLineIsLoggedAndLeavesThePageUsable) {
    ASSERT_NO_FATAL_FAILURE(StartWithGuideProgress("424242"));
    ASSERT_TRUE(WaitFor([&] { return log.Contains("Handle Error msgid"); }));
    ASSERT_NO_FATAL_FAILURE(OpenBattlePage());
    ASSERT_NO_FATAL_FAILURE(RunFor(1.5));
    EXPECT_EQ(UiDriver::Find("UIGuideMask(Clone)"), nullptr);
    EXPECT_EQ(ArmedLine(), 0);
    ASSERT_NO_FATAL_FAILURE(Click(kPage + "QuickBattle/ModeSelect/Easy"));
    ASSERT_TRUE(Got("8250 GCToCS.AskQuickBattle {mapid: 1002}"));
}

}  // namespace
}  // namespace e2e
