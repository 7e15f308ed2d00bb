// Every sound the game can cue, synthesised once at start and found by its cue name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/NameHash.h"

namespace sb::audio {

class ClipBank {
public:
    ClipBank();  // synthesises the whole catalogue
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
