/*
 * Turns replay text into a header and a list of steps, and writes the header and frame lines of
 * that same text. Reading goes line by line: the magic and format line first, then header lines up
 * to "begin", then steps, which are either frames or console inputs. The first bad line ends the
 * read with an error naming the source and the byte offset where the line starts. A last line
 * without its newline is dropped instead, so a recording that was interrupted still reads.
 * ReadSteps() applies the same step rules to text that has no header.
 */
#include "platform/replay/ReplayFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string_view>

#include "platform/console/ConsoleLexer.h"
#include "platform/replay/StoreText.h"
#include "platform/services/BoundedFile.h"

namespace sb::replay {
namespace {

constexpr std::string_view kMagic = "silverback-replay";
// A day of play at 60 fps is ~5 M frames; a file far beyond that is not ours.
constexpr std::size_t kMaxFileBytes = 512u << 20;
constexpr std::size_t kMaxLineBytes = 4096;

// Recorder and reader both ask IsReplayableCommand(), so this one list decides what gets noted and
// what is accepted back. Taking a word out makes existing recordings that use it unreadable.
constexpr std::array kReplayable = {"load", "call", "set", "press", "axis", "key", "pointer", "wheel",
                                    "spawn", "add", "destroy", "clear", "prefs", "ads", "window"};

const char* TypeWord(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
        case PrefType::None: break;
    }
    return "none";
}

// Reads the file line by line, remembering where each line starts.
class LineReader {
public:
    // Keeps references only, and the lines handed out are views into the text, so the name and the
    // text must outlive the reader and its lines.
    LineReader(const std::string& name, const std::string& text) : name_(name), text_(text) {}

    // For "a\nb" this gives "a" at offset 0, then "b" at offset 2 marked as cut short. A newline
    // at the very end adds no empty line after it.
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        lineStart_ = pos_;
        const std::size_t end = text_.find('\n', pos_);
        if (end == std::string::npos) {
            line = std::string_view(text_).substr(pos_);
            pos_ = text_.size();
            cutShort_ = true;
        } else {
            line = std::string_view(text_).substr(pos_, end - pos_);
            pos_ = end + 1;
            cutShort_ = false;
        }
        return true;
    }
    // The last line had no newline: the recording stopped while writing it.
    bool LastLineCutShort() const { return cutShort_; }
    std::string Error(const std::string& what) const {
        return name_ + ":" + std::to_string(lineStart_) + ": " + what;
    }

private:
    const std::string& name_;
    const std::string& text_;
    std::size_t pos_ = 0, lineStart_ = 0;
    bool cutShort_ = false;
};

// Matches a whole word only: "seed 42" leaves "42", "seed" alone leaves an empty rest, and "seeds
// 42" does not match. On false `rest` is untouched, so callers can try one keyword after another.
bool SplitKeyword(std::string_view line, std::string_view keyword, std::string_view& rest) {
    if (line.substr(0, keyword.size()) != keyword) return false;
    if (line.size() == keyword.size()) {
        rest = {};
        return true;
    }
    if (line[keyword.size()] != ' ') return false;
    rest = line.substr(keyword.size() + 1);
    return true;
}

// The number must fill the whole text: "12x", " 12", "+12" and an empty text all fail, as does a
// value too large for T. from_chars ignores the locale, so a decimal point reads the same
// everywhere.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// from_chars also accepts "inf" and "nan", which the finite check turns away.
bool ParseFloat(std::string_view text, float& out) { return ParseNumber(text, out) && std::isfinite(out); }

