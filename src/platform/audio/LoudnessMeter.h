// Loudness as broadcasters and app stores measure it (EBU R128, through libebur128): the
// integrated loudness of a stretch of sound in LUFS and its true peak (between the samples,
// as a converter rebuilds them) in dBTP.  The game uses it to set its music at an even
// level; tests use it to hold whole scenes at their target.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>

namespace sb::audio {

struct Loudness {
    double integratedLufs = -HUGE_VAL;  // -inf for silence
    double truePeakDbtp = -HUGE_VAL;
};

// Measures interleaved float samples at the mixer's rate; `channels` is 1 or 2.  A meter
// that cannot be made (out of memory) reads as silence.
Loudness MeasureLoudness(std::span<const float> samples, int channels);

}  // namespace sb::audio
