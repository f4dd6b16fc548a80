// The lobby guide: lines that wait for their trigger and arm the next one, the trigger lines
// that take over at the end, and what a step shows: the mask with the widgets to press raised
// above it, the paged text, the blinking and moving tips, the choice before the first
// training battle; and rows that name what does not exist.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/LoadUiResource.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Widget.h"
#include "engine/ui/UiDriver.h"
#include "testkit/EventRecorder.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "tutorial/IGuideTaskManager.h"
#include "tutorial/guide/IGuideTask.h"
#include "tutorial/uiguide/IGuideTaskList.h"

using engine::ui::UiDriver;
using Vantrel::CEvent;
using Vantrel::GuideDate::IGuideTask;
using Vantrel::GuideDate::IGuideTaskList;
using Vantrel::GuideDate::IGuideTaskManager;
using E = EGameEvent;

namespace {

const char* kLines = R"(<?xml version="1.0" encoding="utf-8"?>
<UiTaskmanager>
  <info id="10001"><sontaskid>1000;1001</sontaskid><trigger>-5000</trigger><NextID>10002</NextID><istrigger>0</istrigger></info>
  <info id="10002"><sontaskid>1004</sontaskid><trigger>-5001</trigger><NextID>-1</NextID><istrigger>0</istrigger></info>
  <info id="10003"><sontaskid>1099;1005</sontaskid><trigger>-5002</trigger><NextID>10002</NextID><istrigger>0</istrigger></info>
  <info id="10004"><sontaskid>1099</sontaskid><trigger>-5003</trigger><NextID>99999</NextID><istrigger>0</istrigger></info>
  <info id="20001"><sontaskid>1009;1008;1010</sontaskid><trigger>-5005</trigger><NextID>-1</NextID><istrigger>1</istrigger></info>
  <info id="20002"><sontaskid>1011</sontaskid><trigger>-5004</trigger><NextID>-1</NextID><istrigger>1</istrigger></info>
</UiTaskmanager>)";

std::string StepRow(int id, bool mask, const std::string& text, const std::string& textPath = "Center/TextTip") {
    std::ostringstream o;
    o << "<info id=\"" << id << "\"><startEvent>" << -(id + 7000) << "</startEvent><endEvent>" << -id << "</endEvent>";
    if (!text.empty()) o << "<textpath>" << textPath << "</textpath><textpos>0;-180;0</textpos><content>" << text << "</content>";
    o << "<shakepath>Center/ShakeTip</shakepath><shakepos>5;6;0</shakepos>"
      << "<flashpath>Center/FlashTip</flashpath><flashpos>0;-60;0</flashpos><destpos>0;0;0</destpos>"
      << "<isshield>" << (mask ? 1 : 0) << "</isshield></info>\n";
    return o.str();
}

// A window of the lobby: a button to press, another beside it, and an object without a widget.
const char* kWindow = R"(<Object name="TestWindow" layer="5">
  <Component type="Panel" depth="20"/>
  <Object name="Go" position="-300,200,0"><Component type="Sprite" spriteName="b" width="120" height="40" depth="2"/><Component type="BoxCollider"/></Object>
  <Object name="Other" position="300,200,0"><Component type="Sprite" spriteName="b" width="120" height="40" depth="2"/><Component type="BoxCollider"/></Object>
  <Object name="Bare" position="0,260,0"/>
</Object>)";

class LobbyGuideTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        IGuideTaskManager::Instance().ClearForTesting();
        WriteResource("Config/UiTaskmanager.xml", kLines);
        std::string steps = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<UiTaskEvent>\n";
        steps += StepRow(1000, true, "one;two;three") + StepRow(1001, false, "single") + StepRow(1004, true, "guided") +
                 StepRow(1005, true, "lost", "Center/Nowhere") + StepRow(1008, false, "trig b") + StepRow(1009, false, "trig a") +
                 StepRow(1010, false, "") + StepRow(1011, false, "trig c");
        steps += "</UiTaskEvent>\n";
        WriteResource("Config/UiTaskEvent.xml", steps);
        WriteResource("Guide/UIGuideMask.prefab", ReadProjectFile("Guide/UIGuideMask.prefab"));
        WriteResource("Guide/xuanzhi.prefab", ReadProjectFile("Guide/xuanzhi.prefab"));
        WriteResource("Guis/TestWindow.prefab", kWindow);
        window_ = LoadUiResource::LoadRes(UiCamera(), "Guis/TestWindow");
        ASSERT_NE(window_, nullptr);
        for (int id : {1000, 1001, 1004, 1005, 1008, 1009, 1010, 1011}) {
            auto start = static_cast<E>(-(id + 7000));
            rec.Listen<E>(start);
        }
        Step();
    }
    void TearDown() override {
        IGuideTaskManager::Instance().ClearForTesting();
        LoadUiResource::LoadResDic.Clear();
        GameUiFixture::TearDown();
    }

    static std::string ReadProjectFile(const std::string& relative) {
        std::ifstream in(ProjectResources() + "/" + relative);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    IGuideTaskManager& guide() { return IGuideTaskManager::Instance(); }
    engine::GameObject* Obj(const std::string& name) { return window_->transform()->Find(name)->gameObject(); }
    // A window answering the step that is starting: the widgets to raise, then show.
    void Answer(E end, std::vector<engine::GameObject*> marks) {
        guide().SendTaskMarkObjList(end, marks);
        guide().SendTaskEffectShow(end);
    }
    void Trigger(int id) { guide().SendTaskTrigger(static_cast<E>(id)); }
    void End(int id) { guide().SendTaskEnd(static_cast<E>(id)); }
    std::string Started() const { return rec.Names().empty() ? "" : rec.Names().back(); }
    int Depth(const std::string& name) {
        auto* w = Obj(name)->GetComponent<engine::ui::Widget>();
        return w ? w->depth() : -1;
    }
    static std::string Mask() { return "UIGuideMask(Clone)/Center/"; }
    void Tick(double dt = 0.1) {
        Step(dt);
        guide().OnUpdate();
    }

    testkit::LogCapture log;
    testkit::EventRecorder rec;
    engine::GameObject* window_ = nullptr;
};

TEST_F(LobbyGuideTest, ALineWaitsForItsTriggerRunsItsStepsInTurnAndArmsTheNextLine) {
    guide().SetTaskId(10001);
    guide().SetTaskId(10001);  // the line that waits already: not subscribed twice
    EXPECT_EQ(EventCenter::ListenerCount(E::eGameEvent_UIGuideTriggerRegister), 1u);
    Trigger(-5001);  // no line waits for it
    EXPECT_TRUE(rec.Names().empty());

    Trigger(-5000);
    EXPECT_EQ(Started(), "eGameEent_UIGuideInputNickNameStart(-1000)");
    ASSERT_TRUE(guide().curTask);
    EXPECT_EQ(guide().curTask->taskId, 10001);
    EXPECT_EQ(guide().curTask->curState, IGuideTaskList::TaskState::OpenState);
    Trigger(-5000);  // open already: ignored
    EXPECT_EQ(rec.Names().size(), 1u);

    End(-1002);  // no step of that end runs
    End(-1000);
    EXPECT_EQ(Started(), "eGameEvent_UIGuideSelectSexStart(-1001)");
    End(-1001);
    EXPECT_FALSE(guide().curTask);
    ASSERT_EQ(guide().currentCheckTask.size(), 1u);
    EXPECT_EQ(guide().currentCheckTask[0]->taskId, 10002);
    EXPECT_EQ(guide().currentCheckTask[0]->curState, IGuideTaskList::TaskState::InActiveState);
    EXPECT_EQ(EventCenter::ListenerCount(E::eGameEvent_UIGuideTriggerRegister), 0u);
    EXPECT_FALSE(guide().lineTaskFinish);
}

TEST_F(LobbyGuideTest, AStepEndedFromInsideItsOwnStartDoesNotAdvanceTheLineThatIsNotOpenYet) {
    Callback<E> endAtOnce(this, [this](const E& end) { guide().SendTaskEnd(end); });
    guide().AddTaskStartListerner(E::eGameEent_UIGuideInputNickNameStart, endAtOnce);
    guide().SetTaskId(10001);
    Trigger(-5000);
    guide().RemoveTaskStartListerner(E::eGameEent_UIGuideInputNickNameStart, endAtOnce);
    guide().RemoveTaskStartListerner(E::eGameEent_UIGuideInputNickNameStart, endAtOnce);  // none left: nothing
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"eGameEent_UIGuideInputNickNameStart(-1000)"});
    EXPECT_EQ(guide().curTask->curState, IGuideTaskList::TaskState::OpenState);
}

