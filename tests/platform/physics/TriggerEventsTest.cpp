/*
 * Checks which enter, stay and exit events the physics world reports as colliders move into, rest
 * in, leave or vanish from trigger volumes. Each test places things around a shared 4 m zone or
 * adds triggers of its own, then steps the world. The fixture gathers the events of those steps in
 * `triggers`, and PhasesOf reduces them to one string for one trigger and one other collider. The
 * strings have a letter per step with an event, so they check order and count together; a step
 * without an event adds nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PhysicsTestWorld.h"

namespace sb::physics::testing {
namespace {

// The phases one pair went through, one letter per event: "EnSS…X".
std::string PhasesOf(const std::vector<TriggerEvent>& events, ColliderId trigger, ColliderId other) {
    std::string phases;
    // The pair is ordered: the same two colliders with their roles swapped are another pair. The
    // phase indexes the letters, so enter, stay and exit must keep the values 0, 1 and 2.
    for (const TriggerEvent& e : events)
        if (e.trigger == trigger && e.other == other) phases += "ESX"[e.phase];
    return phases;
}

// The zone reaches 2 m from the origin along each axis, and googletest builds it anew for each
// test. A test that wants nothing to do with it works further out.
class PhysicsTriggers : public PhysicsTest {
protected:
    // A 4 m trigger box at the origin.
    ColliderId zone = Static(BoxShape(glm::vec3(4)), {0, 0, 0}, 0, true);
};

TEST_F(PhysicsTriggers, PassingThroughEntersStaysEveryStepAndExitsOnce) {
    const Thing ball = Dynamic(BallShape(), {-4, 0, 0}, 1, false);
    world.SetVelocity(ball.body, {5, 0, 0});  // 8 m to go: 1.6 s
    RunSeconds(2.5f);
    const std::string phases = PhasesOf(triggers, zone, ball.collider);
    // Stops the test here when events are missing: front() needs a character, and size() - 2 is
    // unsigned and would wrap round.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), 'E');
    EXPECT_EQ(phases.back(), 'X');
    EXPECT_EQ(phases.substr(1, phases.size() - 2), std::string(phases.size() - 2, 'S'));
    // 5 m of 4 m box plus the ball, at 0.1 m a step: about 50 steps inside.
    EXPECT_NEAR(static_cast<double>(phases.size()), 50, 3);
    EXPECT_EQ(triggers.front().otherBody, ball.body);
    // The zone is a static collider without a body, so its side of the event names none.
    EXPECT_EQ(triggers.front().triggerBody, NoBody);
}

TEST_F(PhysicsTriggers, OneOfTwoInsideLeaving) {
    const Thing first = Dynamic(BallShape(), {-1, 0, 0}, 1, false);
    const Thing second = Dynamic(BallShape(), {1, 0, 0}, 1, false);
    Run(1);
    ASSERT_EQ(world.Triggers().size(), 2u);
    EXPECT_EQ(world.Triggers()[0].other, first.collider);  // sorted by (trigger, other)
    EXPECT_EQ(world.Triggers()[1].other, second.collider);
    world.SetPose(first.body, At({20, 0, 0}));
    // The first step reports the exit and the second says nothing more of that ball, while the
    // other one goes on staying: "EX" against "ESS".
    Run(2);
    EXPECT_EQ(PhasesOf(triggers, zone, first.collider), "EX");
    EXPECT_EQ(PhasesOf(triggers, zone, second.collider), "ESS");
}

// However a collider leaves the world, the trigger it was in hears it go in
// the next step, and then nothing more.
TEST_F(PhysicsTriggers, ColliderGoneFromInsideExitsInTheNextStep) {
    struct Case {
        const char* name;
        void (*remove)(PhysicsWorld&, const Thing&);
    };
    // Lambdas without captures convert to plain function pointers, so each case gets the world and
    // the ball as arguments.
    const Case cases[] = {
        {"collider disabled", [](PhysicsWorld& w, const Thing& t) { w.SetColliderEnabled(t.collider, false); }},
        {"collider destroyed", [](PhysicsWorld& w, const Thing& t) { w.DestroyCollider(t.collider); }},
        {"body disabled", [](PhysicsWorld& w, const Thing& t) { w.SetBodyEnabled(t.body, false); }},
        {"body destroyed, collider left static", [](PhysicsWorld& w, const Thing& t) { w.DestroyBody(t.body); }},
    };
    for (const Case& c : cases) {
        // The cases share one world and one zone, so the events of the case before must go first.
        triggers.clear();
        const Thing ball = Dynamic(BallShape(), {0, 0, 0}, 1, false);
        Run(2);
        c.remove(world, ball);
        Run(3);
        // Two steps inside give E and S, the first step after the removal gives X and the last two
        // give nothing. That holds for the last case too, though its collider still lies in the
        // zone: static inside static is no overlap to report.
        EXPECT_EQ(PhasesOf(triggers, zone, ball.collider), "ESX") << c.name;
        // The collider that outlived its body would otherwise stay in the zone during later cases.
        if (world.ColliderBody(ball.collider) == NoBody) world.DestroyCollider(ball.collider);
    }
}

TEST_F(PhysicsTriggers, DisabledColliderEnabledAgainEntersAgain) {
    const Thing ball = Dynamic(BallShape(), {0, 0, 0}, 1, false);
    Run(1);
    world.SetColliderEnabled(ball.collider, false);
    Run(2);
    world.SetColliderEnabled(ball.collider, true);
    Run(1);
    // One step inside, then two disabled steps of which only the first reports, then a fresh E
    // rather than an S.
    EXPECT_EQ(PhasesOf(triggers, zone, ball.collider), "EXE");
}

TEST_F(PhysicsTriggers, BodyAsleepInsideKeepsStaying) {
    // The ground lies at the zone's lower face, so the box comes to rest inside the zone.
    Ground(-2);
    const Thing box = Dynamic(BoxShape(), {0, -1.5f, 0});
    RunSeconds(5);  // long enough to fall asleep
    const std::string phases = PhasesOf(triggers, zone, box.collider);
    EXPECT_EQ(phases.front(), 'E');
    EXPECT_EQ(phases.substr(1), std::string(phases.size() - 1, 'S'));
}

TEST_F(PhysicsTriggers, StaticTriggerMovedOntoASleepingBodyFindsIt) {
    Ground(-20);
    const Thing crate = Dynamic(BoxShape(), {30, -19.5f, 0});
    RunSeconds(4);  // asleep on the ground
    triggers.clear();
    // The zone now spans y -21 to -17 around the crate at -19.5. Neither the trigger nor the
    // sleeping crate has a velocity to give the overlap away, so the moved pose alone must lead to
    // it.
    world.SetColliderPose(zone, At({30, -19, 0}));
    Run(2);
    EXPECT_EQ(PhasesOf(triggers, zone, crate.collider), "ES");
    world.SetColliderPose(zone, At({0, 0, 0}));
    Run(1);
    // The list was not cleared since the move, so the exit follows the earlier "ES".
    EXPECT_EQ(PhasesOf(triggers, zone, crate.collider), "ESX");
}

TEST_F(PhysicsTriggers, TriggerRidingOnABodyFindsStaticColliders) {
    const ColliderId wall = Static(BoxShape(), {10, 0, 0});
    const Thing paw = Kinematic(BallShape(), {0, 0, 0}, true);
    for (int i = 1; i <= 30; ++i) {
        // Half a metre a step for 30 steps carries the paw from 0 to 15, through the wall at 10
        // and out again.
        world.SetPose(paw.body, At({i * 0.5f, 0, 0}));
        Run(1);
    }
    const std::string phases = PhasesOf(triggers, paw.collider, wall);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), 'E');
    EXPECT_EQ(phases.back(), 'X');
    // The paw starts inside the zone, so the list also holds events with the zone as trigger; the
    // first half of the condition lets those pass.
    EXPECT_TRUE(std::all_of(triggers.begin(), triggers.end(), [&](const TriggerEvent& e) {
        return e.trigger != paw.collider || e.triggerBody == paw.body;
    }));
    EXPECT_TRUE(world.Contacts().empty());
}

// A car's front trigger overlapping its own hull hears nothing of it, but
// still hears another car's hull where it overlaps both.
TEST_F(PhysicsTriggers, ATriggerRidingABodyNeverSeesThatBodysColliders) {
    const BodyId car = world.CreateBody(1, true, false, At({0, 10, 0}));
    const ColliderId hull = world.CreateCollider(BoxShape({2, 1, 4}), false, 0, At({0, 10, 0}), car);
    // Along z the trigger covers 0.5 to 3.5, the car's own hull -2 to 2 and the other car 1 to 5,
    // so it overlaps both hulls. Its world pose and its pose on the body must agree: the body at y
    // 10 plus 2 m forward.
    const ColliderId front = world.CreateCollider(BoxShape({2, 1, 3}), true, 0, At({0, 10, 2}), car, At({0, 0, 2}));
    const Thing other = Kinematic(BoxShape({2, 1, 4}), {0, 10, 3});
    Run(3);
    EXPECT_EQ(PhasesOf(triggers, front, hull), "");
    EXPECT_EQ(PhasesOf(triggers, front, other.collider), "ESS");
}

TEST_F(PhysicsTriggers, TwoTriggersOverlapEachOtherBothWays) {
    const Thing probe = Kinematic(BallShape(), {0, 0, 0}, true);
    Run(1);
    // Each trigger reports the other under its own id, so one overlap gives two events in the
    // step.
    EXPECT_EQ(PhasesOf(triggers, zone, probe.collider), "E");
    EXPECT_EQ(PhasesOf(triggers, probe.collider, zone), "E");
}

}  // namespace
}  // namespace sb::physics::testing
