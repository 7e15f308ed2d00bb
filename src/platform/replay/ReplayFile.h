// A recorded session as plain data, and its file format: a versioned text file
// of lines.  A header says which game made it and what it started from (seed,
// screen size, first scene, the store's values); then every input the game
// consumed, as console lines, each group closed by the frame that consumed it
// and that frame's real time step.  See docs/replay.md.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PlayerPrefs.h"

namespace sb::replay {

inline constexpr int kFormatVersion = 1;

struct StoredValue {
    PrefType type = PrefType::None;
    std::string key;
    std::string text;  // the value as written: an int, a float (%.9g) or the string itself
    friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

struct Header {
    std::string game;          // the version string of the game that recorded it
    std::uint32_t seed = 1;
    int screenWidth = 1280, screenHeight = 720;
    std::string firstScene;    // empty when the session loaded its own scene (a script)
    // How the first scene was loaded: as the program starts a run (on a fresh
    // store it first passes through the first scene for its first-run values),
    // or plainly (a script's --scene).
    bool startedAsARun = true;
    std::vector<StoredValue> store;
};

// One thing to replay: a console line to run, or a frame to run with its step.
struct Step {
    enum class Kind { Input, Frame } kind = Kind::Frame;
    std::string line;    // Input: the console line
    float delta = 0;     // Frame: real seconds
    std::size_t offset = 0;  // where in the file it stands, for messages
};

struct Replay {
    Header header;
    std::vector<Step> steps;
};

// The console commands a replay may hold: the ones that feed the game input or
// change its state.  Anything else in a file is refused.
bool IsReplayableCommand(const std::string& command);

// Writes the header lines (ending with "begin").
void WriteHeader(std::ostream& out, const Header& header);
// Appends "frame DELTA" and its newline (no allocation once `out` has room).
void AppendFrameLine(std::string& out, float delta);
// Lines are written as they come; a frame line closes a group.

struct ReadResult {
    std::optional<Replay> replay;
    std::string error;  // "FILE:OFFSET: what is wrong" when the file is refused
};

// Reads a replay made by `expectedGame`.  Trailing inputs that no frame
// consumed (a recording cut short by a kill) are dropped; anything else that
// does not parse refuses the whole file, naming the byte offset.
ReadResult Read(const std::string& name, const std::string& text, const std::string& expectedGame);
ReadResult ReadFile(const std::string& path, const std::string& expectedGame);
// Reads step lines alone (a recording kept in memory), by the same rules;
// empty, with `error` naming "NAME:OFFSET", when a line does not read.
std::optional<std::vector<Step>> ReadSteps(const std::string& name, const std::string& text, std::string& error);

}  // namespace sb::replay
