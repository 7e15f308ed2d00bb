#include "platform/audio/MasterBus.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Clip.h"

namespace sb::audio {
namespace {

constexpr float kDcCutoffHz = 10.0f;
constexpr float kReleaseSeconds = 0.2f;
constexpr float kTwoPi = 6.28318530718f;
constexpr float kSampleRateF = static_cast<float>(kSampleRate);

}  // namespace

float MasterBus::TrimGain() { return std::pow(10.0f, kTrimDb / 20.0f); }

MasterBus::MasterBus()
    : trim_(TrimGain()),
      dcPole_(1.0f - kTwoPi * kDcCutoffHz / kSampleRateF),
      release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * kSampleRateF))) {
    wanted_.fill(1.0f);
}

float MasterBus::BlockDc(float in, int side) {
    if (!std::isfinite(in)) in = 0.0f;  // one broken sample must not poison the filter for good
    float out = in - lastIn_[side] + dcPole_ * lastOut_[side];
    if (std::abs(out) < 1e-20f) out = 0.0f;  // a dying tail ends in silence, not in slow denormals
    lastIn_[side] = in;
    lastOut_[side] = out;
    return out;
}

float MasterBus::LimiterGain(float peak) {
    const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
    envelope_ = std::min(needed, envelope_ + release_ * (1.0f - envelope_));
    // Averaging the envelope over the look-ahead turns its instant drops into a smooth
    // ramp that reaches the needed gain exactly as the peak leaves the delay.
    wantedSum_ += envelope_ - wanted_[cursor_];
    wanted_[cursor_] = envelope_;
    return static_cast<float>(wantedSum_ / kLookAhead);
}

void MasterBus::Process(float* stereo, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        const float left = trim_ * BlockDc(stereo[2 * i], 0), right = trim_ * BlockDc(stereo[2 * i + 1], 1);
        gain_ = LimiterGain(std::max(std::abs(left), std::abs(right)));
        float* slot = &delay_[2 * cursor_];
        const float outLeft = slot[0] * gain_, outRight = slot[1] * gain_;
        slot[0] = left;
        slot[1] = right;
        cursor_ = (cursor_ + 1) % kLookAhead;
        // The average can sit a hair above the need while the envelope recovers; the clamp
        // is a backstop that the limiter itself keeps out of reach.
        stereo[2 * i] = std::clamp(outLeft, -kCeiling, kCeiling);
        stereo[2 * i + 1] = std::clamp(outRight, -kCeiling, kCeiling);
    }
}

}  // namespace sb::audio
