#pragma once
// Scene queries against the colliders (Collider.h): ray casts, sphere overlaps, and the
// layer names and collision matrix that filter them.
//
// Queries walk every enabled collider of an active object (there are few enough); they
// allocate nothing except where they return a list. A ray that starts inside a shape does
// not hit that shape. Triggers are hit unless the query or the global setting says no.
//
// Layers, by index (LayerMask::NameToLayer):
//   0 "Default"   1 "TransparentFX"   2 "Ignore Raycast"   4 "Water"   5 "UI"
//   8 "Ground"    9 "Entity"          10 "Player"          11 "Effect"
// The other indices have no name.
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/Collider.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // of the surface at the point, pointing out of the shape
    float distance = 0;
    Collider* collider = nullptr;
    GameObject* gameObject() const;
    Transform* transform() const;
};

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // "" for an index without a name.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
    }
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Gravity of the mover's SimpleMove; (0, -9.81, 0).
    static Vector3 gravity() { return gravity_; }
    static void setGravity(Vector3 g) { gravity_ = g; }
    // Whether queries hit triggers when they leave it to this setting; true.
    static bool queriesHitTriggers() { return queriesHitTriggers_; }
    static void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // The nearest hit along the ray within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // As Raycast, passing over the colliders of one object and its children (a mover probing
    // from inside itself).
    static bool RaycastExcept(const GameObject* ignore, const Ray& ray, RaycastHit& hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest `capacity` hits into `results`, nearest first; returns how many.
    static int RaycastNonAlloc(const Ray& ray, RaycastHit* results, int capacity, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the sphere, in the order they were enabled.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(Vector3 center, float radius, Collider** results, int capacity,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 center, float radius, int layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The collision matrix: objects on two ignored layers pass through each other (the
    // mover) and report no trigger contacts. At first every pair collides, except "UI"
    // with the other layers (widget hit boxes sit in pixel space around the origin, where
    // a map may lie too). Ray casts and overlaps go by their layer mask only.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Gravity, the trigger setting and the collision matrix back to their defaults.
    static void ResetSettings();

private:
    static inline Vector3 gravity_{0, -9.81f, 0};
    static inline bool queriesHitTriggers_ = true;
};

// Shape math behind the queries, for the mover and tests. Ray directions are unit length.
namespace shapes {
bool Raycast(const WorldShape& s, const Ray& ray, float maxDistance, float& distance, Vector3& normal);
Vector3 ClosestPoint(const WorldShape& s, Vector3 p);
bool Contains(const WorldShape& s, Vector3 p);
bool OverlapsSphere(const WorldShape& s, Vector3 center, float radius);
bool Overlaps(const WorldShape& a, const WorldShape& b);
Bounds BoundsOf(const WorldShape& s);
// Closest points of two segments; returns the distance between them.
float SegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2);
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p);
}  // namespace shapes

}  // namespace engine
