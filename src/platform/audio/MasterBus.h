// The last stage of the mix, on the summed stereo stream: a DC blocker, so a lopsided clip
// or a sum of them never pushes the speaker cone off centre; a fixed trim that brings the
// whole game to a phone game's loudness (about -16 LUFS); and a look-ahead limiter that
// keeps every sample under -1 dBFS without clipping: it sees a peak coming 1.5 ms early and
// turns the level down smoothly in time, then lets it back up over a fifth of a second.
#pragma once

#include <array>
#include <cstddef>

namespace sb::audio {

class MasterBus {
public:
    static constexpr float kTrimDb = 8.0f;  // the voices are summed with headroom; this takes it back
    // The limiter's target, -2 dBFS: far enough under -1 dB that what a converter rebuilds
    // between the samples (the true peak) stays under -1 dBTP too.
    static constexpr float kCeiling = 0.794f;
    static constexpr int kLookAhead = 64;     // frames the output runs behind its input

    MasterBus();

    // Processes `frames` interleaved stereo frames in place.  Never allocates.
    void Process(float* stereo, std::size_t frames);

    static float TrimGain();  // kTrimDb as a gain

    float GainReduction() const { return gain_; }  // 1 when the limiter is at rest

private:
    float BlockDc(float in, int side);
    float LimiterGain(float peak);

    float trim_;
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
