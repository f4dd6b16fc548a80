#pragma once
// The character mover: an upright capsule (radius, height, centre; scaled like a capsule
// collider along y) that moves its object by Move and stops at, or slides along, the
// colliders of other objects.
//
// How a move works (deterministic, no dynamics):
//   1. The horizontal part of the motion is walked in steps no longer than half the radius
//      (at least 0.05, at most 64 steps). After each step the capsule is pushed out of
//      every solid collider it overlaps, in the ground plane: by the shortest way out of
//      the collider's footprint (a box's rectangle by its yaw, or its bounds when tilted;
//      a sphere's circle; a capsule's rounded segment). Pushing removes only the part of
//      the motion that goes into the obstacle, so a move along a wall slides and a move
//      into it stops. Obstacles whose top is no higher than stepOffset above the feet, or
//      that lie wholly above the head or below the feet, do not block (they are stepped
//      on or passed).
//   2. The vertical part: a ray from stepOffset above the feet looks down for ground
//      (stepOffset + skinWidth + the downward motion). Ground no steeper than slopeLimit
//      that the feet would reach takes them (stepping up or down onto it): isGrounded.
//      Without such ground the feet follow the motion; a steep surface only stops the fall.
//      Upward motion is not checked against ceilings.
// Solid colliders are the enabled, non-trigger colliders of other active objects whose
// layer collides with the mover's (Physics::IgnoreLayerCollision; "UI" does not, unless
// told to). Other character movers
// block too. Motions shorter than minMoveDistance are ignored. A disabled mover, or one on
// an inactive object, does not move.
//
// Trigger contacts: every frame (its late update) the mover compares the colliders of its
// object with every other collider; a pair where one of the two is a trigger and whose
// shapes overlap is a contact. A new contact calls OnTriggerEnter, a contact that ends
// (separation, the other collider disabled or deactivated) OnTriggerExit, on every enabled
// TriggerReceiver behaviour of each of the two objects, with the other object's collider.
// Disabling the mover ends its contacts; a destroyed collider ends its contacts silently.
#include <vector>

#include "engine/Collider.h"
#include "engine/Object.h"

namespace engine {

// Where the last move touched something (bit flags).
enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

class CharacterController : public Collider {
    ENGINE_COMPONENT(CharacterController)
public:
    CharacterController() = default;
    // A copy keeps the shape and settings, not the motion state or contacts.
    CharacterController(const CharacterController& o);
    ~CharacterController() override;

    Vector3 center() const { return center_; }
    void setCenter(Vector3 c) { center_ = c; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r < 0 ? 0 : r; }
    float height() const { return height_; }
    void setHeight(float h) { height_ = h < 0 ? 0 : h; }

    float slopeLimit = 45;         // degrees
    float stepOffset = 0.3f;       // world units
    float skinWidth = 0.08f;       // world units
    float minMoveDistance = 0.001f;
    bool detectCollisions = true;  // other movers are blocked by this one

    // Moves by `motion` (world units). Returns where it touched something.
    int Move(Vector3 motion);
    // Moves at `speed` (units per second, y ignored) for this frame's delta time with
    // gravity accumulated while in the air; true when grounded afterwards.
    bool SimpleMove(Vector3 speed);

    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    // The last move's displacement per second of that frame.
    Vector3 velocity() const { return velocity_; }

    WorldShape worldShape() const override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    void EndContacts();
    void UpdateContacts();

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    bool grounded_ = false;
    int flags_ = CollisionNone;
    Vector3 velocity_;
    float fallSpeed_ = 0;  // SimpleMove's vertical speed
    struct Contact {
        Ref<Collider> mine;
        Ref<Collider> other;
        bool seen = false;
    };
    std::vector<Contact> contacts_;
};

}  // namespace engine
