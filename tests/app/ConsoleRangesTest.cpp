// Fields and operation arguments with a meaningful range, and the console's own numbers,
// refuse what lies outside it with an error saying the range, and keep what they held.
#include <algorithm>
#include <sstream>

#include "platform/console/ScriptRunner.h"
#include "platform/engine/Engine.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Each row is a short script whose last line must be refused, run by one parameterized test. The
// test runs the setup and the refused line as one script and compares the exit code and the whole
// error text. Where the row names an expectation, a second script then checks in the same world
// that the old value survived.
struct RangeCase {
    const char* name;
    const char* setup;  // the lines before
    // Held without a newline, since the test adds one; it must stay a single line for the expected
    // line number to be right.
    std::string line;   // refused
    const char* error;  // what the refusal says, after "t.sb:LINE: "
    // Empty when the row has nothing to check afterwards, which skips the second script.
    std::string kept;   // an expectation that still holds after it
};
SB_PRINTABLE_CASE(RangeCase)

class OutOfRange : public testing::GameTest, public ::testing::WithParamInterface<RangeCase> {
protected:
    // Runs the text under the script name "t.sb", which is why errors begin with it. The host is
    // new on each call but the engine is not, so a second call sees the scene the first one left.
    // Errors are appended to `err_`, so a caller that wants only the latest must empty it first.
    int Run(const std::string& text) {
        console::Host host;
        host.runFrame = [] { Engine::Get().RunFrame(1.0f / 60.0f); };
        host.out = &out_;
        return console::RunScriptText("t.sb", text, host, err_);
    }
    std::ostringstream out_, err_;
};

TEST_P(OutOfRange, IsRefusedSayingTheRange) {
    const RangeCase& c = GetParam();
    const std::string setup = std::string(c.setup) + "\n";
    // The refused line comes right after the setup, so its number is the setup's newlines plus
    // one: "load LevelSelection" gives 2, and "load LevelSelection\nclear" gives 3.
    const auto line = std::count(setup.begin(), setup.end(), '\n') + 1;
    // A refusal ends the script with 2, while a script that runs through gives 0.
    ASSERT_EQ(Run(setup + c.line + "\n"), 2) << err_.str();
    // Compares the entire stream, so a setup line that printed a warning of its own would fail the
    // case too.
    EXPECT_EQ(err_.str(), "t.sb:" + std::to_string(line) + ": " + c.error + "\n");
    if (!c.kept.empty()) {
        // Drops the expected refusal, so a failure below prints only its own error.
        err_.str("");
        EXPECT_EQ(Run(c.kept + "\n"), 0) << err_.str();
    }
}

constexpr const char* kLevelKept = "expect pref int CurrentLevel 1";  // as the page found it
// The upper limit is 3600 seconds of 60 frames, the same frame length that Run steps by.
constexpr const char* kFramesRange = "frames N, a whole number from 0 to 216000 (an hour)";
constexpr const char* kAxisRange = "axis NAME VALUE: VALUE is a number from -1 to 1, as a stick gives";

// Several rows sit right beside a limit, where an off-by-one check would slip: levels 0 and 16
// around 1 to 15, 216001 frames against 216000, and -1.01 against an axis end of -1. Others are
// far outside, to catch a value that is converted before it is checked: 60000001 has no exact
// float and would round to 60000000. A new row needs the full error wording, because the test
// matches it exactly.
INSTANTIATE_TEST_SUITE_P(
    Limits, OutOfRange,
    ::testing::Values(
        RangeCase{"LevelMinusOne", "load LevelSelection", "call levelSelection.LoadScene -1",
                  "levelSelection.LoadScene: argument 1 takes a number from 1 to 15, got -1", kLevelKept},
        RangeCase{"LevelZero", "load LevelSelection", "call levelSelection.LoadScene 0",
                  "levelSelection.LoadScene: argument 1 takes a number from 1 to 15, got 0", kLevelKept},
        RangeCase{"LevelSixteen", "load LevelSelection", "call levelSelection.LoadScene 16",
                  "levelSelection.LoadScene: argument 1 takes a number from 1 to 15, got 16", kLevelKept},
        RangeCase{"LevelIntMax", "load LevelSelection", "call levelSelection.LoadScene 2147483647",
                  "levelSelection.LoadScene: argument 1 takes a number from 1 to 15, got 2147483647",
                  kLevelKept},
        RangeCase{"FramesPastAFloat", "load LevelSelection", "frames 60000001", kFramesRange, ""},
        RangeCase{"FramesPastAnHour", "load LevelSelection", "frames 216001", kFramesRange, ""},
        RangeCase{"AxisOverOne", "load LevelSelection", "axis Horizontal 1.5", kAxisRange, ""},
        RangeCase{"AxisUnderMinusOne", "load LevelSelection", "axis Vertical -1.01", kAxisRange, ""},
        RangeCase{"AxisUnknown", "load LevelSelection", "axis Sideways 0.5",
                  "axis Sideways: NAME is Horizontal, Vertical, \"Mouse X\", \"Mouse Y\" or \"Mouse ScrollWheel\"", ""},
        RangeCase{"PointerFarAway", "load LevelSelection", "pointer 9.2e18 10 move",
                  "pointer X Y: each from -100000 to 100000 pixels", ""},
        RangeCase{"SpawnFarAway", "load LevelSelection\nclear", "spawn Crate 9.2e18 0 0",
                  "spawn X Y Z: each from -1000000 to 1000000 metres", "expect count spawned Crate == 0"},
        RangeCase{"NegativeDamage", "load Sandbox\nspawn Soldier 0 0 8 Rifleman",
                  "call \"Rifleman\".DamageManager.ApplyDamage -5 0,0,0 Rifleman 0 0",
                  "DamageManager.ApplyDamage: argument 1 takes a number from 0 to 2147483647, got -5",
                  "expect \"Rifleman\".DamageManager.hp == 100"},
        RangeCase{"FillAmountHuge", "load LevelSelection", "set Image.fillAmount 9.2e18",
                  "Image.fillAmount cannot take 9.2e+18 (expected a number from 0 to 1)", ""},
        RangeCase{"FieldOfViewNegative", "load LevelSelection", "set Camera.fieldOfView -1",
                  "Camera.fieldOfView cannot take -1 (expected a number from 1 to 179)", "expect Camera.fieldOfView > 0"},
        RangeCase{"MassNegative", "load Sandbox", "set Rigidbody.mass -1",
                  "Rigidbody.mass cannot take -1 (expected a number from 0.001 to 1000000)", "expect Rigidbody.mass > 0"},
        RangeCase{"WaveListHuge", "load MainLevel", "set WaveSpawner.waves.count 2147483647",
                  ".count takes a whole number from 0 to 100", "expect WaveSpawner.waves.count == 6"},
        RangeCase{"WaveCountNegative", "load MainLevel", "set WaveSpawner.waves.0.count -1",
                  "WaveSpawner.waves.0.count cannot take -1 (expected \"count\" as a number from 0 to 1000, got -1)",
                  "expect WaveSpawner.waves.0.count == 3"},
        RangeCase{"ShopCostNegative", "load MainLevel", "set Shop.blueprints.0.cost -1", "Shop.blueprints.0.cost cannot take -1 (expected \"cost\" as a number from 0 to 1000000, got -1)",
                  "expect Shop.blueprints.0.cost > 0"}),
    ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb
