// How radar markers spin and how their channels follow their targets: the
// three spin modes, switching spin off, and per-channel smoothing.
#include <functional>

#include "radar/RadarFixture.h"

namespace sb {
namespace {

using testing::RadarTest;
using Mode = UIRadarV3::RotationSpeedMode;

// Runs a known number of frames and compares each marker's spin and smoothed channels with figures
// worked out by hand. The current rotation amount is the degrees added in a frame, so the drawn
// angle is the sum over the frames run. The spin mode decides the target amount, and the smoothing
// switches decide whether a channel jumps to its target or covers part of the way. The smoothing
// cases run a single frame, so the result is one step from the starting value.
constexpr float kTolerance = 1e-3f;

TEST_F(RadarTest, AConstantSpinTurnsEveryMarkerByTheSameDegreesEachFrame) {
    Blip("Near", {0, 0, 3});
    Blip("Far", {0, 0, 30});
    Frames(3);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(Marker(i).m_CurrentRotateAmount.z, 20, kTolerance);
        // Three frames of 20 degrees make 60, the same at distance 3 as at 30.
        EXPECT_NEAR(Display(i).transform().EulerAngles().z, 60, 0.01f);
    }
}

// Close 20, far 0 degrees per frame over 2..40 units, carried on past both ends.
TEST_F(RadarTest, ASpinOverDistanceFollowsTheRangeAndKeepsGoingBeyondIt) {
    radar->SetRotation(20, 0, Mode::OverDistance);
    // The spin is 20 * (1 - (distance - 2) / 38) with no clamping. At 21 half the range is used,
    // giving 10; at 59 one and a half ranges give -10; at 1 it rises to about 20.53.
    const struct {
        float distance;
        float spin;
    } cases[] = {{2, 20}, {21, 10}, {40, 0}, {59, -10}, {1, 20 + 20.0f / 38}};
    for (const auto& c : cases) Blip("at " + std::to_string(c.distance), {0, 0, c.distance});
    Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(Marker(i).m_CurrentRotateAmount.z, cases[i].spin, kTolerance) << cases[i].distance;
}

TEST_F(RadarTest, ARandomSpinIsDrawnOncePerMarkerBetweenTheTwoAmounts) {
    radar->SetRotation(20, 0, Mode::Random);
    for (int i = 0; i < 8; ++i) Blip("Blip" + std::to_string(i), {0, 0, 5.0f + static_cast<float>(i)});
    Frames(1);
    std::vector<float> drawn;
    for (size_t i = 0; i < 8; ++i) {
        // Reads the target amount, which holds the draw itself, not the current amount, which may
        // be smoothed.
        drawn.push_back(Marker(i).m_TargetRotateAmount.z);
        EXPECT_GE(drawn.back(), 0);
        EXPECT_LE(drawn.back(), 20);
    }
    // Two differing draws show that the markers do not share one amount.
    EXPECT_NE(drawn.front(), drawn.back());
    Frames(2);
    // Compared exactly, since a fresh draw in either of the two later frames would replace the
    // value.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Marker(i).m_TargetRotateAmount.z, drawn[i]);
    // Choosing the mode again draws every marker anew.
    radar->SetRotation(7, 7, Mode::Random);
    // No frame has run since the mode was set, so SetRotation itself must redraw the existing
    // markers. Equal ends of 7 leave only one possible result.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Marker(i).m_TargetRotateAmount.z, 7);
}

TEST_F(RadarTest, ARandomSpinWithEqualAmountsIsTheSameForEveryMarker) {
    radar->SetRotation(7, 7, Mode::Random);
    Blip("A", {0, 0, 5});
    Blip("B", {0, 0, 25});
    Frames(1);
    EXPECT_EQ(Marker(0).m_CurrentRotateAmount.z, 7);
    EXPECT_EQ(Marker(1).m_CurrentRotateAmount.z, 7);
}

TEST_F(RadarTest, SwitchingSpinOffLeavesMarkersTurningByTheirLastAmount) {
    Blip("A", {0, 0, 5});
    Frames(1);
    // Zero under Constant turns the calculation off, not the turning: the marker keeps its 20, and
    // one frame before plus two after still make 60 degrees.
    radar->SetRotation(0, 0, Mode::Constant);
    EXPECT_FALSE(radar->m_RotationEnabled);
    Frames(2);
    EXPECT_NEAR(Marker().m_CurrentRotateAmount.z, 20, kTolerance);
    EXPECT_NEAR(Display().transform().EulerAngles().z, 60, 0.01f);
}

TEST_F(RadarTest, SpinIsWorkedOutOnlyWhenAnAmountThatTheModeUsesIsSet) {
    // Constant looks at the close amount alone, so a far amount of 20 does not enable it, while
    // the other two named modes accept either amount. A value outside the enum counts as enabled
    // even with both at zero.
    const struct {
        Mode mode;
        float close, far;
        bool enabled;
    } cases[] = {
        {Mode::Constant, 20, 0, true},      {Mode::Constant, 0, 20, false},
        {Mode::OverDistance, 0, 5, true},   {Mode::OverDistance, 0, 0, false},
        {Mode::Random, 3, 0, true},         {Mode::Random, 0, 0, false},
        {static_cast<Mode>(9), 0, 0, true},
    };
    for (const auto& c : cases) {
        radar->m_RotationSpeedMode = c.mode;
        radar->m_CloseRotateAmount = c.close;
        radar->m_FarRotateAmount = c.far;
        EXPECT_EQ(radar->CheckForRotationSpeed(), c.enabled)
            << static_cast<int>(c.mode) << " " << c.close << " " << c.far;
    }
}

// One frame of 1/60 s at rate 5 closes 1/12 of each smoothed gap.  The tower
// stands at the close distance in the middle of the view: anchor 0.5, scale
// 1 (from 1), opacity 0.75 (from 1), spin 20 (from 0), red from white.
TEST_F(RadarTest, EachSmoothedChannelClosesPartOfItsGapAndTheRestJump) {
    const float f = 5.0f / 60;
    using Setup = std::function<void(UIRadarV3&)>;
    using Read = std::function<float(const UIRadarV3::RadarMarker&)>;
    // The anchor starts from 0, so one smoothed step towards 0.5 gives 0.5 / 12, about 0.042.
    const Read anchor = [](const auto& m) { return m.m_CurrentAnchor.x; };
    const Read alpha = [](const auto& m) { return m.m_CurrentAlpha; };
    // At rate 5 one step gives 20 / 12, about 1.67. At rate 120 the fraction would be 2, yet 20 is
    // expected, so a step must stop at its target.
    const Read spin = [](const auto& m) { return m.m_CurrentRotateAmount.z; };
    // Green is enough to follow white turning red: it falls from 1 to 0, and one smoothed step
    // leaves 11/12.
    const Read green = [](const auto& m) { return m.m_CurrentColor.g; };
    const Read scale = [](const auto& m) { return m.m_CurrentLocalScale; };
    const struct {
        const char* name;
        Setup setup;
        Read read;
        float expected;
    } cases[] = {
        {"moves", [](UIRadarV3& r) { r.m_UseLerps = r.m_LerpMoves = true; }, anchor, 0.5f * f},
        {"moves without the master switch", [](UIRadarV3& r) { r.m_LerpMoves = true; }, anchor, 0.5f},
        {"master switch alone", [](UIRadarV3& r) { r.m_UseLerps = true; }, anchor, 0.5f},
        {"opacity", [](UIRadarV3& r) { r.m_UseLerps = r.m_LerpAlpha = true; }, alpha, 1 - 0.25f * f},
        {"spin", [](UIRadarV3& r) { r.m_UseLerps = r.m_LerpRotations = true; }, spin, 20 * f},
        {"spin at its own rate", [](UIRadarV3& r) { r.m_UseLerps = r.m_LerpRotations = true; r.m_RotatingSpeed = 120; },
         spin, 20},
        {"colour from the gradient",
         [](UIRadarV3& r) {
             // At the close distance the gradient gives its first key, red, so the blue key plays
             // no part in the expected value.
             r.m_UseLerps = r.m_LerpColor = true;
             r.SetGradient(Gradient({{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}));
         },
         green, 1 - f},
        {"colour without the gradient jumps",
         [](UIRadarV3& r) {
             // The switches match the case above but no gradient is set, so green reaches 0 within
             // the one frame.
             r.m_UseLerps = r.m_LerpColor = true;
             r.m_Color = {1, 0, 0, 1};
         },
         green, 0},
        {"scale towards the far end",
         [](UIRadarV3& r) {
             r.m_UseLerps = r.m_LerpScales = true;
             // The tower stands at the close distance, so its target scale becomes 0.4; one step
             // from 1 covers 0.6 / 12 and leaves 0.95.
             r.m_CloseScale = 0.4f;
         },
         scale, 1 - 0.6f * f},
    };
    for (const auto& c : cases) {
        SetUp();  // a fresh radar for every case
        // Must come after the new radar is built and before its first frame, because that frame is
        // the step being measured.
        c.setup(*radar);
        Blip("Tower", {0, 0, 2});
        Frames(1);
        EXPECT_NEAR(c.read(Marker()), c.expected, kTolerance) << c.name;
    }
}

TEST_F(RadarTest, TheColourSettersChooseBetweenFixedColourAndGradient) {
    // A default-built gradient is enough, since the call itself makes the switch.
    radar->SetGradient(Gradient());
    EXPECT_TRUE(radar->m_UseGradient);
    radar->SetColor({1, 0, 0, 1});
    EXPECT_FALSE(radar->m_UseGradient);
    // The per-channel form leaves the master switch alone.
    radar->SetLerpsUsage(true, true, true, true, true);
    // With this off the channel switches set here have no effect, as the case that moves without
    // the master switch shows.
    EXPECT_FALSE(radar->m_UseLerps);
    EXPECT_TRUE(radar->m_LerpAlpha && radar->m_LerpColor && radar->m_LerpMoves && radar->m_LerpRotations &&
                radar->m_LerpScales);
}

}  // namespace
}  // namespace sb
