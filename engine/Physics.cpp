/*
 * Answers ray and sphere queries against the registered colliders, and holds the layer names and
 * the layer collision table. A query normalises its input, walks Collider::All(), filters by
 * layer, trigger rule and destruction state, and hands each collider's world shape to the
 * functions in shapes. Those know two forms: a box in its own rotated frame, and a segment with a
 * radius, which covers capsules and, with both ends equal, spheres. The convenience queries are
 * built on the RaycastExcept, RaycastNonAlloc and OverlapSphereNonAlloc loops.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"

namespace engine {

namespace {

// The position in the table is the layer number: "UI" is 5, "Player" is 10. Empty entries are
// layers without a name.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Ground",  "Entity",        "Player",         "Effect", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

// Has to match the position of "UI" in kLayerNames.
constexpr int kUiLayer = 5;

// Every pair collides except the UI layer with the others: widget hit boxes live in pixel
// space around the origin, where a map may lie too.
std::array<std::uint32_t, LayerMask::kLayerCount> DefaultCollisionRows() {
    // Row i has bit j set when layers i and j collide. The UI row holds only bit 5 and the other
    // rows hold all bits but 5, so the table is symmetric.
    std::array<std::uint32_t, LayerMask::kLayerCount> r{};
    r.fill(~(1u << kUiLayer));
    r[kUiLayer] = 1u << kUiLayer;
    return r;
}

// Built on first use and then changed in place by IgnoreLayerCollision and ResetSettings.
std::array<std::uint32_t, LayerMask::kLayerCount>& CollisionRows() {
    static std::array<std::uint32_t, LayerMask::kLayerCount> rows = DefaultCollisionRows();
    return rows;
}

float Abs(float v) { return std::fabs(v); }

// An explicit choice in the query wins; the global setting counts only for UseGlobal.
bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
}

// Whether `c` takes part in a query with that mask and trigger rule.
bool Eligible(const Collider* c, int layerMask, bool triggers) {
    if (!triggers && c->isTrigger()) return false;
    const GameObject* go = c->gameObject();
    if (!go || go->isDestroying()) return false;
    return LayerMask::Contains(layerMask, go->layer());
}

// With a unit direction the ray parameter t equals the distance in world units, which the shape
// tests rely on. The queries reject a zero direction afterwards.
Ray Normalised(const Ray& ray) { return {ray.origin, ray.direction.normalized()}; }

// Box in its own frame: point relative to the centre, unrotated.
Vector3 ToBoxLocal(const WorldShape& s, Vector3 p) { return s.rotation.Inverse() * (p - s.center); }

Vector3 ClampToBox(Vector3 p, Vector3 h) {
    return {mathf::Clamp(p.x, -h.x, h.x), mathf::Clamp(p.y, -h.y, h.y), mathf::Clamp(p.z, -h.z, h.z)};
}

float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Solves t*t + 2*b*t + cc = 0 for the nearer root; ray.direction must have length 1. From (0,0,-5)
// along +z at a unit sphere in the origin, b is -5, cc is 24 and disc is 1, so t is 4.
bool RaySphere(Vector3 c, float r, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    Vector3 m = ray.origin - c;
    float b = Vector3::Dot(m, ray.direction);
    float cc = Vector3::Dot(m, m) - r * r;
    if (cc < 0) return false;  // starts inside
    if (b > 0) return false;   // outside and pointing away
    float disc = b * b - cc;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    // Rounding can push a start on the surface slightly below zero.
    if (t < 0) t = 0;
    if (t > maxDistance) return false;
    distance = t;
    Vector3 n = ray.GetPoint(t) - c;
    // With a zero radius the hit point can be the centre itself, which gives no outward direction;
    // the normal then faces the ray.
    normal = n.sqrMagnitude() > 0 ? n.normalized() : -ray.direction;
    return true;
}

// Slab test in the box's frame: the ray is inside the box where its three per-axis intervals
// overlap. Half extents of 1, origin (-3,0,0) and direction +x give the x interval 2 to 4, so the
// hit is at 2 with normal (-1,0,0). Rotation keeps lengths, so the local distance is also the
// world distance.
bool RayBox(const WorldShape& s, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    Quaternion inv = s.rotation.Inverse();
    Vector3 o = inv * (ray.origin - s.center);
    Vector3 d = inv * ray.direction;
    Vector3 h = s.halfExtents;
    if (Abs(o.x) <= h.x && Abs(o.y) <= h.y && Abs(o.z) <= h.z) return false;  // starts inside
    float tmin = -Physics::Infinity, tmax = Physics::Infinity;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        float oi = Axis(o, i), di = Axis(d, i), hi = Axis(h, i);
        // Parallel to this pair of faces: the ray is either between them all the way or misses the
        // box. Dividing by di would give infinity or NaN.
        if (Abs(di) < 1e-12f) {
            if (Abs(oi) > hi) return false;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        float entrySign = -1;  // entering through the -axis face
        if (t1 > t2) {
            std::swap(t1, t2);
            entrySign = 1;
        }
        // The latest entry over the axes is where the ray really enters, and its axis gives the
        // face for the normal.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = entrySign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // A negative tmin means the box lies behind the origin.
    if (axis < 0 || tmin < 0 || tmin > maxDistance) return false;
    Vector3 n{axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
    distance = tmin;
    normal = s.rotation * n;
    return true;
}

// Takes the nearest entry among the cylinder side and the two end spheres. Those spheres lie
// wholly within the capsule, so the smallest entry distance is on its outer surface. A start
// inside the capsule is no hit, as with boxes.
bool RayCapsule(const WorldShape& s, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    Vector3 ab = s.b - s.a;
    float len = ab.magnitude();
    float r = s.radius;
    if (len < 1e-7f) return RaySphere(s.a, r, ray, maxDistance, distance, normal);
    if ((ray.origin - shapes::ClosestOnSegment(s.a, s.b, ray.origin)).sqrMagnitude() < r * r) return false;
    Vector3 u = ab / len;
    bool found = false;
    float best = maxDistance;
    Vector3 bestNormal;
    // Side of the cylinder.
    Vector3 m = ray.origin - s.a;
    // Removing the parts along the axis leaves a circle test in the plane across it. For a segment
    // from (0,-1,0) to (0,1,0) with radius 0.5 and a ray from (-3,0,0) along +x, A is 1, B is -3
    // and C is 8.75, so t is 2.5.
    Vector3 dPerp = ray.direction - u * Vector3::Dot(ray.direction, u);
    Vector3 mPerp = m - u * Vector3::Dot(m, u);
    float A = Vector3::Dot(dPerp, dPerp), B = Vector3::Dot(mPerp, dPerp), C = Vector3::Dot(mPerp, mPerp) - r * r;
    // When A is near zero the ray runs along the axis and can only enter through a cap.
    if (A > 1e-12f) {
        float disc = B * B - A * C;
        if (disc >= 0) {
            float t = (-B - std::sqrt(disc)) / A;
            if (t >= 0 && t <= best) {
                float along = Vector3::Dot(m + ray.direction * t, u);
                // The quadratic describes an endless cylinder; a hit beyond the segment's ends is
                // left to the caps.
                if (along >= 0 && along <= len) {
                    Vector3 p = ray.GetPoint(t);
                    best = t;
                    bestNormal = (p - (s.a + u * along)).normalized();
                    found = true;
                }
            }
        }
    }
    // The two caps.
    for (Vector3 c : {s.a, s.b}) {
        float t;
        Vector3 n;
        if (RaySphere(c, r, ray, best, t, n) && (!found || t < best)) {
            best = t;
            bestNormal = n;
            found = true;
        }
    }
    if (!found) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

// Distance from a segment to a box (in the box's frame): convex along the segment, so a
// ternary search finds the minimum.
float SegmentBoxDistance(const WorldShape& box, Vector3 p, Vector3 q) {
    Vector3 lp = ToBoxLocal(box, p), lq = ToBoxLocal(box, q);
    Vector3 h = box.halfExtents;
    auto dist = [&](float t) {
        Vector3 x = lp + (lq - lp) * t;
        return (x - ClampToBox(x, h)).magnitude();
    };
    float lo = 0, hi = 1;
    // Each round keeps two thirds of the range, so 40 rounds narrow it to about 1e-7 of the
    // segment.
    for (int i = 0; i < 40; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (dist(m1) <= dist(m2))
            hi = m2;
        else
            lo = m1;
    }
    // The search only approaches the ends of the segment, so both are measured directly.
    return std::min({dist((lo + hi) / 2), dist(0), dist(1)});
}

// Separating axis test: boxes are apart exactly when their projections onto one of 15 axes are,
// namely three face normals of each and nine cross products of their edges. Two upright boxes with
// half extents 1 and centres 2 apart on x give 2 against 1 + 1, which is not separated, so
// touching counts as overlap.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    Vector3 A[3] = {a.rotation * Vector3::right(), a.rotation * Vector3::up(), a.rotation * Vector3::forward()};
    Vector3 B[3] = {b.rotation * Vector3::right(), b.rotation * Vector3::up(), b.rotation * Vector3::forward()};
    float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    Vector3 T = b.center - a.center;
    auto separated = [&](Vector3 L) {
        // The cross product of nearly parallel edges is almost zero and gives no usable axis; the
        // face normals cover that case.
        if (L.sqrMagnitude() < 1e-10f) return false;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ha[i] * Abs(Vector3::Dot(A[i], L));
            rb += hb[i] * Abs(Vector3::Dot(B[i], L));
        }
        return Abs(Vector3::Dot(T, L)) > ra + rb + 1e-6f;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(A[i]) || separated(B[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(A[i], B[j]))) return false;
    return true;
}

bool BoundsOverlap(const Bounds& x, const Bounds& y) {
    Vector3 d = x.center - y.center, e = x.extents + y.extents;
    return Abs(d.x) <= e.x && Abs(d.y) <= e.y && Abs(d.z) <= e.z;
}

}  // namespace

// --- hits and layers ---

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed layer, 3.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kLayerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return kLayerNames[static_cast<std::size_t>(layer)];
}

// Unknown names add nothing to the mask. "UI" and "Player" give 32 + 1024 = 1056.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return static_cast<int>(mask);
}

// Writes both rows to keep the table symmetric, because GetIgnoreLayerCollision reads only the row
// of its first argument. Layers out of range are ignored.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount) return;
    auto& rows = CollisionRows();
    auto set = [&](int row, int col) {
        if (ignore)
            rows[static_cast<std::size_t>(row)] &= ~(1u << col);
        else
            rows[static_cast<std::size_t>(row)] |= 1u << col;
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount) return false;
    return (CollisionRows()[static_cast<std::size_t>(layer1)] >> layer2 & 1u) == 0;
}

void Physics::ResetSettings() {
    gravity_ = {0, -9.81f, 0};
    queriesHitTriggers_ = true;
    CollisionRows() = DefaultCollisionRows();
}

// --- queries ---

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return RaycastExcept(nullptr, ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return RaycastExcept(nullptr, ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return RaycastExcept(nullptr, Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

// Finds the nearest hit; hit is written only when there is one. Of two equally distant colliders,
// the one earlier in Collider::All() wins.
bool Physics::RaycastExcept(const GameObject* ignore, const Ray& rayIn, RaycastHit& hit, float maxDistance,
                            int layerMask, QueryTriggerInteraction triggers) {
    Ray ray = Normalised(rayIn);
    // Written as a negation so that a NaN distance is rejected as well.
    if (ray.direction.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
    bool withTriggers = HitsTriggers(triggers);
    bool found = false;
    float best = maxDistance;
    for (Collider* c : Collider::All()) {
        if (!Eligible(c, layerMask, withTriggers)) continue;
        if (ignore && c->transform()->IsChildOf(ignore->transform())) continue;
        float d;
        Vector3 n;
        // Passing the best distance so far lets the shape test drop farther colliders itself.
        if (!shapes::Raycast(c->worldShape(), ray, best, d, n)) continue;
        if (found && d >= best) continue;
        found = true;
        best = d;
        hit = RaycastHit{ray.GetPoint(d), n, d, c};
    }
    return found;
}

// Keeps the nearest hits, sorted by distance, in the caller's array and returns how many it wrote.
// With capacity 2 and hits at 5, 3 and 4, the array goes from 5 to 3, 5, and then 4 replaces 5.
int Physics::RaycastNonAlloc(const Ray& rayIn, RaycastHit* results, int capacity, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    if (!results || capacity <= 0) return 0;
    Ray ray = Normalised(rayIn);
    if (ray.direction.sqrMagnitude() == 0 || !(maxDistance >= 0)) return 0;
    bool withTriggers = HitsTriggers(triggers);
    int count = 0;
    for (Collider* c : Collider::All()) {
        if (!Eligible(c, layerMask, withTriggers)) continue;
        float d;
        Vector3 n;
        if (!shapes::Raycast(c->worldShape(), ray, maxDistance, d, n)) continue;
        // Insertion into the sorted prefix; when full, a farther hit is dropped.
        if (count == capacity && d >= results[count - 1].distance) continue;
        // When the array is full, the last and farthest entry gives up its place.
        int i = count < capacity ? count++ : count - 1;
        while (i > 0 && results[i - 1].distance > d) {
            results[i] = results[i - 1];
            --i;
        }
        results[i] = RaycastHit{ray.GetPoint(d), n, d, c};
    }
    return count;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // One slot for each registered collider, so no hit is dropped for lack of room; the list is
    // cut to the real count afterwards.
    std::vector<RaycastHit> out(Collider::All().size());
    if (out.empty()) return out;
    out.resize(static_cast<std::size_t>(
        RaycastNonAlloc(ray, out.data(), static_cast<int>(out.size()), maxDistance, layerMask, triggers)));
    return out;
}

// Results come in the order of Collider::All(), not by distance, and the search ends once the
// array is full. Which colliders are reported then depends on that order.
int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, Collider** results, int capacity, int layerMask,
                                   QueryTriggerInteraction triggers) {
    if (!results || capacity <= 0 || !(radius >= 0)) return 0;
    bool withTriggers = HitsTriggers(triggers);
    int count = 0;
    for (Collider* c : Collider::All()) {
        if (count == capacity) break;
        if (!Eligible(c, layerMask, withTriggers)) continue;
        if (shapes::OverlapsSphere(c->worldShape(), center, radius)) results[count++] = c;
    }
    return count;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out(Collider::All().size());
    if (out.empty()) return out;
    out.resize(static_cast<std::size_t>(
        OverlapSphereNonAlloc(center, radius, out.data(), static_cast<int>(out.size()), layerMask, triggers)));
    return out;
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // Room for a single result makes the search end at the first overlap.
    Collider* one = nullptr;
    return OverlapSphereNonAlloc(center, radius, &one, 1, layerMask, triggers) == 1;
}

// --- shape math ---

namespace shapes {

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float l2 = ab.sqrMagnitude();
    // A segment without length would divide by zero below.
    if (l2 <= 0) return a;
    float t = mathf::Clamp01(Vector3::Dot(p - a, ab) / l2);
    return a + ab * t;
}

// Finds the closest points c1 and c2 of two segments and returns their distance; s and t are the
// positions along each, 0 to 1. For (0,0,0) to (2,0,0) and (1,1,-1) to (1,1,1), both come out as
// 0.5 and the distance is 1.
float SegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    constexpr float eps = 1e-12f;
    if (a <= eps && e <= eps) {
        s = t = 0;
    } else if (a <= eps) {
        t = mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= eps) {
            s = mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // For parallel segments denom is about zero and many pairs are equally close, so s
            // starts at 0 and t follows from it.
            s = denom > eps ? mathf::Clamp01((b * f - c * e) / denom) : 0;
            t = (b * s + f) / e;
            // Clamping t moves the second point to an end of its segment, so s has to be worked
            // out again for that end.
            if (t < 0) {
                t = 0;
                s = mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = mathf::Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return (c1 - c2).magnitude();
}

bool Raycast(const WorldShape& s, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    if (s.kind == WorldShape::Kind::Box) return RayBox(s, ray, maxDistance, distance, normal);
    return RayCapsule(s, ray, maxDistance, distance, normal);
}

// A point inside the shape comes back as itself, up to rounding for boxes.
Vector3 ClosestPoint(const WorldShape& s, Vector3 p) {
    if (s.kind == WorldShape::Kind::Box) return s.center + s.rotation * ClampToBox(ToBoxLocal(s, p), s.halfExtents);
    Vector3 q = ClosestOnSegment(s.a, s.b, p);
    Vector3 d = p - q;
    float m = d.magnitude();
    // Also covers a point on the segment itself, where m is 0 and the division below would fail.
    if (m <= s.radius) return p;
    return q + d * (s.radius / m);
}

bool Contains(const WorldShape& s, Vector3 p) {
    if (s.kind == WorldShape::Kind::Box) {
        Vector3 l = ToBoxLocal(s, p);
        return Abs(l.x) <= s.halfExtents.x && Abs(l.y) <= s.halfExtents.y && Abs(l.z) <= s.halfExtents.z;
    }
    return (p - ClosestOnSegment(s.a, s.b, p)).sqrMagnitude() <= s.radius * s.radius;
}

// Growing the segment's radius by the sphere's turns the test into a point distance. Touching
// counts as overlap.
bool OverlapsSphere(const WorldShape& s, Vector3 center, float radius) {
    if (s.kind == WorldShape::Kind::Box) return (ClosestPoint(s, center) - center).sqrMagnitude() <= radius * radius;
    float r = radius + s.radius;
    return (center - ClosestOnSegment(s.a, s.b, center)).sqrMagnitude() <= r * r;
}

bool Overlaps(const WorldShape& x, const WorldShape& y) {
    // A cheap rejection before the exact tests. BoundsOf encloses the whole shape, so no real
    // overlap is lost here.
    if (!BoundsOverlap(BoundsOf(x), BoundsOf(y))) return false;
    bool xBox = x.kind == WorldShape::Kind::Box, yBox = y.kind == WorldShape::Kind::Box;
    if (xBox && yBox) return BoxBox(x, y);
    if (xBox) return SegmentBoxDistance(x, y.a, y.b) <= y.radius;
    if (yBox) return SegmentBoxDistance(y, x.a, x.b) <= x.radius;
    Vector3 c1, c2;
    return SegmentSegment(x.a, x.b, y.a, y.b, c1, c2) <= x.radius + y.radius;
}

// A rotated box reaches along each world axis as far as the absolute parts of its three half axes
// add up to. A cube with half extents 1 turned 45 degrees about z reaches about 1.414 in x and y,
// and 1 in z.
Bounds BoundsOf(const WorldShape& s) {
    if (s.kind == WorldShape::Kind::Box) {
        Vector3 ax = s.rotation * Vector3{s.halfExtents.x, 0, 0};
        Vector3 ay = s.rotation * Vector3{0, s.halfExtents.y, 0};
        Vector3 az = s.rotation * Vector3{0, 0, s.halfExtents.z};
        Vector3 e{Abs(ax.x) + Abs(ay.x) + Abs(az.x), Abs(ax.y) + Abs(ay.y) + Abs(az.y),
                  Abs(ax.z) + Abs(ay.z) + Abs(az.z)};
        return {s.center, e};
    }
    Vector3 lo{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::min(s.a.z, s.b.z)};
    Vector3 hi{std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y), std::max(s.a.z, s.b.z)};
    Vector3 r{s.radius, s.radius, s.radius};
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + r};
}

}  // namespace shapes

}  // namespace engine
