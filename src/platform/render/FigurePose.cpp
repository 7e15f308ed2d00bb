// Keyframe-free poses: each state is a few lines of curves over its time.
#include "platform/render/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace sb::render {
namespace {

// Passed to Wave as full cycles, and one cycle swings both legs forward once, so 1.1 gives about
// 2.2 footfalls a second.
constexpr float kWalkStepsPerSecond = 1.1f;
constexpr float kRunStepsPerSecond = 2.0f;
constexpr float kAttackSeconds = 0.9f;
constexpr float kSwipeSeconds = 0.8f;
// The gorilla's leap lands one second after it starts, when its blast goes off.
constexpr float kCrouchSeconds = 0.25f;
// Crouch and air time must add up to the one second of the leap: 0.25 + 0.75.
constexpr float kAirSeconds = 0.75f;
constexpr float kJumpHeight = 2.6f;
constexpr float kFallSeconds = 1.0f;

float Wave(float time, float cyclesPerSecond) {
    return std::sin(time * cyclesPerSecond * glm::two_pi<float>());
}

// Eases in and out. The clamp lets callers pass a share past its end and get the final value held,
// which the strikes in Smash and Swipe rely on.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Looping time through a cycle, as a share 0..1.
float Phase(float time, float seconds) {
    // fmod keeps the sign of its first argument, so a negative time needs the wrap below: -0.225 s
    // of 0.9 gives -0.25, then 0.75.
    float phase = std::fmod(time, seconds) / seconds;
    return phase < 0.0f ? phase + 1.0f : phase;
}

FigurePose Idle(float t) {
    FigurePose pose;
    float breath = Wave(t, 0.4f);
    pose.lift = 0.02f * breath;
    pose.lean = 2.0f * breath;
    pose.armSwingLeft = pose.armSwingRight = 3.0f * breath;
    pose.armSpreadLeft = pose.armSpreadRight = 6.0f;
    pose.tailSway = 8.0f * Wave(t, 0.3f);
    return pose;
}

// Each arm swings against the leg on its own side. The amplitudes and lean are in degrees, and the
// lean is added to the body plan's resting lean.
FigurePose Stride(float t, float stepsPerSecond, float legAmplitude, float armAmplitude, float lean) {
    FigurePose pose;
    float step = Wave(t, stepsPerSecond);
    pose.legSwingLeft = legAmplitude * step;
    pose.legSwingRight = -legAmplitude * step;
    pose.armSwingLeft = -armAmplitude * step;
    pose.armSwingRight = armAmplitude * step;
    pose.armSpreadLeft = pose.armSpreadRight = 8.0f;
    // The absolute value makes the body rise twice per cycle, once for each leg's forward swing,
    // highest when the legs are farthest apart.
    pose.lift = 0.06f * std::abs(Wave(t, stepsPerSecond));
    pose.lean = lean;
    pose.twist = 5.0f * step;
    pose.tailSway = 15.0f * step;
    return pose;
}

// Both fists rise over the head, then hammer down in front.
FigurePose Smash(float t) {
    FigurePose pose;
    float p = Phase(t, kAttackSeconds);
    // The rise takes 0.55 of the 0.9 s cycle (0.495 s) and the blow 0.15 (0.135 s). Both halves
    // meet at 165 degrees; from p = 0.7 the arms stay at 20 until the cycle restarts.
    float arms = p < 0.55f ? Mix(10.0f, 165.0f, Smooth(p / 0.55f)) : Mix(165.0f, 20.0f, Smooth((p - 0.55f) / 0.15f));
    pose.armSwingLeft = pose.armSwingRight = arms;
    pose.armSpreadLeft = pose.armSpreadRight = 12.0f;
    pose.lean = p < 0.55f ? Mix(0.0f, -12.0f, Smooth(p / 0.55f)) : Mix(-12.0f, 30.0f, Smooth((p - 0.55f) / 0.15f));
    pose.lift = p < 0.55f ? 0.1f * Smooth(p / 0.55f) : -0.15f * Smooth((p - 0.55f) / 0.15f);
    pose.headPitch = -10.0f;
    return pose;
}

// The right arm drawn back with the torso turned right, then swept across the front.
FigurePose Swipe(float t) {
    FigurePose pose;
    float p = Phase(t, kSwipeSeconds);
    // Wind-up ends at 0.36 s and the strike at 0.52 s of the 0.8 s cycle. The twist and right arm
    // switch curves at p = 0.45, where the values agree, so changing one end means changing its
    // partner.
    float windUp = Smooth(p / 0.45f), strike = Smooth((p - 0.45f) / 0.2f);
    pose.twist = p < 0.45f ? Mix(0.0f, 35.0f, windUp) : Mix(35.0f, -40.0f, strike);
    pose.armSpreadRight = p < 0.45f ? Mix(10.0f, 80.0f, windUp) : 80.0f;
    pose.armSwingRight = p < 0.45f ? Mix(0.0f, -20.0f, windUp) : Mix(-20.0f, 70.0f, strike);
    pose.armSwingLeft = 15.0f;
    pose.lean = 10.0f;
    return pose;
}

// Crouch, spring up with the arms thrown high, land.
FigurePose Leap(float t) {
    FigurePose pose;
    if (t < kCrouchSeconds) {
        float c = Smooth(t / kCrouchSeconds);
        pose.lift = -0.3f * c;
        pose.lean = 25.0f * c;
        pose.armSwingLeft = pose.armSwingRight = -30.0f * c;
        pose.legSwingLeft = pose.legSwingRight = 15.0f * c;
        return pose;
    }
    // Clamped so the leap plays once: the height peaks at 0.625 s and is back to about zero from
    // one second on, however long the state lasts.
    float air = std::clamp((t - kCrouchSeconds) / kAirSeconds, 0.0f, 1.0f);
    pose.lift = kJumpHeight * std::sin(air * glm::pi<float>());
    // Drops to zero on landing, which returns the limbs and lean to their neutral pose in one
    // step.
    float reach = air < 1.0f ? 1.0f : 0.0f;
    pose.armSwingLeft = pose.armSwingRight = 160.0f * reach;
    pose.armSpreadLeft = pose.armSpreadRight = 20.0f * reach;
    pose.legSwingLeft = 20.0f * reach;
    pose.legSwingRight = -10.0f * reach;
    pose.lean = -5.0f * reach;
    return pose;
}

// Topples over and lies still, arms flung out to the sides.
FigurePose Fall(float t) {
    FigurePose pose;
    float f = std::clamp(t / kFallSeconds, 0.0f, 1.0f);
    // Halfway through the second the body has tipped only 22.5 degrees; the clamp on f then holds
    // it at 90.
    pose.topple = 90.0f * f * f;  // accelerates like a falling body
    // Fades out the plan's resting lean, so the gorilla's 25 degree hunch is gone by the time it
    // lies flat.
    pose.straighten = Smooth(f);
    pose.armSpreadLeft = pose.armSpreadRight = 75.0f * Smooth(f);
    pose.legSwingLeft = 15.0f * Smooth(f);
    pose.headPitch = -20.0f * Smooth(f);
    return pose;
}

// Stands tall and drums the chest with alternating fists.
FigurePose BeatChest(float t) {
    FigurePose pose;
    float beat = Wave(t, 2.5f);
    // Each arm takes one half of the wave, so one fist moves while the other waits at 70 degrees:
    // a beat of 1 puts the left at 95.
    pose.armSwingLeft = 70.0f + 25.0f * std::max(beat, 0.0f);
    pose.armSwingRight = 70.0f + 25.0f * std::max(-beat, 0.0f);
    // Negative spread turns the arms inwards, towards the chest.
    pose.armSpreadLeft = pose.armSpreadRight = -25.0f;
    pose.lean = -10.0f;
    pose.headPitch = -25.0f;
    pose.lift = 0.05f * std::abs(beat);
    pose.tailSway = 20.0f * beat;
    return pose;
}

// A jolt backwards that settles within half a second.
FigurePose Flinch(float t) {
    FigurePose pose;
    // Full strength at once, then decaying; by the cut-off at 0.5 s under 2% is left, a lean of
    // about 0.4 degrees, so the stop is hardly visible.
    float jolt = std::exp(-t * 8.0f) * (t < 0.5f ? 1.0f : 0.0f);
    pose.lean = -20.0f * jolt;
    pose.headPitch = -25.0f * jolt;
    pose.armSwingLeft = pose.armSwingRight = 35.0f * jolt;
    pose.armSpreadLeft = pose.armSpreadRight = 30.0f * jolt;
    return pose;
}

}  // namespace

