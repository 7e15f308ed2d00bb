/*
 * Applies each input to the game's state at once, then notes the matching console line if the
 * recorder is recording. The small helpers turn numbers, names and pointer actions into words for
 * those lines. Noted lines wait in the recorder until the next frame begins, so the order of calls
 * here is the order in which a replay repeats them.
 */
#include "platform/replay/InputFeed.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/replay/Recorder.h"

namespace sb::replay::InputFeed {
namespace {

// Nine significant digits are enough to read back the very same float: 0.1f is written as
// 0.100000001.
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

// Key names such as "Left Shift" hold spaces; the console reads them quoted.
std::string KeyWord(std::string_view key) {
    if (key.find(' ') == std::string_view::npos && key.find('"') == std::string_view::npos) return std::string(key);
    return "\"" + std::string(key) + "\"";
}

// Move shares the final return, which also covers a value outside the enum.
const char* ActionWord(Input::PointerAction action) {
    switch (action) {
        case Input::PointerAction::Down: return "down";
        case Input::PointerAction::Up: return "up";
        case Input::PointerAction::Move: break;
    }
    return "move";
}

}  // namespace

// KeyWord adds quotes but escapes none, so a name that itself holds a quote reaches the input
// state without being noted.
void Key(std::string_view key, bool down) {
    Input::QueueKey(key, down);
    Recorder& r = Recorder::Get();
    if (r.recording() && key.find('"') == std::string_view::npos)
        r.Note("key " + KeyWord(key) + (down ? " down" : " up"));
}

void Pointer(glm::vec2 position, Input::PointerAction action, int button) {
    Input::QueuePointer(position, action, button);
    Recorder& r = Recorder::Get();
    if (r.recording())
        r.Note("pointer " + Number(position.x) + " " + Number(position.y) + " " + ActionWord(action) + " " +
               std::to_string(button));
}

void Wheel(float notches) {
    Input::QueueWheel(notches);
    Recorder& r = Recorder::Get();
    if (r.recording()) r.Note("wheel " + Number(notches));
}

void Axis(std::string_view axis, float value) {
    Input::SetAxis(axis, value);
    Recorder& r = Recorder::Get();
    // NaN is written as the word "release", so it never goes through Number.
    if (r.recording()) r.Note("axis " + KeyWord(axis) + " " + (std::isnan(value) ? std::string("release") : Number(value)));
}

void ScreenSize(int width, int height) {
    // An unchanged size returns early, which keeps repeated reports out of the recording.
    if (width == Screen::width() && height == Screen::height()) return;
    Screen::SetSize(width, height);
    Recorder& r = Recorder::Get();
    if (r.recording()) r.Note("window " + std::to_string(width) + " " + std::to_string(height));
}

}  // namespace sb::replay::InputFeed
