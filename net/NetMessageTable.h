#pragma once
// Which message class the body of each received id decodes as.
#include <cstdint>
#include <span>

namespace google::protobuf {
class Message;
}

namespace Vantrel::Network {

class NetMessageTable {
public:
    static constexpr std::size_t kReceivedCount = 136;

    // The default instance of the class that a received frame with this id carries, or null
    // for an id that the client does not handle (such frames are dropped unread).
    static const google::protobuf::Message* ReceivedPrototype(std::int32_t id);
    // Every handled id, ascending.
    static std::span<const std::int32_t> ReceivedIds();
};

}  // namespace Vantrel::Network
