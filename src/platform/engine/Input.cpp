/*
 * Turns queued key, pointer and wheel events into the state that game code polls during a frame.
 * The Queue functions only store what arrives; BeginFrame replays it in arrival order onto one
 * shared State, so keys, buttons, pointer and wheel hold steady until the next BeginFrame.
 * SetAxis, Reset and RestoreHeld bypass the queue and act at once. The held sets persist across
 * frames, while the pressed and released ones are rebuilt in each.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/ControlBindings.h"
#include "platform/engine/ObjectIndex.h"

namespace sb::Input {
namespace {

struct QueuedEvent {
    enum class Kind { Key, Pointer } kind;
    std::string key;
    bool down = false;
    glm::vec2 position{0};
    PointerAction action = PointerAction::Move;
    int button = 0;
};

constexpr int kButtons = 3;

struct State {
    std::unordered_set<std::string, StringHash, std::equal_to<>> held, pressed, released;
    bool buttonHeld[kButtons] = {}, buttonPressed[kButtons] = {}, buttonReleased[kButtons] = {};
    glm::vec2 pointer{0}, previousPointer{0};
    std::unordered_map<std::string, float, StringHash, std::equal_to<>> axes;
    std::vector<QueuedEvent> queue;
    float queuedWheel = 0, wheel = 0;
};

State& S() {
    static State state;
    return state;
}

bool ValidButton(int b) { return b >= 0 && b < kButtons; }

// Two keys on the same side count once, so the result is -1, 0 or 1; opposite sides held together
// cancel to 0.
float KeyAxis(std::string_view negA, std::string_view negB, std::string_view posA, std::string_view posB) {
    float v = 0;
    if (GetKey(negA) || GetKey(negB)) v -= 1;
    if (GetKey(posA) || GetKey(posB)) v += 1;
    return v;
}

}  // namespace

bool GetKey(std::string_view key) { return S().held.contains(key); }
bool GetKeyDown(std::string_view key) { return S().pressed.contains(key); }
bool GetKeyUp(std::string_view key) { return S().released.contains(key); }

std::string FirstKeyDown(bool gamepad) {
    std::string first;
    // The set has no fixed order, so the smallest name is kept to make the answer repeatable.
    for (const std::string& key : S().pressed)
        if (ControlBindings::IsGamepadName(key) == gamepad && (first.empty() || key < first)) first = key;
    return first;
}
bool GetMouseButton(int b) { return ValidButton(b) && S().buttonHeld[b]; }
bool GetMouseButtonDown(int b) { return ValidButton(b) && S().buttonPressed[b]; }
bool GetMouseButtonUp(int b) { return ValidButton(b) && S().buttonReleased[b]; }
glm::vec2 MousePosition() { return S().pointer; }
glm::vec2 MouseDelta() { return S().pointer - S().previousPointer; }

float GetAxis(std::string_view axis) {
    // A set value wins over keys, pointer and wheel, and is returned unscaled; it also answers for
    // names that IsAxis does not know.
    if (auto it = S().axes.find(axis); it != S().axes.end()) return it->second;
    if (axis == "Horizontal") return KeyAxis(ControlBindings::Key("TurnLeft"), "Left", ControlBindings::Key("TurnRight"), "Right");
    if (axis == "Vertical") return KeyAxis(ControlBindings::Key("Back"), "Down", ControlBindings::Key("Forward"), "Up");
    // Pointer movement in the game's sense: right and up are positive.
    if (axis == "Mouse X") return MouseDelta().x * 0.1f;
    // Window y grows downward, hence the sign: moving from y 300 to 280 is a delta of -20 and
    // reads as +2.
    if (axis == "Mouse Y") return -MouseDelta().y * 0.1f;
    if (axis == "Mouse ScrollWheel") return S().wheel * 0.1f;
    return 0;
}

bool IsAxis(std::string_view axis) {
    for (std::string_view known : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"})
        if (axis == known) return true;
    return false;
}

void QueueKey(std::string_view key, bool down) {
    QueuedEvent e{QueuedEvent::Kind::Key, std::string(key), down};
    S().queue.push_back(std::move(e));
}

void QueuePointer(glm::vec2 position, PointerAction action, int button) {
    QueuedEvent e{QueuedEvent::Kind::Pointer, {}, false};
    e.position = position;
    e.action = action;
    e.button = button;
    S().queue.push_back(std::move(e));
}

void QueueWheel(float notches) { S().queuedWheel += notches; }

void SetAxis(std::string_view axis, float value) {
    // NaN never equals itself, so it could not serve as a stored value to compare against; here it
    // removes the override and the axis reads from its devices again.
    if (std::isnan(value)) S().axes.erase(std::string(axis));
    else S().axes[std::string(axis)] = value;
}

void BeginFrame() {
    State& s = S();
    s.pressed.clear();
    s.released.clear();
    for (int b = 0; b < kButtons; ++b) s.buttonPressed[b] = s.buttonReleased[b] = false;
    // Must precede the replay: several moves in one queue then add up to a single delta from last
    // frame's position.
    s.previousPointer = s.pointer;
    s.wheel = std::exchange(s.queuedWheel, 0.0f);
    for (QueuedEvent& e : s.queue) {
        if (e.kind == QueuedEvent::Kind::Key) {
            // A repeated down for a held key is ignored, so key repeat gives no second press. Down
            // then up in one queue leaves the key in both pressed and released but not in held.
            if (e.down && !s.held.contains(e.key)) {
                s.held.insert(e.key);
                s.pressed.insert(e.key);
            } else if (!e.down && s.held.erase(e.key)) {
                s.released.insert(e.key);
            }
            continue;
        }
        // The position is taken from every pointer event, even one whose button is out of range.
        s.pointer = e.position;
        if (!ValidButton(e.button) || e.action == PointerAction::Move) continue;
        const bool down = e.action == PointerAction::Down;
        if (down && !s.buttonHeld[e.button]) s.buttonPressed[e.button] = true;
        if (!down && s.buttonHeld[e.button]) s.buttonReleased[e.button] = true;
        s.buttonHeld[e.button] = down;
    }
    s.queue.clear();
}

void Reset() { S() = State{}; }

Held SaveHeld() {
    const State& s = S();
    Held held;
    held.keys.assign(s.held.begin(), s.held.end());
    // Sorting makes equal states save identically, whatever the hash order.
    std::sort(held.keys.begin(), held.keys.end());
    for (int b = 0; b < kButtons; ++b) held.buttons[b] = s.buttonHeld[b];
    held.pointer = s.pointer;
    held.axes.assign(s.axes.begin(), s.axes.end());
    std::sort(held.axes.begin(), held.axes.end());
    return held;
}

void RestoreHeld(const Held& held) {
    State& s = S();
    // Starting from an empty State also clears wheel movement and axes missing from the saved
    // copy.
    s = State{};
    s.held.insert(held.keys.begin(), held.keys.end());
    for (int b = 0; b < kButtons; ++b) s.buttonHeld[b] = held.buttons[b];
    // Setting both positions makes MouseDelta zero until the pointer next moves.
    s.pointer = s.previousPointer = held.pointer;
    s.axes.insert(held.axes.begin(), held.axes.end());
}

}  // namespace sb::Input

namespace sb::Screen {
namespace {
int screenWidth = 1280, screenHeight = 720;
}
int width() { return screenWidth; }
int height() { return screenHeight; }
void SetSize(int w, int h) {
    // Each dimension is checked separately, so a zero or negative one keeps its old value while
    // the other still changes.
    if (w > 0) screenWidth = w;
    if (h > 0) screenHeight = h;
}
}  // namespace sb::Screen
