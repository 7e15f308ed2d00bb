// Turns a song's note data into a stereo clip.  Two kinds: the General MIDI soundfont on
// FluidSynth (SoundfontRenderer.h) and the game's own instruments (SynthRenderer.h).
// A looping song comes out exactly one loop long with the ringing-out of its last notes
// folded back onto its start, so it joins up without a seam.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/Song.h"

namespace sb::audio {

class SongRenderer {
public:
    virtual ~SongRenderer() = default;
    virtual Clip Render(const Song& song) = 0;  // a stereo clip on the music bus
    // A renderer of the same kind, for another thread (a renderer is used from one at a
    // time); null when it cannot be made.
    virtual std::unique_ptr<SongRenderer> Another() const = 0;
};

// The soundfont when one loads; otherwise the game's own instruments, with one warning.
std::unique_ptr<SongRenderer> MakeSongRenderer();

// How long notes are let ring past the end of a song.
inline constexpr double kSongTailSeconds = 2.0;

// Adds everything past `loopFrames` (interleaved stereo) back onto the start, as often as
// it wraps round, and cuts the samples to one loop.
void FoldTail(std::vector<float>& stereo, std::size_t loopFrames);

}  // namespace sb::audio
