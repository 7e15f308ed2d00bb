// The far traffic: a car handed over when out of sight and reach and handed back when the
// gorilla comes keeps its road and its place on it, leaves the physics world while far and
// rejoins it, and far cars queue behind the car ahead on their path instead of driving into it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "support/TrafficPaths.h"
#include "world/EditorPathCreate.h"
#include "world/FarTraffic.h"
#include "world/MoveOnEditorPath.h"

namespace sb {
namespace {

constexpr float kSpeed = 5;

class FarTrafficTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gorilla_ = &Make("Gorilla");
        gorilla_->SetTag(Tags::kPlayer);
        gorilla_->transform().SetPosition({0, 0, -5000});
    }
    static EditorPathCreate& Path(const std::vector<glm::vec3>& points) { return testing::MakeTrafficPath(points); }
    // A kinematic car as the templates make them, driving to `point` first.
    static MoveOnEditorPath& Car(EditorPathCreate& path, glm::vec3 at, int point, float speed = kSpeed) {
        GameObject& o = Make("Car");
        o.transform().SetPosition(at);
        o.AddComponent<Rigidbody>().isKinematic = true;
        o.AddComponent<BoxCollider>().size = {2, 1.4f, 4};
        MoveOnEditorPath& car = o.AddComponent<MoveOnEditorPath>();
        car.pathToFollow = &path;
        car.CurretWayPointID = point;
        car.speed = speed;
        return car;
    }
    static void Steps(int n) { Frames(n, Time::kFixedDeltaTime); }
    static glm::vec3 At(const MoveOnEditorPath& car) { return car.transform().Position(); }
    static bool InPhysics(const MoveOnEditorPath& car) {
        return car.GetComponent<Rigidbody>()->detectCollisions();
    }

    GameObject* gorilla_ = nullptr;
};

// Two straight roads side by side, points 10 m apart: on one a car kept near (it never takes
// the far level of detail), on the other its twin, which spends `farSteps` steps far before
// the gorilla comes.
struct HandoverCase {
    const char* name;
    int farSteps;
};

void PrintTo(const HandoverCase& c, std::ostream* os) { *os << c.name; }

class Handover : public FarTrafficTest, public ::testing::WithParamInterface<HandoverCase> {};

