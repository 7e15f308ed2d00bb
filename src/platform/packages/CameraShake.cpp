// Camera shake: a single decaying wobble; a new shake while one runs keeps the
// stronger of the two and restarts the decay.
#include "platform/packages/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/packages/PackageFrames.h"

namespace sb::CameraShake {
namespace {

// duration is above zero whenever left is, which keeps the divisions by it valid.
struct State {
    float strength = 0;
    float duration = 0;
    float left = 0;
    float elapsed = 0;
    int count = 0;
};
State state;
bool enabled = true;

}  // namespace

void Shake(float strength, float seconds) {
    // Counted before the check, so a shake with no strength or length still counts.
    ++state.count;
    if (seconds <= 0 || strength <= 0) return;
    // What the decay has left of the running shake: 0.4 over 0.35 s with 0.175 s to go is 0.2, so
    // a new 0.1 starts at 0.2.
    const float remaining = state.left > 0 ? state.strength * state.left / state.duration : 0;
    state.strength = std::max(strength, remaining);
    state.duration = seconds;
    state.left = seconds;
}

glm::vec3 Offset() {
    if (!enabled || state.left <= 0) return glm::vec3(0);
    const float amplitude = state.strength * state.left / state.duration;
    // Shake leaves elapsed alone, so a restart changes the size of the wobble but not its phase.
    const float t = state.elapsed;
    return amplitude * glm::vec3(std::sin(t * 61.0f), std::sin(t * 47.0f + 1.3f), 0.0f);
}

void SetEnabled(bool on) { enabled = on; }

bool Enabled() { return enabled; }

int ShakeCount() { return state.count; }

void Advance(float dt) {
    if (state.left <= 0) return;
    state.elapsed += dt;
    state.left = std::max(0.0f, state.left - dt);
}

void Reset() { state = State{}; }

void RegisterFrameHooks() { PackageFrames::Register({[] { Advance(Time::deltaTime()); }, Reset}); }

}  // namespace sb::CameraShake
