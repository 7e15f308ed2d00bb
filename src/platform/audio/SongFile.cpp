/*
 * Turns the text of a song into a Song, or into an error naming the place and what was expected
 * there. LoadSong reads the file whole and hands it to ParseSong, which runs a new Reader over it
 * one line at a time. Each line is split into words and dispatched on the first; settings change
 * the song being built, and notes go to the track opened last. Order therefore matters: a track
 * comes before its notes, and notes are checked against the length read so far. The first error
 * ends the reading and discards the song.
 */
#include "platform/audio/SongFile.h"

#include <charconv>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/services/BoundedFile.h"

namespace sb::audio {
namespace {

// ParseKey takes these names on any track, so "kick" on a melodic one is simply key 36.
constexpr std::pair<const char*, int> kDrums[] = {
    {"kick", 36}, {"snare", 38}, {"hat", 42}, {"openhat", 46}, {"crash", 49}, {"ride", 51}, {"tom", 45},
};

// VoiceSetting's error message repeats these names by hand, so a new voice goes in both places.
constexpr std::pair<const char*, Voice> kVoices[] = {
    {"lead", Voice::Lead}, {"pluck", Voice::Pluck}, {"bass", Voice::Bass}, {"drive", Voice::Drive},
    {"pad", Voice::Pad},   {"brass", Voice::Brass}, {"drums", Voice::Drums},
};

// The whole word must be a number: "120bpm" stops at 'b', short of the end, and fails. A failed
// parse may still have written to `out`.
template <typename Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

class Reader {
public:
    explicit Reader(std::string where) : where_(std::move(where)) {}

    SongResult Read(std::istream& in) {
        std::string line;
        while (error_.empty() && std::getline(in, line)) {
            ++lineNumber_;
            std::istringstream words(line);
            std::vector<std::string> w;
            // A comment is a word starting with '#' and the rest of the line; "F#4" is a note.
            for (std::string word; words >> word && word[0] != '#';) w.push_back(word);
            if (!w.empty()) Line(w);
        }
        if (error_.empty() && song_.tracks.empty()) Fail("a song needs at least one track");
        if (!error_.empty()) return {std::nullopt, error_};
        return {std::move(song_), ""};
    }

private:
    // Keeps only the first error. It doesn't stop the caller, which must return or check error_
    // itself.
    void Fail(const std::string& what) {
        if (error_.empty()) error_ = where_ + ":" + std::to_string(lineNumber_) + ": " + what;
    }

    // The word count is part of each match, so "loop 2" falls through to the final error as an
    // unknown command does.
    void Line(const std::vector<std::string>& w) {
        const std::string& command = w[0];
        if (command == "tempo" && w.size() == 2) {
            // from_chars also accepts "nan" and "inf". The negated range test turns both away,
            // since every comparison with NaN is false.
            if (!ParseNumber(w[1], song_.tempo) || !(song_.tempo > 0.0 && song_.tempo < 1000.0))
                Fail("tempo needs beats a minute between 0 and 1000, got '" + w[1] + "'");
        } else if (command == "length" && w.size() == 2) {
            if (!ParseNumber(w[1], song_.beats) || !(song_.beats > 0.0 && song_.beats <= 4096.0))
                Fail("length needs a number of beats between 0 and 4096, got '" + w[1] + "'");
        } else if (command == "loop" && w.size() == 1) {
            song_.loops = true;
        } else if (command == "once" && w.size() == 1) {
            song_.loops = false;
        } else if (command == "track" && w.size() >= 2) {
            Track(w);
        } else if (command == "n" && (w.size() == 4 || w.size() == 5)) {
            Note(w);
        } else {
            Fail("expected 'tempo BPM', 'length BEATS', 'loop', 'once', 'track NAME ...' or "
                 "'n BEAT BEATS KEY [VELOCITY]', got '" + command + "'");
        }
    }

    void Track(const std::vector<std::string>& w) {
        SongTrack track;
        track.name = w[1];
        for (std::size_t i = 2; i < w.size() && error_.empty(); ++i) {
            const std::string& key = w[i];
            if (key == "drums") {
                // Both are needed: the soundfont renderer picks its channel by the flag, the
                // built-in instruments by the voice.
                track.drums = true;
                track.voice = Voice::Drums;
                continue;
            }
            // Settings come in pairs, and `++i` below steps over the value; this check keeps it
            // inside the line.
            if (i + 1 >= w.size()) return Fail("'" + key + "' needs a value");
            const std::string& value = w[++i];
            if (key == "program") Setting(key, value, track.program, 0, 127);
            else if (key == "volume") Setting(key, value, track.volume, 0, 127);
            else if (key == "pan") Setting(key, value, track.pan, 0, 127);
            else if (key == "voice") VoiceSetting(value, track.voice);
            else Fail("a track takes program, volume, pan, voice or drums, got '" + key + "'");
        }
        song_.tracks.push_back(std::move(track));
    }

