// Distant traffic: what counts as out of sight and reach of the gorilla and
// the camera, and how a car there drives only every few steps yet covers the
// same ground, and drives every step again once it comes near.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/Tags.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"
#include "world/EditorPathCreate.h"
#include "world/MoveOnEditorPath.h"
#include "world/SimulationDetail.h"

namespace sb {
namespace {

constexpr float kFar = 60;

class Viewpoints : public testing::EngineTest {
protected:
    static GameObject& Gorilla(glm::vec3 at) {
        GameObject& o = Make("Gorilla");
        o.SetTag(Tags::kPlayer);
        o.transform().SetPosition(at);
        return o;
    }
    // Looking along +z from `at`.
    static Camera& Eye(glm::vec3 at) {
        GameObject& o = Make("Camera");
        o.transform().SetPosition(at);
        return o.AddComponent<Camera>();
    }
};

struct FarCase {
    const char* what;
    bool gorilla;
    bool camera;
    glm::vec3 place;
    bool far;
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.what; }

class FarPlaces : public Viewpoints, public ::testing::WithParamInterface<FarCase> {};

// The gorilla stands at the origin; the camera is 10 m behind it, looking past it along +z.
TEST_P(FarPlaces, AreOutOfSightAndReachOfEverything) {
    const FarCase& c = GetParam();
    if (c.gorilla) Gorilla({0, 0, 0});
    if (c.camera) Eye({0, 5, -10});
    Frames(1);
    EXPECT_EQ(SimulationDetail::IsFar(c.place, kFar), c.far);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FarPlaces,
    ::testing::Values(FarCase{"NothingToJudgeByLeavesAllNear", false, false, {500, 0, 0}, false},
                      FarCase{"BeyondTheGorillaWithoutACamera", true, false, {100, 0, 0}, true},
                      FarCase{"WithinReachOfTheGorilla", true, false, {40, 0, 0}, false},
                      FarCase{"BehindTheCamera", true, true, {0, 0, -200}, true},
                      FarCase{"AheadInTheCamerasView", true, true, {0, 0, 200}, false},
                      FarCase{"BesideTheCameraOutsideAnyScreen", true, true, {-200, 0, -30}, true},
                      FarCase{"AtTheEdgeOfAWideScreen", true, true, {150, 0, 110}, false},
                      FarCase{"BeyondTheCamerasFarPlane", true, true, {0, 0, 1200}, true},
                      FarCase{"NearTheCameraWithoutAGorilla", false, true, {0, 0, -50}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Viewpoints, AGorillaGoneLeavesNothingToJudgeBy) {
    GameObject& gorilla = Gorilla({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(SimulationDetail::IsFar({100, 0, 0}, kFar));
    Engine::Get().Destroy(&gorilla);
    Frames(1);
    EXPECT_FALSE(SimulationDetail::IsFar({100, 0, 0}, kFar));
}

// A straight road 1 km long and two cars on it side by side at 5 m/s, one
// beside the gorilla and one 200 m off, each driving the same way.
class DistantTraffic : public Viewpoints {
protected:
    void SetUp() override {
        gorilla_ = &Gorilla({0, 0, 0});
        near_ = &Car({0, 0, 0});
        far_ = &Car({200, 0, 0});
        Step();  // the first step judges how far each car is
    }
    MoveOnEditorPath& Car(glm::vec3 at) {
        GameObject& road = Make("Road");
        GameObject& end = Make("End");
        end.transform().SetParent(&road.transform());
        end.transform().SetPosition(at + glm::vec3(0, 0, 1000));
        EditorPathCreate& path = road.AddComponent<EditorPathCreate>();
        path.CollectPoints();
        GameObject& o = Make("Car");
        o.transform().SetPosition(at);
        MoveOnEditorPath& car = o.AddComponent<MoveOnEditorPath>();
        car.pathToFollow = &path;
        car.speed = 5;
        return car;
    }
    static void Step() { Frames(1, Time::kFixedDeltaTime); }
    static float Z(const MoveOnEditorPath& car) { return car.transform().Position().z; }
    // Steps until the car next drives; how many it took.
    static int StepsUntilItDrives(const MoveOnEditorPath& car) {
        const float before = Z(car);
        for (int n = 1; n <= 16; ++n) {
            Step();
            if (Z(car) != before) return n;
        }
        return 0;
    }

    GameObject* gorilla_ = nullptr;
    MoveOnEditorPath* near_ = nullptr;
    MoveOnEditorPath* far_ = nullptr;
};

TEST_F(DistantTraffic, AFarCarDrivesEveryFewStepsAsFarAsANearCarDrivesInThem) {
    ASSERT_TRUE(far_->IsFar());
    ASSERT_FALSE(near_->IsFar());
    ASSERT_GT(StepsUntilItDrives(*far_), 0);
    for (int round = 0; round < 3; ++round) {
        const float farFrom = Z(*far_), nearFrom = Z(*near_);
        std::vector<float> farAlong;
        for (int s = 0; s < far_->farStepEvery(); ++s) {
            Step();
            farAlong.push_back(Z(*far_));
        }
        // Still for its first steps, then as far as the near car went over all of them.
        for (size_t s = 0; s + 1 < farAlong.size(); ++s) EXPECT_EQ(farAlong[s], farFrom) << round << " " << s;
        EXPECT_NEAR(farAlong.back() - farFrom, Z(*near_) - nearFrom, 1e-4f) << round;
        EXPECT_NEAR(Z(*near_) - nearFrom, 5 * Time::kFixedDeltaTime * static_cast<float>(far_->farStepEvery()), 1e-4f);
    }
}

TEST_F(DistantTraffic, AFarCarComingNearDrivesEveryStepAgainWithinItsTurn) {
    ASSERT_TRUE(far_->IsFar());
    gorilla_->transform().SetPosition(far_->transform().Position());
    const int turn = StepsUntilItDrives(*far_);
    EXPECT_GT(turn, 0);
    EXPECT_LE(turn, far_->farStepEvery());
    EXPECT_FALSE(far_->IsFar());
    for (int s = 0; s < 8; ++s) {
        const float before = Z(*far_);
        Step();
        EXPECT_NEAR(Z(*far_) - before, 5 * Time::kFixedDeltaTime, 1e-4f) << s;
    }
}

TEST_F(DistantTraffic, FarCarsTakeTurnsSoEveryStepCostsTheSame) {
    std::vector<MoveOnEditorPath*> cars;
    for (int i = 0; i < 8; ++i) cars.push_back(&Car({200 + 10.0f * static_cast<float>(i), 0, 0}));
    Step();
    Step();
    std::vector<int> drivingPerStep;
    for (int s = 0; s < 8; ++s) {
        std::vector<float> before;
        for (const MoveOnEditorPath* car : cars) before.push_back(Z(*car));
        Step();
        int driving = 0;
        for (size_t i = 0; i < cars.size(); ++i) driving += Z(*cars[i]) != before[i];
        drivingPerStep.push_back(driving);
    }
    EXPECT_EQ(drivingPerStep, std::vector<int>(8, 2));
}

TEST_F(DistantTraffic, ACarToldToDriveEveryStepIsNeverFar) {
    far_->SetFarStepEvery(1);
    for (int s = 0; s < 8; ++s) {
        const float before = Z(*far_);
        Step();
        EXPECT_FALSE(far_->IsFar());
        EXPECT_NEAR(Z(*far_) - before, 5 * Time::kFixedDeltaTime, 1e-4f) << s;
    }
}

}  // namespace
}  // namespace sb
