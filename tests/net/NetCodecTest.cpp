/*
 * Pins the byte format that NetCodec writes and the bodies it accepts, using literal hex on one
 * side and reflection over the schema on the other. Table tests spell out the omission of
 * defaults, the frame header and the reading rules. The exhaustive tests walk the message types of
 * seven schema files, fill them through FillAll or SetDefaults, and compare encodings or decoded
 * messages. The last tests set three ways of reading against each other: the per-class readers
 * from GeneratedClassCodecs, the protobuf library's own parser, and NetCodec::Decode on generated
 * and schema-built messages. Random input comes from fixed seeds, so a failing body turns up again
 * on the next run.
 */
#include "net/NetCodec.h"

#include "net/ClassCodecs.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BSToGC.pb.h"
#include "GCToBS.pb.h"
#include "GCToCS.pb.h"
#include "GCToLS.pb.h"
#include "GCToSS.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"

using Vantrel::Network::NetCodec;
namespace pb = google::protobuf;

namespace {

// Turns text such as "10 e9 07" into bytes. Spaces are skipped wherever a pair could start, so the
// grouping is free, but a space inside a pair breaks the parse. Empty text gives an empty body,
// and std::stoi throws on a pair that does not start with a hex digit.
std::vector<std::uint8_t> Hex(const std::string& text) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // Base 16 reads "e9" as 233. At the end of the text substr returns what is left, so a lone
        // last digit counts as a whole byte.
        out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

// The reverse of Hex, with one space between bytes and lower-case digits. The expected strings in
// the tables must follow exactly this form, because they are compared as text.
std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: 0xe9 held in a signed char would be negative, and the shift would
    // index before the start of digits. As 233 it gives 14 and 9, so "e9".
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The braces pick the iterator-range constructor, since string iterators cannot become byte
// elements. Zero bytes inside the string are kept.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// Each case builds one message and states its whole body. The rule running through the table: a
// single number, string, bool or enum that equals its declared default is not written even when it
// was set, while a present record is written even if nothing is left in it, and list elements are
// written whatever they hold.
TEST(NetCodec, EncodesWhatTheServersExpect) {
    struct Case {
        const char* name;
        // A function rather than a ready message, so that the table can be const and each message
        // is built, owned and freed inside the loop below.
        std::function<std::unique_ptr<pb::Message>()> make;
        const char* hex;
    };
    const std::vector<Case> cases = {
        {"AskBuyGoods", [] {
             // A tag byte is the field number times 8 plus the wire type, so 10 is field 2 as a
             // varint. The value 1001 is 7 * 128 + 105: the low seven bits go first with the
             // continue bit set (e9), then 07.
             auto m = std::make_unique<GCToCS::AskBuyGoods>();
             m->set_commondityid(1001);
             m->set_consumetype(1);
             m->set_num(1);
             return m;
         }, "10 e9 07 18 01 20 01"},
        {"the id member set to its own id is not written", [] {
             // Both fields are set, yet the body is empty: the id member holds its own default and
             // num holds zero. The id reaches the peer through the frame header instead, as the
             // EncodeFrame test shows.
             auto m = std::make_unique<GCToCS::AskBuyGoods>();
             m->set_msgnum(GCToCS::eMsgToGSToCSFromGC_AskBuyGoods);
             m->set_num(0);
             return m;
         }, ""},
        {"AskStartMatch", [] { return std::make_unique<GCToCS::AskStartMatch>(); }, ""},
        {"Absorb -1", [] {
             // The declared default of this field is -1, not 0. So -1 is left out here, and in the
             // next case 0 has to be written as "10 00"; an encoder that simply skipped zeros
             // would make the reader see -1.
             auto m = std::make_unique<GCToSS::Absorb>();
             m->set_removeid(-1);
             return m;
         }, ""},
        {"Absorb 0", [] {
             auto m = std::make_unique<GCToSS::Absorb>();
             m->set_removeid(0);
             return m;
         }, "10 00"},
        {"MoveDir keeps the record, drops its zero floats", [] {
             // Field 3 is a record of five bytes: tag 0d (field 1, fixed32) and 1.0f as 00 00 80
             // 3f, low byte first. The length must be computed after the two zero floats are
             // dropped; counting them would give 15 instead of 5.
             auto m = std::make_unique<GCToSS::MoveDir>();
             m->mutable_dir()->set_x(1.0f);
             m->mutable_dir()->set_z(0.0f);
             m->mutable_dir()->set_angle(0.0f);
             return m;
         }, "1a 05 0d 00 00 80 3f"},
        {"OneClinetLogin", [] {
             // Only the two strings remain: 12 02 75 31 is field 2 with the two characters "u1",
             // and 1a 02 73 31 is field 3 with "s1". The three zero numbers vanish.
             auto m = std::make_unique<GCToBS::OneClinetLogin>();
             m->set_uin("u1");
             m->set_sessionid("s1");
             m->set_plat(0);
             m->set_login_success(0);
             m->set_nsid(0);
             return m;
         }, "12 02 75 31 1a 02 73 31"},
        {"AskCSCreateGuideBattle first", [] {
             // The enum's default is the value named first, so the body is empty. The next case
             // shows that second is written as its number, 2.
             auto m = std::make_unique<GCToCS::AskCSCreateGuideBattle>();
             m->set_mapid(0);
             m->set_ntype(GCToCS::AskCSCreateGuideBattle::first);
             return m;
         }, ""},
        {"AskCSCreateGuideBattle second", [] {
             auto m = std::make_unique<GCToCS::AskCSCreateGuideBattle>();
             m->set_ntype(GCToCS::AskCSCreateGuideBattle::second);
             return m;
         }, "18 02"},
        {"ComposeRunes repeats its tag", [] {
             // Equal elements are not merged, and each one carries its own tag 10 instead of
             // sharing one length-delimited run.
             auto m = std::make_unique<GCToCS::ComposeRunes>();
             m->add_runesid(3);
             m->add_runesid(3);
             return m;
         }, "10 03 10 03"},
        {"UseSkill at tag 3", [] {
             auto m = std::make_unique<GCToSS::UseSkill>();
             m->set_skillid(5);
             return m;
         }, "18 05"},
        {"AskSSGuideStepComp element written, its default omitted", [] {
             // The element's dtype equals its default and is dropped, so the element shrinks to
             // the two bytes 10 07. The omission rule therefore applies inside list elements too,
             // though never to an element itself.
             auto m = std::make_unique<GCToSS::AskSSGuideStepComp>();
             auto* t = m->add_info();
             t->set_dtype(GCToSS::AskSSGuideStepComp::ecomptask);
             t->set_stepid(7);
             return m;
         }, "1a 02 10 07"},
        {"negative int32 takes ten bytes", [] {
             // A negative int32 is widened to 64 bits with its sign before it is written. At seven
             // bits a byte that takes ten bytes: nine of ff and a last 01 for bit 63.
             auto m = std::make_unique<GCToCS::AskInviteFriendsToBattle>();
             m->set_battleid(-1);
             return m;
         }, "10 ff ff ff ff ff ff ff ff ff 01"},
        {"int64 with the top bit set", [] {
             // Only bit 63 is set, so nine bytes carry nothing but the continue bit (9 * 7 = 63
             // bits) and the tenth holds the 1.
             auto m = std::make_unique<GCToSS::LockTar>();
             m->set_guid(std::numeric_limits<std::int64_t>::min());
             return m;
         }, "18 80 80 80 80 80 80 80 80 80 01"},
        {"uint64 battle id beyond 32 bits", [] {
             // Four bytes of 80 cover bits 0 to 27, and 08 in the fifth sets bit 3 of its group:
             // 28 + 3 = 31.
             auto m = std::make_unique<GCToCS::AskAddRoom>();
             m->set_battleid(std::uint64_t{1} << 31);
             return m;
         }, "10 80 80 80 80 08"},
        {"repeated scalars keep their zeros, unpacked", [] {
             // The zero in the middle must stay. Dropping it as a default would move 7 from index
             // 2 to index 1 on the reading side.
             auto m = std::make_unique<GSToGC::FPInfo>();
             m->add_info(5);
             m->add_info(0);
             m->add_info(7);
             return m;
         }, "18 05 18 00 18 07"},
        {"each scalar kind set to its default is left out", [] {
             auto m = std::make_unique<GCToCS::NotifyOneMatchNeedOneRet>();
             m->set_mapid(0);
             m->set_fightid(9);
             m->set_isaccept(false);
             return m;
         }, "18 09"},
        {"an empty string and a zero uint64 are left out", [] {
             auto m = std::make_unique<GCToCS::AskSendMsgToUser>();
             m->set_guididx(0);
             m->set_contents("");
             return m;
         }, ""},
        {"a zero int32 is left out, true is written", [] {
             auto m = std::make_unique<GCToCS::GuideCSStepComp>();
             m->set_guidepart(0);
             m->set_bcomp(true);
             return m;
         }, "18 01"},
        {"a zero int64 is left out", [] {
             auto m = std::make_unique<GCToSS::LockTar>();
             m->set_guid(0);
             return m;
         }, ""},
        {"a present record of defaults, inside a list element", [] {
             // Setting x creates pos, and that presence is what survives. Every value in the
             // element is a default, which leaves 22 00, an empty record at field 4, wrapped in a
             // list element of length 2.
             auto m = std::make_unique<GSToGC::GOAppear>();
             auto* a = m->add_info();
             a->mutable_pos()->set_x(0);
             a->set_obj_type(GSToGC::ObjType_Hero);
             a->set_hp(0);
             return m;
         }, "12 02 22 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto msg = c.make();
        // EXPECT rather than ASSERT, so one wrong case does not hide those after it; the trace
        // above puts the case name in the failure message.
        EXPECT_EQ(ToHex(NetCodec::Encode(*msg)), c.hex);
    }
}

// The header is two 32-bit numbers, low byte first: the length of the whole frame, then the
// message id. For the first message that is 8 + 7 = 15 (0f), followed by 0x2020. With an empty
// body the length is still 8, because the header counts itself.
TEST(NetCodec, EncodeFrameWritesTheHeaderBeforeTheBody) {
    GCToCS::AskBuyGoods m;
    m.set_commondityid(1001);
    m.set_consumetype(1);
    m.set_num(1);
    // The buffer starts longer than the frame and full of ee, so the test fails if EncodeFrame
    // appends to it, leaves a tail behind or keeps the old size.
    std::vector<std::uint8_t> frame(100, 0xee);  // reused buffer with old content
    NetCodec::EncodeFrame(GCToCS::eMsgToGSToCSFromGC_AskBuyGoods, m, frame);
    EXPECT_EQ(frame, Hex("0f 00 00 00 20 20 00 00 10 e9 07 18 01 20 01"));

    GCToCS::AskStartMatch empty;
    // The same vector goes in again holding the 15 bytes of the first frame, and must come out as
    // 8.
    NetCodec::EncodeFrame(GCToCS::eMsgToGSToCSFromGC_AskStartMatch, empty, frame);
    EXPECT_EQ(frame, Hex("08 00 00 00 5c 20 00 00"));
}

// The counterpart of the omission rule in Encode: whatever the sender left out has to read back as
// the declared default, while presence stays visible for records. Otherwise a dropped default
// would change its meaning on the way.
TEST(NetCodec, AbsentFieldsReadAsTheirDeclaredDefaults) {
    GSToGC::GOAppear appear;
    // Two list elements: 12 00 is an empty one, and 12 02 40 02 holds field 8 with the number 2.
    // The empty one still counts, and its obj_type falls back to the default, the hero.
    ASSERT_TRUE(NetCodec::Decode(Hex("12 00 12 02 40 02"), appear));
    EXPECT_EQ(appear.msgid(), GSToGC::eMsgToGCFromGS_NotifyGameObjectAppear);
    ASSERT_EQ(appear.info_size(), 2);
    EXPECT_EQ(appear.info(0).obj_type(), GSToGC::ObjType_Hero);
    EXPECT_FALSE(appear.info(0).has_pos());
    EXPECT_FALSE(appear.info(0).has_dir());
    EXPECT_EQ(appear.info(1).obj_type(), GSToGC::ObjType_NPC);

    GCToSS::Absorb absorb;
    // An empty body is valid input, not an error. The id accessor then still returns this class's
    // own id, because that is the declared default of the id member.
    ASSERT_TRUE(NetCodec::Decode({}, absorb));
    EXPECT_EQ(absorb.removeid(), -1);
    EXPECT_EQ(absorb.msgnum(), GCToSS::eMsgToGSToSSFromGC_AskAbsorbMonster);

    GSToGC::GuideAward award;
    ASSERT_TRUE(NetCodec::Decode(Hex("12 02 10 05"), award));
    ASSERT_EQ(award.awardlist_size(), 1);
    EXPECT_EQ(award.awardlist(0).dt(), GSToGC::GuideAward::type_gold);
    EXPECT_EQ(award.awardlist(0).idxn(), 5u);

    GSToGC::ShortMail mail;
    ASSERT_TRUE(NetCodec::Decode(Hex("08 03"), mail));
    EXPECT_EQ(mail.mailstate(), GSToGC::eMailState_None);

    BSToGC::ClinetLoginCheckRet check;
    ASSERT_TRUE(NetCodec::Decode({}, check));
    EXPECT_EQ(check.login_success(), 0u);
    EXPECT_EQ(check.mgsid(), BSToGC::eMsgToGCFromBS_OneClinetLoginCheckRet);

    LSToGC::ServerBSAddr list;
    ASSERT_TRUE(NetCodec::Decode({}, list));
    EXPECT_EQ(list.serverinfo_size(), 0);

    GSToGC::NotifyUpdateAllTask tasks;
    ASSERT_TRUE(NetCodec::Decode({}, tasks));
    EXPECT_EQ(tasks.tasklist_size(), 0);
    EXPECT_FALSE(tasks.ishadnewdailytask());

    GSToGC::FreeState free;
    // 1a 00 is a record of length zero. It must make has_pos() true with zeros inside, unlike dir,
    // which never arrived and stays absent.
    ASSERT_TRUE(NetCodec::Decode(Hex("1a 00"), free));
    ASSERT_TRUE(free.has_pos());
    EXPECT_EQ(free.pos().x(), 0);
    EXPECT_EQ(free.pos().z(), 0);
    EXPECT_FALSE(free.has_dir());
    EXPECT_EQ(free.objguid(), 0u);
}

// Guards against reading a field with the wrong width or sign: negative int32 values arrive as ten
// bytes, and 64-bit values must not lose their upper half.
TEST(NetCodec, DecodesTheWidthsAndSignsAsDeclared) {
    GSToGC::AskRet ret;
    // a0 40 is 32 + 64 * 128 = 8224. In the second field the set upper groups stand for -131072
    // and the low group 11 adds 17, giving -131055.
    ASSERT_TRUE(NetCodec::Decode(Hex("10 a0 40 18 91 80 f8 ff ff ff ff ff ff 01"), ret));
    EXPECT_EQ(ret.askid(), 8224);
    EXPECT_EQ(ret.errorcode(), -131055);

    GSToGC::AskRet noCode;
    ASSERT_TRUE(NetCodec::Decode(Hex("10 a0 40"), noCode));
    EXPECT_EQ(noCode.errorcode(), 0);

    GSToGC::Pos pos;
    // The low group ea carries 106, and the groups above it add up to -256, so the result is -150.
    ASSERT_TRUE(NetCodec::Decode(Hex("08 ea fe ff ff ff ff ff ff ff 01"), pos));
    EXPECT_EQ(pos.x(), -150);

    GSToGC::NotifyCurGold gold;
    // Four empty groups cover 28 bits and 20 adds bit 5, so the value is 2 to the power 33. A
    // reader that kept 32 bits would return 0.
    ASSERT_TRUE(NetCodec::Decode(Hex("10 80 80 80 80 20"), gold));
    EXPECT_EQ(gold.gold(), std::uint64_t{1} << 33);

    GSToGC::DisappearInfo gone;
    ASSERT_TRUE(NetCodec::Decode(Hex("10 03 10 01 10 02"), gone));
    ASSERT_EQ(gone.guid_size(), 3);
    EXPECT_EQ(gone.guid(0), 3u);
    EXPECT_EQ(gone.guid(1), 1u);
    EXPECT_EQ(gone.guid(2), 2u);

    GSToGC::NotifyAFPData afp;
    ASSERT_TRUE(NetCodec::Decode(Hex("1a 02 08 09"), afp));
    ASSERT_EQ(afp.info_size(), 1);
    EXPECT_EQ(afp.info(0).type(), GSToGC::NotifyAFPData::MoveSpeed);
    EXPECT_EQ(afp.info(0).value(), 0);
}

// Where the library's own reading differs from what the servers and the game rely on.
TEST(NetCodec, ReadingRules) {
    struct Case {
        const char* name;
        // A default instance that serves only to create an empty message of the right class. It
        // has to match the class that the case's check casts to, since static_cast does not verify
        // it.
        const pb::Message* type;
        const char* hex;
        bool ok;
        std::function<void(const pb::Message&)> check;
    };
    // Some checks capture this helper by reference, so it has to be declared before the table and
    // live as long as it.
    auto hp = [](const pb::Message& m) -> const GSToGC::HPChange& { return static_cast<const GSToGC::HPChange&>(m); };
    const std::vector<Case> cases = {
        {"an id member with any value is accepted", &GSToGC::HPChange::default_instance(), "08 e7 07 18 05", true,
         [&](const pb::Message& m) { EXPECT_EQ(hp(m).hp(), 5); }},
        {"undeclared tags are skipped by wire type", &GSToGC::HPChange::default_instance(),
         "18 05 28 01 35 01 02 03 04 39 01 02 03 04 05 06 07 08 42 02 aa bb 4b 08 01 4c", true,
         [&](const pb::Message& m) {
             EXPECT_EQ(hp(m).hp(), 5);
             // The five skipped fields are one of each remaining shape: varint, fixed32, fixed64,
             // length-delimited and a group (4b to 4c). The group counts once although it holds a
             // field of its own.
             EXPECT_EQ(hp(m).GetReflection()->GetUnknownFields(m).field_count(), 5);
         }},
        {"an undeclared enum number is kept", &GSToGC::HPChange::default_instance(), "20 09", true,
         [&](const pb::Message& m) {
             EXPECT_TRUE(hp(m).has_reason());
             // Cast to int because the number has no declared name to compare with; the accessor
             // is expected to hand back the raw 9.
             EXPECT_EQ(static_cast<int>(hp(m).reason()), 9);
         }},
        {"a negative undeclared enum number", &GSToGC::HPChange::default_instance(),
         "20 ff ff ff ff ff ff ff ff ff 01", true,
         [&](const pb::Message& m) { EXPECT_EQ(static_cast<int>(hp(m).reason()), -1); }},
        {"the last enum occurrence wins (undeclared last)", &GSToGC::HPChange::default_instance(), "20 02 20 09", true,
         [&](const pb::Message& m) { EXPECT_EQ(static_cast<int>(hp(m).reason()), 9); }},
        {"the last enum occurrence wins (declared last)", &GSToGC::HPChange::default_instance(), "20 09 20 02", true,
         [&](const pb::Message& m) { EXPECT_EQ(hp(m).reason(), GSToGC::SkillHurt); }},
        {"undeclared enum numbers deep in record lists", &GSToGC::GoodsBuyCfgInfo::default_instance(),
         "12 02 18 07 12 02 18 01 12 04 08 05 18 63", true,
         [](const pb::Message& m) {
             const auto& g = static_cast<const GSToGC::GoodsBuyCfgInfo&>(m);
             // Covers a number kept in the first element, a declared one in the middle and a kept
             // one (63 is 99) behind another field. The order of elements and their other fields
             // must not suffer from keeping the numbers.
             ASSERT_EQ(g.info_size(), 3);
             EXPECT_EQ(static_cast<int>(g.info(0).cfg_type()), 7);
             EXPECT_EQ(g.info(1).cfg_type(), GSToGC::GoodsCfgInfo::CfgType_Discount);
             EXPECT_EQ(static_cast<int>(g.info(2).cfg_type()), 99);
             EXPECT_EQ(g.info(2).goodid(), 5);
         }},
        {"an appear entry of an undeclared object type is no hero", &GSToGC::GOAppear::default_instance(),
         "12 02 40 03", true,
         [](const pb::Message& m) {
             const auto& a = static_cast<const GSToGC::GOAppear&>(m);
             ASSERT_EQ(a.info_size(), 1);
             // Hero is the default of obj_type. If the number 3 were only put aside as unknown,
             // this entry would read as a hero.
             EXPECT_NE(a.info(0).obj_type(), GSToGC::ObjType_Hero);
             EXPECT_EQ(static_cast<int>(a.info(0).obj_type()), 3);
         }},
        {"a repeated scalar may arrive packed", &GSToGC::DisappearInfo::default_instance(), "12 03 01 02 03 10 04",
         true,
         [](const pb::Message& m) {
             const auto& d = static_cast<const GSToGC::DisappearInfo&>(m);
             // A packed run of three values and a single value with its own tag add to the same
             // list in order of arrival, so index 3 is the 4 sent last.
             ASSERT_EQ(d.guid_size(), 4);
             EXPECT_EQ(d.guid(3), 4u);
         }},
        {"a record arriving twice is filled by both", &GSToGC::FreeState::default_instance(), "1a 02 08 05 1a 02 18 06",
         true,
         [](const pb::Message& m) {
             const auto& f = static_cast<const GSToGC::FreeState&>(m);
             // The first copy carries field 1 and the second field 3. The second is merged into
             // the first instead of replacing it, so both values remain.
             EXPECT_EQ(f.pos().x(), 5);
             EXPECT_EQ(f.pos().z(), 6);
         }},
        {"a declared varint tag sent length-delimited", &GSToGC::AskRet::default_instance(), "12 01 05", false, {}},
        {"a declared varint tag sent as fixed32", &GSToGC::AskRet::default_instance(), "1d 01 00 00 00", false, {}},
        {"a record tag sent as a varint", &GSToGC::FreeState::default_instance(), "18 05", false, {}},
        {"a mismatch inside a record", &GSToGC::FreeState::default_instance(), "1a 02 0d 00", false, {}},
        {"a mismatch inside a record, whole", &GSToGC::FreeState::default_instance(), "1a 05 0d 01 00 00 00", false,
         {}},
        {"a mismatch inside a record list entry", &GSToGC::GoodsBuyCfgInfo::default_instance(),
         "12 02 18 01 12 05 1d 00 00 00 00", false, {}},
        {"a string tag sent as a varint", &GSToGC::ChatInRoom::default_instance(), "18 01", false, {}},
        {"a float tag sent as a varint", &GCToSS::Dir::default_instance(), "08 01", false, {}},
        {"a truncated varint", &GSToGC::AskRet::default_instance(), "10 a0", false, {}},
        {"a length beyond the body", &GSToGC::ChatInRoom::default_instance(), "1a 05 61 62", false, {}},
        {"a record length beyond the body", &GSToGC::FreeState::default_instance(), "1a 05 08 01", false, {}},
        {"tag zero", &GSToGC::AskRet::default_instance(), "00 01", false, {}},
        {"an end-group tag without a group", &GSToGC::AskRet::default_instance(), "0c", false, {}},
        {"wire type 6", &GSToGC::AskRet::default_instance(), "0e 01", false, {}},
        {"a group that never ends", &GSToGC::AskRet::default_instance(), "4b 08 01", false, {}},
        {"a packed fixed run of a wrong size", &GCToSS::Dir::default_instance(), "0a 03 00 00 00", false, {}},
        {"a varint longer than ten bytes", &GSToGC::AskRet::default_instance(),
         "10 ff ff ff ff ff ff ff ff ff ff 01", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<pb::Message> m(c.type->New());
        const bool ok = NetCodec::Decode(Hex(c.hex), *m);
        ASSERT_EQ(ok, c.ok);
        // Rows that must be refused have an empty function as their check, and calling that would
        // throw; what a refused message holds is not examined.
        if (ok && c.check) c.check(*m);
    }
}

// A message built from the schema at run time is no generated class: it goes the general
// way, under the same rules.
TEST(NetCodec, AMessageBuiltFromTheSchemaFollowsTheSameRules) {
    // Messages made by a DynamicMessageFactory depend on it, so the factory is declared first and
    // therefore destroyed last. It builds its own run-time class even when handed the descriptor
    // of a generated one.
    pb::DynamicMessageFactory factory;
    const pb::Descriptor* d = GSToGC::HPChange::descriptor();
    std::unique_ptr<pb::Message> m(factory.GetPrototype(d)->New());
    const pb::Reflection* r = m->GetReflection();
    // This makes hp present with its default value, so the encoder has to compare the value with
    // the schema's default; checking presence alone would write 18 00.
    r->SetInt32(m.get(), d->FindFieldByName("hp"), 0);
    r->SetUInt64(m.get(), d->FindFieldByName("guid"), 7);
    EXPECT_EQ(ToHex(NetCodec::Encode(*m)), "10 07");

    ASSERT_TRUE(NetCodec::Decode(Hex("18 05 28 01"), *m));
    EXPECT_EQ(r->GetInt32(*m, d->FindFieldByName("hp")), 5);
    EXPECT_EQ(r->GetUnknownFields(*m).field_count(), 1);
    // Field 4 takes single numbers, and 22 marks it as length-delimited. The refusal matches what
    // the table above demands of generated classes.
    EXPECT_FALSE(NetCodec::Decode(Hex("18 05 22 01 02"), *m));
}

// Decodes, encodes and decodes again, so that a client passing a message on does not lose what a
// newer schema put into it.
TEST(NetCodec, UnknownTagsAndUndeclaredEnumNumbersSurviveARoundTrip) {
    // An appear entry with an undeclared object type, an undeclared tag inside the entry and
    // one at the top level.
    const auto wire = Hex("12 0a 10 07 40 05 f8 01 2a 62 01 01 ba 02 02 68 69");
    // The entry is 10 bytes long: field 2 is 7, field 8 is 5, and fields 31 (f8 01) and 12 (62)
    // are undeclared. Behind it, ba 02 is the undeclared field 39 with two characters. That
    // explains the counts of 2 and 1 expected below.
    GSToGC::GOAppear first;
    ASSERT_TRUE(NetCodec::Decode(wire, first));
    const std::string again = NetCodec::Encode(first);
    GSToGC::GOAppear second;
    ASSERT_TRUE(NetCodec::Decode(Bytes(again), second));
    // Equals looks at unknown fields as well, and tells a field that is absent from one that is
    // present with its default.
    EXPECT_TRUE(pb::util::MessageDifferencer::Equals(first, second));
    ASSERT_EQ(second.info_size(), 1);
    EXPECT_EQ(second.info(0).objguid(), 7u);
    EXPECT_EQ(static_cast<int>(second.info(0).obj_type()), 5);
    EXPECT_EQ(second.info(0).GetReflection()->GetUnknownFields(second.info(0)).field_count(), 2);
    EXPECT_EQ(second.GetReflection()->GetUnknownFields(second).field_count(), 1);
    // The undeclared number is written once, as the field, not again as an unknown copy.
    EXPECT_EQ(again.size(), wire.size());
}

namespace {

// Sets every field of `m` to a value that differs from its default; records and lists get
// two levels of content.
void FillAll(pb::Message& m, int depth = 0) {
    const pb::Descriptor* d = m.GetDescriptor();
    const pb::Reflection* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        const int copies = f->is_repeated() ? 2 : 1;
        for (int k = 0; k < copies; ++k) {
            // Each field number gets its own seeds: field 2 gives 15, and 16 for a second list
            // element. Swapped fields or reordered elements therefore show up as different values.
            // The smallest seed is 8, so a negated seed is never 0 or -1.
            const int seed = f->number() * 7 + k + 1;
            switch (f->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_INT32:
                    // The Add and Set calls must match both the field's type and whether it is a
                    // list; the library treats a mismatch as a fatal error, not as a failed call.
                    f->is_repeated() ? r->AddInt32(&m, f, -seed) : r->SetInt32(&m, f, -seed);
                    break;
                case pb::FieldDescriptor::CPPTYPE_INT64:
                    // Shifting by 40 puts the value beyond 32 bits, so a reader that cuts or
                    // mis-signs the upper half is noticed.
                    f->is_repeated() ? r->AddInt64(&m, f, -(std::int64_t{seed} << 40))
                                     : r->SetInt64(&m, f, -(std::int64_t{seed} << 40));
                    break;
                case pb::FieldDescriptor::CPPTYPE_UINT32:
                    f->is_repeated() ? r->AddUInt32(&m, f, 4000000000u - static_cast<unsigned>(seed))
                                     : r->SetUInt32(&m, f, 4000000000u - static_cast<unsigned>(seed));
                    break;
                case pb::FieldDescriptor::CPPTYPE_UINT64:
                    // Sets the top bit along with small low bits, so that both ends of the
                    // ten-byte varint are checked.
                    f->is_repeated() ? r->AddUInt64(&m, f, (std::uint64_t{1} << 63) + static_cast<unsigned>(seed))
                                     : r->SetUInt64(&m, f, (std::uint64_t{1} << 63) + static_cast<unsigned>(seed));
                    break;
                case pb::FieldDescriptor::CPPTYPE_FLOAT:
                    // Halves, like the quarters used for double, have an exact binary form at this
                    // size, so the values can be compared without a tolerance.
                    f->is_repeated() ? r->AddFloat(&m, f, 0.5f + static_cast<float>(seed))
                                     : r->SetFloat(&m, f, 0.5f + static_cast<float>(seed));
                    break;
                case pb::FieldDescriptor::CPPTYPE_DOUBLE:
                    f->is_repeated() ? r->AddDouble(&m, f, 0.25 + seed) : r->SetDouble(&m, f, 0.25 + seed);
                    break;
                case pb::FieldDescriptor::CPPTYPE_BOOL:
                    f->is_repeated() ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
                    break;
                case pb::FieldDescriptor::CPPTYPE_STRING: {
                    // c3 a9 is one two-byte UTF-8 character, which makes the byte length differ
                    // from the character count while the text stays valid.
                    const std::string s = "v\xc3\xa9" + std::to_string(seed);
                    f->is_repeated() ? r->AddString(&m, f, s) : r->SetString(&m, f, s);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_ENUM: {
                    // A declared value other than the default.
                    const pb::EnumDescriptor* e = f->enum_type();
                    const pb::EnumValueDescriptor* v = e->value(e->value_count() - 1);
                    // When the last value is the default, the first one is taken. An enum with a
                    // single value offers no other, so it keeps that one.
                    if (v == f->default_value_enum() && e->value_count() > 1) v = e->value(0);
                    f->is_repeated() ? r->AddEnum(&m, f, v) : r->SetEnum(&m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
                    pb::Message* sub = f->is_repeated() ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
                    // The depth limit ends the recursion for schemas whose records contain
                    // themselves. A record one level beyond it is still added, but left empty.
                    if (depth < 2) FillAll(*sub, depth + 1);
                    break;
                }
            }
        }
    }
}

// Visits a type before the types nested in it, at any depth. Walking only the top level of a
// schema file would miss records declared inside messages, such as the elements of GuideAward.
void ForEachMessage(const pb::Descriptor* d, const std::function<void(const pb::Descriptor*)>& fn) {
    fn(d);
    for (int i = 0; i < d->nested_type_count(); ++i) ForEachMessage(d->nested_type(i), fn);
}

}  // namespace

// Round-trips each class twice over, once empty and once filled, and counts the classes along the
// way. The counts make a change to the schemas show up here, where the numbers then have to be
// updated by hand.
TEST(NetCodec, EveryMessageOfEveryFamilyRoundTrips) {
    struct Family {
        const pb::FileDescriptor* file;
        int messages;  // message classes with an id member
        int records;
    };
    // One class per family is enough to reach its schema file, and from there the other types in
    // it.
    const std::vector<Family> families = {
        {GCToLS::AskLogin::descriptor()->file(), 1, 0},
        {LSToGC::LoginResult::descriptor()->file(), 2, 1},
        {GCToBS::OneClinetLogin::descriptor()->file(), 2, 0},
        {BSToGC::AskGateAddressRet::descriptor()->file(), 2, 0},
        {GCToCS::AskBuyGoods::descriptor()->file(), 55, 1},
        {GCToSS::UseSkill::descriptor()->file(), 31, 3},
        {GSToGC::AskRet::descriptor()->file(), 155, 31},
    };
    for (const Family& fam : families) {
        SCOPED_TRACE(fam.file->package());
        int messages = 0;
        int records = 0;
        for (int t = 0; t < fam.file->message_type_count(); ++t) {
            ForEachMessage(fam.file->message_type(t), [&](const pb::Descriptor* d) {
                SCOPED_TRACE(d->full_name());
                const pb::FieldDescriptor* first = d->field_count() > 0 ? d->field(0) : nullptr;
                // An id member is field 1 with an enum type declared at file level and one of
                // three spellings. containing_type() is non-null for an enum declared inside a
                // message, so a record that begins with its own kind of enum still counts as a
                // record.
                const bool hasId = first && first->number() == 1 && first->type() == pb::FieldDescriptor::TYPE_ENUM &&
                                   first->enum_type()->containing_type() == nullptr &&
                                   (first->name() == "msgid" || first->name() == "msgnum" || first->name() == "mgsid");
                (hasId ? messages : records)++;
                const pb::Message* proto = pb::MessageFactory::generated_factory()->GetPrototype(d);

                // A fresh message encodes to nothing and an empty body decodes to it.
                std::unique_ptr<pb::Message> empty(proto->New());
                EXPECT_EQ(NetCodec::Encode(*empty), "");
                EXPECT_TRUE(NetCodec::Decode({}, *empty));

                std::unique_ptr<pb::Message> full(proto->New());
                FillAll(*full);
                if (hasId) full->GetReflection()->ClearField(full.get(), first);  // senders never set it
                const std::string body = NetCodec::Encode(*full);
                std::unique_ptr<pb::Message> back(proto->New());
                // ASSERT leaves only this lambda, not the test, so the walk goes on with the next
                // class after a failure.
                ASSERT_TRUE(NetCodec::Decode(Bytes(body), *back));
                EXPECT_TRUE(pb::util::MessageDifferencer::Equals(*full, *back));
            });
        }
        EXPECT_EQ(messages, fam.messages);
        EXPECT_EQ(records, fam.records);
    }
}

namespace {

// The message and every record in it, lists included.
void Nodes(pb::Message& m, std::vector<pb::Message*>& out) {
    // The message itself comes first, so the list is never empty and callers may take a random
    // index modulo its size. The pointers lead into the message's own tree and hold only while
    // that tree keeps its records.
    out.push_back(&m);
    const pb::Reflection* r = m.GetReflection();
    std::vector<const pb::FieldDescriptor*> fields;
    // ListFields reports only fields that are present. That is why MutableMessage below finds
    // existing records and does not create absent ones, which would change the message under test.
    r->ListFields(m, &fields);
    for (const pb::FieldDescriptor* f : fields) {
        if (f->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!f->is_repeated()) {
            Nodes(*r->MutableMessage(&m, f), out);
            continue;
        }
        for (int i = 0; i < r->FieldSize(m, f); ++i) Nodes(*r->MutableRepeatedMessage(&m, f, i), out);
    }
}

// Sets every field of `m` to its declared default, so that each is present; records and
// lists get one level of the same.
void SetDefaults(pb::Message& m, int depth = 0) {
    const pb::Descriptor* d = m.GetDescriptor();
    const pb::Reflection* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        const bool list = f->is_repeated();
        switch (f->cpp_type()) {
            case pb::FieldDescriptor::CPPTYPE_INT32:
                // A list has no declared default of its own, so it gets one zero element, which
                // the encoder has to keep; a single field gets the schema's default, which it has
                // to drop. The other types below follow the same split.
                list ? r->AddInt32(&m, f, 0) : r->SetInt32(&m, f, f->default_value_int32());
                break;
            case pb::FieldDescriptor::CPPTYPE_INT64:
                list ? r->AddInt64(&m, f, 0) : r->SetInt64(&m, f, f->default_value_int64());
                break;
            case pb::FieldDescriptor::CPPTYPE_UINT32:
                list ? r->AddUInt32(&m, f, 0) : r->SetUInt32(&m, f, f->default_value_uint32());
                break;
            case pb::FieldDescriptor::CPPTYPE_UINT64:
                list ? r->AddUInt64(&m, f, 0) : r->SetUInt64(&m, f, f->default_value_uint64());
                break;
            case pb::FieldDescriptor::CPPTYPE_FLOAT:
                list ? r->AddFloat(&m, f, 0) : r->SetFloat(&m, f, f->default_value_float());
                break;
            case pb::FieldDescriptor::CPPTYPE_DOUBLE:
                list ? r->AddDouble(&m, f, 0) : r->SetDouble(&m, f, f->default_value_double());
                break;
            case pb::FieldDescriptor::CPPTYPE_BOOL:
                list ? r->AddBool(&m, f, false) : r->SetBool(&m, f, f->default_value_bool());
                break;
            case pb::FieldDescriptor::CPPTYPE_STRING:
                list ? r->AddString(&m, f, "") : r->SetString(&m, f, f->default_value_string());
                break;
            case pb::FieldDescriptor::CPPTYPE_ENUM:
                list ? r->AddEnum(&m, f, f->default_value_enum()) : r->SetEnum(&m, f, f->default_value_enum());
                break;
            case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
                pb::Message* sub = list ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
                // Records are filled down to two levels below the message, and one beyond that is
                // created empty. The limit also ends the recursion for types that contain
                // themselves.
                if (depth < 2) SetDefaults(*sub, depth + 1);
                break;
            }
        }
    }
}

}  // namespace

// The steps generated for each class leave out the same fields as the general way does
// (which reads the schema): set to their defaults, every class's fields are cleared, its
// records kept, its list elements written.
TEST(NetCodec, EveryClassLeavesOutTheFieldsThatHoldTheirDefaults) {
    pb::DynamicMessageFactory factory;
    int classes = 0;
    const pb::Descriptor* const oneOfEachFamily[] = {
        GCToLS::AskLogin::descriptor(),      LSToGC::LoginResult::descriptor(), GCToBS::OneClinetLogin::descriptor(),
        BSToGC::AskGateAddressRet::descriptor(), GCToCS::AskBuyGoods::descriptor(), GCToSS::UseSkill::descriptor(),
        GSToGC::AskRet::descriptor(),
    };
    for (const pb::Descriptor* one : oneOfEachFamily) {
        const pb::FileDescriptor* file = one->file();
        for (int t = 0; t < file->message_type_count(); ++t) {
            ForEachMessage(file->message_type(t), [&](const pb::Descriptor* d) {
                SCOPED_TRACE(d->full_name());
                ++classes;
                std::unique_ptr<pb::Message> generated(pb::MessageFactory::generated_factory()->GetPrototype(d)->New());
                SetDefaults(*generated);
                std::unique_ptr<pb::Message> schema(factory.GetPrototype(d)->New());
                // The library's serializer writes a field that is present even if it holds its
                // default, so the schema-built copy starts with the same fields present. Copying
                // through NetCodec::Encode would drop them and leave nothing to compare. The
                // partial variants do not insist on required fields.
                ASSERT_TRUE(schema->ParsePartialFromString(generated->SerializePartialAsString()));
                EXPECT_EQ(ToHex(NetCodec::Encode(*generated)), ToHex(NetCodec::Encode(*schema)));
            });
        }
    }
    // The sum of the family table above: 248 messages with an id member and 36 records. Both
    // places change together when a schema gains or loses a type.
    EXPECT_EQ(classes, 284);
}

// The generated classes take a shortcut (the library parses first; only a body it leaves
// something aside from is checked against the rules), a class built from the schema checks
// every body first. Both must accept and refuse the same bodies: valid ones with foreign
// fields placed anywhere in the tree (declared tags with another wire type, undeclared
// tags), and those again with a few bytes edited. Bodies on which the library's two parsers
// already differ are left out (its reflection parser refuses some overlong varints that the
// generated one reads).
TEST(NetCodec, TheShortcutAcceptsExactlyWhatTheRulesAccept) {
    const pb::Descriptor* types[] = {
        GSToGC::RunningState::descriptor(), GSToGC::GOAppear::descriptor(),  GSToGC::GoodsBuyCfgInfo::descriptor(),
        GSToGC::DisappearInfo::descriptor(), GSToGC::AskRet::descriptor(),   GSToGC::ChatInRoom::descriptor(),
        GSToGC::FPInfo::descriptor(),        GCToSS::MoveDir::descriptor(),
    };
    const pb::LogSilencer quiet;  // edited text is often not UTF-8, which the library reports
    pb::DynamicMessageFactory factory;
    // mt19937 gives the same sequence on every platform, so the bodies stay fixed as long as the
    // order of the draws does. Adding or moving a call to rng() below changes the bodies after it,
    // and with them the totals checked at the end.
    std::mt19937 rng(20240611);
    int accepted = 0;
    int refused = 0;
    int skipped = 0;
    for (const pb::Descriptor* d : types) {
        SCOPED_TRACE(d->full_name());
        const pb::Message* proto = pb::MessageFactory::generated_factory()->GetPrototype(d);
        std::unique_ptr<pb::Message> filled(proto->New());
        FillAll(*filled);
        std::unique_ptr<pb::Message> generated(proto->New());
        std::unique_ptr<pb::Message> schema(factory.GetPrototype(d)->New());
        for (int round = 0; round < 1000; ++round) {
            // A fresh copy in each round keeps foreign fields from piling up over the thousand
            // rounds.
            std::unique_ptr<pb::Message> shaped(filled->New());
            shaped->CopyFrom(*filled);
            std::vector<pb::Message*> nodes;
            Nodes(*shaped, nodes);
            // One or two foreign fields go to random places in the tree. The tags run from 1 to 10
            // and so hit declared and undeclared fields alike; where tag and wire type both fit a
            // declared field, the result is simply a second, valid occurrence.
            for (int k = 1 + static_cast<int>(rng() % 2); k > 0; --k) {
                pb::Message* node = nodes[rng() % nodes.size()];
                pb::UnknownFieldSet* extra = node->GetReflection()->MutableUnknownFields(node);
                const int tag = 1 + static_cast<int>(rng() % 10);
                switch (rng() % 4) {
                    case 0: extra->AddVarint(tag, rng() % 300); break;
                    case 1: extra->AddFixed32(tag, static_cast<std::uint32_t>(rng())); break;
                    case 2: extra->AddFixed64(tag, rng()); break;
                    default: extra->AddLengthDelimited(tag, std::string(rng() % 3, '\x01')); break;
                }
            }
            // Encode also writes the unknown fields just added, which is how they get into the
            // body.
            std::vector<std::uint8_t> body = Bytes(NetCodec::Encode(*shaped));
            // Even rounds keep the body well formed, so that acceptance is tested as much as
            // refusal; odd rounds get one to three edits.
            const int edits = round % 2 == 0 ? 0 : 1 + static_cast<int>(rng() % 3);
            // Cutting at position 0 empties the body, and the next draw modulo its size would
            // divide by zero, hence the second condition.
            for (int e = 0; e < edits && !body.empty(); ++e) {
                const std::size_t at = rng() % body.size();
                switch (rng() % 4) {
                    case 0: body[at] = static_cast<std::uint8_t>(rng()); break;
                    case 1: body[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8)); break;
                    case 2:
                        body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(rng()));
                        break;
                    default: body.resize(at); break;
                }
            }
            const int size = static_cast<int>(body.size());
            const bool byGenerated = generated->ParsePartialFromArray(body.data(), size);
            // Both library parsers are asked first. Where they disagree, a difference between the
            // two Decode results would say nothing about the codec's rules, so the body is counted
            // as skipped.
            if (byGenerated != schema->ParsePartialFromArray(body.data(), size)) {
                ++skipped;
                continue;
            }
            const bool fast = NetCodec::Decode(body, *generated);
            const bool checked = NetCodec::Decode(body, *schema);
            // Only agreement is checked, not which answer is right; the table in ReadingRules
            // covers that. The hex of the body is printed so that a failing one can be turned into
            // a case there.
            ASSERT_EQ(fast, checked) << ToHex(std::string(body.begin(), body.end()));
            (fast ? accepted : refused)++;
        }
    }
    // Both outcomes were reached often, and few bodies were left out.
    EXPECT_GT(accepted, 1500);
    EXPECT_GT(refused, 1500);
    EXPECT_LT(skipped, 400);
}

