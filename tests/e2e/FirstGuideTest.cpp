// The first-time guide against the scripted game server, played by clicks: the progress the
// server reports at log-in starts a module, the guide darkens the lobby and lifts the button
// to press (presses elsewhere land on the mask), the module's end is reported at the wire,
// the server's new progress goes on with the next module, and a complete guide never runs.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GCToCS.pb.h"
#include "GCToSS.pb.h"
#include "core/GameState/GameStateManager.h"
#include "net/CGLCtrl_GameLogic.h"
#include "MarketSession.h"
#include "engine/ui/UiDriver.h"
#include "lobby/market/MarketHeroListModel.h"
#include "tutorial/guide/GamePlayGuideModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/GameUserModel.h"

namespace e2e {
namespace {

using engine::ui::UiDriver;

const std::string kMask = "UIGuideMask(Clone)/";
const std::string kBlack = kMask + "Black/";

// The hero-buying module's answers: the gold purchase of the first hero, and the server's
// progress once the client reports the module done.
const char* kRules = R"(
on gate AskBuyGoods where { commondityid: 100001 consumetype: 1 num: 1 }
  send NotifyGetNewCommodity { Commodityid: 100001 }
  send NotifyCurGold { gold: 200 }
on gate GuideCSStepComp where { guidepart: 1002 }
  send GuideCSStepInfo { allcomp: false taskid: 1001 taskid: 1002 }
)";
const char* kGoods = R"(send GoodsBuyCfgInfo {
  info { goodid: 100001 consume { consumetype: 1 price: 4800 } }
  info { goodid: 100002 consume { consumetype: 1 price: 6300 } }
})";

class FirstGuideTest : public MarketSession {
protected:
    // The requests of the class the gate received, decoded, in order.
    template <typename M>
    std::vector<M> Sent() const {
        std::vector<M> out;
        for (const auto& f : server->Frames()) {
            int id = 0;
            if constexpr (requires { M().msgnum(); }) id = static_cast<int>(M().msgnum());
            else id = static_cast<int>(M().msgid());
            if (f.listener != "gate" || f.id != id) continue;
            M m;
            EXPECT_TRUE(m.ParseFromString(f.body));
            out.push_back(m);
        }
        return out;
    }
    // The guide lifts the button over its mask.
    bool Raised(const std::string& name) const { return Shown(kBlack + name); }
    void Press(const std::string& name) {
        ASSERT_TRUE(WaitFor([&] { return Raised(name); })) << name << " is not raised above the guide mask";
        ASSERT_NO_FATAL_FAILURE(Click(kBlack + name));
    }
    bool Clickable(const std::string& path) const {
        engine::Vector2 at;
        return UiDriver::ScreenPointOf(path, at).ok;
    }
    int Row() const { return Vantrel::Model::GamePlayGuideModel::Instance().NowTaskId; }
};

TEST_F(FirstGuideTest, ANewPlayersFirstModuleLeadsByRaisedButtonsToTheTutorialBattle) {
    ASSERT_NO_FATAL_FAILURE(LogInWith(kRules));
    ASSERT_FALSE(Shown(kBlack)) << "no guide before the server's progress";
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: false }"));

    // The battle tab is lifted; the market tab beside it takes no press through the mask.
    ASSERT_TRUE(WaitFor([&] { return Raised("Battle"); }));
    EXPECT_EQ(Text(kMask + "GuideFrame(Clone)/Anchor/Label"), "Tap Battle to choose a game mode.");
    EXPECT_FALSE(Clickable(kTabs + "Market"));
    EXPECT_FALSE(Clickable(kLobby + "TopBar/NickName"));
    ASSERT_NO_FATAL_FAILURE(Press("Battle"));
    EXPECT_TRUE(WaitFor([&] { return Shown(kTabs + "Battle"); })) << "given back to the lobby";

    // The training grounds, then the first training map: the tutorial battle is asked for.
    ASSERT_NO_FATAL_FAILURE(Press("Training"));
    ASSERT_NO_FATAL_FAILURE(Press("1001"));
    ASSERT_TRUE(WaitFor([&] { return Sent<GCToCS::AskCSCreateGuideBattle>().size() == 1; }));
    const auto ask = Sent<GCToCS::AskCSCreateGuideBattle>()[0];
    EXPECT_EQ(ask.mapid(), 1000);
    EXPECT_EQ(ask.ntype(), GCToCS::AskCSCreateGuideBattle::first);
    EXPECT_EQ(Vantrel::Model::UIGuideModel::Instance().GuideType, 1);
    // The lobby rows are done: the mask blocks nothing while the battle is prepared.
    EXPECT_FALSE(Shown(kBlack));
    EXPECT_TRUE(Clickable(kTabs + "Market"));
    EXPECT_TRUE(Sent<GCToCS::GuideCSStepComp>().empty()) << "the module ends in the battle";
}

