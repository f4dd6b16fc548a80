/*
 * Feeds fixed tables of text through the Socket.IO packet decoder, the Engine.IO handshake
 * decoder, the event encoder and the server URL mapping, and compares the results with expected
 * values. Both decoders answer with an optional, so malformed text must yield an empty one. The
 * URL mapping reports refusal with an empty string instead. Failing checks on table rows print the
 * input, which identifies the row.
 */
#include "engine/net/SocketIoPacket.h"

#include <gtest/gtest.h>

#include "engine/net/SocketIoClient.h"

namespace {

using engine::SocketIoPacketType;

TEST(SocketIoPacket, DecodesWellFormedPackets) {
    // A packet reads as type digit, attachment count and dash for binary types, namespace with
    // comma, acknowledgement id, then JSON. So 212[...] is type 2 with id 12, while 51-[...] is
    // type 5 with one attachment and no id.
    const struct {
        const char* text;
        SocketIoPacketType type;
        const char* nsp;
        long long ack;  // -1: none
        // Compared as parsed JSON, so spacing and key order don't matter. A packet without a
        // payload decodes to JSON null.
        const char* data;
    } cases[] = {
        {"0", SocketIoPacketType::Connect, "/", -1, "null"},
        {"0{\"sid\":\"abc\"}", SocketIoPacketType::Connect, "/", -1, "{\"sid\":\"abc\"}"},
        {"1", SocketIoPacketType::Disconnect, "/", -1, "null"},
        {"2[\"SA0\",\"WyIyMDAiXQ==\"]", SocketIoPacketType::Event, "/", -1, "[\"SA0\",\"WyIyMDAiXQ==\"]"},
        {"212[\"echo\",1,{\"a\":[true]}]", SocketIoPacketType::Event, "/", 12, "[\"echo\",1,{\"a\":[true]}]"},
        {"2/admin,[\"x\"]", SocketIoPacketType::Event, "/admin", -1, "[\"x\"]"},
        {"2/admin,7[\"x\"]", SocketIoPacketType::Event, "/admin", 7, "[\"x\"]"},
        {"0/admin,", SocketIoPacketType::Connect, "/admin", -1, "null"},
        {"35[]", SocketIoPacketType::Ack, "/", 5, "[]"},
        {"4{\"message\":\"not authorized\"}", SocketIoPacketType::ConnectError, "/", -1, "{\"message\":\"not authorized\"}"},
        {"4\"refused\"", SocketIoPacketType::ConnectError, "/", -1, "\"refused\""},
        {"51-[\"up\",{\"_placeholder\":true,\"num\":0}]", SocketIoPacketType::BinaryEvent, "/", -1,
         "[\"up\",{\"_placeholder\":true,\"num\":0}]"},
    };
    for (const auto& c : cases) {
        const auto p = engine::DecodeSocketIoPacket(c.text);
        // Must stop the test here, since the checks below dereference the optional.
        ASSERT_TRUE(p.has_value()) << c.text;
        EXPECT_EQ(p->type, c.type) << c.text;
        EXPECT_EQ(p->nsp, c.nsp) << c.text;
        // The ids in the table are all above zero, so a missing id read as 0 still fails the
        // comparison.
        if (c.ack < 0) EXPECT_FALSE(p->ackId.has_value()) << c.text;
        else EXPECT_EQ(p->ackId.value_or(0), static_cast<std::uint64_t>(c.ack)) << c.text;
        EXPECT_EQ(p->data, nlohmann::json::parse(c.data)) << c.text;
    }
}

TEST(SocketIoPacket, RejectsMalformedPackets) {
    // An event needs an array starting with a string, an acknowledgement needs both id and array,
    // and a binary event needs its count and dash. A connect error takes an object or string but
    // no array. The overlong id has 16 digits.
    const char* bad[] = {
        "",       "7",        "x2[\"a\"]", "2",         "2[]",         "2[1]",         "2{\"a\":1}",
        "2\"a\"", "2[\"a\"",  "2[\"a\"]x", "0null",     "0[]",         "1null",        "1{}",
        "3",      "3{}",      "4",         "4[]",       "5[\"a\"]",    "5x-[\"a\"]",  "51[\"a\"]",
        "21234567890123456[\"a\"]",  // acknowledgement id too long
    };
    for (const char* text : bad) EXPECT_FALSE(engine::DecodeSocketIoPacket(text).has_value()) << "'" << text << "'";
}

TEST(SocketIoPacket, DecodesEngineHandshakeAndRejectsBadOnes) {
    const auto ok = engine::DecodeEngineIoHandshake(
        R"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->sid, "s1");
    EXPECT_EQ(ok->pingIntervalMs, 25000);
    EXPECT_EQ(ok->pingTimeoutMs, 20000);
    // The session id must be present and not empty, and the interval must be a positive number.
    // 99999999999 is refused because it exceeds a 32-bit integer.
    const char* bad[] = {
        "", "[]", R"({"pingInterval":1,"pingTimeout":1})", R"({"sid":"","pingInterval":1,"pingTimeout":1})",
        R"({"sid":"s","pingInterval":0,"pingTimeout":1})", R"({"sid":"s","pingInterval":"25000","pingTimeout":1})",
        R"({"sid":"s","pingInterval":1,"pingTimeout":-5})", R"({"sid":"s","pingInterval":1e12,"pingTimeout":1})",
        R"({"sid":"s","pingInterval":99999999999,"pingTimeout":1})",
    };
    for (const char* text : bad) EXPECT_FALSE(engine::DecodeEngineIoHandshake(text).has_value()) << text;
}

TEST(SocketIoPacket, EncodesEventsWithTheirArguments) {
    using nlohmann::json;
    // The outer array is the argument list, so the inner array arrives as one argument. A null
    // adds no arguments and a bare 5 becomes a single one.
    EXPECT_EQ(engine::EncodeSocketIoEvent("P", json::array({json::array({"MQ==", "dG9r", "WyJBMCJd"})})),
              R"(42["P",["MQ==","dG9r","WyJBMCJd"]])");
    EXPECT_EQ(engine::EncodeSocketIoEvent("ping", nullptr), R"(42["ping"])");
    EXPECT_EQ(engine::EncodeSocketIoEvent("n", 5), R"(42["n",5])");
    EXPECT_EQ(engine::EncodeSocketIoEvent("two", json::array({1, "b"})), R"(42["two",1,"b"])");
    // Text that is not UTF-8 is replaced, never thrown on.
    EXPECT_EQ(engine::EncodeSocketIoEvent("t", json::array({std::string("a\xff")})), "42[\"t\",\"a\xef\xbf\xbd\"]");
}

TEST(SocketIoClientUrl, MapsServerUrlsToTheWebSocketEndpoint) {
    // A missing or bare root path becomes /socket.io/, while a custom path and its query are kept
    // and the fragment is dropped. Ports 0 and 65536 lie just outside the accepted range.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"http://10.0.0.5:7000/socket.io/", "ws://10.0.0.5:7000/socket.io/?EIO=4&transport=websocket"},
        {"http://10.0.0.5:7000", "ws://10.0.0.5:7000/socket.io/?EIO=4&transport=websocket"},
        {"HTTP://10.0.0.5:7000/", "ws://10.0.0.5:7000/socket.io/?EIO=4&transport=websocket"},
        {"ws://h:1/custom/?token=x", "ws://h:1/custom/?token=x&EIO=4&transport=websocket"},
        {"http://h:1/socket.io/#frag", "ws://h:1/socket.io/?EIO=4&transport=websocket"},
        {"https://h:1/", ""},
        {"ftp://h/", ""},
        {"http:///socket.io/", ""},
        {"http://user@h:1/", ""},
        {"http://h/", "ws://h/socket.io/?EIO=4&transport=websocket"},
        {"http://[::1]:7000/", "ws://[::1]:7000/socket.io/?EIO=4&transport=websocket"},
        {"http://h:0/", ""},
        {"http://h:65536/", ""},
        {"http://h:70a0/", ""},
        {"http://h:/", ""},
        {"http://:7000/", ""},
        {"http://h:1:2/", ""},
        {"http://[::1/", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::SocketIoClient::WebSocketUrlFor(c.in), c.out) << c.in;
}

}  // namespace
