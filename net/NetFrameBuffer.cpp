/*
 * Fills the receive buffer for Cut and builds outgoing frames in the caller's vector.
 */
#include "net/NetFrameBuffer.h"

#include <algorithm>

namespace Vantrel::Network {

std::size_t NetFrameBuffer::Append(std::span<const std::uint8_t> bytes) {
    // With 10 bytes free and 25 offered, 10 are taken and 15 stay with the caller.
    const std::size_t n = std::min(bytes.size(), buffer_.size() - size_);
    if (n > 0) std::memcpy(buffer_.data() + size_, bytes.data(), n);
    size_ += n;
    return n;
}

void NetFrameBuffer::EncodeFrame(std::int32_t id, std::span<const std::uint8_t> body, std::vector<std::uint8_t>& frame) {
    frame.resize(body.size() + kHeaderSize);
    WriteHeader(frame.data(), body.size(), id);
    // An empty span's pointer may be null, which memcpy forbids even for zero bytes.
    if (!body.empty()) std::memcpy(frame.data() + kHeaderSize, body.data(), body.size());
}

}  // namespace Vantrel::Network
