/*
 * Checks that frozen axes hold a falling crate against whatever acts on it, and that loosening
 * them gives the motion back. Each test sets the constraints, disturbs the crate with the same mix
 * of pushes and spin, runs the world and compares the pose with the one noted at the start.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace sb::physics::testing {
namespace {

class PhysicsConstraints : public PhysicsTest {
protected:
    Thing crate = Dynamic(BoxShape(), {0, 10, 0});
    // Must stay below the crate, whose handle it reads when the members are initialised.
    const Pose start = world.GetPose(crate.body);

    void PushAndTwist() {
        world.AddForce(crate.body, {30, 0, 0}, ForceMode::Impulse);
        // Applied half a metre off the crate's middle at (0, 10, 0), so it turns the crate as well
        // as pushing it.
        world.AddForceAtPosition(crate.body, {0, 0, 50}, {0.5f, 10.5f, 0}, ForceMode::Impulse);
        world.AddForceAtPosition(crate.body, {0, 0, -200}, {-0.5f, 9.5f, 0});
        world.SetAngularVelocity(crate.body, {0, 5, 0});
    }
};

TEST_F(PhysicsConstraints, FreezeAllHoldsAgainstGravityAndImpulses) {
    world.SetConstraints(crate.body, Constraints::FreezeAll);
    PushAndTwist();
    world.AddForce(crate.body, {0, 40, 0}, ForceMode::Impulse);
    world.SetVelocity(crate.body, {3, 3, 3});
    RunSeconds(1);
    // Compared exactly, so even a slight drift under gravity fails.
    EXPECT_EQ(world.GetPose(crate.body).position, start.position);
    EXPECT_EQ(world.GetPose(crate.body).rotation, start.rotation);
}

TEST_F(PhysicsConstraints, BackToFreezeRotationFallsAgainWithoutTurning) {
    world.SetConstraints(crate.body, Constraints::FreezeAll);
    RunSeconds(3);  // long enough to fall asleep
    world.SetConstraints(crate.body, Constraints::FreezeRotation);
    // The crate was put to sleep while frozen, so it must wake to follow these pushes.
    PushAndTwist();
    RunSeconds(1);
    const Pose pose = world.GetPose(crate.body);
    EXPECT_LT(pose.position.y, start.position.y - 2);
    EXPECT_GT(pose.position.x, start.position.x + 5) << "moves with the push";
    EXPECT_EQ(pose.rotation, start.rotation);
}

TEST_F(PhysicsConstraints, ClearedConstraintsTurnAgain) {
    world.SetConstraints(crate.body, Constraints::FreezeRotation);
    world.SetConstraints(crate.body, Constraints::None);
    PushAndTwist();
    RunSeconds(0.5f);
    // W is the cosine of half the angle, so below 0.99 means turned by more than about 16 degrees.
    EXPECT_LT(std::abs(world.GetPose(crate.body).rotation.w), 0.99f);
}

}  // namespace
}  // namespace sb::physics::testing