TEST_F(FirstGuideTest, TheHeroModuleEndsWithAHeroBoughtItsEndIsReportedAndTheServerMovesTheGuideOn) {
    ASSERT_NO_FATAL_FAILURE(LogInWith(kRules));
    ASSERT_NO_FATAL_FAILURE(Inject(kGoods));
    ASSERT_TRUE(WaitFor([] { return Vantrel::Model::MarketHeroListModel::Instance().HeroListDict.Count() == 2; }));
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: false taskid: 1001 }"));

    ASSERT_NO_FATAL_FAILURE(Press("Market"));
    ASSERT_NO_FATAL_FAILURE(Press("Hero"));
    ASSERT_NO_FATAL_FAILURE(Press("1"));
    ASSERT_NO_FATAL_FAILURE(Press("Gold"));
    // The purchase is the player's: the step ends when the server's notice makes the hero owned.
    ASSERT_TRUE(WaitFor([&] { return Sent<GCToCS::GuideCSStepComp>().size() == 1; }));
    const auto done = Sent<GCToCS::GuideCSStepComp>()[0];
    EXPECT_EQ(done.guidepart(), 1002);
    EXPECT_FALSE(done.bcomp());
    ASSERT_EQ(Sent<GCToCS::AskBuyGoods>().size(), 1u);
    EXPECT_TRUE(Vantrel::Model::GameUserModel::Instance().OwnedHeroInfoDict.ContainsKey(100001));

    // The chain runs on to the next module's first row at once; the server's answer, which
    // may come a frame later, names both modules finished and makes that module current.
    ASSERT_TRUE(WaitFor([&] {
        return Vantrel::Model::UIGuideModel::Instance().mCurrentTaskModelId() ==
               Vantrel::Model::mGuideStepInfo::BattleAiGuide;
    })) << "the server's progress did not move the guide on";
    ASSERT_TRUE(WaitFor([&] { return Row() == 8 && Raised("Battle"); }));
}

TEST_F(FirstGuideTest, ALaterSessionGoesOnWhereTheServersProgressStandsAndACompleteGuideNeverRuns) {
    ASSERT_NO_FATAL_FAILURE(LogInWith(kRules));
    // The server lists the modules out of order: the first one missing in play order runs.
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: false taskid: 1003 taskid: 1001 }"));
    ASSERT_TRUE(WaitFor([&] { return Row() == 4 && Raised("Market"); }));
    EXPECT_FALSE(Raised("Battle"));

    // Told the guide is complete, the client leaves the lobby alone, whatever else arrives.
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: true taskid: 1001 }"));
    ASSERT_TRUE(WaitFor([] { return Vantrel::Model::UIGuideModel::Instance().mIsGuideComp; }));
    EXPECT_EQ(Row(), 4) << "nothing new started";
}

TEST_F(FirstGuideTest, AGuideTheServerReportsCompleteShowsNoMask) {
    ASSERT_NO_FATAL_FAILURE(LogInWith(kRules));
    ASSERT_NO_FATAL_FAILURE(Inject("send GuideCSStepInfo { allcomp: true }"));
    ASSERT_TRUE(WaitFor([] { return Vantrel::Model::UIGuideModel::Instance().mIsGuideComp; }));
    EXPECT_FALSE(UiDriver::Find(kBlack + "Battle"));
    EXPECT_FALSE(Shown(kBlack));
    auto r = UiDriver::Toggle(kTabs + "Market");
    EXPECT_TRUE(r.ok) << r.error;
}

