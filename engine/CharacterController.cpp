/*
 * Moves an upright capsule by flattening nearby colliders to ground-plane footprints for the
 * sideways part and casting one ray down for the height. Move gathers the footprints, walks and
 * pushes the capsule, then settles the feet; SimpleMove feeds it a fall speed and reads back
 * whether it landed. Trigger contacts run apart from this: LateUpdate compares overlapping pairs
 * with contacts_ and tells both objects what changed, and OnDisable ends what is left. The
 * footprint list is shared by all movers, so one Move must finish before another starts.
 */
#include "engine/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/SafeMath.h"
#include "engine/Time.h"

namespace engine {

namespace {

// The floor keeps the step length above zero for a mover of radius 0, which would otherwise divide
// by zero.
constexpr float kMinStep = 0.05f;
// Bounds the cost of a very long move. With radius 0.5 a step is up to 0.25, so 64 steps cover 16
// units; beyond that the steps grow longer.
constexpr int kMaxSteps = 64;
// A push out of one obstacle can press the capsule into its neighbour, as in a corner, so the
// push-outs are repeated up to this often after each step.
constexpr int kPasses = 3;

struct Vec2 {
    float x = 0, z = 0;
};

Vec2 Flat(Vector3 v) { return {v.x, v.z}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.z * b.z; }
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.z - b.z}; }

// Vectors too short to have a usable direction give the fallback, which also avoids dividing by
// zero.
Vec2 Normalised(Vec2 v, Vec2 fallback) {
    float l = Length(v);
    return l > 1e-6f ? Vec2{v.x / l, v.z / l} : fallback;
}

// A ground-plane footprint: a rounded segment (spheres, capsules, movers) or a rectangle.
struct Footprint {
    // Selects which group of fields below is valid. A sphere uses the segment form with a equal to
    // b.
    bool rect = false;
    Vec2 a, b;         // segment
    float radius = 0;  // segment
    Vec2 c, u, v;      // rectangle centre and axes
    float hu = 0, hv = 0;
};

Footprint FootprintOf(const WorldShape& s, const Bounds& bounds) {
    Footprint f;
    if (s.kind == WorldShape::Kind::Capsule) {
        f.a = Flat(s.a);
        f.b = Flat(s.b);
        f.radius = s.radius;
        return f;
    }
    f.rect = true;
    f.c = Flat(s.center);
    Vector3 up = s.rotation * Vector3::up();
    // 0.999 is the cosine of about 2.6 degrees, so a box leaning less than that still counts as
    // upright. fabs lets an upside-down box through as well.
    if (std::fabs(up.y) >= 0.999f) {
        // Upright (or upside down): the rectangle turns with the box's yaw.
        f.u = Normalised(Flat(s.rotation * Vector3::right()), {1, 0});
        // The fallback is u turned by a quarter, so the two axes stay perpendicular.
        f.v = Normalised(Flat(s.rotation * Vector3::forward()), {-f.u.z, f.u.x});
        f.hu = s.halfExtents.x;
        f.hv = s.halfExtents.z;
    } else {
        // A tilted box has no simple rectangle on the ground, so its world bounds stand in,
        // aligned with the world axes.
        f.c = Flat(bounds.center);
        f.u = {1, 0};
        f.v = {0, 1};
        f.hu = bounds.extents.x;
        f.hv = bounds.extents.z;
    }
    return f;
}

