/*
 * Drives bodies in a physics world through their handles and checks how they answer to forces,
 * gravity, set poses, switching off and the loss of what they rest on. A test builds its shapes,
 * changes one thing, advances the world by fixed steps and reads poses, velocities or ray hits
 * back. The later tests check the list of awake bodies, which has to follow a body from its fall
 * to its sleep and back. Handles stay plain numbers, so a call with a dead one must be harmless.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PhysicsTestWorld.h"
#include "platform/services/DebugLog.h"

namespace sb::physics::testing {
namespace {

using PhysicsBodyState = PhysicsTest;

TEST_F(PhysicsBodyState, ForceActsOverTheStepImpulseAtOnce) {
    struct Case {
        ForceMode mode;
        float mass;
        // A force of 100 on 2 kg accelerates at 50, so the speed is still 0 before the step and 50
        // * kStep after it. An impulse changes the speed in the call itself: 100 / 2 = 50 and 100
        // / 0.5 = 200, and the step adds nothing more.
        float speedBeforeStep, speedAfterStep;
    };
    const Case cases[] = {
        {ForceMode::Force, 2, 0, 100 * kStep / 2},
        {ForceMode::Impulse, 2, 50, 50},
        {ForceMode::Impulse, 0.5f, 200, 200},
    };
    for (const Case& c : cases) {
        const Thing ball = Dynamic(BallShape(), {0, 0, 0}, c.mass, false);
        world.AddForce(ball.body, {100, 0, 0}, c.mode);
        EXPECT_NEAR(world.GetVelocity(ball.body).x, c.speedBeforeStep, 1e-3f);
        world.Step(kStep);
        EXPECT_NEAR(world.GetVelocity(ball.body).x, c.speedAfterStep, 1e-3f);
        world.DestroyBody(ball.body);
        // The collider needs its own call because it outlives its body as a static one, and would
        // sit where the next case puts its ball.
        world.DestroyCollider(ball.collider);
    }
}

TEST_F(PhysicsBodyState, GravityOnlyForBodiesThatUseIt) {
    const Thing balloon = Dynamic(BallShape(), {0, 5, 0}, 1, false);
    const Thing stone = Dynamic(BallShape(), {3, 5, 0}, 1, true);
    RunSeconds(1);
    EXPECT_EQ(world.GetPose(balloon.body).position.y, 5);
    // Free fall for one second covers 9.81 / 2 m. The wide tolerance takes up the difference
    // between fixed steps and the exact formula.
    EXPECT_NEAR(world.GetPose(stone.body).position.y, 5 - 9.81f / 2, 0.15f);
    world.SetUseGravity(balloon.body, true);
    world.SetUseGravity(stone.body, false);
    // Switching gravity off does not stop the stone. It keeps the speed it has fallen to, so that
    // speed is noted here and compared later.
    const float stoneSpeed = world.GetVelocity(stone.body).y;
    RunSeconds(0.5f);
    // Half a second of fall is about 1.2 m, which takes the balloon from 5 to roughly 3.8.
    EXPECT_LT(world.GetPose(balloon.body).position.y, 4);
    EXPECT_NEAR(world.GetVelocity(stone.body).y, stoneSpeed, 1e-4f);
}

TEST_F(PhysicsBodyState, KinematicBodyMovesToItsPoseAndPushes) {
    const Thing paddle = Kinematic(BoxShape({1, 2, 2}), {0, 0, 0});
    // The paddle's face is at 0.5 and the ball's near side at 0.6, so they start apart. The move
    // to x = 0.5 carries the face to 1.0, into the ball.
    const Thing ball = Dynamic(BallShape(), {1.1f, 0, 0}, 1, false);
    world.SetPose(paddle.body, At({0.5f, 0, 0}));
    EXPECT_EQ(world.GetPose(paddle.body).position, glm::vec3(0.5f, 0, 0)) << "there at once";
    Run(1);
    // The pose already changed in SetPose, yet the step must still see a velocity of distance over
    // time, as this is what the paddle pushes with.
    EXPECT_NEAR(world.GetVelocity(paddle.body).x, 0.5f / kStep, 1e-2f) << "moved there over the step";
    RunSeconds(0.2f);
    EXPECT_GT(world.GetPose(ball.body).position.x, 2) << "pushed out of the way";
    EXPECT_EQ(world.GetPose(paddle.body).position, glm::vec3(0.5f, 0, 0)) << "kinematic bodies are not pushed back";
}

TEST_F(PhysicsBodyState, SwitchingKinematicOnAndOff) {
    const Thing crate = Dynamic(BoxShape(), {0, 5, 0});
    world.SetKinematic(crate.body, true);
    RunSeconds(0.5f);
    EXPECT_EQ(world.GetPose(crate.body).position.y, 5);
    // The crate has to start falling again by itself after standing still. Half a second brings it
    // to about 3.8.
    world.SetKinematic(crate.body, false);
    RunSeconds(0.5f);
    EXPECT_LT(world.GetPose(crate.body).position.y, 4);
}

TEST_F(PhysicsBodyState, DisabledBodyWaitsAndComesBackWithItsVelocity) {
    const Thing ball = Dynamic(BallShape(), {0, 0, 0}, 1, false);
    world.SetVelocity(ball.body, {1, 0, 0});
    world.SetBodyEnabled(ball.body, false);
    RunSeconds(1);
    EXPECT_EQ(world.GetPose(ball.body).position, glm::vec3(0));
    EXPECT_FALSE(world.RayCast({0, 5, 0}, {0, -1, 0}, 10)) << "out of the world";
    world.SetBodyEnabled(ball.body, true);
    EXPECT_EQ(world.RayCast({0, 5, 0}, {0, -1, 0}, 10)->collider, ball.collider);
    RunSeconds(1);
    // One metre and not two: the second spent disabled does not count, and the velocity set before
    // it still holds.
    EXPECT_NEAR(world.GetPose(ball.body).position.x, 1, 1e-3f);
}

TEST_F(PhysicsBodyState, DestroyedBodyLeavesItsCollidersStaticWhereTheyWere) {
    Ground();
    const Thing crate = Dynamic(BoxShape(), {4, 3, 0});
    RunSeconds(2);
    // Read before the body is destroyed, since its handle gives no pose afterwards.
    const glm::vec3 landed = world.GetPose(crate.body).position;
    world.DestroyBody(crate.body);
    EXPECT_EQ(world.ColliderBody(crate.collider), NoBody);
    // The ray starts five metres above the crate's middle, so it meets the crate before the ground
    // below it.
    const std::optional<RayHit> hit = world.RayCast(landed + glm::vec3(0, 5, 0), {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, crate.collider);
    EXPECT_EQ(hit->body, NoBody);
}

// Sleeping bodies must not hang in the air when what held them goes.
TEST_F(PhysicsBodyState, BodyRestingOnAStaticColliderFallsWhenItGoes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*take)(PhysicsWorld&, ColliderId);
    };
    const Case cases[] = {
        {"destroyed", [](PhysicsWorld& w, ColliderId id) { w.DestroyCollider(id); }},
        {"disabled", [](PhysicsWorld& w, ColliderId id) { w.SetColliderEnabled(id, false); }},
        {"moved away", [](PhysicsWorld& w, ColliderId id) { w.SetColliderPose(id, At({50, 0, 0})); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, so no table or cup from an earlier case can hold this one
        // up.
        PhysicsWorld w;
        const ColliderId table = w.CreateCollider(BoxShape({4, 1, 4}), false, 0, At({0, 0, 0}));
        const BodyId cup = w.CreateBody(1, false, true, At({0, 1, 0}));
        w.CreateCollider(BoxShape(), false, 0, {}, cup);
        // Bullet does not move a sleeping body, so the cup falls only if taking the table away
        // wakes it. With fewer steps it might still be awake and the test would prove nothing.
        for (int i = 0; i < 200; ++i) w.Step(kStep);  // asleep by now
        const float restingAt = w.GetPose(cup).position.y;
        c.take(w, table);
        for (int i = 0; i < 25; ++i) w.Step(kStep);
        EXPECT_LT(w.GetPose(cup).position.y, restingAt - 1) << c.name;
    }
}

TEST_F(PhysicsBodyState, UnknownHandlesDoNothingAndSaySo) {
    // The checks below go by line index, so lines captured earlier must be dropped first.
    Debug::ClearCaptured();
    world.SetPose(42, At({1, 2, 3}));
    world.DestroyCollider(7);
    // Reads with an unknown handle give a neutral value, here a zero position and below a user
    // value of 0, and log a line as well.
    EXPECT_EQ(world.GetPose(42).position, glm::vec3(0));
    EXPECT_EQ(world.ColliderUser(7), 0u);
    const Thing ball = Dynamic(BallShape(), {0, 0, 0});
    // This handle is still valid, so the call logs nothing. The five lines come from the two
    // unknown writes, the two unknown reads and the stale call that follows.
    world.DestroyCollider(ball.collider);
    world.SetColliderEnabled(ball.collider, false);  // stale: never reused
    const std::vector<std::string>& lines = Debug::Captured();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "physics: SetPose with unknown body 42");
    EXPECT_EQ(lines[4], "physics: SetColliderEnabled with unknown collider " + std::to_string(ball.collider));
}

}  // namespace
}  // namespace sb::physics::testing

namespace sb::physics::testing {
namespace {

// Reading poses back after a step only visits what the step may have moved.
class PhysicsAwakeBodies : public PhysicsTest {
protected:
    // Fetches the list anew on each call, because a step can add or remove bodies.
    bool Listed(BodyId body) const {
        const std::vector<BodyId>& awake = world.AwakeBodies();
        return std::find(awake.begin(), awake.end(), body) != awake.end();
    }
};

TEST_F(PhysicsAwakeBodies, AFallingBodyIsListedUntilItHasSettled) {
    Ground();
    const Thing box = Dynamic(BoxShape(), {0, 3, 0});
    world.Step(kStep);
    EXPECT_TRUE(Listed(box.body));
    // The limit of 400 steps makes a body that never sleeps fail the next check instead of hanging
    // the test.
    for (int i = 0; i < 400 && Listed(box.body); ++i) world.Step(kStep);
    EXPECT_FALSE(Listed(box.body)) << "asleep on the ground";
    const float restingHeight = world.GetPose(box.body).position.y;
    EXPECT_NEAR(restingHeight, 0.5f, 0.05f) << "its last move was listed before it left the list";
    world.AddForce(box.body, {0, 300, 0}, ForceMode::Impulse);
    world.Step(kStep);
    EXPECT_TRUE(Listed(box.body)) << "woken by a push";
}

TEST_F(PhysicsAwakeBodies, KinematicBodiesAndStaticCollidersAreNeverListed) {
    Ground();
    Static(BoxShape(), {5, 0.5f, 0});
    const BodyId carrier = Kinematic(BoxShape(), {0, 1, 0}).body;
    const Thing rider = Kinematic(BoxShape(), {0, 3, 0});
    // Both bodies are given a new pose, so the list must stay empty even in a step in which
    // kinematic bodies move.
    world.SetPose(carrier, At({1, 1, 0}));
    world.SetPose(rider.body, At({1, 3, 0}));
    world.Step(kStep);
    EXPECT_TRUE(world.AwakeBodies().empty());
}

// Static colliders live outside Bullet's list of objects; they must still stop bodies, wake
// them when moved, and be found by queries.
TEST_F(PhysicsAwakeBodies, StaticCollidersStillCollideWakeAndAnswerQueries) {
    Ground();
    const ColliderId shelf = Static(BoxShape({4, 0.2f, 4}), {0, 2, 0});
    const Thing box = Dynamic(BoxShape(), {0, 3, 0});
    for (int i = 0; i < 300; ++i) world.Step(kStep);
    // The shelf is 0.2 thick around y = 2, so its top is at 2.1 and the box's middle rests half a
    // metre higher, at 2.6.
    EXPECT_NEAR(world.GetPose(box.body).position.y, 2.6f, 0.05f) << "resting on the shelf";
    std::vector<ColliderId> found;
    // The mask has all its bits set, so it filters nothing out.
    world.OverlapSphere({0, 2, 0}, 0.5f, ~0u, found);
    EXPECT_NE(std::find(found.begin(), found.end(), shelf), found.end());
    world.DestroyCollider(shelf);
    for (int i = 0; i < 100; ++i) world.Step(kStep);
    EXPECT_NEAR(world.GetPose(box.body).position.y, 0.5f, 0.05f) << "fell to the ground once the shelf went";
}

}  // namespace
}  // namespace sb::physics::testing
