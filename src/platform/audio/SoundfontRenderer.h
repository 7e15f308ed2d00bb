// Songs played on a General MIDI soundfont through FluidSynth.  The soundfont is loaded
// once; every song is then rendered offline, faster than it plays, into a clip.  Not for
// use from two threads at once.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/SongRenderer.h"

namespace sb::audio {

class SoundfontRenderer final : public SongRenderer {
public:
    // The soundfont named by SILVERBACK_SOUNDFONT, else the first General MIDI one the
    // system's packages install.  Null, with `why` saying what was missing, when none loads.
    static std::unique_ptr<SoundfontRenderer> Load(std::string& why);
    static std::unique_ptr<SoundfontRenderer> LoadFile(const std::string& path, std::string& why);

    ~SoundfontRenderer() override;
    SoundfontRenderer(const SoundfontRenderer&) = delete;
    SoundfontRenderer& operator=(const SoundfontRenderer&) = delete;

    Clip Render(const Song& song) override;
    std::unique_ptr<SongRenderer> Another() const override;  // the same soundfont

private:
    struct Synth;
    explicit SoundfontRenderer(std::unique_ptr<Synth> synth);
    std::unique_ptr<Synth> synth_;
};

}  // namespace sb::audio
