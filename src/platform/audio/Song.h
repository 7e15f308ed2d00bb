// A piece of the game's music as note data: tempo, length, and tracks of notes on General
// MIDI instruments.  Read from assets/music/*.song (SongFile.h); played by the soundfont
// synthesiser, or by the game's own instruments when there is no soundfont.
#pragma once

#include <string>
#include <vector>

namespace sb::audio {

struct SongNote {
    double beat = 0.0;   // start, in beats from the top
    double beats = 0.0;  // how long the key is held
    int key = 60;        // MIDI key (60 is middle C); on a drum track, the drum
    int velocity = 100;  // 1..127
};

// The game's own instruments, which stand in when no soundfont can be loaded.
enum class Voice { Lead, Pluck, Bass, Drive, Pad, Brass, Drums };

struct SongTrack {
    std::string name;
    int program = 0;    // General MIDI program, 0..127
    int volume = 100;   // 0..127
    int pan = 64;       // 0 (left) .. 127 (right)
    bool drums = false; // the General MIDI drum channel
    Voice voice = Voice::Lead;
    std::vector<SongNote> notes;
};

struct Song {
    std::string name;
    double tempo = 120.0;  // beats a minute
    double beats = 4.0;    // length: the loop point of a looping song
    bool loops = true;
    std::vector<SongTrack> tracks;

    double Seconds() const { return beats * 60.0 / tempo; }
};

}  // namespace sb::audio