    void Setting(const std::string& key, const std::string& value, int& out, int low, int high) {
        if (!ParseNumber(value, out) || !InRange(out, low, high))
            Fail(key + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                 ", got '" + value + "'");
    }

    void VoiceSetting(const std::string& value, Voice& out) {
        for (const auto& [name, voice] : kVoices)
            if (value == name) {
                out = voice;
                return;
            }
        Fail("unknown voice '" + value + "' (lead, pluck, bass, drive, pad, brass, drums)");
    }

    void Note(const std::vector<std::string>& w) {
        if (song_.tracks.empty()) return Fail("a note comes after the 'track' it belongs to");
        SongNote note;
        // Until a length line is read the song has its default 4 beats, so a note at beat 4 placed
        // before "length 16" is refused.
        if (!ParseNumber(w[1], note.beat) || !(note.beat >= 0.0 && note.beat < song_.beats))
            return Fail("a note's beat must lie within the song's length, got '" + w[1] + "'");
        // Only the duration is limited, not the end: in a 4-beat song a note at beat 3 lasting 2
        // beats passes and runs over the end.
        if (!ParseNumber(w[2], note.beats) || !(note.beats > 0.0 && note.beats <= song_.beats))
            return Fail("a note lasts a positive number of beats, no longer than the song, got '" + w[2] + "'");
        note.key = ParseKey(w[3]);
        if (!InRange(note.key, 0, 127)) return Fail("unknown key '" + w[3] + "' (a note like C4 or F#3, a drum or 0..127)");
        // The lowest velocity is 1 because MIDI treats a note-on at velocity 0 as a release.
        if (w.size() == 5) Setting("velocity", w[4], note.velocity, 1, 127);
        song_.tracks.back().notes.push_back(note);
    }

    std::string where_;
    int lineNumber_ = 0;
    std::string error_;
    Song song_;
};

}  // namespace

// Tries a plain number, then a drum, then a note name. Drum names are lower case and note letters
// upper case, so they can't clash.
int ParseKey(const std::string& text) {
    int number = 0;
    if (ParseNumber(text, number)) return InRange(number, 0, 127) ? number : -1;
    for (const auto& [name, key] : kDrums)
        if (text == name) return key;
    // Semitones above C, since octave numbers change at C and not at A.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return -1;
    int key = kSemitones[text[0] - 'A'];
    std::size_t at = 1;
    // Accidentals may cross the octave: Cb4 is -1 + 60 = 59, the same key as B3.
    if (text[at] == '#') key += 1, ++at;
    else if (text[at] == 'b') key -= 1, ++at;
    int octave = 0;
    if (at >= text.size() || !ParseNumber(text.substr(at), octave) || !InRange(octave, -1, 9)) return -1;
    // Octave -1 starts at key 0, hence the + 1: F#3 is 5 + 1 + 12 * 4 = 54. The final check is
    // still needed, as G9 is 127 but G#9 would be 128.
    key += 12 * (octave + 1);
    return InRange(key, 0, 127) ? key : -1;
}

SongResult ParseSong(std::istream& in, const std::string& where) {
    SongResult result = Reader(where).Read(in);
    if (result.song) {
        // The cue's name is the file's: "assets/music/Music1.song" plays as "Music1".
        std::string name = where.substr(where.find_last_of('/') + 1);
        // With no dot, rfind gives npos and the whole name is kept; with no slash above, npos + 1
        // wraps to 0 and does the same.
        result.song->name = name.substr(0, name.rfind('.'));
    }
    return result;
}

SongResult LoadSong(const std::string& path) {
    // A song is a page of notes; a file far larger is not one.
    constexpr std::size_t kMaxSongBytes = 1u << 20;
    BoundedRead read = ReadBoundedFile(path, kMaxSongBytes);
    if (!read.text) return {std::nullopt, path + ": cannot be read: " + read.error};
    std::istringstream in(std::move(*read.text));
    return ParseSong(in, path);
}

}  // namespace sb::audio
