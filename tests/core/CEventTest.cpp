/*
 * Checks an event record that carries an id and values stored under string names, each read back
 * by its name and its exact type.
 */
#include "core/CEvent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Vantrel::CEvent;

TEST(CEventTest, ParamsAreStoredByNameAndReplaced) {
    CEvent empty;
    EXPECT_EQ(static_cast<int>(empty.GetEventId()), 0);
    EXPECT_EQ(empty.GetParamCount(), 0);

    CEvent evt(EGameEvent::eGameEvent_SSPingInfo);
    EXPECT_EQ(evt.GetEventId(), EGameEvent::eGameEvent_SSPingInfo);
    EXPECT_FALSE(evt.GetParam("ping").has_value());
    EXPECT_FALSE(evt.HasParam("ping"));

    evt.AddParam("ping", 12.5f);
    evt.AddParam("Tag", true);
    evt.AddParam("ping", 40.0f);  // replaces
    EXPECT_EQ(evt.GetParamCount(), 2);
    EXPECT_TRUE(evt.HasParam("ping"));
    // The cast works because 40.0f went in as a float; stored as a double it would throw here.
    // Three adds leave two names, since the second "ping" overwrote 12.5.
    EXPECT_EQ(std::any_cast<float>(evt.GetParam("ping")), 40.0f);
    ASSERT_NE(evt.GetParamAs<bool>("Tag"), nullptr);
    EXPECT_TRUE(*evt.GetParamAs<bool>("Tag"));
    EXPECT_EQ(evt.GetParamAs<int>("Tag"), nullptr);  // held as another type
    EXPECT_EQ(evt.GetParamAs<int>("lv"), nullptr);

    evt.GetParamList().erase("Tag");  // the dictionary itself
    EXPECT_FALSE(evt.HasParam("Tag"));
    EXPECT_EQ(evt.GetParamCount(), 1);
}

}  // namespace
