// The game's one source of randomness, seeded once (--seed), so a headless
// run repeats exactly.
#pragma once

#include <cstdint>

namespace sb::Random {
void Seed(std::uint32_t seed);
int Range(int minInclusive, int maxExclusive);      // min when the range is empty
float Range(float minInclusive, float maxInclusive);
float Value();                                       // 0..1
}  // namespace sb::Random
