// Received bytes, as a server could send them: cut into frames in chunks whose sizes the
// input also chooses, every body decoded as the class its id routes to, and each decoded
// message written and read again, which must give the same message.
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "net/NetCodec.h"
#include "net/NetFrameBuffer.h"
#include "net/NetMessageTable.h"
#include "net/NetReceiveQueue.h"

using namespace Vantrel::Network;

namespace {

NetFrameBuffer& Buffer() {
    static NetFrameBuffer* const buffer = new NetFrameBuffer();
    return *buffer;
}

void CheckOne(std::int32_t id, std::span<const std::uint8_t> body) {
    const google::protobuf::Message* type = NetMessageTable::ReceivedPrototype(id);
    if (!type) return;
    std::unique_ptr<google::protobuf::Message> msg(type->New());
    if (!NetCodec::Decode(body, *msg)) return;
    std::unique_ptr<google::protobuf::Message> copy(msg->New());
    copy->CopyFrom(*msg);
    const std::string again = NetCodec::Encode(*copy);
    std::unique_ptr<google::protobuf::Message> back(type->New());
    const auto* p = reinterpret_cast<const std::uint8_t*>(again.data());
    if (!NetCodec::Decode(std::span<const std::uint8_t>(p, again.size()), *back)) std::abort();
    if (!google::protobuf::util::MessageDifferencer::Equivalent(*msg, *back)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    NetFrameBuffer& buffer = Buffer();
    buffer.Clear();
    NetReceiveQueue queue;

    // The first byte picks the read size: the stream arrives in chunks of 1 to 256 bytes.
    const std::size_t chunk = static_cast<std::size_t>(data[0]) + 1;
    std::span<const std::uint8_t> rest(data + 1, size - 1);
    bool open = true;
    while (open && !rest.empty()) {
        const std::size_t n = std::min(chunk, rest.size());
        buffer.Append(rest.first(n));
        rest = rest.subspan(n);
        open = buffer.Cut([&](std::int32_t id, std::span<const std::uint8_t> body) { queue.Push(id, body); });
    }
    std::int32_t id;
    NetReceiveQueue::Body body;
    while (queue.PopFront(id, body)) {
        CheckOne(id, body);
        queue.Recycle(std::move(body));
    }
    return 0;
}