TEST_F(LobbyGuideTest, TheLastLineHandsOverToTriggerLinesThatShowEachStepOnceAndEndByThemselves) {
    guide().SetTaskId(10002);
    Trigger(-5001);
    End(-1004);
    EXPECT_TRUE(guide().lineTaskFinish);
    EXPECT_EQ(UiDriver::Find("UIGuideMask(Clone)"), nullptr);  // the layout goes with its line
    ASSERT_EQ(guide().triggerTaskList.size(), 2u);
    EXPECT_EQ(guide().triggerTaskList[0]->taskId, 20002);  // in the reverse of the file order
    EXPECT_EQ(guide().triggerTaskList[1]->taskId, 20001);

    // Step 1009 was shown in an earlier session: the line starts at 1008, with its tips at once.
    guide().SetHasTriggerTask("1009");
    guide().StartTriggerTask();
    Trigger(-5005);
    EXPECT_EQ(Started(), "eGameEvent_UIGuideBackLobbyBtnStart(-1008)");
    EXPECT_TRUE(UiDriver::IsShown(Mask() + "TextTip"));
    EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "trig b");
    EXPECT_TRUE(guide().IsTaskTriggered(1008));

    // A touch anywhere ends it; the next step has no text and never ends by itself.
    Tick();
    EXPECT_EQ(Started(), "eGameEvent_UIGuideBackLobbyBtnStart(-1008)");
    engine::Input::InjectMouseDown(0, {10, 10});
    Tick();
    EXPECT_EQ(Started(), "eGameEvent_UIGuideRoomBeginBtnStart(-1010)");
    for (int i = 0; i < 12; ++i) Tick(1);
    EXPECT_EQ(guide().triggerTaskList.size(), 2u);
    End(-1010);
    ASSERT_EQ(guide().triggerTaskList.size(), 1u);
    EXPECT_TRUE(guide().IsTaskTriggered(20001));
    rec.Clear();
    Trigger(-5005);  // finished: never again, even when the lines are made anew
    guide().StartTriggerTask();
    Trigger(-5005);
    EXPECT_TRUE(rec.Names().empty());
    EXPECT_EQ(guide().triggerTaskList.size(), 1u);

    // Without a touch a trigger step ends ten seconds after its text showed.
    Trigger(-5004);
    EXPECT_EQ(Started(), "eGameEvent_UIGuideSelectHeroHeadStart(-1011)");
    for (int i = 0; i < 99; ++i) Tick(0.1);
    EXPECT_EQ(guide().triggerTaskList.size(), 1u);
    Tick(0.2);
    EXPECT_TRUE(guide().triggerTaskList.empty());
    EXPECT_FALSE(UiDriver::IsShown(Mask() + "TextTip"));
}

TEST_F(LobbyGuideTest, TriggerLinesPassOverTheStepsAndLinesTheServerSaysWereShown) {
    // Line 20001 shows 1009, 1008, 1010 on -5005; line 20002 shows 1011 on -5004.
    const struct {
        const char* shown;           // as the server's guide message lists them
        std::vector<int> lines;      // the trigger lines made, in their order
        int first;                   // the step -5005 starts, 0 for none
    } cases[] = {
        {"", {20002, 20001}, 1009},
        {"0", {20002, 20001}, 1009},  // the tables' way of saying none
        {"1009", {20002, 20001}, 1008},
        {"1008,1009", {20002, 20001}, 1010},
        {"1010,1008,1009", {20002, 20001}, 0},
        {"20001", {20002}, 0},
        {"20002,1009", {20001}, 1008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("shown \"") + c.shown + "\"");
        guide().ClearForTesting();
        guide().SetHasTriggerTask(c.shown);
        guide().StartTriggerTask();
        std::vector<int> lines;
        for (const auto& line : guide().triggerTaskList) lines.push_back(line->taskId);
        EXPECT_EQ(lines, c.lines);
        rec.Clear();
        Trigger(-5005);
        if (c.first != 0) {
            const std::string started = Started();
            EXPECT_NE(started.find("(-" + std::to_string(c.first) + ")"), std::string::npos) << started;
            EXPECT_TRUE(guide().IsTaskTriggered(c.first));
            continue;
        }
        EXPECT_TRUE(rec.Names().empty());
        // Every step of the line seen before: it ends on its trigger, for good.
        EXPECT_TRUE(guide().IsTaskTriggered(20001));
        for (const auto& line : guide().triggerTaskList) EXPECT_NE(line->taskId, 20001);
    }
}

