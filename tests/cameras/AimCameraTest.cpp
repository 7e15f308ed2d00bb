// The orbit camera: the orbit offset, what each pointer case sets (and what
// it leaves from the frame before), and the pan of the target.
#include "cameras/AimCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Input.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

constexpr float kPi = 3.14159265f;

// The radius, then yaw and pitch in radians, and the offset from the target that they should give.
struct OrbitCase {
    float d, theta, fai;
    glm::vec3 offset;
};
SB_PRINTABLE_CASE(OrbitCase)

class OrbitOffsetTest : public ::testing::TestWithParam<OrbitCase> {};

TEST_P(OrbitOffsetTest, OffsetFollowsYawPitchAndRadius) {
    const OrbitCase c = GetParam();
    const glm::vec3 got = AimCamera::OrbitOffset(c.d, c.theta, c.fai);
    EXPECT_NEAR(got.x, c.offset.x, 1e-4);
    EXPECT_NEAR(got.y, c.offset.y, 1e-4);
    EXPECT_NEAR(got.z, c.offset.z, 1e-4);
}

// In the case with radius 2 and a pitch of -30 degrees, the height is 2 * sin 30 = 1 and the
// distance along z is 2 * cos 30 = sqrt(3). A positive pitch takes the camera below the target,
// and a negative radius puts it on the opposite side.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrbitOffsetTest,
    ::testing::Values(OrbitCase{5, 0, 0, {0, 0, 5}},                // level with the target, along +z
                      OrbitCase{5, kPi / 2, 0, {5, 0, 0}},          // a quarter turn of yaw
                      OrbitCase{5, 0, kPi / 2, {0, -5, 0}},         // pitched to the pole
                      OrbitCase{5, 0, kPi, {0, 0, -5}},             // over the pole: no limit
                      OrbitCase{2, 0, -kPi / 6, {0, 1, std::sqrt(3.0f)}},
                      OrbitCase{0, 1, 1, {0, 0, 0}},                // zoomed onto the target
                      OrbitCase{-2, 0, 0, {0, 0, -2}}), ::sb::testing::CaseName{});            // zoomed through it

// The input held for one frame, followed by the field values expected after it.
struct PointerCase {
    const char* name;
    int button;  // -1: none held
    bool alt;
    float mouseX, mouseY;
    glm::vec3 f0Dir;
    float zoom, locX, locY;
};
SB_PRINTABLE_CASE(PointerCase)

class AimPointerTest : public testing::EngineTest, public ::testing::WithParamInterface<PointerCase> {};

// From a camera already orbiting (1, 2) and panning (0.3, 0.4) at zoom 5.
TEST_P(AimPointerTest, FirstMatchingCaseSetsItsFieldsAndTheOthersKeepTheirs) {
    const PointerCase c = GetParam();
    GameObject& centre = Make("Target");
    AimCamera& rig = Make("Aim").AddComponent<AimCamera>();
    rig.target = &centre;
    // The starting values differ from zero so that a field which is kept can be told from one
    // which is cleared.
    rig.f0Dir = {1, 2, 0};
    rig.loc_x = 0.3f;
    rig.loc_y = 0.4f;
    if (c.button >= 0) Input::QueuePointer({0, 0}, Input::PointerAction::Down, c.button);
    if (c.alt) Input::QueueKey("Left Alt", true);
    Input::SetAxis("Mouse X", c.mouseX);
    Input::SetAxis("Mouse Y", c.mouseY);
    Frames(1);
    EXPECT_NEAR(rig.f0Dir.x, c.f0Dir.x, 1e-5);
    EXPECT_NEAR(rig.f0Dir.y, c.f0Dir.y, 1e-5);
    EXPECT_NEAR(rig.zoomDistance, c.zoom, 1e-5);
    EXPECT_NEAR(rig.loc_x, c.locX, 1e-5);
    EXPECT_NEAR(rig.loc_y, c.locY, 1e-5);
    // The factor is pi / 180. Both angles start at zero and gain one frame's step: in the orbit
    // case f0Dir is (10, -5), so theta becomes about 0.1745 and fai about 0.0873.
    EXPECT_NEAR(rig.theta, c.f0Dir.x * 0.017453292f, 1e-6);
    EXPECT_NEAR(rig.fai, -c.f0Dir.y * 0.017453292f, 1e-6);
}

