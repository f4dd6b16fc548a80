/*
 * Draws numbers from one shared generator, created and seeded on first use.
 */
#include "core/Random.h"

#include <chrono>

namespace Vantrel {

std::mt19937& Random::Generator() {
    static std::mt19937 gen(static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return gen;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

float Random::Range(float min, float max) {
    // An empty or reversed range yields min, as the standard distributions require ordered bounds.
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(Generator());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper bound, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Generator());
}

double Random::Value01() {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(Generator());
}

}  // namespace Vantrel
