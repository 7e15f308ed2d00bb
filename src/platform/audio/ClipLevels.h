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

// Scales the clip so its whole length measures `targetLufs` (EBU R128 integrated loudness),
// but never lets a sample pass `peakCeiling`: how a piece of music is set, since its
// loudness is that of the whole loop rather than of its loudest moment.  Silence stays silence.
void MatchIntegratedLoudness(Clip& clip, float targetLufs, float peakCeiling);

// Cuts the clip after its last frame within `belowPeakDb` (negative) of its peak.
void TrimSilentTail(Clip& clip, float belowPeakDb);

// Raised-cosine fades over the first `inSeconds` and the last `outSeconds`.
void FadeEdges(Clip& clip, double inSeconds, double outSeconds);

}  // namespace sb::audio
