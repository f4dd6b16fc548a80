/*
 * Answers where a box collider lies and where a ray meets it, and keeps a list of hit areas in
 * order of registration. The centre and size come from the widget on the same object when the box
 * is set to fit it, otherwise from the stored fields. Both the bounds and the ray test read them
 * through the same two getters, so they agree on the box.
 */
#include "engine/ui/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
std::vector<HitArea*>& Areas() {
    static std::vector<HitArea*> areas;
    return areas;
}
}  // namespace

const std::vector<HitArea*>& HitArea::All() { return Areas(); }

void HitArea::Register(HitArea* a) {
    auto& v = Areas();
    // Registering twice keeps one entry, so a single Unregister is enough.
    if (std::find(v.begin(), v.end(), a) == v.end()) v.push_back(a);
}

void HitArea::Unregister(HitArea* a) {
    auto& v = Areas();
    v.erase(std::remove(v.begin(), v.end(), a), v.end());
}

Vector3 BoxCollider::center() const {
    if (fitWidget_ && gameObject())
        if (const Widget* w = gameObject()->GetComponent<Widget>()) return w->localCenter();
    return center_;
}

Vector3 BoxCollider::size() const {
    if (fitWidget_ && gameObject())
        if (const Widget* w = gameObject()->GetComponent<Widget>()) return {w->localSize().x, w->localSize().y, 0};
    return size_;
}

Bounds BoxCollider::bounds() const {
    Vector3 c = center(), h = size() * 0.5f;
    const Transform* t = transform();
    // The limits start inverted, so the first corner replaces both.
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 (binary 101) gives +x, -y, +z. All eight are
        // transformed because a rotated box may have its extreme at any of them.
        Vector3 p{c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + ((i & 4) ? h.z : -h.z)};
        if (t) p = t->TransformPoint(p);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool BoxCollider::Raycast(const Ray& ray, float& distance, Vector3& point) const {
    const Transform* t = transform();
    if (!t) return false;
    // UI boxes are flat: meet the plane of the box's face (local z = centre z), which also
    // works for objects squashed to zero depth.
    Vector3 c = center(), sz = size();
    Vector3 n = t->rotation() * Vector3::forward();
    Vector3 p0 = t->TransformPoint(c);
    float denom = Vector3::Dot(n, ray.direction);
    // A ray parallel to the face never meets its plane, and the division below would blow up.
    if (std::fabs(denom) < 1e-9f) return false;
    float k = Vector3::Dot(p0 - ray.origin, n) / denom;
    Vector3 hit = ray.origin + ray.direction * k;
    // Testing in local space takes care of rotation and scale. With centre x 10 and width 40,
    // local x from -10 to 30 hits, edges included.
    Vector3 p = t->InverseTransformPoint(hit);
    if (std::fabs(p.x - c.x) > sz.x * 0.5f || std::fabs(p.y - c.y) > sz.y * 0.5f) return false;
    point = hit;
    distance = k;
    return true;
}
}  // namespace engine::ui
