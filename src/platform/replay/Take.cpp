/*
 * Packs a scene's frames into one byte buffer as they arrive and unpacks them into replay lines
 * when the take is to be watched. Append() hands each frame to Keep(), which stores it as text, as
 * a tagged step or as a repeat count; Lines() reverses that and Steps() parses the result. Records
 * are read from the front, since a repeat has meaning only after the step before it. Once the take
 * has ended or overflowed, no frame is added.
 */
#include "platform/replay/Take.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/services/DebugLog.h"

namespace sb::replay {
namespace {

// A level of a few minutes fits without the buffer growing.
constexpr std::size_t kFirstReserve = 64u << 10;

// Tags that begin a kept frame; replay lines are text and never begin with them.
constexpr char kStepTag = '\x01';
constexpr char kRepeatTag = '\x02';
constexpr std::uint16_t kMostRepeats = 0xFFFF;

// The step of a frame that carries nothing else, when its line reads back exactly from it.
// `scratch` keeps its capacity from frame to frame.
std::optional<float> PlainStep(std::string_view frameLines, std::string& scratch) {
    constexpr std::string_view kFrame = "frame ";
    if (frameLines.substr(0, kFrame.size()) != kFrame || frameLines.find('\n') != frameLines.size() - 1) return {};
    float step = 0;
    const char* first = frameLines.data() + kFrame.size();
    const char* last = frameLines.data() + frameLines.size() - 1;
    if (std::from_chars(first, last, step).ptr != last) return {};
    scratch.clear();
    AppendFrameLine(scratch, step);
    // The text must match byte for byte, because Lines() rebuilds it from the float alone. This
    // also turns away a line with no number, where the parse leaves the step at 0.
    if (scratch != frameLines) return {};
    return step;
}

template <class T>
void AppendBytes(std::string& out, T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

template <class T>
T ReadBytes(const std::string& in, std::size_t at) {
    T value;
    // Copied rather than cast, since a value may sit at any offset in the buffer, aligned or not.
    std::memcpy(&value, in.data() + at, sizeof value);
    return value;
}

}  // namespace

Take::Take(StartState start, std::size_t maxBytes) : start_(std::move(start)), maxBytes_(maxBytes) {
    kept_.reserve(std::min(kFirstReserve, maxBytes_));
}

bool Take::Append(std::string_view frameLines) {
    if (overflowed_ || ended()) return false;
    if (!Keep(frameLines)) {
        overflowed_ = true;
        // Assigning a new string lets the large buffer go, where clear() would keep its capacity.
        kept_ = std::string();
        char size[32];
        std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(maxBytes_) / (1 << 20));
        Debug::Warn("replay: the recording of " + start_.scene + " passed " + size +
                    "; it is dropped and this level cannot be watched again");
        return false;
    }
    ++frames_;
    return true;
}

// False, keeping nothing, when the frame would take the take past its bound.
bool Take::Keep(std::string_view frameLines) {
    const std::optional<float> step = PlainStep(frameLines, scratch_);
    const bool again = step && step == lastStep_;
    // A count grows in place, so a run of equal steps goes on fitting even when the buffer is
    // full. At 65535 it can hold no more, and a new repeat record begins.
    if (again && repeatAt_ != std::string::npos) {
        const auto repeats = ReadBytes<std::uint16_t>(kept_, repeatAt_);
        if (repeats < kMostRepeats) {
            const auto more = static_cast<std::uint16_t>(repeats + 1);
            std::memcpy(kept_.data() + repeatAt_, &more, sizeof more);
            return true;
        }
    }
    // Three frames of step 0.5 cost 5 bytes for the first, 3 for the second with a count of 1, and
    // nothing for the third, which makes the count 2.
    const std::size_t size = !step ? frameLines.size() : again ? 1 + sizeof(std::uint16_t) : 1 + sizeof(float);
    if (kept_.size() + size > maxBytes_) return false;
    if (!step) {
        kept_ += frameLines;
        // Forgetting the step makes the next plain frame start a new record; adding to the old
        // count would move it ahead of these lines.
        lastStep_.reset();
        repeatAt_ = std::string::npos;
    } else if (again) {
        kept_ += kRepeatTag;
        repeatAt_ = kept_.size();
        AppendBytes<std::uint16_t>(kept_, 1);
    } else {
        kept_ += kStepTag;
        AppendBytes(kept_, *step);
        lastStep_ = *step;
        repeatAt_ = std::string::npos;
    }
    return true;
}

// The frames as the replay lines they were recorded as.
std::string Take::Lines() const {
    std::string lines;
    std::string step;
    for (std::size_t at = 0; at < kept_.size();) {
        if (kept_[at] == kStepTag) {
            step.clear();
            AppendFrameLine(step, ReadBytes<float>(kept_, at + 1));
            lines += step;
            at += 1 + sizeof(float);
        } else if (kept_[at] == kRepeatTag) {
            for (auto n = ReadBytes<std::uint16_t>(kept_, at + 1); n > 0; --n) lines += step;
            at += 1 + sizeof(std::uint16_t);
        } else {
            // One line is copied per pass, so the byte after each newline is checked for a tag.
            // With no newline left, the rest of the buffer is taken.
            const std::size_t end = std::min(kept_.find('\n', at), kept_.size() - 1) + 1;
            lines.append(kept_, at, end - at);
            at = end;
        }
    }
    return lines;
}

void Take::End(std::uint64_t endDigest) {
    // The first digest stands, because watching the same take a second time calls this again.
    if (!ended()) endDigest_ = endDigest;
}

std::optional<std::vector<Step>> Take::Steps(std::string& error) const {
    return ReadSteps("the recording of " + start_.scene, Lines(), error);
}

}  // namespace sb::replay
