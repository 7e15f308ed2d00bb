// Frame time, game time and the global time scale.  Game time is real time
// scaled; fixed steps are 0.02 s of game time; a frame counts at most 1/3 s.
#pragma once

#include <cstdint>

namespace sb {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;
    // The fastest the game may run: a frame then holds at most about 170 fixed steps.
    static constexpr float kMaxTimeScale = 10.0f;

    static float deltaTime();          // scaled; the fixed step inside fixed updates
    static float unscaledDeltaTime();
    static float time();               // game seconds since the run began
    static float unscaledTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale();
    static void SetTimeScale(float scale);  // clamped to 0..kMaxTimeScale; NaN is ignored
    static std::uint64_t frameCount();

    // The clock as it stands between frames.  Saved where a stretch of play
    // begins, so that stretch can be run again on the same clock.
    struct State {
        double time = 0;
        double unscaledTime = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        std::uint64_t frames = 0;
    };
    static State Save();
    static void Restore(const State& state);

    // Engine side.
    // A frame of a suspended game passes real time only.
    static void BeginFrame(float realDelta, bool gameSuspended);
    static void EnterFixedStep();
    static void LeaveFixedStep();
    static void Reset();
};

}  // namespace sb
