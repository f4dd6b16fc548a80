// The first-time guide's module chain: the progress the server reports picks the module,
// the chain window builds and ticks a row's steps, a row's end step moves it on, and the
// end of the last module completes the guide. Also the guide button registry.
#include <gtest/gtest.h>

#include "GSToGC.pb.h"
#include "GuideFixture.h"
#include "testkit/EventRecorder.h"
#include "tutorial/guide/GamePlayGuideCtrl.h"
#include "tutorial/guide/GamePlayGuideWindow.h"
#include "engine/Runtime.h"
#include "ui/GameUserModel.h"

namespace guidetest {
namespace {

using Vantrel::Model::GamePlayGuideModel;
using Vantrel::Model::mGuideStepInfo;
using Vantrel::Model::UIGuideModel;

// Rows of four modules made of steps that finish on lobby notices: a rune bought (22),
// a rune equipped (23), level 3 (24).
constexpr const char* kRows =
    R"(<r id="1"><childtype>22</childtype><childid>1</childid><endtype>2</endtype><endid>1</endid><nexttaskid>2</nexttaskid><tasktype>1001</tasktype></r>)"
    R"(<r id="2"><childtype>23,22</childtype><childid>5,6</childid><endtype>2</endtype><endid>5</endid><nexttaskid>3</nexttaskid><close>5</close><tasktype>1001</tasktype></r>)"
    R"(<r id="3"><childtype>24,6,99</childtype><childid>1,2,3</childid><endtype>2</endtype><endid>1</endid><nexttaskid>4</nexttaskid><tasktype>1001</tasktype><moduleend>1</moduleend></r>)"
    R"(<r id="4"><childtype>22</childtype><childid>1</childid><endtype>1</endtype><endid>1</endid><nexttaskid>0</nexttaskid><tasktype>1002</tasktype></r>)"
    R"(<r id="5"><childtype>22</childtype><childid>1</childid><endtype>2</endtype><endid>1</endid><nexttaskid>0</nexttaskid><tasktype>1003</tasktype><moduleend>1</moduleend></r>)"
    R"(<r id="6"><childtype>23</childtype><childid>1</childid><endtype>2</endtype><endid>1</endid><nexttaskid>7</nexttaskid><tasktype>1004</tasktype><moduleend>1</moduleend></r>)"
    R"(<r id="7"><childtype>22</childtype><childid>1</childid><endtype>2</endtype><endid>1</endid><tasktype>1004</tasktype></r>)";

void BuyRune() { EventCenter::Broadcast<std::uint32_t, int, std::int64_t>(EGameEvent::eGameEvent_RuneBagUpdate, 120001u, 1, 0); }
void EquipRune() { EventCenter::Broadcast<std::uint32_t, int, int>(EGameEvent::eGameEvent_RuneQuipUpdate, 120001u, 1, 1); }

class GuideChainTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        Table("taskmanager", "taskmanager", kRows);
        window_.Init();
        rec_.Listen(EGameEvent::eGameEvent_PlayGuideEnter);
        rec_.Listen(EGameEvent::eGameEvent_PlayGuideExit);
        rec_.Listen(EGameEvent::eGameEvent_PlayTaskModelFinish);
    }
    void TearDown() override {
        GamePlayGuideModel::Instance().GuideClearTask();
        GamePlayGuideModel::Instance().ReleaseRetiredTasks();
        window_.Hide();
        window_.Realse();
        GuideFixture::TearDown();
    }
    // The progress message of the central server, through its handler's rule.
    void Progress(bool allComp, std::vector<std::uint32_t> finished) {
        GSToGC::GuideCSStepInfo msg;
        msg.set_allcomp(allComp);
        for (auto id : finished) msg.add_taskid(id);
        UIGuideModel::Instance().mIsGuideComp = msg.allcomp();
        if (!msg.allcomp()) Vantrel::Ctrl::UIGuideCtrl::Instance().GuideRespStep(msg);
    }
    void Frame() {
        Step();
        if (window_.IsVisible()) window_.Update(0);
    }
    std::vector<int> Listed() const {
        std::vector<int> out;
        for (const auto& s : GamePlayGuideModel::Instance().GuideTaskExecuteList) out.push_back(s->mTaskId);
        return out;
    }

    Vantrel::View::GamePlayGuideWindow window_;
    testkit::EventRecorder rec_;
};

