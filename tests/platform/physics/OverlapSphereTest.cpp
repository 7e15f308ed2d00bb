/*
 * Checks sphere overlap queries against a bare physics world: which shapes count as touched, how
 * layers and triggers filter the answer, and whether it follows colliders that move, switch off or
 * go. The tests place colliders through the PhysicsTest helpers and ask through Overlapping, which
 * hands back the whole list, or Finds, which looks for one id in it. Whole lists are compared in
 * order, and the expected ids are written in the order the colliders were created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestWorld.h"

namespace sb::physics::testing {
namespace {

class PhysicsOverlap : public PhysicsTest {
protected:
    std::vector<ColliderId> Overlapping(const glm::vec3& centre, float radius, std::uint32_t mask = ~0u,
                                        bool triggers = true) {
        std::vector<ColliderId> out;
        world.OverlapSphere(centre, radius, mask, out, triggers);
        return out;
    }
    // Uses the default mask and counts triggers, so a miss here comes from position or from the
    // collider being off or gone, not from filtering.
    bool Finds(ColliderId id, const glm::vec3& centre, float radius) {
        const std::vector<ColliderId> found = Overlapping(centre, radius);
        return std::find(found.begin(), found.end(), id) != found.end();
    }
};

// A sphere of radius 2 at the origin against shapes whose nearest point is at
// the given distance from its centre.
TEST_F(PhysicsOverlap, TouchingCountsAndAHairBeyondDoesNot) {
    struct Case {
        const char* name;
        Shape shape;
        glm::vec3 position;  // where its nearest point is 2 m from the origin
        glm::quat rotation = glm::quat(1, 0, 0, 0);
    };
    const glm::quat edgeOn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    // Each position puts the nearest point 2 m out. For the corner, every coordinate is 1 +
    // 2/sqrt(3); taking off the half size leaves 2/sqrt(3) three times, a vector of length 2. The
    // turned box points an edge at the origin, half a diagonal or sqrt(2) from its centre, hence 2
    // + sqrt(2).
    const Case cases[] = {
        {"box face", BoxShape(glm::vec3(2)), {3, 0, 0}},
        {"box corner", BoxShape(glm::vec3(2)), glm::vec3(1 + 2 / std::sqrt(3.0f))},
        {"box edge, turned towards it", BoxShape(glm::vec3(2)), {2 + std::sqrt(2.0f), 0, 0}, edgeOn},
        {"ball", BallShape(1), {3, 0, 0}},
        {"capsule side", CapsuleShape(0.5f, 3), {2.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 touching = c.position;
        const glm::vec3 outward = glm::normalize(c.position) * 0.01f;
        const glm::quat turn = c.rotation;
        const ColliderId id = world.CreateCollider(c.shape, false, 0, {touching, turn});
        EXPECT_TRUE(Finds(id, {0, 0, 0}, 2)) << c.name << " exactly touching";
        world.SetColliderPose(id, {touching + outward, turn});
        EXPECT_FALSE(Finds(id, {0, 0, 0}, 2)) << c.name << " a centimetre off";
        // Fifty times the 1 cm offset, so the shape ends half a metre inside the touching
        // position.
        world.SetColliderPose(id, {touching - outward * 50.0f, turn});
        EXPECT_TRUE(Finds(id, {0, 0, 0}, 2)) << c.name << " overlapping";
        world.DestroyCollider(id);
    }
}

// The ground's surface at -3 is just reached by radius 3 and missed by 2.9. The pebble lies wholly
// inside the sphere, with no surface crossing, and must still be found.
TEST_F(PhysicsOverlap, FindsCollidersInsideAndGroundUnderneath) {
    const ColliderId ground = Ground(-3);
    const ColliderId pebble = Static(BallShape(0.1f), {0.5f, 0, 0});
    EXPECT_EQ(Overlapping({0, 0, 0}, 3), (std::vector<ColliderId>{ground, pebble}));
    EXPECT_EQ(Overlapping({0, 0, 0}, 2.9f), (std::vector<ColliderId>{pebble}));
}

TEST_F(PhysicsOverlap, LayerMaskAndTriggersFilter) {
    const ColliderId onZero = Static(BoxShape(), {1, 0, 0}, 0);
    const ColliderId onFive = Static(BoxShape(), {-1, 0, 0}, 5);
    const ColliderId onThirtyOne = Static(BoxShape(), {0, 1, 0}, 31);
    const ColliderId zone = Static(BoxShape(), {0, -1, 0}, 5, true);
    EXPECT_EQ(Overlapping({0, 0, 0}, 2), (std::vector<ColliderId>{onZero, onFive, onThirtyOne, zone}));
    // Bit n of the mask admits layer n. The trigger shares layer 5, so it passes the mask here and
    // drops out in the next query through the flag alone.
    EXPECT_EQ(Overlapping({0, 0, 0}, 2, 1u << 5), (std::vector<ColliderId>{onFive, zone}));
    EXPECT_EQ(Overlapping({0, 0, 0}, 2, 1u << 5, false), (std::vector<ColliderId>{onFive}));
    EXPECT_EQ(Overlapping({0, 0, 0}, 2, (1u << 31) | 1u), (std::vector<ColliderId>{onZero, onThirtyOne}));
    EXPECT_TRUE(Overlapping({0, 0, 0}, 2, 1u << 7).empty());
}

TEST_F(PhysicsOverlap, EachColliderOfABodyOnItsOwnLayer) {
    const BodyId car = world.CreateBody(1, false, false, At({0, 0, 0}));
    const ColliderId chassis = world.CreateCollider(BoxShape(), false, 2, {}, car, At({-1, 0, 0}));
    const ColliderId bumper = world.CreateCollider(BoxShape(), false, 3, {}, car, At({1, 0, 0}));
    EXPECT_EQ(Overlapping({0, 0, 0}, 1), (std::vector<ColliderId>{chassis, bumper}));
    EXPECT_EQ(Overlapping({0, 0, 0}, 1, 1u << 3), (std::vector<ColliderId>{bumper}));
    // The sphere reaches back to x = 1.4, inside the bumper's 0.5 to 1.5 and well clear of the
    // chassis, which ends at -0.5.
    EXPECT_EQ(Overlapping({2.4f, 0, 0}, 1), (std::vector<ColliderId>{bumper}));
}

TEST_F(PhysicsOverlap, SeesWhereThingsAreNow) {
    Ground();
    const Thing falling = Dynamic(BallShape(), {0, 10, 0});
    const ColliderId stall = Static(BoxShape(), {20, 0.5f, 0});
    EXPECT_TRUE(Finds(falling.collider, {0, 10, 0}, 1));
    // Two seconds is ample for the 9.5 m drop, so the ball's centre rests about its radius above
    // the ground.
    RunSeconds(2);
    EXPECT_FALSE(Finds(falling.collider, {0, 10, 0}, 1));
    EXPECT_TRUE(Finds(falling.collider, {0, 0.5f, 0}, 0.6f));

    // No step runs from here on: moving, disabling, enabling and destroying must each show in the
    // very next query.
    world.SetColliderPose(stall, At({-20, 0.5f, 0}));
    EXPECT_FALSE(Finds(stall, {20, 0.5f, 0}, 1));
    EXPECT_TRUE(Finds(stall, {-20, 0.5f, 0}, 1));
    world.SetColliderEnabled(stall, false);
    EXPECT_FALSE(Finds(stall, {-20, 0.5f, 0}, 1));
    world.SetColliderEnabled(stall, true);
    EXPECT_TRUE(Finds(stall, {-20, 0.5f, 0}, 1));
    world.DestroyCollider(stall);
    EXPECT_FALSE(Finds(stall, {-20, 0.5f, 0}, 1));
}

}  // namespace
}  // namespace sb::physics::testing
