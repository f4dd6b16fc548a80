// Rotations a moving model takes every frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math.h"

using namespace engine;

namespace {

TEST(MathTest, LevelLookRotationsAgreeWithTheRotationMatrixWayToRounding) {
    // Axes, both sides of 120 degrees from +z and on it, far behind, short and long.
    const Vector3 level[] = {{0, 0, 1},         {0, 0, -1},        {1, 0, 0},        {-1, 0, 0},
                             {3, 0, 4},         {-3, 0, -4},       {1.7320508f, 0, -1}, {-1.7320508f, 0, -1},
                             {-1.8f, 0, -1},    {-1.6f, 0, -1},    {0.001f, 0, -5},  {-0.001f, 0, -5},
                             {2e-5f, 0, 0},     {250, 0, -0.5f}};
    for (const Vector3& d : level) {
        const Quaternion fast = Quaternion::LookRotation(d);
        const Quaternion frame = Quaternion::LookRotationOfFrame(d, Vector3::up());
        // The same quaternion, not only the same rotation.
        EXPECT_NEAR(fast.x, frame.x, 1e-6f) << d.x << "," << d.z;
        EXPECT_NEAR(fast.y, frame.y, 1e-6f) << d.x << "," << d.z;
        EXPECT_NEAR(fast.z, frame.z, 1e-6f) << d.x << "," << d.z;
        EXPECT_NEAR(fast.w, frame.w, 1e-6f) << d.x << "," << d.z;
        EXPECT_TRUE(Vector3::ApproxEqual(fast * Vector3::forward(), d.normalized(), 1e-5f)) << d.x << "," << d.z;
    }
    // Too short to name a direction, or not a number: no turn.
    for (const Vector3& d : {Vector3{1e-6f, 0, 0}, Vector3{}, Vector3{std::nanf(""), 0, 1}})
        EXPECT_EQ(Quaternion::LookRotation(d), Quaternion::identity());
    // Off the level or under another up: the matrix way.
    for (const auto& [d, up] : {std::pair{Vector3{1, 2, 3}, Vector3::up()}, std::pair{Vector3{1, 0, 3}, Vector3{0, 0.6f, 0.8f}}})
        EXPECT_EQ(Quaternion::LookRotation(d, up), Quaternion::LookRotationOfFrame(d, up));
}

}  // namespace
