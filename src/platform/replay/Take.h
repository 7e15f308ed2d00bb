// One scene recorded in memory from its start, to be watched again: what it
// started from, and every frame's inputs and step as replay lines.  Bounded:
// a scene left running for hours stops adding to its take, which is then
// dropped (it could no longer be played to its end).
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
    // Some twelve hours of frames at 60 fps (a frame line is about 19 bytes), fewer of busy play.
    static constexpr std::size_t kMaxBytes = 48u << 20;

    explicit Take(StartState start, std::size_t maxBytes = kMaxBytes);

    const StartState& start() const { return start_; }
    // A frame's lines, ending with its "frame" line.  False once the take is
    // over its bound: it keeps nothing more, and says so once.
    bool Append(std::string_view frameLines);
    bool overflowed() const { return overflowed_; }
    std::size_t frames() const { return frames_; }
    std::size_t bytes() const { return lines_.size(); }

    // The take ends where watching it began; the digest of the state there is
    // what its playback must end in.
    void End(std::uint64_t endDigest);
    bool ended() const { return endDigest_.has_value(); }
    std::uint64_t endDigest() const { return endDigest_.value_or(0); }

    // The recorded steps, read back; empty with `error` set when a line does not read.
    std::optional<std::vector<Step>> Steps(std::string& error) const;

private:
    StartState start_;
    std::size_t maxBytes_;
    std::string lines_;
    std::size_t frames_ = 0;
    bool overflowed_ = false;
    std::optional<std::uint64_t> endDigest_;
};

}  // namespace sb::replay
