// What every clip goes through before the mixer sees it: its loudness set to the level its
// cue is mixed at (so no cue jumps out of the mix), and its first and last moments faded
// so a voice never starts or stops with a step.
#pragma once

#include "platform/audio/Clip.h"

namespace sb::audio {

// Loudness as the ear meets it: the mean power of the loudest 100 ms, in dB below full scale.
float LoudestMomentDb(const Clip& clip);

// Scales the clip so its loudest 100 ms sit at `targetDb`, but never lets a sample pass
// `peakCeiling`.  Silence stays silence.
void MatchLoudness(Clip& clip, float targetDb, float peakCeiling);

// Raised-cosine fades over the first `inSeconds` and the last `outSeconds`.
void FadeEdges(Clip& clip, double inSeconds, double outSeconds);

}  // namespace sb::audio
