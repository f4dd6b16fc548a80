/*
 * Drives the process-wide click log: a read returns the counters only when an event came in since
 * the last read, and null otherwise.
 */
#include "core/GameLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using Vantrel::GameLog;
using T = GameLog::UIEventType;
using testing::ElementsAre;
using testing::Pair;

TEST(GameLogTest, CountersAreHandedOutOnceAfterEachChangeAndNeverReset) {
    GameLog& log = GameLog::Instance();
    // This read uses up a pending change but keeps the totals, so the exact counts below need a
    // process without earlier Market or Chat events.
    log.GetCurtUIEvent();  // whatever came before
    EXPECT_EQ(log.GetCurtUIEvent(), nullptr);

    log.AddUIEvent(T::UIEventType_Market);
    log.AddUIEvent(T::UIEventType_Chat);
    log.AddUIEvent(T::UIEventType_Market);
    const GameLog::Counters* first = log.GetCurtUIEvent();
    ASSERT_NE(first, nullptr);
    EXPECT_THAT(*first, ElementsAre(Pair(T::UIEventType_Market, 2), Pair(T::UIEventType_Chat, 1)));  // first-click order
    EXPECT_EQ(log.GetCurtUIEvent(), nullptr);

    log.AddUIEvent(T::UIEventType_Chat);
    const GameLog::Counters* second = log.GetCurtUIEvent();
    ASSERT_NE(second, nullptr);
    // Market is still 2: a read returns running totals, not differences.
    EXPECT_THAT(*second, ElementsAre(Pair(T::UIEventType_Market, 2), Pair(T::UIEventType_Chat, 2)));
    EXPECT_EQ(log.GetCurtUIEvent(), nullptr);
}

}  // namespace
