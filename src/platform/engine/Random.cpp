/*
 * Draws every number from one shared generator, so each draw shifts what later calls return;
 * without Seed it starts from a fixed value.
 */
#include "platform/engine/Random.h"

#include <random>

namespace sb::Random {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(20261223u);
    return generator;
}
}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

float Value() { return Range(0.0f, 1.0f); }

}  // namespace sb::Random
