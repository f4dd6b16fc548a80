// The lobby windows' rules that a session does not reach easily: the highest level's bar,
// the calendar's ends, collected tasks, unknown rewards, the card times, the VIP level's
// range and the rename's diamond threshold.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "shell/DailyBonusCtrl.h"
#include "shell/DaliyBonusWindow.h"
#include "shell/PresonInfoCtrl.h"
#include "shell/PresonInfoWindow.h"
#include "testkit/AllocationCounter.h"
#include "testkit/GameUiFixture.h"
#include "testkit/LogCapture.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"
#include "ui/WindowManager.h"

using engine::ui::UiDriver;
using Vantrel::Ctrl::CTask;
using Vantrel::Ctrl::DailyBonusCtrl;
using Vantrel::Model::GameUserModel;
using Vantrel::View::WindowManager;

namespace {

class LobbyWindowsTest : public testkit::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        UseProjectResources();
        WindowManager::Instance().ChangeScenseToLogin(EScenesType::EST_None);
    }
    void TearDown() override {
        EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyExit);
        WindowManager::Instance().ChangeScenseToPlay(EScenesType::EST_Login);
        GameUiFixture::TearDown();
    }
    static bool Active(const std::string& path) {
        engine::GameObject* go = UiDriver::Find(path);
        return go && go->activeSelf();
    }
};

TEST_F(LobbyWindowsTest, TheHighestLevelShowsAsThirtyWithAFullBar) {
    auto& user = GameUserModel::Instance();
    const float need = ConfigReader::GetLevelInfo(29)->LevelUpExp;
    const std::string L = "UIGameLobby(Clone)/Status/";
    struct Case {
        int exp;
        const char* level;
        bool expShown;
    } cases[] = {{static_cast<int>(need), "30", false}, {static_cast<int>(need) - 1, "29", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        user.UserLevel = 29;
        user.GameUserExp = c.exp;
        EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyEnter);
        EXPECT_EQ(UiDriver::TextOf(L + "Level"), c.level);
        EXPECT_EQ(Active(L + "EXP/Num"), c.expShown);
        auto* bar = UiDriver::Find(L + "EXP")->GetComponent<engine::ui::Sprite>();
        EXPECT_NEAR(bar->fillAmount(), c.expShown ? c.exp / need : 1.0f, 1e-5);
        if (c.expShown) {
            EXPECT_EQ(UiDriver::TextOf(L + "EXP/Num"), std::to_string(c.exp) + "/" + std::to_string(static_cast<int>(need)));
        }
        EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyExit);
    }
}