// Matching is exact and case-sensitive, and an unknown or empty name falls back to Idle.
FigureState ParseFigureState(std::string_view name) {
    struct Named {
        std::string_view name;
        FigureState state;
    };
    static constexpr Named kNames[] = {
        {"Idle", FigureState::Idle},     {"Walk", FigureState::Walk},       {"WalkNew", FigureState::Walk},
        {"Run", FigureState::Run},       {"RunNew", FigureState::Run},      {"Attack", FigureState::Attack},
        {"Attack2", FigureState::Attack2}, {"Jump", FigureState::Jump},     {"Death", FigureState::Death},
        {"DieNew", FigureState::Death},  {"Win", FigureState::Win},         {"Hit", FigureState::Hit},
    };
    for (const Named& named : kNames)
        if (named.name == name) return named.state;
    return FigureState::Idle;
}

FigurePose PoseFor(FigureState state, float time) {
    // std::max would pass a NaN through, and an infinite time would make the sines NaN, so both
    // start the state at zero instead.
    float t = std::isfinite(time) ? std::max(time, 0.0f) : 0.0f;
    switch (state) {
        case FigureState::Idle: return Idle(t);
        case FigureState::Walk: return Stride(t, kWalkStepsPerSecond, 25.0f, 20.0f, 5.0f);
        case FigureState::Run: return Stride(t, kRunStepsPerSecond, 45.0f, 40.0f, 18.0f);
        case FigureState::Attack: return Smash(t);
        case FigureState::Attack2: return Swipe(t);
        case FigureState::Jump: return Leap(t);
        case FigureState::Death: return Fall(t);
        case FigureState::Win: return BeatChest(t);
        case FigureState::Hit: return Flinch(t);
    }
    // Reached only by a value outside the named states, such as a cast integer.
    return Idle(t);
}

}  // namespace sb::render
