/*
 * Collects a scene's frame lines in one string until the take ends or outgrows its bound, and
 * parses them only when Steps is called.
 */
#include "platform/replay/Take.h"

#include <algorithm>
#include <cstdio>

#include "platform/services/DebugLog.h"

namespace sb::replay {
namespace {

// A level of a few minutes fits without the buffer growing.
constexpr std::size_t kFirstReserve = 256u << 10;

}  // namespace

Take::Take(StartState start, std::size_t maxBytes) : start_(std::move(start)), maxBytes_(maxBytes) {
    lines_.reserve(std::min(kFirstReserve, maxBytes_));
}

bool Take::Append(std::string_view frameLines) {
    if (overflowed_ || ended()) return false;
    // Checked before adding, so a take may fill exactly maxBytes_. The first frame past that sets
    // the flag that turns later calls away, which keeps the warning to one.
    if (lines_.size() + frameLines.size() > maxBytes_) {
        overflowed_ = true;
        lines_ = std::string();
        char size[32];
        std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(maxBytes_) / (1 << 20));
        Debug::Warn("replay: the recording of " + start_.scene + " passed " + size +
                    "; it is dropped and this level cannot be watched again");
        return false;
    }
    lines_ += frameLines;
    ++frames_;
    return true;
}

void Take::End(std::uint64_t endDigest) {
    // A second call changes nothing: the first digest stands.
    if (!ended()) endDigest_ = endDigest;
}

std::optional<std::vector<Step>> Take::Steps(std::string& error) const {
    return ReadSteps("the recording of " + start_.scene, lines_, error);
}

}  // namespace sb::replay
