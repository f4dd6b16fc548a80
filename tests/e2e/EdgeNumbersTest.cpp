// Notices whose numbers sit at the ends of their types, as a hostile or broken gate could
// send them in the lobby: each one is applied as far as it goes, the numbers the client
// works out from them stop at their limits, numbers past what the client can hold are refused,
// and the lobby carries on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "ClientSession.h"
#include "core/GameTimeData.h"
#include "lobby/runes/RuneEquipModel.h"
#include "net/NetworkManager.h"
#include "ui/GameUserModel.h"

using Vantrel::Model::GameUserModel;
using Vantrel::Model::RuneEquipModel;
using Vantrel::Network::NetworkManager;

namespace e2e {
namespace {

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

class EdgeNumbersTest : public ClientSession {
protected:
    void TearDown() override {
        // The battle clock and the server-clock offset outlive the session.
        auto& clock = GameTimeData::Instance();
        clock.EndCountTime();
        clock.TimeStart = 0;
        clock.gametTime = std::chrono::seconds(0);
        GameUserModel::Instance().STCTimeDiff = 0;
        RuneEquipModel::Instance().Clear();
        RuneEquipModel::Instance().pagenum = 0;
        ClientSession::TearDown();
    }
    void Inject(const std::string& action) {
        std::string error;
        ASSERT_TRUE(server->Inject("gate", action, error)) << error;
    }
};

TEST_F(EdgeNumbersTest, TimesAndRuneSlotsAtTheEndsOfTheirTypesLeaveTheLobbyGoingOn) {
    ASSERT_NO_FATAL_FAILURE(StartDemoServer());
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(LogInToLobby());
    auto& clock = GameTimeData::Instance();
    auto& user = GameUserModel::Instance();
    auto& runes = RuneEquipModel::Instance().runePgae2SlotInfoMap;

    // A ping answer stamped with the earliest time there is: its round trip is the longest.
    const int pings = PingsAnswered();
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 1 10 80 80 80 80 80 80 80 80 80 01 18 01"));
    ASSERT_TRUE(WaitFor([&] { return PingsAnswered() > pings; }));

    // A battle that began at the earliest time: the clock shows the longest span.
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 129 10 80 80 80 80 80 80 80 80 80 01"));
    ASSERT_TRUE(WaitFor([&] { return clock.GetStartTag(); }));
    EXPECT_EQ(clock.TimeStart, kMin64);
    EXPECT_EQ(clock.gametTime.count(), kMax64 / 1000);

    // A server clock the furthest behind, then an ordinary start time: the start in the
    // client's clock is the latest there is.
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 7 18 80 80 80 80 80 80 80 80 80 01"));
    ASSERT_TRUE(WaitFor([&] { return user.STCTimeDiff == kMin64; }));
    ASSERT_NO_FATAL_FAILURE(Inject("send BattleSpanTime { spanTime: ${now} }"));
    ASSERT_TRUE(WaitFor([&] { return clock.TimeStart == kMax64; }));
    EXPECT_LT(clock.gametTime.count(), 0);

    // A rune slot on the last page an int can name, then its removal: past the pages an
    // account holds, each is refused with one line and hero selection offers no more pages.
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 228 1a 06 18 ff ff ff ff 07"));
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 234 10 ff ff ff ff 07"));
    ASSERT_TRUE(WaitFor([&] { return log.Count("is on no rune page; ignored") == 2; }));
    EXPECT_EQ(RuneEquipModel::Instance().pagenum, 0);
    EXPECT_EQ(runes.Count(), 0u);
    // The last page there is: slot 9 of page 19 holds its rune until the rune is taken off.
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 228 1a 08 08 09 10 c1 a9 07 18 13"));
    ASSERT_TRUE(WaitFor([&] { return runes.ContainsKey(199); }));
    EXPECT_EQ(RuneEquipModel::Instance().pagenum, RuneEquipModel::MaxRunePage - 1);
    ASSERT_NO_FATAL_FAILURE(Inject("sendraw 234 10 13 18 09"));
    ASSERT_TRUE(WaitFor([&] { return !runes.ContainsKey(199); }));

    // The lobby goes on: an ordinary notice is shown, the clock runs, the pings go out and
    // are answered on the same connection.
    ASSERT_NO_FATAL_FAILURE(Inject("send NotifyCurGold { gold: 6000 }"));
    ASSERT_TRUE(WaitFor([&] { return Text(kLobby + "Status/Gold/Label") == "6000"; }));
    const int asked = GateCount("recv 16385 GCToSS.AskPingSS");
    ASSERT_NO_FATAL_FAILURE(RunFor(2.5));
    EXPECT_GE(GateCount("recv 16385 GCToSS.AskPingSS"), asked + 2);
    EXPECT_TRUE(NetworkManager::Instance().IsConnected());
    EXPECT_EQ(server->Accepted("gate"), 1);
    EXPECT_TRUE(Shown(kLobby + "Status/Name"));
}

}  // namespace
}  // namespace e2e
