/*
 * Runs one busy scene twice and demands identical results, down to the bits of each pose and
 * velocity. The scene builds its own world, steps it with disturbances at fixed steps, and records
 * events along the way and the bodies' state at the end. Exact comparison matters because a small
 * difference in one step can grow into a different heap.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PhysicsTestWorld.h"

namespace sb::physics::testing {
namespace {

struct Outcome {
    std::vector<Pose> poses;
    std::vector<glm::vec3> velocities;
    std::vector<ColliderId> contactPairs;  // a, b, a, b…
    std::vector<int> triggerPhases;
};

// A heap of crates and balls dropped on the ground beside a trigger, blown
// apart half-way, with a crate teleported and one collider switched off.
Outcome Simulate() {
    PhysicsWorld w;
    w.CreateCollider(GroundShape(), false, 0, At({0, 0, 0}));
    w.CreateCollider(BoxShape({6, 2, 6}), true, 0, At({0, 1, 0}));
    std::vector<BodyId> bodies;
    for (int i = 0; i < 40; ++i) {
        // Four columns, a new layer after every four bodies, and a sideways shift that repeats
        // every three. Body 5 starts at x = -0.4, y = 2, z = 0.6.
        const glm::vec3 at(static_cast<float>(i % 4) * 1.1f - 1.5f, 1 + static_cast<float>(i / 4), (i % 3) * 0.3f);
        const BodyId body = w.CreateBody(1 + i % 3, false, true, At(at));
        w.CreateCollider(i % 2 ? BallShape(0.45f) : BoxShape(glm::vec3(0.9f)), false, 0, {}, body);
        bodies.push_back(body);
    }
    Outcome out;
    for (int step = 0; step < 200; ++step) {
        // Disturbances come before the step, so that same step already works with them.
        if (step == 100)
            for (BodyId body : bodies) w.AddExplosionForce(body, 30, {0, 0, 0}, 15, 1);
        if (step == 120) w.SetPose(bodies[5], At({0, 8, 0}));
        if (step == 130) w.SetColliderEnabled(7, false);
        w.Step(kStep);
        for (const ContactBegin& c : w.Contacts()) out.contactPairs.insert(out.contactPairs.end(), {c.a, c.b});
        // Packs phase and collider into one number: phase 1 with collider 12 gives 1012. This
        // stays unambiguous while ids are below 1000.
        for (const TriggerEvent& t : w.Triggers()) out.triggerPhases.push_back(t.phase * 1000 + static_cast<int>(t.other));
    }
    for (BodyId body : bodies) {
        out.poses.push_back(w.GetPose(body));
        out.velocities.push_back(w.GetVelocity(body));
    }
    return out;
}

template <typename T>
bool SameBits(const std::vector<T>& x, const std::vector<T>& y) {
    // The sizes are compared first so that memcmp cannot read past the shorter vector. Unlike ==,
    // it tells 0 from -0. T must have no padding, whose bytes would be compared too.
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(T)) == 0;
}

TEST(PhysicsDeterminism, SameCallsGiveTheSameWorldBitForBit) {
    const Outcome first = Simulate();
    const Outcome second = Simulate();
    EXPECT_TRUE(SameBits(first.poses, second.poses));
    EXPECT_TRUE(SameBits(first.velocities, second.velocities));
    EXPECT_EQ(first.contactPairs, second.contactPairs);
    EXPECT_EQ(first.triggerPhases, second.triggerPhases);
    // Two empty results would be equal as well. Each contact adds two ids, so this asks for at
    // least 21 contacts.
    EXPECT_GT(first.contactPairs.size(), 40u) << "the heap did collide";
    EXPECT_FALSE(first.triggerPhases.empty());
}

}  // namespace
}  // namespace sb::physics::testing
