// Every sound the game can cue, made once at start and found by its cue name: the effects
// synthesised, the music rendered from its note data (assets/music/<cue>.song).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/NameHash.h"
#include "platform/audio/SongRenderer.h"

namespace sb::audio {

class ClipBank {
public:
    using RendererMaker = std::function<std::unique_ptr<SongRenderer>()>;
    // Makes the whole catalogue.  The note data is played on renderers `makeRenderer` makes
    // (two, side by side); by default the soundfont when one loads, else the game's own
    // instruments.
    explicit ClipBank(const RendererMaker& makeRenderer = MakeSongRenderer);
    // The mixer plays clips in place, so a bank is never copied behind its back.
    ClipBank(const ClipBank&) = delete;
    ClipBank& operator=(const ClipBank&) = delete;

    const Clip* Find(std::string_view name) const;  // null for a name the game never cues
    const std::vector<std::string>& Names() const { return names_; }  // in catalogue order

private:
    void Add(std::string name, Clip clip);

    std::vector<std::string> names_;
    std::unordered_map<std::string, Clip, NameHash, std::equal_to<>> clips_;
};

}  // namespace sb::audio