// Orbiting replaces f0Dir with 5 and -5 times the mouse movement, so (2, 1) gives (10, -5)
// whatever was there before. Panning sets loc_x and loc_y to minus half the movement, so (2, -4)
// gives (-1, 2). Zooming leaves the orbit and the pan as they were, while a button whose Alt state
// fits no case clears both, just as holding nothing does.
INSTANTIATE_TEST_SUITE_P(
    Cases, AimPointerTest,
    ::testing::Values(PointerCase{"orbit", 0, false, 2, 1, {10, -5, 0}, 5, 0.3f, 0.4f},
                      PointerCase{"primaryWithAlt", 0, true, 2, 1, {0, 0, 0}, 5, 0, 0},
                      PointerCase{"zoomKeepsTheOrbitTurning", 1, true, 1, 3, {1, 2, 0}, 5.2f, 0.3f, 0.4f},
                      PointerCase{"secondaryWithoutAlt", 1, false, 1, 3, {0, 0, 0}, 5, 0, 0},
                      PointerCase{"pan", 2, false, 2, -4, {1, 2, 0}, 5, -1, 2},
                      PointerCase{"nothingHeld", -1, false, 2, 1, {0, 0, 0}, 5, 0, 0}),
    ::sb::testing::CaseName{});

class AimCameraTest : public testing::EngineTest {};

// With no yaw or pitch and the zoom at 5, the camera belongs at (1, 2, 3) + (0, 0, 5) = (1, 2, 8),
// facing down -z.
TEST_F(AimCameraTest, CameraStartsAlongZFromTheTargetAndLooksAtIt) {
    GameObject& centre = Make("Target");
    centre.transform().SetPosition({1, 2, 3});
    AimCamera& rig = Make("Aim").AddComponent<AimCamera>();
    rig.target = &centre;
    Frames(1);
    const Transform& t = rig.transform();
    EXPECT_NEAR(glm::length(t.Position() - glm::vec3(1, 2, 8)), 0.0f, 1e-4);
    EXPECT_GT(glm::dot(t.Forward(), glm::vec3(0, 0, -1)), 0.9999f);
}

TEST_F(AimCameraTest, PanKeepsDriftingTheTargetUntilNoButtonIsHeld) {
    GameObject& centre = Make("Target");
    AimCamera& rig = Make("Aim").AddComponent<AimCamera>();
    rig.target = &centre;
    Input::QueuePointer({0, 0}, Input::PointerAction::Down, 2);
    Input::SetAxis("Mouse X", 0);
    Input::SetAxis("Mouse Y", -2);
    Frames(1);  // loc_y = 1: the target rises one unit along the camera's up axis
    EXPECT_NEAR(centre.transform().Position().y, 1.0f, 1e-4);
    // Straight from panning to orbiting: the pan stays in force.
    Input::QueuePointer({0, 0}, Input::PointerAction::Up, 2);
    // The release and the new press are both queued before the next frame, so no frame passes
    // without a button, which would clear the pan.
    Input::QueuePointer({0, 0}, Input::PointerAction::Down, 0);
    Frames(2);
    // Two more frames add about one unit each to the first. The bound is 2.5 rather than 3 because
    // orbiting can tilt the up axis along which the target moves.
    EXPECT_GT(centre.transform().Position().y, 2.5f);
    // The camera has followed the drifting target and still keeps its zoom distance of 5.
    EXPECT_NEAR(glm::length(rig.transform().Position() - centre.transform().Position()), 5.0f, 1e-3);
    Input::QueuePointer({0, 0}, Input::PointerAction::Up, 0);
    // This frame sees no button and clears the pan, so the resting place is read after it and must
    // then stay exactly equal.
    Frames(1);
    const glm::vec3 resting = centre.transform().Position();
    Frames(5);
    EXPECT_EQ(centre.transform().Position(), resting);
}

// The target is left unset, so the rig must run its frames without one and leave its own transform
// alone.
TEST_F(AimCameraTest, RigWithoutATargetDoesNotMove) {
    AimCamera& rig = Make("Aim").AddComponent<AimCamera>();
    rig.transform().SetPosition({4, 4, 4});
    Frames(3);
    EXPECT_EQ(rig.transform().Position(), glm::vec3(4, 4, 4));
}

}  // namespace
}  // namespace sb
