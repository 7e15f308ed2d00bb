#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace sb::audio {
namespace {

// Power at one frequency (a single DFT bin, Goertzel's way), relative to a full-scale sine.
double PowerAt(const std::vector<float>& samples, double hz) {
    const double w = 2.0 * M_PI * hz / kSampleRate, c = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A Hann window keeps the strong harmonics from leaking into the bins measured.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / static_cast<double>(samples.size()));
        const double s0 = samples[i] * hann + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double n = static_cast<double>(samples.size()) * 0.25;  // a Hann-windowed unit sine
    return (s1 * s1 + s2 * s2 - c * s1 * s2) / (n * n);
}

double Db(double power) { return 10.0 * std::log10(power); }

struct Shape {
    const char* name;
    std::function<float(Phase&, float)> play;
};
void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }  // the case's name in test listings


class BandLimitedShapes : public ::testing::TestWithParam<Shape> {};

// A 3 kHz tone: its harmonics above 22 kHz fold back between the true ones.  Without
// band-limiting, the folded 15th (45 kHz, heard at 900 Hz) is only 24 dB under the tone.
TEST_P(BandLimitedShapes, FoldedHarmonicsStayFarUnderTheTone) {
    constexpr float kHz = 3000.0f;
    Phase phase;
    std::vector<float> samples(kSampleRate / 2);
    for (float& s : samples) s = GetParam().play(phase, kHz);
    const double tone = PowerAt(samples, kHz);
    for (double folded : {900.0, 2100.0, 5100.0, 8100.0})
        EXPECT_LT(Db(PowerAt(samples, folded)) - Db(tone), -40.0) << GetParam().name << " at " << folded << " Hz";
}

INSTANTIATE_TEST_SUITE_P(
    Oscillators, BandLimitedShapes,
    ::testing::Values(Shape{"Saw", [](Phase& p, float hz) { return p.SawAt(hz); }},
                      Shape{"Square", [](Phase& p, float hz) { return p.SquareAt(hz, 0.5f); }},
                      Shape{"NarrowPulse", [](Phase& p, float hz) { return p.SquareAt(hz, 0.25f); }}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(BandLimitedShapes, KeepTheirLevelAndShapeAwayFromTheEdges) {
    struct Case { const char* name; float value, expected; };
    const Case cases[] = {
        {"saw mid-ramp", Saw(0.25f, 0.01f), -0.5f},
        {"saw near its top", Saw(0.9f, 0.01f), 0.8f},
        {"square high", Square(0.3f, 0.5f, 0.01f), 1.0f},
        {"square low", Square(0.7f, 0.5f, 0.01f), -1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-5f) << c.name;
}

}  // namespace
}  // namespace sb::audio
