// Hashing for string-keyed tables that are looked up with a string_view, so a sound
// cue's name never has to be copied into a std::string just to find its clip.
#pragma once

#include <functional>
#include <string_view>

namespace sb::audio {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace sb::audio
