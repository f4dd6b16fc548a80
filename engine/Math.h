/*
 * Supplies the engine's geometry as small structs that are copied by value and share no state, so
 * calls need no particular order. Short operations are defined in place, while longer ones are
 * only declared. Dividing by a scalar follows plain float rules, but normalising and
 * Vector3::Angle test the length first and fall back to a zero vector, the identity or 0 degrees.
 * The inline functions after mathf use its clamps, so that namespace has to stay above them.
 * LookRotation answers level directions itself and hands the others to LookRotationOfFrame.
 */
#pragma once
// Math value types of the engine: vectors, quaternion, colour, rectangle, 4x4 matrix.
// Single precision, as the game's arithmetic is.
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// Absolute length at or below which the vectors' normalized() and LookRotation's level case treat
// a vector as having no direction.
constexpr float kEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of both components: 0 equals -0, and a vector holding a NaN is unequal even
    // to itself.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // (3, 4) has length 5 and gives (0.6, 0.8). A vector too short to divide by reliably gives
    // zero, so a caller can't count on a unit result.
    Vector2 normalized() const {
        float m = magnitude();
        return m > kEpsilon ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 converts by itself wherever a Vector3 is expected and lands on
    // the z = 0 plane.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Component-wise equality; ApproxEqual for tolerance.
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root. Compare it with a squared limit: a distance under 5 means a value
    // under 25.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > kEpsilon ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    // A vector too short to have a direction becomes zero here, losing its old components.
    void Normalize() { *this = normalized(); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters, as swapping them flips the sign. Cross(right(), up()) is
    // (1,0,0) x (0,1,0) = (0,0,1), which is forward().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Angle between two directions, degrees.
    static float Angle(Vector3 from, Vector3 to);
    // Limits the straight-line distance, not each component's difference, and squares eps to avoid
    // a root: the default 1e-4 is compared as 1e-8, and a distance equal to eps still passes.
    static bool ApproxEqual(Vector3 a, Vector3 b, float eps = 1e-4f) { return (a - b).sqrMagnitude() <= eps * eps; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

struct Quaternion {
    // With w = 1 a default quaternion is the identity rotation, where four zeros would be no
    // rotation at all.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // Rotation whose forward (+z) looks along `forward` with `up` as near to up as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // LookRotation through the rotation matrix, for any forward and up.
    static Quaternion LookRotationOfFrame(Vector3 forward, Vector3 up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static float Angle(Quaternion a, Quaternion b);
    // For unit quaternions the absolute value is the cosine of half the angle between the
    // rotations, so 60 degrees apart gives about 0.866. A negative result means the two lie in
    // opposite halves, which Lerp corrects by negating one.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quaternion Inverse() const;
    Quaternion normalized() const;
    Vector3 eulerAngles() const;  // degrees in [0, 360)
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Compares components, not rotations: q and -q turn a vector the same way but are unequal
    // here.
    constexpr bool operator==(const Quaternion&) const = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color Lerp(Color a, Color b, float t);
    // From 0..255 components.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges are inside and the maximum edges outside, so a point on the border of two
    // adjoining rectangles belongs to one of them. Rect(0, 0, 10, 10) contains (0, 0) but not (10,
    // 5), and a zero or negative size contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// Column-major 4x4 matrix acting on column vectors.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // A column's four values are adjacent, so at(0, 3) is m[12] and at(3, 0) is m[3]. Both indices
    // must be 0 to 3, as nothing checks them.
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;   // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // normalised
    // d is a distance only while direction has unit length. Negative values give points behind the
    // origin.
    Vector3 GetPoint(float d) const { return origin + direction * d; }
};

struct Bounds {
    Vector3 center;
    // Half the size on each axis: center (1, 1, 1) with extents (1, 1, 1) spans 0 to 2.
    Vector3 extents;
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const;
};

namespace mathf {
// A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is held to 0..1, so Lerp(10, 20, 1.5) is 20, where LerpUnclamped gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Returns the target itself once it is within reach, so repeated steps settle without
// overshooting: from 0 to 10 by 3 goes 3, 6, 9, 10. A negative maxDelta moves away from the
// target.
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// The tolerance grows with the larger magnitude, about 0.001 at 1000, and has a floor of about
// 9.5e-7 so that values near zero can still match.
inline bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1920929e-7f * 8);
}
// floor rounds downwards, so negative input wraps too: Repeat(-1, 3) is -1 + 3 = 2. The clamp
// removes rounding that falls just outside the range. length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a period of twice the length into a rise and a fall: for t = 5 and length 3, Repeat gives
// 5 and the result is 3 - |5 - 3| = 1.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}
}  // namespace mathf

// Steps a moving model takes every frame, inline: their cost is the latency of the square
// roots and divisions, which a call around them only lengthens.

inline float Vector3::Angle(Vector3 from, Vector3 to) {
    // One root of the product of the squared lengths equals the product of both lengths, so
    // neither vector need be normalised.
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    float dot = mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * kRad2Deg;
}

inline Quaternion Quaternion::normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    // Falls back to the identity rather than zeros, so the result is still a usable rotation.
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

inline Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = mathf::Clamp01(t);
    // b and -b are the same rotation, and negating b on a negative dot takes the shorter way
    // round. From the identity, (0, -0.6, 0, -0.8) has dot -0.8 and becomes (0, 0.6, 0, 0.8).
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    // A level direction under the world's up, the usual case, is a turn about the vertical
    // axis, and its half-angle comes straight from the direction: (sin, cos) of it is
    // (x, length + z) normalised, or (length - z, x) for directions more than 120 degrees
    // from +z, where the first loses precision. These are the quaternions (q there, -q
    // here) the rotation matrix's way picks; it gives the same up to rounding. It is kept
    // for every other direction, and near 120 degrees, where only its own rounding can say
    // which of the two it picks.
    if (forward.y == 0 && up.x == 0 && up.y == 1 && up.z == 0) {
        const float len = std::sqrt(forward.x * forward.x + forward.z * forward.z);
        // Written as a negated test so that a NaN length also gives the identity.
        if (!(len > kEpsilon)) return identity();
        // The cosine of 120 degrees is -0.5. The limits -0.49 and -0.51 leave a narrow band around
        // it that reaches neither branch and falls through to the matrix way.
        if (forward.z > -0.49f * len) {
            const float c = len + forward.z;
            // x squared plus c squared equals 2 * len * c, so this is the length of (x, c).
            // Forward (1, 0, 0) gives c = 1, n = 1.414 and (0, 0.707, 0, 0.707), a 90 degree turn.
            const float n = std::sqrt(2 * len * c);
            return {0, forward.x / n, 0, c / n};
        }
        if (forward.z < -0.51f * len) {
            // Straight back, (0, 0, -1), gives c = 2, n = 2 and (0, 1, 0, 0), a half turn. The
            // other formula would divide zero by zero there.
            const float c = len - forward.z;
            const float n = std::sqrt(2 * len * c);
            return {0, c / n, 0, forward.x / n};
        }
    }
    return LookRotationOfFrame(forward, up);
}

std::string ToString(Vector3 v);
std::string ToString(Vector2 v);

}  // namespace engine
