// Kinematic bodies and the triggers riding them are filed in the broadphase
// with bounds that reach ahead of where they drive.  Those bounds are only a
// cost: events and queries still answer for the shapes where they are.
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestWorld.h"

namespace sb::physics::testing {
namespace {

class MovingBounds : public PhysicsTest {
protected:
    // A car-sized kinematic box driven along +x at 6 m/s with a trigger riding 3 m ahead of it.
    BodyId car = world.CreateBody(1, true, false, At({0, 1, 0}));
    ColliderId hull = world.CreateCollider(BoxShape({4, 1, 2}), false, 0, At({0, 1, 0}), car);
    ColliderId ahead = world.CreateCollider(BoxShape({2, 1, 2}), true, 0, At({3, 1, 0}), car, At({3, 0, 0}));
    float x = 0;

    void Drive(int steps, float direction = 1) {
        for (int i = 0; i < steps; ++i) {
            x += direction * 6 * kStep;
            world.SetPose(car, At({x, 1, 0}));
            Run(1);
        }
    }
    std::string PhasesOf(ColliderId trigger, ColliderId other) const {
        std::string phases;
        for (const TriggerEvent& e : triggers)
            if (e.trigger == trigger && e.other == other) phases += "ESX"[e.phase];
        return phases;
    }
};

// Posts 0.5 m wide every 6 m beside the road's centre line: the riding trigger passes
// each one in one visit that starts and ends where the shapes meet and part.
TEST_F(MovingBounds, ARidingTriggerVisitsEachPostOnceOnItsWayPast) {
    std::vector<ColliderId> posts;
    for (int i = 1; i <= 5; ++i) posts.push_back(Static(BoxShape({0.5f, 1, 0.5f}), {6.0f * i, 1, 0}));
    Drive(300);
    for (size_t i = 0; i < posts.size(); ++i) {
        const std::string phases = PhasesOf(ahead, posts[i]);
        ASSERT_GE(phases.size(), 3u) << "post " << i;
        EXPECT_EQ(phases, "E" + std::string(phases.size() - 2, 'S') + "X") << "post " << i;
        // 2.5 m of trigger and post at 0.12 m a step: about 21 steps inside.
        EXPECT_NEAR(static_cast<double>(phases.size()), 21, 2) << "post " << i;
    }
}

// Just ahead of the hull, where its bounds already reach, rays and spheres find nothing;
// after turning back, what lies behind is found as soon as the hull reaches it.
TEST_F(MovingBounds, QueriesSeeTheShapeNotItsBoundsAhead) {
    Drive(20);  // x = 2.4: the hull reaches 4.4, the trigger 5.4
    const float hullFront = x + 2;
    const auto hitJustAhead = world.RayCast({hullFront + 0.3f, 5, 0}, {0, -1, 0}, 10);
    EXPECT_FALSE(hitJustAhead && hitJustAhead->collider == hull);
    std::vector<ColliderId> found;
    world.OverlapSphere({hullFront + 0.3f, 1, 0}, 0.2f, ~0u, found, false);
    EXPECT_TRUE(found.empty());
    const auto hitOnTop = world.RayCast({hullFront - 0.3f, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hitOnTop);
    EXPECT_EQ(hitOnTop->collider, hull);
    EXPECT_NEAR(hitOnTop->distance, 3.5f, 0.01f);

    const ColliderId wall = Static(BoxShape({0.5f, 1, 4}), {-3, 1, 0});
    Drive(20, -1);  // back to x = 0: the hull's rear at -2 has not reached the wall
    EXPECT_EQ(ContactsBetween(hull, wall), 0);
    Drive(6, -1);  // x = -0.72: the rear at -2.72 is in it
    EXPECT_EQ(world.RayCast({-2.6f, 5, 0}, {0, -1, 0}, 10)->collider, hull);
}

}  // namespace
}  // namespace sb::physics::testing
