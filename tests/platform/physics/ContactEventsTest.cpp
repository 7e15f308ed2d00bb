/*
 * Checks when the world reports that two colliders have begun to touch: once per touch, again
 * after a separation, and for which kinds of pair. The world holds the events of its latest step,
 * while the fixture gathers them over a run so that they can be counted. Within an event the
 * smaller collider id comes first, which makes creation order matter in these tests. The last test
 * adds the switch that lets a kinematic body ignore solid static colliders.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "support/CaseNames.h"

namespace sb::physics::testing {
namespace {

using PhysicsContacts = PhysicsTest;

TEST_F(PhysicsContacts, LandingBeginsOnceThenRestingAddsNothing) {
    const ColliderId ground = Ground();
    const Thing box = Dynamic(BoxShape(), {0, 2, 0});
    RunSeconds(4);  // falls, lands, settles and falls asleep
    ASSERT_EQ(ContactsBetween(ground, box.collider), 1);
    // The ground was created first, so it has the smaller id and is side a.
    const ContactBegin& landing = contacts.front();
    EXPECT_EQ(landing.a, ground);  // a < b
    EXPECT_EQ(landing.b, box.collider);
    EXPECT_EQ(landing.bodyA, NoBody);
    EXPECT_EQ(landing.bodyB, box.body);
    ASSERT_GT(landing.pointCount, 0);
    for (int i = 0; i < landing.pointCount; ++i) {
        EXPECT_NEAR(landing.points[i].position.y, 0, 0.1f);  // a fast box sinks in a little on its first step
        // The normal points from b to a. The box is b and lies on top, so it points down.
        EXPECT_NEAR(landing.points[i].normal.y, -1, 1e-3f) << "from the box towards the ground";
    }
}

TEST_F(PhysicsContacts, TouchingAgainAfterSeparatingBeginsAgain) {
    const ColliderId ground = Ground();
    const Thing ball = Dynamic(BallShape(), {0, 0.5f, 0});
    RunSeconds(1);
    ASSERT_EQ(ContactsBetween(ground, ball.collider), 1);
    // At 4 m/s upwards the ball is about 0.8 m up after 0.3 s and back down after about 0.8 s,
    // well within the second run.
    world.SetVelocity(ball.body, {0, 4, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(ContactsBetween(ground, ball.collider), 1) << "still in the air";
    RunSeconds(1.5f);
    EXPECT_EQ(ContactsBetween(ground, ball.collider), 2);
}

// Only pairs where something moves report; triggers report as triggers only.
TEST_F(PhysicsContacts, WhichOverlapsReportContacts) {
    struct Case {
        const char* name;
        bool firstMoves, secondMoves, secondIsTrigger;
        bool reports;
    };
    const Case cases[] = {
        {"static on static", false, false, false, false},
        {"kinematic in static", true, false, false, true},
        {"kinematic in kinematic", true, true, false, true},
        {"kinematic in static trigger", true, false, true, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld w;
        // Without a body the collider is static and stands at its own pose; with one it belongs to
        // a kinematic body at the same place.
        const auto place = [&](bool moves, bool trigger, const glm::vec3& at) {
            const BodyId body = moves ? w.CreateBody(1, true, false, At(at)) : NoBody;
            return w.CreateCollider(BoxShape(), trigger, 0, At(at), body);
        };
        const ColliderId first = place(c.firstMoves, false, {0, 5, 0});
        // The boxes are one metre wide and half a metre apart, so they overlap from the first
        // step.
        const ColliderId second = place(c.secondMoves, c.secondIsTrigger, {0.5f, 5, 0});
        int reported = 0;
        for (int i = 0; i < 5; ++i) {
            w.Step(kStep);
            // The comparison adds 1 for a matching event. The pair overlaps through all five
            // steps, so a sum of 1 also shows that the contact is not reported again.
            for (const ContactBegin& e : w.Contacts()) reported += e.a == first && e.b == second;
        }
        EXPECT_EQ(reported, c.reports ? 1 : 0) << c.name;
    }
}

TEST_F(PhysicsContacts, EventsOfAStepAreSortedByColliders) {
    const ColliderId ground = Ground();
    std::vector<ColliderId> balls;
    // Built from right to left, so the ids run against the positions. All the balls hang 0.1 m
    // above the ground and therefore land in the same step.
    for (int i = 4; i >= 0; --i) balls.push_back(Dynamic(BallShape(), {i * 2.0f, 0.6f, 0}).collider);
    world.Step(kStep);
    // Stops at the first step with contacts, since the next step would replace the events.
    for (int i = 0; i < 10 && world.Contacts().empty(); ++i) world.Step(kStep);
    const std::vector<ContactBegin>& step = world.Contacts();
    ASSERT_EQ(step.size(), balls.size());
    for (std::size_t i = 0; i < step.size(); ++i) {
        EXPECT_EQ(step[i].a, ground);
        if (i > 0) {
            EXPECT_LT(step[i - 1].b, step[i].b);
        }
    }
}

}  // namespace
}  // namespace sb::physics::testing

namespace sb::physics::testing {
namespace {

// A kinematic body nobody listens to is not tested against the static world (it would be
// every step, for a car on the ground), yet it still walks into static triggers.
struct QuietCase {
    const char* name;
    bool listened;
    bool staticTrigger;
    bool expectEvent;
};
SB_PRINTABLE_CASE(QuietCase)

class PhysicsStaticContacts : public PhysicsTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(PhysicsStaticContacts, KinematicBodiesMeetTheStaticWorldOnlyWhereSomeoneListens) {
    const QuietCase& c = GetParam();
    const ColliderId wall = Static(BoxShape({1, 2, 4}), {3, 1, 0}, 0, c.staticTrigger);
    const Thing mover = Kinematic(BoxShape(), {0, 1, 0});
    world.SetStaticContacts(mover.body, c.listened);
    // The wall's near face is at 2.5 and the mover reaches half a metre ahead, so they touch from
    // x = 2.0 on. Steps of 0.25 are exact in floating point, so the last pose is exactly 3.0.
    for (float x = 0.5f; x <= 3.0f; x += 0.25f) {
        world.SetPose(mover.body, At({x, 1, 0}));
        Run(1);
    }
    // A trigger wall reports in the trigger list and a solid one as a contact, so the case decides
    // which list to read.
    const bool heard = c.staticTrigger ? !triggers.empty() : ContactsBetween(wall, mover.collider) > 0;
    EXPECT_EQ(heard, c.expectEvent);
}

const QuietCase kQuietCases[] = {
    {"ListenedBodyTouchesAWall", true, false, true},
    {"QuietBodyPassesAWallUntested", false, false, false},
    {"QuietBodyStillEntersAStaticTrigger", false, true, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsStaticContacts, ::testing::ValuesIn(kQuietCases),
                         ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb::physics::testing
