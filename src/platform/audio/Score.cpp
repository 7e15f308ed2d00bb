/*
 * Sizes the page, maps note frames onto it and turns it into a clip.
 */
#include "platform/audio/Score.h"

#include <utility>

namespace sb::audio {

Score::Score(double beatsPerMinute, double beats, Ending ending)
    : beatSeconds_(60.0 / beatsPerMinute),
      ending_(ending),
      frames_(FramesFor(beats * beatSeconds_)),
      stereo_(2 * frames_, 0.0f) {}

// On a looping page of 1000 frames, frame 1003 lands on 3; on a stopping page it gives kOffPage,
// which ends the note.
std::size_t Score::Place(std::size_t frame) const {
    if (frame < frames_) return frame;
    if (ending_ == Ending::Loops && frames_ > 0) return frame % frames_;
    return kOffPage;
}

Clip Score::Finish(float peak) && {
    NormalizePeak(stereo_, peak);
    return Clip{2, std::move(stereo_)};
}

}  // namespace sb::audio
