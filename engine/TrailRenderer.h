#pragma once
// A trail renderer as timed state: the points its object left behind in the last `time`
// seconds of scaled game time, sampled after every frame's late updates. Nothing is drawn.
//
// While emitting, a point is added whenever the object has moved at least
// minVertexDistance from where the newest point was added (the first one at once, and at
// once after Clear), so an object standing still leaves no trail; a point goes once it
// is `time` seconds old, so a zero or negative time (a cut trail) keeps none. Clear removes every
// point; becoming enabled again starts a fresh trail. With autodestruct the object is
// destroyed once its trail, having had points, has none left. At most 256 points are kept.
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    TrailRenderer() = default;
    // A copy has the settings, not the points.
    TrailRenderer(const TrailRenderer& o);

    float time = 5;  // seconds a point stays
    bool emitting = true;
    float minVertexDistance = 0.1f;
    bool autodestruct = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();

    void Clear();
    int positionCount() const { return static_cast<int>(count_); }
    // Oldest first.
    Vector3 GetPosition(int index) const;

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector3 position;
        double time = 0;
    };
    static constexpr std::size_t kCapacity = 256;
    const Point& At(std::size_t i) const { return ring_[(head_ + i) % kCapacity]; }

    std::vector<Point> ring_;  // kCapacity slots once the first point is added
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    Vector3 last_;  // where the newest point was added (it may have expired since)
    bool hasLast_ = false;
    bool hadPoints_ = false;
};

}  // namespace engine
