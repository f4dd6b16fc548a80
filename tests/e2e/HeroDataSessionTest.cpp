// The hero data browser in the lobby: the heroes the table lists, the ones the account owns
// for good or for a time (with the time left, counting down to grey), the kind filter, a
// hero bought meanwhile, and a card asking for the market's hero detail.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "IntoBattleSession.h"
#include "core/CTools.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDriver.h"
#include "lobby/market/MarketHeroListCtrl.h"
#include "testkit/EventRecorder.h"
#include "ui/GameUserModel.h"

using engine::ui::UiDriver;
using Vantrel::Model::GameUserModel;

namespace e2e {
namespace {

const std::string kCards = kHeroData + "ScrollView/Grid/Card";

class HeroDataSessionTest : public IntoBattleSession {
protected:
    void TearDown() override {
        Vantrel::CTools::SetUtcClock({});
        IntoBattleSession::TearDown();
    }
    std::string Sprite(const std::string& path) const {
        engine::GameObject* go = UiDriver::Find(path);
        auto* s = go ? go->GetComponent<engine::ui::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
    // Name, owned mark, remaining time (empty when hidden) and grey cover of a card.
    std::string Card(int n) const {
        const std::string c = kCards + std::to_string(n);
        if (!Shown(c)) return "hidden";
        return Text(c + "/Name") + (Shown(c + "/IsOwn") ? " owned" : "") +
               (Shown(c + "/LastTime") ? " " + Text(c + "/LastTime") : "") + (Shown(c + "/Gray") ? " grey" : "");
    }
    void Kind(const char* kind) {
        ASSERT_NO_FATAL_FAILURE(Click(kHeroData + "KindSelect/PopupList"));
        ASSERT_NO_FATAL_FAILURE(Click(kHeroData + "KindSelect/HeroKind/" + kind));
        EXPECT_FALSE(Shown(kHeroData + "KindSelect/HeroKind"));
    }
};

TEST_F(HeroDataSessionTest, OwnedAndTimeLimitedHeroesShowAndACardAsksForTheMarketsDetail) {
    ASSERT_NO_FATAL_FAILURE(ToLobby());
    // The account's heroes come after the lobby is shown: the time-limited one is the last.
    ASSERT_TRUE(WaitFor([] { return GameUserModel::Instance().OwnedHeroInfoDict.ContainsKey(100002); }));
    // The home page's hero data button.
    ASSERT_NO_FATAL_FAILURE(Click(kLobby + "StartMenuManager/StartMenuBtn/Homepage"));
    ASSERT_NO_FATAL_FAILURE(Click("HomePage(Clone)/MenuBtn/HeroData"));
    ASSERT_TRUE(WaitFor([&] { return Shown(kCards + "3"); })) << "no hero data";
    // Kael for good, Lyra for 1 day 2 hours 3 minutes and 4 seconds, Borin not owned.
    EXPECT_EQ(Card(1), "Kael owned");
    EXPECT_EQ(Card(2), "Lyra 1Day2Time3Minute");
    EXPECT_EQ(Card(3), "Borin grey");
    EXPECT_EQ(Sprite(kCards + "2/Photo"), "Lyra_thumb");

    // The kinds: a card showing a time-limited hero shows its time, the others hide.
    ASSERT_NO_FATAL_FAILURE(Kind("Spell"));
    EXPECT_EQ(Card(1), "Lyra 1Day2Time3Minute");
    EXPECT_EQ(Card(2), "hidden");
    ASSERT_NO_FATAL_FAILURE(Kind("Assist"));
    EXPECT_EQ(Card(1), "Borin grey");
    ASSERT_NO_FATAL_FAILURE(Kind("All"));
    EXPECT_EQ(Card(3), "Borin grey");
    // The menu button twice leaves the menu closed.
    ASSERT_NO_FATAL_FAILURE(Click(kHeroData + "KindSelect/PopupList"));
    ASSERT_NO_FATAL_FAILURE(Click(kHeroData + "KindSelect/PopupList"));
    EXPECT_FALSE(Shown(kHeroData + "KindSelect/HeroKind"));

    // A hero bought meanwhile is owned at once.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyGetNewCommodity { Commodityid: 100003 }"));
    ASSERT_TRUE(WaitFor([&] { return Card(3) == "Borin owned"; }));

    // The time left counts down on the wall clock and ends in grey.
    const auto start = std::chrono::system_clock::now();
    Vantrel::CTools::SetUtcClock(
        [start] { return start + std::chrono::hours(26) + std::chrono::seconds(160) - std::chrono::milliseconds(500); });
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(Card(2), "Lyra 0Time0Minute24Second");
    Vantrel::CTools::SetUtcClock([start] { return start + std::chrono::hours(27); });
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(Card(2), "Lyra grey");

    // A card asks for the market's hero detail of its hero.
    testkit::EventRecorder rec;
    rec.Listen(EGameEvent::eGameEvent_MarketHeroInfoEnter);
    ASSERT_NO_FATAL_FAILURE(Click(kCards + "2"));
    EXPECT_EQ(rec.Count("eGameEvent_MarketHeroInfoEnter"), 1);
    EXPECT_EQ(Vantrel::Ctrl::MarketHeroListCtrl::Instance().mGoodsSelect, 100002);

    ASSERT_NO_FATAL_FAILURE(Click(kHeroData + "CloseBtn"));
    EXPECT_FALSE(Shown(kCards + "1"));
}

}  // namespace
}  // namespace e2e