// The bytes are taken as unsigned so that UTF-8 text, whose bytes lie above 0x7f, passes; as
// signed chars they could be negative and count as control characters. Tabs and carriage returns
// are refused, so a file saved with CRLF line ends does not read.
bool ControlFree(std::string_view line) {
    for (unsigned char c : line)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// Fills the caller's header in place. Lines may come in any order; a repeated one replaces the
// earlier value, except that stored values add up. Only the game line is required, which Read()
// checks at "begin".
struct HeaderParser {
    Header& header;
    const std::string& expectedGame;
    bool sawGame = false;

    // Empty when the line was understood.
    std::string Take(std::string_view line) {
        std::string_view rest;
        if (SplitKeyword(line, "game", rest)) {
            if (rest != expectedGame)
                return "recorded by " + std::string(rest) + ", this is " + expectedGame +
                       "; a replay plays back only in the game that recorded it";
            header.game = std::string(rest);
            sawGame = true;
            return {};
        }
        if (SplitKeyword(line, "seed", rest))
            return ParseNumber(rest, header.seed) ? "" : "the seed is not a number";
        if (SplitKeyword(line, "screen", rest)) return TakeScreen(rest);
        if (SplitKeyword(line, "start", rest) || SplitKeyword(line, "scene", rest)) {
            header.firstScene = std::string(rest);
            // Both keywords start with 's', so the second letter tells "start" from "scene".
            header.startedAsARun = line[0] == 's' && line[1] == 't';
            return {};
        }
        if (SplitKeyword(line, "store", rest)) return TakeStoredValue(rest);
        return "unknown header line";
    }

    std::string TakeScreen(std::string_view rest) {
        // The split is at the first space, so in "1280 720 60" the height would be "720 60", which
        // is not a number and is refused.
        const std::size_t space = rest.find(' ');
        if (space == std::string_view::npos) return "screen takes a width and a height";
        int w = 0, h = 0;
        if (!ParseNumber(rest.substr(0, space), w) || !ParseNumber(rest.substr(space + 1), h) || w < 1 || h < 1 ||
            w > 16384 || h > 16384)
            return "the screen size is not two numbers from 1 to 16384";
        header.screenWidth = w;
        header.screenHeight = h;
        return {};
    }

    // store int|float|string KEY VALUE, the key and the value escaped.
    std::string TakeStoredValue(std::string_view rest) {
        StoredValue v;
        std::string_view after;
        if (SplitKeyword(rest, "int", after)) v.type = PrefType::Int;
        else if (SplitKeyword(rest, "float", after)) v.type = PrefType::Float;
        else if (SplitKeyword(rest, "string", after)) v.type = PrefType::String;
        else return "a stored value is int, float or string";
        // The first space ends the key and all after it is the value, so this relies on Escape()
        // leaving no plain space in a key.
        const std::size_t space = after.find(' ');
        if (space == std::string_view::npos) return "a stored key is followed by its value";
        if (!Unescape(after.substr(0, space), v.key) || v.key.empty()) return "a stored key is badly escaped";
        if (!Unescape(after.substr(space + 1), v.text)) return "a stored value is badly escaped";
        // The numbers are parsed only to check them; the value stays as text in the header.
        int i = 0;
        float f = 0;
        if (v.type == PrefType::Int && !ParseNumber(std::string_view(v.text), i)) return "the stored int is not a 32-bit number";
        if (v.type == PrefType::Float && !ParseFloat(v.text, f)) return "the stored float is not a finite number";
        header.store.push_back(std::move(v));
        return {};
    }
};

// A step line: "frame DELTA" or a replayable console line.
std::string TakeStep(std::string_view line, std::vector<Step>& steps, std::size_t offset) {
    std::string_view rest;
    if (SplitKeyword(line, "frame", rest)) {
        float delta = 0;
        // The finite check in ParseFloat() matters here, since a NaN would pass both comparisons.
        if (!ParseFloat(rest, delta) || delta < 0 || delta > 10) return "a frame step is seconds from 0 to 10";
        steps.push_back(Step{Step::Kind::Frame, {}, delta, offset});
        return {};
    }
    // Lexed here only to check it, so a malformed line fails while reading and not halfway through
    // a playback. The step keeps the line as written. A quoted first word is not taken as a
    // command name.
    console::LexResult lexed = console::Lex(std::string(line));
    if (!lexed.error.empty()) return lexed.error;
    if (lexed.words.empty() || lexed.words[0].quoted || !IsReplayableCommand(lexed.words[0].head))
        return "not an input a replay can hold";
    steps.push_back(Step{Step::Kind::Input, std::string(line), 0, offset});
    return {};
}

// What makes any line of a replay unreadable, whatever it says.
std::string LineFault(std::string_view line) {
    if (line.size() > kMaxLineBytes) return "line too long";
    if (!ControlFree(line)) return "control characters in a line";
    return {};
}

// Drops inputs after the last frame: no frame consumed them.
void DropUnconsumedInputs(std::vector<Step>& steps) {
    while (!steps.empty() && steps.back().kind == Step::Kind::Input) steps.pop_back();
}

}  // namespace

bool IsReplayableCommand(const std::string& command) {
    for (const char* known : kReplayable)
        if (command == known) return true;
    return false;
}