TEST_F(GuideChainTest, ProgressPicksTheFirstUnfinishedModuleInPlayOrder) {
    const struct {
        std::vector<std::uint32_t> finished;
        mGuideStepInfo module;
        int row;
    } cases[] = {
        {{}, mGuideStepInfo::PrimaryGuide, 1},
        {{1003, 1001}, mGuideStepInfo::BuyHeroGuide, 4},
        {{1001, 1002, 1003}, mGuideStepInfo::BuyRuneGuide, 6},
    };
    for (const auto& c : cases) {
        GamePlayGuideModel::Instance().GuideClearTask();
        window_.Hide();
        Progress(false, c.finished);
        EXPECT_EQ(UIGuideModel::Instance().mCurrentTaskModelId(), c.module);
        EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, c.row);
        EXPECT_TRUE(window_.IsVisible());
        EXPECT_EQ(Listed().size(), 1u) << "the row is built when the window shows";
    }

    // Every module finished, or the whole guide complete: nothing starts.
    GamePlayGuideModel::Instance().GuideClearTask();
    window_.Hide();
    rec_.Clear();
    Progress(false, {1004, 1003, 1002, 1001});
    Progress(true, {});
    EXPECT_EQ(UIGuideModel::Instance().mCurrentTaskModelId(), mGuideStepInfo::GuideStepNull);
    EXPECT_TRUE(rec_.Names().empty());
    EXPECT_FALSE(window_.IsVisible());
}

TEST_F(GuideChainTest, EndStepsMoveTheRowsAndAModuleEndGoesOn) {
    Progress(false, {});
    ASSERT_EQ(Listed(), std::vector<int>{1});
    EquipRune();
    EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, 1) << "a notice no step waits for";
    BuyRune();
    EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, 2);
    EXPECT_EQ(Listed(), (std::vector<int>{5, 6}));
    // Step 6 is not the end step: buying finishes it but the row stays.
    BuyRune();
    EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, 2);
    EquipRune();
    // Row 3 lists a pause (6) and an unknown type: only its level step is built.
    EXPECT_EQ(Listed(), std::vector<int>{1});
    Frame();
    Vantrel::Model::GameUserModel::Instance().SetGameUserLv(3);
    // The end of module 1001 is reported (not complete) and the chain goes on with row 4.
    EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, 4);
    EXPECT_FALSE(UIGuideModel::Instance().mIsGuideComp);
    EXPECT_TRUE(window_.IsVisible());
    // Row 4 ends "when all its steps are met", which the chain never checks: it stays.
    BuyRune();
    EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, 4);
}

TEST_F(GuideChainTest, ProgressThatArrivesWhileTheEmptyWindowIsShownBuildsTheNextModule) {
    Progress(false, {1001, 1002});
    BuyRune();  // module 1003 ends on its last row, which has no successor
    EXPECT_TRUE(window_.IsVisible());
    EXPECT_TRUE(Listed().empty());
    Progress(false, {1001, 1002, 1003});
    EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, 6);
    EXPECT_EQ(Listed(), std::vector<int>{1});
}

TEST_F(GuideChainTest, TheLastModuleCompletesTheGuideAndAFinishedGuideDoesNotRunAgain) {
    Vantrel::Ctrl::UIGuideCtrl::Instance().AddUiGuideEventBtn(engine::GameObject::Create("Battle"));
    Progress(false, {1001, 1002, 1003});
    ASSERT_EQ(GamePlayGuideModel::Instance().NowTaskId, 6);
    EquipRune();
    EXPECT_TRUE(UIGuideModel::Instance().mIsGuideComp);
    EXPECT_FALSE(UIGuideModel::Instance().GetUiGuideButtonGameObject("Battle")) << "the registry is emptied";
    EXPECT_TRUE(Listed().empty()) << "no row after the last";
    EXPECT_FALSE(GamePlayGuideModel::Instance().GuideMgr);
    EXPECT_TRUE(window_.IsVisible());
    Frame();

    // The server reports the guide complete at the next log-in: nothing starts.
    rec_.Clear();
    window_.Hide();
    Progress(true, {1001});
    EXPECT_FALSE(window_.IsVisible());
    // A complete guide played again in the tutorial battle hides at its module's end.
    GamePlayGuideModel::Instance().NowTaskId = 5;
    Vantrel::Ctrl::UIGuideCtrl::Instance().Enter();
    ASSERT_EQ(Listed(), std::vector<int>{1});
    BuyRune();
    EXPECT_FALSE(window_.IsVisible());
    EXPECT_EQ(rec_.Count("eGameEvent_PlayGuideExit"), 1);
}

TEST_F(GuideChainTest, StepFinishingWhileItsRowIsBuiltAndLogOff) {
    // Row 8's first step has no row and finishes while it is built, ending the row at once.
    Table("taskmanager", "taskmanager",
          std::string(kRows) +
              R"(<r id="8"><childtype>9,22</childtype><childid>77,3</childid><endtype>2</endtype><endid>77</endid><nexttaskid>1</nexttaskid><tasktype>1001</tasktype></r>)");
    GamePlayGuideModel::Instance().NowTaskId = 8;
    Vantrel::Ctrl::UIGuideCtrl::Instance().Enter();
    EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, 1);
    // Row 1's step, then the old row's two steps appended behind it.
    EXPECT_EQ(Listed(), (std::vector<int>{1, 77, 3}));
    Frame();
    BuyRune();
    EXPECT_EQ(Listed(), (std::vector<int>{5, 6}));

    // Showing again while steps are listed builds nothing; log-off clears and hides.
    window_.Hide();
    window_.Show();
    EXPECT_EQ(Listed(), (std::vector<int>{5, 6}));
    EventCenter::Broadcast(EGameEvent::eGameEvent_SdkLogOff);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(window_.IsVisible());
    EXPECT_EQ(GamePlayGuideModel::Instance().NowTaskId, 2);
    Frame();
    BuyRune();  // the cleared steps no longer listen
    EquipRune();
    EXPECT_TRUE(Listed().empty());
}

