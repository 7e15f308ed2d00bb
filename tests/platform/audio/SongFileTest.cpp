/*
 * Checks what the song reader makes of text: a full song's fields, the key numbers behind note
 * names, and the message each malformed line gets. Song texts go through Parse, which labels them
 * with a made-up path, so the song's name and the start of an error can be checked without a file.
 * The last two tests go through LoadSong to the disk, one for the game's own music and one for a
 * path that does not exist.
 */
#include "platform/audio/SongFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <ostream>
#include <string>

namespace sb::audio {
namespace {

// The path is only a label here: the text comes from the stream, while the path gives the song its
// name (Tune) and an error its opening words.
SongResult Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseSong(in, "assets/music/Tune.song");
}

TEST(SongFile, ReadsTempoLengthTracksAndNotes) {
    // A # that opens a word starts a comment, as in `# flute`; inside a word it is a sharp, as in
    // F#5.
    const SongResult result = Parse(
        "# a comment line\n"
        "tempo 90\nlength 8\nonce\n"
        "track melody program 73 volume 90 pan 20 voice pluck  # flute\n"
        "n 0 1.5 C4\nn 2.5 0.5 F#5 64\n"
        "track beat drums volume 110\n"
        "n 0 0.25 kick\nn 1 0.25 38\n");
    ASSERT_TRUE(result.song) << result.error;
    const Song& song = *result.song;
    EXPECT_EQ(song.name, "Tune");
    EXPECT_DOUBLE_EQ(song.tempo, 90.0);
    // 8 beats at 90 a minute last 8 * 60 / 90 = 5.33 seconds.
    EXPECT_DOUBLE_EQ(song.Seconds(), 8.0 * 60.0 / 90.0);
    EXPECT_FALSE(song.loops);
    ASSERT_EQ(song.tracks.size(), 2u);
    const SongTrack& melody = song.tracks[0];
    EXPECT_EQ(melody.program, 73);
    EXPECT_EQ(melody.volume, 90);
    EXPECT_EQ(melody.pan, 20);
    EXPECT_EQ(melody.voice, Voice::Pluck);
    EXPECT_FALSE(melody.drums);
    ASSERT_EQ(melody.notes.size(), 2u);
    // C4 is 60, so C5 is 72 and F#5, six semitones further up, is 78.
    EXPECT_EQ(melody.notes[1].key, 78);
    EXPECT_EQ(melody.notes[1].velocity, 64);
    EXPECT_DOUBLE_EQ(melody.notes[1].beat, 2.5);
    // The C4 line gives no velocity, so the note takes the default of 100.
    EXPECT_EQ(melody.notes[0].velocity, 100);
    EXPECT_TRUE(song.tracks[1].drums);
    EXPECT_EQ(song.tracks[1].voice, Voice::Drums);
    EXPECT_EQ(song.tracks[1].notes[0].key, 36);
}

TEST(SongFile, NamesKeysTheWayMusiciansDo) {
    struct Case { const char* text; int key; };
    // -1 stands for text that is no key. A flat may cross the octave, so Cb4 equals B3 at 59; the
    // range ends at G9, 127, so G#9 would be 128 and is refused.
    const Case cases[] = {{"C4", 60}, {"A4", 69}, {"C#4", 61}, {"Db4", 61}, {"B3", 59}, {"Cb4", 59}, {"C-1", 0},
                          {"G9", 127}, {"127", 127}, {"0", 0}, {"snare", 38}, {"openhat", 46},
                          {"G#9", -1}, {"128", -1}, {"-3", -1}, {"H4", -1}, {"C", -1}, {"c4", -1}, {"C4x", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(ParseKey(c.text), c.key) << '"' << c.text << '"';
}

// The name also becomes part of the googletest case name, so it may hold only letters, digits and
// underscores.
struct BadSong {
    const char* name;
    const char* text;
    const char* error;  // the message expected, after the file and line
};
void PrintTo(const BadSong& c, std::ostream* os) { *os << c.name; }  // the case's name in test listings


class SongFileErrors : public ::testing::TestWithParam<BadSong> {};

TEST_P(SongFileErrors, FailWithTheFileTheLineAndWhatWasExpected) {
    const SongResult result = Parse(GetParam().text);
    EXPECT_FALSE(result.song);
    EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
    // rfind from position 0 can match only at the very start, so the error has to open with the
    // path.
    EXPECT_EQ(result.error.rfind("assets/music/Tune.song:", 0), 0u) << result.error;
}

// A note's beat must be less than the song's length: with length 4, a note at beat 4 is already
// outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, SongFileErrors,
    ::testing::Values(
        BadSong{"NoTracks", "tempo 100\n", ":1: a song needs at least one track"},
        BadSong{"NoteBeforeTrack", "n 0 1 C4\n", ":1: a note comes after the 'track'"},
        BadSong{"UnknownCommand", "track a\nplay C4\n", ":2: expected 'tempo BPM'"},
        BadSong{"ZeroTempo", "tempo 0\n", ":1: tempo needs beats a minute"},
        BadSong{"WordForTempo", "tempo fast\n", ":1: tempo needs beats a minute between 0 and 1000, got 'fast'"},
        BadSong{"NoteOutsideTheSong", "length 4\ntrack a\nn 4 1 C4\n", ":3: a note's beat must lie within"},
        BadSong{"NegativeLength", "track a\nn 0 -1 C4\n", ":2: a note lasts a positive number of beats"},
        BadSong{"UnknownKey", "track a\nn 0 1 X9\n", ":2: unknown key 'X9'"},
        BadSong{"LoudVelocity", "track a\nn 0 1 C4 200\n", ":2: velocity needs a whole number from 1 to 127"},
        BadSong{"ProgramOutOfRange", "track a program 128\n", ":1: program needs a whole number from 0 to 127"},
        BadSong{"SettingWithoutValue", "track a volume\n", ":1: 'volume' needs a value"},
        BadSong{"UnknownSetting", "track a colour red\n", ":1: a track takes program, volume, pan, voice or drums"},
        BadSong{"UnknownVoice", "track a voice kazoo\n", ":1: unknown voice 'kazoo'"}),
    [](const ::testing::TestParamInfo<BadSong>& info) { return std::string(info.param.name); });

TEST(SongFile, TheGamesOwnMusicReads) {
    for (const char* cue : {"Music1", "Music2", "Ingame"}) {
        const SongResult result = LoadSong(std::string(SB_SOURCE_DIR "/assets/music/") + cue + ".song");
        ASSERT_TRUE(result.song) << result.error;
        EXPECT_EQ(result.song->name, cue);
        EXPECT_TRUE(result.song->loops) << cue;
    }
}

// No line was read, so the message has no line number, just the path and the system's reason.
TEST(SongFile, AMissingFileSaysSo) {
    const SongResult result = LoadSong("/no/such/Song.song");
    EXPECT_FALSE(result.song);
    EXPECT_EQ(result.error, "/no/such/Song.song: cannot be read: No such file or directory");
}

}  // namespace
}  // namespace sb::audio
