/*
 * Checks a body that carries several colliders: it moves as one, while contacts and ray hits still
 * name the single collider involved. The fixture builds the body first and hangs the balls on it
 * by its handle, and the tests then drop it, shoot rays at it or change its parts. Adding,
 * disabling or destroying a part must change what rays find without shifting the body's pose.
 */
#include <gtest/gtest.h>

#include <set>

#include "PhysicsTestWorld.h"

namespace sb::physics::testing {
namespace {

// A dumbbell: one body, a ball at each end of a bar along x.
class PhysicsCompoundBody : public PhysicsTest {
protected:
    // Members are initialised in the order they are declared, so the body must stay above the
    // colliders that take its handle.
    BodyId bell = world.CreateBody(2, false, true, At({0, 3, 0}), 77);
    ColliderId left = world.CreateCollider(BallShape(), false, 0, {}, bell, At({-1.5f, 0, 0}), 1);
    ColliderId right = world.CreateCollider(BallShape(), false, 0, {}, bell, At({1.5f, 0, 0}), 2);
};

TEST_F(PhysicsCompoundBody, EveryColliderReportsItsBody) {
    const ColliderId ground = Ground();
    RunSeconds(2);
    // A set, because a ball that bounces can begin contact more than once.
    std::set<ColliderId> touched;
    for (const ContactBegin& c : contacts) {
        EXPECT_EQ(c.b, ground);  // made last, so the larger id
        EXPECT_EQ(c.bodyA, bell);
        EXPECT_EQ(c.bodyB, NoBody);
        touched.insert(c.a);
    }
    EXPECT_EQ(touched, (std::set<ColliderId>{left, right}));
    EXPECT_EQ(world.ColliderBody(left), bell);
    EXPECT_EQ(world.ColliderBody(right), bell);
    EXPECT_EQ(world.BodyUser(bell), 77u);
    EXPECT_EQ(world.ColliderUser(right), 2u);
}

TEST_F(PhysicsCompoundBody, RayNamesTheChildItHits) {
    for (const auto& [x, expected] : {std::pair{-1.5f, left}, std::pair{1.5f, right}}) {
        const std::optional<RayHit> hit = world.RayCast({x, 10, 0}, {0, -1, 0}, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, expected);
        EXPECT_EQ(hit->body, bell);
        // No step has run, so the balls are still at y = 3 and their tops at 3.5.
        EXPECT_NEAR(hit->point.y, 3.5f, 1e-3f);
    }
    EXPECT_FALSE(world.RayCast({0, 10, 0}, {0, -1, 0}, 20)) << "nothing between the balls";
}

TEST_F(PhysicsCompoundBody, AddingAndRemovingCollidersReshapesTheBody) {
    // The bar spans x from -1 to 1. A ray at 0 can meet only the bar, and one at -1.5 only the
    // left ball.
    const ColliderId bar = world.CreateCollider(BoxShape({2, 0.2f, 0.2f}), false, 0, {}, bell, At({0, 0, 0}));
    EXPECT_EQ(world.RayCast({0, 10, 0}, {0, -1, 0}, 20)->collider, bar);
    world.SetColliderEnabled(bar, false);
    EXPECT_FALSE(world.RayCast({0, 10, 0}, {0, -1, 0}, 20));
    world.SetColliderEnabled(bar, true);
    world.DestroyCollider(left);
    EXPECT_EQ(world.RayCast({-1.5f, 10, 0}, {0, -1, 0}, 20).has_value(), false);
    EXPECT_EQ(world.RayCast({0, 10, 0}, {0, -1, 0}, 20)->collider, bar);
    EXPECT_NEAR(world.GetPose(bell).position.y, 3, 1e-5f) << "reshaping keeps the body's pose";
}

// A box hung a metre to the side of its body's origin lands flat: the body
// turns about the box, where its mass is, and not about the origin.
TEST_F(PhysicsCompoundBody, MassSitsInTheCollidersNotAtTheOrigin) {
    Ground();
    const BodyId lopsided = world.CreateBody(1, false, true, At({10, 2, 0}));
    world.CreateCollider(BoxShape(), false, 0, {}, lopsided, At({1, 0, 0}));
    RunSeconds(2);
    const Pose pose = world.GetPose(lopsided);
    // The pose is that of the body's origin, not of the box: x stays at 10 although the box lies
    // at 11.
    EXPECT_NEAR(pose.position.y, 0.5f, 0.02f);
    EXPECT_NEAR(pose.position.x, 10, 0.01f);
    // The sign is dropped because q and -q are the same rotation. W is the cosine of half the
    // angle, so this allows a tilt of about 1.6 degrees.
    EXPECT_GT(std::abs(pose.rotation.w), 0.9999f) << "did not tip over";
}

}  // namespace
}  // namespace sb::physics::testing
