/*
 * Judges finished city runs and words each broken relation as a line of text. CurveProblems hands
 * every run to the check for its player: the idle player's limits are decided run by run, while
 * the autopilot's damage gathers in two means that are compared only after the last run.
 */
#include "difficulty/Curve.h"

#include <cstdio>

namespace sb::difficulty {
namespace {

std::string Level(int n) { return "level " + std::to_string(n); }

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

struct Mean {
    float sum = 0;
    int count = 0;
    void Add(float value) { sum += value, ++count; }
    float Value() const { return count ? sum / static_cast<float>(count) : 0; }
};

void CheckAutopilot(const CityResult& run, std::vector<std::string>& problems, Mean& early, Mean& late) {
    if (!run.won) problems.push_back("the autopilot lost " + Level(run.level));
    // Levels 6 to 10 count in neither mean.
    if (run.level >= 2 && run.level <= 5) early.Add(run.damageTaken);
    if (run.level >= 11) late.Add(run.damageTaken);
}

void CheckIdle(const CityResult& run, std::vector<std::string>& problems) {
    // A run that ended before the 60 s reading has none and counts as hurt.
    const bool hurtInAMinute = !run.healthAfter60 || *run.healthAfter60 < 100;
    if (run.level >= kIdleHurtsFrom && !hurtInAMinute)
        problems.push_back("the idle player lost no health within 60 s on " + Level(run.level));
    if (run.level >= kIdleKnockedOutOn && !run.knockedOutAt)
        problems.push_back("the idle player outlasted the clock on " + Level(run.level));
}

}  // namespace

std::vector<std::string> CurveProblems(const std::vector<CityResult>& runs) {
    std::vector<std::string> problems;
    Mean early, late;
    for (const CityResult& run : runs) {
        if (run.player == Player::Autopilot) CheckAutopilot(run, problems, early, late);
        else CheckIdle(run, problems);
    }
    // Without early runs the late mean need only be above 0. An early mean of 10 asks for 30: 29.9
    // is a problem, 30 is not.
    if (late.count && (late.Value() <= 0 || (early.count && late.Value() < kDamageRise * early.Value())))
        problems.push_back("the autopilot's mean damage over the last levels (" + OneDecimal(late.Value()) +
                           ") is not " + OneDecimal(kDamageRise) + " times that over levels 2 to 5 (" +
                           OneDecimal(early.Value()) + ")");
    return problems;
}

}  // namespace sb::difficulty
