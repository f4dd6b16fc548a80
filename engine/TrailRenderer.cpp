/*
 * Records where a moving object has been, in a ring buffer where head_ is the oldest point and
 * count_ the number kept. Each LateUpdate first adds a point if the object moved far enough, then
 * drops expired ones from the old end, then checks autodestruct.
 */
#include "engine/TrailRenderer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o),
      time(o.time),
      emitting(o.emitting),
      minVertexDistance(o.minVertexDistance),
      autodestruct(o.autodestruct),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      startColor(o.startColor),
      endColor(o.endColor) {}

void TrailRenderer::Clear() {
    head_ = 0;
    count_ = 0;
    hasLast_ = false;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= count_) return {};
    return At(static_cast<std::size_t>(index)).position;
}

void TrailRenderer::OnEnable() {
    Clear();
    // Clear leaves this flag alone, so a trail emptied by Clear still counts as having had points.
    hadPoints_ = false;
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    if (emitting) {
        Vector3 p = transform()->position();
        if (!hasLast_ || (p - last_).magnitude() >= minVertexDistance) {
            if (ring_.empty()) ring_.resize(kCapacity);
            if (count_ == kCapacity) {
                // When full, the oldest point gives up its slot: head_ 0 becomes 1, and the new
                // point goes to (1 + 255) % 256 = 0.
                head_ = (head_ + 1) % kCapacity;
                --count_;
            }
            ring_[(head_ + count_) % kCapacity] = {p, now};
            ++count_;
            last_ = p;
            hasLast_ = true;
            hadPoints_ = true;
        }
    }
    while (count_ > 0 && now - At(0).time >= static_cast<double>(time)) {
        head_ = (head_ + 1) % kCapacity;
        --count_;
    }
    if (autodestruct && hadPoints_ && count_ == 0) Destroy(gameObject());
}

}  // namespace engine