// The whole first module against the demo's guide server: the lobby rows, the tutorial
// battle's rows reported to the scene server as the chain enters them, the server's
// soldiers, absorb and enemy hero, and the module's end reported to the central server.
class FirstGuideBattleTest : public FirstGuideTest {
protected:
    // A failed test shows the end of what the server saw and what the player saw.
    void TearDown() override {
        if (HasFailure() && server) {
            const auto lines = server->LogLines();
            for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
                std::cerr << "  server: " << lines[i] << "\n";
            const auto seen = Seen();
            for (std::size_t i = seen.size() > 30 ? seen.size() - 30 : 0; i < seen.size(); ++i)
                std::cerr << "  client: " << seen[i] << "\n";
        }
        FirstGuideTest::TearDown();
    }
    void StartGuideServer() {
        std::ifstream in(ProjectResources() + "/demo/guide.script");
        ASSERT_TRUE(in) << "no guide script";
        std::stringstream script;
        script << in.rdbuf();
        ASSERT_NO_FATAL_FAILURE(StartServer(script.str()));
    }
    // The scene-server reports the gate received, as "dtype:stepid".
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& m : Sent<GCToSS::AskSSGuideStepComp>())
            for (const auto& i : m.info()) out.push_back(std::to_string(i.dtype()) + ":" + std::to_string(i.stepid()));
        return out;
    }
    bool Reported(const std::string& report) const {
        for (const auto& r : Reports())
            if (r == report) return true;
        return false;
    }
    // Stepped time in small frames until `done` holds, within `seconds` of it.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            RunFor(0.1, 0.05);
        }
        return done();
    }
};

TEST_F(FirstGuideBattleTest, TheFirstModuleRunsThroughTheTutorialBattleAndIsReported) {
    using Vantrel::GameState::GameStateType;
    ASSERT_NO_FATAL_FAILURE(StartGuideServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    ASSERT_NO_FATAL_FAILURE(Press("Battle"));
    ASSERT_NO_FATAL_FAILURE(Press("Training"));
    ASSERT_NO_FATAL_FAILURE(Press("1001"));
    ASSERT_TRUE(WaitFor([&] { return InState(GameStateType::GS_Play); })) << "no tutorial battle";

    // The camera flies over the map; then the walk, reported as the chain enters the row.
    ASSERT_TRUE(RunUntil([&] { return Row() == 90004; }, 5));
    EXPECT_TRUE(Reports().empty()) << "the battle's first row is entered without a report";
    ASSERT_TRUE(RunUntil([&] { return Row() == 90005; }, 12)) << "the camera flight did not end";
    ASSERT_TRUE(WaitFor([&] { return Reported("1:90005"); }));
    ASSERT_TRUE(WaitFor([&] { return Shown("GuideTitle(Clone)/Label"); }));
    ASSERT_NO_FATAL_FAILURE(Inject("send FreeState { objguid: 5001 pos { x: 3000 z: 2000 } dir { angle: 0 } }"));
    ASSERT_TRUE(RunUntil([&] { return Row() == 90006; }, 5)) << "the hero did not reach the point";

    // The first skill, pressed on the raised skill button.
    ASSERT_NO_FATAL_FAILURE(Press("Button_0"));
    // Soldiers asked for and killed by the server's script, then the wolf absorbed.
    ASSERT_TRUE(RunUntil([&] { return Row() == 90007; }, 5));
    ASSERT_TRUE(WaitFor([&] { return Reported("3:90007"); }));
    ASSERT_TRUE(WaitFor([&] { return Row() == 90008; })) << "the three kills did not end the row";
    ASSERT_TRUE(WaitFor([&] { return Reported("1:90008"); }));
    ASSERT_TRUE(WaitFor([&] { return Row() == 90009; })) << "the absorb did not end the row";

    // The change-lock button, raised, locks the wolf: the locked target ends the row.
    ASSERT_NO_FATAL_FAILURE(Press("Button_7"));
    ASSERT_TRUE(RunUntil([&] { return Row() == 90010; }, 5)) << "no target locked";
    ASSERT_TRUE(WaitFor([&] { return Reported("1:90010"); }));
    // A wait, then the enemy hero the step asks for, killed; then the reward and the end.
    ASSERT_TRUE(RunUntil([&] { return Row() == 90011; }, 10));
    ASSERT_TRUE(WaitFor([&] { return Reported("1:90011") && Reported("4:1"); }));
    ASSERT_TRUE(WaitFor([&] { return Row() == 90012; })) << "the enemy hero's death did not end the row";
    ASSERT_TRUE(RunUntil([&] { return !Sent<GCToCS::GuideCSStepComp>().empty(); }, 10));
    const auto done = Sent<GCToCS::GuideCSStepComp>()[0];
    EXPECT_EQ(done.guidepart(), 1001);
    EXPECT_FALSE(done.bcomp());
    EXPECT_EQ(Reports(), (std::vector<std::string>{"1:90005", "3:90007", "1:90008", "1:90010", "1:90011", "4:1", "1:90012"}));
}

}  // namespace
}  // namespace e2e
