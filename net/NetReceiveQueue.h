#pragma once
// Received messages waiting for dispatch, oldest first: each an id and its body. Bodies
// live in pooled byte buffers so that the steady state allocates nothing: a number of
// buffers are made up front, a dispatched body goes back to the pool while the pool is
// below its cap, and a new buffer is made only when the pool runs dry.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Vantrel::Network {

class NetReceiveQueue {
public:
    using Body = std::vector<std::uint8_t>;

    static constexpr std::size_t kInitialPool = 50;
    static constexpr std::size_t kPoolCap = 100;

    NetReceiveQueue();

    // Queues a copy of the body under the id.
    void Push(std::int32_t id, std::span<const std::uint8_t> body);

    bool Empty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }

    // Takes the oldest message out of the queue; false when it is empty. Hand the body back
    // with Recycle once it has been handled (a body that is not handed back is just freed).
    bool PopFront(std::int32_t& id, Body& body);
    void Recycle(Body&& body);

    // Drops every queued message (their buffers go back to the pool).
    void Clear();

    std::size_t PoolSize() const { return pool_.size(); }

private:
    struct Entry {
        std::int32_t id = 0;
        Body body;
    };
    // A ring over `ring_`: `count_` entries from `head_`; it only grows, doubling when full.
    std::vector<Entry> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    std::vector<Body> pool_;
};

}  // namespace Vantrel::Network
