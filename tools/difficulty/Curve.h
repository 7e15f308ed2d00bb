// What the difficulty table must show, as relations between the runs (never timings):
// the autopilot wins every level; its damage in the last five levels is at least three
// times that in levels 2 to 5; the idle player loses health within a minute from level 8
// on and is knocked out before the clock ends on level 15.  Only the levels that were run
// are judged, so a few levels check the same curve.
#pragma once

#include <string>
#include <vector>

#include "difficulty/CityRun.h"

namespace sb::difficulty {

inline constexpr int kIdleHurtsFrom = 8;
inline constexpr int kIdleKnockedOutOn = 15;
inline constexpr float kDamageRise = 3;

// One line for every relation the runs break; none when they show the curve.
std::vector<std::string> CurveProblems(const std::vector<CityResult>& runs);

}  // namespace sb::difficulty