// The smallest shift of a circle (centre p, radius r) out of the footprint; false when
// they do not overlap. `away` breaks ties when the centre lies exactly on the shape.
bool PushOut(const Footprint& f, Vec2 p, float r, Vec2 away, Vec2& push) {
    if (!f.rect) {
        Vec2 ab = Sub(f.b, f.a);
        float l2 = Dot(ab, ab);
        // Position of the nearest point along the segment, clamped to its ends. A sphere has
        // length 0 and takes t = 0, which skips the division.
        float t = l2 > 0 ? mathf::Clamp01(Dot(Sub(p, f.a), ab) / l2) : 0;
        Vec2 q{f.a.x + ab.x * t, f.a.z + ab.z * t};
        Vec2 d = Sub(p, q);
        float dist = Length(d), need = f.radius + r;
        if (dist >= need) return false;
        Vec2 n = Normalised(d, away);
        // With radii 0.5 and 0.5 and a distance of 0.8, need is 1 and the push is 0.2 along the
        // line from the shape to the circle.
        push = {n.x * (need - dist), n.z * (need - dist)};
        return true;
    }
    Vec2 rel = Sub(p, f.c);
    // The centre in the rectangle's own axes; clamping it to the half sizes gives the nearest
    // point of the rectangle. For hu = 2, r = 0.5 and a centre at lx = 2.3, lz = 0, that point is
    // 2, dist is 0.3 and px is 0.2, which leaves the centre at 2.5.
    float lx = Dot(rel, f.u), lz = Dot(rel, f.v);
    float qx = mathf::Clamp(lx, -f.hu, f.hu), qz = mathf::Clamp(lz, -f.hv, f.hv);
    float dx = lx - qx, dz = lz - qz;
    float dist = std::sqrt(dx * dx + dz * dz);
    float px = 0, pz = 0;
    if (dist > 1e-6f) {
        if (dist >= r) return false;
        px = dx / dist * (r - dist);
        pz = dz / dist * (r - dist);
    } else {
        // Centre inside the rectangle: out through the nearest side.
        float awayX = Dot(away, f.u), awayZ = Dot(away, f.v);
        float sx = lx > 0 ? 1.0f : (lx < 0 ? -1.0f : (awayX >= 0 ? 1.0f : -1.0f));
        float sz = lz > 0 ? 1.0f : (lz < 0 ? -1.0f : (awayZ >= 0 ? 1.0f : -1.0f));
        // Depth to the nearest side on each axis. For hu = 2, hv = 1 and a centre at (1.5, 0),
        // outX is 0.5 and outZ is 1, so it leaves along u with a push of 2 + r - 1.5.
        float outX = f.hu - std::fabs(lx), outZ = f.hv - std::fabs(lz);
        if (outX <= outZ)
            px = sx * (f.hu + r) - lx;
        else
            pz = sz * (f.hv + r) - lz;
    }
    // Turns the push from the rectangle's axes back to world x and z.
    push = {f.u.x * px + f.v.x * pz, f.u.z * px + f.v.z * pz};
    return true;
}

// Builds the ground ray's layer mask from the same layer pairs that Move tests for its obstacles,
// so walls and ground follow one rule.
int CollidingLayers(int layer) {
    unsigned mask = 0;
    for (int l = 0; l < LayerMask::kLayerCount; ++l)
        if (!Physics::GetIgnoreLayerCollision(layer, l)) mask |= 1u << l;
    return static_cast<int>(mask);
}

template <typename F>
void NotifyReceivers(GameObject* go, F&& call) {
    if (!go || go->isDestroying() || !go->activeInHierarchy()) return;
    Ref<GameObject> keep(go);
    // Receivers may add or remove components or destroy the object, so the size is read again on
    // each turn and `keep` is tested before the object is touched.
    for (std::size_t i = 0; keep && i < go->components().size(); ++i) {
        auto* b = go->components()[i]->As<Behaviour>();
        if (!b || !b->isActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<TriggerReceiver*>(b)) Runtime::GuardCall(b, "OnTrigger", [&] { call(*r); });
    }
}

// Each side of a contact hears of the other's collider, while both are still there.
void TellContact(const Ref<Collider>& a, const Ref<Collider>& b, bool enter) {
    for (int side = 0; side < 2; ++side) {
        Collider* here = side == 0 ? a.get() : b.get();
        const Ref<Collider>& there = side == 0 ? b : a;
        if (!here || !there) return;
        NotifyReceivers(here->gameObject(), [&](TriggerReceiver& r) {
            if (!there) return;  // gone in an earlier receiver
            if (enter)
                r.OnTriggerEnter(there.get());
            else
                r.OnTriggerExit(there.get());
        });
    }
}

struct Obstacle {
    Footprint footprint;
};

std::vector<Obstacle> g_obstacles;  // scratch of Move; keeps its capacity

}  // namespace

// The members are listed by hand: a new setting must be added here or copies will get its default.
// Grounded state, flags, velocity, fall speed and contacts are left out on purpose, as they belong
// to the original's own movement.
CharacterController::CharacterController(const CharacterController& o)
    : Collider(o),
      slopeLimit(o.slopeLimit),
      stepOffset(o.stepOffset),
      skinWidth(o.skinWidth),
      minMoveDistance(o.minMoveDistance),
      detectCollisions(o.detectCollisions),
      center_(o.center_),
      radius_(o.radius_),
      height_(o.height_) {}

CharacterController::~CharacterController() = default;

