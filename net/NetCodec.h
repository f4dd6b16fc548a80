#pragma once
// Encoding and decoding of message bodies.
//
// Writing: a field that holds its declared default is not written, a present record always
// is (even when all its fields hold defaults), repeated fields one occurrence per element.
// With explicit presence a field set to its default would still be written, so Encode first
// clears every such field, in records and record lists too.
//
// Reading: absent fields keep their declared defaults; undeclared tags are skipped by wire
// type and kept with the message (so they are written again on re-encoding); a declared tag
// that arrives with a wire type its type cannot have fails the whole body; an enum field
// takes whatever number arrives, declared in the enum or not; a repeated scalar is read in
// both the unpacked and the packed form.
//
// Both directions cost little: the steps generated for each class (net/ClassCodecs.h) clear
// the default-valued fields before writing, and read a body of declared fields straight into
// the class's accessors. Any other body goes to the library's parse, after which they tell
// whether it left anything aside; only such a body (an undeclared tag or enum number, a wire
// type that does not fit) is read again by the reading rules.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace google::protobuf {
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace Vantrel::Network {

class NetCodec {
public:
    // The wire type a field of this declaration arrives with (0 varint, 1 fixed 64, 2 length
    // delimited, 3 group, 5 fixed 32).
    static std::uint8_t WireTypeOf(const google::protobuf::FieldDescriptor* f);

    // Clears every set field that equals its declared default (in present records too).
    static void StripDefaults(google::protobuf::Message& msg);

    // The body bytes of the message (after StripDefaults on it).
    static std::string Encode(google::protobuf::Message& msg);
    // The whole frame: header with `id`, then the body; `frame` keeps its capacity.
    static void EncodeFrame(std::int32_t id, google::protobuf::Message& msg, std::vector<std::uint8_t>& frame);

    // Replaces `out` with the message decoded from `body`. False when the body does not
    // decode; `out` then holds no meaningful value.
    static bool Decode(std::span<const std::uint8_t> body, google::protobuf::Message& out);

    // The same for a message class known at compile time: no per-call lookup, and the
    // common case (every field placed by the library's parse) runs inline.
    template <class T>
    static bool Decode(std::span<const std::uint8_t> body, T& out) {
        static const Entry entry = EntryFor(T::default_instance());
        if (!entry.hasUnknownFields || body.size() > kMaxBody) return DecodeWith(entry.tables, body, out);
        if (entry.read(body, out)) return true;
        if (!out.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) return false;
        return !entry.hasUnknownFields(out) || SettleUnplaced(entry.tables, body, out);
    }

    // The same, and on a failure `why` (when given) tells what broke the reading rules:
    // "the body ends inside field 3", "field 4 arrives as wire type 2, its type takes 0",
    // "a length runs past the end of the body (field 1)". Nothing extra is done for a body
    // that decodes.
    static bool Decode(std::span<const std::uint8_t> body, google::protobuf::Message& out, std::string* why);
    template <class T>
    static bool Decode(std::span<const std::uint8_t> body, T& out, std::string* why) {
        if (Decode(body, out)) return true;
        if (why) *why = Explain(T::default_instance(), body);
        return false;
    }

    // What broke the reading rules in a body that did not decode as T (as the form with
    // `why` tells it).
    template <class T>
    static std::string Why(std::span<const std::uint8_t> body) {
        return Explain(T::default_instance(), body);
    }

    // Builds the tables of every message class ahead of the first encode or decode.
    static void Prepare();

private:
    static constexpr std::size_t kMaxBody = 0x7fffffff;  // what the library's parse takes

    struct Entry {
        const void* tables;  // the class's reading rules and generated steps
        bool (*hasUnknownFields)(const google::protobuf::Message& msg);  // null without generated steps
        bool (*read)(std::span<const std::uint8_t> body, google::protobuf::Message& msg);  // the same
    };
    // Why `body` does not decode as the class of `prototype`.
    static std::string Explain(const google::protobuf::Message& prototype, std::span<const std::uint8_t> body);
    static Entry EntryFor(const google::protobuf::Message& prototype);
    static bool DecodeWith(const void* tables, std::span<const std::uint8_t> body, google::protobuf::Message& out);
    // The parse kept fields aside: the rules tell what they were.
    static bool SettleUnplaced(const void* tables, std::span<const std::uint8_t> body, google::protobuf::Message& out);
};

}  // namespace Vantrel::Network
