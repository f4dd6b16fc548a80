/*
 * Checks the table that maps a received message id to the protobuf class that decodes it. The
 * first test looks at the table from outside, with chosen ids and the class names they must yield,
 * including ids that must yield nothing. The second walks the rows and compares each with the
 * descriptor of its own prototype, so a wrong row is caught without a second hand-written list of
 * all ids.
 */
#include "net/NetMessageTable.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Vantrel::Network::NetMessageTable;

TEST(NetMessageTable, RoutesEveryHandledIdToItsClassAndNothingElse) {
    const auto ids = NetMessageTable::ReceivedIds();
    // A fixed count makes adding or removing a row a deliberate change here as well.
    ASSERT_EQ(ids.size(), 136u);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    for (std::int32_t id : ids) EXPECT_NE(NetMessageTable::ReceivedPrototype(id), nullptr) << id;

    struct Case {
        std::int32_t id;
        const char* type;  // null: dropped unread
    };
    const Case cases[] = {
        {1, "GSToGC.PingRet"},
        {5, "GSToGC.AskRet"},
        {9, "GSToGC.BattleSeatPosInfo"},  // not the other message that declares 9
        {63, "GSToGC.BornSoler"},
        {97, "GSToGC.NotifyAltarBSIco"},  // routed by number, whatever the id's name
        {203, "BSToGC.AskGateAddressRet"},
        {204, "BSToGC.ClinetLoginCheckRet"},
        {512, "LSToGC.LoginResult"},
        {513, "LSToGC.ServerBSAddr"},
        {601, "GSToGC.NotifyMailRet"},
        {0, nullptr},
        {3, nullptr},
        {65, nullptr},
        {227, nullptr},
        {1000, nullptr},
        {-5, nullptr},
        {8224, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const google::protobuf::Message* m = NetMessageTable::ReceivedPrototype(c.id);
        if (!c.type) {
            EXPECT_EQ(m, nullptr);
            continue;
        }
        ASSERT_NE(m, nullptr);
        // full_name() includes the protobuf package, so classes of the same name in GSToGC and
        // BSToGC stay distinct.
        EXPECT_EQ(m->GetDescriptor()->full_name(), c.type);
    }
}

// Each row's id is its own, and a class that declares the id it travels under declares the
// row's: a row that names the wrong one of two classes sharing a number fails here.
TEST(NetMessageTable, EveryRowIsTheOnlyOneOfItsIdAndNamesAClassOfThatId) {
    std::int32_t last = 0;
    std::vector<std::string> withoutOwnId;
    for (std::int32_t id : NetMessageTable::ReceivedIds()) {
        SCOPED_TRACE(id);
        // Strictly greater rules out duplicates, which is_sorted would accept; starting from 0
        // also requires the first id to be positive.
        EXPECT_GT(id, last);
        last = id;
        const Vantrel::Network::ReceivedRow* row = NetMessageTable::Find(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, id);
        const google::protobuf::Descriptor* type = row->prototype->GetDescriptor();
        EXPECT_EQ(type->full_name(), row->className);
        const google::protobuf::FieldDescriptor* msgid = type->FindFieldByName("msgid");
        // Classes without a msgid field cannot be checked against their row, so they are collected
        // and compared with a fixed list below.
        if (!msgid) {
            withoutOwnId.push_back(row->className);
            continue;
        }
        // default_value_enum() may only be called on an enum field, hence the fatal check first.
        ASSERT_EQ(msgid->cpp_type(), google::protobuf::FieldDescriptor::CPPTYPE_ENUM);
        EXPECT_EQ(msgid->default_value_enum()->number(), id) << row->className;
        EXPECT_EQ(msgid->default_value_enum()->name(), row->name) << row->className;
    }
    const std::vector<std::string> expected = {
        "GSToGC.NotifyAFPData",         "GSToGC.NotifyUserSNSList", "GSToGC.NotifyUserSNSListChange",
        "GSToGC.UserBeInvitedToBattle", "GSToGC.NotifyMsgFromUser", "GSToGC.NotifyBeAddFriendMs",
        "BSToGC.AskGateAddressRet",     "BSToGC.ClinetLoginCheckRet"};
    // The names were gathered in id order, so the expected list has to follow that order too.
    EXPECT_EQ(withoutOwnId, expected);
}