TEST_F(LobbyWindowsTest, TheCalendarsEndsAndTheTasksCollectedOrUnknown) {
    const std::string D = "DailyBonus(Clone)/Interface/SignInterface/";
    auto& ctrl = DailyBonusCtrl::Instance();
    struct Case {
        std::uint32_t maxDays, hadDays;
        bool todayCan;
        int firstDark;       // first calendar day whose light is off (32: none)
        int clickable;       // the day item that signs in (0: none)
    } cases[] = {{30, 0, true, 31, 1}, {28, 0, false, 29, 0}, {31, 31, true, 32, 0}, {31, 12, true, 32, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDays * 100 + c.hadDays);
        ctrl.SetDayAwards(12, 1, c.maxDays, c.hadDays, c.todayCan);
        EventCenter::Broadcast(EGameEvent::eGameEvent_DailyBonusEnter);
        for (int d = 1; d <= 31; ++d) {
            EXPECT_EQ(Active(D + "Calendar/Date" + std::to_string(d) + "/Light"), d < c.firstDark) << d;
            if (d <= static_cast<int>(c.maxDays)) {
                EXPECT_EQ(Active(D + "ScrollView/Grid/" + std::to_string(d) + "/NotDone"), d == c.clickable) << d;
            }
        }
        EXPECT_EQ(UiDriver::Find(D + "ScrollView/Grid/" + std::to_string(c.maxDays + 1)), nullptr);
        EventCenter::Broadcast(EGameEvent::eGameEvent_DailyBonusExit);
    }

    // A collected task shows its full count and Done, and takes no click; a task event about
    // a task in neither grid changes nothing.
    const STaskConfig* row = ConfigReader::GetInfiniteTaskInfo(101);
    ASSERT_TRUE(row);
    auto task = std::make_shared<CTask>();
    task->mGuid = 77;
    task->mConfig = row;
    task->mCurCount = CTask::kRewarded;
    ctrl.mInfiniteTaskDic.Clear();
    ctrl.mInfiniteTaskDic.Add(77, task);
    EventCenter::Broadcast(EGameEvent::eGameEvent_DailyBonusEnter);
    const std::string item = "DailyBonus(Clone)/Interface/AchieveInterface/Grid/77/";
    EXPECT_EQ(UiDriver::TextOf(item + "ProgressLabel"), "10/10");
    EXPECT_TRUE(Active(item + "Done"));
    EXPECT_FALSE(Active(item + "Complete"));
    auto stranger = std::make_shared<CTask>();
    stranger->mGuid = 78;
    stranger->mConfig = row;
    stranger->mCurCount = 10;
    EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskUpdate, stranger);
    EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskDel, stranger);
    EXPECT_EQ(UiDriver::Find("DailyBonus(Clone)/Interface/AchieveInterface/Grid/78"), nullptr);
    EXPECT_TRUE(Active(item + "Done"));
    ctrl.mInfiniteTaskDic.Clear();

    // Rewards by id: known kinds, a skin (shown, never handed on) and an unknown id.
    testkit::LogCapture log;
    using V = Vantrel::View::DaliyBonusWindow;
    EXPECT_EQ(V::DescribeReward(1, "").sprite, "9");
    int skinId = 0;
    for (const auto& [id, row] : ConfigReader::HeroSkinXmlInfoDict()) {
        skinId = id;
        break;
    }
    ASSERT_NE(skinId, 0);
    const auto skin = V::DescribeReward(skinId, "");
    EXPECT_EQ(skin.name, "Skin");
    EXPECT_FALSE(skin.handOff);
    const auto unknown = V::DescribeReward(999, "");
    EXPECT_EQ(unknown.name, "????");
    EXPECT_EQ(unknown.sprite, "115");
    EXPECT_FALSE(unknown.handOff);
    EXPECT_TRUE(log.Contains("unknow itemid in daliybouns 999"));
}

// The task lists follow a frame's notices with one build each: three whole lists in a frame
// cost what one costs, and each task's own notice finds its item without a search.
TEST_F(LobbyWindowsTest, TaskNoticesBuildTheTaskListsOnceAFrame) {
    if (!testkit::AllocationCounter::Available()) GTEST_SKIP() << "no allocation counting in this build";
    auto& ctrl = DailyBonusCtrl::Instance();
    EventCenter::Broadcast(EGameEvent::eGameEvent_DailyBonusEnter);
    constexpr std::uint32_t kTasks = 1000;
    auto fill = [&](std::uint32_t count) {
        ctrl.mDailyTaskDic.Clear();
        for (std::uint32_t guid = 1; guid <= count; ++guid) {
            auto task = std::make_shared<CTask>();
            task->mGuid = guid;
            task->mConfig = ConfigReader::GetDailyTaskInfo(1 + guid % 5);
            ctrl.mDailyTaskDic.Add(guid, task);
        }
    };
    fill(kTasks);
    auto frame = [&](int notices) {
        testkit::AllocationCounter counter;
        for (int i = 0; i < notices; ++i) EventCenter::Broadcast(EGameEvent::eGameEvent_NotifyDailyTaskUpdate);
        Step(0);
        WindowManager::Instance().Update(0);
        return counter.Count();
    };
    const std::size_t one = frame(1);
    const std::size_t three = frame(3);
    EXPECT_LT(three, one + one / 2) << "one list: " << one << " allocations";
    const std::string grid = "DailyBonus(Clone)/Interface/DailyTask/Grid/";
    ASSERT_EQ(UiDriver::Find(grid.substr(0, grid.size() - 1))->transform()->childCount(), static_cast<int>(kTasks));
    // Each task's progress reaches its own item, in one look-up however long the list (a
    // search of the list for each took minutes); a task taken away leaves with the next frame.
    constexpr std::uint32_t kLongList = 20000;
    fill(kLongList);
    frame(1);
    const auto start = std::chrono::steady_clock::now();
    for (auto [guid, task] : ctrl.mDailyTaskDic) {
        task->mCurCount = 1;
        EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskUpdate, task);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EventCenter::Broadcast<std::shared_ptr<CTask>>(EGameEvent::eGameEvent_NotifyOneTaskDel, *ctrl.mDailyTaskDic.Find(7));
    Step(0);
    WindowManager::Instance().Update(0);
    EXPECT_EQ(UiDriver::Find(grid + "7"), nullptr);
    const STaskConfig* row = ConfigReader::GetDailyTaskInfo(1 + 19999 % 5);
    EXPECT_EQ(UiDriver::TextOf(grid + "19999/ProgressLabel"), "1/" + std::to_string(row->taskMaxCount));
    ctrl.mDailyTaskDic.Clear();
}