TEST_F(GuideChainTest, RegistryHoldsEachButtonOnceAndFindsTheFirstLiveOneOfAName) {
    auto& model = UIGuideModel::Instance();
    auto& ctrl = Vantrel::Ctrl::UIGuideCtrl::Instance();
    testkit::EventRecorder rec;
    rec.Listen<engine::GameObject*>(EGameEvent::eGameEvent_UIGuideEvent);
    engine::GameObject* a = engine::GameObject::Create("Battle");
    engine::GameObject* b = engine::GameObject::Create("Battle");
    ctrl.AddUiGuideEventBtn(nullptr);
    ctrl.AddUiGuideEventBtn(a);
    ctrl.AddUiGuideEventBtn(a);
    ctrl.AddUiGuideEventBtn(b);
    EXPECT_EQ(rec.Names().size(), 2u);
    EXPECT_EQ(model.UiGuideButtonGameObjectList.size(), 2u);
    EXPECT_EQ(model.GetUiGuideButtonGameObject("Battle"), a);
    EXPECT_EQ(model.GetUiGuideButtonGameObject("battle"), nullptr) << "names compare exactly";
    engine::DestroyImmediate(a);
    EXPECT_EQ(model.GetUiGuideButtonGameObject("Battle"), b) << "a destroyed button is passed over";
    EXPECT_EQ(model.UiGuideButtonGameObjectList.size(), 1u) << "and leaves the registry";
    model.ClearModelData();
    EXPECT_EQ(model.GetUiGuideButtonGameObject("Battle"), nullptr);

    // A layout built again and again (a battle's HUD, battle after battle) leaves no trail.
    for (int battle = 0; battle < 20; ++battle) {
        engine::GameObject* shop = engine::GameObject::Create("ShopBtn");
        engine::GameObject* fury = engine::GameObject::Create("Fury");
        ctrl.AddUiGuideEventBtn(shop);
        ctrl.AddUiGuideEventBtn(fury);
        EXPECT_EQ(model.GetUiGuideButtonGameObject("ShopBtn"), shop);
        engine::DestroyImmediate(shop);
        engine::DestroyImmediate(fury);
    }
    EXPECT_LE(model.UiGuideButtonGameObjectList.size(), 2u);
}

// Windows register their buttons each time they build their widgets: the buttons of the
// layouts that went are no longer held, however often a window is built again.
TEST_F(GuideChainTest, RegistryLetsGoOfTheButtonsOfDestroyedLayouts) {
    auto& model = UIGuideModel::Instance();
    auto& ctrl = Vantrel::Ctrl::UIGuideCtrl::Instance();
    model.ClearModelData();
    engine::GameObject* kept = engine::GameObject::Create("Runes");
    ctrl.AddUiGuideEventBtn(kept);
    for (int visit = 0; visit < 50; ++visit) {
        engine::GameObject* layout = engine::GameObject::Create("Market(Clone)");
        engine::GameObject* hero = engine::GameObject::Create("Hero");
        hero->transform()->SetParent(layout->transform(), false);
        ctrl.AddUiGuideEventBtn(hero);
        ASSERT_EQ(model.GetUiGuideButtonGameObject("Hero"), hero);
        if (visit % 2 == 0) {
            engine::DestroyImmediate(layout);
        } else {
            engine::Destroy(layout);  // at the end of the frame
            Frame();
        }
        ASSERT_EQ(model.UiGuideButtonGameObjectList.size(), 1u) << "visit " << visit;
    }
    EXPECT_EQ(model.GetUiGuideButtonGameObject("Hero"), nullptr);
    EXPECT_EQ(model.GetUiGuideButtonGameObject("Runes"), kept);

    // A copy of a registered button is not registered, and its end leaves the original held.
    engine::GameObject* copy = engine::Instantiate(kept);
    EXPECT_EQ(model.UiGuideButtonGameObjectList.size(), 1u);
    engine::DestroyImmediate(copy);
    EXPECT_EQ(model.GetUiGuideButtonGameObject("Runes"), kept);
    // Emptied and registered again, the button is held once and still leaves with its object.
    model.ClearModelData();
    ctrl.AddUiGuideEventBtn(kept);
    EXPECT_EQ(model.GetUiGuideButtonGameObject("Runes"), kept);
    engine::DestroyImmediate(kept);
    EXPECT_TRUE(model.UiGuideButtonGameObjectList.empty());
}

}  // namespace
}  // namespace guidetest