WorldShape CharacterController::worldShape() const {
    // Always upright, whatever the object's rotation.
    WorldShape s;
    s.kind = WorldShape::Kind::Capsule;
    const Transform* t = transform();
    Vector3 scale = t ? t->lossyScale() : Vector3::one();
    s.center = t ? t->TransformPoint(center_) : center_;
    s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z));
    // Half the length between the cap centres. Radius 0.5 and height 2 at unit scale give 0.5; a
    // height of 0.6 would give -0.2, which is raised to 0 and makes the shape a sphere.
    float half = std::max(0.0f, height_ * std::fabs(scale.y) * 0.5f - s.radius);
    s.a = s.center - Vector3::up() * half;
    s.b = s.center + Vector3::up() * half;
    return s;
}

int CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled()) return CollisionNone;
    Transform* t = transform();
    flags_ = CollisionNone;
    // A motion this short leaves grounded_ as the last full move set it. With minMoveDistance at
    // 0, even a zero motion goes on to the ground check.
    if (motion.magnitude() < minMoveDistance) {
        velocity_ = Vector3::zero();
        return flags_;
    }
    const WorldShape me = worldShape();
    const Vector3 start = t->position();
    // The walk below moves the capsule's centre; this offset turns the result back into the
    // object's position.
    const Vector3 offset = me.center - start;
    const float r = me.radius;
    const float halfH = (me.b.y - me.a.y) * 0.5f + r;
    Vector3 pos = me.center;
    float feet = pos.y - halfH, head = pos.y + halfH;
    const int layer = gameObject()->layer();

    // Obstacles near the horizontal sweep, once per move.
    Vector3 flat{motion.x, 0, motion.z};
    Vector3 end = pos + flat;
    float margin = r + 0.01f;
    // A box around the whole horizontal path, used to discard distant colliders. Its height is
    // that of the capsule before the move, since the vertical part comes later.
    Bounds sweep{{(pos.x + end.x) * 0.5f, (feet + head) * 0.5f, (pos.z + end.z) * 0.5f},
                 {std::fabs(end.x - pos.x) * 0.5f + margin, halfH, std::fabs(end.z - pos.z) * 0.5f + margin}};
    auto& obstacles = g_obstacles;
    obstacles.clear();
    for (Collider* c : Collider::All()) {
        if (c == this || c->isTrigger() || Physics::GetIgnoreLayerCollision(layer, c->layer())) continue;
        GameObject* go = c->gameObject();
        // Colliders on child objects travel with the mover, so letting them block would make it
        // push itself.
        if (!go || go->isDestroying() || go->transform()->IsChildOf(t)) continue;
        if (auto* other = dynamic_cast<CharacterController*>(c); other && !other->detectCollisions) continue;
        WorldShape s = c->worldShape();
        Bounds b = shapes::BoundsOf(s);
        float top = b.max().y, bottom = b.min().y;
        // With the feet at 0 and stepOffset 0.3, a box 0.25 high is left out here and the ground
        // ray later lifts the feet onto it; one 0.4 high blocks.
        if (top <= feet + stepOffset || bottom >= head) continue;  // stepped on, or overhead
        Vector3 d = b.center - sweep.center, e = b.extents + sweep.extents;
        if (std::fabs(d.x) > e.x || std::fabs(d.z) > e.z) continue;
        obstacles.push_back({FootprintOf(s, b)});
    }

    // 1. Horizontal walk with push-outs.
    float len = flat.magnitude();
    if (len > 0) {
        // For radius 0.5 and a length of 1.1, 1.1 / 0.25 = 4.4 rounds up to 5 steps of 0.22.
        int steps = SatCast<int>(std::ceil(len / std::max(r * 0.5f, kMinStep)));
        steps = std::clamp(steps, 1, kMaxSteps);
        Vector3 step = flat / static_cast<float>(steps);
        // Points back along the motion, so a centre lying exactly on an obstacle is sent back the
        // way it came.
        Vec2 away = Normalised({-step.x, -step.z}, {1, 0});
        for (int i = 0; i < steps; ++i) {
            pos += step;
            for (int pass = 0; pass < kPasses; ++pass) {
                bool pushed = false;
                for (const Obstacle& o : obstacles) {
                    Vec2 push;
                    if (!PushOut(o.footprint, Flat(pos), r, away, push)) continue;
                    // Applied at once, so the next obstacle is tested against the corrected
                    // position.
                    pos.x += push.x;
                    pos.z += push.z;
                    pushed = true;
                }
                if (!pushed) break;
                flags_ |= CollisionSides;
            }
        }
    }

    // 2. Vertical part and ground.
    float target = feet + motion.y;
    grounded_ = false;
    // Upward motion skips the ground ray; otherwise a jump would be pulled back down at its start.
    // It therefore ends with grounded_ false.
    if (motion.y <= 0) {
        Ray down{{pos.x, feet + stepOffset, pos.z}, Vector3::down()};
        RaycastHit hit;
        // For stepOffset 0.3, skinWidth 0.08 and motion.y = -0.2 the reach is 0.58, which finds
        // ground down to 0.28 below the old feet.
        float reach = stepOffset + skinWidth + (feet - target);
        if (Physics::RaycastExcept(gameObject(), down, hit, reach, CollidingLayers(layer),
                                   QueryTriggerInteraction::Ignore)) {
            float ground = hit.point.y;
            if (Vector3::Angle(hit.normal, Vector3::up()) <= slopeLimit + 1e-3f) {
                // The feet snap to the ground in both directions, which keeps the mover in touch
                // with it on stairs and when walking downhill.
                target = ground;
                grounded_ = true;
                flags_ |= CollisionBelow;
            } else {
                // Too steep to stand on: the feet do not sink below the hit, but grounded_ stays
                // false, so SimpleMove keeps adding fall speed.
                target = std::max(target, ground);
            }
        }
    }
    pos.y = target + halfH;

    Vector3 now = pos - offset;
    t->setPosition(now);
    float dt = Time::deltaTime();
    // Taken from the distance really covered, so blocked motion is missing from it and steps up or
    // down are included. A frame of zero length gives zero.
    velocity_ = dt > 0 ? (now - start) / dt : Vector3::zero();
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    if (!isActiveAndEnabled()) return false;
    float dt = Time::deltaTime();
    if (grounded_) fallSpeed_ = 0;
    // With gravity at -10 and dt 0.02, the first airborne frame has speed -0.2 and falls 0.004,
    // the next has -0.4 and falls 0.008. On the ground the speed restarts from 0 each frame, yet
    // this small downward motion remains and makes Move look for ground.
    fallSpeed_ += Physics::gravity().y * dt;
    Move({speed.x * dt, fallSpeed_ * dt, speed.z * dt});
    if (grounded_) fallSpeed_ = 0;
    return grounded_;
}

