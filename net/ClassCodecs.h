#pragma once
// The codec's per-class steps, written at build time for every message class of the
// protocol files (tools/codecgen writes their definitions). Each calls the generated
// accessors of its class directly, so no step walks the message by reflection.
#include <cstdint>
#include <span>

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Vantrel::Network {

struct ClassCodec {
    // The class's default instance: its descriptor and reflection identify the class.
    const google::protobuf::Message* (*prototype)();
    // Clears every set singular field that holds its declared default, in present records
    // and record lists too (a present record stays present).
    void (*stripDefaults)(google::protobuf::Message& msg);
    // True when the message or any record in it keeps fields the parser did not place: an
    // undeclared tag, a declared tag with another wire type, an undeclared enum number.
    bool (*hasUnknownFields)(const google::protobuf::Message& msg);
    // Reads a body that holds declared fields only, each in its usual form, straight into the
    // accessors (the message cleared first). False for any other body, which the library's
    // parse and the reading rules then take: the message holds no meaningful value.
    bool (*read)(std::span<const std::uint8_t> body, google::protobuf::Message& msg);
};

// One entry per message class, nested classes included.
std::span<const ClassCodec> GeneratedClassCodecs();

}  // namespace Vantrel::Network
