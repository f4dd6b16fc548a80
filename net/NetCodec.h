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
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace Vantrel::Network {

class NetCodec {
public:
    // Clears every set field that equals its declared default (in present records too).
    static void StripDefaults(google::protobuf::Message& msg);

    // The body bytes of the message (after StripDefaults on it).
    static std::string Encode(google::protobuf::Message& msg);
    // The whole frame: header with `id`, then the body; `frame` keeps its capacity.
    static void EncodeFrame(std::int32_t id, google::protobuf::Message& msg, std::vector<std::uint8_t>& frame);

    // Replaces `out` with the message decoded from `body`. False when the body does not
    // decode; `out` then holds no meaningful value.
    static bool Decode(std::span<const std::uint8_t> body, google::protobuf::Message& out);

    // Builds the reading rules of a class ahead of its first decode.
    static void Prepare(const google::protobuf::Descriptor* type) { RulesFor(type); }

    // The same for a message class known at compile time (no per-call lookup).
    template <class T>
    static bool Decode(std::span<const std::uint8_t> body, T& out) {
        static const void* const rules = RulesFor(T::descriptor());
        return DecodeWith(rules, body, out);
    }

private:
    static const void* RulesFor(const google::protobuf::Descriptor* type);
    static bool DecodeWith(const void* rules, std::span<const std::uint8_t> body, google::protobuf::Message& out);
};

}  // namespace Vantrel::Network