// Read() expects the magic line first and takes everything after "begin" as steps, so those two
// must stay at the ends. An empty first scene writes no line.
void WriteHeader(std::ostream& out, const Header& h) {
    out << kMagic << ' ' << kFormatVersion << '\n';
    out << "game " << h.game << '\n';
    out << "seed " << h.seed << '\n';
    out << "screen " << h.screenWidth << ' ' << h.screenHeight << '\n';
    if (!h.firstScene.empty()) out << (h.startedAsARun ? "start " : "scene ") << h.firstScene << '\n';
    for (const StoredValue& v : h.store)
        out << "store " << TypeWord(v.type) << ' ' << Escape(v.key) << ' ' << Escape(v.text) << '\n';
    out << "begin\n";
}

void AppendFrameLine(std::string& out, float delta) {
    char buffer[48];
    // Nine significant digits bring any finite float back exactly, so a played frame gets the very
    // step that was recorded: 1/60 is written as 0.0166666675.
    const int length = std::snprintf(buffer, sizeof buffer, "frame %.9g\n", static_cast<double>(delta));
    // snprintf returns a negative number on failure, or the length it wanted when the buffer is
    // too small; the clamp keeps the append within what was written.
    out.append(buffer, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1)));
}

ReadResult Read(const std::string& name, const std::string& text, const std::string& expectedGame) {
    if (text.size() > kMaxFileBytes) return {std::nullopt, name + ":0: too large for a replay"};
    LineReader lines(name, text);
    Replay replay;
    std::string_view line;
    std::string_view rest;
    if (!lines.Next(line) || !SplitKeyword(line, kMagic, rest))
        return {std::nullopt, lines.Error("not a Silverback replay")};
    int format = 0;
    if (!ParseNumber(rest, format) || format != kFormatVersion)
        return {std::nullopt, lines.Error("replay format " + std::string(rest) + "; this game reads format " +
                                          std::to_string(kFormatVersion))};
    HeaderParser header{replay.header, expectedGame};
    bool begun = false;
    while (lines.Next(line)) {
        // Even a cut line that would parse cannot be trusted: "frame 0.0166" may be left over from
        // "frame 0.0166666675". When the cut falls inside the header, "begin" was never reached
        // and the check after the loop refuses the file.
        if (lines.LastLineCutShort()) break;  // a recording killed mid-line: keep what came before
        std::string error = LineFault(line);
        if (!error.empty()) return {std::nullopt, lines.Error(error)};
        if (line.empty()) continue;
        if (!begun) {
            if (line == "begin") {
                if (!header.sawGame) return {std::nullopt, lines.Error("the header does not say which game made it")};
                begun = true;
                continue;
            }
            error = header.Take(line);
        } else {
            // The line is a view into `text`, so the pointer difference is its byte offset, kept
            // in the step so that a later failure can name its place.
            error = TakeStep(line, replay.steps, static_cast<std::size_t>(line.data() - text.data()));
        }
        if (!error.empty()) return {std::nullopt, lines.Error(error)};
    }
    if (!begun) return {std::nullopt, name + ":" + std::to_string(text.size()) + ": the header never ends (no \"begin\")"};
    DropUnconsumedInputs(replay.steps);
    return {std::move(replay), {}};
}

// Like the step part of Read(), but without a header or a limit on the total size. One bad line
// discards all steps and returns nothing, with `error` naming the place.
std::optional<std::vector<Step>> ReadSteps(const std::string& name, const std::string& text, std::string& error) {
    LineReader lines(name, text);
    std::vector<Step> steps;
    std::string_view line;
    while (lines.Next(line)) {
        if (lines.LastLineCutShort()) break;
        error = LineFault(line);
        if (error.empty() && !line.empty())
            error = TakeStep(line, steps, static_cast<std::size_t>(line.data() - text.data()));
        if (!error.empty()) {
            error = lines.Error(error);
            return std::nullopt;
        }
    }
    DropUnconsumedInputs(steps);
    return steps;
}

// The size limit is handed to the file read as well, so it applies before Read() sees any text.
ReadResult ReadFile(const std::string& path, const std::string& expectedGame) {
    BoundedRead read = ReadBoundedFile(path, kMaxFileBytes);
    if (!read.text) return {std::nullopt, path + ": cannot read the replay: " + read.error};
    return Read(path, *read.text, expectedGame);
}

}  // namespace sb::replay
