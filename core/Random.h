#pragma once
// The one pseudo-random generator of the game, seeded from the clock: no draw is
// reproducible across runs. Tests may reseed it.
#include <cstdint>
#include <random>

namespace Vantrel {

class Random {
public:
    static std::mt19937& Generator();
    static void Seed(std::uint32_t seed);
    // Uniform in [min, max) for floats, [min, max) for ints (as the original platform's Range).
    static float Range(float min, float max);
    static int Range(int min, int max);
    static double Value01();
};

}  // namespace Vantrel
