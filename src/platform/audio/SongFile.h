// Reads a song's note data (assets/music/README.md describes the format).  A bad line
// fails the whole file with its name, line number and what was expected.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "platform/audio/Song.h"

namespace sb::audio {

struct SongResult {
    std::optional<Song> song;
    std::string error;  // "FILE:LINE: what was expected", when there is no song
};

SongResult ParseSong(std::istream& in, const std::string& where);
SongResult LoadSong(const std::string& path);

// A note name ("C4" is 60, "F#3", "Bb5") or a drum name ("kick", "snare", "hat", "openhat",
// "crash", "ride", "tom") or a plain key number; -1 when it is none of these.
int ParseKey(const std::string& text);

}  // namespace sb::audio
