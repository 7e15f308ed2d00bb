// A traffic car's front trigger: what it brakes for, how the speed ramps down
// and back up in whole numbers, and the brake-and-restart cycle with the real
// physics for a car meeting the gorilla or a car standing in its way.
#include <gtest/gtest.h>

#include <ostream>

#include "common/Tags.h"
#include "gameplay/LevelFixture.h"
#include "platform/physics/Collider.h"
#include "support/EngineFixture.h"
#include "world/CarCollisionCheck.h"
#include "world/MoveOnEditorPath.h"

namespace sb {
namespace {

// A car root with its follower, a body below it and the trigger below that.
class FrontTrigger : public testing::EngineTest {
protected:
    void Build(float cruising, const char* triggerName = "Front") {
        GameObject& root = Make("Car");
        root.SetTag(Tags::kAICar);
        ownBody = &root.AddComponent<BoxCollider>();
        car = &root.AddComponent<MoveOnEditorPath>();
        car->speed = cruising;
        GameObject& body = Make("Body");
        body.transform().SetParent(&root.transform());
        GameObject& front = Make(triggerName);
        front.transform().SetParent(&body.transform());
        front.AddComponent<BoxCollider>().isTrigger = true;
        check = &front.AddComponent<CarCollisionCheck>();
        Frames(1);  // starts: the cruising speed is read
    }
    static Collider& Other(const char* tag) {
        GameObject& o = Make(tag);
        o.SetTag(tag);
        return o.AddComponent<BoxCollider>();
    }
    MoveOnEditorPath* car = nullptr;
    CarCollisionCheck* check = nullptr;
    Collider* ownBody = nullptr;
};

struct TagCase {
    const char* tag;
    bool brakes;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.tag; }

class FrontTriggerTags : public FrontTrigger, public ::testing::WithParamInterface<TagCase> {};

TEST_P(FrontTriggerTags, BrakesOnlyForTrafficCarsAndTheGorilla) {
    Build(10);
    check->OnTriggerEnter(Other(GetParam().tag));
    EXPECT_EQ(check->isLerpToZero, GetParam().brakes);
    Frames(1);
    EXPECT_FLOAT_EQ(car->speed, GetParam().brakes ? 9 : 10);
}

INSTANTIATE_TEST_SUITE_P(Tags, FrontTriggerTags,
                         ::testing::Values(TagCase{"AICar", true}, TagCase{"Player", true}, TagCase{"StaticCar", false},
                                           TagCase{"car", false}, TagCase{"Human", false},
                                           TagCase{"PlayerCol", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(FrontTrigger, NeverBrakesForItsOwnCar) {
    Build(10);
    check->OnTriggerEnter(*ownBody);
    check->OnTriggerStay(*ownBody);
    EXPECT_FALSE(check->isLerpToZero);
}

TEST_F(FrontTrigger, ATriggerNotNamedFrontNeverBrakesItsCar) {
    Build(10, "Bumper");
    Collider& gorilla = Other(Tags::kPlayer);
    check->OnTriggerEnter(gorilla);
    check->OnTriggerStay(gorilla);
    check->OnTriggerExit(gorilla);
    RunSeconds(0.5f);
    EXPECT_FALSE(check->isLerpToZero);
    EXPECT_FALSE(check->isLerpToMax);
    EXPECT_FLOAT_EQ(car->speed, 10);
}

struct RampCase {
    const char* what;
    bool braking;
    float cruising;
    int frames;
    float speed;
};

void PrintTo(const RampCase& c, std::ostream* os) { *os << c.what; }

class SpeedRamp : public FrontTrigger, public ::testing::WithParamInterface<RampCase> {};

TEST_P(SpeedRamp, StepsInWholeNumbers) {
    const RampCase& c = GetParam();
    Build(c.cruising);
    if (c.braking) check->OnTriggerEnter(Other(Tags::kAICar));
    else check->ChangeSpeed();
    Frames(c.frames);
    EXPECT_FLOAT_EQ(car->speed, c.speed);
}

// Each frame is 1/60 s: the ramp moves on by 0.015.
INSTANTIATE_TEST_SUITE_P(
    Ramps, SpeedRamp,
    ::testing::Values(RampCase{"BrakingFirstFrame", true, 10, 1, 9},
                      RampCase{"BrakingHalfway", true, 10, 30, 5},
                      RampCase{"StoppedOncePastNineTenths", true, 10, 61, 0},
                      RampCase{"HeldAtZero", true, 10, 200, 0},
                      RampCase{"BrakingFromAFraction", true, 7.5f, 1, 7},
                      RampCase{"StartingFirstFrame", false, 10, 1, 0},
                      RampCase{"StartingHalfway", false, 10, 30, 4},
                      RampCase{"JustUnderCruisingNearTheEnd", false, 10, 66, 9},
                      RampCase{"BackAtSpeed", false, 10, 68, 10},
                      RampCase{"BackAtTheWholePartOfAFraction", false, 7.5f, 200, 7}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FrontTrigger, ABrakeWhileSpeedingUpRampsDownFromTheCruisingSpeed) {
    Build(10);
    check->ChangeSpeed();
    Frames(21);
    ASSERT_FLOAT_EQ(car->speed, 3);
    check->OnTriggerEnter(Other(Tags::kAICar));
    Frames(1);
    EXPECT_FLOAT_EQ(car->speed, 9);
}

// A cruising car's trigger waits out of the update pass; a ramp set from a script still runs.
TEST_F(FrontTrigger, OnlyARampingTriggerIsUpdatedEveryFrame) {
    Build(10);
    EXPECT_FALSE(check->updating());
    ASSERT_TRUE(check->Type().FindField("isLerpToZero")->set(*check, Value(true)));
    EXPECT_TRUE(check->updating());
    Frames(1);
    EXPECT_FLOAT_EQ(car->speed, 9);
    ASSERT_TRUE(check->Type().FindField("isLerpToZero")->set(*check, Value(false)));
    EXPECT_FALSE(check->updating());
    check->ChangeSpeed();
    EXPECT_TRUE(check->updating());
}

TEST_F(FrontTrigger, RestartsATenthOfASecondAfterTheObstacleLeaves) {
    Build(10);
    Collider& ahead = Other(Tags::kAICar);
    check->OnTriggerEnter(ahead);
    Frames(90);
    check->OnTriggerExit(ahead);
    Frames(5);
    EXPECT_TRUE(check->isLerpToZero);
    Frames(2);
    EXPECT_FALSE(check->isLerpToZero);
    EXPECT_TRUE(check->isLerpToMax);
    EXPECT_FLOAT_EQ(car->speed, 0);  // speeding up starts from a standstill
}

TEST_F(FrontTrigger, TheFirstStayOfAVisitStartsTheBrakeOver) {
    Build(10);
    Collider& ahead = Other(Tags::kAICar);
    check->OnTriggerEnter(ahead);
    Frames(20);
    check->OnTriggerStay(ahead);
    EXPECT_FLOAT_EQ(check->lerp, 0);
    EXPECT_TRUE(check->isOnce);
    Frames(20);
    check->OnTriggerStay(ahead);
    EXPECT_FLOAT_EQ(check->lerp, 0.3f);
}

TEST_F(FrontTrigger, ALeavingNonObstacleClearsTheVisitWithoutRestarting) {
    Build(10);
    Collider& ahead = Other(Tags::kAICar);
    check->OnTriggerEnter(ahead);
    check->OnTriggerStay(ahead);
    check->OnTriggerExit(Other(Tags::kStaticCar));
    EXPECT_FALSE(check->isOnce);
    RunSeconds(0.5f);
    EXPECT_TRUE(check->isLerpToZero);
    EXPECT_FALSE(check->isLerpToMax);
}

// The first obstacle leaves; the one still inside brakes again at its next
// stay, and then the delayed restart wins anyway.
TEST_F(FrontTrigger, WithTwoObstaclesTheDelayedRestartWins) {
    Build(10);
    Collider& first = Other(Tags::kAICar);
    Collider& second = Other(Tags::kPlayer);
    check->OnTriggerEnter(first);
    check->OnTriggerEnter(second);
    check->OnTriggerStay(first);
    check->OnTriggerStay(second);
    Frames(90);
    check->OnTriggerExit(first);
    check->OnTriggerStay(second);
    EXPECT_TRUE(check->isLerpToZero);
    EXPECT_TRUE(check->isOnce);
    Frames(7);
    check->OnTriggerStay(second);
    EXPECT_TRUE(check->isLerpToMax);
    EXPECT_FALSE(check->isLerpToZero);
}

// The whole cycle with real trigger events: a route whose car drives at the
// gorilla, standing at the origin of the sandbox.
class TrafficMeetsGorilla : public testing::SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        OpenSandbox();
        Spawn("TrafficRoute", {0, 0, 0});  // its car sets off from (0, 0, -20) northwards
        driver = Engine::Get().Find("TrafficRoute Car 1")->GetComponent<MoveOnEditorPath>();
    }
    Ref<MoveOnEditorPath> driver;
};

TEST_F(TrafficMeetsGorilla, TheCarStopsShortOfTheGorillaAndDrivesOnOnceItHasGone) {
    RunSeconds(6);
    ASSERT_TRUE(driver);
    EXPECT_FLOAT_EQ(driver->speed, 0);
    const float stoppedAt = driver->transform().Position().z;
    EXPECT_LT(stoppedAt, -2.5f);  // its bumper is short of the gorilla
    EXPECT_GT(stoppedAt, -10);
    Creature().transform().SetPosition({-30, 0, 30});
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(driver->speed, 6);
    EXPECT_GT(driver->transform().Position().z, stoppedAt + 3);
}

TEST_F(TrafficMeetsGorilla, TheCarWaitsBehindACarStandingInTheRoad) {
    Creature().transform().SetPosition({-30, 0, 30});
    GameObject& parked = Spawn("AICar", {0, 0, 0});
    RunSeconds(6);
    ASSERT_TRUE(driver);
    EXPECT_FLOAT_EQ(driver->speed, 0);
    EXPECT_LT(driver->transform().Position().z, -4);
    Destroy(&parked);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(driver->speed, 6);
}

}  // namespace
}  // namespace sb