// Move itself raises no trigger calls; contacts are compared here, once the frame's updates have
// moved things.
void CharacterController::LateUpdate() { UpdateContacts(); }

void CharacterController::OnDisable() {
    Collider::OnDisable();
    EndContacts();
}

void CharacterController::EndContacts() {
    if (contacts_.empty()) return;
    std::vector<Contact> ended;
    // Emptied before anyone is told, so a receiver that disables or enables the mover again does
    // not change the list being walked or end a contact twice.
    ended.swap(contacts_);
    for (auto& c : ended) TellContact(c.mine, c.other, false);
}

void CharacterController::UpdateContacts() {
    GameObject* self = gameObject();
    if (!self) return;
    for (auto& c : contacts_) c.seen = false;
    // Entries before this index come from earlier frames; those appended below are new.
    const std::size_t known = contacts_.size();
    const auto& all = Collider::All();
    const auto selfSlot = std::find(all.begin(), all.end(), this);
    // Covers the mover's capsule and any other enabled collider on the same object. The registry's
    // list is walked by reference, so no receiver may run inside these loops.
    for (Collider* mine : all) {
        if (mine->gameObject() != self) continue;
        const WorldShape ms = mine->worldShape();
        for (Collider* other : all) {
            GameObject* go = other->gameObject();
            if (!go || go == self || go->isDestroying()) continue;
            if (!mine->isTrigger() && !other->isTrigger()) continue;
            if (Physics::GetIgnoreLayerCollision(mine->layer(), other->layer())) continue;
            // Between two movers, the one enabled first reports the contact.
            if (auto* peer = go->GetComponent<CharacterController>(); peer && peer->isActiveAndEnabled())
                if (std::find(all.begin(), all.end(), peer) < selfSlot) continue;
            if (!shapes::Overlaps(ms, other->worldShape())) continue;
            bool found = false;
            for (std::size_t i = 0; i < known && !found; ++i) {
                Contact& c = contacts_[i];
                if (c.mine.get() == mine && c.other.get() == other) c.seen = found = true;
            }
            if (!found) contacts_.push_back({Ref<Collider>(mine), Ref<Collider>(other), true});
        }
    }
    // Settle the list before anyone hears of it: receivers may move, enable or destroy things.
    std::vector<Contact> exits, enters;
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        const Contact& c = contacts_[i];
        if (i >= known)
            enters.push_back(c);
        else if (!c.seen && c.mine && c.other)
            exits.push_back(c);
    }
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [](const Contact& c) { return !c.seen || !c.mine || !c.other; }),
                    contacts_.end());
    for (auto& c : exits) TellContact(c.mine, c.other, false);
    for (auto& c : enters) TellContact(c.mine, c.other, true);
}

}  // namespace engine