TEST_P(Handover, AFarCarComingNearAgainKeepsItsRouteAndPose) {
    std::vector<glm::vec3> road, beside;
    for (int i = 1; i <= 60; ++i) {
        road.push_back({0, 0, 10.0f * static_cast<float>(i)});
        beside.push_back(road.back() + glm::vec3(10, 0, 0));
    }
    MoveOnEditorPath& exact = Car(Path(beside), {10, 0, 0}, 0);
    exact.SetFarStepEvery(1);
    MoveOnEditorPath& twin = Car(Path(road), {0, 0, 0}, 0);
    Steps(1);
    ASSERT_TRUE(twin.IsFar());
    EXPECT_FALSE(InPhysics(twin));
    EXPECT_FALSE(twin.fixedUpdating());
    EXPECT_EQ(FarTraffic::Get().Count(), 1);
    Steps(GetParam().farSteps);
    gorilla_->transform().SetPosition(At(twin));
    Steps(twin.farStepEvery());  // it is judged near on its next turn
    EXPECT_FALSE(twin.IsFar());
    EXPECT_TRUE(InPhysics(twin));
    EXPECT_TRUE(twin.fixedUpdating());
    EXPECT_EQ(FarTraffic::Get().Count(), 0);
    EXPECT_NEAR(glm::distance(At(twin) + glm::vec3(10, 0, 0), At(exact)), 0, 1e-3f);
    EXPECT_EQ(twin.CurretWayPointID, exact.CurretWayPointID);
    for (int s = 0; s < 20; ++s) {
        Steps(1);
        EXPECT_NEAR(glm::distance(At(twin) + glm::vec3(10, 0, 0), At(exact)), 0, 1e-3f) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, Handover,
                         ::testing::Values(HandoverCase{"AtOnce", 0}, HandoverCase{"AfterOneTurn", 4},
                                           HandoverCase{"BetweenTurns", 6},
                                           HandoverCase{"PastSeveralPoints", 4 * 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// Far cars on one path: a leader and three behind it 12 m apart, all far.
struct QueueCase {
    const char* name;
    float leaderSpeed;
    float seconds;
    float leaderMoves;  // metres
};

void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class FarQueue : public FarTrafficTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(FarQueue, CarsBehindKeepTheirDistanceAndNeverOverlap) {
    const QueueCase& c = GetParam();
    EditorPathCreate& path = Path({{0, 0, 1000}});
    MoveOnEditorPath& leader = Car(path, {0, 0, 36}, 0, c.leaderSpeed);
    std::vector<MoveOnEditorPath*> cars{&leader};
    for (int i = 0; i < 3; ++i) cars.push_back(&Car(path, {0, 0, 24 - 12.0f * static_cast<float>(i)}, 0));
    for (int s = 0; s < static_cast<int>(c.seconds / Time::kFixedDeltaTime); ++s) {
        Steps(1);
        for (size_t i = 1; i < cars.size(); ++i)
            ASSERT_GE(At(*cars[i - 1]).z - At(*cars[i]).z, FarTraffic::kQueueGap - 1) << s << " car " << i;
    }
    for (const MoveOnEditorPath* car : cars) EXPECT_TRUE(car->IsFar());
    EXPECT_NEAR(At(leader).z - 36, c.leaderMoves, 0.2f);
    // Closed up behind the leader: each no further back than a far car's drive beyond the gap.
    for (size_t i = 1; i < cars.size(); ++i)
        EXPECT_LE(At(*cars[i - 1]).z - At(*cars[i]).z, FarTraffic::kQueueGap + 0.5f) << "car " << i;
}

INSTANTIATE_TEST_SUITE_P(Leaders, FarQueue,
                         ::testing::Values(QueueCase{"BehindAStandingCar", 0, 10, 0},
                                           QueueCase{"BehindASlowerCar", 1, 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// Round a loop 6 m wide two far cars pass each other in opposite lanes: neither waits.
TEST_F(FarTrafficTest, ACarInTheOppositeLaneIsNoQueue) {
    EditorPathCreate& loop = Path({{0, 0, 0}, {0, 0, 100}, {6, 0, 100}, {6, 0, 0}});
    MoveOnEditorPath& north = Car(loop, {0, 0, 40}, 1);
    MoveOnEditorPath& south = Car(loop, {6, 0, 60}, 3);
    Steps(1);
    const glm::vec3 northFrom = At(north), southFrom = At(south);
    Steps(200);  // 4 s, 20 m each, passing at 50 m
    EXPECT_NEAR(At(north).z - northFrom.z, 20, 0.5f);
    EXPECT_NEAR(southFrom.z - At(south).z, 20, 0.5f);
}

TEST_F(FarTrafficTest, ACarBehindOneThatIsGoneDrivesOn) {
    EditorPathCreate& path = Path({{0, 0, 1000}});
    MoveOnEditorPath& leader = Car(path, {0, 0, 20}, 0, 0);
    MoveOnEditorPath& follower = Car(path, {0, 0, 0}, 0);
    Steps(250);
    const float waiting = At(follower).z;
    EXPECT_GE(At(leader).z - waiting, FarTraffic::kQueueGap - 1);
    Destroy(&leader.gameObject());
    Steps(50);
    EXPECT_NEAR(At(follower).z - waiting, 5, 0.5f);
}

// The far level of detail leaves alone what is near: a car within reach of the gorilla
// drives every step, solid, and queues only by its front trigger.
TEST_F(FarTrafficTest, ACarNearTheGorillaStaysInThePhysicsWorldAndDrivesEveryStep) {
    gorilla_->transform().SetPosition({0, 0, 0});
    EditorPathCreate& path = Path({{0, 0, 1000}});
    MoveOnEditorPath& car = Car(path, {0, 0, 10}, 0);
    for (int s = 0; s < 20; ++s) {
        const float before = At(car).z;
        Steps(1);
        EXPECT_FALSE(car.IsFar());
        EXPECT_TRUE(InPhysics(car));
        EXPECT_NEAR(At(car).z - before, kSpeed * Time::kFixedDeltaTime, 1e-4f) << s;
    }
}

}  // namespace
}  // namespace sb