TEST_F(LobbyGuideTest, TheMaskSwallowsPressesButThoseOnTheRaisedWidgetsAndEverythingGetsItsDepthBack) {
    // The layout may be there already, hidden with the first-time guide's window.
    LoadUiResource::LoadRes(UiCamera(), "Guide/UIGuideMask")->SetActive(false);
    guide().SetTaskId(10001);
    Trigger(-5000);
    Answer(E::eGameEent_UIGuideInputNickNameEnd, {Obj("Go"), Obj("Bare")});
    Step();
    EXPECT_TRUE(UiDriver::IsShown(Mask() + "Mask"));
    EXPECT_EQ(Depth("Go"), 48 * 1000 + 48 * 1000 + 1000);
    EXPECT_EQ(Depth("Bare"), 97000);  // lent a widget while raised
    engine::ui::UiResult other = UiDriver::Click("TestWindow(Clone)/Other");
    EXPECT_FALSE(other.ok);
    EXPECT_NE(other.error.find("UIGuideMask(Clone)/Center/Mask'"), std::string::npos) << other.error;
    EXPECT_TRUE(UiDriver::Click("TestWindow(Clone)/Go").ok);

    // Three pages: each click on the text turns one, the hint goes on the last.
    EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "one");
    EXPECT_TRUE(UiDriver::IsShown(Mask() + "TextTip/Tip"));
    EXPECT_TRUE(UiDriver::Click(Mask() + "TextTip").ok);
    EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "two");
    EXPECT_TRUE(UiDriver::Click(Mask() + "TextTip").ok);
    EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "three");
    EXPECT_FALSE(UiDriver::IsShown(Mask() + "TextTip/Tip"));
    EXPECT_TRUE(UiDriver::Click(Mask() + "TextTip").ok);
    EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "three");
    // Shown again: from the first page, still one page a click.
    guide().SendTaskEffectShow(E::eGameEent_UIGuideInputNickNameEnd);
    EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "one");
    EXPECT_TRUE(UiDriver::Click(Mask() + "TextTip").ok);
    EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "two");
    EXPECT_TRUE(UiDriver::IsShown(Mask() + "ShakeTip"));
    EXPECT_TRUE(UiDriver::IsShown(Mask() + "FlashTip"));
    EXPECT_EQ(UiDriver::Find(Mask() + "ShakeTip")->transform()->localPosition(), engine::Vector3(5, 6, 0));

    End(-1000);
    EXPECT_FALSE(UiDriver::IsShown(Mask() + "Mask"));
    EXPECT_FALSE(UiDriver::IsShown(Mask() + "TextTip"));
    EXPECT_FALSE(UiDriver::IsShown(Mask() + "ShakeTip"));
    EXPECT_EQ(Depth("Go"), 2);
    EXPECT_EQ(Obj("Bare")->GetComponent<engine::ui::Widget>(), nullptr);
    EXPECT_TRUE(UiDriver::Click("TestWindow(Clone)/Other").ok);

    // A step without the mask raises nothing; its one page shows no hint and takes no click.
    Answer(E::eGameEvent_UIGuideSelectSexEnd, {Obj("Go")});
    EXPECT_FALSE(UiDriver::IsShown(Mask() + "Mask"));
    EXPECT_EQ(Depth("Go"), 2);
    EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "single");
    EXPECT_FALSE(UiDriver::IsShown(Mask() + "TextTip/Tip"));
    EXPECT_FALSE(UiDriver::Click(Mask() + "TextTip").ok);
    EXPECT_TRUE(UiDriver::Click("TestWindow(Clone)/Other").ok);
}

