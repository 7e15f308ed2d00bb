// The synthesiser's own white noise: a seeded xorshift, so every clip comes out the
// same on every run and machine.
#pragma once

#include <cstdint>

namespace sb::audio {

class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

    // Uniform in [0, 1).
    float Unit() { return 0.5f * (Next() + 1.0f); }

private:
    std::uint32_t state_;  // xorshift never leaves zero, so zero is never stored
};

}  // namespace sb::audio
