/*
 * Checks the impulse an explosion gives a body: its direction, its lift, its falloff with distance
 * and its dependence on mass. The velocity changes in the call itself, so most checks read it
 * straight away, and steps are run where the resulting flight matters. Gravity is mostly off,
 * which leaves the explosion as the sole cause of motion.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace sb::physics::testing {
namespace {

using PhysicsExplosion = PhysicsTest;

TEST_F(PhysicsExplosion, ThrowsABodyAwayAndUp) {
    Ground();
    const Thing car = Dynamic(BoxShape({2, 1, 4}), {6, 0.5f, 0}, 10);
    RunSeconds(1);
    world.AddExplosionForce(car.body, 400, {0, 0.5f, 0}, 20, 3);
    const glm::vec3 v = world.GetVelocity(car.body);
    EXPECT_GT(v.x, 0);
    EXPECT_GT(v.y, 0) << "the upward modifier lifts it off the ground";
    // Car and centre share z = 0, so nothing may push sideways.
    EXPECT_NEAR(v.z, 0, 1e-4f);
    RunSeconds(0.3f);
    const glm::vec3 p = world.GetPose(car.body).position;
    EXPECT_GT(p.x, 6.5f);
    EXPECT_GT(p.y, 1.0f);
}

// A 1 kg ball of radius 0.5 level with the centre: its bounds are 0.5 m
// nearer than its middle.  Speed right after is the impulse.
TEST_F(PhysicsExplosion, FallsOffLinearlyToNothingAtTheRadius) {
    struct Case {
        float middleAt;
        // Speed is 100 * (1 - d / 10), where d runs to the ball's near side. With the middle at
        // 5.5, d is 5 and the speed 50.
        float expectedSpeed;
    };
    const Case cases[] = {
        {0.5f, 100},   // centre on its surface
        {3.0f, 75},    // 2.5 m of 10
        {5.5f, 50},
        {10.0f, 5},    // 9.5 m of 10
        {10.5f, 0},    // exactly at the radius
        {30.0f, 0},
    };
    for (const Case& c : cases) {
        const Thing ball = Dynamic(BallShape(), {c.middleAt, 0, 0}, 1, false);
        // The last argument is the upward modifier. At 0 the whole push stays along x, so the
        // speed and its x part must agree.
        world.AddExplosionForce(ball.body, 100, {0, 0, 0}, 10, 0);
        const glm::vec3 v = world.GetVelocity(ball.body);
        EXPECT_NEAR(glm::length(v), c.expectedSpeed, 1e-3f) << "at " << c.middleAt;
        EXPECT_NEAR(v.x, c.expectedSpeed, 1e-3f) << "straight away from the centre";
        world.DestroyBody(ball.body);
        world.DestroyCollider(ball.collider);
    }
}

TEST_F(PhysicsExplosion, BodiesBeyondTheRadiusStayStill) {
    const Thing near = Dynamic(BoxShape(), {4, 0, 0}, 1, false);
    // The nearest face is at z = 11.5, so the whole box is outside the radius of 10, not just its
    // middle.
    const Thing far = Dynamic(BoxShape(), {0, 0, 12}, 1, false);
    world.AddExplosionForce(near.body, 50, {0, 0, 0}, 10, 1);
    world.AddExplosionForce(far.body, 50, {0, 0, 0}, 10, 1);
    RunSeconds(0.5f);
    EXPECT_GT(world.GetPose(near.body).position.x, 5);
    EXPECT_EQ(world.GetPose(far.body).position, glm::vec3(0, 0, 12));
    EXPECT_EQ(world.GetVelocity(far.body), glm::vec3(0));
    EXPECT_EQ(world.GetAngularVelocity(far.body), glm::vec3(0));
}

TEST_F(PhysicsExplosion, HeavierBodiesFlySlowerAndNoRadiusDoesNothing) {
    const Thing light = Dynamic(BallShape(), {3, 0, 0}, 1, false);
    const Thing heavy = Dynamic(BallShape(), {-3, 0, 0}, 4, false);
    world.AddExplosionForce(light.body, 40, {0, 0, 0}, 10);
    world.AddExplosionForce(heavy.body, 40, {0, 0, 0}, 10);
    // Both near sides are 2.5 m away, so both balls get 40 * 0.75 = 30. That is 30 m/s for 1 kg
    // and 7.5 m/s for 4 kg.
    EXPECT_NEAR(glm::length(world.GetVelocity(light.body)), 4 * glm::length(world.GetVelocity(heavy.body)), 1e-3f);
    const Thing other = Dynamic(BallShape(), {0, 0, 3}, 1, false);
    // Dividing the distance by this radius would give infinity, so a zero radius has to be handled
    // before the falloff is worked out.
    world.AddExplosionForce(other.body, 40, {0, 0, 0}, 0);
    EXPECT_EQ(world.GetVelocity(other.body), glm::vec3(0));
}

}  // namespace
}  // namespace sb::physics::testing