TEST_F(LobbyWindowsTest, TheCardTimesTheVipRangeAndTheRenameThreshold) {
    auto& user = GameUserModel::Instance();
    auto& ctrl = Vantrel::Ctrl::PresonInfoCtrl::Instance();
    const std::string P = "PersonalDateOption(Clone)/OptionItems/OptionPersionalData/";
    user.GameUserVipLevel = 2;
    user.mGameUserDmd = 20;
    ctrl.SetCurrentDate(4, "Nova", 30, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 3725, 36000);
    EXPECT_EQ(ctrl.mExpHours, 1);
    EXPECT_EQ(ctrl.mExpMinute, 2);
    EXPECT_EQ(ctrl.mExpSecond, 5);
    ctrl.Enter();
    EXPECT_EQ(UiDriver::TextOf(P + "player/EXPCardTime/Time"), "01Time 02Minute");
    EXPECT_EQ(UiDriver::TextOf(P + "player/GoldCardTime/Time"), "10Time 00Minute");
    EXPECT_FALSE(Active(P + "player/EXP"));  // level 30: the bar is hidden
    EXPECT_EQ(Vantrel::View::PresonInfoWindow::GetString(12, 30), "12Time30Minute");
    // Exactly 20 diamonds leave the confirm button off; 21 turn it on.
    for (std::uint64_t diamonds : {20u, 21u}) {
        user.mGameUserDmd = diamonds;
        ASSERT_TRUE(UiDriver::Click(P + "player/ChangeName").ok);
        EXPECT_EQ(UiDriver::Find(P + "NameChange/ConfirmBtn")->GetComponent<ButtonOnPress>()->enabled(), diamonds > 20);
    }
    ctrl.Exit();

    // A VIP level outside 0 to 10 is logged and the rows stay as the layout has them.
    testkit::LogCapture log;
    user.GameUserVipLevel = 11;
    ctrl.Enter();
    EXPECT_TRUE(log.Contains("VIP level out of range"));
    EXPECT_EQ(UiDriver::Find(P + "player/VIPLevelUp/Level")->GetComponent<engine::ui::Sprite>()->spriteName(), "0");
    EXPECT_FALSE(Active(P + "player/EXPCardTime"));
    ctrl.Exit();
    user.GameUserVipLevel = 0;
}

// Each tab page opens over the lobby frame without covering its bars, and the frame hides
// nothing of the page: every button either of them shows can be touched.
TEST_F(LobbyWindowsTest, EveryButtonOfTheFrameAndOfTheOpenTabPageCanBeTouched) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyEnter);
    const std::string tabs = "UIGameLobby(Clone)/StartMenuManager/StartMenuBtn/";
    struct Page {
        const char* tab;
        const char* root;
    } pages[] = {{"Homepage", "HomePage(Clone)"}, {"Interaction", "MakeFriends(Clone)"}, {"Battle", "PvpOrGuideBase(Clone)"}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.tab);
        auto r = UiDriver::Toggle(tabs + page.tab);
        ASSERT_TRUE(r.ok) << r.error;
        StepFor(1.5);  // entrance slides end
        ASSERT_TRUE(UiDriver::IsShown(page.root));
        int buttons = 0;
        std::function<void(engine::Transform*)> visit = [&](engine::Transform* t) {
            engine::GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) return;
            const std::string path = UiDriver::PathOf(go);
            if (auto* box = go->GetComponent<engine::BoxCollider>(); box && box->enabled() && UiDriver::IsShown(path)) {
                ++buttons;
                engine::Vector2 at;
                auto hit = UiDriver::ScreenPointOf(path, at);
                EXPECT_TRUE(hit.ok) << hit.error;
            }
            for (engine::Transform* c : t->children()) visit(c);
        };
        for (const char* root : {"UIGameLobby(Clone)", page.root}) visit(UiDriver::Find(root)->transform());
        EXPECT_GT(buttons, 10);
    }
    EventCenter::Broadcast(EGameEvent::eGameEvent_LobbyExit);
}

}  // namespace
