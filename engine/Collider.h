#pragma once
// Colliders: the shapes that ray casts, overlap tests, the character mover and trigger
// contacts work with (see Physics.h).
//
// A collider's local shape is placed by its object's transform: the centre goes through
// the full transform, the shape turns with the world rotation and is sized by the lossy
// scale (a sphere by the largest scale axis; a capsule's radius by the larger of the two
// axes across it, its height by the axis along it). The collision layer is the object's
// layer. Only enabled colliders of active objects take part.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Collider;
struct RaycastHit;

// A collider's shape in world space. A box is a centre, a rotation and half extents; a
// sphere or capsule is the segment a-b grown by a radius (a sphere has a == b).
struct WorldShape {
    enum class Kind { Box, Capsule };
    Kind kind = Kind::Capsule;
    Vector3 center;
    Quaternion rotation;  // box
    Vector3 halfExtents;  // box
    Vector3 a, b;         // capsule segment
    float radius = 0;     // capsule
};

// Behaviours that want trigger contacts implement this (next to their behaviour base).
// A contact is reported between a character mover's object and another collider when one
// of the two colliders is a trigger (see CharacterController.h); both objects hear of it.
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& o) : Behaviour(o), isTrigger_(o.isTrigger_) {}
    ~Collider() override;

    // A trigger is passed through by the mover and reports contacts instead.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on) { isTrigger_ = on; }
    // The object's layer (0 without an object).
    int layer() const;

    virtual WorldShape worldShape() const = 0;
    // World axis-aligned box around the shape.
    Bounds bounds() const;
    // The ray against this collider alone (false from inside the shape or beyond maxDistance).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The point of the shape nearest to `p` (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const;

    // Every enabled collider of an active object, in the order they were enabled.
    static const std::vector<Collider*>& All();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
    int registrySlot_ = -1;  // place in the list of enabled colliders; a copy starts without one
};

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    Vector3 center() const { return center_; }
    void setCenter(Vector3 c) { center_ = c; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r < 0 ? 0 : r; }

    WorldShape worldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    Vector3 center() const { return center_; }
    void setCenter(Vector3 c) { center_ = c; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r < 0 ? 0 : r; }
    // Full height, the two caps included; never less than the diameter in effect.
    float height() const { return height_; }
    void setHeight(float h) { height_ = h < 0 ? 0 : h; }
    // Local axis along the capsule: 0 = x, 1 = y, 2 = z.
    int direction() const { return direction_; }
    void setDirection(int d) { direction_ = d < 0 || d > 2 ? 1 : d; }

    WorldShape worldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// The world shape of a capsule given in local terms on `t` (shared by the capsule collider
// and the character mover).
WorldShape CapsuleShape(const Transform* t, Vector3 localCenter, float radius, float height, int direction);

}  // namespace engine
