// Songs played on the game's own instruments (Instruments.h): what the music sounds like
// when no soundfont is installed.  Each track's voice picks the instrument; a drum track
// maps the General MIDI drum keys onto kick, snare and hi-hats.
#pragma once

#include <memory>

#include "platform/audio/SongRenderer.h"

namespace sb::audio {

class SynthRenderer final : public SongRenderer {
public:
    Clip Render(const Song& song) override;
    std::unique_ptr<SongRenderer> Another() const override { return std::make_unique<SynthRenderer>(); }
};

}  // namespace sb::audio
