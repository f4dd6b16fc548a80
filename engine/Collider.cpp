/*
 * Keeps the list of enabled colliders and answers geometric queries about a single one. OnEnable
 * and OnDisable maintain the list that All() returns, while bounds, Raycast and ClosestPoint ask
 * the virtual worldShape for the current shape and pass it to the shared shape functions. The
 * shape is rebuilt for each query, so changes to the transform or size count at once, and callers
 * with several tests should keep the result.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/OrderedRegistry.h"
#include "engine/Physics.h"

namespace engine {

namespace {
OrderedRegistry<Collider>& Colliders() {
    // Created on first use, so it does not depend on the order in which statics of different
    // source files are set up.
    static OrderedRegistry<Collider> all;
    return all;
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }
}  // namespace

// A collider destroyed while still listed must leave the list, or All() would hand out a dangling
// pointer.
Collider::~Collider() { Colliders().Remove(registrySlot_); }

const std::vector<Collider*>& Collider::All() { return Colliders().All(); }

void Collider::OnEnable() { Colliders().Add(this, registrySlot_); }

void Collider::OnDisable() { Colliders().Remove(registrySlot_); }

int Collider::layer() const { return gameObject() ? gameObject()->layer() : 0; }

Bounds Collider::bounds() const { return shapes::BoundsOf(worldShape()); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Normalised so that maxDistance and the reported distance are in world units. A direction of
    // zero length is turned away below, and `hit` is written only on success.
    Ray r{ray.origin, ray.direction.normalized()};
    if (r.direction.sqrMagnitude() == 0) return false;
    float d;
    Vector3 n;
    if (!shapes::Raycast(worldShape(), r, maxDistance, d, n)) return false;
    hit = RaycastHit{r.GetPoint(d), n, d, const_cast<Collider*>(this)};
    return true;
}

Vector3 Collider::ClosestPoint(Vector3 p) const { return shapes::ClosestPoint(worldShape(), p); }

WorldShape CapsuleShape(const Transform* t, Vector3 localCenter, float radius, float height, int direction) {
    WorldShape s;
    s.kind = WorldShape::Kind::Capsule;
    Vector3 axis = direction == 0 ? Vector3::right() : (direction == 2 ? Vector3::forward() : Vector3::up());
    Vector3 scale = t ? t->lossyScale() : Vector3::one();
    float along = std::fabs(direction == 0 ? scale.x : (direction == 2 ? scale.z : scale.y));
    float across = direction == 0 ? MaxAbs(scale.y, scale.z) : (direction == 2 ? MaxAbs(scale.x, scale.y)
                                                                                : MaxAbs(scale.x, scale.z));
    s.center = t ? t->TransformPoint(localCenter) : localCenter;
    s.rotation = t ? t->rotation() : Quaternion::identity();
    s.radius = radius * across;
    // For radius 0.5, height 2 along y and scale (2, 1, 1), the radius becomes 1 and half is 1 - 1
    // = 0: the capsule shrinks to a sphere instead of its ends crossing over.
    float half = std::max(0.0f, height * along * 0.5f - s.radius);
    Vector3 w = s.rotation * axis * half;
    s.a = s.center - w;
    s.b = s.center + w;
    return s;
}

WorldShape SphereCollider::worldShape() const {
    WorldShape s;
    s.kind = WorldShape::Kind::Capsule;
    const Transform* t = transform();
    Vector3 scale = t ? t->lossyScale() : Vector3::one();
    s.center = t ? t->TransformPoint(center_) : center_;
    s.rotation = t ? t->rotation() : Quaternion::identity();
    s.radius = radius_ * std::max(std::fabs(scale.x), MaxAbs(scale.y, scale.z));
    // A segment of no length makes the capsule a sphere, so shape code needs no separate kind for
    // it.
    s.a = s.b = s.center;
    return s;
}

WorldShape CapsuleCollider::worldShape() const {
    return CapsuleShape(transform(), center_, radius_, height_, direction_);
}

}  // namespace engine
