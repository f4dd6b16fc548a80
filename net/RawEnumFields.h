#pragma once
// Received enum fields can carry numbers that their enum does not declare; the game reads
// them as they came. The generated setters accept declared numbers only, so the fields that
// the client reads have a setter here that stores any number.
#include <cstdint>

namespace google::protobuf {
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace Vantrel::Network {

using RawEnumSetter = void (*)(google::protobuf::Message& msg, std::int32_t value);

// The setter of this singular enum field, or null when the field has none.
RawEnumSetter FindRawEnumSetter(const google::protobuf::FieldDescriptor* field);

}  // namespace Vantrel::Network
