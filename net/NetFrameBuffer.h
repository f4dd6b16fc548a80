#pragma once
// The frame format of every game-server connection: an int32 little-endian total length
// (the 8 header bytes included), an int32 little-endian message id, then the body.
// NetFrameBuffer keeps the received bytes that are not yet cut into frames; it owns one
// buffer of the largest frame size, allocated once, and cuts frames in place.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace Vantrel::Network {

class NetFrameBuffer {
public:
    static constexpr std::int32_t kHeaderSize = 8;
    // The largest frame, header included; also the size of the receive buffer.
    static constexpr std::int32_t kMaxFrameSize = 2097152;

    // What made the stream uncuttable: the header of the frame that could not be cut.
    struct Malformed {
        std::int32_t id = 0;
        std::int32_t length = 0;
    };

    NetFrameBuffer() : buffer_(static_cast<std::size_t>(kMaxFrameSize)) {}

    // The free space after the held bytes: a read may write straight into it, then Commit.
    std::span<std::uint8_t> WritableTail() { return {buffer_.data() + size_, buffer_.size() - size_}; }
    void Commit(std::size_t n) { size_ += n <= buffer_.size() - size_ ? n : buffer_.size() - size_; }
    // Copies as many bytes as fit; returns how many were taken.
    std::size_t Append(std::span<const std::uint8_t> bytes);

    // Bytes held that are not yet cut into frames.
    std::size_t Size() const { return size_; }
    std::span<const std::uint8_t> Held() const { return {buffer_.data(), size_}; }
    void Clear() { size_ = 0; }

    // Calls onFrame(id, body) for every complete frame, oldest first, then moves the
    // incomplete rest to the buffer start. The body span is valid only during the call.
    // A length below the header size or above kMaxFrameSize can never be cut: cutting stops
    // there, the frames before it stay delivered and the function returns false with the
    // offending header in *bad; the connection should then be closed.
    template <class OnFrame>
    bool Cut(OnFrame&& onFrame, Malformed* bad = nullptr);

    static std::int32_t ReadInt32(const std::uint8_t* p) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                         (static_cast<std::uint32_t>(p[2]) << 16) |
                                         (static_cast<std::uint32_t>(p[3]) << 24));
    }
    static void WriteInt32(std::uint8_t* p, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        p[0] = static_cast<std::uint8_t>(u);
        p[1] = static_cast<std::uint8_t>(u >> 8);
        p[2] = static_cast<std::uint8_t>(u >> 16);
        p[3] = static_cast<std::uint8_t>(u >> 24);
    }
    // Writes the 8-byte header of a frame with this body length.
    static void WriteHeader(std::uint8_t* out, std::size_t bodyLength, std::int32_t id) {
        WriteInt32(out, static_cast<std::int32_t>(bodyLength + kHeaderSize));
        WriteInt32(out + 4, id);
    }
    // Replaces `frame` with header + body; the vector's capacity is reused.
    static void EncodeFrame(std::int32_t id, std::span<const std::uint8_t> body, std::vector<std::uint8_t>& frame);

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t size_ = 0;
};

template <class OnFrame>
bool NetFrameBuffer::Cut(OnFrame&& onFrame, Malformed* bad) {
    std::size_t offset = 0;
    bool ok = true;
    while (size_ - offset >= static_cast<std::size_t>(kHeaderSize)) {
        const std::uint8_t* p = buffer_.data() + offset;
        const std::int32_t length = ReadInt32(p);
        const std::int32_t id = ReadInt32(p + 4);
        if (length < kHeaderSize || length > kMaxFrameSize) {
            if (bad) *bad = Malformed{id, length};
            ok = false;
            break;
        }
        if (size_ - offset < static_cast<std::size_t>(length)) break;
        onFrame(id, std::span<const std::uint8_t>(p + kHeaderSize, static_cast<std::size_t>(length - kHeaderSize)));
        offset += static_cast<std::size_t>(length);
    }
    if (offset > 0) {
        std::memmove(buffer_.data(), buffer_.data() + offset, size_ - offset);
        size_ -= offset;
    }
    return ok;
}

}  // namespace Vantrel::Network
