// What the difficulty table's check accepts and what it names as broken: a set of runs
// that shows the curve passes; each broken relation is one line that says which.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "difficulty/Curve.h"

namespace sb::difficulty {
namespace {

CityResult Pilot(int level, float damage, bool won = true) {
    CityResult r;
    r.level = level;
    r.won = won;
    r.damageTaken = damage;
    return r;
}

CityResult Idle(int level, std::optional<float> after60, std::optional<float> knockedOut = std::nullopt) {
    CityResult r;
    r.level = level;
    r.player = Player::Idle;
    r.healthAfter60 = after60;
    r.knockedOutAt = knockedOut;
    return r;
}

// Levels 2, 8 and 15 as a good table has them.
std::vector<CityResult> Curve() {
    return {Pilot(2, 4), Idle(2, 100), Pilot(8, 20), Idle(8, 70), Pilot(15, 60), Idle(15, std::nullopt, 44.0f)};
}

struct Case {
    const char* name;
    void (*breakIt)(std::vector<CityResult>&);
    const char* says;  // the start of the one problem named; empty: none
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"TheCurveAsItShouldBe", [](std::vector<CityResult>&) {}, ""},
    {"AnIdlePlayerKnockedOutBeforeAMinuteCountsAsHurt", [](std::vector<CityResult>& r) { r[3] = Idle(8, std::nullopt, 50.0f); }, ""},
    {"TheAutopilotLosesALevel", [](std::vector<CityResult>& r) { r[2].won = false; }, "the autopilot lost level 8"},
    {"TheLastLevelsHurtTooLittle", [](std::vector<CityResult>& r) { r[4].damageTaken = 11; },
     "the autopilot's mean damage over the last levels (11.0) is not 3.0 times that over levels 2 to 5 (4.0)"},
    {"TheLastLevelsDoNotHurtAtAll", [](std::vector<CityResult>& r) { r[0].damageTaken = 0, r[4].damageTaken = 0; },
     "the autopilot's mean damage over the last levels (0.0)"},
    {"TheIdlePlayerIsUnhurtOnLevel8", [](std::vector<CityResult>& r) { r[3].healthAfter60 = 100; },
     "the idle player lost no health within 60 s on level 8"},
    {"TheIdlePlayerOutlastsTheClockOnLevel15", [](std::vector<CityResult>& r) { r[5] = Idle(15, 20); },
     "the idle player outlasted the clock on level 15"},
};

class CurveCheck : public testing::TestWithParam<Case> {};

TEST_P(CurveCheck, NamesTheBrokenRelation) {
    std::vector<CityResult> runs = Curve();
    GetParam().breakIt(runs);
    const std::vector<std::string> problems = CurveProblems(runs);
    const std::string says = GetParam().says;
    if (says.empty()) {
        EXPECT_TRUE(problems.empty()) << problems.front();
        return;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind(says, 0), 0u) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(Runs, CurveCheck, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Without levels 2 to 5 among the runs only the last levels' own damage is judged.
TEST(CurveCheck, WithoutEarlyLevelsTheLastOnlyNeedSomeDamage) {
    EXPECT_TRUE(CurveProblems({Pilot(12, 30)}).empty());
    EXPECT_FALSE(CurveProblems({Pilot(12, 0)}).empty());
}

}  // namespace
}  // namespace sb::difficulty
