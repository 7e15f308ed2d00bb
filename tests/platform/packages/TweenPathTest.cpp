// Path animation: the car follows its points at its speed, loops or stops at
// the end of an open path, and stays put while paused.
#include "platform/packages/TweenPath.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace sb {
namespace {

class TweenPathTest : public testing::EngineTest {
protected:
    TweenPath& MakeCar(std::vector<glm::vec3> points, bool loop = true, float speed = 6) {
        TweenPath& path = Make("car").AddComponent<TweenPath>();
        path.points = std::move(points);
        path.loop = loop;
        path.speed = speed;
        return path;
    }
    static glm::vec3 At(const TweenPath& p) { return p.transform().Position(); }
};

const std::vector<glm::vec3> kSquare = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}, {0, 0, 6}};

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(TweenPathTest, StartsOnTheFirstPointAndDrivesAtItsSpeedFacingTheWay) {
    TweenPath& car = MakeCar(kSquare);
    car.transform().SetPosition({50, 0, 50});
    Frames(30);  // half a second at 6 units per second
    ExpectNear(At(car), {3, 0, 0});
    ExpectNear(car.transform().Forward(), {1, 0, 0});
}

TEST_F(TweenPathTest, CarriesOnRoundACornerWithinOneFrame) {
    TweenPath& car = MakeCar(kSquare, true, 60);
    Frames(1);  // the first frame also starts it
    Frames(6);
    ExpectNear(At(car), {6, 0, 1});
}

TEST_F(TweenPathTest, LoopingPathRunsBackToItsFirstPoint) {
    TweenPath& car = MakeCar(kSquare);
    Frames(210);  // 21 of the 24 units round: half way along the last side
    ExpectNear(At(car), {0, 0, 3});
}

TEST_F(TweenPathTest, OpenPathStopsOnItsLastPoint) {
    TweenPath& car = MakeCar(kSquare, false);
    Frames(1 + 300);
    ExpectNear(At(car), {0, 0, 6});
    EXPECT_TRUE(car.finished());
}

TEST_F(TweenPathTest, PausedCarStaysWhereItIsAndPlayGoesOn) {
    TweenPath& car = MakeCar(kSquare);
    Frames(30);
    const glm::vec3 stopped = At(car);
    car.Pause();
    Frames(60);
    ExpectNear(At(car), stopped);
    car.Play();
    Frames(30);
    ExpectNear(At(car), {6, 0, 0});
}

TEST_F(TweenPathTest, DegeneratePathsDoNotMoveOrHang) {
    TweenPath& single = MakeCar({{2, 0, 2}});
    TweenPath& stacked = MakeCar({{1, 0, 1}, {1, 0, 1}, {1, 0, 1}});
    TweenPath& empty = MakeCar({});
    empty.transform().SetPosition({9, 0, 9});
    Frames(10);
    ExpectNear(At(single), {2, 0, 2});
    ExpectNear(At(stacked), {1, 0, 1});
    ExpectNear(At(empty), {9, 0, 9});
}

}  // namespace
}  // namespace sb