TEST_F(LobbyGuideTest, BeforeTheFirstTrainingTheNewPlayerIsGuidedAndAnExperiencedOneSkipsToMatchmaking) {
    int matchTriggers = 0;
    Callback<CEvent> count(this, [&](const CEvent&) { ++matchTriggers; });
    EventCenter::AddListener(E::eGameEvent_UIGuideTriggerMatchGame, count);
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skips" : "guided");
        guide().ClearForTesting();
        guide().SetTaskId(10002);
        Trigger(-5001);
        Answer(E::eGameEvent_UIGuideNewsGuideEnd, {Obj("Go")});
        Step();
        EXPECT_TRUE(UiDriver::IsShown("xuanzhi(Clone)/Btn1"));
        EXPECT_FALSE(UiDriver::IsShown(Mask() + "TextTip"));  // no tips while the choice shows
        ASSERT_TRUE(UiDriver::Click(skip ? "xuanzhi(Clone)/Btn2" : "xuanzhi(Clone)/Btn1").ok);
        EXPECT_EQ(UiDriver::Find("xuanzhi(Clone)"), nullptr);
        EXPECT_EQ(guide().lineTaskFinish, skip);
        EXPECT_EQ(matchTriggers, skip ? 1 : 0);
        if (skip) {
            // The step ended and the match trigger opened the match button's line.
            EXPECT_FALSE(UiDriver::IsShown(Mask() + "Mask"));
            EXPECT_EQ(Started(), "eGameEvent_UIGuideMatchBtnStart(-1009)");
            EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "trig a");
        } else {
            // The step's own tips point at the training button, which the player may press.
            EXPECT_EQ(UiDriver::TextOf(Mask() + "TextTip/Content"), "guided");
            EXPECT_TRUE(UiDriver::Click("TestWindow(Clone)/Go").ok);
            EXPECT_FALSE(UiDriver::Click("TestWindow(Clone)/Other").ok);
        }
    }
    EventCenter::RemoveListener(E::eGameEvent_UIGuideTriggerMatchGame, count);
}

TEST_F(LobbyGuideTest, RowsNamingWhatDoesNotExistAreLoggedAndNeverLeaveTheMaskUp) {
    guide().SetTaskId(55555);
    EXPECT_TRUE(log.Contains("lobby guide: no line 55555"));
    EXPECT_TRUE(guide().currentCheckTask.empty());

    // A missing step is skipped; a step naming an object the layout lacks still raises and lowers.
    guide().SetTaskId(10003);
    Trigger(-5002);
    EXPECT_TRUE(log.Contains("lobby guide: no step 1099, skipped"));
    EXPECT_EQ(Started(), "eGameEvent_UIGuideSelfDefBtnStart(-1005)");
    Answer(E::eGameEvent_UIGuideSelfDefBtnEnd, {Obj("Go"), nullptr});
    EXPECT_TRUE(log.Contains("names no object Center/Nowhere"));
    EXPECT_TRUE(UiDriver::IsShown(Mask() + "Mask"));
    EXPECT_TRUE(UiDriver::Click("TestWindow(Clone)/Go").ok);
    End(-1005);
    EXPECT_EQ(Depth("Go"), 2);
    ASSERT_EQ(guide().currentCheckTask.size(), 1u);
    EXPECT_EQ(guide().currentCheckTask[0]->taskId, 10002);

    // A line whose only step is missing ends as soon as it opens; its next line does not exist.
    guide().SetTaskId(10004);
    Trigger(-5003);
    EXPECT_FALSE(guide().curTask);
    EXPECT_TRUE(log.Contains("lobby guide: no line 99999"));
    EXPECT_TRUE(guide().currentCheckTask.empty());

    // A step dropped while it runs takes its mask with it.
    guide().SetTaskId(10001);
    Trigger(-5000);
    Answer(E::eGameEent_UIGuideInputNickNameEnd, {Obj("Go")});
    EXPECT_TRUE(UiDriver::IsShown(Mask() + "Mask"));
    guide().ClearForTesting();
    EXPECT_FALSE(UiDriver::IsShown(Mask() + "Mask"));
    EXPECT_EQ(Depth("Go"), 2);
    EXPECT_TRUE(UiDriver::Click("TestWindow(Clone)/Other").ok);
}

}  // namespace
