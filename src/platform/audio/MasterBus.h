// The last stage of the mix, on the summed stereo stream: a DC blocker, so a lopsided clip
// or a sum of them never pushes the speaker cone off centre, and a look-ahead limiter that
// keeps every sample under -1 dBFS without clipping: it sees a peak coming 1.5 ms early and
// turns the level down smoothly in time, then lets it back up over a fifth of a second.
#pragma once

#include <array>
#include <cstddef>

namespace sb::audio {

class MasterBus {
public:
    static constexpr float kCeiling = 0.85f;  // -1.4 dBFS: the limiter's target, under the -1 dB promise
    static constexpr int kLookAhead = 64;     // frames the output runs behind its input

    MasterBus();

    // Processes `frames` interleaved stereo frames in place.  Never allocates.
    void Process(float* stereo, std::size_t frames);

    float GainReduction() const { return gain_; }  // 1 when the limiter is at rest

private:
    float BlockDc(float in, int side);
    float LimiterGain(float peak);

    // DC blocker: a first-order high-pass at about 10 Hz.
    float dcPole_;
    float lastIn_[2] = {0.0f, 0.0f}, lastOut_[2] = {0.0f, 0.0f};

    // Limiter: the delayed audio, and the gain it needs averaged over the look-ahead.
    std::array<float, 2 * kLookAhead> delay_{};
    std::array<float, kLookAhead> wanted_{};
    std::size_t cursor_ = 0;
    double wantedSum_ = kLookAhead;
    float envelope_ = 1.0f;  // falls at once to the gain a peak needs, recovers slowly
    float release_;
    float gain_ = 1.0f;
};

}  // namespace sb::audio
