/*
 * Gives a box two uses: a 3D shape for world queries and a flat face for UI rays. Both read
 * center() and size(), which switch between the stored values and the widget on the same object,
 * so the two uses agree on the rectangle. The collider is registered while enabled.
 */
#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine {

// Covers destruction without a prior OnDisable, so no pointer to a dead collider stays registered.
BoxCollider::~BoxCollider() { Unregister(this); }

Vector3 BoxCollider::center() const {
    if (fitWidget_ && gameObject())
        if (const ui::Widget* w = gameObject()->GetComponent<ui::Widget>()) return w->localCenter();
    return center_;
}

Vector3 BoxCollider::size() const {
    if (fitWidget_ && gameObject())
        if (const ui::Widget* w = gameObject()->GetComponent<ui::Widget>())
            return {w->localSize().x, w->localSize().y, 0};
    return size_;
}

WorldShape BoxCollider::worldShape() const {
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    const Transform* t = transform();
    Vector3 c = center(), sz = size();
    Vector3 scale = t ? t->lossyScale() : Vector3::one();
    s.center = t ? t->TransformPoint(c) : c;
    s.rotation = t ? t->rotation() : Quaternion::identity();
    // fabs keeps the extents positive under a mirrored scale: size 2 at scale -3 gives 3.
    s.halfExtents = {std::fabs(sz.x * scale.x) * 0.5f, std::fabs(sz.y * scale.y) * 0.5f,
                     std::fabs(sz.z * scale.z) * 0.5f};
    return s;
}

bool BoxCollider::Raycast(const Ray& ray, float& distance, Vector3& point) const {
    const Transform* t = transform();
    if (!t) return false;
    Vector3 c = center(), sz = size();
    Vector3 n = t->rotation() * Vector3::forward();
    Vector3 p0 = t->TransformPoint(c);
    float denom = Vector3::Dot(n, ray.direction);
    // A ray parallel to the face has no single meeting point, and the division below would blow
    // up.
    if (std::fabs(denom) < 1e-9f) return false;
    float k = Vector3::Dot(p0 - ray.origin, n) / denom;
    Vector3 hit = ray.origin + ray.direction * k;
    Vector3 p = t->InverseTransformPoint(hit);
    // The test runs in local space, so scale is already accounted for: centre x 10 and width 100
    // accept -40 to 60. The outputs are written only on a hit.
    if (std::fabs(p.x - c.x) > sz.x * 0.5f || std::fabs(p.y - c.y) > sz.y * 0.5f) return false;
    point = hit;
    distance = k;
    return true;
}

void BoxCollider::OnEnable() {
    Collider::OnEnable();
    Register(this);
}

void BoxCollider::OnDisable() {
    Collider::OnDisable();
    Unregister(this);
}

void RegisterBoxColliderType() {
    auto vec3 = [](void (BoxCollider::*set)(Vector3)) {
        return [set](BoxCollider& c, std::string_view t) {
            Vector3 v;
            if (!ParseValue(t, v)) return false;
            (c.*set)(v);
            return true;
        };
    };
    auto flag = [](void (BoxCollider::*set)(bool)) {
        return [set](BoxCollider& c, std::string_view t) {
            bool v;
            if (!ParseValue(t, v)) return false;
            (c.*set)(v);
            return true;
        };
    };
    // The center and size setters also turn widget fitting off, so a true fitWidget applied before
    // them is lost.
    ComponentRegistry::Add<BoxCollider>()
        .Prop("enabled", flag(&BoxCollider::setEnabled))
        .Prop("center", vec3(&BoxCollider::setCenter))
        .Prop("size", vec3(&BoxCollider::setSize))
        .Prop("fitWidget", flag(&BoxCollider::setFitWidget))
        .Prop("isTrigger", flag(&BoxCollider::setIsTrigger));
}

}  // namespace engine
