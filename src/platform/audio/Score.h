// A stereo page that musical notes are written onto.  A looping score wraps every note's
// tail round to its start, so a music loop joins up without a click.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/Synth.h"

namespace sb::audio {

class Score {
public:
    enum class Ending { Loops, Stops };

    Score(double beatsPerMinute, double beats, Ending ending);

    double BeatSeconds() const { return beatSeconds_; }

    // Writes one note starting at `beat`.  A voice is a callable `float(float t)` giving its
    // sample t seconds into the note, with `Seconds()` saying how long it rings.
    // `pan` runs from -1 (left) to 1 (right).
    template <typename Voice>
    void Add(double beat, float pan, float gain, Voice voice) {
        const float angle = (pan + 1.0f) * 0.25f * kPi;  // equal-power pan
        const float left = gain * std::cos(angle), right = gain * std::sin(angle);
        const std::size_t start = FramesFor(beat * beatSeconds_);
        const std::size_t length = FramesFor(voice.Seconds());
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t frame = Place(start + i);
            if (frame == kOffPage) break;
            const float s = voice(static_cast<float>(i) * kSecondsPerFrame);
            stereo_[2 * frame] += s * left;
            stereo_[2 * frame + 1] += s * right;
        }
    }

    Clip Finish(float peak) &&;

private:
    static constexpr std::size_t kOffPage = static_cast<std::size_t>(-1);
    static constexpr float kSecondsPerFrame = 1.0f / static_cast<float>(kSampleRate);
    std::size_t Place(std::size_t frame) const;

    double beatSeconds_;
    Ending ending_;
    std::size_t frames_;
    std::vector<float> stereo_;
};

}  // namespace sb::audio