// Each class's direct reader reads a body of declared fields exactly as the library does,
// and gives up (leaving the body to the library and the rules) on anything else: whatever
// it accepts, the library parses to the same message with nothing left aside.
TEST(NetCodec, TheDirectReadersReadWhatTheLibraryReads) {
    const pb::LogSilencer quiet;
    std::mt19937 rng(20250314);
    int classes = 0;
    int read = 0;
    int gaveUp = 0;
    // Calls each class's reader directly instead of going through Decode, so a reader that gives
    // up too often is noticed and not covered by the fallback.
    for (const Vantrel::Network::ClassCodec& codec : Vantrel::Network::GeneratedClassCodecs()) {
        const pb::Message* proto = codec.prototype();
        SCOPED_TRACE(proto->GetDescriptor()->full_name());
        ++classes;
        std::unique_ptr<pb::Message> filled(proto->New());
        FillAll(*filled);
        const std::string whole = filled->SerializePartialAsString();
        std::unique_ptr<pb::Message> direct(proto->New());
        std::unique_ptr<pb::Message> library(proto->New());
        // The body as the servers write it is read directly, and a second read into the
        // same object starts afresh.
        ASSERT_TRUE(codec.read(Bytes(whole), *direct));
        // A reader that did not clear its target would now hold four elements in lists that were
        // filled with two, and the comparison below would fail.
        ASSERT_TRUE(codec.read(Bytes(whole), *direct));
        EXPECT_TRUE(pb::util::MessageDifferencer::Equals(*direct, *filled));
        for (int round = 0; round < 60; ++round) {
            std::vector<std::uint8_t> body = Bytes(whole);
            // At least one edit in each round, since the unedited body has just been read. An edit
            // may still leave the body valid, for instance by changing a bit inside a value.
            for (int e = 1 + static_cast<int>(rng() % 3); e > 0 && !body.empty(); --e) {
                const std::size_t at = rng() % body.size();
                switch (rng() % 5) {
                    case 0: body[at] = static_cast<std::uint8_t>(rng()); break;
                    case 1: body[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8)); break;
                    case 2:
                        body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(rng()));
                        break;
                    case 3: body.erase(body.begin() + static_cast<std::ptrdiff_t>(at)); break;
                    default: body.resize(at); break;
                }
            }
            // Giving up is always a permitted answer here, because the library then takes over.
            // Only an acceptance has to be proved right. The target is not looked at after a
            // refusal, and the next read must start afresh on it.
            if (!codec.read(body, *direct)) {
                ++gaveUp;
                continue;
            }
            ++read;
            ASSERT_TRUE(library->ParsePartialFromArray(body.data(), static_cast<int>(body.size())))
                << ToHex(std::string(body.begin(), body.end()));
            std::vector<pb::Message*> nodes;
            Nodes(*library, nodes);
            // An accepted body must leave no unknown field in the message or in its records. One
            // found here would mean that the reader took a body that still had to be checked
            // against the rules.
            for (const pb::Message* node : nodes)
                EXPECT_EQ(node->GetReflection()->GetUnknownFields(*node).field_count(), 0)
                    << ToHex(std::string(body.begin(), body.end()));
            EXPECT_TRUE(pb::util::MessageDifferencer::Equals(*direct, *library))
                << ToHex(std::string(body.begin(), body.end()));
        }
    }
    EXPECT_EQ(classes, 284);
    // 284 classes at 60 rounds make 17040 bodies. The two minimums show that the edits produced
    // readable and unreadable ones in number.
    EXPECT_GT(read, 3000);
    EXPECT_GT(gaveUp, 3000);
}

