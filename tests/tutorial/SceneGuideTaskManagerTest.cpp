// The scene guide type of the current map, the last-step message that prepares the first
// tutorial map (scene task, overlay, the lobby guide's step end) and the fake heroes.
#include <gtest/gtest.h>

#include <span>

#include "GSToGC.pb.h"
#include "TipsFixture.h"
#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "net/CGLCtrl_GameLogic.h"
#include "testkit/LogCapture.h"
#include "tutorial/guide/IGuideTask.h"
#include "tutorial/tips/SceneGuideTaskManager.h"
#include "tutorial/tips/UINewsGuide.h"
#include "ui/GameUserModel.h"

namespace tipstest {
namespace {

using Vantrel::GuideDate::SceneGuideTaskManager;
using Vantrel::GuideDate::SceneGuideType;

// Feeds the scene guide manager the server's last-step message and checks the scene task, the
// overlay and the lobby step's end event that follow. LastStep serializes a message and Receive
// passes the bytes to the network handler, so decoding is tested too. The map id, set through Map
// before the message, decides what gets prepared. Manager and user model are singletons that
// outlive a test, so SetUp resets the task and the finish flag, and TearDown sets the map id back
// to 0.
class SceneGuideTaskManagerTest : public TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // Puts the real layout among the test's resources; the missing-overlay test later writes
        // over this same path.
        CopyProjectResource("Guide/UINewsGuide.prefab");
        Mgr().sceneGuideTask.reset();
        Mgr().hasFinishAllGuide = false;
        EventCenter::AddListener(EGameEvent::eGameEvent_UIGuideNewsGuideEnd, ends_);
    }
    void TearDown() override {
        // Has to pair with the AddListener in SetUp: ends_ captures this fixture, and an event
        // sent after its end could otherwise reach a destroyed object.
        EventCenter::RemoveListener(EGameEvent::eGameEvent_UIGuideNewsGuideEnd, ends_);
        Vantrel::Model::GameUserModel::Instance().GameMapID = 0;
        TipsFixture::TearDown();
    }
    static SceneGuideTaskManager& Mgr() { return SceneGuideTaskManager::Instance(); }
    static void Map(std::uint32_t id) { Vantrel::Model::GameUserModel::Instance().GameMapID = id; }
    // Takes raw bytes, so a broken body goes the same way as a well-formed one.
    static void Receive(std::span<const std::uint8_t> body) {
        CGLCtrl_GameLogic::Instance().HandleNetMsg(body, GSToGC::eMsgToGCFromCS_NotifyGuideLastComStep);
    }
    static void LastStep(bool ifComp, int stepid) {
        GSToGC::GuideLastStep msg;
        msg.set_ifcomp(ifComp);
        msg.set_stepid(stepid);
        const std::string body = msg.SerializeAsString();
        // The span only points into body, which stays alive until the call returns.
        Receive({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    }
    // Counts by name under the UI camera, because UINewsGuide::Instance alone could not reveal a
    // second copy. Without a camera the count is 0.
    static int Overlays() {
        int n = 0;
        if (engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera())
            for (int i = 0; i < cam->transform()->childCount(); ++i)
                if (cam->transform()->GetChild(i)->gameObject()->name() == "UINewsGuide(Clone)") ++n;
        return n;
    }

    int endsSent_ = 0;
    Callback<Vantrel::CEvent> ends_{this, [this](const Vantrel::CEvent& e) {
        // The pointer is tested first, so an event without a TaskState is not counted.
        const auto* state = e.GetParamAs<Vantrel::GuideDate::IGuideTask::TaskState>("TaskState");
        if (state && *state == Vantrel::GuideDate::IGuideTask::TaskState::TaskEnd) ++endsSent_;
    }};
};

TEST_F(SceneGuideTaskManagerTest, TheTypeFollowsTheMapIdAtEveryCall) {
    const std::pair<std::uint32_t, SceneGuideType> cases[] = {
        {1000, SceneGuideType::PrimaryGuide}, {1005, SceneGuideType::MiddleGuide}, {1001, SceneGuideType::NoGuide},
        {1002, SceneGuideType::NoGuide},      {1003, SceneGuideType::NoGuide},     {0, SceneGuideType::NoGuide}};
    for (auto [map, type] : cases) {
        Map(map);
        EXPECT_EQ(Mgr().IsNewsGuide(), type) << map;
    }
}

TEST_F(SceneGuideTaskManagerTest, TheLastStepOnTheFirstTutorialMapPreparesItOnceAndClosesTheLobbyStep) {
    Map(1000);
    LastStep(false, 0);
    ASSERT_TRUE(Mgr().sceneGuideTask);
    ASSERT_TRUE(UINewsGuide::Instance);
    EXPECT_EQ(Overlays(), 1);
    EXPECT_EQ(endsSent_, 1);
    EXPECT_FALSE(Mgr().hasFinishAllGuide);

    // Kept only to compare addresses: a repeated message must keep the task and not build another.
    auto* task = Mgr().sceneGuideTask.get();
    LastStep(false, 0);
    EXPECT_EQ(Overlays(), 1) << "the live overlay is reused";
    EXPECT_EQ(Mgr().sceneGuideTask.get(), task);
    EXPECT_EQ(endsSent_, 2);

    // The end events run 1, 2, 3, 3: step 0 sends one, a completed guide sends one even at step 7,
    // and an unfinished guide at step 7 sends none.
    LastStep(true, 7);
    EXPECT_TRUE(Mgr().hasFinishAllGuide);
    EXPECT_EQ(endsSent_, 3);
    LastStep(false, 7);  // coming back at a later step
    EXPECT_FALSE(Mgr().hasFinishAllGuide);
    EXPECT_EQ(endsSent_, 3);

    // An undecodable body changes nothing.
    testkit::LogCapture log;
    const std::uint8_t junk[] = {0xff, 0xff, 0xff};
    Receive(junk);
    EXPECT_EQ(log.Count("Proto parsing exception: msgid 106 GSToGC.GuideLastStep: "), 1);
    EXPECT_FALSE(Mgr().hasFinishAllGuide);
    // Had the junk been taken for an unfinished message at step 0, this count would be 4.
    EXPECT_EQ(endsSent_, 3);
}

TEST_F(SceneGuideTaskManagerTest, OnTheSecondTutorialMapBeforeTheFirstOnlyTheOverlayLoads) {
    Map(1005);
    // An ifComp of true sets the finish flag on map 1000 at step 7, but here, at step 0, it must
    // not.
    LastStep(true, 0);
    EXPECT_TRUE(UINewsGuide::Instance);
    EXPECT_FALSE(Mgr().sceneGuideTask);
    EXPECT_FALSE(Mgr().hasFinishAllGuide);
    EXPECT_EQ(endsSent_, 0);
}

TEST_F(SceneGuideTaskManagerTest, AMissingOverlayIsLoggedAndTheMessageGoesOn) {
    // Must come before LastStep, since the overlay is loaded while the message is handled.
    WriteResource("Guide/UINewsGuide.prefab", "not a layout");
    Map(1000);
    LastStep(false, 0);
    EXPECT_TRUE(log_.Contains("load unit failedGuide/UINewsGuide"));
    EXPECT_FALSE(UINewsGuide::Instance);
    // The lobby step is still closed, so a failed overlay does not hold up the lobby guide.
    EXPECT_EQ(endsSent_, 1);
}

TEST_F(SceneGuideTaskManagerTest, AFakeHeroIsKeptOncePerObjectIdTheLaterEntityWinning) {
    auto first = SpawnNpc(8001, kSoldier, EntityCampType::CampTypeB);
    auto later = SpawnNpc(8002, kSoldier, EntityCampType::CampTypeB);
    // Two separate entities now share the id 8001, the key under which AddFakeHero files them.
    later->GameObjGUID = 8001;
    // SetUp does not empty this dictionary, so the test measures growth and not a fixed size.
    const std::size_t before = Mgr().fakeHeroDic.Count();
    Mgr().AddFakeHero(first);
    Mgr().AddFakeHero(later);
    EXPECT_EQ(Mgr().fakeHeroDic.Count(), before + 1);
    // The entry has to be locked to reach the entity; the local later keeps it alive for the
    // comparison.
    EXPECT_EQ(Mgr().fakeHeroDic.Find(8001)->lock(), later);
}

}  // namespace
}  // namespace tipstest
