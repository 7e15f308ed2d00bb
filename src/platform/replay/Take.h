// One scene recorded in memory from its start, to be watched again: what it
// started from, and every frame's inputs and step as replay lines.  Bounded:
// a scene left running for hours stops adding to its take, which is then
// dropped (it could no longer be played to its end).
// Most frames carry no input, only their step; those are kept as the step's four
// bytes, and a run of equal steps as one count, so an idle minute costs a few bytes
// and a busy one some 300 bytes a second rather than the lines' 1,100.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replay/ReplayFile.h"
#include "platform/replay/StartState.h"

namespace sb::replay {

class Take {
public:
    // Many hours of frames at 60 fps, fewer of busy play.
    static constexpr std::size_t kMaxBytes = 48u << 20;

    explicit Take(StartState start, std::size_t maxBytes = kMaxBytes);

    const StartState& start() const { return start_; }
    // A frame's lines, ending with its "frame" line.  False once the take is
    // over its bound: it keeps nothing more, and says so once.
    bool Append(std::string_view frameLines);
    bool overflowed() const { return overflowed_; }
    std::size_t frames() const { return frames_; }
    std::size_t bytes() const { return kept_.size(); }  // what the take holds in memory

    // The take ends where watching it began; the digest of the state there is
    // what its playback must end in.
    void End(std::uint64_t endDigest);
    bool ended() const { return endDigest_.has_value(); }
    std::uint64_t endDigest() const { return endDigest_.value_or(0); }

    // The recorded steps, read back; empty with `error` set when a line does not read.
    std::optional<std::vector<Step>> Steps(std::string& error) const;

private:
    bool Keep(std::string_view frameLines);
    std::string Lines() const;

    StartState start_;
    std::size_t maxBytes_;
    // Frames with inputs as their lines; a frame that is only its step as a tag and the
    // step; a repeat of the step before as a tag and a count.
    std::string kept_;
    std::size_t repeatAt_ = std::string::npos;  // the count that the next equal step adds to
    std::optional<float> lastStep_;  // of the last frame kept as its step alone
    std::string scratch_;
    std::size_t frames_ = 0;
    bool overflowed_ = false;
    std::optional<std::uint64_t> endDigest_;
};

}  // namespace sb::replay