// What the direct readers leave to the library, body by body: each is refused by the reader
// and decodes (or not) as it does by the schema's rules.
TEST(NetCodec, TheDirectReadersLeaveTheUnusualToTheLibrary) {
    const Vantrel::Network::ClassCodec* running = nullptr;
    // The address of the entry is kept after the loop, so the entries have to outlive the call
    // that returned them. Descriptors can be compared by pointer because a type has just one in
    // its pool.
    for (const auto& codec : Vantrel::Network::GeneratedClassCodecs())
        if (codec.prototype()->GetDescriptor() == GSToGC::RunningState::descriptor()) running = &codec;
    ASSERT_NE(running, nullptr);
    pb::DynamicMessageFactory factory;
    const pb::Message* schemaProto = factory.GetPrototype(GSToGC::RunningState::descriptor());
    struct Case {
        const char* what;
        const char* hex;
    };
    // The overlong tag spells 10 in six bytes, and the overlong length spells 2 the same way. In
    // the varint case the tenth byte has room only for bit 63, so 02 does not fit.
    const Case cases[] = {
        {"an undeclared tag", "10 07 30 01"},
        {"a declared tag of another wire type", "10 07 2d 01 00 00 00"},
        {"an undeclared enum number", "08 e7 07 10 07"},
        {"a length-delimited run for a single number", "10 07 2a 01 05"},
        {"an overlong tag", "90 80 80 80 80 00 07"},
        {"an overlong length", "1a 82 80 80 80 80 00 08 01"},
        {"a tenth varint byte above 1", "10 07 28 ff ff ff ff ff ff ff ff ff 02"},
        {"a record running past the body", "1a 05 08 01"},
        {"a group end", "10 07 0c"},
        {"tag zero", "00 10 07"},
    };
    int decoded = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto body = Hex(c.hex);
        GSToGC::RunningState direct;
        EXPECT_FALSE(running->read(body, direct));
        GSToGC::RunningState generated;
        std::unique_ptr<pb::Message> schema(schemaProto->New());
        const bool ok = NetCodec::Decode(body, *schema);
        // The schema-built message sets the expected answer, and the generated class, whose reader
        // has just given up, must come to the same one.
        ASSERT_EQ(NetCodec::Decode(body, generated), ok);
        if (!ok) continue;
        ++decoded;
        // A row that decodes therefore has to carry objguid 7 at field 2; keep that in mind when
        // adding one.
        EXPECT_EQ(generated.objguid(), 7u);
        EXPECT_EQ(ToHex(NetCodec::Encode(generated)), ToHex(NetCodec::Encode(*schema)));
    }
    // By the reading rules, at least the undeclared tag and the undeclared enum number are
    // accepted. Without this bound the comparisons behind the continue could stop running
    // unnoticed.
    EXPECT_GE(decoded, 2);
}
