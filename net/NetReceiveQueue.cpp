#include "net/NetReceiveQueue.h"

#include <utility>

namespace Vantrel::Network {

NetReceiveQueue::NetReceiveQueue() : ring_(64) { pool_.resize(kInitialPool); }

void NetReceiveQueue::Push(std::int32_t id, std::span<const std::uint8_t> body) {
    if (count_ == ring_.size()) {
        std::vector<Entry> bigger(ring_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        ring_ = std::move(bigger);
        head_ = 0;
    }
    Entry& e = ring_[(head_ + count_) % ring_.size()];
    if (e.body.capacity() == 0 && !pool_.empty()) {
        e.body = std::move(pool_.back());
        pool_.pop_back();
    }
    e.id = id;
    e.body.assign(body.begin(), body.end());
    ++count_;
}

bool NetReceiveQueue::PopFront(std::int32_t& id, Body& body) {
    if (count_ == 0) return false;
    Entry& e = ring_[head_];
    id = e.id;
    body = std::move(e.body);
    e.body = Body();
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return true;
}

void NetReceiveQueue::Recycle(Body&& body) {
    if (pool_.size() >= kPoolCap) return;
    body.clear();
    pool_.push_back(std::move(body));
}

void NetReceiveQueue::Clear() {
    while (count_ > 0) {
        Entry& e = ring_[head_];
        Recycle(std::move(e.body));
        e.body = Body();
        head_ = (head_ + 1) % ring_.size();
        --count_;
    }
    head_ = 0;
}

}  // namespace Vantrel::Network
