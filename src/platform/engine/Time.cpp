/*
 * Holds the one clock of the program, which BeginFrame advances and the other functions read or
 * set. Times add up in doubles and are handed out as floats, so that many short frames do not lose
 * precision in the sum.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace sb {
namespace {

// Save and Restore copy only the State part, so inFixedStep is neither saved nor overwritten.
struct Clock : Time::State {
    bool inFixedStep = false;
};
Clock clock;

}  // namespace

float Time::deltaTime() { return clock.inFixedStep ? kFixedDeltaTime : clock.delta; }
float Time::unscaledDeltaTime() { return clock.unscaledDelta; }
float Time::time() { return static_cast<float>(clock.time); }
float Time::unscaledTime() { return static_cast<float>(clock.unscaledTime); }
float Time::timeScale() { return clock.scale; }
void Time::SetTimeScale(float scale) {
    if (scale == scale) clock.scale = std::clamp(scale, 0.0f, kMaxTimeScale);
}
std::uint64_t Time::frameCount() { return clock.frames; }

void Time::BeginFrame(float realDelta, bool gameSuspended) {
    clock.unscaledDelta = std::clamp(realDelta, 0.0f, kMaxFrameTime);
    // Scaling comes after the cap: a frame of 0.5 s at scale 2 counts as 1/3 s of real time and
    // 2/3 s of game time.
    clock.delta = gameSuspended ? 0.0f : clock.unscaledDelta * clock.scale;
    clock.unscaledTime += clock.unscaledDelta;
    clock.time += clock.delta;
    ++clock.frames;
}

void Time::EnterFixedStep() { clock.inFixedStep = true; }
void Time::LeaveFixedStep() { clock.inFixedStep = false; }

Time::State Time::Save() { return clock; }
void Time::Restore(const State& state) { static_cast<State&>(clock) = state; }

void Time::Reset() { clock = Clock{}; }

}  // namespace sb
