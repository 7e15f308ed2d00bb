/*
 * Checks ray casts against a bare physics world: the nearest hit and its details, reach, layer
 * mask, triggers, and rays that cannot hit. Most tests shoot along +x from the origin at a fixed
 * row of three boxes, often through HitAlongX, which reduces the answer to a collider id. Others
 * change the row between rays, let a crate fall, or build a whole city, to see that answers follow
 * the world's present state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "PhysicsTestWorld.h"

namespace sb::physics::testing {
namespace {

// Three boxes in a row along +x, 1 m thick, at 5, 10 and 15 m.
class PhysicsRayCast : public PhysicsTest {
protected:
    // Each box has its own layer, so a mask can pick one out. Their near faces are at 4.5, 9.5 and
    // 14.5.
    ColliderId near = Static(BoxShape(), {5, 0, 0}, 1);
    ColliderId middle = Static(BoxShape(), {10, 0, 0}, 2);
    ColliderId far = Static(BoxShape(), {15, 0, 0}, 3);

    ColliderId HitAlongX(float maxDistance = 100, std::uint32_t mask = ~0u, bool triggers = false) {
        const std::optional<RayHit> hit = world.RayCast({0, 0, 0}, {1, 0, 0}, maxDistance, mask, triggers);
        return hit ? hit->collider : NoCollider;
    }
};

TEST_F(PhysicsRayCast, ReportsTheNearestHitWithPointNormalAndDistance) {
    // The distance must still come out as 4.5 m, not 2.25 lengths of the direction given.
    const std::optional<RayHit> hit = world.RayCast({0, 0, 0}, {2, 0, 0}, 100);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->body, NoBody);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
}

TEST_F(PhysicsRayCast, MaskAndReach) {
    struct Case {
        const char* name;
        float maxDistance;
        std::uint32_t mask;
        ColliderId expected;
    };
    // The nearest face is at 4.5, so reaches of 4.4 and 4.6 bracket it. The endless ray checks
    // that an infinite length still gives a proper hit.
    const Case cases[] = {
        {"everything", 100, ~0u, near},
        {"skips the nearest's layer", 100, (1u << 2) | (1u << 3), middle},
        {"only the farthest layer", 100, 1u << 3, far},
        {"no layer", 100, 0, NoCollider},
        {"too short", 4.4f, ~0u, NoCollider},
        {"just long enough", 4.6f, ~0u, near},
        {"endless", std::numeric_limits<float>::infinity(), 1u << 3, far},
    };
    for (const Case& c : cases) EXPECT_EQ(HitAlongX(c.maxDistance, c.mask), c.expected) << c.name;
}

TEST_F(PhysicsRayCast, TriggersAreSeenOnlyWhenAskedFor) {
    // Spans x = 1 to 3, in front of the nearest box, so it wins as soon as triggers count.
    const ColliderId zone = Static(BoxShape(glm::vec3(2)), {2, 0, 0}, 0, true);
    EXPECT_EQ(HitAlongX(), near);
    EXPECT_EQ(HitAlongX(100, ~0u, true), zone);
}

TEST_F(PhysicsRayCast, DegenerateRaysFindNothing) {
    EXPECT_FALSE(world.RayCast({0, 0, 0}, {0, 0, 0}, 100));
    EXPECT_FALSE(world.RayCast({0, 0, 0}, {1, 0, 0}, 0));
    EXPECT_FALSE(world.RayCast({0, 0, 0}, {1, 0, 0}, -5));
}

TEST_F(PhysicsRayCast, SeesOnlyWhatIsThereNow) {
    world.DestroyCollider(near);
    EXPECT_EQ(HitAlongX(), middle);
    world.SetColliderEnabled(middle, false);
    EXPECT_EQ(HitAlongX(), far);
    // Brings the last box to the front with its face at 2.5, nearer than any box stood before.
    world.SetColliderPose(far, At({3, 0, 0}));
    const std::optional<RayHit> moved = world.RayCast({0, 0, 0}, {1, 0, 0}, 100);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->collider, far);
    EXPECT_NEAR(moved->distance, 2.5f, 1e-3f);
    // Enabled again without a new pose, the middle box must be back at its old place once the far
    // one has returned behind it.
    world.SetColliderEnabled(middle, true);
    world.SetColliderPose(far, At({15, 0, 0}));
    EXPECT_EQ(HitAlongX(), middle);
}

TEST_F(PhysicsRayCast, HitsBodiesWhereTheyHaveFallenTo) {
    Ground(-10);
    const Thing crate = Dynamic(BoxShape(), {0, -8, 3});
    RunSeconds(3);
    const glm::vec3 landed = world.GetPose(crate.body).position;
    EXPECT_NEAR(landed.y, -9.5f, 0.02f);
    // Starts 5 m above the crate's centre, clear of its top face at -9.
    const std::optional<RayHit> hit = world.RayCast(landed + glm::vec3(0, 5, 0), {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, crate.collider);
    EXPECT_EQ(hit->body, crate.body);
    EXPECT_NEAR(hit->point.y, -9, 0.05f);
}

// Enough buildings that the world rebuilds its tree of static things.
TEST_F(PhysicsRayCast, EveryBuildingOfACityIsStillFoundOnceItHasSettled) {
    Ground();
    std::vector<ColliderId> buildings;
    // A grid of 20 by 20 with 8 m between centres. Buildings are 4 m wide, which leaves 4 m gaps,
    // and the grid starts at x = 30, clear of the row of boxes.
    for (int i = 0; i < 400; ++i)
        buildings.push_back(Static(BoxShape({4, 6, 4}), {30.0f + (i % 20) * 8.0f, 3, (i / 20) * 8.0f}));
    RunSeconds(0.2f);
    std::vector<ColliderId> around;
    for (int i = 0; i < 400; ++i) {
        const glm::vec3 top(30.0f + (i % 20) * 8.0f, 6, (i / 20) * 8.0f);
        const std::optional<RayHit> hit = world.RayCast(top + glm::vec3(0, 10, 0), {0, -1, 0}, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, buildings[i]);
        // The small sphere on the roof touches its own building alone, as the next one is 6 m from
        // its centre. The vector is reused, so the check also relies on each call replacing the
        // old contents.
        world.OverlapSphere(top, 0.5f, ~0u, around);
        EXPECT_EQ(around, std::vector<ColliderId>{buildings[i]});
    }
}

}  // namespace
}  // namespace sb::physics::testing
